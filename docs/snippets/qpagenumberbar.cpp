// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QPageNumberBar reference page, compiled with the tests.
#include <QPageNumberBar>

//! [example]
// 1234 alarm records, 50 to a page: the bar shows 25 pages and reports the page the user picks.
QPageNumberBar *createAlarmPager(QWidget *parent)
{
    auto *bar = new QPageNumberBar(parent);
    bar->setRecordCount(1234);
    bar->setPageMaxItemCount(50);
    bar->setPageNum(1); // pages count from 1
    QObject::connect(bar, &QPageNumberBar::pageNumEditChanged, bar, [bar](uint page) {
        const uint onPage = bar->pageItemCount(page); // 34 on the last page
        Q_UNUSED(onPage)
    });
    return bar;
}
//! [example]
