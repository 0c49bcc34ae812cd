// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORVIEWACCESSIBLE_P_H
#define QMONITORVIEWACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QMonitorView's and QMonitorWidget's implementations and may change without notice.
//

#include <QAccessibleWidget>
#include <QCoreApplication>

class QMonitorView;

// The monitor wall as a grouping of its visible cells, in the order of the grid.
class QMonitorViewAccessible : public QAccessibleWidget
{
public:
    explicit QMonitorViewAccessible(QWidget *widget);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Sends the events of the current cell's changes on behalf of the wall.
    static void watchView(QMonitorView *view);

private:
    QMonitorView *view() const;
};

class QMonitorWidget;

// A cell of a wall: named by its display widget, or by its place on the wall. Its toolbar, parked
// out of sight above the cell (moved away, not hidden, so that Qt would report its buttons as
// showing), is left out of its children until it comes into view.
class QMonitorWidgetAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(QMonitorWidgetAccessible)

public:
    explicit QMonitorWidgetAccessible(QWidget *widget);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Tells assistive technology that the toolbar came into view or went out of it.
    static void notifyToolBarShown(QMonitorWidget *cell, bool shown);

    // Tells assistive technology that the current cell was enlarged to the whole wall or
    // restored to its place in the grid: its expanded state changed.
    static void notifyShownAlone(QMonitorView *view);

private:
    QMonitorView *wall() const;
    // The children less a parked toolbar.
    QList<QAccessibleInterface *> shownChildren() const;
};

#endif // QMONITORVIEWACCESSIBLE_P_H
