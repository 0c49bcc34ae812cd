// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "videofixtures.h"

#include <QLumoVideoSource>
#include <QLumoVideoWall>
#include <QLumoVideoWidget>

#include <QTcpServer>
#include <QTest>

#include <memory>

// Streams in widgets and walls, from files and from a loopback RTSP server the test runs.
class tst_QLumoVideoWall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clipPlaysIntoACell();
    void showsStateWithoutFrame();
    void sixteenStreamsAt25Fps();
    void udpTransport();
    void survivesServerRestart();
    void deletesInEveryState_data();
    void deletesInEveryState();

private:
    // Brings a source into the state named, with the fixtures of the test.
    void reach(QLumoVideoSource *source, const QString &state);

    VideoClips m_clips;
    RtspServer m_server;
    QTcpServer m_silent;
};

void tst_QLumoVideoWall::initTestCase()
{
    QVERIFY(m_clips.generate());
    QVERIFY(m_server.start());
    QVERIFY(m_silent.listen(QHostAddress::LocalHost));
}

// Waits until the source has left the connecting state and says why when it did not play.
static bool playing(QLumoVideoSource *source)
{
    if (!QTest::qWaitFor([source] { return source->state() != QLumoVideoSource::Connecting; },
                         30000)) {
        qWarning("still connecting after 30 s: %s", qPrintable(source->errorString()));
        return false;
    }
    if (source->state() != QLumoVideoSource::Playing)
        qWarning("%s", qPrintable(source->errorString()));
    return source->state() == QLumoVideoSource::Playing;
}

static QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The clip's pictures reach the cell at the cell's size in device pixels, and the cell's
// pixels change as it plays.
void tst_QLumoVideoWall::clipPlaysIntoACell()
{
    QLumoVideoWidget widget;
    widget.resize(241, 137);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const qreal ratio = widget.devicePixelRatioF();
    const QSize device(qRound(241 * ratio), qRound(137 * ratio));
    QCOMPARE(widget.source()->frameSize(), device);

    widget.play(m_clips.clip());
    QTRY_VERIFY_WITH_TIMEOUT(!widget.sourceImage().isNull(), 10000);
    QCOMPARE(widget.sourceImage().size(), device);
    const QImage first = grabbed(&widget);
    QTRY_VERIFY_WITH_TIMEOUT(grabbed(&widget) != first, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(widget.source()->state(), QLumoVideoSource::Ended, 20000);
    QCOMPARE(widget.source()->decodedFrames(), qint64(VideoClips::clipFrames));
    QCOMPARE(widget.source()->deliveredFrames() + widget.source()->droppedFrames(),
             qint64(VideoClips::clipFrames));
    // Stale frames are dropped only while the GUI thread is busy, which it is on a machine
    // loaded by a parallel test suite (as few as 20 of 50 arrived then); a fault that drops them
    // regardless leaves one or two. The benchmark measures the share on an idle machine.
    QVERIFY2(widget.source()->deliveredFrames() >= VideoClips::clipFrames / 5,
             qPrintable(QString::number(widget.source()->deliveredFrames())));

    widget.hide();
    QCOMPARE(widget.source()->frameSize(), QSize(0, 0));
}

// Without a frame the cell says what the source does, with the URL's credentials masked in the
// text and in the accessible name.
void tst_QLumoVideoWall::showsStateWithoutFrame()
{
    QLumoVideoWidget widget;
    widget.resize(300, 120);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QImage blank = grabbed(&widget);
    const QString url =
        QStringLiteral("rtsp://admin:secret@127.0.0.1:%1/nothing-here").arg(m_server.port());
    widget.play(url);
    QTRY_COMPARE_WITH_TIMEOUT(widget.source()->state(), QLumoVideoSource::Failed, 20000);
    QVERIFY2(widget.source()->errorString().contains(QLatin1String("404")),
             qPrintable(widget.source()->errorString()));
    QCOMPARE(widget.accessibleName(), QLumoVideoSource::maskedUrl(url));
    QCOMPARE(widget.accessibleDescription(), widget.source()->errorString());
    QVERIFY(!widget.accessibleDescription().contains(QLatin1String("secret")));
    QTRY_VERIFY(grabbed(&widget) != blank);
}

// Sixteen cells of a wall play the live stream; each keeps up with its 25 pictures a second.
void tst_QLumoVideoWall::sixteenStreamsAt25Fps()
{
    QLumoVideoWall wall(16);
    wall.setWidgetGridMode(QMonitorView::SixteenGrid);
    wall.resize(1280, 720);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    QStringList urls;
    for (int i = 0; i < 16; ++i)
        urls.append(m_server.url());
    wall.setUrls(urls);
    QCOMPARE(wall.urls().size(), 16);
    for (int i = 0; i < 16; ++i)
        QVERIFY(playing(wall.videoWidget(i)->source()));
    QList<qint64> before;
    for (int i = 0; i < 16; ++i)
        before.append(wall.videoWidget(i)->source()->decodedFrames());
    QElapsedTimer timer;
    timer.start();
    QTest::qWait(4000);
    const double seconds = timer.elapsed() / 1000.0;
    for (int i = 0; i < 16; ++i) {
        QLumoVideoSource *source = wall.videoWidget(i)->source();
        const double fps = (source->decodedFrames() - before.at(i)) / seconds;
        // The server sends 25 a second; a loaded machine may delay a few past the window.
        QVERIFY2(fps > 20, qPrintable(QStringLiteral("cell %1: %2 fps").arg(i).arg(fps)));
        QCOMPARE(source->state(), QLumoVideoSource::Playing);
        const QImage frame = wall.videoWidget(i)->sourceImage();
        QCOMPARE(frame.size(), wall.videoWidget(i)->size() * wall.devicePixelRatioF());
    }
}

void tst_QLumoVideoWall::udpTransport()
{
    QLumoVideoSource source;
    source.setUrl(m_server.url());
    source.setRtspTransport(QLumoVideoSource::UdpTransport);
    source.start();
    QVERIFY(playing(&source));
    QTRY_VERIFY_WITH_TIMEOUT(source.decodedFrames() > 25, 10000);
}

// The server goes away and comes back on the same port: the source reconnects by itself.
void tst_QLumoVideoWall::survivesServerRestart()
{
    QLumoVideoSource source;
    source.setUrl(m_server.url(QStringLiteral("viewer:secret")));
    source.setMaximumReconnectDelay(500);
    source.start();
    QVERIFY(playing(&source));

    const quint16 port = m_server.port();
    m_server.stop();
    QTRY_COMPARE_WITH_TIMEOUT(source.state(), QLumoVideoSource::Connecting, 10000);
    QVERIFY2(source.errorString().startsWith(QLatin1String("Lost")),
             qPrintable(source.errorString()));
    QVERIFY(!source.errorString().contains(QLatin1String("secret")));
    QTest::qWait(1000);
    QCOMPARE(source.state(), QLumoVideoSource::Connecting);

    QVERIFY(m_server.start(port));
    QTRY_COMPARE_WITH_TIMEOUT(source.state(), QLumoVideoSource::Playing, 20000);
    const qint64 frames = source.decodedFrames();
    QTRY_VERIFY_WITH_TIMEOUT(source.decodedFrames() > frames + 25, 10000);
}

void tst_QLumoVideoWall::reach(QLumoVideoSource *source, const QString &state)
{
    if (state == QLatin1String("stopped"))
        return;
    QLumoVideoSource::State target = QLumoVideoSource::Playing;
    if (state == QLatin1String("connecting")) {
        source->setUrl(QStringLiteral("rtsp://127.0.0.1:%1/live").arg(m_silent.serverPort()));
        target = QLumoVideoSource::Connecting;
    } else if (state == QLatin1String("playing file")) {
        source->setUrl(m_clips.clip());
        source->setLooping(true);
    } else if (state == QLatin1String("playing stream")) {
        source->setUrl(m_server.url());
    } else if (state == QLatin1String("ended")) {
        source->setUrl(m_clips.clip());
        target = QLumoVideoSource::Ended;
    } else if (state == QLatin1String("failed")) {
        source->setUrl(m_clips.corrupted());
        target = QLumoVideoSource::Failed;
    }
    source->start();
    QTRY_COMPARE_WITH_TIMEOUT(source->state(), target, 20000);
}

void tst_QLumoVideoWall::deletesInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("wall");

    for (const char *state : { "stopped", "connecting", "playing file", "playing stream", "stalled",
                               "ended", "failed" }) {
        QTest::addRow("source %s", state) << QString::fromLatin1(state) << false;
        QTest::addRow("wall %s", state) << QString::fromLatin1(state) << true;
    }
}

// Deleting a source, or a whole wall of them, in any state returns promptly and leaves nothing
// behind that a worker could still touch (ASan checks the latter).
void tst_QLumoVideoWall::deletesInEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, wall);

    const bool stalled = state == QLatin1String("stalled");
    auto theWall = std::make_unique<QLumoVideoWall>(4);
    auto source = std::make_unique<QLumoVideoSource>();
    QList<QLumoVideoSource *> sources;
    if (wall) {
        theWall->resize(400, 300);
        theWall->show();
        QVERIFY(QTest::qWaitForWindowExposed(theWall.get()));
        for (int i = 0; i < 4; ++i)
            sources.append(theWall->videoWidget(i)->source());
    } else {
        sources.append(source.get());
    }
    for (QLumoVideoSource *each : sources)
        reach(each, stalled ? QStringLiteral("playing stream") : state);
    if (stalled) {
        m_server.pause();
        for (QLumoVideoSource *each : sources)
            QTRY_COMPARE_WITH_TIMEOUT(each->state(), QLumoVideoSource::Stalled, 10000);
    }

    QElapsedTimer timer;
    timer.start();
    if (wall)
        theWall.reset();
    else
        source.reset();
    const qint64 elapsed = timer.elapsed();
    if (stalled)
        m_server.resume();
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    // Frames and states the workers posted before they stopped must find nothing deleted.
    QTest::qWait(100);
}

QTEST_MAIN(tst_QLumoVideoWall)
#include "tst_qlumovideowall.moc"
