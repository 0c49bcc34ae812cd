// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demovideosurface.h"

#include <QLumoVideoSource>
#include <QPainter>

// Plays a looping video from a URL and draws the camera's name over its lower edge. Looping is set
// before play() starts the clip, and setPaused() stops or starts the same source.
DemoVideoSurface::DemoVideoSurface(const QString &name, const QString &url, QWidget *parent)
    : QLumoVideoWidget(parent), m_strName(name)
{
    // The state texts show on the cell's dark letter-box background.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(220, 220, 220));
    setPalette(colours);
    source()->setLooping(true);
    play(url);
}

void DemoVideoSurface::setPaused(bool paused)
{
    if (paused)
        source()->stop();
    else
        source()->start();
}

void DemoVideoSurface::paintOverlay(QPainter *painter)
{
    QFont font = painter->font();
    // The text grows with the cell within limits: a height of 180 gives 12 pixels, while heights
    // below 126 stay at 9 and those from 224 up at 16.
    font.setPixelSize(qBound(9, height() / 14, 16));
    font.setBold(true);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const QRect band(0, height() - metrics.height() - 4, width(), metrics.height() + 4);
    painter->fillRect(band, QColor(0, 0, 0, 150));
    painter->setPen(Qt::white);
    painter->drawText(band.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeading, m_strName);
}
