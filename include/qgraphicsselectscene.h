// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSSELECTSCENE_H
#define QGRAPHICSSELECTSCENE_H

#include "qlumocontrol_global.h"

#include <QGraphicsScene>
#include <QList>
#include <QPointF>

class QGraphicsListView;

/*!
    \class QGraphicsSelectScene
    \brief A graphics scene with its own selection policy: click, Ctrl, Shift and rubber band.

    The scene selects its items in one of four modes, keeps one current item and draws its
    rubber band in the foreground. A QGraphicsListView creates one by default; a host may also
    show it in any QGraphicsView, set the mode with setSelectionMode() and follow
    currentItemChanged(), itemDoubleClicked() and QGraphicsScene::selectionChanged(). Shift
    range selection runs through the list order of the QGraphicsListView that shows the scene.
*/
class QLUMOCONTROL_EXPORT QGraphicsSelectScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    enum SelectionMode : int {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2,
        ExtendedSelection = 3
    };
    Q_ENUM(SelectionMode)

    explicit QGraphicsSelectScene(QObject *parent = nullptr);
    ~QGraphicsSelectScene() override;

    SelectionMode selectionMode();
    void setSelectionMode(SelectionMode mode);

    QGraphicsItem *currentItem();
    void setCurrentItem(QGraphicsItem *item);

Q_SIGNALS:
    void currentItemChanged(QGraphicsItem *current, QGraphicsItem *previous);
    void itemDoubleClicked(QGraphicsItem *item);

protected:
    void selectItems(QList<QGraphicsItem *> &items);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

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

    void startBand(const QPointF &scenePos);
    void startToggle(QGraphicsItem *item, const QPointF &scenePos);
    void selectRange(QGraphicsItem *item);
    void restoreSelection(const QList<QGraphicsItem *> &items);
    QGraphicsListView *listView() const;
    bool isCurrentItemReachable();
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
    // Shift with the arrow keys selects from the anchor to the item the keys last reached.
    QGraphicsItem *m_pKeyAnchor = nullptr;
    QGraphicsItem *m_pKeyRangeEnd = nullptr;
};

#endif // QGRAPHICSSELECTSCENE_H
