// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qgridwidgetaccessible_p.h"

#include "qgridwidget.h"
#include "qlumofocus_p.h"

#include <QWindow>

QGridWidgetAccessible::QGridWidgetAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Table)
{
}

QGridWidgetAccessible::~QGridWidgetAccessible()
{
    for (QAccessible::Id id : std::as_const(m_cellIds))
        QAccessible::deleteAccessibleInterface(id);
}

void *QGridWidgetAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int QGridWidgetAccessible::childCount() const
{
    return grid()->m_nCellCount;
}

QAccessibleInterface *QGridWidgetAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int columns = grid()->m_nColumnCount;
    return cellAt(index / columns, index % columns);
}

int QGridWidgetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *iface = const_cast<QAccessibleInterface *>(child);
    QAccessibleTableCellInterface *cell = iface ? iface->tableCellInterface() : nullptr;
    if (!cell || iface->parent() != this)
        return -1;
    return grid()->index(cell->rowIndex(), cell->columnIndex());
}

QAccessibleInterface *QGridWidgetAccessible::childAt(int x, int y) const
{
    QGridWidget *g = grid();
    const QPoint local = g->mapFromGlobal(QPoint(x, y));
    const int row = g->rowAt(local.y());
    const int column = g->columnAt(local.x());
    return row < 0 || column < 0 ? nullptr : cellAt(row, column);
}

QAccessibleInterface *QGridWidgetAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *QGridWidgetAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *QGridWidgetAccessible::cellAt(int row, int column) const
{
    QGridWidget *g = grid();
    if (row < 0 || row >= g->m_nRowCount || column < 0 || column >= g->m_nColumnCount)
        return nullptr;
    const int index = g->index(row, column);
    auto it = m_cellIds.constFind(index);
    if (it != m_cellIds.cend())
        return QAccessible::accessibleInterface(it.value());
    auto *cell = new QGridWidgetCellAccessible(g, row, column);
    m_cellIds.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int QGridWidgetAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QList<QAccessibleInterface *> QGridWidgetAccessible::selectedCells() const
{
    QGridWidget *g = grid();
    if (!g->isGridVaild(g->m_nCurrentRow, g->m_nCurrentColumn))
        return {};
    return { cellAt(g->m_nCurrentRow, g->m_nCurrentColumn) };
}

QString QGridWidgetAccessible::columnDescription(int) const
{
    return QString();
}

QString QGridWidgetAccessible::rowDescription(int) const
{
    return QString();
}

int QGridWidgetAccessible::columnCount() const
{
    return grid()->m_nColumnCount;
}

int QGridWidgetAccessible::rowCount() const
{
    return grid()->m_nRowCount;
}

int QGridWidgetAccessible::selectedColumnCount() const
{
    return 0;
}

int QGridWidgetAccessible::selectedRowCount() const
{
    return 0;
}

QList<int> QGridWidgetAccessible::selectedColumns() const
{
    return {};
}

QList<int> QGridWidgetAccessible::selectedRows() const
{
    return {};
}

bool QGridWidgetAccessible::isColumnSelected(int) const
{
    return false;
}

bool QGridWidgetAccessible::isRowSelected(int) const
{
    return false;
}

// One cell at a time is current: whole rows or columns cannot be selected.
bool QGridWidgetAccessible::selectRow(int)
{
    return false;
}

bool QGridWidgetAccessible::selectColumn(int)
{
    return false;
}

bool QGridWidgetAccessible::unselectRow(int)
{
    return false;
}

bool QGridWidgetAccessible::unselectColumn(int)
{
    return false;
}

void QGridWidgetAccessible::modelChange(QAccessibleTableModelChangeEvent *) { }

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
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(grid, QAccessible::NameChanged);
    event.setChild(grid->index(row, column));
    QAccessible::updateAccessibility(&event);
}

QGridWidget *QGridWidgetAccessible::grid() const
{
    return static_cast<QGridWidget *>(widget());
}

QGridWidgetCellAccessible::QGridWidgetCellAccessible(QGridWidget *grid, int row, int column)
    : m_pGrid(grid), m_nRow(row), m_nColumn(column)
{
}

void *QGridWidgetCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool QGridWidgetCellAccessible::isValid() const
{
    return !m_pGrid.isNull();
}

QObject *QGridWidgetCellAccessible::object() const
{
    return nullptr;
}

QWindow *QGridWidgetCellAccessible::window() const
{
    return m_pGrid ? m_pGrid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *QGridWidgetCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_pGrid.data());
}

QAccessibleInterface *QGridWidgetCellAccessible::child(int) const
{
    return nullptr;
}

int QGridWidgetCellAccessible::childCount() const
{
    return 0;
}

int QGridWidgetCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *QGridWidgetCellAccessible::childAt(int, int) const
{
    return nullptr;
}

QString QGridWidgetCellAccessible::text(QAccessible::Text type) const
{
    if (!m_pGrid || type != QAccessible::Name)
        return QString();
    return m_pGrid->cellText(m_nRow, m_nColumn);
}

void QGridWidgetCellAccessible::setText(QAccessible::Text, const QString &) { }

QRect QGridWidgetCellAccessible::rect() const
{
    if (!m_pGrid)
        return QRect();
    const QRect local = m_pGrid->cellRect(m_nRow, m_nColumn).toAlignedRect();
    return QRect(m_pGrid->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role QGridWidgetCellAccessible::role() const
{
    return QAccessible::Cell;
}

QAccessible::State QGridWidgetCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_pGrid)
        return state;
    if (!m_pGrid->isVisible())
        state.invisible = true;
    // A cell without text lies outside the limits and cannot be picked.
    if (!m_pGrid->isGridVaild(m_nRow, m_nColumn)) {
        state.disabled = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    // As Qt's item views report it: the current cell is the selected and the focused one.
    if (isSelected()) {
        state.selected = true;
        state.focused = true;
    }
    return state;
}

bool QGridWidgetCellAccessible::isSelected() const
{
    return m_pGrid && m_nRow == m_pGrid->m_nCurrentRow && m_nColumn == m_pGrid->m_nCurrentColumn;
}

QList<QAccessibleInterface *> QGridWidgetCellAccessible::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface *> QGridWidgetCellAccessible::rowHeaderCells() const
{
    return {};
}

int QGridWidgetCellAccessible::columnIndex() const
{
    return m_nColumn;
}

int QGridWidgetCellAccessible::rowIndex() const
{
    return m_nRow;
}

int QGridWidgetCellAccessible::columnExtent() const
{
    return 1;
}

int QGridWidgetCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *QGridWidgetCellAccessible::table() const
{
    return parent();
}
