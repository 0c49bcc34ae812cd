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

#include "calendar/qcelltableaccessible_p.h"

class QGridWidget;

// The grid (and so the year and month pages) as a table whose cells are its text cells.
class QGridWidgetAccessible : public QCellTableAccessible
{
public:
    explicit QGridWidgetAccessible(QWidget *widget);

    QAccessibleInterface *childAt(int x, int y) const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int columnCount() const override;
    int rowCount() const override;

    // Tells assistive technology that the current cell moved (selection, and focus when the
    // grid shows it), that a cell's text changed or that its mark came or went.
    static void notifyCurrentCell(QGridWidget *grid);
    static void notifyCellText(QGridWidget *grid, int row, int column);
    static void notifyCellMark(QGridWidget *grid, int row, int column);
    // Tells it that the focus is on the current cell, when the grid shows the focus.
    static void notifyFocusCell(QGridWidget *grid);

protected:
    QAccessibleInterface *createCell(int row, int column) const override;

private:
    static void notifyCell(QGridWidget *grid, int row, int column, QAccessible::Event change);
    QGridWidget *grid() const;
};

// One text cell; it reads the grid live, so a page change renames it.
class QGridWidgetCellAccessible : public QCellAccessible
{
public:
    QGridWidgetCellAccessible(QGridWidget *grid, int row, int column);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    bool isSelected() const override;

private:
    QGridWidget *grid() const;
};

#endif // QGRIDWIDGETACCESSIBLE_P_H
