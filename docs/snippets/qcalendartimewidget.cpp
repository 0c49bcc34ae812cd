// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QCalendarTimeWidget reference page, compiled with the tests.
#include <QCalendarTimeWidget>
#include <QDateTime>

//! [example]
// A calendar with a time edit that picks to the minute within one day of recordings.
QCalendarTimeWidget *createMinutePicker(QWidget *parent)
{
    auto *picker = new QCalendarTimeWidget(parent);
    picker->setEditMode(5); // 0 year ... 3 day, 4 hour, 5 minute, 6 second
    picker->setMinimumDateTime(QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
    picker->setMaximumDateTime(QDateTime(QDate(2024, 5, 15), QTime(23, 59)));
    picker->setDateTime(QDateTime(QDate(2024, 5, 15), QTime(8, 30)));
    QObject::connect(picker, &QCalendarTimeWidget::dateTimeChanged, picker,
                     [picker] { picker->setToolTip(picker->dateTime().toString(Qt::ISODate)); });
    return picker;
}
//! [example]
