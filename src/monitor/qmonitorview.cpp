// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qmonitorview.h"

#include "monitor/qmonitorviewaccessible_p.h"
#include "qlumoeventpos_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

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

QMonitorView::~QMonitorView() = default;

void QMonitorView::init(int count)
{
    // The pool is fixed once built; a second call would orphan the first pool and layout.
    if (m_pGridLayout)
        return;
    createUi(qMax(count, 4));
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
    if (rects.isEmpty() || rects.size() > m_listWidgets.size())
        return;
    // QGridLayout writes out of bounds for a negative row or column, so such a list is
    // refused like one that does not fit the pool.
    const bool negativePosition = std::any_of(
        rects.cbegin(), rects.cend(), [](const QRect &r) { return r.x() < 0 || r.y() < 0; });
    if (negativePosition)
        return;
    m_listGridRects = rects;
    showGridWidgets(m_listGridRects);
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
    update();
    Q_EMIT currentWidgetChanged(widget, previous);
}

void QMonitorView::showGridWidgets(QList<QRect> rects)
{
    clearGridWidgets();
    // Showing a cell lays out its parent's grid at once; with the layout off while the cells
    // are shown one by one, the grid is placed once below instead of once per cell.
    m_pGridLayout->setEnabled(false);
    for (int i = 0; i < rects.size(); ++i) {
        QWidget *cell = m_listWidgets.at(i);
        const QRect &r = rects.at(i);
        cell->setVisible(true);
        m_pGridLayout->addWidget(cell, r.top(), r.left(), r.height(), r.width());
        m_listVisibleWidgets.append(cell);
    }
    m_pGridLayout->setEnabled(true);
    // Hit testing and painting read the cells' geometries, so they must be final now.
    m_pGridLayout->setGeometry(rect());
    if (!m_listVisibleWidgets.contains(m_pCurrentWidget))
        setCurrentWidget(m_listVisibleWidgets.first());
    update();
}

void QMonitorView::clearGridWidgets()
{
    const QList<QWidget *> shown = m_listVisibleWidgets;
    for (QWidget *cell : shown) {
        m_pGridLayout->removeWidget(cell);
        cell->setVisible(false);
    }
    m_listVisibleWidgets.clear();
}

void QMonitorView::showOneGridCurrentWidget()
{
    clearGridWidgets();
    m_pCurrentWidget->setVisible(true);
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
    m_listWidgets.swapItemsAt(m_listWidgets.indexOf(to), m_listWidgets.indexOf(from));
    showGridWidgets(m_listGridRects);
}

void QMonitorView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pointPress = event->pos();
    setCurrentWidget(widget(event->pos()));
}

void QMonitorView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pointPress).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!widget(m_pointPress))
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::MoveAction);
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
    QWidget *from = widget(m_pointPress);
    QWidget *to = widget(QLumoEventPos::pos(event));
    if (!from || !to || from == to)
        return;
    exchangeWidgets(from, to);
    event->acceptProposedAction();
}

void QMonitorView::paintEvent(QPaintEvent *)
{
    const double m = 0.5 * m_nBorderWidth;

    QPainterPath path;
    for (QWidget *cell : std::as_const(m_listVisibleWidgets)) {
        const QRectF cellRect = QRectF(cell->geometry()).adjusted(-m, -m, m, m);
        path.moveTo(cellRect.topRight());
        path.lineTo(cellRect.bottomRight());
        path.lineTo(cellRect.bottomLeft());
    }
    const QRectF viewRect = QRectF(rect()).adjusted(m, m, -m, -m);
    path.moveTo(viewRect.bottomLeft());
    path.lineTo(viewRect.topLeft());
    path.lineTo(viewRect.topRight());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_colorBorder);
    painter.drawPath(path);

    if (m_pCurrentWidget && m_listVisibleWidgets.size() > 1) {
        const QRectF frame = QRectF(m_pCurrentWidget->geometry()).adjusted(-m, -m, m, m);
        painter.setPen(m_colorCurrentBorder);
        painter.drawRects(&frame, 1);
    }
    paintFocusFrame(&painter);
}

// The cells may be native video surfaces that nothing paints over: the focus shows on the
// outer border, the part of the wall that no cell covers.
void QMonitorView::paintFocusFrame(QPainter *painter)
{
    if (!hasFocus() || m_nBorderWidth <= 0)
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
