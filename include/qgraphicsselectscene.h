// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSSELECTSCENE_H
#define QGRAPHICSSELECTSCENE_H

#include "qlumocontrol_global.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QPointer>

class QGraphicsListView;
class QGraphicsObject;

/*!
    \class QGraphicsSelectScene
    \brief A graphics scene with its own selection policy: click, Ctrl, Shift and rubber band.

    The scene selects its items in one of four modes, keeps one current item and draws its
    rubber band in the foreground. A QGraphicsListView creates one by default; a host may also
    show it in any QGraphicsView, set the mode with setSelectionMode() and follow
    currentItemChanged(), itemDoubleClicked() and QGraphicsScene::selectionChanged(). Shift
    range selection runs through the list order of the QGraphicsListView that shows the scene.

    A current item that the host deletes is dropped without currentItemChanged(): currentItem()
    returns null from then on. A QGraphicsObject stays current wherever it is until it dies; a
    plain QGraphicsItem stays current while this scene holds it or the list view lists it, as a
    plain item that left the scene cannot be told from a deleted one. To tell a new item at a
    deleted item's address from the old one, the scene marks its current item in the item's
    custom data under the key INT_MIN, which hosts leave to it.

    It lives on the GUI thread with its view and items; a worker thread reaches it through
    queued calls only, and items are added and removed on the GUI thread.

    \snippet docs/snippets/qgraphicsselectscene.cpp example
*/
class QLUMOCONTROL_EXPORT QGraphicsSelectScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    /*!
        How clicks, Ctrl, Shift and the rubber band select items.
        QGraphicsListView::setSelectionMode() passes the same values. Only items that Qt lets be
        selected (QGraphicsItem::ItemIsSelectable, enabled and visible) take part; a value outside
        the table selects nothing on clicks.
    */
    enum SelectionMode : int {
        /*!
            Nothing can be selected: every press and release clears the selection, and there is no
            current item.
        */
        NoSelection = 0,
        /*!
            A click on an item makes it the current and only selected item and emits
            currentItemChanged(); a click on empty space or on the current item changes nothing.
        */
        SingleSelection = 1,
        /*!
            The default. A click toggles the clicked item (unless the mouse moves more than 3
            pixels, Manhattan length, before the release); Shift-click adds the range from the
            current item; a rubber band on empty space adds the items it touches.
        */
        MultiSelection = 2,
        /*!
            A click selects only the clicked item; Ctrl-click toggles it; Shift-click selects the
            range from the current item (Shift+Ctrl adds it); a rubber band replaces the selection,
            or adds to it with Ctrl or Shift.
        */
        ExtendedSelection = 3
    };
    Q_ENUM(SelectionMode)

    /*!
        Constructs an empty scene with the given \a parent, in MultiSelection mode and without a
        current item.
    */
    explicit QGraphicsSelectScene(QObject *parent = nullptr);
    /*!
        Destroys the scene; QGraphicsScene deletes the items it still holds.
    */
    ~QGraphicsSelectScene() override;

    /*!
        Returns the selection mode; the default is MultiSelection.
    */
    SelectionMode selectionMode();
    /*!
        Sets the selection mode to \a mode and ends any press in progress, also when the mode is
        unchanged. NoSelection clears the selection and drops the current item without a signal.
        SingleSelection makes the topmost item current as setCurrentItem() does (clearing the
        selection and emitting currentItemChanged() when that changes the current item; an empty
        scene drops it). MultiSelection and ExtendedSelection clear the selection and, when there
        was a current item, drop it and emit currentItemChanged(nullptr, previous). Any other value
        is stored and changes nothing else.
    */
    void setSelectionMode(SelectionMode mode);

    /*!
        Returns the current item, the anchor of Shift range selection, or null. The scene does not
        own it.
    */
    QGraphicsItem *currentItem();
    /*!
        Makes \a item the current item and emits currentItemChanged(); nothing happens when it is
        current already. In MultiSelection and ExtendedSelection a non-null \a item is also
        selected, the rest of the selection stays; SingleSelection first clears the selection. In
        NoSelection the current item becomes null, silently. \a item may be null, which drops the
        current item (with the signal, except in NoSelection).
    */
    void setCurrentItem(QGraphicsItem *item);

Q_SIGNALS:
    /*!
        Emitted when the current item changes from \a previous to \a current (either may be null):
        by setCurrentItem(), by setSelectionMode() when it drops or picks the current item, and by a
        SingleSelection click on another item. The current item also follows clicks, ranges and
        bands in the multi and extended modes, silently: read currentItem() on
        QGraphicsScene::selectionChanged() to follow those.
    */
    void currentItemChanged(QGraphicsItem *current, QGraphicsItem *previous);
    /*!
        Emitted once when the user double-clicks \a item, the topmost item under the pointer. A
        double-click on empty space emits nothing. The double-click leaves the selection as it was.
    */
    void itemDoubleClicked(QGraphicsItem *item);

protected:
    /*!
        Selects every item of \a items, in list order, without clearing the selection first. The
        entries must not be null.
    */
    void selectItems(QList<QGraphicsItem *> &items);

    /*!
        Passes the press to the items (QGraphicsScene's handler), then applies the selection mode's
        rules to a press on an item or on empty space, with the event's Ctrl and Shift modifiers:
        see SelectionMode. Any button selects.
    */
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    /*!
        Passes the move to the items, then, with exactly the left button held, drags the rubber
        band (the selection becomes what it touches, plus the saved selection when it adds) or turns
        a toggle press that moved more than 3 pixels into a drag that will not toggle.
    */
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    /*!
        Passes the release to the items, then completes the press: a band ends and the lowest item
        inside it becomes current; a toggle press toggles the pressed item, which becomes current
        when it is selected afterwards. These current-item changes emit no signal.
    */
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    /*!
        Passes the double-click to the items, restores the selection from before it and emits
        itemDoubleClicked() for the item under the pointer, if any.
    */
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    /*!
        Paints the rubber band through drawSelectionArea() while one is dragged, and nothing else:
        the scene's foreground brush is not painted.
    */
    void drawForeground(QPainter *painter, const QRectF &rect) override;

    /*!
        Paints the rubber band \a rect, in scene coordinates and not normalised (it runs from the
        press to the pointer), with \a painter. The base implementation draws a 1-pixel blue outline
        filled with RGB (0, 125, 125) at alpha 100 and leaves the painter's state as it was;
        override it for another look.
    */
    virtual void drawSelectionArea(QPainter *painter, const QRectF &rect);

private:
    // Bit 1: a band is dragged; bit 2: the saved selection stays; bit 4: a range was selected.
    enum PressState {
        PressIdle = 0,
        PressBand = 1,
        PressToggle = 2,
        PressBandAdd = 3,
        PressRange = 4,
        PressRangeAdd = 6
    };

    // The press rules of one selection mode each, run after Qt's own press handling.
    void pressSingle(QGraphicsItem *item);
    void pressMulti(QGraphicsItem *item, Qt::KeyboardModifiers modifiers, const QPointF &scenePos);
    void pressExtended(QGraphicsItem *item, Qt::KeyboardModifiers modifiers,
                       const QPointF &scenePos);
    void startBand(const QPointF &scenePos);
    void startToggle(QGraphicsItem *item, const QPointF &scenePos);
    void selectRange(QGraphicsItem *item);
    void restoreSelection(const QList<QGraphicsItem *> &items);
    QGraphicsListView *listView() const;
    // Whether this scene holds the item or the list view showing it lists it; only the address
    // is compared, so it is safe for a deleted item.
    bool isHeld(QGraphicsItem *item);
    // The one way m_pCurrentItem changes: records what the liveness check needs.
    void makeCurrent(QGraphicsItem *item);
    bool isCurrentItemAlive();
    // The host may delete items between a press and its release; the saved selection keeps
    // only those still held.
    void dropUnheldSavedItems();
    // Called by the list view before it deletes an item or hands it back to its caller.
    void forgetItem(QGraphicsItem *item);
    // The list view's keys: a move of the current item, Space on it and Enter on it.
    void moveCurrentItemByKey(QGraphicsItem *item, Qt::KeyboardModifiers modifiers);
    void toggleCurrentItemByKey(Qt::KeyboardModifiers modifiers);
    void activateCurrentItemByKey();
    void setCurrentItemByKey(QGraphicsItem *item);
    void clearListSelection();

    friend class QGraphicsListView;

    SelectionMode m_eSelectionMode;
    QGraphicsItem *m_pCurrentItem;
    QPointF m_pointStart;
    QPointF m_pointEnd;
    bool m_bPressSelected;
    QList<QGraphicsItem *> m_listSavedSelection;
    int m_nPressState;
    // How the current item is known to be alive (see isCurrentItemAlive()).
    QPointer<QGraphicsObject> m_pCurrentObject;
    bool m_bCurrentItemIsObject = false;
    bool m_bCurrentItemHeld = false;
    quint64 m_nCurrentItemMark = 0;
    // Shift with the arrow keys selects from the anchor to the item the keys last reached.
    QGraphicsItem *m_pKeyAnchor = nullptr;
    QGraphicsItem *m_pKeyRangeEnd = nullptr;
};

#endif // QGRAPHICSSELECTSCENE_H
