// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "calendar/qselectcalendarwidgetaccessible_p.h"

#include "calendar/qgridwidgetaccessible_p.h"
#include "qdaywidget.h"
#include "qselectcalendarwidget.h"

#include <QAccessibleTableInterface>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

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
        if (button && button->isVisibleTo(owner) && !button->text().isEmpty())
            title.append(button);
    }
    std::sort(title.begin(), title.end(),
              [](const QPushButton *a, const QPushButton *b) { return a->x() < b->x(); });
    QStringList words;
    for (const QPushButton *button : std::as_const(title))
        words.append(button->text());
    return words.join(QLatin1Char(' '));
}

void QSelectCalendarWidgetAccessible::notifyPageShown(QSelectCalendarWidget *calendar)
{
    if (!QAccessible::isActive() || !calendar->hasFocus())
        return;
    if (QGridWidget *grid = calendar->shownGridPage()) {
        QGridWidgetAccessible::notifyFocusCell(grid);
        return;
    }
    // The day page is Qt's calendar: its table view holds the current day.
    auto *view = calendar->m_pDayWidget->findChild<QTableView *>();
    QAccessibleInterface *table = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    QAccessibleInterface *cell =
        cells && current.isValid() ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QSelectCalendarWidget *QSelectCalendarWidgetAccessible::calendar() const
{
    return static_cast<QSelectCalendarWidget *>(widget());
}
