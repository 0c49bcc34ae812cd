// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qdaywidgetaccessible_p.h"

#include "qdaywidget.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTableView>

namespace {

QDayWidget *dayWidgetOf(const QWidget *view)
{
    return view ? qobject_cast<QDayWidget *>(view->parentWidget()) : nullptr;
}

// The weekday of a column, in full; the week-number column has none.
QString weekdayOfColumn(const QWidget *view, int column)
{
    QDayWidget *day = dayWidgetOf(view);
    if (!day)
        return QString();
    const int firstColumn =
        day->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    if (column < firstColumn)
        return QString();
    const int weekday = (day->firstDayOfWeek() - 1 + column - firstColumn) % 7 + 1;
    return day->locale().dayName(weekday, QLocale::LongFormat);
}

// The views whose current cell is moving while they have no focus.
QList<const QWidget *> &silencedViews()
{
    static QList<const QWidget *> views;
    return views;
}

} // namespace

QDayViewAccessible::QDayViewAccessible(QWidget *view) : QCellTableAccessible(view) { }

QDayViewAccessible::~QDayViewAccessible()
{
    for (QAccessible::Id id : std::as_const(m_headerIds))
        QAccessible::deleteAccessibleInterface(id);
}

// Qt drops the events of an object whose interface is not valid.
bool QDayViewAccessible::isValid() const
{
    return QCellTableAccessible::isValid() && !silencedViews().contains(widget());
}

int QDayViewAccessible::childCount() const
{
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface *QDayViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int columns = columnCount() + 1;
    const int row = index / columns - 1;
    const int column = index % columns - 1;
    if (row >= 0 && column >= 0)
        return cellAt(row, column);
    // Kept by place, which a new column count (the week numbers) does not move.
    const QPair<int, int> place(row, column);
    auto it = m_headerIds.constFind(place);
    if (it != m_headerIds.cend())
        return QAccessible::accessibleInterface(it.value());
    auto *header = new QDayHeaderAccessible(view(), row, column);
    m_headerIds.insert(place, QAccessible::registerAccessibleInterface(header));
    return header;
}

int QDayViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *iface = const_cast<QAccessibleInterface *>(child);
    if (!iface || iface->parent() != this)
        return -1;
    QAccessibleTableCellInterface *cell = iface->tableCellInterface();
    return cell ? (cell->rowIndex() + 1) * (columnCount() + 1) + cell->columnIndex() + 1 : -1;
}

bool QDayViewAccessible::isDayView(const QWidget *widget)
{
    QDayWidget *day = dayWidgetOf(widget);
    return day && qobject_cast<const QTableView *>(widget) &&
        day->findChild<QTableView *>() == widget;
}

void QDayViewAccessible::takeOverView(QDayWidget *day)
{
    auto *view = day->findChild<QTableView *>();
    if (!QAccessible::isActive() || !isDayView(view))
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    if (iface && !dynamic_cast<QDayViewAccessible *>(iface)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        QAccessible::queryAccessibleInterface(view);
    }
}

// Qt's table view sends a focus event for every move of its current cell, focused or not. Its
// handler of the move runs between two of the library's, which silence the view for that while
// neither it nor a widget around it (the select calendar that takes its keys) has the focus; the
// move itself, the selection and the painting stay Qt's.
void QDayViewAccessible::silenceUnfocusedMoves(QDayWidget *day)
{
    auto *view = day->findChild<QTableView *>();
    QItemSelectionModel *selection = view ? view->selectionModel() : nullptr;
    const char *moved = SIGNAL(currentChanged(QModelIndex, QModelIndex));
    const char *handler = SLOT(currentChanged(QModelIndex, QModelIndex));
    if (!isDayView(view) || !selection || !QObject::disconnect(selection, moved, view, handler))
        return;
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view, [view] {
        const QWidget *focus = QApplication::focusWidget();
        if (!focus || (focus != view && !focus->isAncestorOf(view)))
            silencedViews().append(view);
    });
    QObject::connect(selection, moved, view, handler);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view,
                     [view] { silencedViews().removeOne(view); });
}

// As for the grid's events, nothing is built while nothing listens.
void QDayViewAccessible::notifyMarks(QDayWidget *day, const QList<QDate> &dates)
{
    auto *view = day->findChild<QTableView *>();
    if (!QAccessible::isActive() || dates.isEmpty() || !isDayView(view))
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
    for (int child = 0; table && child < table->childCount(); ++child) {
        auto *cell = dynamic_cast<QDayCellAccessible *>(table->child(child));
        if (!cell || !dates.contains(cell->date()))
            continue;
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    }
}

QAccessibleInterface *QDayViewAccessible::childAt(int x, int y) const
{
    QTableView *v = view();
    const QModelIndex index = v->indexAt(v->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QList<QAccessibleInterface *> QDayViewAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    QItemSelectionModel *selection = view()->selectionModel();
    const QModelIndexList indexes = selection ? selection->selectedIndexes() : QModelIndexList();
    for (const QModelIndex &index : indexes) {
        if (QAccessibleInterface *cell = cellAt(index.row(), index.column()))
            cells.append(cell);
    }
    return cells;
}

int QDayViewAccessible::columnCount() const
{
    return view()->model() ? view()->model()->columnCount() : 0;
}

int QDayViewAccessible::rowCount() const
{
    return view()->model() ? view()->model()->rowCount() : 0;
}

QString QDayViewAccessible::columnDescription(int column) const
{
    return column >= 0 && column < columnCount() ? weekdayOfColumn(view(), column) : QString();
}

QAccessibleInterface *QDayViewAccessible::columnHeader(int column) const
{
    return column >= 0 && column < columnCount() ? child(column + 1) : nullptr;
}

QAccessibleInterface *QDayViewAccessible::createCell(int row, int column) const
{
    return new QDayCellAccessible(view(), row, column);
}

QTableView *QDayViewAccessible::view() const
{
    return static_cast<QTableView *>(widget());
}

QDayCellAccessible::QDayCellAccessible(QTableView *view, int row, int column)
    : QCellAccessible(view, row, column)
{
}

bool QDayCellAccessible::isValid() const
{
    return QCellAccessible::isValid() && modelIndex().isValid();
}

QString QDayCellAccessible::text(QAccessible::Text type) const
{
    const QModelIndex index = modelIndex();
    QDayWidget *day = dayWidgetOf(view());
    if (type == QAccessible::Name) {
        // A day is read as its full date: its number alone does not tell the month.
        const QDate cellDate = date();
        if (cellDate.isValid() && day)
            return day->locale().toString(cellDate, QLocale::LongFormat);
        return index.data(Qt::AccessibleTextRole).toString().isEmpty()
            ? index.data().toString()
            : index.data(Qt::AccessibleTextRole).toString();
    }
    if (type == QAccessible::Description && day && day->isDateMarked(date()))
        return QDayWidget::tr("Marked");
    return QString();
}

QRect QDayCellAccessible::rect() const
{
    QTableView *v = view();
    if (!v)
        return QRect();
    const QRect local = v->visualRect(modelIndex());
    return globalRect(QRect(v->viewport()->mapTo(v, local.topLeft()), local.size()));
}

QAccessible::State QDayCellAccessible::state() const
{
    const QModelIndex index = modelIndex();
    return index.isValid() ? pickState(index.flags() & Qt::ItemIsEnabled) : QAccessible::State();
}

bool QDayCellAccessible::isSelected() const
{
    QTableView *v = view();
    return v && v->selectionModel() && v->selectionModel()->isSelected(modelIndex());
}

QList<QAccessibleInterface *> QDayCellAccessible::columnHeaderCells() const
{
    auto *table = dynamic_cast<QDayViewAccessible *>(parent());
    QAccessibleInterface *header = table ? table->columnHeader(m_nColumn) : nullptr;
    return header ? QList<QAccessibleInterface *> { header } : QList<QAccessibleInterface *>();
}

QTableView *QDayCellAccessible::view() const
{
    return static_cast<QTableView *>(tableWidget());
}

QModelIndex QDayCellAccessible::modelIndex() const
{
    QTableView *v = view();
    return v && v->model() ? v->model()->index(m_nRow, m_nColumn) : QModelIndex();
}

// The cell's date, from its day and its place: the grid holds the shown month, led by the last
// days of the month before it (all in the first row, 22 or later) and followed by the first days
// of the next month (in the last two rows, 14 or earlier). Header cells have no date.
QDate QDayCellAccessible::date() const
{
    QDayWidget *day = dayWidgetOf(view());
    if (!day)
        return QDate();
    const int firstRow =
        day->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn =
        day->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    if (m_nRow < firstRow || m_nColumn < firstColumn)
        return QDate();
    const int number = modelIndex().data().toInt();
    const int row = m_nRow - firstRow;
    QDate month(day->yearShown(), day->monthShown(), 1);
    if (row == 0 && number > 7)
        month = month.addMonths(-1);
    else if (row >= 4 && number < 15)
        month = month.addMonths(1);
    return QDate(month.year(), month.month(), number);
}

QDayHeaderAccessible::QDayHeaderAccessible(QTableView *view, int row, int column)
    : QCellAccessible(view, row, column)
{
}

// The first row's places, after the corner, head the columns.
bool QDayHeaderAccessible::isColumnHeader() const
{
    return m_nRow < 0 && m_nColumn >= 0;
}

QString QDayHeaderAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Name && isColumnHeader() ? weekdayOfColumn(tableWidget(), m_nColumn)
                                                         : QString();
}

QAccessible::Role QDayHeaderAccessible::role() const
{
    return isColumnHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QRect QDayHeaderAccessible::rect() const
{
    return QRect();
}

QAccessible::State QDayHeaderAccessible::state() const
{
    QAccessible::State state;
    state.invisible = true;
    return state;
}

bool QDayHeaderAccessible::isSelected() const
{
    return false;
}
