// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democamerasurface.h"

#include <QDateTime>
#include <QPainter>

namespace {
// Plays a camera source as a live picture, at about ten frames a second with this interval in
// milliseconds. Each timeout runs showNextFrame(), which stores the time, renders the frame for it
// and hands it to the base class; paintOverlay() then uses the stored time to place the detection
// box. The timer runs while the surface is visible and not paused, so setPaused(), showEvent() and
// hideEvent() have to agree on both conditions.
const int frameInterval = 100;
}

DemoCameraSurface::DemoCameraSurface(int number, QWidget *parent)
    : QImageDrawWidget(parent), m_source(number)
{
    m_timerFrames.setInterval(frameInterval);
    m_timerFrames.setTimerType(Qt::CoarseTimer);
    connect(&m_timerFrames, &QTimer::timeout, this, &DemoCameraSurface::showNextFrame);
    setRealRefreshEnabled(true);
    showNextFrame();
}

const DemoCameraSource &DemoCameraSurface::source() const
{
    return m_source;
}

// The flag is stored even while the surface is hidden. Resuming a hidden surface leaves the timer
// stopped, and showEvent() starts it later.
void DemoCameraSurface::setPaused(bool paused)
{
    m_bPaused = paused;
    if (paused)
        m_timerFrames.stop();
    else if (isVisible())
        m_timerFrames.start();
}

void DemoCameraSurface::showEvent(QShowEvent *event)
{
    QImageDrawWidget::showEvent(event);
    // Cameras hidden by the monitor wall's layout cost nothing.
    if (!m_bPaused) {
        // Replaces the frame left from before hiding at once, instead of after the first interval.
        showNextFrame();
        m_timerFrames.start();
    }
}

void DemoCameraSurface::hideEvent(QHideEvent *event)
{
    m_timerFrames.stop();
    QImageDrawWidget::hideEvent(event);
}

void DemoCameraSurface::showNextFrame()
{
    m_nFrameTime = QDateTime::currentMSecsSinceEpoch();
    setSourceImage(m_source.frame(m_nFrameTime));
}

void DemoCameraSurface::paintOverlay(QPainter *painter)
{
    const QRectF area = rect();
    const QRectF box = m_source.objectRect(m_nFrameTime);
    // Scales the fractions by the widget's size, so the frame's pixel size does not matter here.
    const QRectF detection(area.x() + box.x() * area.width(), area.y() + box.y() * area.height(),
                           box.width() * area.width(), box.height() * area.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(60, 255, 90), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(detection);

    QFont font = painter->font();
    // One fourteenth of the height, kept within 9 to 16 pixels: a height of 180 gives 12, 100
    // gives 9 and 400 gives 16.
    font.setPixelSize(qBound(9, height() / 14, 16));
    font.setBold(true);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    painter->drawText(detection.topLeft() + QPointF(2, -3), QStringLiteral("vehicle"));

    // Caption and clock on dark bands, readable on any scene.
    const QString clock =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int margin = 4;
    const int bandHeight = metrics.height() + 2;
    painter->fillRect(QRectF(0, 0, area.width(), bandHeight), QColor(0, 0, 0, 120));
    painter->setPen(Qt::white);
    painter->drawText(QRectF(margin, 0, area.width() - 2 * margin, bandHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, m_source.name());
    // The clock is read at paint time, not taken from m_nFrameTime, so a repaint while paused
    // still shows the present time.
    painter->drawText(QRectF(margin, 0, area.width() - 2 * margin, bandHeight),
                      Qt::AlignRight | Qt::AlignVCenter, clock);
    if (m_bPaused) {
        painter->drawText(area, Qt::AlignCenter, tr("PAUSED"));
    }
}
