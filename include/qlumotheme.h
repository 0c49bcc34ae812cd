// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOTHEME_H
#define QLUMOTHEME_H

#include "qlumocontrol_global.h"

#include <QPalette>
#include <QString>

/*!
    \class QLumoTheme
    \brief The library's default theme: a style sheet with SVG icons, compiled into the library.

    The widgets look right without it; the theme dresses what the library leaves to the host:
    icons on the paging bar's buttons, a frame, arrow and focus frame on the drop-down fields,
    a framed popup, the calendar's title bar and pages, the monitor cell's toolbar and the
    message box's title bar. Its colours are the palette's, so it suits light and dark palettes.
    A host calls apply() once, after it has set its palette; rules of its own, in the
    application's sheet or on a widget, override the theme's.

    \snippet docs/snippets/qlumotheme.cpp example
*/
class QLUMOCONTROL_EXPORT QLumoTheme
{
public:
    /*!
        Returns the theme's style sheet for \a palette. Its colours refer to the palette of each
        widget (`palette(base)`, `palette(highlight)`, ...); the icons are the set drawn for
        a dark window colour when \a palette has one, else the set for a light one.
    */
    static QString styleSheet(const QPalette &palette);

    /*!
        Puts the theme's style sheet, for the application's palette, in front of the
        application's own style sheet, so that the host's rules there follow and override the
        theme's. Calling it again, after a change of palette for instance, replaces the theme
        put there before and keeps the host's rules. Does nothing without a QApplication.
    */
    static void apply();
};

#endif // QLUMOTHEME_H
