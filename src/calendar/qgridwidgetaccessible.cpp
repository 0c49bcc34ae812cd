// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qgridwidgetaccessible_p.h"

#include "qgridwidget.h"
#include "qlumofocus_p.h"

QGridWidgetAccessible::QGridWidgetAccessible(QWidget *widget) : QCellTableAccessible(widget) { }

QAccessibleInterface *QGridWidgetAccessible::childAt(int x, int y) const
{
    QGridWidget *g = grid();
    const QPoint local = g->mapFromGlobal(QPoint(x, y));
    const int row = g->rowAt(local.y());
    const int column = g->columnAt(local.x());
    return row < 0 || column < 0 ? nullptr : cellAt(row, column);
}

QList<QAccessibleInterface *> QGridWidgetAccessible::selectedCells() const
{
    QGridWidget *g = grid();
    if (!g->isGridVaild(g->m_nCurrentRow, g->m_nCurrentColumn))
        return {};
    return { cellAt(g->m_nCurrentRow, g->m_nCurrentColumn) };
}

int QGridWidgetAccessible::columnCount() const
{
    return grid()->m_nColumnCount;
}

int QGridWidgetAccessible::rowCount() const
{
    return grid()->m_nRowCount;
}

QAccessibleInterface *QGridWidgetAccessible::createCell(int row, int column) const
{
    return new QGridWidgetCellAccessible(grid(), row, column);
}

// Qt creates and caches the interface of an event's object and child even while nothing listens,
// which is most of what filling a page's cells costs as a calendar is built. As Qt's own item
// views do, events are sent only while accessibility is active.
void QGridWidgetAccessible::notifyCurrentCell(QGridWidget *grid)
{
    if (!QAccessible::isActive())
        return;
    const int child = grid->index(grid->m_nCurrentRow, grid->m_nCurrentColumn);
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    notifyFocusCell(grid);
}

// A hidden page (the calendar's year and month pages behind its day page) has no focus to tell.
void QGridWidgetAccessible::notifyFocusCell(QGridWidget *grid)
{
    if (!QAccessible::isActive() || !grid->isVisible() || !QLumoFocus::showsFocus(grid) ||
        !grid->isGridVaild(grid->m_nCurrentRow, grid->m_nCurrentColumn))
        return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild(grid->index(grid->m_nCurrentRow, grid->m_nCurrentColumn));
    QAccessible::updateAccessibility(&focus);
}

void QGridWidgetAccessible::notifyCellText(QGridWidget *grid, int row, int column)
{
    notifyCell(grid, row, column, QAccessible::NameChanged);
}

void QGridWidgetAccessible::notifyCellMark(QGridWidget *grid, int row, int column)
{
    notifyCell(grid, row, column, QAccessible::DescriptionChanged);
}

void QGridWidgetAccessible::notifyCell(QGridWidget *grid, int row, int column,
                                       QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(grid, change);
    event.setChild(grid->index(row, column));
    QAccessible::updateAccessibility(&event);
}

QGridWidget *QGridWidgetAccessible::grid() const
{
    return static_cast<QGridWidget *>(widget());
}

QGridWidgetCellAccessible::QGridWidgetCellAccessible(QGridWidget *grid, int row, int column)
    : QCellAccessible(grid, row, column)
{
}

QString QGridWidgetCellAccessible::text(QAccessible::Text type) const
{
    QGridWidget *g = grid();
    if (!g)
        return QString();
    if (type == QAccessible::Name)
        return g->cellText(m_nRow, m_nColumn);
    if (type == QAccessible::Description && g->isCellMarked(m_nRow, m_nColumn))
        return QGridWidget::tr("Marked");
    return QString();
}

QRect QGridWidgetCellAccessible::rect() const
{
    QGridWidget *g = grid();
    return g ? globalRect(g->cellRect(m_nRow, m_nColumn).toAlignedRect()) : QRect();
}

// A cell without text lies outside the limits and cannot be picked.
QAccessible::State QGridWidgetCellAccessible::state() const
{
    QGridWidget *g = grid();
    return g ? pickState(g->isGridVaild(m_nRow, m_nColumn)) : QAccessible::State();
}

bool QGridWidgetCellAccessible::isSelected() const
{
    QGridWidget *g = grid();
    return g && m_nRow == g->m_nCurrentRow && m_nColumn == g->m_nCurrentColumn;
}

QGridWidget *QGridWidgetCellAccessible::grid() const
{
    return static_cast<QGridWidget *>(tableWidget());
}
