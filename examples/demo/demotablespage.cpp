// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demotablespage.h"

#include <QNoFocusFrameDelegate>
#include <QNoFocusFrameStyledDelegate>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

// Fills one model with 24 sample cameras and shows it in three tables side by side that differ
// only in their item delegate. The page owns the model and both delegates, and each table shares
// that model but has its own current cell.
DemoTablesPage::DemoTablesPage(QWidget *parent) : QWidget(parent)
{
    auto *model = new QStandardItemModel(0, 3, this);
    model->setHorizontalHeaderLabels({ tr("Camera"), tr("Address"), tr("Status") });
    const QStringList states = { tr("Recording"), tr("Live"), tr("Offline") };
    for (int i = 1; i <= 24; ++i) {
        // The number is padded to two digits, and the status cycles by remainder: camera 1 is
        // "Camera 01" with 1 % 3 = 1, Live, while camera 3 wraps to 0, Recording. The model takes
        // ownership of the items.
        model->appendRow(
            { new QStandardItem(QStringLiteral("Camera %1").arg(i, 2, 10, QLatin1Char('0'))),
              new QStandardItem(QStringLiteral("10.0.8.%1").arg(100 + i)),
              new QStandardItem(states.at(i % states.size())) });
    }

    auto *layout = new QHBoxLayout(this);
    // A view does not take ownership of its delegate, so the page is the delegate's parent.
    layout->addWidget(createTable(QStringLiteral("QNoFocusFrameDelegate"), model,
                                  new QNoFocusFrameDelegate(this)));
    layout->addWidget(createTable(QStringLiteral("QNoFocusFrameStyledDelegate"), model,
                                  new QNoFocusFrameStyledDelegate(this)));
    layout->addWidget(createTable(tr("Qt's default delegate"), model, nullptr));
}

QWidget *DemoTablesPage::createTable(const QString &title, QAbstractItemModel *model,
                                     QAbstractItemDelegate *delegate)
{
    auto *box = new QGroupBox(title, this);
    auto *view = new QTableView(box);
    view->setModel(model);
    // A null delegate leaves the view with the one it created itself.
    if (delegate)
        view->setItemDelegate(delegate);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // Works from the cells' contents, so the model must be set by now.
    view->resizeColumnsToContents();
    // The same current cell everywhere, so that the focus frame, or its absence, shows.
    view->setCurrentIndex(model->index(2, 1));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(view);
    return box;
}
