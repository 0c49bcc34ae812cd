// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOVIDEOSURFACE_H
#define DEMOVIDEOSURFACE_H

#include <QLumoVideoWidget>

// The picture of one demo camera when the Video component is built: a decoded clip or RTSP
// stream, with the camera's name on a dark band.
class DemoVideoSurface : public QLumoVideoWidget
{
    Q_OBJECT

public:
    DemoVideoSurface(const QString &name, const QString &url, QWidget *parent = nullptr);

    void setPaused(bool paused);

protected:
    void paintOverlay(QPainter *painter) override;

private:
    QString m_strName;
};

#endif // DEMOVIDEOSURFACE_H
