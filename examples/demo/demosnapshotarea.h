// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOSNAPSHOTAREA_H
#define DEMOSNAPSHOTAREA_H

#include <QImage>
#include <QScaledArea>

// A snapshot in a zoomable area: fitted to the viewport at first, zoomed by the wheel around
// the cursor up to twice the snapshot's own size and panned by dragging.
class DemoSnapshotArea : public QScaledArea
{
    Q_OBJECT

public:
    explicit DemoSnapshotArea(const QImage &snapshot, QWidget *parent = nullptr);

protected:
    QWidget *createScaledWidget(QWidget *parent) override;
    QSize minimumScaledSize() override;
    QSize maximumScaledSize() override;

private:
    QImage m_imageSnapshot;
};

#endif // DEMOSNAPSHOTAREA_H
