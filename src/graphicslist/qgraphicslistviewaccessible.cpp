// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "graphicslist/qgraphicslistviewaccessible_p.h"

#include "graphicslist/qgraphicsselectstep_p.h"
#include "qgraphicslistview.h"
#include "qgraphicsselectscene.h"

#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QSet>
#include <QWindow>

#include <memory>
#include <utility>

// Presents the current page of a list view to assistive technology as a one-column table whose
// rows are that page's items. Row numbers, selection calls, event child numbers and cells all
// index the list that pageItems() builds. That list is built anew on each call, so a row number
// holds only until the page or its items change. A cell keeps its row and looks the item up when
// asked. Selection requests pass through selectableItem() to the scene, and watchScene() turns the
// scene's signals into accessibility events.
QGraphicsListViewAccessible::QGraphicsListViewAccessible(QWidget *widget)
    : QCellTableAccessible(widget, QAccessible::List)
{
    // The description names the page. Qt makes this interface once, when assistive technology
    // first asks for the view, so the paging signals are watched only from then on.
    auto *list = static_cast<QGraphicsListView *>(widget);
    // The event carries no text: a client that wants the new description asks text(), which
    // composes it from the view's page numbers at that moment.
    const auto describe = [list] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(list, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    };
    QObject::connect(list, &QGraphicsListView::currentPageChanged, list, describe);
    QObject::connect(list, &QGraphicsListView::pageCountChanged, list, describe);
}

// Takes screen coordinates, as the cells' rect() returns them. A cell that is scrolled out of the
// viewport or has no item gives an empty rectangle, which contains no point, so it is never hit.
// Where items overlap, the lowest row wins.
QAccessibleInterface *QGraphicsListViewAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->rect().contains(x, y))
            return child(i);
    }
    return nullptr;
}

QString QGraphicsListViewAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    // A description already supplied by the base class wins; the page text only fills an empty
    // one.
    if (type != QAccessible::Description || !text.isEmpty())
        return text;
    QGraphicsListView *list = view();
    if (list->pageCount() == 0)
        return tr("No page");
    // Page numbers count from 0 in the view and from 1 in the text: page 0 of 3 reads "Page 1 of
    // 3".
    return tr("Page %1 of %2").arg(list->currentPageNum() + 1).arg(list->pageCount());
}

int QGraphicsListViewAccessible::columnCount() const
{
    return 1;
}

int QGraphicsListViewAccessible::rowCount() const
{
    return pageItems(view()).size();
}

QList<QAccessibleInterface *> QGraphicsListViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const QList<int> rows = selectedRows();
    for (int row : rows)
        cells.append(cellAt(row, 0));
    return cells;
}

int QGraphicsListViewAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

// The current page's selected items: the list's children are that page's.
QList<int> QGraphicsListViewAccessible::selectedRows() const
{
    QList<int> rows;
    const QList<QGraphicsItem *> items = pageItems(view());
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

bool QGraphicsListViewAccessible::isRowSelected(int row) const
{
    // value() gives null for a negative row or one past the end, so the row needs no range check
    // first.
    QGraphicsItem *item = pageItems(view()).value(row, nullptr);
    return item && item->isSelected();
}

// As Qt's table of a list view selects a row: alone in single selection, added to the rest
// otherwise. The change is one step of the scene, reported once.
bool QGraphicsListViewAccessible::selectRow(int row)
{
    QGraphicsSelectScene *scene = nullptr;
    QGraphicsItem *item = selectableItem(row, &scene);
    if (!item)
        return false;
    // Must be a named local: it lives until the return and so spans the clearing as well as the
    // selecting. It can only be made after selectableItem() has filled in the scene.
    const QGraphicsSelectStep step(scene);
    if (scene->selectionMode() == QGraphicsSelectScene::SingleSelection) {
        // The selected item may lie on another page, out of the scene.
        view()->clearOffPageSelection();
        scene->clearSelection();
        scene->setCurrentItem(item);
    }
    item->setSelected(true);
    return true;
}

// In single selection, as for a user (and as Qt's table of a list view has it), the selected
// item cannot be unselected, only replaced.
bool QGraphicsListViewAccessible::unselectRow(int row)
{
    QGraphicsSelectScene *scene = nullptr;
    QGraphicsItem *item = selectableItem(row, &scene);
    if (!item)
        return false;
    // Nothing is changed here; the result tells whether the row is already unselected, so a
    // selected row gives false.
    if (scene->selectionMode() == QGraphicsSelectScene::SingleSelection)
        return !item->isSelected();
    const QGraphicsSelectStep step(scene);
    item->setSelected(false);
    return true;
}

// The gate for both selectRow() and unselectRow(). The scene is written even when null is
// returned, and may itself be null, so callers must test the item before they use the scene.
QGraphicsItem *QGraphicsListViewAccessible::selectableItem(int row,
                                                           QGraphicsSelectScene **scene) const
{
    QGraphicsItem *item = pageItems(view()).value(row, nullptr);
    *scene = view()->m_pSelectScene.data();
    if (!item || !*scene || !(item->flags() & QGraphicsItem::ItemIsSelectable) ||
        (*scene)->selectionMode() == QGraphicsSelectScene::NoSelection)
        return nullptr;
    return item;
}

// The column is ignored, as there is only one. The cell is given the row and not the item, which
// lets it follow the page.
QAccessibleInterface *QGraphicsListViewAccessible::createCell(int row, int) const
{
    return new QGraphicsListItemAccessible(view(), row);
}

// The current page's run of the list, in list order, less items that are not (yet, or any
// more) in the view's scene.
QList<QGraphicsItem *> QGraphicsListViewAccessible::pageItems(QGraphicsListView *view)
{
    QList<QGraphicsItem *> items;
    QGraphicsScene *scene = view ? view->scene() : nullptr;
    const int perPage = view ? view->itemsPerPage() : 0;
    if (!scene || perPage <= 0)
        return items;
    // With 10 items per page and 25 in the list, page 2 starts at 20 and ends at min(30, 25) = 25,
    // giving indexes 20 to 24. The 64-bit product cannot overflow as an int product could.
    const qint64 start = qint64(view->currentPageNum()) * perPage;
    const qint64 end = qMin<qint64>(start + perPage, view->count());
    for (qint64 index = start; index < end; ++index) {
        QGraphicsItem *item = view->item(int(index));
        // A skipped item leaves no gap: if index 21 is left out of a page starting at 20, index 22
        // becomes row 1. A row is therefore not always the list index less the page start.
        if (item && item->scene() == scene && !item->parentItem())
            items.append(item);
    }
    return items;
}

// Call once for each scene: every call adds its own connections and its own record of reported
// items, so a second call would send the events twice. The view is the connections' context, so
// they end with it.
void QGraphicsListViewAccessible::watchScene(QGraphicsListView *view, QGraphicsSelectScene *scene)
{
    QObject::connect(scene, &QGraphicsSelectScene::currentItemChanged, view,
                     [view](QGraphicsItem *current) {
                         if (!QAccessible::isActive() || !view->hasFocus())
                             return;
                         // A null current item, or one that is not on this page, is not found and
                         // sends no event.
                         const int position = pageItems(view).indexOf(current);
                         if (position < 0)
                             return;
                         QAccessibleEvent event(view, QAccessible::Focus);
                         event.setChild(position);
                         QAccessible::updateAccessibility(&event);
                     });
    // Each page item whose selection changed is told, as Qt's item views tell theirs; the
    // items last reported selected are kept with the connection.
    auto reported = std::make_shared<QSet<QGraphicsItem *>>();
    // Compares the page with the last report. If A was reported and now only B is selected, both
    // on this page, A gets SelectionRemove and B SelectionAdd. The stored pointers are only
    // compared, never dereferenced, because an item may be gone by the next signal.
    QObject::connect(scene, &QGraphicsScene::selectionChanged, view, [view, reported] {
        if (!QAccessible::isActive())
            return;
        const QList<QGraphicsItem *> items = pageItems(view);
        QSet<QGraphicsItem *> selected;
        for (int position = 0; position < items.size(); ++position) {
            QGraphicsItem *item = items.at(position);
            if (item->isSelected())
                selected.insert(item);
            if (item->isSelected() == reported->contains(item))
                continue;
            QAccessibleEvent event(view,
                                   item->isSelected() ? QAccessible::SelectionAdd
                                                      : QAccessible::SelectionRemove);
            event.setChild(position);
            QAccessible::updateAccessibility(&event);
        }
        *reported = std::move(selected);
        // Sent for the view as a whole, even when no item of this page changed.
        QAccessibleEvent event(view, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    });
}

// The cast is unchecked, so the interface must only be constructed for a QGraphicsListView.
QGraphicsListView *QGraphicsListViewAccessible::view() const
{
    return static_cast<QGraphicsListView *>(widget());
}

QGraphicsListItemAccessible::QGraphicsListItemAccessible(QGraphicsListView *view, int position)
    : QCellAccessible(view, position, 0)
{
}

// The name is the first non-empty one of the item's name data, its tooltip and the accessible name
// of an embedded widget.
QString QGraphicsListItemAccessible::text(QAccessible::Text type) const
{
    QGraphicsItem *listed = item();
    if (!listed)
        return QString();
    switch (type) {
    case QAccessible::Name: {
        const QString name = listed->data(QGraphicsListView::AccessibleNameDataKey).toString();
        if (!name.isEmpty())
            return name;
        if (!listed->toolTip().isEmpty())
            return listed->toolTip();
        const auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(listed);
        return proxy && proxy->widget() ? proxy->widget()->accessibleName() : QString();
    }
    case QAccessible::Description:
        // Without name data the tooltip already serves as the name, so it is not repeated here.
        // With the name "Mail" and the tooltip "3 unread", the tooltip becomes the description.
        return listed->data(QGraphicsListView::AccessibleNameDataKey).isValid() ? listed->toolTip()
                                                                                : QString();
    default:
        return QString();
    }
}

QRect QGraphicsListItemAccessible::rect() const
{
    QGraphicsItem *listed = item();
    if (!listed)
        return QRect();
    QGraphicsListView *list = view();
    // The mapped shape is clipped to the viewport, so only the visible part counts. In a viewport
    // 200 wide, an item at x 150 with width 80 is reported 50 wide.
    const QRect local = list->mapFromScene(listed->sceneBoundingRect())
                            .boundingRect()
                            .intersected(list->viewport()->rect());
    // mapFromScene() gives viewport coordinates, so the viewport, not the view with its frame,
    // must do the mapping to the screen.
    return QRect(list->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role QGraphicsListItemAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State QGraphicsListItemAccessible::state() const
{
    QAccessible::State state;
    QGraphicsItem *listed = item();
    if (!listed)
        return state;
    // Null when the view has no scene or one of another type; the selection mode and focus are
    // then left out, while the item's own flags are still reported.
    auto *scene = qobject_cast<QGraphicsSelectScene *>(view()->scene());
    if (listed->flags() & QGraphicsItem::ItemIsSelectable) {
        state.selectable = true;
        state.focusable = true;
        if (scene && scene->selectionMode() == QGraphicsSelectScene::MultiSelection)
            state.multiSelectable = true;
        if (scene && scene->selectionMode() == QGraphicsSelectScene::ExtendedSelection)
            state.extSelectable = true;
    }
    if (listed->isSelected())
        state.selected = true;
    // As Qt's item views report it: the current item is the focused one.
    if (scene && scene->currentItem() == listed)
        state.focused = true;
    if (!listed->isVisible())
        state.invisible = true;
    return state;
}

bool QGraphicsListItemAccessible::isSelected() const
{
    QGraphicsItem *listed = item();
    return listed && listed->isSelected();
}

QGraphicsListView *QGraphicsListItemAccessible::view() const
{
    return static_cast<QGraphicsListView *>(tableWidget());
}

// Looked up on every call and never stored. It is null when the page has fewer items than this row
// needs, for example after a flip to a short last page, so callers must check it.
QGraphicsItem *QGraphicsListItemAccessible::item() const
{
    return QGraphicsListViewAccessible::pageItems(view()).value(m_nRow, nullptr);
}
