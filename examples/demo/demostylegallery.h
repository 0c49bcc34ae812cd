// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOSTYLEGALLERY_H
#define DEMOSTYLEGALLERY_H

#include <QPalette>
#include <QString>
#include <QStringList>

// The pictures of the library's look: both editors with their popups open, the select calendar
// on each of its pages and in week mode, and the paging bar, drawn bare and with the theme, in
// the light and in a dark palette. Each variant is one picture, <dir>/styling-<variant>.png.
namespace DemoStyleGallery {

// The file names without extension, in the order they are written.
QStringList names();
// Writes every variant and restores the application's palette, style sheet and theme choice.
bool save(const QString &directory, bool themed, QString *error);
// A dark palette for the whole application, disabled texts included.
QPalette darkPalette();
// Applies the library's theme, or takes it away, for the application's current palette.
void setThemed(bool themed);
// The weekday the pictures' calendars start their rows with.
void setFirstDayOfWeek(Qt::DayOfWeek day);

} // namespace DemoStyleGallery

#endif // DEMOSTYLEGALLERY_H
