// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qmonitorview.h"

#include "monitor/qmonitorviewaccessible_p.h"
#include "qlumoeventpos_p.h"
#include "qlumofocus_p.h"
#include "qlumogridlines_p.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QShowEvent>
#include <QVector>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// n x n equal squares, row by row, left to right.
QList<QRect> uniformGridRects(int n)
{
    QList<QRect> rects;
    rects.reserve(n * n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column)
            rects.append(QRect(column, row, 1, 1));
    }
    return rects;
}

// An n x n grid whose top-left (n - 1) x (n - 1) block is one enlarged cell, followed by the
// right column top to bottom and the bottom row left to right.
QList<QRect> oneLargeCellGridRects(int n)
{
    QList<QRect> rects;
    rects.append(QRect(0, 0, n - 1, n - 1));
    for (int row = 0; row < n - 1; ++row)
        rects.append(QRect(n - 1, row, 1, 1));
    for (int column = 0; column < n; ++column)
        rects.append(QRect(column, n - 1, 1, 1));
    return rects;
}

QList<QRect> thirteenGridRects()
{
    return { QRect(0, 0, 1, 1), QRect(1, 0, 1, 1), QRect(2, 0, 1, 1), QRect(3, 0, 1, 1),
             QRect(0, 1, 1, 1), QRect(1, 1, 2, 2), QRect(3, 1, 1, 1), QRect(0, 2, 1, 1),
             QRect(3, 2, 1, 1), QRect(0, 3, 1, 1), QRect(1, 3, 1, 1), QRect(2, 3, 1, 1),
             QRect(3, 3, 1, 1) };
}

QList<QRect> twentyGridRects()
{
    QList<QRect> rects { QRect(0, 0, 3, 3), QRect(3, 0, 3, 3) };
    for (int row = 3; row < 6; ++row) {
        for (int column = 0; column < 6; ++column)
            rects.append(QRect(column, row, 1, 1));
    }
    return rects;
}

QList<QRect> gridModeRects(QMonitorView::GridMode mode)
{
    switch (mode) {
    case QMonitorView::FourGrid:
        return uniformGridRects(2);
    case QMonitorView::SixGrid:
        return oneLargeCellGridRects(3);
    case QMonitorView::EightGrid:
        return oneLargeCellGridRects(4);
    case QMonitorView::NineGrid:
        return uniformGridRects(3);
    case QMonitorView::ThirteenGrid:
        return thirteenGridRects();
    case QMonitorView::SixteenGrid:
        return uniformGridRects(4);
    case QMonitorView::TwentyGrid:
        return twentyGridRects();
    case QMonitorView::TwentyFiveGrid:
        return uniformGridRects(5);
    case QMonitorView::ThirtySixGrid:
        return uniformGridRects(6);
    case QMonitorView::SixtyFourGrid:
        return uniformGridRects(8);
    case QMonitorView::OneGrid:
        break;
    }
    return {};
}

// QGridLayout writes out of bounds for a cell at a negative row or column, and its memory and
// time grow with rows times columns, so that one cell far out exhausts both: every edge of a
// cell must lie within this many grid units.
constexpr int MaxGridUnits = 1024;

bool isInGrid(int first, int last)
{
    return first >= 0 && first < MaxGridUnits && last >= -MaxGridUnits && last < MaxGridUnits;
}

// The multi-cell mode whose cells are exactly `rects`, or OneGrid when there is none.
QMonitorView::GridMode gridModeOf(const QList<QRect> &rects)
{
    const QMetaEnum modes = QMetaEnum::fromType<QMonitorView::GridMode>();
    for (int i = 0; i < modes.keyCount(); ++i) {
        const auto mode = QMonitorView::GridMode(modes.value(i));
        const QList<QRect> modeRects = gridModeRects(mode);
        if (!modeRects.isEmpty() && modeRects == rects)
            return mode;
    }
    return QMonitorView::OneGrid;
}

// "QMVS", so that another class's state is told apart before anything else is read.
constexpr quint32 StateMagic = 0x514d5653;
constexpr quint32 StateVersion = 1;
// A fixed stream version, so that Qt 5 and Qt 6 builds read each other's data.
constexpr QDataStream::Version StateStreamVersion = QDataStream::Qt_5_15;
constexpr int StateHeaderSize = int(sizeof(StateMagic) + sizeof(StateVersion));
constexpr int StateChecksumSize = int(sizeof(quint16));

enum StateLayout : quint8 { StateLayoutGridMode = 0, StateLayoutGridRects = 1 };

quint16 stateChecksum(const char *data, int size)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return qChecksum(QByteArrayView(data, size), Qt::ChecksumIso3309);
#else
    return qChecksum(data, uint(size), Qt::ChecksumIso3309);
#endif
}

template<typename T> void writeList(QDataStream &stream, const QList<T> &values)
{
    stream << qint32(values.size());
    for (const T &value : values)
        stream << value;
}

// Refuses a count beyond `limit` before anything is allocated for it: the data may be hostile.
template<typename T> bool readList(QDataStream &stream, int limit, QList<T> *values)
{
    qint32 count = -1;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > limit)
        return false;
    values->reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        T value {};
        stream >> value;
        values->append(value);
    }
    return stream.status() == QDataStream::Ok;
}

// A saved arrangement, with cells named by their creation indexes.
struct SavedArrangement
{
    QList<qint32> order; // the creation index of the cell at each position of the saved pool
    QList<QRect> rects;
    qint32 current = -1;
    bool enlarged = false;
};

bool readLayout(QDataStream &stream, int poolSize, QList<QRect> *rects)
{
    quint8 kind = 0;
    stream >> kind;
    if (kind == StateLayoutGridRects)
        return readList(stream, poolSize, rects);
    if (kind != StateLayoutGridMode)
        return false;
    qint32 mode = 0;
    stream >> mode;
    *rects = gridModeRects(QMonitorView::GridMode(mode));
    return !rects->isEmpty();
}

// Everything about a state that does not depend on the wall's own acceptance of rectangles.
bool readArrangement(const QByteArray &state, int poolSize, SavedArrangement *saved)
{
    if (state.size() < StateHeaderSize + StateChecksumSize)
        return false;
    const int payloadSize = state.size() - StateChecksumSize;
    const auto checksum = qFromBigEndian<quint16>(state.constData() + payloadSize);
    if (checksum != stateChecksum(state.constData(), payloadSize))
        return false;

    QDataStream stream(state.left(payloadSize));
    stream.setVersion(StateStreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    stream >> magic >> version;
    if (magic != StateMagic || version != StateVersion)
        return false;
    quint8 enlarged = 0;
    if (!readList(stream, poolSize, &saved->order) || !readLayout(stream, poolSize, &saved->rects))
        return false;
    stream >> saved->current >> enlarged;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || enlarged > 1)
        return false;
    saved->enlarged = enlarged != 0;

    // The order is a permutation of the saved pool, and the current cell is one of the layout.
    QVector<bool> seen(saved->order.size(), false);
    for (qint32 index : std::as_const(saved->order)) {
        if (index < 0 || index >= seen.size() || seen.at(index))
            return false;
        seen[index] = true;
    }
    const int position = saved->order.indexOf(saved->current);
    return position >= 0 && position < saved->rects.size();
}

// Whether laying the wall's grid out again with the two cells traded (at the positions fromCell
// and toCell of the cells' rectangles) gives each the other's geometry, so that the pass over
// every cell can be left out. It does when the grid was laid out for the wall as it is, the two
// cells ask the same of it, and the cells spanning several rows or columns, which the grid fits
// in its own order after the others, keep their order.
bool tradesGeometry(QGridLayout *grid, const QRect &wall, const QList<QRect> &cells,
                    int borderWidth, QWidget *from, QWidget *to, int fromCell, int toCell)
{
    // A negative spacing is the style's, which depends on the neighbours' kinds.
    if (borderWidth < 0 || grid->geometry() != wall)
        return false;
    const auto spans = [](const QRect &r) { return r.width() != 1 || r.height() != 1; };
    if (spans(cells.at(fromCell)) || spans(cells.at(toCell))) {
        const auto spanning = std::count_if(cells.cbegin(), cells.cend(), spans);
        if (spanning > 1)
            return false;
    }
    QLayoutItem *a = grid->itemAt(grid->indexOf(from));
    QLayoutItem *b = grid->itemAt(grid->indexOf(to));
    if (!a || !b || a->hasHeightForWidth() || b->hasHeightForWidth())
        return false;
    // The part of the widget outside its layout item (a style's margins), as an offset.
    const auto outside = [](QLayoutItem *item) {
        const QRect inner = item->geometry();
        const QRect outer = item->widget()->geometry();
        return QRect(outer.topLeft() - inner.topLeft(), outer.size() - inner.size());
    };
    return a->sizeHint() == b->sizeHint() && a->minimumSize() == b->minimumSize() &&
        a->maximumSize() == b->maximumSize() &&
        a->expandingDirections() == b->expandingDirections() && a->alignment() == b->alignment() &&
        a->isEmpty() == b->isEmpty() && outside(a) == outside(b);
}

} // namespace

QMonitorView::QMonitorView(QWidget *parent)
    : QWidget(parent),
      m_pGridLayout(nullptr),
      m_nBorderWidth(1),
      m_colorBorder(Qt::black),
      m_colorCurrentBorder(Qt::white),
      m_pCurrentWidget(nullptr)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    QMonitorViewAccessible::watchView(this);
}

QMonitorView::~QMonitorView()
{
    // A host may delete the wall while the user drags one of its cells (a deleteLater() runs in
    // the drag's own event loop): the drag, the wall's child, would die inside its exec() and
    // its loop would go on reading it. It leaves the wall, Qt deletes it once exec() returns,
    // and the cancel makes it return.
    if (m_pDrag) {
        m_pDrag->setParent(nullptr);
        QDrag::cancel();
    }
}

void QMonitorView::init(int count)
{
    // The pool is fixed once built; a second call would orphan the first pool and layout.
    if (m_pGridLayout)
        return;
    createUi(qMax(count, 4));
    m_listCreatedWidgets = m_listWidgets;
    setWidgetGridMode(FourGrid);
}

QWidget *QMonitorView::createMonitorWidget(QWidget *parent)
{
    return new QWidget(parent);
}

void QMonitorView::createUi(int count)
{
    m_pGridLayout = new QGridLayout(this);
    setBorderWidth(m_nBorderWidth);
    for (int i = 0; i < count; ++i) {
        QWidget *cell = createMonitorWidget(this);
        // Every cell needs a widget; a factory that supplies none gets a plain one, as the
        // base factory would make.
        if (!cell)
            cell = new QWidget(this);
        cell->setVisible(false);
        m_listWidgets.append(cell);
    }
}

void QMonitorView::setWidgetGridMode(QMonitorView::GridMode mode)
{
    if (mode == OneGrid) {
        // Without a current widget (before init) there is nothing to show alone.
        if (m_pCurrentWidget)
            showOneGridCurrentWidget();
        return;
    }
    setWidgetGridRects(gridModeRects(mode));
}

void QMonitorView::setWidgetGridRects(QList<QRect> rects)
{
    if (!acceptsGridRects(rects))
        return;
    m_listGridRects = rects;
    showGridWidgets(m_listGridRects);
}

bool QMonitorView::acceptsGridRects(const QList<QRect> &rects) const
{
    if (rects.isEmpty() || rects.size() > m_listWidgets.size())
        return false;
    return std::all_of(rects.cbegin(), rects.cend(), [](const QRect &r) {
        return isInGrid(r.left(), r.right()) && isInGrid(r.top(), r.bottom());
    });
}

QList<QWidget *> QMonitorView::widgets()
{
    return m_listWidgets;
}

QList<QWidget *> QMonitorView::visibleWidgets()
{
    return m_listVisibleWidgets;
}

void QMonitorView::setBorderWidth(int width)
{
    m_nBorderWidth = width;
    if (!m_pGridLayout)
        return;
    m_pGridLayout->setContentsMargins(width, width, width, width);
    m_pGridLayout->setHorizontalSpacing(width);
    m_pGridLayout->setVerticalSpacing(width);
}

void QMonitorView::setBorderColor(QColor border, QColor current)
{
    m_colorBorder = border;
    m_colorCurrentBorder = current;
}

QWidget *QMonitorView::currentWidget()
{
    return m_pCurrentWidget;
}

void QMonitorView::setCurrentWidget(QWidget *widget)
{
    if (!widget || widget == m_pCurrentWidget || !m_listVisibleWidgets.contains(widget))
        return;
    QWidget *previous = m_pCurrentWidget;
    m_pCurrentWidget = widget;
    // Only the frame moves: the wall repaints around the old and the new current cell.
    update(previous ? aroundCells({ previous, widget }) : QRegion(rect()));
    Q_EMIT currentWidgetChanged(widget, previous);
}

QSize QMonitorView::sizeHint() const
{
    return QSize(256, 192).expandedTo(minimumSizeHint());
}

QSize QMonitorView::minimumSizeHint() const
{
    // The grid's extent in cells; one cell while a cell is shown alone or before init().
    int columns = 1;
    int rows = 1;
    if (m_listVisibleWidgets.size() > 1) {
        for (const QRect &cell : m_listGridRects) {
            columns = qMax(columns, cell.right() + 1);
            rows = qMax(rows, cell.bottom() + 1);
        }
    }
    const int line = fontMetrics().height();
    const int gap = qMax(0, m_nBorderWidth);
    return QSize(columns * (line + gap) + gap, rows * (line + gap) + gap);
}

void QMonitorView::showGridWidgets(QList<QRect> rects)
{
    // The repaint is asked for first: placing the cells may end in a listener that deletes the
    // wall.
    update();
    placeGridWidgets(rects);
}

void QMonitorView::placeGridWidgets(const QList<QRect> &rects)
{
    const QList<QWidget *> shown = m_listVisibleWidgets;
    clearGridWidgets(m_listWidgets.mid(0, rects.size()));
    // Showing a cell lays out its parent's grid at once; with the layout off while the cells
    // are shown one by one, the grid is placed once below instead of once per cell.
    m_pGridLayout->setEnabled(false);
    for (int i = 0; i < rects.size(); ++i) {
        QWidget *cell = m_listWidgets.at(i);
        const QRect &r = rects.at(i);
        setCellVisible(cell, true, shown.contains(cell));
        m_pGridLayout->addWidget(cell, r.top(), r.left(), r.height(), r.width());
        m_listVisibleWidgets.append(cell);
    }
    m_pGridLayout->setEnabled(true);
    // Hit testing and painting read the cells' geometries, so they must be final now.
    m_pGridLayout->setGeometry(rect());
    updateGeometry();
    // Last: a listener may delete the wall.
    if (!m_listVisibleWidgets.contains(m_pCurrentWidget))
        setCurrentWidget(m_listVisibleWidgets.first());
}

QList<QRect> QMonitorView::visibleCellRects() const
{
    QList<QRect> cells;
    cells.reserve(m_listVisibleWidgets.size());
    for (QWidget *cell : m_listVisibleWidgets)
        cells.append(cell->geometry());
    return cells;
}

void QMonitorView::clearGridWidgets(const QList<QWidget *> &staying)
{
    const QList<QWidget *> shown = m_listVisibleWidgets;
    for (QWidget *cell : shown) {
        m_pGridLayout->removeWidget(cell);
        setCellVisible(cell, false, staying.contains(cell));
    }
    m_listVisibleWidgets.clear();
}

// Every cell of the old layout gets a hide event and every cell of the new one a show event. A
// cell on screen that stays on the wall only gets the event: hiding and showing it for real
// would unmap and map its native windows, one round trip to the window system each.
void QMonitorView::setCellVisible(QWidget *cell, bool visible, bool staysOnWall)
{
    if (!staysOnWall || !cell->isVisible()) {
        cell->setVisible(visible);
        return;
    }
    if (visible) {
        QShowEvent show;
        QCoreApplication::sendEvent(cell, &show);
    } else {
        QHideEvent hide;
        QCoreApplication::sendEvent(cell, &hide);
    }
}

void QMonitorView::showOneGridCurrentWidget()
{
    const bool stayed = m_listVisibleWidgets.contains(m_pCurrentWidget);
    clearGridWidgets({ m_pCurrentWidget });
    setCellVisible(m_pCurrentWidget, true, stayed);
    m_pGridLayout->addWidget(m_pCurrentWidget, 0, 0, 1, 1);
    m_pGridLayout->setGeometry(rect());
    m_listVisibleWidgets.append(m_pCurrentWidget);
    update();
}

QWidget *QMonitorView::widget(const QPoint &pos)
{
    for (QWidget *cell : std::as_const(m_listVisibleWidgets)) {
        if (cell->geometry().contains(pos))
            return cell;
    }
    return nullptr;
}

void QMonitorView::exchangeWidgets(QWidget *from, QWidget *to)
{
    const int fromCell = m_listVisibleWidgets.indexOf(from);
    const int toCell = m_listVisibleWidgets.indexOf(to);
    m_listWidgets.swapItemsAt(m_listWidgets.indexOf(to), m_listWidgets.indexOf(from));
    if (fromCell < 0 || toCell < 0 || m_listVisibleWidgets.size() != m_listGridRects.size()) {
        placeGridWidgets(m_listGridRects);
        update();
        return;
    }
    const bool trade = tradesGeometry(m_pGridLayout, rect(), m_listGridRects, m_nBorderWidth, from,
                                      to, fromCell, toCell);
    const QList<QRect> before = trade ? QList<QRect>() : visibleCellRects();
    const QRect fromGeometry = from->geometry();
    const QRect toGeometry = to->geometry();
    // The layout as placeGridWidgets() leaves it, every cell's hide and show events included,
    // without taking every other cell out of the grid and putting it back.
    for (QWidget *cell : std::as_const(m_listVisibleWidgets))
        setCellVisible(cell, false, true);
    m_pGridLayout->setEnabled(false);
    m_pGridLayout->removeWidget(from);
    m_pGridLayout->removeWidget(to);
    m_listVisibleWidgets.swapItemsAt(fromCell, toCell);
    for (int cell : { fromCell, toCell }) {
        const QRect &r = m_listGridRects.at(cell);
        m_pGridLayout->addWidget(m_listVisibleWidgets.at(cell), r.top(), r.left(), r.height(),
                                 r.width());
    }
    for (QWidget *cell : std::as_const(m_listVisibleWidgets))
        setCellVisible(cell, true, true);
    m_pGridLayout->setEnabled(true);
    if (trade) {
        // What the grid would give them, in the order it would (the cell re-added first); its
        // own pass, which the layout change has asked for, comes to the same.
        to->setGeometry(fromGeometry);
        from->setGeometry(toGeometry);
    } else {
        m_pGridLayout->setGeometry(rect());
    }
    // The grid lines follow the cells' rectangles. Where those stayed (cells of other minimum
    // sizes may make the layout move its rows), only the two cells traded places and only the
    // current frame may have moved with them: the wall repaints around the two cells and leaves
    // every other pixel as it is.
    if (!trade && visibleCellRects() != before) {
        update();
        return;
    }
    update(aroundCells({ from, to }));
}

// The cells with the lines and the frame that run through the gaps around them.
QRegion QMonitorView::aroundCells(std::initializer_list<const QWidget *> cells) const
{
    // On the wall's own screen at ratio 1, the lines in gaps of an odd width run through the
    // middle of whole pixels and change no pixel beyond those; elsewhere they may spread.
    const bool exact = m_nBorderWidth > 0 && m_nBorderWidth % 2 == 1 &&
        qFuzzyCompare(devicePixelRatioF(), 1.0) && !window()->graphicsProxyWidget();
    const int reach =
        exact ? (m_nBorderWidth + 1) / 2 : qCeil(0.5 * m_nBorderWidth + QLumoGridLines::LineReach);
    QRegion region;
    for (const QWidget *cell : cells)
        region += cell->geometry().adjusted(-reach, -reach, reach, reach);
    return region;
}

void QMonitorView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pointPress = event->pos();
        m_pPressedWidget = widget(m_pointPress);
    }
    setCurrentWidget(widget(event->pos()));
}

void QMonitorView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pointPress).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_pPressedWidget || !m_listVisibleWidgets.contains(m_pPressedWidget))
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    m_pDrag = drag;
    const QPointer<QMonitorView> alive(this);
    drag->exec(Qt::MoveAction);
    if (alive)
        m_pDrag = nullptr;
}

void QMonitorView::mouseDoubleClickEvent(QMouseEvent *)
{
    toggleCurrentWidgetAlone();
}

void QMonitorView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The grid layout mirrors the cells in right-to-left; the arrows follow what the user
        // sees, as in QAbstractItemView.
        if (isRightToLeft())
            setCurrentWidget(
                neighbourWidget(event->key() == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left));
        else
            setCurrentWidget(neighbourWidget(event->key()));
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        setCurrentWidget(neighbourWidget(event->key()));
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        toggleCurrentWidgetAlone();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void QMonitorView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void QMonitorView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void QMonitorView::toggleCurrentWidgetAlone()
{
    // Before init there is neither a current widget nor a layout to toggle.
    if (!m_pCurrentWidget)
        return;
    if (m_listVisibleWidgets.size() == 1)
        showGridWidgets(m_listGridRects);
    else
        showOneGridCurrentWidget();
    QMonitorWidgetAccessible::notifyShownAlone(this);
}

// The cell next to the current one on the side of the arrow key, by the grid's cells: of the
// cells on that side that share a row (or column) with the current one, the nearest, and of
// those the one nearest the current cell's top (or left) line.
QWidget *QMonitorView::neighbourWidget(int key)
{
    const int current = m_listVisibleWidgets.indexOf(m_pCurrentWidget);
    // A cell shown alone has no neighbours; the grid rectangles describe the grid only.
    if (current < 0 || m_listVisibleWidgets.size() != m_listGridRects.size() ||
        m_listVisibleWidgets.size() < 2)
        return nullptr;
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    const QRect from = m_listGridRects.at(current);
    QWidget *best = nullptr;
    int bestGap = 0;
    int bestOffset = 0;
    for (int i = 0; i < m_listGridRects.size(); ++i) {
        const QRect to = m_listGridRects.at(i);
        const int gap = horizontal
            ? (forward ? to.left() - from.right() : from.left() - to.right())
            : (forward ? to.top() - from.bottom() : from.top() - to.bottom());
        const bool shares = horizontal ? to.top() <= from.bottom() && to.bottom() >= from.top()
                                       : to.left() <= from.right() && to.right() >= from.left();
        if (i == current || gap <= 0 || !shares)
            continue;
        const int offset = horizontal ? qAbs(to.top() - from.top()) : qAbs(to.left() - from.left());
        if (!best || gap < bestGap || (gap == bestGap && offset < bestOffset)) {
            best = m_listVisibleWidgets.at(i);
            bestGap = gap;
            bestOffset = offset;
        }
    }
    return best;
}

void QMonitorView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this && event->proposedAction() == Qt::MoveAction) {
        event->setDropAction(Qt::MoveAction);
        event->acceptProposedAction();
    }
}

void QMonitorView::dropEvent(QDropEvent *event)
{
    if (event->source() != this || event->proposedAction() != Qt::MoveAction)
        return;
    // The pressed cell, not the cell now under the press point: the host may have changed the
    // arrangement during the drag. A cell no longer shown has nowhere to go.
    QWidget *from = m_pPressedWidget;
    QWidget *to = widget(QLumoEventPos::pos(event));
    if (!from || !to || from == to || !m_listVisibleWidgets.contains(from))
        return;
    exchangeWidgets(from, to);
    event->acceptProposedAction();
}

void QMonitorView::paintEvent(QPaintEvent *event)
{
    const double m = 0.5 * m_nBorderWidth;
    // Only the cells whose lines can reach the exposed region, in cell order.
    const QRect exposedBounds = event->region().boundingRect();
    const int reach = qCeil(qAbs(m) + QLumoGridLines::LineReach);
    QVector<QRectF> cells;
    cells.reserve(m_listVisibleWidgets.size());
    for (QWidget *cell : std::as_const(m_listVisibleWidgets)) {
        const QRect geometry = cell->geometry();
        if (geometry.adjusted(-reach, -reach, reach, reach).intersects(exposedBounds))
            cells.append(QRectF(geometry));
    }
    const bool framed = m_pCurrentWidget && m_listVisibleWidgets.size() > 1;
    const QRectF frame =
        framed ? QRectF(m_pCurrentWidget->geometry()).adjusted(-m, -m, m, m) : QRectF();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLumoGridLines::DeviceSnap snap(painter);
    const QRectF snappedFrame = snap.at(frame);
    // One exposed rectangle at a time: while the cells paint themselves opaquely the exposed
    // region is the many strips of the gaps, and against such a clip the raster engine strokes
    // lines about ten times slower than against one rectangle. Each pixel still gets the lines
    // that reach it in path order, then the frame.
    for (const QRect &exposed : event->region()) {
        painter.setClipRect(exposed);
        snap.drawInPieces(&painter,
                          QLumoGridLines::path(cells, QRectF(this->rect()), m, exposed, snap),
                          m_colorBorder, exposed);
        if (framed && QLumoGridLines::reaches(frame, exposed))
            snap.drawFrameInPieces(&painter, snappedFrame, m_colorCurrentBorder, exposed);
    }
    // Over the whole exposed region, not just its last rectangle.
    painter.setClipping(false);
    paintFocusFrame(&painter);
}

// The cells may be native video surfaces that nothing paints over: the focus shows on the
// outer border, the part of the wall that no cell covers.
void QMonitorView::paintFocusFrame(QPainter *painter)
{
    if (!QLumoFocus::showsCue(this) || m_nBorderWidth <= 0 ||
        QLumoFocus::paintStyleFrame(painter, this, rect(), palette().color(backgroundRole())))
        return;
    const double m = 0.5 * m_nBorderWidth;
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidthF(m_nBorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect()).adjusted(m, m, -m, -m));
    painter->restore();
}

QByteArray QMonitorView::saveState() const
{
    if (m_listCreatedWidgets.isEmpty())
        return {};
    QList<qint32> order;
    for (QWidget *cell : m_listWidgets)
        order.append(qint32(m_listCreatedWidgets.indexOf(cell)));
    // The double-click's own test, less a one-cell layout, which looks the same either way.
    const bool enlarged = m_listVisibleWidgets.size() == 1 && m_listGridRects.size() > 1;

    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    stream.setVersion(StateStreamVersion);
    stream << StateMagic << StateVersion;
    writeList(stream, order);
    const GridMode mode = gridModeOf(m_listGridRects);
    if (mode != OneGrid) {
        stream << quint8(StateLayoutGridMode) << qint32(mode);
    } else {
        stream << quint8(StateLayoutGridRects);
        writeList(stream, m_listGridRects);
    }
    stream << qint32(m_listCreatedWidgets.indexOf(m_pCurrentWidget)) << quint8(enlarged);
    stream << stateChecksum(state.constData(), state.size());
    return state;
}

bool QMonitorView::restoreState(const QByteArray &state)
{
    SavedArrangement saved;
    // QGridLayout reads a rectangle that is empty or runs backwards as a span to the grid's far
    // edge (or as none): no arrangement a saved state stands for, and one that may make the wall
    // demand more room than its cells need.
    if (!readArrangement(state, m_listCreatedWidgets.size(), &saved) ||
        !acceptsGridRects(saved.rects) ||
        std::any_of(saved.rects.cbegin(), saved.rects.cend(),
                    [](const QRect &r) { return r.isEmpty(); }))
        return false;
    // A smaller saved pool takes the first positions; the rest follow in creation order.
    QList<QWidget *> order = m_listCreatedWidgets;
    for (int position = 0; position < saved.order.size(); ++position)
        order[position] = m_listCreatedWidgets.at(saved.order.at(position));

    // The user's own steps, with their signals: the layout, a click, a double-click. A listener
    // may delete the wall or restore another state: the steps left then belong to nobody.
    const QPointer<QMonitorView> alive(this);
    const quint32 restore = ++m_nRestores;
    const auto interrupted = [&] { return !alive || m_nRestores != restore; };
    m_listWidgets = order;
    setWidgetGridRects(saved.rects);
    if (interrupted())
        return true;
    setCurrentWidget(m_listCreatedWidgets.at(saved.current));
    if (!interrupted() && saved.enlarged)
        setWidgetGridMode(OneGrid);
    return true;
}
