// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgraphicsselectscene.h"

#include "qgraphicslistview.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTransform>

QGraphicsSelectScene::QGraphicsSelectScene(QObject *parent)
    : QGraphicsScene(parent),
      m_eSelectionMode(MultiSelection),
      m_pCurrentItem(nullptr),
      m_pointStart(0, 0),
      m_pointEnd(0, 0),
      m_bPressSelected(false),
      m_nPressState(PressIdle)
{
}

QGraphicsSelectScene::~QGraphicsSelectScene()
{
    // QGraphicsScene deletes the items it holds; those of a list view belong to its list.
    const QList<QGraphicsView *> sceneViews = views();
    for (QGraphicsView *view : sceneViews) {
        if (QGraphicsListView *listView = qobject_cast<QGraphicsListView *>(view))
            listView->releaseSceneItems(this);
    }
}

QGraphicsSelectScene::SelectionMode QGraphicsSelectScene::selectionMode()
{
    return m_eSelectionMode;
}

void QGraphicsSelectScene::setSelectionMode(SelectionMode mode)
{
    m_eSelectionMode = mode;
    switch (mode) {
    case NoSelection:
        clearSelection();
        m_pCurrentItem = nullptr;
        break;
    case SingleSelection: {
        const QList<QGraphicsItem *> sceneItems = items(Qt::DescendingOrder);
        setCurrentItem(sceneItems.isEmpty() ? nullptr : sceneItems.first());
        break;
    }
    case MultiSelection:
    case ExtendedSelection:
        clearSelection();
        if (m_pCurrentItem) {
            QGraphicsItem *previous = m_pCurrentItem;
            m_pCurrentItem = nullptr;
            Q_EMIT currentItemChanged(nullptr, previous);
        }
        break;
    }
    m_nPressState = PressIdle;
}

QGraphicsItem *QGraphicsSelectScene::currentItem()
{
    return m_pCurrentItem;
}

void QGraphicsSelectScene::setCurrentItem(QGraphicsItem *item)
{
    if (item == m_pCurrentItem)
        return;
    switch (m_eSelectionMode) {
    case NoSelection:
        m_pCurrentItem = nullptr;
        return;
    case SingleSelection:
        clearSelection();
        break;
    case MultiSelection:
    case ExtendedSelection:
        break;
    default:
        return;
    }
    if (item)
        item->setSelected(true);
    QGraphicsItem *previous = m_pCurrentItem;
    m_pCurrentItem = item;
    Q_EMIT currentItemChanged(item, previous);
}

void QGraphicsSelectScene::selectItems(QList<QGraphicsItem *> &items)
{
    // A copy, because a slot on selectionChanged() may change the list being walked.
    const QList<QGraphicsItem *> toSelect = items;
    for (QGraphicsItem *item : toSelect)
        item->setSelected(true);
}

void QGraphicsSelectScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_eSelectionMode == SingleSelection || m_eSelectionMode == MultiSelection ||
        m_eSelectionMode == ExtendedSelection) {
        m_listSavedSelection = selectedItems();
    }
    QGraphicsScene::mousePressEvent(event);

    const QPointF scenePos = event->scenePos();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QGraphicsItem *item = itemAt(scenePos, QTransform());
    switch (m_eSelectionMode) {
    case NoSelection:
        clearSelection();
        m_nPressState = PressIdle;
        break;
    case SingleSelection:
        if (item && item != m_pCurrentItem) {
            clearSelection();
            m_nPressState = PressIdle;
            item->setSelected(true);
            QGraphicsItem *previous = m_pCurrentItem;
            m_pCurrentItem = item;
            Q_EMIT currentItemChanged(item, previous);
        } else {
            selectItems(m_listSavedSelection);
        }
        break;
    case MultiSelection:
        if (!item) {
            selectItems(m_listSavedSelection);
            m_nPressState = PressBandAdd;
            startBand(scenePos);
        } else if (modifiers & Qt::ShiftModifier) {
            selectItems(m_listSavedSelection);
            m_nPressState = PressRangeAdd;
            selectRange(item);
        } else {
            startToggle(item, scenePos);
        }
        break;
    case ExtendedSelection:
        if (!item) {
            if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
                selectItems(m_listSavedSelection);
                m_nPressState = PressBandAdd;
            } else {
                m_nPressState = PressBand;
            }
            startBand(scenePos);
        } else if (modifiers == Qt::ControlModifier) {
            startToggle(item, scenePos);
        } else if (modifiers & Qt::ShiftModifier) {
            if (modifiers & Qt::ControlModifier) {
                selectItems(m_listSavedSelection);
                m_nPressState = PressRangeAdd;
            } else {
                clearSelection();
                m_nPressState = PressRange;
            }
            selectRange(item);
        } else {
            clearSelection();
            m_nPressState = PressIdle;
            item->setSelected(true);
            m_pCurrentItem = item;
        }
        break;
    }
}

void QGraphicsSelectScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (event->buttons() != Qt::LeftButton)
        return;

    if (m_nPressState & PressBand) {
        m_pointEnd = event->scenePos();
        update(QRectF());
        QPainterPath band;
        band.addRect(QRectF(m_pointStart, m_pointEnd));
        setSelectionArea(band, Qt::ReplaceSelection, Qt::IntersectsItemBoundingRect, QTransform());
        if (m_nPressState & PressToggle)
            selectItems(m_listSavedSelection);
    } else if (m_nPressState == PressToggle) {
        m_pointEnd = event->scenePos();
        if ((m_pointEnd - m_pointStart).manhattanLength() > 3.0)
            m_nPressState = PressIdle;
    }
}

void QGraphicsSelectScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt's item release handler selects or toggles the grabbed item on its own; a release
    // that the rules below leave alone must not change the selection.
    const QList<QGraphicsItem *> selectionBefore = selectedItems();
    QGraphicsScene::mouseReleaseEvent(event);

    switch (m_eSelectionMode) {
    case NoSelection:
        clearSelection();
        break;
    case SingleSelection:
        clearSelection();
        if (isCurrentItemReachable())
            m_pCurrentItem->setSelected(true);
        break;
    case MultiSelection:
    case ExtendedSelection:
        if (m_nPressState & PressBand) {
            m_nPressState = PressIdle;
            const QList<QGraphicsItem *> banded =
                items(QRectF(m_pointStart, m_pointEnd), Qt::IntersectsItemBoundingRect,
                      Qt::AscendingOrder, QTransform());
            if (!banded.isEmpty())
                m_pCurrentItem = banded.first();
            m_pointEnd = m_pointStart;
            update(QRectF());
        } else if (m_nPressState == PressToggle) {
            selectItems(m_listSavedSelection);
            m_nPressState = PressIdle;
            if (QGraphicsItem *item = itemAt(m_pointStart, QTransform())) {
                item->setSelected(!m_bPressSelected);
                if (item->isSelected())
                    m_pCurrentItem = item;
            }
        } else if (m_nPressState & PressRange) {
            selectItems(m_listSavedSelection);
            m_nPressState = PressIdle;
        } else {
            restoreSelection(selectionBefore);
        }
        break;
    }
}

void QGraphicsSelectScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QList<QGraphicsItem *> selection = selectedItems();
    QGraphicsScene::mouseDoubleClickEvent(event);
    clearSelection();
    selectItems(selection);
    if (QGraphicsItem *item = itemAt(event->lastScenePos(), QTransform()))
        Q_EMIT itemDoubleClicked(item);
}

void QGraphicsSelectScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    if (m_nPressState & PressBand)
        drawSelectionArea(painter, QRectF(m_pointStart, m_pointEnd));
}

void QGraphicsSelectScene::drawSelectionArea(QPainter *painter, const QRectF &rect)
{
    painter->save();
    painter->setPen(QColor(Qt::blue));
    painter->setBrush(QBrush(QColor(0, 125, 125, 100), Qt::SolidPattern));
    painter->drawRects(&rect, 1);
    painter->restore();
}

void QGraphicsSelectScene::startBand(const QPointF &scenePos)
{
    m_pointStart = scenePos;
    m_pointEnd = scenePos;
}

void QGraphicsSelectScene::startToggle(QGraphicsItem *item, const QPointF &scenePos)
{
    // Qt's item press handler has selected the pressed item already; the toggle waits for the
    // release, so the press keeps exactly the saved selection.
    restoreSelection(m_listSavedSelection);
    m_nPressState = PressToggle;
    startBand(scenePos);
    m_bPressSelected = m_listSavedSelection.contains(item);
}

void QGraphicsSelectScene::selectRange(QGraphicsItem *item)
{
    QGraphicsListView *view = listView();
    const int from = view && m_pCurrentItem ? view->indexOf(m_pCurrentItem) : -1;
    const int to = from >= 0 ? view->indexOf(item) : -1;
    if (from >= 0 && to >= 0) {
        for (int index = qMin(from, to); index <= qMax(from, to); ++index) {
            if (QGraphicsItem *listed = view->item(index))
                listed->setSelected(true);
        }
    } else {
        item->setSelected(true);
        m_pCurrentItem = item;
    }
    m_listSavedSelection = selectedItems();
}

void QGraphicsSelectScene::restoreSelection(const QList<QGraphicsItem *> &items)
{
    const QSet<QGraphicsItem *> wanted(items.cbegin(), items.cend());
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (!wanted.contains(item))
            item->setSelected(false);
    }
    for (QGraphicsItem *item : items)
        item->setSelected(true);
}

QGraphicsListView *QGraphicsSelectScene::listView() const
{
    const QList<QGraphicsView *> sceneViews = views();
    return sceneViews.isEmpty() ? nullptr : qobject_cast<QGraphicsListView *>(sceneViews.first());
}

bool QGraphicsSelectScene::isCurrentItemReachable()
{
    // The current item may have been deleted by its owner; only an item still held by this
    // scene or by the list view is known to be alive.
    if (!m_pCurrentItem)
        return false;
    if (items().contains(m_pCurrentItem))
        return true;
    QGraphicsListView *view = listView();
    return view && view->indexOf(m_pCurrentItem) >= 0;
}

void QGraphicsSelectScene::forgetItem(QGraphicsItem *item)
{
    if (item == m_pCurrentItem)
        m_pCurrentItem = nullptr;
    if (item == m_pKeyAnchor)
        m_pKeyAnchor = nullptr;
    if (item == m_pKeyRangeEnd)
        m_pKeyRangeEnd = nullptr;
    m_listSavedSelection.removeAll(item);
}

// An arrow key onto an item: in single selection as a click on it; in extended selection as
// a click, a Shift-click (a range from the anchor) or, with Ctrl, a move of the current item
// alone; in multi selection a move of the current item alone, which Space then toggles.
void QGraphicsSelectScene::moveCurrentItemByKey(QGraphicsItem *item,
                                                Qt::KeyboardModifiers modifiers)
{
    if (!item || item == m_pCurrentItem)
        return;
    switch (m_eSelectionMode) {
    case SingleSelection:
        // The item may lie on another page: the click's clearSelection() reaches only this one.
        clearListSelection();
        setCurrentItem(item);
        return;
    case MultiSelection:
        setCurrentItemByKey(item);
        return;
    case ExtendedSelection:
        break;
    default:
        return;
    }
    if (modifiers & Qt::ShiftModifier) {
        if (!m_pKeyAnchor || m_pKeyRangeEnd != m_pCurrentItem || !isCurrentItemReachable())
            m_pKeyAnchor = isCurrentItemReachable() ? m_pCurrentItem : item;
        QGraphicsListView *view = listView();
        const int from = view ? view->indexOf(m_pKeyAnchor) : -1;
        const int to = view ? view->indexOf(item) : -1;
        if (!(modifiers & Qt::ControlModifier))
            clearListSelection();
        for (int index = qMin(from, to); from >= 0 && to >= 0 && index <= qMax(from, to); ++index) {
            if (QGraphicsItem *listed = view->item(index))
                listed->setSelected(true);
        }
        m_pKeyRangeEnd = item;
    } else if (!(modifiers & Qt::ControlModifier)) {
        clearListSelection();
        item->setSelected(true);
    }
    setCurrentItemByKey(item);
}

// Space: a click (Ctrl-click in extended selection) on the current item.
void QGraphicsSelectScene::toggleCurrentItemByKey(Qt::KeyboardModifiers modifiers)
{
    if (!isCurrentItemReachable())
        return;
    const bool toggle = m_eSelectionMode == MultiSelection ||
        (m_eSelectionMode == ExtendedSelection && modifiers == Qt::ControlModifier);
    if (toggle) {
        m_pCurrentItem->setSelected(!m_pCurrentItem->isSelected());
    } else if (m_eSelectionMode == SingleSelection || m_eSelectionMode == ExtendedSelection) {
        clearListSelection();
        m_pCurrentItem->setSelected(true);
    }
}

// Enter: a double-click on the current item, which leaves the selection as it is.
void QGraphicsSelectScene::activateCurrentItemByKey()
{
    if (isCurrentItemReachable())
        Q_EMIT itemDoubleClicked(m_pCurrentItem);
}

// Items keep their selection while another page is shown: the keys, which cross pages,
// clear the whole list's.
void QGraphicsSelectScene::clearListSelection()
{
    clearSelection();
    QGraphicsListView *view = listView();
    for (int index = 0; view && index < view->count(); ++index) {
        QGraphicsItem *listed = view->item(index);
        if (listed && listed->scene() != this && listed->isSelected())
            listed->setSelected(false);
    }
}

// The current item moved without a click: reported as setCurrentItem() reports it.
void QGraphicsSelectScene::setCurrentItemByKey(QGraphicsItem *item)
{
    QGraphicsItem *previous = isCurrentItemReachable() ? m_pCurrentItem : nullptr;
    m_pCurrentItem = item;
    Q_EMIT currentItemChanged(item, previous);
}
