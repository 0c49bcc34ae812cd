// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QPageNumberBar reference page, compiled with the tests.
#include <QPageNumberBar>
#include <QTableWidget>

//! [example]
// 1234 alarm records, 50 to a page: the bar shows 25 pages, the table the page the user picks.
QPageNumberBar *createAlarmPager(QTableWidget *alarms, QWidget *parent)
{
    auto *bar = new QPageNumberBar(parent);
    bar->setRecordCount(1234);
    bar->setPageMaxItemCount(50);
    QObject::connect(bar, &QPageNumberBar::pageNumEditChanged, alarms, [bar, alarms](uint page) {
        alarms->setRowCount(int(bar->pageItemCount(page))); // pages count from 1; 34 on page 25
    });
    return bar;
}
//! [example]
