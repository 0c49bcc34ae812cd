// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOCAMERASOURCE_H
#define DEMOCAMERASOURCE_H

#include <QImage>
#include <QRectF>
#include <QString>

// A synthetic camera: a street scene of its own (sky, buildings, road) with a vehicle that
// drives across it. The static part is drawn once; each frame copies it and adds the vehicle,
// so that many cameras can stream at once.
class DemoCameraSource
{
public:
    explicit DemoCameraSource(int number, QSize frameSize = QSize(640, 360));

    int number() const;
    QString name() const;
    static QString nameOf(int number);
    QSize frameSize() const;

    // The vehicle's box at the time \a msecs, in fractions of the frame (0..1).
    QRectF objectRect(qint64 msecs) const;
    // A time at which the vehicle has covered \a phase (0..1) of its way across.
    qint64 timeAt(double phase) const;
    QImage frame(qint64 msecs) const;

private:
    void drawBackground();

    int m_nNumber;
    QImage m_imageBackground;
    QColor m_colorVehicle;
    // Milliseconds the vehicle takes to cross the frame.
    int m_nCrossingTime;
};

#endif // DEMOCAMERASOURCE_H
