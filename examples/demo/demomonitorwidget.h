// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOMONITORWIDGET_H
#define DEMOMONITORWIDGET_H

#include <QMonitorWidget>

class DemoCameraSurface;
class DemoVideoSurface;

// One monitor cell of the demo wall: the picture of a demo camera, letter-boxed at 16:9, and
// a toolbar with the camera's name and a pause button that slides in on hover.
class DemoMonitorWidget : public QMonitorWidget
{
    Q_OBJECT

public:
    explicit DemoMonitorWidget(int number, QWidget *parent = nullptr);

    int number() const;
    QString cameraName() const;

    // With the Video component, cells made after this call play these URLs (cell n the
    // ((n - 1) mod count)-th) instead of the synthetic cameras; an empty list brings those back.
    static void setVideoUrls(const QStringList &urls);

protected:
    QWidget *createDisplayWidget(QWidget *parent) override;
    QWidget *createToolBar(QWidget *parent) override;

private:
    int m_nNumber;
    DemoCameraSurface *m_pSurface = nullptr;
    DemoVideoSurface *m_pVideo = nullptr;
};

#endif // DEMOMONITORWIDGET_H
