// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDayWidget reference page, compiled with the tests.
#include <QDate>
#include <QDayWidget>

//! [example]
// A day page that marks whole weeks.
QDayWidget *createWeekPage(QWidget *parent)
{
    auto *days = new QDayWidget(parent);
    days->setSelectDisplayMode(1); // 1: whole weeks, 0: single days
    days->setSelectedDate(QDate(2024, 5, 15));
    return days;
}
//! [example]
