// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QGraphicsListView reference page, compiled with the tests.
#include <QGraphicsListView>
#include <QGraphicsRectItem>

//! [example]
// 60 selectable thumbnails, as many to a page as fit the view.
void fillThumbnails(QGraphicsListView *view)
{
    view->setItemSize(160, 90);
    view->setSpacing(8, 8);
    view->setResizeMode(QGraphicsListView::FitToView);
    view->setSelectionMode(QGraphicsSelectScene::SingleSelection);
    for (int i = 0; i < 60; ++i) {
        auto *item = new QGraphicsRectItem(0, 0, 160, 90);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setData(QGraphicsListView::AccessibleNameDataKey,
                      QStringLiteral("Camera %1").arg(i + 1));
        view->addItem(item); // the view owns it
    }
    view->gotoPage(0);
}
//! [example]
