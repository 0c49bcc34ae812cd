// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QGridWidget reference page, compiled with the tests.
#include <QGridWidget>

//! [example]
// A 2 x 3 grid of named presets; a click reports the cell.
QGridWidget *createPresetGrid(QWidget *parent)
{
    auto *grid = new QGridWidget(2, 3, parent);
    const QStringList names { QStringLiteral("Gate"), QStringLiteral("Yard"),
                              QStringLiteral("Hall"), QStringLiteral("Dock"),
                              QStringLiteral("Roof"), QStringLiteral("Lobby") };
    for (int i = 0; i < names.size(); ++i)
        grid->setCell(i / 3, i % 3, names.at(i), i + 1);
    grid->setCurrentCell(0, 0);
    grid->setFocusPolicy(Qt::StrongFocus); // arrows, Home, End, Enter
    QObject::connect(grid, &QGridWidget::clicked, grid,
                     [grid](int row, int column) { grid->setCurrentCell(row, column); });
    return grid;
}
//! [example]
