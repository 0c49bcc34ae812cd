// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QYearWidget reference page, compiled with the tests.
#include <QYearWidget>

//! [example]
// A decade page limited to the years of the recordings.
QYearWidget *createRecordingYears(QWidget *parent)
{
    auto *years = new QYearWidget(parent);
    years->setMinimumYear(2015);
    years->setMaximumYear(2030);
    years->setSelectedYear(2024);
    QObject::connect(years, &QYearWidget::yearChanged, years,
                     [years] { years->setToolTip(QString::number(years->selectedYear())); });
    return years;
}
//! [example]
