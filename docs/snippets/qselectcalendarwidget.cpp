// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QSelectCalendarWidget reference page, compiled with the tests.
#include <QDate>
#include <QSelectCalendarWidget>

//! [example]
// A calendar that picks a week within the retention period.
QSelectCalendarWidget *createWeekPicker(QWidget *parent)
{
    auto *calendar = new QSelectCalendarWidget(parent);
    calendar->setSelectMode(2); // 0 year, 1 month, 2 week, 3 day
    calendar->setMinimumDate(QDate(2024, 1, 1));
    calendar->setMaximumDate(QDate(2024, 12, 31));
    calendar->setSelectedDate(QDate(2024, 5, 15));
    QObject::connect(calendar, &QSelectCalendarWidget::selectionChanged, calendar, [calendar] {
        const QPair<QDate, QDate> week = calendar->weekSelectedDayIn(); // Monday, Sunday
        calendar->setToolTip(week.first.toString(Qt::ISODate));
    });
    return calendar;
}
//! [example]
