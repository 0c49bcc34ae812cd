// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QMonthWidget reference page, compiled with the tests.
#include <QDate>
#include <QMonthWidget>

//! [example]
// The twelve months of 2024, of which only those from March on can be picked.
QMonthWidget *createMonths(QWidget *parent)
{
    auto *months = new QMonthWidget(parent);
    months->setMinimumDate(QDate(2024, 3, 1));
    months->setMaximumDate(QDate(2099, 12, 31));
    months->setSelectedMonth(2024, 5);
    QObject::connect(months, &QMonthWidget::monthChanged, months,
                     [months] { months->setToolTip(QString::number(months->selectedMonth())); });
    return months;
}
//! [example]
