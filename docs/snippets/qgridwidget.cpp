// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QGridWidget reference page, compiled with the tests.
#include <QGridWidget>
#include <QLabel>

//! [example]
// A 2 x 3 grid of camera presets that the keys can move over; a click names the preset.
QGridWidget *createPresetGrid(QLabel *status, QWidget *parent)
{
    auto *grid = new QGridWidget(2, 3, parent);
    const QStringList names { QStringLiteral("Gate"), QStringLiteral("Yard"),
                              QStringLiteral("Hall"), QStringLiteral("Dock"),
                              QStringLiteral("Roof"), QStringLiteral("Lobby") };
    for (int i = 0; i < names.size(); ++i)
        grid->setCell(i / 3, i % 3, names.at(i), i + 1); // the data: the preset number
    grid->setFocusPolicy(Qt::StrongFocus); // arrows, Home, End, Enter, Space
    QObject::connect(grid, &QGridWidget::clicked, status, [grid, status](int row, int column) {
        status->setText(grid->cellText(row, column));
    });
    return grid;
}
//! [example]
