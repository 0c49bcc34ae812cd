// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOMONITORWIDGET_H
#define DEMOMONITORWIDGET_H

#include <QMonitorWidget>

class DemoCameraSurface;

// One monitor cell of the demo wall: the picture of a demo camera, letter-boxed at 16:9, and
// a toolbar with the camera's name and a pause button that slides in on hover.
class DemoMonitorWidget : public QMonitorWidget
{
    Q_OBJECT

public:
    explicit DemoMonitorWidget(int number, QWidget *parent = nullptr);

    int number() const;
    QString cameraName() const;

protected:
    QWidget *createDisplayWidget(QWidget *parent) override;
    QWidget *createToolBar(QWidget *parent) override;

private:
    int m_nNumber;
    DemoCameraSurface *m_pSurface = nullptr;
};

#endif // DEMOMONITORWIDGET_H
