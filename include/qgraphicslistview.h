// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSLISTVIEW_H
#define QGRAPHICSLISTVIEW_H

#include "qgraphicsselectscene.h"
#include "qlumocontrol_global.h"

#include <QGraphicsView>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>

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
*/
class QLUMOCONTROL_EXPORT QGraphicsListView : public QGraphicsView
{
    Q_OBJECT

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    enum RectPos : int { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    Q_ENUM(RectPos)

    enum ResizeMode : int {
        FixedGrid = 0,
        FixedLineItems = 1,
        FitToView = 2,
        FixedPageUniform = 3,
        FixedPageSpread = 4,
        FixedPagePacked = 5
    };
    Q_ENUM(ResizeMode)

    explicit QGraphicsListView(QWidget *parent = nullptr, bool init = true);
    ~QGraphicsListView() override;

    void setItemSize(double width, double height);
    void setSpacing(double horizontal, double vertical);
    void setPadding(double left, double top, double right, double bottom);
    void setBorder(double left, double top, double right, double bottom);
    void setOrientation(Qt::Orientation orientation, RectPos pos);
    void setResizeMode(ResizeMode mode);
    void setResizeInfo(int lineItems, int lines, int minLines, int pageItems);

    void addItem(QGraphicsItem *item);
    void insertItem(int index, QGraphicsItem *item);
    QGraphicsProxyWidget *addWidget(QWidget *widget, Qt::WindowFlags flags);
    QGraphicsProxyWidget *insertWidget(int index, QWidget *widget, Qt::WindowFlags flags);
    void removeItem(QGraphicsItem *item);
    QGraphicsItem *item(int index) const;
    int indexOf(QGraphicsItem *item) const;
    int count() const;
    void clearItems();
    void clearItemsLater();

    void gotoPage(int page);
    int pageCount();
    int currentPageNum();

    /*!
        Returns how many items make a full page, as the last layout pass found it: the columns
        times the rows of the grid, or the requested items per page in FixedPageUniform. It is 0
        before the first layout pass and while the grid holds no cell (no flow, a resize mode
        outside its table, a view too small for one cell); the page count is 0 then. The last
        page may hold fewer items. itemsPerPageChanged() reports each change.
    */
    int itemsPerPage() const;

    void setSelectScene(QGraphicsSelectScene *scene);
    void setSelectionMode(QGraphicsSelectScene::SelectionMode mode);
    void setWidgetStyleSheet(QString styleSheet);

Q_SIGNALS:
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
    void initSelectScene();

    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    /*!
        Reimplemented so that the view follows its count and pages for countChanged(),
        itemsPerPageChanged(), pageCountChanged() and currentPageChanged() only from the first
        connection to one of them on: addItem() runs once per item of a long list, and a view
        that nobody listens to does no work for them. A subclass that reimplements it calls
        this implementation.
    */
    void connectNotify(const QMetaMethod &signal) override;

    virtual QGraphicsSelectScene *createGraphicsSelectScene(QObject *parent) const;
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

    friend class QGraphicsSelectScene;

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
};

#endif // QGRAPHICSLISTVIEW_H
