// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demosnapshotpage.h"

#include "democamerasource.h"
#include "demosnapshotarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Renders one frame of a synthetic camera and places it in a zoomable area below a hint and a
// reset button.
DemoSnapshotPage::DemoSnapshotPage(QWidget *parent) : QWidget(parent)
{
    // The camera is needed only during construction, since the area keeps its own QImage. The
    // frame size is repeated in the hint text below, so change both together.
    const DemoCameraSource camera(7, QSize(2560, 1440));
    auto *area = new DemoSnapshotArea(camera.frame(camera.timeAt(0.6)), this);

    auto *reset = new QPushButton(tr("Fit to window"), this);
    connect(reset, &QPushButton::clicked, area, &QScaledArea::resetState);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(
        tr("%1 snapshot, 2560 x 1440: turn the wheel to zoom around the cursor, drag to pan.")
            .arg(camera.name()),
        this));
    bar->addStretch();
    bar->addWidget(reset);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    // The stretch factor gives spare height to the picture, not to the bar.
    layout->addWidget(area, 1);
}
