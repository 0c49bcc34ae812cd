// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QCELLTABLEACCESSIBLE_P_H
#define QCELLTABLEACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the calendar pages' and the
// list view's accessibility and may change without notice.
//

#include <QAccessibleWidget>
#include <QHash>
#include <QPair>
#include <QPointer>

// A widget of rows x columns cells as a table, one cell at a time selected: whole rows and
// columns are never selected. Its cells are made by createCell() and kept while it lives.
class QCellTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit QCellTableAccessible(QWidget *widget, QAccessible::Role role = QAccessible::Table);
    ~QCellTableAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

protected:
    virtual QAccessibleInterface *createCell(int row, int column) const = 0;

private:
    // By row and column, which a new column count does not move.
    mutable QHash<QPair<int, int>, QAccessible::Id> m_cellIds;
};

// One cell of such a table: no children, no object of its own.
class QCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    QCellAccessible(QWidget *table, int row, int column);

    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QAccessible::Role role() const override;

    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

protected:
    QWidget *tableWidget() const { return m_pTable.data(); }
    // The rectangle `local` of the table widget in global coordinates.
    QRect globalRect(const QRect &local) const;
    // The state of a cell that can be picked, or not (lying outside the limits).
    QAccessible::State pickState(bool pickable) const;

    int m_nRow;
    int m_nColumn;

private:
    QPointer<QWidget> m_pTable;
};

#endif // QCELLTABLEACCESSIBLE_P_H
