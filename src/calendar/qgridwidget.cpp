// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgridwidget.h"

#include "qlumoeventpos_p.h"
#include "qlumogridlines_p.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// Maps a coordinate to a row or column: -1 outside [0, extent], otherwise the cell whose
// leading grid line or body contains it, clamped to the last cell for the trailing frame line.
// The clamp is done in double precision so that no out-of-range value is converted to int.
int cellIndexAt(double pos, double extent, double step, int count)
{
    if (pos < 0.0 || pos > extent)
        return -1;
    if (!(step > 0.0))
        return 0;
    const double cell = std::floor(pos / step);
    return static_cast<int>(qBound(0.0, cell, double(count - 1)));
}

} // namespace

QGridWidget::QGridWidget(int rows, int columns, QWidget *parent)
    : QWidget(parent),
      m_nRowCount(qMax(rows, 1)),
      m_nColumnCount(qMax(columns, 1)),
      m_nCellCount(m_nRowCount * m_nColumnCount),
      m_bGridVisible(false),
      m_bPressed(false),
      m_nCurrentRow(0),
      m_nCurrentColumn(0)
{
    m_listCells.reserve(m_nCellCount);
    m_listCellRects.reserve(m_nCellCount);
    for (int i = 0; i < m_nCellCount; ++i) {
        m_listCells.append(qMakePair(QString(), QVariant()));
        m_listCellRects.append(QRectF());
    }
}

void QGridWidget::setCell(int row, int column, QString text, QVariant data)
{
    m_listCells[index(row, column)] = qMakePair(text, data);
}

QString QGridWidget::cellText(int row, int column)
{
    return m_listCells.at(index(row, column)).first;
}

QVariant QGridWidget::cellData(int row, int column)
{
    return m_listCells.at(index(row, column)).second;
}

void QGridWidget::currentCell(int &row, int &column)
{
    row = m_nCurrentRow;
    column = m_nCurrentColumn;
}

void QGridWidget::setCurrentCell(int row, int column)
{
    if (!isGridVaild(row, column))
        return;
    if (row == m_nCurrentRow && column == m_nCurrentColumn)
        return;
    m_nCurrentRow = row;
    m_nCurrentColumn = column;
    Q_EMIT selectionChanged();
    update();
}

void QGridWidget::setBorderColor(QColor color)
{
    m_colorBorder = color;
}

void QGridWidget::setGridVisible(bool visible)
{
    m_bGridVisible = visible;
}

bool QGridWidget::isGridVaild(int row, int column)
{
    if (row < 0 || row >= m_nRowCount || column < 0 || column >= m_nColumnCount)
        return false;
    return !cellText(row, column).isNull();
}

int QGridWidget::index(int row, int column)
{
    return row * m_nColumnCount + column;
}

QRectF QGridWidget::cellRect(int row, int column)
{
    return m_listCellRects.at(index(row, column));
}

int QGridWidget::rowAt(double y) const
{
    return cellIndexAt(y, height(), m_sizeCell.height() + lineWidth(), m_nRowCount);
}

int QGridWidget::columnAt(double x) const
{
    return cellIndexAt(x, width(), m_sizeCell.width() + lineWidth(), m_nColumnCount);
}

void QGridWidget::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = event->buttons().testFlag(Qt::LeftButton);
}

void QGridWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bPressed || event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(QLumoEventPos::localPos(event).y());
    const int column = columnAt(QLumoEventPos::localPos(event).x());
    if (isGridVaild(row, column)) {
        setCurrentCell(row, column);
        Q_EMIT clicked(row, column);
    }
    m_bPressed = false;
}

void QGridWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_colorBorder);
    painter.drawPath(
        QLumoGridLines::path(m_listCellRects, QRectF(rect()), 0.5 * lineWidth(), event->region()));

    for (int row = 0; row < m_nRowCount; ++row) {
        for (int column = 0; column < m_nColumnCount; ++column)
            paintCell(&painter, row, column);
    }
}

void QGridWidget::resizeEvent(QResizeEvent *)
{
    m_sizeCell = cellSize();
    const double b = lineWidth();
    const double w = m_sizeCell.width();
    const double h = m_sizeCell.height();
    for (int row = 0; row < m_nRowCount; ++row) {
        for (int column = 0; column < m_nColumnCount; ++column) {
            m_listCellRects[index(row, column)] =
                QRectF((column + 1) * b + column * w, (row + 1) * b + row * h, w, h);
        }
    }
}

void QGridWidget::paintCell(QPainter *painter, int row, int column)
{
    const QRectF rect = cellRect(row, column);
    const bool current = row == m_nCurrentRow && column == m_nCurrentColumn;
    painter->fillRect(rect, QColor(current ? Qt::black : Qt::white));
    painter->setPen(QColor(current ? Qt::white : Qt::black));
    painter->drawText(rect, Qt::AlignCenter, cellText(row, column));
}

QSizeF QGridWidget::cellSize()
{
    const double b = lineWidth();
    return QSizeF((width() - b) / m_nColumnCount - b, (height() - b) / m_nRowCount - b);
}

double QGridWidget::lineWidth() const
{
    return m_bGridVisible ? 1.0 : 0.0;
}
