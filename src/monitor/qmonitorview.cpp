// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qmonitorview.h"

#include "qlumoeventpos_p.h"
#include "qlumogridlines_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHideEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>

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
    if (!m_listVisibleWidgets.contains(m_pCurrentWidget))
        setCurrentWidget(m_listVisibleWidgets.first());
    update();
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
    // Before init there is neither a current widget nor a layout to toggle.
    if (!m_pCurrentWidget)
        return;
    if (m_listVisibleWidgets.size() == 1)
        showGridWidgets(m_listGridRects);
    else
        showOneGridCurrentWidget();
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

void QMonitorView::paintEvent(QPaintEvent *event)
{
    const double m = 0.5 * m_nBorderWidth;
    QList<QRectF> cells;
    cells.reserve(m_listVisibleWidgets.size());
    for (QWidget *cell : std::as_const(m_listVisibleWidgets))
        cells.append(QRectF(cell->geometry()));
    const bool framed = m_pCurrentWidget && m_listVisibleWidgets.size() > 1;
    const QRectF frame =
        framed ? QRectF(m_pCurrentWidget->geometry()).adjusted(-m, -m, m, m) : QRectF();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One exposed rectangle at a time: while the cells paint themselves opaquely the exposed
    // region is the many strips of the gaps, and against such a clip the raster engine strokes
    // lines about ten times slower than against one rectangle. Each pixel still gets the lines
    // that reach it in path order, then the frame.
    for (const QRect &exposed : event->region()) {
        painter.setClipRect(exposed);
        painter.setPen(m_colorBorder);
        painter.drawPath(QLumoGridLines::path(cells, QRectF(this->rect()), m, exposed));
        if (framed && QLumoGridLines::reaches(frame, exposed)) {
            painter.setPen(m_colorCurrentBorder);
            painter.drawRects(&frame, 1);
        }
    }
}
