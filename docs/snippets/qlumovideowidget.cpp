// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QLumoVideoWidget reference page, compiled with the tests.
#include <QLumoVideoWidget>

//! [example]
// One camera in a widget of its own, decoded at the size it is shown.
QLumoVideoWidget *createCameraView(QWidget *parent)
{
    auto *view = new QLumoVideoWidget(parent);
    view->play(QStringLiteral("rtsp://192.0.2.10/stream1"));
    return view;
}
//! [example]
