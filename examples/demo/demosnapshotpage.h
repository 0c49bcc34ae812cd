// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOSNAPSHOTPAGE_H
#define DEMOSNAPSHOTPAGE_H

#include <QWidget>

// Snapshot viewer: a large snapshot of a demo camera in a zoomable, draggable area.
class DemoSnapshotPage : public QWidget
{
    Q_OBJECT

public:
    explicit DemoSnapshotPage(QWidget *parent = nullptr);
};

#endif // DEMOSNAPSHOTPAGE_H
