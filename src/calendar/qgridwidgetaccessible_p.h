// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRIDWIDGETACCESSIBLE_P_H
#define QGRIDWIDGETACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QGridWidget's implementation and may change without notice.
//

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QGridWidget;

// The grid (and so the year and month pages) as a table whose cells are its text cells.
class QGridWidgetAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit QGridWidgetAccessible(QWidget *widget);
    ~QGridWidgetAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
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

    // Tells assistive technology that the current cell moved (selection, and focus when the
    // grid shows it) or that a cell's text changed.
    static void notifyCurrentCell(QGridWidget *grid);
    static void notifyCellText(QGridWidget *grid, int row, int column);
    // Tells it that the focus is on the current cell, when the grid shows the focus.
    static void notifyFocusCell(QGridWidget *grid);

private:
    QGridWidget *grid() const;

    mutable QHash<int, QAccessible::Id> m_cellIds;
};

// One text cell; it reads the grid live, so a page change renames it.
class QGridWidgetCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    QGridWidgetCellAccessible(QGridWidget *grid, int row, int column);

    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface *table() const override;

private:
    QPointer<QGridWidget> m_pGrid;
    int m_nRow;
    int m_nColumn;
};

#endif // QGRIDWIDGETACCESSIBLE_P_H
