// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QLumoTheme reference page, compiled with the tests.
#include <QApplication>
#include <QLumoTheme>

//! [example]
// The theme goes on after the palette, and again whenever the palette changes.
void applyTheme(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QLumoTheme::apply();
}
//! [example]
