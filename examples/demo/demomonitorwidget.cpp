// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomonitorwidget.h"

#include "democamerasurface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DemoMonitorWidget::DemoMonitorWidget(int number, QWidget *parent)
    : QMonitorWidget(parent), m_nNumber(number)
{
    // The letter-box bands around the picture are dark, as on a real monitor.
    setStyleSheet(QStringLiteral("DemoMonitorWidget { background: #141414; }"));
    init();
    setDisplaySize(QSize(16, 9));
}

int DemoMonitorWidget::number() const
{
    return m_nNumber;
}

QString DemoMonitorWidget::cameraName() const
{
    return m_pSurface->source().name();
}

QWidget *DemoMonitorWidget::createDisplayWidget(QWidget *parent)
{
    m_pSurface = new DemoCameraSurface(m_nNumber, parent);
    return m_pSurface;
}

QWidget *DemoMonitorWidget::createToolBar(QWidget *parent)
{
    auto *toolBar = new QWidget(parent);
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
    pause->setCheckable(true);
    layout->addWidget(pause);
    connect(pause, &QToolButton::toggled, m_pSurface, &DemoCameraSurface::setPaused);

    toolBar->resize(toolBar->sizeHint());
    return toolBar;
}
