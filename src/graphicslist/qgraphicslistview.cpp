// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgraphicslistview.h"

#include "graphicslist/qgraphicslistviewaccessible_p.h"
#include "graphicslist/qgraphicsselectstep_p.h"
#include "qlumofocus_p.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPalette>
#include <QRectF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

// Sees a QGraphicsObject of clearItemsLater() just before its deferred deletion runs. The
// deletion only runs from the event loop, never while the view is being destroyed; once the
// watcher (a child of the view) is gone, Qt skips it as a filter.
class DeferredDeleteWatcher : public QObject
{
public:
    DeferredDeleteWatcher(QObject *parent, std::function<void(QGraphicsItem *)> aboutToDelete)
        : QObject(parent), m_aboutToDelete(std::move(aboutToDelete))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The object is still whole when this event arrives, so the cast works and the callback
        // can use the item; returning false lets the deletion go on.
        if (event->type() == QEvent::DeferredDelete) {
            if (auto *object = qobject_cast<QGraphicsObject *>(watched))
                m_aboutToDelete(object);
        }
        return false;
    }

private:
    std::function<void(QGraphicsItem *)> m_aboutToDelete;
};

// The layout's arithmetic is double precision with truncation toward zero. A NaN or a value
// beyond int's range would make the conversion undefined, so those are mapped first.
int truncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

// Margins reach the item positions and the scene rectangle, which Qt turns into ints: a NaN
// there is undefined, and sums of unbounded margins overflow to infinities and NaNs.
bool isUsableDistance(double left, double top, double right, double bottom)
{
    return !std::isnan(left) && !std::isnan(top) && !std::isnan(right) && !std::isnan(bottom);
}

double edgeDistance(double value)
{
    // Infinities end up at the limit too, so sums of a few distances stay finite. Negative margins
    // are kept.
    return qBound(-double(QWIDGETSIZE_MAX), value, double(QWIDGETSIZE_MAX));
}

// numerator / denominator truncated, or fallback where the divisor is 0.
int truncQuotient(double numerator, double denominator, int fallback)
{
    return denominator == 0.0 ? fallback : truncToInt(numerator / denominator);
}

// ceil(numerator / denominator) truncated; no divisor means nothing to count.
int ceilQuotient(int numerator, int denominator)
{
    // 25 items at 12 per page give 3 pages, 24 give 2.
    return denominator == 0 ? 0 : truncToInt(std::ceil(double(numerator) / denominator));
}

// Spreads the room left by `cells` cells of size `cell` over the gaps and the two margins of
// one axis, keeping each margin's ratio to the gap. A gap of 0 or a zero divisor gives no
// ratio, so the axis keeps the values that are set.
void stretchAxis(double &before, double &after, int &gap, int cells, int cell, int room)
{
    if (gap == 0)
        return;
    // Three cells of 120 in a room of 500 with margins of 15 and a gap of 30: both ratios are 0.5,
    // the divisor is 2 + 0.5 + 0.5 = 3, the gap becomes 140 / 3 = 46 and each margin 23. That uses
    // 498; truncation leaves the last 2 pixels free.
    const double ratioBefore = before / gap;
    const double ratioAfter = after / gap;
    const double divisor = (double(cells) - 1) + ratioBefore + ratioAfter;
    if (divisor == 0.0)
        return;
    gap = truncQuotient(room - double(cell) * cells, divisor, gap);
    before = gap * ratioBefore;
    after = gap * ratioAfter;
}

int autoScrollStep(int pos, int extent)
{
    // The step grows with the distance outside the view: 23 past the extent gives 23 / 5 * 2 + 1 =
    // 9, and a position of -12 gives -5. The integer division comes first, so the step rises by 2
    // for every 5 pixels.
    if (pos > extent)
        return (pos - extent) / 5 * 2 + 1;
    if (pos < 0)
        return -((-pos) / 5 * 2 + 1);
    return 0;
}

// Taken off the right margin in horizontal flow and off the bottom margin in vertical flow, in
// some of the resize modes.
const int ScrollBarAllowance = 17;

// The signals that tell of the list and its pages. The view emits them once one of them has been
// connected; disconnectNotify() may not ask whether any is still connected, so it stays so.
const std::array<QMetaMethod, 4> &pagingSignals()
{
    static const std::array<QMetaMethod, 4> methods {
        QMetaMethod::fromSignal(&QGraphicsListView::countChanged),
        QMetaMethod::fromSignal(&QGraphicsListView::itemsPerPageChanged),
        QMetaMethod::fromSignal(&QGraphicsListView::pageCountChanged),
        QMetaMethod::fromSignal(&QGraphicsListView::currentPageChanged),
    };
    return methods;
}

bool isPagingSignal(const QMetaMethod &signal)
{
    const auto &methods = pagingSignals();
    return std::find(methods.cbegin(), methods.cend(), signal) != methods.cend();
}

} // namespace

QGraphicsListView::QGraphicsListView(QWidget *parent, bool init)
    : QGraphicsView(parent),
      m_border { 0, 0, 0, 0 },
      m_padding { 20, 10, 20, 10 },
      m_sizeSpacing(30, 20),
      m_sizeItem(120, 130),
      m_eOrientation(Qt::Horizontal),
      m_eRectPos(TopLeft),
      m_eResizeMode(FitToView),
      m_nCurrentPage(0),
      m_nItemsPerPage(0),
      m_nPageCount(0),
      m_nLineItems(1),
      m_nLines(1),
      m_nMinLines(1),
      m_nPageItems(1),
      m_nScrollTimerId(0),
      m_nScrollStepX(0),
      m_nScrollStepY(0)
{
    // Without init there is no scene until initSelectScene() or setSelectScene() is called; the
    // methods check for that and still keep the list and the page count.
    if (init)
        initSelectScene();
    setRenderHint(QPainter::Antialiasing, true);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setCacheMode(QGraphicsView::CacheBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With the defaults above this gives 20 + 20 + 120 = 160 wide and 10 + 10 + 130 = 150 high.
    applyMinimumSize();
}

QGraphicsListView::~QGraphicsListView()
{
    // A dying view relays nothing: the items deleted below, and the pending ones that the
    // scene deletes once only the QWidget part of this view is left, must not signal through it.
    if (m_pSelectScene)
        disconnect(m_pSelectScene, nullptr, this, nullptr);
    // Listeners hear nothing from a dying view: they may be half destroyed themselves.
    const QSignalBlocker silent(this);
    clearItems();
    qDeleteAll(m_listDeferredItems);
}

void QGraphicsListView::setItemSize(double width, double height)
{
    m_sizeItem = QSize(truncToInt(width), truncToInt(height));
    applyMinimumSize();
    refreshCurrentPage();
}

void QGraphicsListView::setSpacing(double horizontal, double vertical)
{
    m_sizeSpacing = QSize(truncToInt(horizontal), truncToInt(vertical));
    refreshCurrentPage();
}

void QGraphicsListView::setPadding(double left, double top, double right, double bottom)
{
    setEdgeDistance(m_padding, left, top, right, bottom);
}

void QGraphicsListView::setBorder(double left, double top, double right, double bottom)
{
    setEdgeDistance(m_border, left, top, right, bottom);
}

void QGraphicsListView::setEdgeDistance(EdgeDistance &edge, double left, double top, double right,
                                        double bottom)
{
    // One NaN refuses the whole call, so the old four margins stay together.
    if (!isUsableDistance(left, top, right, bottom))
        return;
    edge = EdgeDistance { edgeDistance(left), edgeDistance(top), edgeDistance(right),
                          edgeDistance(bottom) };
    applyMinimumSize();
    refreshCurrentPage();
}

void QGraphicsListView::setOrientation(Qt::Orientation orientation, RectPos pos)
{
    m_eOrientation = orientation;
    m_eRectPos = pos;
    refreshCurrentPage();
}

void QGraphicsListView::setResizeMode(ResizeMode mode)
{
    m_eResizeMode = mode;
    refreshCurrentPage();
}

// The resize mode decides which values count. lineItems and lines set the fixed grid, minLines is
// the lower bound for the lines in FixedLineItems and FitToView, and pageItems belongs to the
// FixedPage modes. A line is a row in horizontal flow and a column in vertical flow.
void QGraphicsListView::setResizeInfo(int lineItems, int lines, int minLines, int pageItems)
{
    m_nLineItems = lineItems;
    m_nLines = lines;
    m_nMinLines = minLines;
    m_nPageItems = pageItems;
    refreshCurrentPage();
}

void QGraphicsListView::addItem(QGraphicsItem *item)
{
    m_listItems.append(item);
    insertSceneItem(m_listItems.count() - 1, item);
}

void QGraphicsListView::insertItem(int index, QGraphicsItem *item)
{
    index = qBound(0, index, m_listItems.count());
    m_listItems.insert(index, item);
    shiftIndexHints(index, 1);
    for (IndexHint &hint : m_indexHints) {
        // The item's first entry is now this one.
        if (hint.item == item && hint.index > index)
            hint.index = index;
    }
    insertSceneItem(index, item);
}

QGraphicsProxyWidget *QGraphicsListView::addWidget(QWidget *widget, Qt::WindowFlags flags)
{
    Q_UNUSED(flags)
    QGraphicsProxyWidget *proxy = createGraphicsProxyWidget();
    applyWidgetSettings(proxy, widget);
    addItem(proxy);
    return proxy;
}

QGraphicsProxyWidget *QGraphicsListView::insertWidget(int index, QWidget *widget,
                                                      Qt::WindowFlags flags)
{
    Q_UNUSED(flags)
    QGraphicsProxyWidget *proxy = createGraphicsProxyWidget();
    proxy->setGeometry(QRectF(0, 0, m_sizeItem.width(), m_sizeItem.height()));
    applyWidgetSettings(proxy, widget);
    insertItem(index, proxy);
    return proxy;
}

void QGraphicsListView::removeItem(QGraphicsItem *item)
{
    const int index = m_listItems.indexOf(item);
    if (index == -1)
        return;
    forgetItem(item);
    const PageWindow page = pageWindow();
    if (index > page.end) {
        shiftIndexHints(index, -m_listItems.removeAll(item));
        recountPages();
        return;
    }
    if (m_pSelectScene) {
        if (m_listItems.count() - 1 > page.end)
            putInScene(m_listItems.at(page.end + 1));
        takeFromScene(index < page.start ? m_listItems.at(page.start) : item);
    }
    const int removed = m_listItems.removeAll(item);
    shiftIndexHints(index, -removed);
    if (removed > 1) {
        // More than one entry of the item: the page shifted by more than one place.
        refreshCurrentPage();
        return;
    }
    // The current page vanished when the pass moved to an earlier one, leaving the scene empty.
    relayout(PageFill::IfSceneEmpty);
}

QGraphicsItem *QGraphicsListView::item(int index) const
{
    return m_listItems.value(index, nullptr);
}

int QGraphicsListView::indexOf(QGraphicsItem *item) const
{
    for (const IndexHint &hint : m_indexHints) {
        if (item && hint.item == item && m_listItems.value(hint.index, nullptr) == item)
            return hint.index;
    }
    const int index = m_listItems.indexOf(item);
    if (index >= 0)
        rememberIndex(item, index);
    return index;
}

int QGraphicsListView::count() const
{
    return m_listItems.count();
}

void QGraphicsListView::clearItems()
{
    // An item listed twice is still deleted once.
    QSet<QGraphicsItem *> deleted;
    deleted.reserve(m_listItems.count());
    const QList<QGraphicsItem *> items = m_listItems;
    m_listItems.clear();
    m_indexHints.fill(IndexHint());
    for (QGraphicsItem *item : items) {
        if (!item || deleted.contains(item))
            continue;
        deleted.insert(item);
        forgetItem(item);
        delete item;
    }
    relayout(PageFill::None);
}

void QGraphicsListView::clearItemsLater()
{
    const bool deletionPending = !m_listDeferredItems.isEmpty();
    QSet<QGraphicsItem *> deferred(m_listDeferredItems.cbegin(), m_listDeferredItems.cend());
    for (QGraphicsItem *item : std::as_const(m_listItems)) {
        if (!item)
            continue;
        forgetItem(item);
        if (QGraphicsObject *object = item->toGraphicsObject()) {
            // The old page stays clickable until the deletion, so the item may become current
            // again: the scene forgets it once more just before Qt deletes it.
            if (!m_pDeferredDeleteWatcher) {
                m_pDeferredDeleteWatcher = new DeferredDeleteWatcher(
                    this, [this](QGraphicsItem *dying) { forgetItem(dying); });
            }
            object->installEventFilter(m_pDeferredDeleteWatcher);
            object->deleteLater();
        } else if (!deferred.contains(item)) {
            deferred.insert(item);
            m_listDeferredItems.append(item);
        }
    }
    m_listItems.clear();
    m_indexHints.fill(IndexHint());
    if (!deletionPending && !m_listDeferredItems.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { deleteDeferredItems(); }, Qt::QueuedConnection);
    }
    relayout(PageFill::None);
}

void QGraphicsListView::gotoPage(int page)
{
    const int lastPage = m_nPageCount > 0 ? m_nPageCount - 1 : 0;
    // Taking the page down and putting the next one up is one selection step.
    const QGraphicsSelectStep step(m_pSelectScene);
    // The page shown now is taken down while the page number still says which it is.
    clearSceneItems();
    m_nCurrentPage = qBound(0, page, lastPage);
    refreshCurrentPage();
}

int QGraphicsListView::pageCount()
{
    return m_nPageCount;
}

int QGraphicsListView::currentPageNum()
{
    return m_nCurrentPage;
}

int QGraphicsListView::itemsPerPage() const
{
    return m_nItemsPerPage;
}

void QGraphicsListView::setSelectScene(QGraphicsSelectScene *scene)
{
    if (!scene || scene == m_pSelectScene)
        return;
    // The old scene hands the list's items back as it is destroyed.
    delete m_pSelectScene.data();
    installSelectScene(scene);
    refreshCurrentPage();
}

void QGraphicsListView::setSelectionMode(QGraphicsSelectScene::SelectionMode mode)
{
    // The mode is not stored in the view, so a scene installed later keeps its own.
    if (m_pSelectScene)
        m_pSelectScene->setSelectionMode(mode);
}

void QGraphicsListView::setWidgetStyleSheet(QString styleSheet)
{
    // Kept for widgets added later; the loop reaches those already in the list, on hidden pages as
    // well.
    m_strWidgetStyleSheet = styleSheet;
    for (QGraphicsItem *item : std::as_const(m_listItems)) {
        QGraphicsProxyWidget *proxy = dynamic_cast<QGraphicsProxyWidget *>(item);
        if (proxy && proxy->widget())
            proxy->widget()->setStyleSheet(styleSheet);
    }
}

void QGraphicsListView::initSelectScene()
{
    installSelectScene(createGraphicsSelectScene(this));
}

void QGraphicsListView::timerEvent(QTimerEvent *event)
{
    if (m_nScrollTimerId != 0 && event->timerId() == m_nScrollTimerId) {
        // setValue() clamps to the bar's range, so the scrolling stops by itself at the edge of
        // the scene.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + m_nScrollStepX);
        verticalScrollBar()->setValue(verticalScrollBar()->value() + m_nScrollStepY);
        return;
    }
    QGraphicsView::timerEvent(event);
}

void QGraphicsListView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (m_nScrollTimerId != 0) {
        killTimer(m_nScrollTimerId);
        m_nScrollTimerId = 0;
    }
}

void QGraphicsListView::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    // The base class has passed the event to the scene by now. Scrolling starts only while the
    // scene reports a press in progress.
    if (!m_pSelectScene || m_pSelectScene->m_nPressState == QGraphicsSelectScene::PressIdle)
        return;
    m_nScrollStepX = autoScrollStep(event->pos().x(), width());
    m_nScrollStepY = autoScrollStep(event->pos().y(), height());
    // The timer is started once and runs until a mouse button is released. Its ticks use the
    // latest steps, which are 0 while the pointer is inside the view.
    if (m_nScrollTimerId == 0)
        m_nScrollTimerId = startTimer(100, Qt::CoarseTimer);
}

void QGraphicsListView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    refreshCurrentPage();
}

void QGraphicsListView::keyPressEvent(QKeyEvent *event)
{
    // An item that holds the focus (an embedded editor, say) takes its keys first.
    const bool itemFocused = scene() && scene()->focusItem();
    if (itemFocused) {
        event->ignore();
        QCoreApplication::sendEvent(scene(), event);
        if (event->isAccepted())
            return;
    }
    if (handleListKey(event)) {
        event->accept();
        viewport()->update();
    } else if (!itemFocused) {
        QGraphicsView::keyPressEvent(event);
    }
}

void QGraphicsListView::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    viewport()->update();
}

void QGraphicsListView::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    viewport()->update();
}

void QGraphicsListView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!QLumoFocus::showsCue(this))
        return;
    // Around the current item, or around the view when the page has none. An item may reach
    // far past the view (up to the int limits): its frame is cut to just outside the view, so
    // that the cut edges stay out of sight and the arithmetic stays in range.
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    QRectF frame = visible;
    if (QGraphicsItem *current = currentPageItem()) {
        frame = current->sceneBoundingRect()
                    .adjusted(-3, -3, 3, 3)
                    .intersected(visible.adjusted(-4, -4, 4, 4));
    }
    if (!frame.isEmpty())
        QLumoFocus::paintFocusFrame(painter, this, frame.toAlignedRect(),
                                    palette().color(viewport()->backgroundRole()),
                                    palette().color(QPalette::Highlight));
}

QGraphicsSelectScene *QGraphicsListView::createGraphicsSelectScene(QObject *parent) const
{
    return new QGraphicsSelectScene(parent);
}

QGraphicsProxyWidget *QGraphicsListView::createGraphicsProxyWidget() const
{
    return new QGraphicsProxyWidget(nullptr, Qt::WindowFlags());
}

void QGraphicsListView::refreshCurrentPage()
{
    const QGraphicsSelectStep step(m_pSelectScene);
    clearSceneItems();
    relayout(PageFill::All);
}

void QGraphicsListView::relayout(PageFill fill)
{
    // Only filling the page changes the scene's selection; the plain relayout on the path of
    // every addItem() stays free of the step.
    std::optional<QGraphicsSelectStep> step;
    if (fill != PageFill::None)
        step.emplace(m_pSelectScene);
    int first = -1;
    int last = -1;
    updateItemsPos(first, last);
    if (first >= 0 && last >= first &&
        (fill == PageFill::All ||
         (fill == PageFill::IfSceneEmpty && m_pSelectScene && m_pSelectScene->items().isEmpty())))
        addPageItems(first, last);
    // The selection the page brings is reported before the paging signals, as its changes
    // came before them.
    QGraphicsSelectStep::signal(m_pSelectScene, [this] { reportPaging(); });
}

void QGraphicsListView::clearSceneItems()
{
    if (!m_pSelectScene)
        return;
    recordPageSelection();
    // Taking out a child item would detach it from its parent; a top-level item takes its
    // children along.
    const QList<QGraphicsItem *> held = m_pSelectScene->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : held) {
        if (!item->parentItem())
            m_pSelectScene->removeItem(item);
    }
}

void QGraphicsListView::updateItemsPos(int &first, int &last)
{
    if (m_eOrientation != Qt::Horizontal && m_eOrientation != Qt::Vertical) {
        // No flow holds no page: the item operations must not show what the refresh hides.
        m_nItemsPerPage = 0;
        m_nPageCount = 0;
        m_nCurrentPage = 0;
        first = 0;
        last = -1;
        return;
    }
    const LayoutArea area = layoutArea();
    PageGrid grid = m_eOrientation == Qt::Horizontal ? horizontalGrid(area) : verticalGrid(area);
    countPages(grid);
    placePage(grid, first, last);
}

QGraphicsListView::LayoutArea QGraphicsListView::layoutArea() const
{
    const int availW = truncToInt(width() - m_border.left - m_border.right);
    const int availH = truncToInt(height() - m_border.top - m_border.bottom);
    const int sw = m_sizeSpacing.width();
    const int sh = m_sizeSpacing.height();
    // The cells that fit when the last one needs no trailing gap.
    const int fitCols = truncQuotient(double(sw) + (availW - m_padding.left - m_padding.right),
                                      double(m_sizeItem.width()) + sw, 0);
    const int fitRows = truncQuotient(double(sh) + (availH - m_padding.top - m_padding.bottom),
                                      double(m_sizeItem.height()) + sh, 0);
    return LayoutArea { QSize(availW, availH), fitCols, fitRows };
}

QGraphicsListView::PageGrid QGraphicsListView::horizontalGrid(const LayoutArea &area)
{
    EdgeDistance pad = m_padding;
    QSize spacing = m_sizeSpacing;
    const int iw = m_sizeItem.width();
    int columns = 0;
    int rows = 0;
    bool allowance = true;
    switch (m_eResizeMode) {
    case FixedGrid:
    case FixedLineItems:
        columns = m_nLineItems;
        rows = m_eResizeMode == FixedGrid ? m_nLines : qMax(area.fitRows, m_nMinLines);
        allowance = false;
        break;
    case FitToView:
        columns = area.fitCols;
        rows = qMax(area.fitRows, m_nMinLines);
        adjustSpacing(pad, spacing, area.fitRows, columns, area.size);
        break;
    case FixedPageUniform:
        columns = area.fitCols;
        rows = ceilQuotient(m_nPageItems, columns);
        adjustSpacing(pad, spacing, area.fitRows, columns, area.size);
        pad.top = pad.left;
        pad.bottom = pad.right;
        spacing.setHeight(spacing.width());
        break;
    case FixedPageSpread:
        columns = area.fitCols;
        rows = ceilQuotient(m_nPageItems, columns);
        // A single column has no gap to spread; the gaps then stay as set.
        if (columns != 1) {
            const double room = area.size.width() - pad.left - pad.right - double(iw) * columns;
            spacing.setWidth(truncQuotient(room, double(columns) - 1, spacing.width()));
            spacing.setHeight(qMax(spacing.width(), spacing.height()));
        }
        break;
    case FixedPagePacked:
        columns = area.fitCols;
        rows = ceilQuotient(m_nPageItems, columns);
        break;
    default:
        allowance = false;
        break;
    }
    double right = allowance ? pad.right - ScrollBarAllowance : pad.right;
    if (m_eResizeMode == FixedPagePacked) {
        // The leftover width goes to the right margin.
        right = (area.size.width() - (double(iw) + spacing.width()) * columns + spacing.width()) -
            pad.left - ScrollBarAllowance;
    }
    return PageGrid { columns, rows, EdgeDistance { pad.left, pad.top, right, pad.bottom },
                      spacing };
}

QGraphicsListView::PageGrid QGraphicsListView::verticalGrid(const LayoutArea &area)
{
    EdgeDistance pad = m_padding;
    QSize spacing = m_sizeSpacing;
    int columns = 0;
    int rows = 0;
    EdgeDistance margins = pad;
    switch (m_eResizeMode) {
    case FixedGrid:
        rows = m_nLineItems;
        columns = m_nLines;
        break;
    case FixedLineItems:
        rows = m_nLineItems;
        columns = qMax(area.fitCols, m_nMinLines);
        break;
    case FitToView:
        rows = area.fitRows;
        columns = qMax(area.fitCols, m_nMinLines);
        adjustSpacing(pad, spacing, area.fitRows, area.fitCols, area.size);
        margins = EdgeDistance { pad.left, pad.top, pad.right, pad.bottom - ScrollBarAllowance };
        break;
    case FixedPageUniform:
        rows = area.fitRows;
        columns = ceilQuotient(m_nPageItems, rows);
        adjustSpacing(pad, spacing, area.fitRows, area.fitCols, area.size);
        spacing.setWidth(spacing.height());
        // The stretched top and bottom margins serve as the left and right ones as well.
        margins = EdgeDistance { pad.top, pad.top, pad.bottom, pad.bottom - ScrollBarAllowance };
        break;
    default:
        break;
    }
    return PageGrid { columns, rows, margins, spacing };
}

void QGraphicsListView::countPages(PageGrid &grid)
{
    // A grid without a column or a row (or with a negative count) holds no page.
    if (grid.columns <= 0 || grid.rows <= 0) {
        grid.columns = 0;
        grid.rows = 0;
        m_nItemsPerPage = 0;
    } else if (m_eResizeMode == FixedPageUniform) {
        m_nItemsPerPage = m_nPageItems;
    } else {
        m_nItemsPerPage = int(qMin<qint64>(qint64(grid.columns) * grid.rows, INT_MAX));
    }
    m_nPageCount = ceilQuotient(m_listItems.count(), m_nItemsPerPage);
    const int lastPage = m_nPageCount > 0 ? m_nPageCount - 1 : 0;
    m_nCurrentPage = qMin(m_nCurrentPage, lastPage);
}

void QGraphicsListView::placePage(PageGrid &grid, int &first, int &last)
{
    const int start = pageWindow().start;
    const int n = qMin(m_listItems.count() - start, m_nItemsPerPage);
    // A partial page gets a smaller grid.
    if (m_eOrientation == Qt::Horizontal) {
        grid.columns = qMin(grid.columns, n);
        grid.rows = ceilQuotient(n, grid.columns);
    } else {
        grid.rows = qMin(grid.rows, n);
        grid.columns = ceilQuotient(n, grid.rows);
    }
    const CellSteps steps = setPageSceneRect(grid);
    if (grid.columns == 0 || grid.rows == 0) {
        first = -1;
        last = -1;
        return;
    }
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    for (int i = 0; i < n; ++i) {
        const int column = horizontal ? i % grid.columns : i / grid.rows;
        const int row = horizontal ? i / grid.columns : i % grid.rows;
        const double x = steps.x0 + truncToInt(column * steps.dx);
        const double y = steps.y0 + truncToInt(row * steps.dy);
        if (QGraphicsItem *item = m_listItems.at(start + i)) {
            const QRectF bounds = item->boundingRect();
            item->setPos(x - bounds.left(), y - bounds.top());
        }
    }
    first = start;
    last = start + n - 1;
}

QGraphicsListView::CellSteps QGraphicsListView::setPageSceneRect(const PageGrid &grid)
{
    const int iw = m_sizeItem.width();
    const int ih = m_sizeItem.height();
    const int sw = grid.spacing.width();
    const int sh = grid.spacing.height();
    const EdgeDistance &margins = grid.margins;
    const double stepX = double(iw) + sw;
    const double stepY = double(ih) + sh;
    const int sceneW = truncToInt(stepX * grid.columns - sw + margins.left + margins.right);
    const int sceneH = truncToInt(stepY * grid.rows - sh + margins.top + margins.bottom);

    // The scene's origin is the grid corner where the first item sits.
    CellSteps steps { margins.left, margins.top, stepX, stepY };
    switch (m_eRectPos) {
    case TopRight:
        setAlignment(Qt::AlignRight | Qt::AlignTop);
        setSceneRect(-qreal(sceneW), 0, sceneW, sceneH);
        steps.x0 = -margins.right - iw;
        steps.dx = -stepX;
        break;
    case BottomLeft:
        setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        setSceneRect(0, -qreal(sceneH), sceneW, sceneH);
        steps.y0 = -margins.bottom - ih;
        steps.dy = -stepY;
        break;
    case BottomRight:
        setAlignment(Qt::AlignRight | Qt::AlignBottom);
        setSceneRect(-qreal(sceneW), -qreal(sceneH), sceneW, sceneH);
        steps.x0 = -margins.right - iw;
        steps.y0 = -margins.bottom - ih;
        steps.dx = -stepX;
        steps.dy = -stepY;
        break;
    default:
        // TopLeft, and the fallback for a corner value outside the enumeration.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSceneRect(0, 0, sceneW, sceneH);
        break;
    }
    return steps;
}

void QGraphicsListView::adjustSpacing(EdgeDistance &edge, QSize &spacing, int rows, int columns,
                                      QSize area)
{
    // Starting from the values that were set, not from the last result, keeps repeated refreshes
    // from stretching the gaps further and further.
    edge = m_padding;
    spacing = m_sizeSpacing;
    int gapW = spacing.width();
    int gapH = spacing.height();
    stretchAxis(edge.left, edge.right, gapW, columns, m_sizeItem.width(), area.width());
    stretchAxis(edge.top, edge.bottom, gapH, rows, m_sizeItem.height(), area.height());
    spacing = QSize(gapW, gapH);
}

void QGraphicsListView::insertSceneItem(int index, QGraphicsItem *item)
{
    const PageWindow page = pageWindow();
    if (index > page.end) {
        recountPages();
        return;
    }
    if (m_pSelectScene) {
        if (m_listItems.count() - 1 > page.end)
            takeFromScene(m_listItems.at(page.end + 1));
        putInScene(index >= page.start ? item : m_listItems.at(page.start));
    }
    relayout(PageFill::None);
}

// Inline, as are recountPages() and reportPaging(): they are on the path of every addItem(), and
// the class's exported members are otherwise called through the symbol table.
inline QGraphicsListView::PageWindow QGraphicsListView::pageWindow() const
{
    const int start = m_nCurrentPage * m_nItemsPerPage;
    return PageWindow { start, start + m_nItemsPerPage - 1 };
}

inline void QGraphicsListView::recountPages()
{
    m_nPageCount = ceilQuotient(m_listItems.count(), m_nItemsPerPage);
    reportPaging();
}

inline void QGraphicsListView::reportPaging()
{
    if (m_bPagingWatched)
        emitPagingChanges();
}

void QGraphicsListView::emitPagingChanges()
{
    // A listener may delete the view or change it again: each value is read after the signals
    // before it, and a change that a listener makes reports itself.
    const QPointer<QGraphicsListView> alive(this);
    const auto report = [&alive, this](int value, int &reported,
                                       void (QGraphicsListView::*signal)()) {
        if (value != reported) {
            reported = value;
            Q_EMIT(this->*signal)();
        }
        return !alive.isNull();
    };
    report(m_listItems.count(), m_nReportedCount, &QGraphicsListView::countChanged) &&
        report(m_nItemsPerPage, m_nReportedItemsPerPage, &QGraphicsListView::itemsPerPageChanged) &&
        report(m_nPageCount, m_nReportedPageCount, &QGraphicsListView::pageCountChanged) &&
        report(m_nCurrentPage, m_nReportedPage, &QGraphicsListView::currentPageChanged);
}

void QGraphicsListView::connectNotify(const QMetaMethod &signal)
{
    QGraphicsView::connectNotify(signal);
    if (!m_bPagingWatched && isPagingSignal(signal)) {
        // The first listener starts from the values it can read now.
        m_nReportedCount = m_listItems.count();
        m_nReportedItemsPerPage = m_nItemsPerPage;
        m_nReportedPageCount = m_nPageCount;
        m_nReportedPage = m_nCurrentPage;
        m_bPagingWatched = true;
    }
}

void QGraphicsListView::applyMinimumSize()
{
    setMinimumWidth(truncToInt(m_padding.right + m_padding.left + m_sizeItem.width() +
                               m_border.left + m_border.right));
    setMinimumHeight(truncToInt(m_padding.bottom + m_padding.top + m_sizeItem.height() +
                                m_border.top + m_border.bottom));
}

void QGraphicsListView::applyWidgetSettings(QGraphicsProxyWidget *proxy, QWidget *widget)
{
    proxy->setWidget(widget);
    // A null sheet leaves the widget with its own.
    if (widget && !m_strWidgetStyleSheet.isNull())
        widget->setStyleSheet(m_strWidgetStyleSheet);
    QPalette palette = proxy->palette();
    // A fully transparent window brush lets the view's background show through around the widget.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    proxy->setPalette(palette);
    proxy->setAutoFillBackground(true);
}

void QGraphicsListView::installSelectScene(QGraphicsSelectScene *scene)
{
    m_pSelectScene = scene;
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(scene, &QGraphicsScene::selectionChanged, this, &QGraphicsListView::selectionChanged);
    QGraphicsListViewAccessible::watchScene(this, scene);
    setScene(scene);
}

void QGraphicsListView::addPageItems(int first, int last)
{
    if (!m_pSelectScene)
        return;
    for (int index = first; index <= last; ++index) {
        if (QGraphicsItem *item = m_listItems.at(index))
            putInScene(item);
    }
}

void QGraphicsListView::forgetItem(QGraphicsItem *item)
{
    m_setOffPageSelected.remove(item);
    if (m_pSelectScene)
        m_pSelectScene->forgetItem(item);
}

void QGraphicsListView::releaseSceneItems(QGraphicsScene *scene)
{
    // The whole list, not just the page: a missed item would be deleted behind the list's back.
    const QList<QGraphicsItem *> held = scene->items();
    const QSet<QGraphicsItem *> inScene(held.cbegin(), held.cend());
    for (QGraphicsItem *item : std::as_const(m_listItems)) {
        // Removing a parent takes its children out as well, so a child found in the snapshot may
        // have left the scene by now; the second test catches that. Null entries fail the first
        // one.
        if (inScene.contains(item) && item->scene() == scene)
            scene->removeItem(item);
    }
    for (QGraphicsItem *item : std::as_const(m_listDeferredItems)) {
        if (inScene.contains(item))
            scene->removeItem(item);
    }
}

void QGraphicsListView::deleteDeferredItems()
{
    // The member is cleared before the deletion, so a clearItemsLater() called from a destructor
    // starts a new list and queues its own call.
    const QList<QGraphicsItem *> items = m_listDeferredItems;
    m_listDeferredItems.clear();
    // An item of the old page may have become current again since clearItemsLater().
    for (QGraphicsItem *item : items)
        forgetItem(item);
    qDeleteAll(items);
}

bool QGraphicsListView::handleListKey(QKeyEvent *event)
{
    QGraphicsSelectScene *selectScene = m_pSelectScene.data();
    if (!selectScene)
        return false;
    const int count = m_listItems.count();
    const bool hasCurrent = selectScene->selectionMode() != QGraphicsSelectScene::NoSelection;
    const int current =
        hasCurrent && selectScene->currentItem() ? indexOf(selectScene->currentItem()) : -1;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int step = 0;
    if (arrowKeyStep(event->key(), &step)) {
        if (!hasCurrent || m_nItemsPerPage <= 0)
            return true;
        // Without a current item a move key starts at the first item of the page.
        const int target = current < 0 ? pageWindow().start : current + step;
        if (target >= 0 && target < count)
            moveCurrentItemByKey(target, modifiers);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int pages = event->key() == Qt::Key_PageUp ? -1 : 1;
        if (current < 0)
            gotoPage(m_nCurrentPage + pages);
        else if (m_nItemsPerPage > 0)
            moveCurrentItemByKey(qBound(0, current + pages * m_nItemsPerPage, count - 1),
                                 modifiers);
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = event->key() == Qt::Key_Home;
        if (hasCurrent && count > 0)
            moveCurrentItemByKey(home ? 0 : count - 1, modifiers);
        else
            gotoPage(home ? 0 : m_nPageCount - 1);
        return true;
    }
    case Qt::Key_Space:
        selectScene->toggleCurrentItemByKey(modifiers);
        return true;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        selectScene->activateCurrentItemByKey();
        return true;
    default:
        return false;
    }
}

// The list positions an arrow key moves by. Along the flow the next item is one step on;
// across it, one line of the page on. The starting corner decides which way the items run on
// the screen. False for any other key.
bool QGraphicsListView::arrowKeyStep(int key, int *step) const
{
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    const bool fromRight = m_eRectPos == TopRight || m_eRectPos == BottomRight;
    const bool fromBottom = m_eRectPos == BottomLeft || m_eRectPos == BottomRight;
    const int alongX = horizontal ? 1 : keyLineStep();
    const int alongY = horizontal ? keyLineStep() : 1;
    switch (key) {
    case Qt::Key_Left:
        *step = fromRight ? alongX : -alongX;
        return true;
    case Qt::Key_Right:
        *step = fromRight ? -alongX : alongX;
        return true;
    case Qt::Key_Up:
        *step = fromBottom ? alongY : -alongY;
        return true;
    case Qt::Key_Down:
        *step = fromBottom ? -alongY : alongY;
        return true;
    default:
        return false;
    }
}

// The items in one line of the current page: a row in the horizontal flow, a column in the
// vertical one.
int QGraphicsListView::keyLineStep() const
{
    const int start = pageWindow().start;
    const int end = qMin(start + m_nItemsPerPage, m_listItems.count());
    const QGraphicsItem *first = m_listItems.value(start, nullptr);
    if (!first)
        return 1;
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    auto lineOf = [horizontal](const QGraphicsItem *item) {
        const QRectF bounds = item->boundingRect();
        return horizontal ? item->pos().y() + bounds.top() : item->pos().x() + bounds.left();
    };
    int items = 1;
    while (start + items < end && m_listItems.at(start + items) &&
           lineOf(m_listItems.at(start + items)) == lineOf(first))
        ++items;
    return items;
}

void QGraphicsListView::moveCurrentItemByKey(int index, Qt::KeyboardModifiers modifiers)
{
    QGraphicsItem *target = m_listItems.value(index, nullptr);
    if (!target || !m_pSelectScene || m_nItemsPerPage <= 0)
        return;
    rememberIndex(target, index);
    const int page = index / m_nItemsPerPage;
    if (page != m_nCurrentPage)
        gotoPage(page);
    if (m_pSelectScene)
        m_pSelectScene->moveCurrentItemByKey(target, modifiers);
}

QGraphicsItem *QGraphicsListView::currentPageItem() const
{
    if (!m_pSelectScene || !m_pSelectScene->currentItem())
        return nullptr;
    QGraphicsItem *current = m_pSelectScene->currentItem();
    return current->scene() == m_pSelectScene ? current : nullptr;
}

void QGraphicsListView::rememberIndex(QGraphicsItem *item, int index) const
{
    auto found = std::find_if(m_indexHints.begin(), m_indexHints.end() - 1,
                              [item](const IndexHint &hint) { return hint.item == item; });
    std::rotate(m_indexHints.begin(), found, found + 1);
    m_indexHints.front() = IndexHint { item, index };
}

// After `shift` entries were inserted (positive) or removed (negative) at index.
void QGraphicsListView::shiftIndexHints(int index, int shift)
{
    for (IndexHint &hint : m_indexHints) {
        if (hint.index < index)
            continue;
        // Entries of one item removed from several places move the later ones by different
        // amounts: those hints are given up.
        if (shift < -1)
            hint = IndexHint();
        else
            hint.index += shift;
    }
}

// Outside the list operations the scene holds exactly the page's items of the list, so the
// page window tells them from items that a host added to the scene itself.
void QGraphicsListView::recordPageSelection()
{
    const PageWindow page = pageWindow();
    const int end = qMin(page.end, m_listItems.count() - 1);
    for (int index = qMax(0, page.start); index <= end; ++index) {
        QGraphicsItem *item = m_listItems.at(index);
        if (item && item->scene() == m_pSelectScene && item->isSelected())
            m_setOffPageSelected.insert(item);
    }
}

void QGraphicsListView::takeFromScene(QGraphicsItem *item)
{
    if (item && item->isSelected())
        m_setOffPageSelected.insert(item);
    m_pSelectScene->removeItem(item);
}

void QGraphicsListView::putInScene(QGraphicsItem *item)
{
    m_setOffPageSelected.remove(item);
    m_pSelectScene->addItem(item);
}

void QGraphicsListView::selectListRange(int from, int to)
{
    for (int index = qMin(from, to); index <= qMax(from, to); ++index) {
        QGraphicsItem *listed = item(index);
        if (!listed)
            continue;
        listed->setSelected(true);
        if (listed->scene() != m_pSelectScene && listed->isSelected())
            m_setOffPageSelected.insert(listed);
    }
}

void QGraphicsListView::clearOffPageSelection()
{
    // Deselecting runs the items' itemChange(), which may change the list and the set.
    const QSet<QGraphicsItem *> selected = std::exchange(m_setOffPageSelected, {});
    for (QGraphicsItem *item : selected) {
        if (item->scene() != m_pSelectScene)
            item->setSelected(false);
    }
}
