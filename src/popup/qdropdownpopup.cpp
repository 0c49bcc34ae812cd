// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdropdownpopup.h"

#include "qlumoeventpos_p.h"
#include "qpopupbox.h"

#include <QKeyEvent>
#include <QMouseEvent>

// Closes the popup on Enter with the value as it stands, and on Escape after calling
// revertValue(); other keys go to QPopup. Each showing moves the focus to the first usable field.
QDropDownPopup::QDropDownPopup(QWidget *parent) : QPopup(parent) { }

void QDropDownPopup::mousePressEvent(QMouseEvent *event)
{
    if (QPopupBox *box = qobject_cast<QPopupBox *>(parentWidget())) {
        QRect boxRect = box->rect();
        boxRect.moveTopLeft(box->mapToGlobal(QPoint(0, 0)));
        // Qt replays the press that closes a popup to the widget beneath it. Over the box, one
        // click would then both close the popup and press the box.
        if (boxRect.contains(QLumoEventPos::globalPos(event)))
            setAttribute(Qt::WA_NoMouseReplay, true);
    }
    QPopup::mousePressEvent(event);
}

void QDropDownPopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        close();
        break;
    case Qt::Key_Escape:
        revertValue();
        close();
        break;
    default:
        QPopup::keyPressEvent(event);
        break;
    }
}

void QDropDownPopup::showEvent(QShowEvent *event)
{
    QPopup::showEvent(event);
    // Each opening starts at the first field, as a freshly opened dialog does.
    for (QWidget *next = nextInFocusChain(); next && next != this;
         next = next->nextInFocusChain()) {
        // The focus chain is a ring, so a popup without a match ends the search back at itself.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(this) &&
            isAncestorOf(next)) {
            next->setFocus(Qt::PopupFocusReason);
            break;
        }
    }
}

// Does nothing here, so Escape then just closes.
void QDropDownPopup::revertValue() { }
