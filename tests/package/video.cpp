// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// A host of the installed Video component: a wall of video cells whose stream cannot be opened
// fails with a masked error text.

#include <QLumoVideoSource>
#include <QLumoVideoWall>
#include <QLumoVideoWidget>

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLumoVideoWall wall(4);
    wall.setUrls({ QStringLiteral("rtsp://user:secret@127.0.0.1:1/live") });
    QLumoVideoSource *source = wall.videoWidget(0)->source();
    QElapsedTimer timer;
    timer.start();
    while (source->state() != QLumoVideoSource::Failed && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QTextStream out(stdout);
    out << source->errorString() << '\n';
    const bool masked = source->errorString().contains(QStringLiteral("rtsp://***@127.0.0.1:1")) &&
        !source->errorString().contains(QStringLiteral("secret"));
    return source->state() == QLumoVideoSource::Failed && masked ? 0 : 1;
}
