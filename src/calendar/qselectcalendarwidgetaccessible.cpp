// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qselectcalendarwidgetaccessible_p.h"

#include "calendar/qdaywidgetaccessible_p.h"
#include "calendar/qgridwidgetaccessible_p.h"
#include "qdaywidget.h"
#include "qgridwidget.h"
#include "qselectcalendarwidget.h"

#include <QAccessibleTableInterface>
#include <QPushButton>

#include <algorithm>

// Presents the calendar to assistive technology as a grouping whose focus lies on one cell of the
// shown page. Both the pull side, focusChild(), and the push side, notifyPageShown(), get that
// cell by the same choice: a grid page if one is shown, otherwise the day page. Both stay silent
// while the calendar itself lacks the focus.
QSelectCalendarWidgetAccessible::QSelectCalendarWidgetAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Grouping)
{
}

QString QSelectCalendarWidgetAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    if (type != QAccessible::Name || !text.isEmpty())
        return text;
    // The title as it reads, left to right.
    QSelectCalendarWidget *owner = calendar();
    QList<QPushButton *> title;
    for (QPushButton *button :
         { owner->m_pYearSectionButton, owner->m_pYearButton, owner->m_pMonthButton }) {
        // isVisibleTo() ignores whether the calendar itself is on screen, so the name is also
        // right before it is shown.
        if (button && button->isVisibleTo(owner) && !button->text().isEmpty())
            title.append(button);
    }
    // Sorting by x makes the words follow the layout, whatever the order of the list above: a
    // month button at x 10 and a year button at x 80 read month first.
    std::sort(title.begin(), title.end(),
              [](const QPushButton *a, const QPushButton *b) { return a->x() < b->x(); });
    QStringList words;
    for (const QPushButton *button : std::as_const(title))
        words.append(button->text());
    return words.join(QLatin1Char(' '));
}

QAccessibleInterface *QSelectCalendarWidgetAccessible::focusChild() const
{
    return calendar()->hasFocus() ? currentCell(calendar()) : nullptr;
}

void QSelectCalendarWidgetAccessible::notifyPageShown(QSelectCalendarWidget *calendar)
{
    if (!QAccessible::isActive() || !calendar->hasFocus())
        return;
    if (QGridWidget *grid = calendar->shownGridPage()) {
        QGridWidgetAccessible::notifyFocusCell(grid);
        return;
    }
    if (QAccessibleInterface *cell = currentCell(calendar)) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void QSelectCalendarWidgetAccessible::notifyFocusIn(QSelectCalendarWidget *calendar)
{
    // The focus is tested again when the queued call runs, so a focus lost meanwhile is not
    // announced. With the calendar as context, Qt drops the call if the calendar is destroyed
    // first.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            calendar, [calendar] { notifyPageShown(calendar); }, Qt::QueuedConnection);
}

// The grid pages select their current cell; the day page is Qt's calendar, whose table view
// holds the current day.
QAccessibleInterface *QSelectCalendarWidgetAccessible::currentCell(QSelectCalendarWidget *calendar)
{
    if (QGridWidget *grid = calendar->shownGridPage()) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        const QList<QAccessibleInterface *> current =
            cells ? cells->selectedCells() : QList<QAccessibleInterface *>();
        // value(0) gives a null pointer for an empty list, so a missing table or selection means
        // no cell.
        return current.value(0);
    }
    return QDayViewAccessible::currentCell(calendar->m_pDayWidget);
}

QSelectCalendarWidget *QSelectCalendarWidgetAccessible::calendar() const
{
    // The cast is unchecked: the constructor takes any QWidget, but must be given a
    // QSelectCalendarWidget.
    return static_cast<QSelectCalendarWidget *>(widget());
}
