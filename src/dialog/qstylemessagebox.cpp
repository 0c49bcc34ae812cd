// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qstylemessagebox.h"

#include "application/qlumotheme_p.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Assembles a frameless, modal message box from a title bar, an icon, wrapped text and a row of
// standard buttons. The constructor builds and lays out the widgets, and the setters then fill
// them in. Clicking a button closes the dialog with that button's value as the result. Icon
// pixmaps come from this map, which the boxes share, and otherwise from the widget style.
QMap<QMessageBox::Icon, QPixmap> QStyleMessageBox::m_mapIconStyle;

QStyleMessageBox::QStyleMessageBox(QWidget *parent) : QCustomDialog(parent)
{
    QWidget *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("qlumo_messagebox_titlebar"));
    m_pTitleLabel = new QLabel(titleBar);
    m_pTitleLabel->setObjectName(QStringLiteral("qlumo_messagebox_title"));
    QHBoxLayout *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->addWidget(m_pTitleLabel);
    // Registers the bar as the drag area: QCustomDialog starts a move only for a left press inside
    // this widget.
    setTitleWidget(titleBar);

    // Standard icons are rendered at the label's size, so it has its final size from the start
    // rather than the default size of a widget that has not been laid out yet.
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setObjectName(QStringLiteral("qlumo_messagebox_icon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_pIconLabel->setFixedSize(iconSize, iconSize);
    m_pIconLabel->setAlignment(Qt::AlignCenter);
    // A hidden widget takes no room in the layout, so the text uses the full width until setIcon()
    // shows an icon.
    m_pIconLabel->hide();

    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setObjectName(QStringLiteral("qlumo_messagebox_text"));
    m_pTextLabel->setWordWrap(true);

    m_pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    m_pButtonBox->setObjectName(QStringLiteral("qlumo_messagebox_buttons"));

    QHBoxLayout *messageLayout = new QHBoxLayout;
    messageLayout->addWidget(m_pIconLabel, 0, Qt::AlignTop);
    messageLayout->addWidget(m_pTextLabel, 1);

    QVBoxLayout *bodyLayout = new QVBoxLayout;
    // A nested layout has no margins by default, so the style's are set explicitly.
    bodyLayout->setContentsMargins(
        style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
        style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
        style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
        style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    bodyLayout->addLayout(messageLayout, 1);
    bodyLayout->addWidget(m_pButtonBox);

    // The title bar runs from edge to edge; only the body keeps the style's margins.
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addLayout(bodyLayout, 1);

    // The result is the StandardButton value, not QDialog::Accepted: Ok gives 0x400, so callers
    // compare with the button. Closing with Escape gives 0, which equals NoButton.
    connect(m_pButtonBox, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton *button) { done(m_pButtonBox->standardButton(button)); });
    QLumoThemePrivate::dressNew(this);
}

QStyleMessageBox::~QStyleMessageBox() = default;

void QStyleMessageBox::setTitle(const QString &title)
{
    m_pTitleLabel->setText(title);
}

void QStyleMessageBox::setText(const QString &text)
{
    m_pTextLabel->setText(text);
}

void QStyleMessageBox::setIcon(QMessageBox::Icon icon)
{
    m_pIconLabel->setVisible(icon != QMessageBox::NoIcon);
    m_pIconLabel->setPixmap(getIconStyle(icon));
}

void QStyleMessageBox::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_pButtonBox->setStandardButtons(buttons);
}

void QStyleMessageBox::setDefaultButton(QDialogButtonBox::StandardButton button)
{
    // Null when the box lacks this button, so setStandardButtons() has to run first.
    QPushButton *pushButton = m_pButtonBox->button(button);
    if (!pushButton)
        return;
    pushButton->setDefault(true);
    // In a dialog a focused auto-default button takes over Enter, so the focus has to go to the
    // same button.
    pushButton->setFocus(Qt::OtherFocusReason);
}

// Replaces any earlier pixmap for the icon. A box picks it up at its next setIcon() call; one
// already showing the icon keeps its old pixmap.
void QStyleMessageBox::setIconStyle(QMessageBox::Icon icon, const QPixmap &pixmap)
{
    m_mapIconStyle.insert(icon, pixmap);
}

QPixmap QStyleMessageBox::getIconStyle(QMessageBox::Icon icon)
{
    // Presence in the map decides, so even a null pixmap overrides the style's icon. A custom
    // pixmap is returned unscaled.
    const auto custom = m_mapIconStyle.constFind(icon);
    if (custom != m_mapIconStyle.constEnd())
        return custom.value();

    QStyle::StandardPixmap standardPixmap;
    switch (icon) {
    case QMessageBox::Information:
        standardPixmap = QStyle::SP_MessageBoxInformation;
        break;
    case QMessageBox::Warning:
        standardPixmap = QStyle::SP_MessageBoxWarning;
        break;
    case QMessageBox::Critical:
        standardPixmap = QStyle::SP_MessageBoxCritical;
        break;
    case QMessageBox::Question:
        standardPixmap = QStyle::SP_MessageBoxQuestion;
        break;
    // NoIcon ends up here, and the null pixmap clears the label.
    default:
        return QPixmap();
    }
    return style()->standardIcon(standardPixmap, nullptr, this).pixmap(m_pIconLabel->size());
}
