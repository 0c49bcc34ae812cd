// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDAYWIDGETACCESSIBLE_P_H
#define QDAYWIDGETACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QDayWidget's implementation and may change without notice.
//

#include "calendar/qcelltableaccessible_p.h"

#include <QDate>
#include <QHash>
#include <QModelIndex>

class QDayWidget;
class QTableView;

// The day page's grid of days as a table, named and selected as Qt presents an item view, whose
// cells also tell when their day is marked. It stands in for Qt's own table interface of a
// QDayWidget's calendar view, whose cells can give no description of their own.
//
// Its children run as those of Qt's table for a QTableView, whose own focus and selection
// events name them so: a first row and a first column for the view's (hidden) headers, then
// the days. The column headers are named by the columns' weekdays, the days by their dates.
class QDayViewAccessible : public QCellTableAccessible
{
public:
    explicit QDayViewAccessible(QWidget *view);
    ~QDayViewAccessible() override;

    bool isValid() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Whether `widget` is the calendar view of a QDayWidget.
    static bool isDayView(const QWidget *widget);
    // While assistive technology listens, Qt builds its own table interface for the view as the
    // calendar is built, before the view belongs to a QDayWidget: it is replaced by this one.
    static void takeOverView(QDayWidget *day);
    // Keeps the view from telling that the focus moved when its current cell moves while it
    // has no focus (a calendar set from elsewhere, the other end of a range).
    static void silenceUnfocusedMoves(QDayWidget *day);
    // Tells assistive technology that the marks of the shown cells of `dates` came or went.
    static void notifyMarks(QDayWidget *day, const QList<QDate> &dates);

    QAccessibleInterface *childAt(int x, int y) const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;

    // The header place of `column` among the children.
    QAccessibleInterface *columnHeader(int column) const;

protected:
    QAccessibleInterface *createCell(int row, int column) const override;

private:
    QTableView *view() const;

    mutable QHash<QPair<int, int>, QAccessible::Id> m_headerIds;
};

// A place of the view's hidden headers among the table's children, not shown: those above the
// columns are the column headers, named by their weekdays; the others have no name.
class QDayHeaderAccessible : public QCellAccessible
{
public:
    // The place of the headers' row (-1) and column (-1), as children count them.
    QDayHeaderAccessible(QTableView *view, int row, int column);

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    QAccessible::Role role() const override;
    bool isSelected() const override;

private:
    bool isColumnHeader() const;
};

// One cell of the day page; it reads the view live, so a new month renames it.
class QDayCellAccessible : public QCellAccessible
{
public:
    QDayCellAccessible(QTableView *view, int row, int column);

    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;

    // The cell's date, null for a header cell.
    QDate date() const;

private:
    QTableView *view() const;
    QModelIndex modelIndex() const;
};

#endif // QDAYWIDGETACCESSIBLE_P_H
