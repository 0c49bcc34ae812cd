// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOPAGENUMBERBAR_H
#define DEMOPAGENUMBERBAR_H

#include <QPageNumberBar>

// The client's paging bar: the library's bar with arrow captions on its four buttons.
class DemoPageNumberBar : public QPageNumberBar
{
    Q_OBJECT

public:
    explicit DemoPageNumberBar(QWidget *parent = nullptr);

protected:
    QAbstractButton *createPageButton(PageButton button, QWidget *parent) override;
};

#endif // DEMOPAGENUMBERBAR_H
