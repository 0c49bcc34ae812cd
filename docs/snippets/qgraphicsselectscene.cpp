// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QGraphicsSelectScene reference page, compiled with the tests.
#include <QGraphicsRectItem>
#include <QGraphicsSelectScene>
#include <QGraphicsView>

//! [example]
// A scene that selects by click, Ctrl, Shift and rubber band; only selectable items take part.
void showSelectableItems(QGraphicsView *view)
{
    auto *scene = new QGraphicsSelectScene(view);
    scene->setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    for (int i = 0; i < 4; ++i) {
        QGraphicsRectItem *item = scene->addRect(i * 110, 0, 100, 80);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    }
    QObject::connect(scene, &QGraphicsSelectScene::itemDoubleClicked, view,
                     [](QGraphicsItem *item) { item->setOpacity(0.5); });
    view->setScene(scene);
}
//! [example]
