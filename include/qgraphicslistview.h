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
    currentPageNum() drive the paging (pages count from 0). Subclasses replace the scene or the
    widget proxies through the create...() factories, passing false for init and calling
    initSelectScene() from their own constructor. An orientation other than Qt::Horizontal or
    Qt::Vertical, like a resize mode outside its table, gives a grid of no cells: no page, no
    item shown, page count 0. Padding and border values are bounded to the largest widget size
    (QWIDGETSIZE_MAX) either way, and a setPadding() or setBorder() call with a NaN is ignored.

    With the focus the view is worked as QListView is: the arrow keys move the current item
    along the layout (across pages, flipping the page), PageUp and PageDown move it by a page,
    Home and End go to the first and last item, Space clicks the current item (it toggles it in
    multi selection, and with Ctrl in extended selection), Shift with a move key selects a range
    in extended selection and Ctrl moves without selecting there, and Enter or Return reports
    the current item through the scene's itemDoubleClicked(). Without a selection there is no
    current item and the move keys only flip pages. A focus frame marks the current item, or
    the view when there is none on the page. Assistive technology sees a list of the current
    page's items, each named by its AccessibleNameDataKey data, else by its tool tip.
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

    /*!
        The QGraphicsItem::data() key whose string value names an item for assistive
        technology; an item without it is named by its tool tip. The value is the list view's
        own choice of key, far from the small keys a host usually picks.
    */
    static constexpr int AccessibleNameDataKey = 0x514c4e; // 'QLN'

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

    void setSelectScene(QGraphicsSelectScene *scene);
    void setSelectionMode(QGraphicsSelectScene::SelectionMode mode);
    void setWidgetStyleSheet(QString styleSheet);

Q_SIGNALS:
    void selectionChanged();

protected:
    void initSelectScene();

    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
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

    void refreshCurrentPage();
    void clearSceneItems();
    void updateItemsPos(int &first, int &last);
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
    void moveCurrentItemByKey(int index, Qt::KeyboardModifiers modifiers);
    QGraphicsItem *currentPageItem() const;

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
};

#endif // QGRAPHICSLISTVIEW_H
