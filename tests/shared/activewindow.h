// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef ACTIVEWINDOW_H
#define ACTIVEWINDOW_H

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

// Shows a top-level widget and makes it the active window, so that its
// children can take the keyboard focus (there is no window manager to do it).
inline bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Lays out the widget under test beside a line edit that can take the focus
// from it, and shows the window active. Returns the line edit, or null when
// the window did not become active.
inline QLineEdit *showBesideLineEdit(QWidget *window, QWidget *widget)
{
    auto *layout = new QHBoxLayout(window);
    auto *other = new QLineEdit(window);
    layout->addWidget(widget);
    layout->addWidget(other);
    return showActive(window) ? other : nullptr;
}

#endif // ACTIVEWINDOW_H
