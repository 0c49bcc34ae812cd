// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QImageDrawWidget reference page, compiled with the tests.
#include <QDateTime>
#include <QImageDrawWidget>
#include <QPainter>

//! [example]
// A camera picture with the time stamped on it; the clock stays current between frames.
class StampedPicture : public QImageDrawWidget
{
public:
    explicit StampedPicture(QWidget *parent = nullptr) : QImageDrawWidget(parent)
    {
        setRealRefreshEnabled(true);
    }

    void showFrame(const QImage &frame) { setSourceImage(frame); }

protected:
    void paintOverlay(QPainter *painter) override
    {
        painter->setPen(Qt::yellow);
        painter->drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignLeft,
                          QDateTime::currentDateTime().toString(Qt::ISODate));
    }
};
//! [example]
