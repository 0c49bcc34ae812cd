// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomonitorwidget.h"

#include "democamerasurface.h"
#ifdef QLUMOCONTROL_DEMO_VIDEO
#include "demovideosurface.h"
#endif

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
// Makes up one cell of the wall: a picture and a toolbar for the camera with the cell's number.
// The URL list returned here is shared by all cells and decides, in builds with video, whether a
// cell shows a video or a generated camera. createDisplayWidget() records the surface it made in
// one of two pointers, and createToolBar() connects its pause button to that surface, so the
// picture has to be created first.
QStringList &videoUrls()
{
    static QStringList urls;
    return urls;
}
} // namespace

// A cell reads the list while creating its picture, so a later call does not change existing
// pictures. Without QLUMOCONTROL_DEMO_VIDEO the list is not read.
void DemoMonitorWidget::setVideoUrls(const QStringList &urls)
{
    videoUrls() = urls;
}

DemoMonitorWidget::DemoMonitorWidget(int number, QWidget *parent)
    : QMonitorWidget(parent), m_nNumber(number)
{
    // The letter-box bands around the picture are dark, as on a real monitor.
    setStyleSheet(QStringLiteral("DemoMonitorWidget { background: #141414; }"));
    // Called here rather than in the base constructor, so that m_nNumber is set and the overrides
    // below are in effect.
    init();
    setDisplaySize(QSize(16, 9));
}

int DemoMonitorWidget::number() const
{
    return m_nNumber;
}

QString DemoMonitorWidget::cameraName() const
{
    return DemoCameraSource::nameOf(m_nNumber);
}

QWidget *DemoMonitorWidget::createDisplayWidget(QWidget *parent)
{
#ifdef QLUMOCONTROL_DEMO_VIDEO
    const QStringList &urls = videoUrls();
    if (!urls.isEmpty()) {
        // Cells reuse the URLs in turn: with 3 of them, cells 1 and 4 both get the first. The
        // check for an empty list also prevents a division by zero.
        m_pVideo =
            new DemoVideoSurface(cameraName(), urls.at((m_nNumber - 1) % urls.size()), parent);
        return m_pVideo;
    }
#endif
    m_pSurface = new DemoCameraSurface(m_nNumber, parent);
    return m_pSurface;
}

QWidget *DemoMonitorWidget::createToolBar(QWidget *parent)
{
    auto *toolBar = new QWidget(parent);
    // The #cellToolBar selector limits the dark background to the bar itself.
    toolBar->setObjectName(QStringLiteral("cellToolBar"));
    toolBar->setAttribute(Qt::WA_StyledBackground);
    toolBar->setStyleSheet(QStringLiteral(
        "#cellToolBar { background: rgba(20, 24, 32, 210); }"
        "QLabel, QToolButton { color: white; }"
        "QToolButton { border: 1px solid #5a6a80; border-radius: 2px; padding: 0 6px; }"
        "QToolButton:checked { background: #3d90d9; }"));

    auto *layout = new QHBoxLayout(toolBar);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(cameraName(), toolBar));
    layout->addStretch();
    auto *pause = new QToolButton(toolBar);
    pause->setText(tr("Pause"));
    // Checkable, so that toggled(bool) can drive setPaused(bool) directly: pressed means paused.
    pause->setCheckable(true);
    layout->addWidget(pause);
    if (m_pSurface)
        connect(pause, &QToolButton::toggled, m_pSurface, &DemoCameraSurface::setPaused);
#ifdef QLUMOCONTROL_DEMO_VIDEO
    if (m_pVideo)
        connect(pause, &QToolButton::toggled, m_pVideo, &DemoVideoSurface::setPaused);
#endif

    // Sized after its children are added, so that the hint covers the label and the button.
    toolBar->resize(toolBar->sizeHint());
    return toolBar;
}
