// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qcelltableaccessible_p.h"

#include <QWidget>
#include <QWindow>

// Presents a widget as an accessible table whose cells are made on first request and then reused.
// Lookups by child number are turned into a row and column and go through cellAt(), which alone
// calls createCell() and registers the result with QAccessible. The table keeps only the ids and
// deletes the registered cells in its destructor. Each cell holds its place and a guarded pointer
// to the widget, and finds the table again through that widget's interface.
QCellTableAccessible::QCellTableAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QCellTableAccessible::~QCellTableAccessible()
{
    // The cells have no QObject whose destruction would drop them from QAccessible's cache, so the
    // table has to delete them by id.
    for (QAccessible::Id id : std::as_const(m_cellIds))
        QAccessible::deleteAccessibleInterface(id);
}

void *QCellTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table interface is a second base class, so the cast must adjust the pointer before it
    // becomes void.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int QCellTableAccessible::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *QCellTableAccessible::child(int index) const
{
    // Children run row by row: with 7 columns, index 16 is row 2, column 2. The checks come first,
    // so the division never sees zero columns.
    const int columns = columnCount();
    if (index < 0 || index >= childCount() || columns <= 0)
        return nullptr;
    return cellAt(index / columns, index % columns);
}

int QCellTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *iface = const_cast<QAccessibleInterface *>(child);
    QAccessibleTableCellInterface *cell = iface ? iface->tableCellInterface() : nullptr;
    // A cell of another table has a valid row and column too; comparing the parent keeps it from
    // getting an index here.
    if (!cell || iface->parent() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface *QCellTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *QCellTableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *QCellTableAccessible::cellAt(int row, int column) const
{
    const int columns = columnCount();
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns)
        return nullptr;
    // The bounds are checked before the lookup, so a cell kept from a larger grid is not returned
    // while its place is outside the current one.
    const QPair<int, int> place(row, column);
    auto it = m_cellIds.constFind(place);
    if (it != m_cellIds.cend())
        return QAccessible::accessibleInterface(it.value());
    QAccessibleInterface *cell = createCell(row, column);
    // Registering hands the cell to QAccessible's cache; the id kept here makes later calls return
    // the same interface.
    m_cellIds.insert(place, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int QCellTableAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QString QCellTableAccessible::columnDescription(int) const
{
    return QString();
}

QString QCellTableAccessible::rowDescription(int) const
{
    return QString();
}

int QCellTableAccessible::selectedColumnCount() const
{
    return 0;
}

int QCellTableAccessible::selectedRowCount() const
{
    return 0;
}

QList<int> QCellTableAccessible::selectedColumns() const
{
    return {};
}

QList<int> QCellTableAccessible::selectedRows() const
{
    return {};
}

bool QCellTableAccessible::isColumnSelected(int) const
{
    return false;
}

bool QCellTableAccessible::isRowSelected(int) const
{
    return false;
}

// One cell at a time is current: whole rows or columns cannot be selected.
bool QCellTableAccessible::selectRow(int)
{
    return false;
}

bool QCellTableAccessible::selectColumn(int)
{
    return false;
}

bool QCellTableAccessible::unselectRow(int)
{
    return false;
}

bool QCellTableAccessible::unselectColumn(int)
{
    return false;
}

void QCellTableAccessible::modelChange(QAccessibleTableModelChangeEvent *) { }

QCellAccessible::QCellAccessible(QWidget *table, int row, int column)
    : m_nRow(row), m_nColumn(column), m_pTable(table)
{
}

void *QCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool QCellAccessible::isValid() const
{
    // The guarded pointer turns null when the widget is destroyed, so a cell that outlives it
    // reports itself invalid.
    return !m_pTable.isNull();
}

QObject *QCellAccessible::object() const
{
    return nullptr;
}

QWindow *QCellAccessible::window() const
{
    return m_pTable ? m_pTable->window()->windowHandle() : nullptr;
}

QAccessibleInterface *QCellAccessible::parent() const
{
    // QAccessible caches one interface per widget, which lets indexOfChild() compare parents by
    // pointer.
    return QAccessible::queryAccessibleInterface(m_pTable.data());
}

QAccessibleInterface *QCellAccessible::child(int) const
{
    return nullptr;
}

int QCellAccessible::childCount() const
{
    return 0;
}

int QCellAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *QCellAccessible::childAt(int, int) const
{
    return nullptr;
}

void QCellAccessible::setText(QAccessible::Text, const QString &) { }

QAccessible::Role QCellAccessible::role() const
{
    return QAccessible::Cell;
}

QList<QAccessibleInterface *> QCellAccessible::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface *> QCellAccessible::rowHeaderCells() const
{
    return {};
}

int QCellAccessible::columnIndex() const
{
    return m_nColumn;
}

int QCellAccessible::rowIndex() const
{
    return m_nRow;
}

int QCellAccessible::columnExtent() const
{
    return 1;
}

int QCellAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *QCellAccessible::table() const
{
    return parent();
}

QRect QCellAccessible::globalRect(const QRect &local) const
{
    if (!m_pTable)
        return QRect();
    // Only the corner is mapped, the size stays: if the table's origin is at (100, 50) on screen,
    // a local corner (10, 20) becomes (110, 70).
    return QRect(m_pTable->mapToGlobal(local.topLeft()), local.size());
}

// As Qt's item views report it: shown with the table, and the current cell the selected and the
// focused one.
QAccessible::State QCellAccessible::pickState(bool pickable) const
{
    QAccessible::State state;
    if (!m_pTable)
        return state;
    if (!m_pTable->isVisible())
        state.invisible = true;
    // This returns before isSelected() is asked, so a cell that cannot be picked never reports
    // itself as selected or focused.
    if (!pickable) {
        state.disabled = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    if (isSelected()) {
        state.selected = true;
        state.focused = true;
    }
    return state;
}
