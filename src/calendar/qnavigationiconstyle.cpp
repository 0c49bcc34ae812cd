// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qnavigationiconstyle_p.h"

#include <QCalendarWidget>

QNavigationIconStyle::QNavigationIconStyle(QStyle *base) : QProxyStyle(base) { }

QIcon QNavigationIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                         const QWidget *widget) const
{
    // Only what calendars ask for, in the form they ask for it: every other request, and any
    // request that carries an option, reaches the base style as before.
    const bool arrow = standardIcon == SP_ArrowLeft || standardIcon == SP_ArrowRight;
    if (!arrow || option || !qobject_cast<const QCalendarWidget *>(widget))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    QIcon &cached = standardIcon == SP_ArrowLeft ? m_iconArrowLeft : m_iconArrowRight;
    if (cached.isNull())
        cached = QProxyStyle::standardIcon(standardIcon, option, widget);
    return cached;
}
