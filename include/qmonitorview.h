// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORVIEW_H
#define QMONITORVIEW_H

#include "qlumocontrol_global.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <initializer_list>

class QDrag;
class QGridLayout;
class QPainter;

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

    The wall takes the focus with Tab or a click; the arrow keys then move the current cell to
    the neighbouring cell of the grid on the side the arrow points to (the cells mirror in
    right-to-left, and Left and Right with them), and Enter or Return toggles the current cell alone
   as a double-click does. While the wall has the focus its outer border is drawn in the palette's
    highlight colour. Assistive technology sees a grouping of the visible cells.

    It lives on the GUI thread, as every widget does, with its cells; a worker thread reaches
    it and them through queued calls only (a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection), and hands a cell its frames as
    QMonitorWidget describes.

    \snippet docs/snippets/qmonitorview.cpp example
*/
class QLUMOCONTROL_EXPORT QMonitorView : public QWidget
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    /*!
        The predefined layouts of setWidgetGridMode(). Each value is the number of cells it shows;
        cells are numbered row by row, and cell i shows widgets()[i]. Any other value of the type
        (2, 3, 5, 7, 10, ...) shows nothing and is ignored.
    */
    enum GridMode : int {
        /*!
            The current widget alone, filling the view. The last multi-cell layout is kept, so that
            a later double-click brings it back.
        */
        OneGrid = 1,
        /*!
            A 2 x 2 grid.
        */
        FourGrid = 4,
        /*!
            A 3 x 3 grid whose cell 0 covers the top-left 2 x 2 block; cells 1 and 2 are to its
            right, top to bottom, cells 3 to 5 form the bottom row.
        */
        SixGrid = 6,
        /*!
            A 4 x 4 grid whose cell 0 covers the top-left 3 x 3 block; cells 1 to 3 form the right
            column, cells 4 to 7 the bottom row.
        */
        EightGrid = 8,
        /*!
            A 3 x 3 grid.
        */
        NineGrid = 9,
        /*!
            A 4 x 4 grid with a 2 x 2 cell in the centre, which is cell 5: the top row is cells 0 to
            3, cell 4 is left of the centre, cell 6 right of it, cells 7 and 8 left and right on the
            third row, cells 9 to 12 the bottom row.
        */
        ThirteenGrid = 13,
        /*!
            A 4 x 4 grid.
        */
        SixteenGrid = 16,
        /*!
            A 6 x 6 grid whose top half holds two 3 x 3 cells side by side (cells 0 and 1), followed
            by three rows of six cells.
        */
        TwentyGrid = 20,
        /*!
            A 5 x 5 grid.
        */
        TwentyFiveGrid = 25,
        /*!
            A 6 x 6 grid.
        */
        ThirtySixGrid = 36,
        /*!
            An 8 x 8 grid.
        */
        SixtyFourGrid = 64
    };
    Q_ENUM(GridMode)

    /*!
        Constructs an empty view with the given \a parent. The view accepts drops (of its own cell
        drags only). It has no layout, no cells and no current widget until the subclass calls
        init().
    */
    explicit QMonitorView(QWidget *parent = nullptr);
    /*!
        Destroys the view together with its layout and every pooled cell widget, which are its
        children. A drag of one of its cells that is still running (the host deleted the view
        from inside the drag's event loop, with deleteLater() for instance) is cancelled, so the
        drag's loop returns and drops nothing.
    */
    ~QMonitorView() override;

    /*!
        Shows the predefined layout \a mode (see GridMode), laid out again even when it is shown
        already.

        OneGrid shows the current widget alone and keeps the last multi-cell layout; before init()
        it does nothing. Any other mode is shown only when the pool holds enough widgets for its
        cells (see init()); otherwise, and for a value outside the table, nothing changes. When
        the current widget is not among the shown cells, cell 0 becomes current and
        currentWidgetChanged() is emitted; otherwise no signal is emitted.
    */
    void setWidgetGridMode(QMonitorView::GridMode mode);
    /*!
        Shows a layout of host-given cells: cell i shows widgets()[i] in \a rects[i].

        The rectangles are in grid units, not pixels: x is the column, y the row, width and height
        the number of columns and rows the cell spans, so QRect(1, 1, 2, 2) covers 2 x 2 grid
        squares from column 1, row 1. Rows and columns share the view's area equally (as far as
        the cell widgets' own size constraints allow), with the border width between cells and at
        the edges. The rectangles need not tile the grid and may overlap (the earlier cell is hit
        first by clicks). The call is ignored, and the view keeps what it shows, when \a rects is
        empty, holds more rectangles than pooled widgets, or places a cell at a negative row or
        column. The current widget and currentWidgetChanged() behave as with setWidgetGridMode().
    */
    void setWidgetGridRects(QList<QRect> rects);
    /*!
        Returns every pooled cell widget, shown or hidden, in cell order: the order of creation,
        changed only when the user swaps two cells by drag and drop. Empty before init(). The view
        keeps ownership.
    */
    QList<QWidget *> widgets();
    /*!
        Returns the cell widgets shown now, in cell order: the first cells of widgets() for a grid
        layout, or the current widget alone in the single-cell state. Empty before init().
    */
    QList<QWidget *> visibleWidgets();
    /*!
        Returns 256 x 192, the size hint of Qt's item views, or minimumSizeHint() where that is
        larger: a wall is given the room its host's layout has to spare.
    */
    QSize sizeHint() const override;
    /*!
        Returns the size at which every cell of the grid shown is a line of the font high and
        as wide, besides the gaps: smaller, the cells could no longer be told apart or clicked.
    */
    QSize minimumSizeHint() const override;
    /*!
        Sets the gap between neighbouring cells and between the cells and the view's edges to
        \a width pixels; the default is 1. The grid lines and the current cell's frame stay 1 pixel
        wide, drawn in the middle of the gaps. The cells move at the layout's next pass, which Qt
        runs once control returns to the event loop; no extra repaint is requested. Negative values
       are not rejected and are passed to the layout as they are. Before init() the width is only
       stored and applied when the layout is built.
    */
    void setBorderWidth(int width);
    /*!
        Sets the colour of the grid lines to \a border (default black) and the colour of the frame
        around the current cell to \a current (default white). The colours take effect at the next
        repaint; this call requests none.
    */
    void setBorderColor(QColor border, QColor current);
    /*!
        Returns the current cell widget: after init() always one of visibleWidgets(), null before
        it.
    */
    QWidget *currentWidget();
    /*!
        Makes \a widget the current cell, repaints the view and emits currentWidgetChanged().
        Nothing happens, and nothing is emitted, when \a widget is null, is current already or is
        not one of visibleWidgets() (a hidden pool widget or a foreign widget). A left, right or
        middle click on a cell calls it as well.
    */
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
        QRect::bottom() or QRect::right(), lies outside -1024 to 1023), a rectangle that is
        empty or runs backwards (QRect::isEmpty(): zero or negative width or height, which the
        setter passes to QGridLayout as a span to the grid's far edge), or a current cell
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
        receive hide and show events. A listener of those signals may delete the wall or restore
        another state: the steps still to come are then dropped, so the state restored last
        stands, and the call returns true without touching the deleted wall.

        Returns false before init().

        \sa saveState()
    */
    bool restoreState(const QByteArray &state);

Q_SIGNALS:
    /*!
        Emitted after the current cell changed from \a previous (null the first time, during
        init()) to \a current: by a click on another cell, by setCurrentWidget(), or by a layout
        change that hid the current cell and made cell 0 current. Not emitted by a swap of cells,
        by the single-cell toggle or by a layout that keeps the current cell visible.
    */
    void currentWidgetChanged(QWidget *current, QWidget *previous);

protected:
    /*!
        Builds the view: a pool of \a count cell widgets (at least four) from createMonitorWidget(),
        then shows FourGrid with widget 0 current, which emits currentWidgetChanged(widget 0,
        nullptr). The pool never grows or shrinks afterwards, so \a count must cover the largest
        layout the host shows (64 for every grid mode). Call it once, from the subclass's
        constructor, so that the subclass's factory is used; later calls are ignored.
    */
    void init(int count);

    /*!
        Makes the cell under the press current, for any button; a press in a gap or margin changes
        nothing. A left-button press also records where a drag may start. Cell widgets that handle
        their own mouse presses keep them from the view.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        Toggles the single-cell state: with several cells shown, the current cell is shown alone
        over the whole view (no frame is drawn); with one shown, the last multi-cell layout comes
        back with the same cell current. Emits nothing; ignored before init().
    */
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    /*!
        With the left button held and moved by at least QApplication::startDragDistance() pixels
        (Manhattan length) from a press on a cell, starts a move drag of that cell with an empty
        QMimeData. The drag runs a nested event loop until it is dropped or cancelled. A press in a
        gap or margin starts no drag, nor does a press on a cell that is no longer shown.
    */
    void mouseMoveEvent(QMouseEvent *event) override;
    /*!
        Moves the current cell with the arrow keys to the nearest visible cell on that side
        that shares a row (left, right) or a column (up, down) with it, emitting
        currentWidgetChanged() as a click on that cell does; toggles the current cell alone on
        Enter or Return as mouseDoubleClickEvent() does. Other keys are passed on to QWidget.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Repaints the border, which shows the focus.
    */
    void focusInEvent(QFocusEvent *event) override;
    /*!
        Repaints the border without the focus.
    */
    void focusOutEvent(QFocusEvent *event) override;
    /*!
        Draws 1-pixel antialiased grid lines in the border colour along the middle of every gap and
        margin, and, while more than one cell is shown, a 1-pixel frame in the current border
        colour in the gap around the current cell. Nothing else is painted; the cells paint
        themselves.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Accepts a drag only when it comes from this view and proposes Qt::MoveAction; drags from
        other widgets and applications are refused.
    */
    void dragEnterEvent(QDragEnterEvent *event) override;
    /*!
        Swaps the dragged cell with the visible cell it is dropped on: the two widgets trade their
        places in widgets() and in the layout, sizes included, and the current widget stays current
        (no signal). The dragged cell is the one the left button went down on: when the host
        changes the arrangement during the drag (restoreState(), setWidgetGridMode()), that cell
        stays the drag's source if it is still shown, and the drop changes nothing if it is not.
        A drop in a gap, in the margin, on the dragged cell itself or of a foreign drag changes
        nothing and is not accepted.
    */
    void dropEvent(QDropEvent *event) override;

    /*!
        Returns a new cell widget with the given \a parent; called by init() once per pooled cell.
        The base implementation returns a plain QWidget; a subclass returns its own cells, such as
        QMonitorWidget subclasses. The view owns what it returns (through \a parent); a null
        result is replaced by a plain QWidget. Overrides take effect only when init() is called
        from the subclass's constructor.
    */
    virtual QWidget *createMonitorWidget(QWidget *parent);

private:
    friend class QMonitorWidgetAccessible;

    void createUi(int count);
    void showGridWidgets(QList<QRect> rects);
    // showGridWidgets() without the repaint.
    void placeGridWidgets(const QList<QRect> &rects);
    QList<QRect> visibleCellRects() const;
    QRegion aroundCells(std::initializer_list<const QWidget *> cells) const;
    void clearGridWidgets(const QList<QWidget *> &staying);
    void setCellVisible(QWidget *cell, bool visible, bool staysOnWall);
    void showOneGridCurrentWidget();
    QWidget *widget(const QPoint &pos);
    void exchangeWidgets(QWidget *from, QWidget *to);
    bool acceptsGridRects(const QList<QRect> &rects) const;
    void toggleCurrentWidgetAlone();
    QWidget *neighbourWidget(int key);
    void paintFocusFrame(QPainter *painter);

    QGridLayout *m_pGridLayout;
    QList<QWidget *> m_listWidgets;
    QList<QRect> m_listGridRects;
    int m_nBorderWidth;
    QColor m_colorBorder;
    QColor m_colorCurrentBorder;
    QWidget *m_pCurrentWidget;
    QList<QWidget *> m_listVisibleWidgets;
    QPoint m_pointPress;
    // The cell the left button went down on: the source of the drag, wherever it is shown when
    // the drop comes.
    QPointer<QWidget> m_pPressedWidget;
    // The drag the wall runs, while its exec() runs.
    QPointer<QDrag> m_pDrag;
    // Counts the restores begun, so that one begun from a signal of another ends the outer one.
    quint32 m_nRestores = 0;
    // The pool in the order the factory made it: how a saved state names its cells.
    QList<QWidget *> m_listCreatedWidgets;
};

#endif // QMONITORVIEW_H
