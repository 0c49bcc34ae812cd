// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demosnapshotarea.h"

#include <QLabel>
#include <QPixmap>

// Shows an image in a label that the scaled area resizes, with size limits computed from the image
// and the viewport.
DemoSnapshotArea::DemoSnapshotArea(const QImage &snapshot, QWidget *parent)
    : QScaledArea(parent), m_imageSnapshot(snapshot)
{
    setAlignment(Qt::AlignCenter);
    init();
}

QWidget *DemoSnapshotArea::createScaledWidget(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(QPixmap::fromImage(m_imageSnapshot));
    picture->setScaledContents(true);
    return picture;
}

QSize DemoSnapshotArea::minimumScaledSize()
{
    // Computed from the viewport's size at each call: a 2560 x 1440 snapshot in an 800 x 600
    // viewport gives 800 x 450.
    return m_imageSnapshot.size().scaled(viewport()->size(), Qt::KeepAspectRatio);
}

QSize DemoSnapshotArea::maximumScaledSize()
{
    return m_imageSnapshot.size() * 2;
}
