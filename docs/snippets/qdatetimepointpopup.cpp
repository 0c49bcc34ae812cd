// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDateTimePointPopup reference page, compiled with the tests.
#include <QDateTime>
#include <QDateTimePointPopup>

//! [example]
// The popup of a point field on its own, picking days.
QDateTimePointPopup *createDayPopup(QWidget *parent)
{
    auto *popup = new QDateTimePointPopup(parent);
    popup->setEditMode(3); // to the day
    popup->setDateTimePoint(QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
    QObject::connect(popup, &QDateTimePointPopup::dateTimePointChanged, popup,
                     [popup] { popup->setToolTip(popup->dateTimePoint().date().toString()); });
    return popup;
}
//! [example]
