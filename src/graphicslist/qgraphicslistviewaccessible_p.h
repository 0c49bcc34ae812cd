// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSLISTVIEWACCESSIBLE_P_H
#define QGRAPHICSLISTVIEWACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QGraphicsListView's implementation and may change without notice.
//

#include "calendar/qcelltableaccessible_p.h"

#include <QCoreApplication>
#include <QList>

class QGraphicsItem;
class QGraphicsListView;
class QGraphicsSelectScene;

// The list view as a list whose children are the items of its current page. As Qt presents a
// QListView, it is a table of one column, whose rows can be selected: that is how assistive
// technology selects in a list before Qt 6.5.
class QGraphicsListViewAccessible : public QCellTableAccessible
{
    Q_DECLARE_TR_FUNCTIONS(QGraphicsListViewAccessible)

public:
    explicit QGraphicsListViewAccessible(QWidget *widget);

    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;

    int columnCount() const override;
    int rowCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int selectedRowCount() const override;
    QList<int> selectedRows() const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool unselectRow(int row) override;

    // The current page's items in list order.
    static QList<QGraphicsItem *> pageItems(QGraphicsListView *view);
    // Sends the events of the scene's current item and selection on behalf of the view.
    static void watchScene(QGraphicsListView *view, QGraphicsSelectScene *scene);

protected:
    QAccessibleInterface *createCell(int row, int column) const override;

private:
    QGraphicsListView *view() const;
    // The page's selectable item of `row`, with the scene that selects it.
    QGraphicsItem *selectableItem(int row, QGraphicsSelectScene **scene) const;
};

// The item at one place of the current page, the row of that place; it reads the view live, so
// a page flip shows the new page's item at that place.
class QGraphicsListItemAccessible : public QCellAccessible
{
public:
    QGraphicsListItemAccessible(QGraphicsListView *view, int position);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    bool isSelected() const override;

private:
    QGraphicsListView *view() const;
    QGraphicsItem *item() const;
};

#endif // QGRAPHICSLISTVIEWACCESSIBLE_P_H
