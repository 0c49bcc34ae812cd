// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QSELECTCALENDARWIDGETACCESSIBLE_P_H
#define QSELECTCALENDARWIDGETACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change without notice.
//

#include <QAccessibleWidget>

class QSelectCalendarWidget;

// The calendar as a named group: without a name from the host it is named by its title (the
// month and year, the year, or the decade shown), so that a screen reader says where it is.
class QSelectCalendarWidgetAccessible : public QAccessibleWidget
{
public:
    explicit QSelectCalendarWidgetAccessible(QWidget *widget);

    QString text(QAccessible::Text type) const override;
    // The shown page's current cell: where the calendar's focus is.
    QAccessibleInterface *focusChild() const override;

    // Tells assistive technology where the focus is once a page is shown or the calendar
    // takes the focus: on the shown page's current cell.
    static void notifyPageShown(QSelectCalendarWidget *calendar);
    // As notifyPageShown(), once Qt has told that the calendar itself took the focus, which it
    // does after the focus-in is handled: the cell is the last word.
    static void notifyFocusIn(QSelectCalendarWidget *calendar);

private:
    static QAccessibleInterface *currentCell(QSelectCalendarWidget *calendar);
    QSelectCalendarWidget *calendar() const;
};

#endif // QSELECTCALENDARWIDGETACCESSIBLE_P_H
