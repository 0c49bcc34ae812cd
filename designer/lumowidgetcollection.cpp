// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "lumowidgetcollection.h"

#include "lumowidgetinterface.h"

#include <QCalendarTimeWidget>
#include <QDateTimePointEdit>
#include <QDateTimeSectionEdit>
#include <QDayWidget>
#include <QEnterSpinBox>
#include <QGraphicsListView>
#include <QMonthWidget>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>
#include <QYearWidget>

namespace {

// Supplies Qt Designer with one description object for each widget class it may offer. The
// constructor fills the list once, pairing a class's texts and default size with a creation
// function from factoryOf, and customWidgets() hands the list out. No listed widget is built here;
// that happens when a description's createWidget() runs its function.
template<typename Widget> LumoWidgetInterface::Factory factoryOf()
{
    // This compiles only for a concrete class that can be constructed from a single QWidget
    // pointer, so an abstract class cannot be listed.
    return [](QWidget *parent) -> QWidget * { return new Widget(parent); };
}

} // namespace

// Each description takes this collection as its QObject parent and is deleted with it, so the
// list's pointers must not be deleted separately.
LumoWidgetCollection::LumoWidgetCollection(QObject *parent) : QObject(parent)
{
    // Entries belong to the same group only if their strings match exactly, so each name is
    // written once and shared.
    const QString calendar = QStringLiteral("QLumoControl Calendar");
    const QString dateTime = QStringLiteral("QLumoControl Date-Time");
    const QString paging = QStringLiteral("QLumoControl Paging");
    const QString lists = QStringLiteral("QLumoControl Graphics List");

    // The class name string and the factoryOf argument must name the same class. The compiler does
    // not compare them: the string sets the XML and header name, the template argument what is
    // created.
    m_listWidgets = {
        new LumoWidgetInterface(
            QStringLiteral("QSelectCalendarWidget"), calendar,
            QStringLiteral("A calendar that selects a year, month, week or day"), QSize(196, 192),
            factoryOf<QSelectCalendarWidget>(), this),
        new LumoWidgetInterface(QStringLiteral("QYearWidget"), calendar,
                                QStringLiteral("The decade page of the calendar"), QSize(196, 150),
                                factoryOf<QYearWidget>(), this),
        new LumoWidgetInterface(QStringLiteral("QMonthWidget"), calendar,
                                QStringLiteral("The twelve-month page of the calendar"),
                                QSize(196, 150), factoryOf<QMonthWidget>(), this),
        new LumoWidgetInterface(QStringLiteral("QDayWidget"), calendar,
                                QStringLiteral("The day page of the calendar"), QSize(196, 150),
                                factoryOf<QDayWidget>(), this),
        new LumoWidgetInterface(QStringLiteral("QCalendarTimeWidget"), dateTime,
                                QStringLiteral("A calendar above a date-time edit"),
                                QSize(196, 226), factoryOf<QCalendarTimeWidget>(), this),
        new LumoWidgetInterface(
            QStringLiteral("QDateTimePointEdit"), dateTime,
            QStringLiteral("A drop-down field that picks one date-time or week"), QSize(200, 28),
            factoryOf<QDateTimePointEdit>(), this),
        new LumoWidgetInterface(
            QStringLiteral("QDateTimeSectionEdit"), dateTime,
            QStringLiteral("A drop-down field that picks a begin-end date-time range"),
            QSize(320, 28), factoryOf<QDateTimeSectionEdit>(), this),
        new LumoWidgetInterface(QStringLiteral("QPageNumberBar"), paging,
                                QStringLiteral("A paging bar with record and page totals"),
                                QSize(480, 32), factoryOf<QPageNumberBar>(), this),
        new LumoWidgetInterface(
            QStringLiteral("QEnterSpinBox"), paging,
            QStringLiteral("A spin box whose value counts only when confirmed with Enter"),
            QSize(80, 24), factoryOf<QEnterSpinBox>(), this),
        new LumoWidgetInterface(
            QStringLiteral("QGraphicsListView"), lists,
            QStringLiteral("A paged graphics view that lays items out on a grid of cells"),
            QSize(400, 300), factoryOf<QGraphicsListView>(), this),
    };
}

// The returned list is a copy, but its pointers refer to the same descriptions, which the
// collection still owns.
QList<QDesignerCustomWidgetInterface *> LumoWidgetCollection::customWidgets() const
{
    return m_listWidgets;
}
