// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democamerasource.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

// Renders a camera's picture from its number, a frame size and a time, so equal inputs give equal
// frames. The constructor derives the vehicle's colour and crossing time from the number and
// paints the street once; frame() copies that street and draws the vehicle where objectRect() puts
// it. timeAt() inverts the phase used by objectRect(). No member changes after construction. For
// positive numbers the crossing takes 4000 to 8900 ms, for example 4000 + 1300 = 5300 for camera
// 1.
DemoCameraSource::DemoCameraSource(int number, QSize frameSize)
    : m_nNumber(number),
      m_imageBackground(frameSize, QImage::Format_RGB32),
      m_colorVehicle(QColor::fromHsv((number * 97) % 360, 200, 230)),
      m_nCrossingTime(4000 + (number * 1300) % 5000)
{
    drawBackground();
}

int DemoCameraSource::number() const
{
    return m_nNumber;
}

QString DemoCameraSource::name() const
{
    return nameOf(m_nNumber);
}

// Pads to at least two digits: 7 gives "Camera 07", 300 gives "Camera 300". Being static, it gives
// a name without painting a background.
QString DemoCameraSource::nameOf(int number)
{
    return QStringLiteral("Camera %1").arg(number, 2, 10, QLatin1Char('0'));
}

QSize DemoCameraSource::frameSize() const
{
    return m_imageBackground.size();
}

QRectF DemoCameraSource::objectRect(qint64 msecs) const
{
    // Even cameras see traffic from the left, odd ones from the right.
    const double phase = double((msecs + m_nNumber * 733) % m_nCrossingTime) / m_nCrossingTime;
    const double width = 0.18;
    // The way includes the vehicle's own width, so it starts and ends just outside the frame: x
    // runs from -0.18 towards 1.0 for even cameras and from 1.0 towards -0.18 for odd ones.
    const double travel = 1.0 + width;
    const double x = (m_nNumber % 2 == 0) ? phase * travel - width : 1.0 - phase * travel;
    const double lane = 0.66 + 0.08 * (m_nNumber % 3);
    return QRectF(x, lane - 0.10, width, 0.12);
}

qint64 DemoCameraSource::timeAt(double phase) const
{
    // Undoes the shift of 733 ms per camera number in objectRect(). Camera 4 crosses in 4200 ms,
    // so phase 0.5 gives 2100 - 2932 = -832.
    const qint64 offset = qint64(phase * m_nCrossingTime) - m_nNumber * 733;
    // The % operator keeps the sign of a negative dividend, so one crossing is added before the
    // second %: -832 becomes 3368. Phase 1 wraps to the same time as phase 0.
    return (offset % m_nCrossingTime + m_nCrossingTime) % m_nCrossingTime;
}

QImage DemoCameraSource::frame(qint64 msecs) const
{
    QImage image = m_imageBackground.copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = image.size();
    const QRectF box = objectRect(msecs);
    const QRectF body(box.x() * size.width(), box.y() * size.height(), box.width() * size.width(),
                      box.height() * size.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colorVehicle);
    const double radius = body.height() * 0.1;
    // The body takes 30 to 85 % of the box height and the cabin below takes the upper half, so
    // they overlap and join; the wheels reach the bottom of the box.
    painter.drawRoundedRect(body.adjusted(0, body.height() * 0.3, 0, -body.height() * 0.15), radius,
                            radius);
    painter.drawRoundedRect(
        body.adjusted(body.width() * 0.2, 0, -body.width() * 0.2, -body.height() * 0.5), radius,
        radius);
    painter.setBrush(QColor(25, 25, 25));
    const double wheel = body.height() * 0.3;
    painter.drawEllipse(
        QRectF(body.left() + body.width() * 0.15, body.bottom() - wheel, wheel, wheel));
    painter.drawEllipse(
        QRectF(body.right() - body.width() * 0.15 - wheel, body.bottom() - wheel, wheel, wheel));
    return image;
}

// Needs m_nNumber and the allocated image, so it runs from the constructor body. The random
// numbers are drawn in sequence: an added or moved draw changes the rest of the street.
void DemoCameraSource::drawBackground()
{
    // Seeded by the camera number: every camera has its own, stable street.
    QRandomGenerator random(quint32(m_nNumber) * 2654435761u);
    const QSizeF size = m_imageBackground.size();
    // Details are drawn for 360 lines and scaled with the frame.
    const double scale = size.height() / 360;
    QPainter painter(&m_imageBackground);
    painter.setRenderHint(QPainter::Antialiasing);

    const int hue = (m_nNumber * 47) % 360;
    QLinearGradient sky(0, 0, 0, size.height() * 0.55);
    sky.setColorAt(0, QColor::fromHsv(hue, 90, 210));
    sky.setColorAt(1, QColor::fromHsv((hue + 30) % 360, 40, 250));
    painter.fillRect(QRectF(0, 0, size.width(), size.height() * 0.55), sky);

    // A building is at least 6 % of the frame wide, so x advances on each pass even when the
    // random gap is 0.
    for (double x = 0; x < size.width();) {
        const double width = size.width() * (0.06 + random.bounded(0.10));
        const double height = size.height() * (0.15 + random.bounded(0.30));
        const QRectF building(x, size.height() * 0.55 - height, width, height);
        painter.fillRect(building,
                         QColor::fromHsv(hue, 30 + random.bounded(60), 70 + random.bounded(80)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 236, 160, 200));
        // The bounds leave room for a whole window: one that starts more than 10 units above the
        // wall's foot and is 8 tall ends more than 2 units above it.
        for (double wy = building.top() + 8 * scale; wy < building.bottom() - 10 * scale;
             wy += 16 * scale) {
            for (double wx = building.left() + 6 * scale; wx < building.right() - 8 * scale;
                 wx += 14 * scale) {
                if (random.bounded(3) != 0)
                    painter.drawRect(QRectF(wx, wy, 6 * scale, 8 * scale));
            }
        }
        x += width + random.bounded(12) * scale;
    }

    painter.fillRect(QRectF(0, size.height() * 0.55, size.width(), size.height() * 0.45),
                     QColor(70, 72, 78));
    painter.setPen(QPen(QColor(235, 235, 200), 3 * scale, Qt::DashLine));
    painter.drawLine(QPointF(0, size.height() * 0.78), QPointF(size.width(), size.height() * 0.78));
    painter.fillRect(QRectF(0, size.height() * 0.55, size.width(), size.height() * 0.03),
                     QColor(150, 150, 150));
}
