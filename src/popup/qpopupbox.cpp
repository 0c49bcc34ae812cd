// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qpopupbox.h"

#include "popup/qpopupbox_p.h"
#include "qdropdownpopup.h"
#include "qlumofittext_p.h"
#include "qlumofocus_p.h"
#include "qlumostylebackground_p.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

QPopupBoxPrivate::QPopupBoxPrivate(QPopupBox *box)
    : q(box), m_pLabel(nullptr), m_pDropDownButton(nullptr), m_pDropDownPopup(nullptr)
{
}

QPopupBox::QPopupBox(QWidget *parent) : QWidget(parent), d(new QPopupBoxPrivate(this))
{
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::ComboBox));
}

QPopupBox::~QPopupBox()
{
    delete d;
}

void QPopupBox::init()
{
    d->m_pLabel = new QLumoFitLabel(this);
    d->m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->m_pLabel->setObjectName(QStringLiteral("qlumo_popupbox_label"));
    // The label lies on the field's edit area, which the style fills with the base colour.
    d->m_pLabel->setForegroundRole(QPalette::Text);

    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->m_pLabel);

    d->m_pDropDownButton = createDropDownButton(this);
    if (d->m_pDropDownButton) {
        d->m_pDropDownButton->setFocusPolicy(Qt::NoFocus);
        if (d->m_pDropDownButton->objectName().isEmpty())
            d->m_pDropDownButton->setObjectName(QStringLiteral("qlumo_popupbox_button"));
        layout->addWidget(d->m_pDropDownButton);
        connect(d->m_pDropDownButton, &QAbstractButton::pressed, this, &QPopupBox::showPopup);
    }

    d->m_pDropDownPopup = createDropDownPopup(this);

    setFocusPolicy(Qt::StrongFocus);
    updateLabelMargins();
}

QLabel *QPopupBox::popupLabel() const
{
    return d->m_pLabel;
}

void QPopupBox::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (rect().contains(event->pos()))
        showPopup();
}

void QPopupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLumoStyleBackground::paint(this, &painter);
    QStyleOptionComboBox option;
    initFieldOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    // The field takes the keys for its label and button, which take no focus. Styles mark a
    // focused combo-box frame faintly, if at all: the library's frame shows it as on its other
    // widgets.
    if (QLumoFocus::showsCue(this))
        QLumoFocus::paintFocusFrame(&painter, this, rect(), palette().color(QPalette::Button),
                                    palette().color(QPalette::Highlight));
}

void QPopupBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLabelMargins();
}

void QPopupBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        updateLabelMargins();
}

// Drawn as QDateTimeEdit draws its calendar-popup field: an editable combo box, whose frame
// reads as a field rather than as a button. A drop-down button of the subclass's stands in for
// the arrow.
void QPopupBox::initFieldOption(QStyleOptionComboBox *option) const
{
    option->initFrom(this);
    option->editable = true;
    option->frame = true;
    option->subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField;
    if (!d->m_pDropDownButton)
        option->subControls |= QStyle::SC_ComboBoxArrow;
    if (d->m_pDropDownPopup && d->m_pDropDownPopup->isVisible())
        option->state |= QStyle::State_On;
}

void QPopupBox::updateLabelMargins()
{
    if (!d->m_pLabel)
        return;
    QStyleOptionComboBox option;
    initFieldOption(&option);
    const QRect box = rect();
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int left = qMax(0, field.left() - box.left());
    // The arrow lies right of the field; a button of the subclass's lies beside the label.
    const int right = d->m_pDropDownButton ? left : qMax(0, box.right() - field.right());
    const QMargins margins(left, qMax(0, field.top() - box.top()), right,
                           qMax(0, box.bottom() - field.bottom()));
    if (d->m_pLabel->contentsMargins() != margins)
        d->m_pLabel->setContentsMargins(margins);
}

// As QComboBox sizes itself: a line of text at least 14 pixels high, grown by the style's
// combo-box frame and arrow.
QSize QPopupBox::fieldSize(int textWidth) const
{
    const QFontMetrics metrics = fontMetrics();
    QSize contents(textWidth, qMax(metrics.height(), 14) + 2);
    if (d->m_pDropDownButton) {
        const QSize button = d->m_pDropDownButton->sizeHint();
        contents.rwidth() += button.width();
        contents.setHeight(qMax(contents.height(), button.height()));
    }
    QStyleOptionComboBox option;
    initFieldOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize QPopupBox::sizeHint() const
{
    const QString text = d->m_pLabel ? d->m_pLabel->text() : QString();
    return fieldSize(qMax(fontMetrics().horizontalAdvance(text), minimumTextWidth()));
}

QSize QPopupBox::minimumSizeHint() const
{
    return fieldSize(minimumTextWidth());
}

int QPopupBox::minimumTextWidth() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("XXX"));
}

// The field's window's screen while it holds the field, else the screen under the field: a
// window may reach over two screens.
QScreen *QPopupBox::fieldScreen(const QPoint &centre) const
{
    QScreen *own = screen();
    if (own->geometry().contains(centre))
        return own;
    QScreen *under = QGuiApplication::screenAt(centre);
    return under ? under : own;
}

QAbstractButton *QPopupBox::createDropDownButton(QWidget *)
{
    return nullptr;
}

void QPopupBox::showPopup()
{
    QDropDownPopup *popup = d->m_pDropDownPopup;
    if (!popup)
        return;
    const QRect field(mapToGlobal(QPoint(0, 0)), size());
    // As QComboBox: the area that panels leave free on the screen that holds the field, which
    // may lie anywhere on the desktop, at negative coordinates too.
    const QRect screenRect = fieldScreen(field.center())->availableGeometry();
    // The size hint decides the side and the shift even while the popup is still smaller;
    // the popup itself keeps whatever size its own layout gives it.
    const QSize hint = popup->sizeHint();
    const int w = qMax(popup->width(), hint.width());
    const int h = qMax(popup->height(), hint.height());
    QRect popupRect = popup->rect();
    popupRect.setSize(QSize(w, h));
    // Below the field, sharing its last row; above it, sharing its first row, when there is no
    // room below but room above; otherwise on the roomier side, pushed inside the screen.
    const bool roomBelow = field.bottom() + h <= screenRect.bottom();
    const bool roomAbove = field.top() - h + 1 >= screenRect.top();
    const bool moreAbove = field.top() - screenRect.top() > screenRect.bottom() - field.bottom();
    if (roomBelow || (!roomAbove && !moreAbove))
        popupRect.moveTop(field.bottom());
    else
        popupRect.moveBottom(field.top());
    popupRect.moveTop(qMin(popupRect.top(), screenRect.bottom() - h + 1));
    popupRect.moveTop(qMax(popupRect.top(), screenRect.top()));
    // Aligned with the field's leading edge, the right one in right-to-left.
    if (isRightToLeft())
        popupRect.moveRight(field.right());
    else
        popupRect.moveLeft(field.left());
    if (popupRect.left() < screenRect.left())
        popupRect.moveLeft(screenRect.left());
    else if (popupRect.left() + w > screenRect.right())
        popupRect.moveLeft(screenRect.right() - w);
    popup->move(popupRect.topLeft());
    popup->show();

    if (d->m_pDropDownButton)
        d->m_pDropDownButton->setDown(false);
}
