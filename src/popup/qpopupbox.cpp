// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qpopupbox.h"

#include "popup/qpopupbox_p.h"
#include "qdropdownpopup.h"
#include "qlumofittext_p.h"
#include "qlumofocus_p.h"
#include "qlumostylebackground_p.h"

#include <QAbstractButton>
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

QPopupBox::QPopupBox(QWidget *parent) : QWidget(parent), d(new QPopupBoxPrivate(this)) { }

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

void QPopupBox::hidePopup()
{
    if (d->m_pDropDownPopup)
        d->m_pDropDownPopup->hide();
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
    if (hasFocus())
        QLumoFocus::paintFocusFrame(&painter, rect(), palette().color(QPalette::Highlight));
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

QAbstractButton *QPopupBox::createDropDownButton(QWidget *)
{
    return nullptr;
}

void QPopupBox::showPopup()
{
    QDropDownPopup *popup = d->m_pDropDownPopup;
    if (!popup)
        return;

    // The whole screen, not its available area: the popup may cover a task bar.
    const QRect screenRect = screen()->geometry();
    // The size hint decides the side and the shift even while the popup is still smaller;
    // the popup itself keeps whatever size its own layout gives it.
    const QSize hint = popup->sizeHint();
    const int w = qMax(popup->width(), hint.width());
    const int h = qMax(popup->height(), hint.height());
    QRect popupRect = popup->rect();
    popupRect.setSize(QSize(w, h));

    const QPoint below = mapToGlobal(rect().bottomLeft());
    if (below.y() + h > screenRect.bottom())
        popupRect.moveBottomLeft(mapToGlobal(rect().topLeft()));
    else
        popupRect.moveTopLeft(below);

    const int x = mapToGlobal(rect().topLeft()).x();
    if (x < 0)
        popupRect.translate(-x, 0);
    else if (x + w > screenRect.right())
        popupRect.translate(-(x + w - screenRect.right()), 0);

    popup->move(popupRect.topLeft());
    popup->show();

    if (d->m_pDropDownButton)
        d->m_pDropDownButton->setDown(false);
}
