// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qpopupbox.h"

#include "popup/qpopupbox_p.h"
#include "qdropdownpopup.h"
#include "qlumofocus_p.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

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
    d->m_pLabel = new QLabel(this);
    d->m_pLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->m_pLabel);

    d->m_pDropDownButton = createDropDownButton(this);
    if (d->m_pDropDownButton) {
        d->m_pDropDownButton->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(d->m_pDropDownButton);
        connect(d->m_pDropDownButton, &QAbstractButton::pressed, this, &QPopupBox::showPopup);
    }

    d->m_pDropDownPopup = createDropDownPopup(this);

    setFocusPolicy(Qt::StrongFocus);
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
    QStyleOption option(1, QStyleOption::SO_Default);
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // The field takes the keys for its label and button, which take no focus: it shows it.
    if (hasFocus())
        QLumoFocus::paintFocusFrame(&painter, rect(), palette().color(QPalette::Highlight));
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
