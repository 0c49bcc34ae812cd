// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdropdownpopup.h"

#include "qlumoeventpos_p.h"
#include "qpopupbox.h"

#include <QMouseEvent>

QDropDownPopup::QDropDownPopup(QWidget *parent) : QPopup(parent) { }

void QDropDownPopup::mousePressEvent(QMouseEvent *event)
{
    if (QPopupBox *box = qobject_cast<QPopupBox *>(parentWidget())) {
        QRect boxRect = box->rect();
        boxRect.moveTopLeft(box->mapToGlobal(QPoint(0, 0)));
        if (boxRect.contains(QLumoEventPos::globalPos(event)))
            setAttribute(Qt::WA_NoMouseReplay, true);
    }
    QPopup::mousePressEvent(event);
}
