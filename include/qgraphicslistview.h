// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSLISTVIEW_H
#define QGRAPHICSLISTVIEW_H

#include "qgraphicsselectscene.h"
#include "qlumocontrol_global.h"

#include <QGraphicsView>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>

#include <array>

class QGraphicsItem;
class QGraphicsProxyWidget;

/*!
    \class QGraphicsListView
    \brief A graphics view that shows a list of items as pages of a grid of equal cells.

    The view owns the items a host gives it with addItem(), insertItem(), addWidget() or
    insertWidget() and keeps only the current page's items in its QGraphicsSelectScene. The
    geometry setters choose the cell size, gaps, padding, border, flow, starting corner and the
    resize mode that decides how many items make a page; gotoPage(), pageCount() and
    currentPageNum() drive the paging (pages count from 0), and currentPageChanged(),
    pageCountChanged(), itemsPerPageChanged() and countChanged() tell of every change, whatever
    its cause (QGraphicsListPageLink uses them to keep a QPageNumberBar in step). Subclasses
    replace the scene or the widget proxies through the create...() factories, passing false
    for init and calling initSelectScene() from their own constructor. An orientation other than
    Qt::Horizontal or Qt::Vertical, like a resize mode outside its table, gives a grid of no
    cells: no page, no item shown, page count 0. Padding and border values are bounded to the
    largest widget size (QWIDGETSIZE_MAX) either way, and a setPadding() or setBorder() call with
    a NaN is ignored.

    With the focus the view is worked as QListView is: the arrow keys move the current item
    along the layout (across pages, flipping the page), PageUp and PageDown move it by a page,
    Home and End go to the first and last item, Space clicks the current item (it toggles it in
    multi selection, and with Ctrl in extended selection), Shift with a move key selects a range
    in extended selection and Ctrl moves without selecting there, and Enter or Return reports
    the current item through the scene's itemDoubleClicked(). Without a selection there is no
    current item and the move keys only flip pages. A focus frame marks the current item, or
    the view when there is none on the page. Assistive technology sees a list of the current
    page's items, each named by its AccessibleNameDataKey data, else by its tool tip.

    It lives on the GUI thread, as every widget does, with its scene and items; a worker thread
    that prepares items hands them over through a queued call (a signal connected with
    Qt::QueuedConnection, or QMetaObject::invokeMethod() with Qt::QueuedConnection), and the
    items are added on the GUI thread.

    \snippet docs/snippets/qgraphicslistview.cpp example
*/
class QLUMOCONTROL_EXPORT QGraphicsListView : public QGraphicsView
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    /*!
        The corner of the view where the first item of a page sits (see setOrientation()). With
        Qt::Horizontal flow the items run along the row away from that corner, then row by row
        away from it; with Qt::Vertical they run down or up the column first. A small page keeps
        to that corner of the viewport. TopLeft (0, the default) runs right, then down; TopRight
        (1) left, then down; BottomLeft (2) right, then up; BottomRight (3) left, then up. A value
        outside the table shows no item.
    */
    enum RectPos : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    Q_ENUM(RectPos)

    /*!
        How the view finds the items per line and the lines per page (a line is a row with
        Qt::Horizontal flow, a column with Qt::Vertical); the counts come from setResizeInfo().
        "Fit" means as many cells of the item size, with the gaps and padding as set, as fit the
        view less its border. Modes 4 and 5 exist for horizontal flow only; a mode outside the
        table of the flow shows no item and gives page count 0.
    */
    enum ResizeMode : int {
        /*!
            lineItems items per line and lines lines per page, with gaps and padding as set.
        */
        FixedGrid = 0,
        /*!
            lineItems items per line and as many lines as fit, at least minLines.
        */
        FixedLineItems = 1,
        /*!
            The default: as many items per line and lines as fit (at least minLines lines); the gaps
            and margins are stretched, in their set proportions, to fill the view, keeping 17 pixels
            for a scroll bar on the right (horizontal flow) or at the bottom (vertical flow).
        */
        FitToView = 2,
        /*!
            Exactly pageItems items per page: as many items per line as fit, enough lines for
            pageItems; the gaps are stretched along the line and the same gap and margins are used
            across it; 17 pixels of scroll-bar allowance.
        */
        FixedPageUniform = 3,
        /*!
            Horizontal flow only: as many columns as fit and enough rows for pageItems (a page holds
            whole rows); the horizontal gap is spread over the width and the vertical gap is at
            least as large; 17 pixels of scroll-bar allowance.
        */
        FixedPageSpread = 4,
        /*!
            Horizontal flow only: as many columns as fit and enough rows for pageItems (whole rows);
            the gaps stay as set and the room left over goes to the right margin, less 17 pixels of
            scroll-bar allowance.
        */
        FixedPagePacked = 5
    };
    Q_ENUM(ResizeMode)

    /*!
        The QGraphicsItem::data() key whose string value names an item for assistive
        technology; an item without it is named by its tool tip. The value is the list view's
        own choice of key, far from the small keys a host usually picks.
    */
    static constexpr int AccessibleNameDataKey = 0x514c4e; // 'QLN'

    /*!
        Constructs an empty view with the given \a parent: items of 120 x 130 pixels, gaps of
        30 x 20, padding 20 left and right and 10 top and bottom, no border, Qt::Horizontal flow
        from the top-left corner, FitToView, resize info 1, 1, 1, 1. The minimum size follows one
        cell with its padding and border (160 x 150 by default).

        When \a init is true the constructor creates the scene through
        createGraphicsSelectScene(). A subclass that overrides that factory passes false and calls
        initSelectScene() at the end of its own constructor; until then the view has no scene and
        its item and selection calls must not be used.
    */
    explicit QGraphicsListView(QWidget *parent = nullptr, bool init = true);
    /*!
        Deletes every item of the list (see clearItems()) and then the view and its scene.
    */
    ~QGraphicsListView() override;

    /*!
        Sets the cell size to \a width x \a height pixels, each truncated toward zero to an int;
        every item's bounding rectangle is placed at a cell corner (items are neither resized nor
        clipped). Updates the minimum size and lays out the current page again.
    */
    void setItemSize(double width, double height);
    /*!
        Sets the gaps between cells, \a horizontal between columns and \a vertical between rows, in
        pixels truncated toward zero; FitToView, FixedPageUniform and FixedPageSpread stretch them
        to fill the view. Lays out the current page again.
    */
    void setSpacing(double horizontal, double vertical);
    /*!
        Sets the margins inside the scene around the grid, in pixels (fractions kept). Values are
        bounded to the largest widget size either way; a call with a NaN is ignored. Updates the
        minimum size and lays out the current page again.
    */
    void setPadding(double left, double top, double right, double bottom);
    /*!
        Sets the distances between the view's edges and the area the grid may use, in pixels
        (fractions kept); the default is 0 on every side. Values are bounded to the largest widget
        size either way; a call with a NaN is ignored. Updates the minimum size and lays out the
        current page again.
    */
    void setBorder(double left, double top, double right, double bottom);
    /*!
        Sets the flow and the starting corner: Qt::Horizontal (the default) fills a row, then the
        next one; Qt::Vertical fills a column, then the next one; \a pos is the corner of the first
        item. Any other \a orientation shows no item. Lays out the current page again.
    */
    void setOrientation(Qt::Orientation orientation, RectPos pos);
    /*!
        Sets how items per line and lines per page are found (see ResizeMode) and lays out the
        current page again, which may change pageCount() and lower currentPageNum().
    */
    void setResizeMode(ResizeMode mode);
    /*!
        Sets the counts the resize modes read, all 1 by default: \a lineItems items per line
        (FixedGrid, FixedLineItems), \a lines lines per page (FixedGrid), \a minLines the fewest
        lines per page (FixedLineItems, FitToView) and \a pageItems the items per page (the
        FixedPage modes). When the resize mode reads \a lineItems, \a lines or \a pageItems and
        it is 0 or less, the grid has no cells: no item is shown and the page count is 0;
        \a minLines is only a floor. Lays out the current page again.
    */
    void setResizeInfo(int lineItems, int lines, int minLines, int pageItems);

    /*!
        Appends \a item to the list. The view takes ownership: it deletes the item in clearItems()
        and in its destructor, unless removeItem() hands it back first. The item enters the scene
        only while its page is the current one; the page count is updated. \a item must not be null
        and must not be in the list already. Emits no signal.
    */
    void addItem(QGraphicsItem *item);
    /*!
        Inserts \a item at list position \a index (bounded to 0 ... count()), taking ownership as
        addItem() does. The current page keeps its page number; items shift across page boundaries
        and the scene shows the page's new items. Emits no signal.
    */
    void insertItem(int index, QGraphicsItem *item);
    /*!
        Embeds \a widget in a new proxy from createGraphicsProxyWidget(), appends the proxy as
        addItem() does and returns it. The proxy owns the widget and the view owns the proxy. The
        widget gets the style sheet of setWidgetStyleSheet() when one is set, and the proxy a
        transparent background. The proxy keeps the widget's own size. \a flags is not used.
    */
    QGraphicsProxyWidget *addWidget(QWidget *widget, Qt::WindowFlags flags);
    /*!
        As addWidget(), but inserts the proxy at \a index as insertItem() does, and first sizes the
        proxy to the item size (see setItemSize()). \a flags is not used.
    */
    QGraphicsProxyWidget *insertWidget(int index, QWidget *widget, Qt::WindowFlags flags);
    /*!
        Takes \a item out of the list and the scene and hands ownership back to the caller, who
        must delete it; the view does not. Items of later pages move up, the scene shows the
        current page's new items, and when the current page no longer exists the view shows the
        last one. Nothing happens for an item that is not in the list. Emits no signal.
    */
    void removeItem(QGraphicsItem *item);
    /*!
        Returns the item at list position \a index, or null when \a index is outside
        0 ... count() - 1. The view keeps ownership.
    */
    QGraphicsItem *item(int index) const;
    /*!
        Returns the list position of \a item, or -1 when it is not in the list.
    */
    int indexOf(QGraphicsItem *item) const;
    /*!
        Returns the number of items in the list, on all pages.
    */
    int count() const;
    /*!
        Deletes every item of the list at once, empties it and sets the page count and the current
        page to 0. The view emits no signal of its own for it.
    */
    void clearItems();
    /*!
        Empties the list at once and deletes its items later, from the event loop, which makes it
        safe to call from a handler of an item's own event or signal. The page count becomes 0;
        the old page stays in the scene until its items are deleted.
    */
    void clearItemsLater();

    /*!
        Shows page \a page, counted from 0, bounded to 0 ... pageCount() - 1 (0 when there is no
        page): a negative page shows the first, one past the end the last. Emits no signal; a
        paging bar counts pages from 1, so a host that connects one passes its page number less 1.
    */
    void gotoPage(int page);
    /*!
        Returns the number of pages as the last layout or item change left it, 0 for an empty list
        or a grid without cells.
    */
    int pageCount();
    /*!
        Returns the current page, counted from 0.
    */
    int currentPageNum();

    /*!
        Returns how many items make a full page, as the last layout pass found it: the columns
        times the rows of the grid, or the requested items per page in FixedPageUniform. It is 0
        before the first layout pass and while the grid holds no cell (no flow, a resize mode
        outside its table, a view too small for one cell); the page count is 0 then. The last
        page may hold fewer items. itemsPerPageChanged() reports each change.
    */
    int itemsPerPage() const;

    /*!
        Shows \a scene in place of the current one and deletes the scene it replaces, whoever
        created it; \a scene keeps the parent its creator gave it. The current page's items move to
        the new scene, and its selectionChanged() is relayed. A null \a scene or the scene in use
        is ignored.
    */
    void setSelectScene(QGraphicsSelectScene *scene);
    /*!
        Sets the scene's selection mode (see QGraphicsSelectScene::setSelectionMode()); the default
        is QGraphicsSelectScene::MultiSelection. Does nothing while the view has no scene.
    */
    void setSelectionMode(QGraphicsSelectScene::SelectionMode mode);
    /*!
        Sets the style sheet of every embedded widget, on any page, and of every widget embedded
        later with addWidget() or insertWidget().
    */
    void setWidgetStyleSheet(QString styleSheet);

Q_SIGNALS:
    /*!
        Relays the scene's QGraphicsScene::selectionChanged(): emitted whenever the selection of the
        items in the scene changes, by the user or by the program.
    */
    void selectionChanged();

    /*!
        Emitted once whenever currentPageNum() changes, whatever the cause: gotoPage(), a
        resize or a geometry setter that leaves fewer pages, or items added or removed. It is
        not emitted when a call leaves the page where it was (gotoPage() of the current page,
        or of a page past the last one while the last one is shown). The view is laid out and
        its page's items are in the scene when it is emitted. After pageCountChanged() when
        both change.
    */
    void currentPageChanged();

    /*!
        Emitted once whenever pageCount() changes, whatever the cause: a resize, a geometry
        setter (item size, spacing, padding, border, flow, resize mode or info), items added,
        inserted, removed or cleared. It is not emitted when the count stays the same, for
        instance when an added item still fits on the last page.
    */
    void pageCountChanged();

    /*!
        Emitted once whenever itemsPerPage() changes, from a layout pass after a resize or a
        geometry setter. Not emitted when the grid changes but holds as many items as before.
    */
    void itemsPerPageChanged();

    /*!
        Emitted once whenever count() changes: an item added, inserted or removed, or the list
        cleared. Not emitted by clearItems() or clearItemsLater() of an empty list, nor by
        removeItem() of an item that is not in the list. Emitted before pageCountChanged() and
        currentPageChanged() when they follow from the same change.
    */
    void countChanged();

protected:
    /*!
        Creates the scene through createGraphicsSelectScene() with the view as its parent, and
        shows it. The constructor calls it when its init argument is true; a subclass that passes
        false calls it once at the end of its own constructor.
    */
    void initSelectScene();

    /*!
        Scrolls the view by one auto-scroll step every 100 ms while a press on the scene is held
        with the pointer outside the view; other timers are ignored.
    */
    void timerEvent(QTimerEvent *event) override;
    /*!
        Passes the release on to the scene and stops auto-scrolling.
    */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        Passes the move on to the scene and, while a press on the scene is held, starts
        auto-scrolling when the pointer is outside the view: every 100 ms by 1 pixel for an
        overshoot of 1 to 4 pixels, 3 for 5 to 9, 5 for 10 to 14, and so on, in its direction.
    */
    void mouseMoveEvent(QMouseEvent *event) override;
    /*!
        Lays out the current page for the new size, which may change pageCount() and lower
        currentPageNum().
    */
    void resizeEvent(QResizeEvent *event) override;
    /*!
        Handles the list's keys (see the class description) unless an item that holds the
        focus takes the key first; other keys go to QGraphicsView. The keys emit the scene's
        signals as the equivalent clicks do; a move of the current item also emits
        currentItemChanged(), and a move to another page flips the page as gotoPage() does.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Repaints the focus frame.
    */
    void focusInEvent(QFocusEvent *event) override;
    /*!
        Repaints without the focus frame.
    */
    void focusOutEvent(QFocusEvent *event) override;
    /*!
        Draws the scene's foreground, then the focus frame while the view has the focus.
    */
    void drawForeground(QPainter *painter, const QRectF &rect) override;

    /*!
        Reimplemented so that the view follows its count and pages for countChanged(),
        itemsPerPageChanged(), pageCountChanged() and currentPageChanged() only from the first
        connection to one of them on: addItem() runs once per item of a long list, and a view
        that nobody listens to does no work for them. A subclass that reimplements it calls
        this implementation.
    */
    void connectNotify(const QMetaMethod &signal) override;

    /*!
        Returns a new scene with the given \a parent; initSelectScene() calls it. The base
        implementation returns a QGraphicsSelectScene. Overrides are used only when the subclass
        constructs the view with init = false and calls initSelectScene() itself.
    */
    virtual QGraphicsSelectScene *createGraphicsSelectScene(QObject *parent) const;
    /*!
        Returns a new proxy without parent for addWidget() and insertWidget(); the view owns it
        once it is in the list. The base implementation returns a plain QGraphicsProxyWidget.
        Overrides must not return null.
    */
    virtual QGraphicsProxyWidget *createGraphicsProxyWidget() const;

private:
    struct EdgeDistance
    {
        double left;
        double top;
        double right;
        double bottom;
    };

    // The area the grid may use and the cells that fit into it, before any stretch.
    struct LayoutArea
    {
        QSize size;
        int fitCols;
        int fitRows;
    };
    // A full page's grid with the gaps and the scene margins around it.
    struct PageGrid
    {
        int columns;
        int rows;
        EdgeDistance margins;
        QSize spacing;
    };
    // The top-left corner of the first cell and the step from one cell to the next.
    struct CellSteps
    {
        double x0;
        double y0;
        double dx;
        double dy;
    };
    // The list indexes of the current page as the last layout pass left them.
    struct PageWindow
    {
        int start;
        int end;
    };
    // Which of the page's items a relayout puts into the scene.
    enum class PageFill { None, IfSceneEmpty, All };

    void refreshCurrentPage();
    void clearSceneItems();
    // The one path to the layout pass.
    void relayout(PageFill fill);
    void updateItemsPos(int &first, int &last);
    LayoutArea layoutArea() const;
    PageGrid horizontalGrid(const LayoutArea &area);
    PageGrid verticalGrid(const LayoutArea &area);
    // Items per page, page count and the current page for a full page's grid.
    void countPages(PageGrid &grid);
    void placePage(PageGrid &grid, int &first, int &last);
    CellSteps setPageSceneRect(const PageGrid &grid);
    PageWindow pageWindow() const;
    // The page count after an item change beyond the current page.
    void recountPages();
    // The one place that emits the paging signals: each value that differs from the one last
    // reported is reported now, once a listener has connected. Called once the change is
    // complete and the scene in step.
    void reportPaging();
    void emitPagingChanges();
    void adjustSpacing(EdgeDistance &edge, QSize &spacing, int rows, int columns, QSize area);
    // The one path for setPadding() and setBorder().
    void setEdgeDistance(EdgeDistance &edge, double left, double top, double right, double bottom);
    void insertSceneItem(int index, QGraphicsItem *item);

    void applyMinimumSize();
    void applyWidgetSettings(QGraphicsProxyWidget *proxy, QWidget *widget);
    void installSelectScene(QGraphicsSelectScene *scene);
    void addPageItems(int first, int last);
    // Tells the scene that the list deletes an item or hands it back.
    void forgetItem(QGraphicsItem *item);
    void deleteDeferredItems();
    // Takes the list's items out of a scene that is about to be deleted.
    void releaseSceneItems(QGraphicsScene *scene);
    bool handleListKey(QKeyEvent *event);
    int keyLineStep() const;
    bool arrowKeyStep(int key, int *step) const;
    void moveCurrentItemByKey(int index, Qt::KeyboardModifiers modifiers);
    QGraphicsItem *currentPageItem() const;
    // Index hints (see m_indexHints).
    void rememberIndex(QGraphicsItem *item, int index) const;
    void shiftIndexHints(int index, int shift);
    // The scene's items that leave it with the page and are selected are kept in
    // m_setOffPageSelected; those that come back are dropped from it.
    void recordPageSelection();
    void takeFromScene(QGraphicsItem *item);
    void putInScene(QGraphicsItem *item);
    // For the scene's range selections and key moves, which reach beyond the page.
    void selectListRange(int from, int to);
    void clearOffPageSelection();

    friend class QGraphicsSelectScene;
    friend class QGraphicsListViewAccessible;

    EdgeDistance m_border;
    EdgeDistance m_padding;
    QSize m_sizeSpacing;
    QSize m_sizeItem;
    Qt::Orientation m_eOrientation;
    RectPos m_eRectPos;
    ResizeMode m_eResizeMode;
    int m_nCurrentPage;
    int m_nItemsPerPage;
    int m_nPageCount;
    QString m_strWidgetStyleSheet;
    int m_nLineItems;
    int m_nLines;
    int m_nMinLines;
    int m_nPageItems;
    // Guarded: a scene given by setSelectScene keeps its creator's parent and may die first.
    QPointer<QGraphicsSelectScene> m_pSelectScene;
    QList<QGraphicsItem *> m_listItems;
    int m_nScrollTimerId;
    int m_nScrollStepX;
    int m_nScrollStepY;
    // Items of clearItemsLater() that are no QObjects, deleted at the next event-loop pass.
    QList<QGraphicsItem *> m_listDeferredItems;
    // Event filter on the QGraphicsObjects of clearItemsLater(), created on first use.
    QObject *m_pDeferredDeleteWatcher = nullptr;
    // Whether a paging signal has been connected, and the values that they last reported.
    bool m_bPagingWatched = false;
    int m_nReportedCount = 0;
    int m_nReportedItemsPerPage = 0;
    int m_nReportedPageCount = 0;
    int m_nReportedPage = 0;
    // Where items were last found in the list, most recent first: the keys ask at every press
    // for the index of the current item, of the Shift anchor and of the target, which a search
    // would make as dear as the list is long. A hint is checked at each use and kept in step
    // by insertions and removals.
    struct IndexHint
    {
        QGraphicsItem *item = nullptr;
        int index = -1;
    };
    mutable std::array<IndexHint, 3> m_indexHints;
    // The list's items that are selected while out of the scene, on other pages: what the keys
    // clear besides the page's selection, at the cost of the selection rather than the list.
    QSet<QGraphicsItem *> m_setOffPageSelected;
};

#endif // QGRAPHICSLISTVIEW_H
