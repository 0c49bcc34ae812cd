// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORVIEW_H
#define QMONITORVIEW_H

#include "qlumocontrol_global.h"

#include <QByteArray>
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
    only show, hide and move the pooled widgets, they never create or destroy them. The pooled
    widgets belong to the view until it dies: a host changes what a cell shows, never deletes or
    reparents a cell widget.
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

    /*!
        Returns the wall's arrangement as a block of bytes for restoreState(), for instance to
        keep it in a QSettings value across restarts.

        The state holds the layout (the grid mode, or the host's rectangles when they are not
        those of a mode), the order of the pool's cells on the wall, the current cell and
        whether the current cell is enlarged to the whole view (by a double-click or
        setWidgetGridMode(OneGrid)). Cells are identified by the order in which
        createMonitorWidget() created them, so a wall built by the same code finds the same
        cells again; a host that gives each cell a camera does so by that same order. A
        layout of a single rectangle looks the same enlarged or not and is saved as not
        enlarged.

        Not saved: the border width and colours, the view's size and whatever the cell
        widgets themselves hold.

        Format (QDataStream, version QDataStream::Qt_5_15, big-endian, so that Qt 5 and Qt 6
        builds read each other's data): a quint32 magic number 0x514d5653, a quint32 format
        version (1), the pool size n as qint32, n qint32 creation indexes (of the cell at each
        position of the wall, from the first), a
        quint8 layout kind (0: a qint32 grid mode follows; 1: a qint32 count and that many
        QRect in grid units follow), the creation index of the current cell as qint32, a
        quint8 enlarged flag (0 or 1), and a quint16 CRC-16 (ISO 3309, qChecksum()) of all
        the bytes before it. Later versions of the format keep the magic number and the
        version in front and increase the version.

        Returns an empty QByteArray before init(), when there is no pool to describe. The
        wall does not change and no signal is emitted.

        \sa restoreState()
    */
    QByteArray saveState() const;

    /*!
        Restores the arrangement that saveState() returned, on this wall's pool, and returns
        true; returns false and changes nothing (no cell is shown, hidden or moved, no signal
        is emitted) when \a state cannot be restored: empty, truncated or corrupt data
        (a checksum mismatch), another class's data (a foreign magic number), a format
        version newer than this library reads, or a state that does not fit this wall: a
        pool larger than this one, an unknown grid mode, rectangles that
        setWidgetGridRects() refuses (none, more rectangles than cells, a cell that starts at
        a negative row or column or beyond row or column 1023, or whose last row or column,
        QRect::bottom() or QRect::right(), lies outside -1024 to 1023), or a current cell
        outside the saved layout. Cells are never created or destroyed.

        A state saved from a smaller pool fits: its cells take the first positions of the
        wall in the saved order and the rest of the pool follows in creation order.

        The state is applied through the wall's own steps, so the signals are those of the
        user's steps that lead to the same arrangement: the cells are put in the saved order
        and the saved layout is shown as setWidgetGridRects() shows it (when the current
        cell is not among the cells shown, the first cell becomes current and
        currentWidgetChanged() is emitted); then the saved current cell becomes current as a
        click makes it current (currentWidgetChanged() when it changes); finally an enlarged
        state shows that cell alone, as a double-click does, without a signal. When the
        current cell stays the same, nothing is emitted. Like every layout change, the restore
        hides the cells shown before and shows those of the restored arrangement, so they
        receive hide and show events.

        Returns false before init().

        \sa saveState()
    */
    bool restoreState(const QByteArray &state);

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
    void clearGridWidgets();
    void showOneGridCurrentWidget();
    QWidget *widget(const QPoint &pos);
    void exchangeWidgets(QWidget *from, QWidget *to);
    bool acceptsGridRects(const QList<QRect> &rects) const;

    QGridLayout *m_pGridLayout;
    QList<QWidget *> m_listWidgets;
    QList<QRect> m_listGridRects;
    int m_nBorderWidth;
    QColor m_colorBorder;
    QColor m_colorCurrentBorder;
    QWidget *m_pCurrentWidget;
    QList<QWidget *> m_listVisibleWidgets;
    QPoint m_pointPress;
    // The pool in the order the factory made it: how a saved state names its cells.
    QList<QWidget *> m_listCreatedWidgets;
};

#endif // QMONITORVIEW_H
