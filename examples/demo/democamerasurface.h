// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOCAMERASURFACE_H
#define DEMOCAMERASURFACE_H

#include "democamerasource.h"

#include <QImageDrawWidget>
#include <QTimer>

// The picture of one demo camera: frames from its source while the surface is visible, and an
// overlay with the camera's name, the current time and the box of the detected vehicle.
class DemoCameraSurface : public QImageDrawWidget
{
    Q_OBJECT

public:
    explicit DemoCameraSurface(int number, QWidget *parent = nullptr);

    const DemoCameraSource &source() const;
    void setPaused(bool paused);

protected:
    void paintOverlay(QPainter *painter) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showNextFrame();

    DemoCameraSource m_source;
    QTimer m_timerFrames;
    // The time of the frame shown, so that the detection box sits on the vehicle of that frame.
    qint64 m_nFrameTime = 0;
    bool m_bPaused = false;
};

#endif // DEMOCAMERASURFACE_H
