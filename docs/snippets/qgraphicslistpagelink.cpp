// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QGraphicsListPageLink reference page, compiled with the tests.
#include <QGraphicsListPageLink>
#include <QGraphicsListView>
#include <QPageNumberBar>
#include <QVBoxLayout>

//! [example]
// A list paged by a bar below it; the link keeps them in step both ways.
void createPagedList(QWidget *window)
{
    auto *layout = new QVBoxLayout(window);
    auto *list = new QGraphicsListView(window);
    auto *bar = new QPageNumberBar(window);
    layout->addWidget(list);
    layout->addWidget(bar);
    new QGraphicsListPageLink(list, bar); // a child of the list
}
//! [example]
