// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The one accessibility factory of the library, installed as soon as the application object
// exists. Qt asks it for every class of an object's hierarchy, most derived first, so that a
// host's subclasses of the library's widgets get the interfaces below.

#include "calendar/qgridwidgetaccessible_p.h"
#include "calendar/qselectcalendarwidgetaccessible_p.h"
#include "graphicslist/qgraphicslistviewaccessible_p.h"
#include "monitor/qmonitorviewaccessible_p.h"
#include "popup/qpopupboxaccessible_p.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

namespace {

QAccessibleInterface *lumoAccessibleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QGridWidget"))
        return new QGridWidgetAccessible(widget);
    if (className == QLatin1String("QSelectCalendarWidget"))
        return new QSelectCalendarWidgetAccessible(widget);
    if (className == QLatin1String("QGraphicsListView"))
        return new QGraphicsListViewAccessible(widget);
    if (className == QLatin1String("QMonitorView"))
        return new QMonitorViewAccessible(widget);
    if (className == QLatin1String("QMonitorWidget"))
        return new QMonitorWidgetAccessible(widget);
    if (className == QLatin1String("QDropDownPopup"))
        return new QDropDownPopupAccessible(widget);
    if (className == QLatin1String("QPopupBox"))
        return new QPopupBoxAccessible(widget);
    return nullptr;
}

void installLumoAccessibleFactory()
{
    QAccessible::installFactory(lumoAccessibleFactory);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installLumoAccessibleFactory)
