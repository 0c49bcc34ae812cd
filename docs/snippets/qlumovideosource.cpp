// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QLumoVideoSource reference page, compiled with the tests.
#include <QLabel>
#include <QLumoVideoSource>
#include <QPixmap>

//! [example]
// A camera's stream decoded into 640 x 360 frames, each shown in a label.
void showCamera(QLabel *view)
{
    auto *source = new QLumoVideoSource(view);
    source->setUrl(QStringLiteral("rtsp://192.0.2.10/stream1"));
    source->setFrameSize(QSize(640, 360));
    QObject::connect(source, &QLumoVideoSource::frameChanged, view, [source, view] {
        view->setPixmap(QPixmap::fromImage(source->currentFrame()));
    });
    source->start();
}
//! [example]
