// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "graphicslist/qgraphicslistviewaccessible_p.h"

#include "qgraphicslistview.h"
#include "qgraphicsselectscene.h"

#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QSet>
#include <QWindow>

#include <memory>
#include <utility>

QGraphicsListViewAccessible::QGraphicsListViewAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::List)
{
    // The description names the page. Qt makes this interface once, when assistive technology
    // first asks for the view, so the paging signals are watched only from then on.
    auto *list = static_cast<QGraphicsListView *>(widget);
    const auto describe = [list] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(list, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    };
    QObject::connect(list, &QGraphicsListView::currentPageChanged, list, describe);
    QObject::connect(list, &QGraphicsListView::pageCountChanged, list, describe);
}

QGraphicsListViewAccessible::~QGraphicsListViewAccessible()
{
    for (QAccessible::Id id : std::as_const(m_itemIds))
        QAccessible::deleteAccessibleInterface(id);
}

int QGraphicsListViewAccessible::childCount() const
{
    return pageItems(view()).size();
}

QAccessibleInterface *QGraphicsListViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    auto it = m_itemIds.constFind(index);
    if (it != m_itemIds.cend())
        return QAccessible::accessibleInterface(it.value());
    auto *item = new QGraphicsListItemAccessible(view(), index);
    m_itemIds.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int QGraphicsListViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    return static_cast<const QGraphicsListItemAccessible *>(child)->position();
}

QAccessibleInterface *QGraphicsListViewAccessible::childAt(int x, int y) const
{
    const QList<QGraphicsItem *> items = pageItems(view());
    for (int i = 0; i < items.size(); ++i) {
        if (child(i)->rect().contains(x, y))
            return child(i);
    }
    return nullptr;
}

QString QGraphicsListViewAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    if (type != QAccessible::Description || !text.isEmpty())
        return text;
    QGraphicsListView *list = view();
    if (list->pageCount() == 0)
        return tr("No page");
    return tr("Page %1 of %2").arg(list->currentPageNum() + 1).arg(list->pageCount());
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
    const qint64 start = qint64(view->currentPageNum()) * perPage;
    const qint64 end = qMin<qint64>(start + perPage, view->count());
    for (qint64 index = start; index < end; ++index) {
        QGraphicsItem *item = view->item(int(index));
        if (item && item->scene() == scene && !item->parentItem())
            items.append(item);
    }
    return items;
}

void QGraphicsListViewAccessible::watchScene(QGraphicsListView *view, QGraphicsSelectScene *scene)
{
    QObject::connect(scene, &QGraphicsSelectScene::currentItemChanged, view,
                     [view](QGraphicsItem *current) {
                         if (!QAccessible::isActive() || !view->hasFocus())
                             return;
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
        QAccessibleEvent event(view, QAccessible::SelectionWithin);
        QAccessible::updateAccessibility(&event);
    });
}

QGraphicsListView *QGraphicsListViewAccessible::view() const
{
    return static_cast<QGraphicsListView *>(widget());
}

QGraphicsListItemAccessible::QGraphicsListItemAccessible(QGraphicsListView *view, int position)
    : m_pView(view), m_nPosition(position)
{
}

bool QGraphicsListItemAccessible::isValid() const
{
    return !m_pView.isNull();
}

QObject *QGraphicsListItemAccessible::object() const
{
    return nullptr;
}

QWindow *QGraphicsListItemAccessible::window() const
{
    return m_pView ? m_pView->window()->windowHandle() : nullptr;
}

QAccessibleInterface *QGraphicsListItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_pView.data());
}

QAccessibleInterface *QGraphicsListItemAccessible::child(int) const
{
    return nullptr;
}

int QGraphicsListItemAccessible::childCount() const
{
    return 0;
}

int QGraphicsListItemAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *QGraphicsListItemAccessible::childAt(int, int) const
{
    return nullptr;
}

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
        return listed->data(QGraphicsListView::AccessibleNameDataKey).isValid() ? listed->toolTip()
                                                                                : QString();
    default:
        return QString();
    }
}

void QGraphicsListItemAccessible::setText(QAccessible::Text, const QString &) { }

QRect QGraphicsListItemAccessible::rect() const
{
    QGraphicsItem *listed = item();
    if (!listed)
        return QRect();
    const QRect local = m_pView->mapFromScene(listed->sceneBoundingRect())
                            .boundingRect()
                            .intersected(m_pView->viewport()->rect());
    return QRect(m_pView->viewport()->mapToGlobal(local.topLeft()), local.size());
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
    auto *scene = qobject_cast<QGraphicsSelectScene *>(m_pView->scene());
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

int QGraphicsListItemAccessible::position() const
{
    return m_nPosition;
}

QGraphicsItem *QGraphicsListItemAccessible::item() const
{
    return m_pView ? QGraphicsListViewAccessible::pageItems(m_pView).value(m_nPosition, nullptr)
                   : nullptr;
}
