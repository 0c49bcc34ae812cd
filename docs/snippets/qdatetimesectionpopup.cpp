// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDateTimeSectionPopup reference page, compiled with the tests.
#include <QDateTime>
#include <QDateTimeSectionPopup>

//! [example]
// The popup of a range field on its own: two calendars, the range kept in order.
QDateTimeSectionPopup *createRangePopup(QWidget *parent)
{
    auto *popup = new QDateTimeSectionPopup(parent);
    popup->setEditMode(3); // whole days
    popup->setDateTimeSection(QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                              QDateTime(QDate(2024, 5, 31), QTime(0, 0)));
    QObject::connect(popup, &QDateTimeSectionPopup::dateTimeSectionChanged, popup,
                     [popup] { popup->setToolTip(popup->endDateTime().date().toString()); });
    return popup;
}
//! [example]
