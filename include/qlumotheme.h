// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOTHEME_H
#define QLUMOTHEME_H

#include "qlumocontrol_global.h"

#include <QPalette>
#include <QString>

/*!
    \class QLumoTheme
    \brief The library's default theme: palette colours and SVG icons for the library's own
    widgets, compiled into the library.

    The widgets look right without it; the theme dresses what the library leaves to the host:
    icons on the paging bar's buttons and the calendar's arrows, flat bold title buttons over
    the base colour, a weekday strip and year and month pages in the palette's colours, the
    monitor cell's toolbar and the message box's title bar. It sets colours, fonts and icons on
    the library's widgets alone (the parts named on the \ref qlumocontrol-objectnames page): it
    sets no application style sheet and no style, and the host's own widgets look and cost the
    same with it and without it. Any style sheet of the host's, on the application or on a widget,
    overrides what the theme sets, as it overrides a widget's palette and properties.

    \snippet docs/snippets/qlumotheme.cpp example
*/
class QLUMOCONTROL_EXPORT QLumoTheme
{
public:
    /*!
        Returns the theme as a style sheet for \a palette, for a host that styles its
        application with style sheets and wants the theme's rules among its own. Its colours
        refer to the palette of each widget (`palette(base)`, `palette(highlight)`, ...); the
        icons are the set drawn for a dark window colour when \a palette has one, else the set
        for a light one. apply() does not use it.
    */
    static QString styleSheet(const QPalette &palette);

    /*!
        Dresses the library's widgets that exist and those made later, in the colours of their
        palettes and with the icon set for the application's palette (dark or light). Calling
        it again, after a change of palette for instance, replaces what the call before set.
        Values that the host's style sheets give the parts (`qproperty-icon`, ...) stay in
        force. Does nothing without a QApplication.
    */
    static void apply();

    /*!
        Gives the library's widgets back what apply() replaced, and stops dressing new ones.
        Does nothing while the theme is not applied.
    */
    static void remove();
};

#endif // QLUMOTHEME_H
