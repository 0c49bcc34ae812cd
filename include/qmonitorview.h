// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORVIEW_H
#define QMONITORVIEW_H

#include "qlumocontrol_global.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QGridLayout;

/*!
    \class QMonitorView
    \brief A monitor wall: a grid of cells, each showing one widget of a fixed pool.

    A host subclasses QMonitorView, overrides createMonitorWidget() to return its own cell
    widgets (typically QMonitorWidget subclasses) and calls init() with the pool size from its
    constructor. The layout is then chosen with setWidgetGridMode() or setWidgetGridRects();
    the user picks the current cell by clicking, swaps two cells by dragging one onto the other
    and toggles the current cell alone on the whole view by double-clicking. Layout changes
    only show, hide and move the pooled widgets, they never create or destroy them.
*/
class QLUMOCONTROL_EXPORT QMonitorView : public QWidget
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    enum GridMode : int {
        OneGrid = 1,
        FourGrid = 4,
        SixGrid = 6,
        EightGrid = 8,
        NineGrid = 9,
        ThirteenGrid = 13,
        SixteenGrid = 16,
        TwentyGrid = 20,
        TwentyFiveGrid = 25,
        ThirtySixGrid = 36,
        SixtyFourGrid = 64
    };
    Q_ENUM(GridMode)

    explicit QMonitorView(QWidget *parent = nullptr);
    ~QMonitorView() override;

    void setWidgetGridMode(QMonitorView::GridMode mode);
    void setWidgetGridRects(QList<QRect> rects);
    QList<QWidget *> widgets();
    QList<QWidget *> visibleWidgets();
    void setBorderWidth(int width);
    void setBorderColor(QColor border, QColor current);
    QWidget *currentWidget();
    void setCurrentWidget(QWidget *widget);

Q_SIGNALS:
    void currentWidgetChanged(QWidget *current, QWidget *previous);

protected:
    void init(int count);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    virtual QWidget *createMonitorWidget(QWidget *parent);

private:
    void createUi(int count);
    void showGridWidgets(QList<QRect> rects);
    void clearGridWidgets(const QList<QWidget *> &staying);
    void setCellVisible(QWidget *cell, bool visible, bool staysOnWall);
    void showOneGridCurrentWidget();
    QWidget *widget(const QPoint &pos);
    void exchangeWidgets(QWidget *from, QWidget *to);

    QGridLayout *m_pGridLayout;
    QList<QWidget *> m_listWidgets;
    QList<QRect> m_listGridRects;
    int m_nBorderWidth;
    QColor m_colorBorder;
    QColor m_colorCurrentBorder;
    QWidget *m_pCurrentWidget;
    QList<QWidget *> m_listVisibleWidgets;
    QPoint m_pointPress;
};

#endif // QMONITORVIEW_H
