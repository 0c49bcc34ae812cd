// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgraphicsselectscene.h"

#include "qgraphicslistview.h"

#include "graphicslist/qgraphicsselectstep_p.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTransform>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {

// The custom data key of the mark that the scene keeps on its current item.
const int CurrentItemMarkKey = std::numeric_limits<int>::min();

// Every assignment of a current item, in any scene, gets a mark of its own.
quint64 nextCurrentItemMark()
{
    static quint64 lastMark = 0;
    return ++lastMark;
}

} // namespace

QGraphicsSelectStep *QGraphicsSelectStep::activeStep = nullptr;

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
    // This has to happen in the body, because the base destructor runs right after it.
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
    const QGraphicsSelectStep step(this);
    m_eSelectionMode = mode;
    switch (mode) {
    case NoSelection:
        clearSelection();
        makeCurrent(nullptr);
        break;
    case SingleSelection: {
        const QList<QGraphicsItem *> sceneItems = items(Qt::DescendingOrder);
        setCurrentItem(sceneItems.isEmpty() ? nullptr : sceneItems.first());
        break;
    }
    case MultiSelection:
    case ExtendedSelection:
        clearSelection();
        if (QGraphicsItem *previous = currentItem()) {
            makeCurrent(nullptr);
            QGraphicsSelectStep::signal(this,
                                        [&] { Q_EMIT currentItemChanged(nullptr, previous); });
        }
        break;
    }
    m_nPressState = PressIdle;
}

QGraphicsItem *QGraphicsSelectScene::currentItem()
{
    if (m_pCurrentItem && !isCurrentItemAlive())
        makeCurrent(nullptr);
    return m_pCurrentItem;
}

void QGraphicsSelectScene::setCurrentItem(QGraphicsItem *item)
{
    const QGraphicsSelectStep step(this);
    QGraphicsItem *previous = currentItem();
    if (item == previous)
        return;
    switch (m_eSelectionMode) {
    case NoSelection:
        makeCurrent(nullptr);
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
    makeCurrent(item);
    QGraphicsSelectStep::signal(this, [&] { Q_EMIT currentItemChanged(item, previous); });
}

// Only adds to the selection and never deselects; where exactly this list must remain, callers
// clear first or use restoreSelection(). Entries must not be null.
void QGraphicsSelectScene::selectItems(QList<QGraphicsItem *> &items)
{
    // A copy, because a slot on selectionChanged() may change the list being walked.
    const QList<QGraphicsItem *> toSelect = items;
    for (QGraphicsItem *item : toSelect)
        item->setSelected(true);
}

void QGraphicsSelectScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QGraphicsSelectStep step(this);
    if (m_eSelectionMode == SingleSelection || m_eSelectionMode == MultiSelection ||
        m_eSelectionMode == ExtendedSelection) {
        m_listSavedSelection = selectedItems();
    }
    QGraphicsScene::mousePressEvent(event);

    const QPointF scenePos = event->scenePos();
    QGraphicsItem *item = itemAt(scenePos, QTransform());
    switch (m_eSelectionMode) {
    case NoSelection:
        clearSelection();
        m_nPressState = PressIdle;
        break;
    case SingleSelection:
        pressSingle(item);
        break;
    case MultiSelection:
        pressMulti(item, event->modifiers(), scenePos);
        break;
    case ExtendedSelection:
        pressExtended(item, event->modifiers(), scenePos);
        break;
    }
}

void QGraphicsSelectScene::pressSingle(QGraphicsItem *item)
{
    QGraphicsItem *previous = currentItem();
    if (item && item != previous) {
        clearSelection();
        m_nPressState = PressIdle;
        item->setSelected(true);
        makeCurrent(item);
        QGraphicsSelectStep::signal(this, [&] { Q_EMIT currentItemChanged(item, previous); });
    } else {
        selectItems(m_listSavedSelection);
    }
}

void QGraphicsSelectScene::pressMulti(QGraphicsItem *item, Qt::KeyboardModifiers modifiers,
                                      const QPointF &scenePos)
{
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
}

void QGraphicsSelectScene::pressExtended(QGraphicsItem *item, Qt::KeyboardModifiers modifiers,
                                         const QPointF &scenePos)
{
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
        makeCurrent(item);
    }
}

void QGraphicsSelectScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QGraphicsSelectStep step(this);
    QGraphicsScene::mouseMoveEvent(event);
    if (event->buttons() != Qt::LeftButton)
        return;

    if (m_nPressState & PressBand) {
        m_pointEnd = event->scenePos();
        update(QRectF());
        QPainterPath band;
        band.addRect(QRectF(m_pointStart, m_pointEnd));
        setSelectionArea(band, Qt::ReplaceSelection, Qt::IntersectsItemBoundingRect, QTransform());
        if (m_nPressState & PressToggle) {
            dropUnheldSavedItems();
            selectItems(m_listSavedSelection);
        }
    } else if (m_nPressState == PressToggle) {
        m_pointEnd = event->scenePos();
        if ((m_pointEnd - m_pointStart).manhattanLength() > 3.0)
            m_nPressState = PressIdle;
    }
}

void QGraphicsSelectScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QGraphicsSelectStep step(this);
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
        if (QGraphicsItem *current = currentItem(); current && isHeld(current))
            current->setSelected(true);
        break;
    case MultiSelection:
    case ExtendedSelection:
        dropUnheldSavedItems();
        if (m_nPressState & PressBand) {
            m_nPressState = PressIdle;
            const QList<QGraphicsItem *> banded =
                items(QRectF(m_pointStart, m_pointEnd), Qt::IntersectsItemBoundingRect,
                      Qt::AscendingOrder, QTransform());
            if (!banded.isEmpty())
                makeCurrent(banded.first());
            m_pointEnd = m_pointStart;
            update(QRectF());
        } else if (m_nPressState == PressToggle) {
            selectItems(m_listSavedSelection);
            m_nPressState = PressIdle;
            if (QGraphicsItem *item = itemAt(m_pointStart, QTransform())) {
                item->setSelected(!m_bPressSelected);
                if (item->isSelected())
                    makeCurrent(item);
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
    const QGraphicsSelectStep step(this);
    QList<QGraphicsItem *> selection = selectedItems();
    QGraphicsScene::mouseDoubleClickEvent(event);
    clearSelection();
    selectItems(selection);
    if (QGraphicsItem *item = itemAt(event->lastScenePos(), QTransform()))
        QGraphicsSelectStep::signal(this, [&] { Q_EMIT itemDoubleClicked(item); });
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
    // An alpha of 100 out of 255 keeps the items under the band visible.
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
    // Asks the saved list, not the item, because the base press has already changed the item's
    // state. With A selected, pressing B stores false and the release selects B as well; pressing
    // A stores true and the release deselects it.
    m_bPressSelected = m_listSavedSelection.contains(item);
}

void QGraphicsSelectScene::selectRange(QGraphicsItem *item)
{
    QGraphicsListView *view = listView();
    QGraphicsItem *current = view ? currentItem() : nullptr;
    const int from = current ? view->indexOf(current) : -1;
    const int to = from >= 0 ? view->indexOf(item) : -1;
    if (from >= 0 && to >= 0) {
        view->selectListRange(from, to);
    } else {
        item->setSelected(true);
        makeCurrent(item);
    }
    m_listSavedSelection = selectedItems();
}

// Makes the selection match the list by deselecting only the extras, so items that should stay
// selected are not switched off and on again.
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

// Considers only the first attached view; the result is null if there is none or it is of another
// type, so callers must check.
QGraphicsListView *QGraphicsSelectScene::listView() const
{
    const QList<QGraphicsView *> sceneViews = views();
    return sceneViews.isEmpty() ? nullptr : qobject_cast<QGraphicsListView *>(sceneViews.first());
}

bool QGraphicsSelectScene::isHeld(QGraphicsItem *item)
{
    if (items().contains(item))
        return true;
    QGraphicsListView *view = listView();
    return view && view->indexOf(item) >= 0;
}

void QGraphicsSelectScene::makeCurrent(QGraphicsItem *item)
{
    m_pCurrentItem = item;
    QGraphicsObject *object = item ? item->toGraphicsObject() : nullptr;
    m_pCurrentObject = object;
    m_bCurrentItemIsObject = object != nullptr;
    m_bCurrentItemHeld = item && !object && isHeld(item);
    m_nCurrentItemMark = 0;
    if (item && !object) {
        m_nCurrentItemMark = nextCurrentItemMark();
        item->setData(CurrentItemMarkKey, m_nCurrentItemMark);
    }
}

// A host may delete the current item behind the scene's back, and QGraphicsScene tells no
// subclass when one of its items dies: a plain QGraphicsItem's destructor leaves the scene
// through QGraphicsScene's private part, calling nothing virtual and emitting nothing that
// names the item. So the scene checks its current item whenever it is about to use it:
// - a QGraphicsObject is watched through a QPointer, which Qt clears as the object dies;
// - a plain item is alive for sure only while this scene holds it or the list view showing the
//   scene lists it (the list view owns its items and tells the scene before it lets one go).
//   Being held says nothing about identity, though: a new item may be allocated at the address
//   of a deleted one and be added in its place. So the item is marked in its custom data when
//   it becomes current, with a number never given out before; a new item starts without data,
//   so it never carries the mark. A plain item that was held and is held no more may have been
//   deleted, so it is dropped. One that the scene never held (a host's setCurrentItem() with a
//   foreign item) cannot be watched and stays current until the scene holds it.
bool QGraphicsSelectScene::isCurrentItemAlive()
{
    if (m_bCurrentItemIsObject)
        return !m_pCurrentObject.isNull();
    if (!isHeld(m_pCurrentItem))
        return !m_bCurrentItemHeld;
    m_bCurrentItemHeld = true;
    const QVariant mark = m_pCurrentItem->data(CurrentItemMarkKey);
    return mark.isValid() && mark.toULongLong() == m_nCurrentItemMark;
}

void QGraphicsSelectScene::dropUnheldSavedItems()
{
    if (m_listSavedSelection.isEmpty())
        return;
    const QList<QGraphicsItem *> sceneItems = items();
    const QSet<QGraphicsItem *> inScene(sceneItems.cbegin(), sceneItems.cend());
    QGraphicsListView *view = listView();
    m_listSavedSelection.erase(
        std::remove_if(m_listSavedSelection.begin(), m_listSavedSelection.end(),
                       [&](QGraphicsItem *item) {
                           return !inScene.contains(item) && !(view && view->indexOf(item) >= 0);
                       }),
        m_listSavedSelection.end());
}

void QGraphicsSelectScene::forgetItem(QGraphicsItem *item)
{
    if (item == m_pCurrentItem)
        makeCurrent(nullptr);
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
    const QGraphicsSelectStep step(this);
    if (!item || item == currentItem())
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
        QGraphicsItem *current = currentItem();
        if (!m_pKeyAnchor || !current || m_pKeyRangeEnd != current)
            m_pKeyAnchor = current ? current : item;
        QGraphicsListView *view = listView();
        const int from = view ? view->indexOf(m_pKeyAnchor) : -1;
        const int to = view ? view->indexOf(item) : -1;
        if (!(modifiers & Qt::ControlModifier))
            clearListSelection();
        if (from >= 0 && to >= 0)
            view->selectListRange(from, to);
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
    const QGraphicsSelectStep step(this);
    if (!currentItem())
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
    if (currentItem())
        QGraphicsSelectStep::signal(this, [&] { Q_EMIT itemDoubleClicked(m_pCurrentItem); });
}

// Items keep their selection while another page is shown: the keys, which cross pages,
// clear the whole list's.
void QGraphicsSelectScene::clearListSelection()
{
    clearSelection();
    QGraphicsListView *view = listView();
    if (view && view->m_pSelectScene == this)
        view->clearOffPageSelection();
}

// The current item moved without a click: reported as setCurrentItem() reports it.
void QGraphicsSelectScene::setCurrentItemByKey(QGraphicsItem *item)
{
    QGraphicsItem *previous = currentItem();
    makeCurrent(item);
    QGraphicsSelectStep::signal(this, [&] { Q_EMIT currentItemChanged(item, previous); });
}
