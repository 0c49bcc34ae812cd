// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "videofixtures.h"

#include <QLumoVideoSource>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <memory>

class tst_QLumoVideoSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsClip_data();
    void playsClip();
    void dropsStaleFrames();
    void loops();
    void fails_data();
    void fails();
    void masksCredentials_data();
    void masksCredentials();
    void stopsWhileConnectingToASilentAddress_data();
    void stopsWhileConnectingToASilentAddress();

private:
    VideoClips m_clips;
};

void tst_QLumoVideoSource::initTestCase()
{
    QVERIFY(m_clips.generate());
}

void tst_QLumoVideoSource::playsClip_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QSize>("delivered");

    QTest::newRow("own size") << QSize() << QSize(320, 180);
    QTest::newRow("display size") << QSize(161, 93) << QSize(161, 93);
    QTest::newRow("hidden display") << QSize(0, 0) << QSize();
}

// Every picture of the clip is decoded, at the size asked for, and handed over or counted as
// dropped; the states run from connecting to ended.
void tst_QLumoVideoSource::playsClip()
{
    QFETCH(QSize, frameSize);
    QFETCH(QSize, delivered);

    QLumoVideoSource source;
    source.setUrl(m_clips.clip());
    source.setFrameSize(frameSize);
    QList<QLumoVideoSource::State> states;
    QList<QSize> sizes;
    connect(&source, &QLumoVideoSource::stateChanged, this, [&] { states.append(source.state()); });
    connect(&source, &QLumoVideoSource::frameChanged, this,
            [&] { sizes.append(source.currentFrame().size()); });
    source.start();
    QTRY_COMPARE_WITH_TIMEOUT(source.state(), QLumoVideoSource::Ended, 20000);

    QCOMPARE(
        states,
        (QList<QLumoVideoSource::State> { QLumoVideoSource::Connecting, QLumoVideoSource::Playing,
                                          QLumoVideoSource::Ended }));
    QCOMPARE(source.errorString(), QString());
    QCOMPARE(source.decodedFrames(), qint64(VideoClips::clipFrames));
    if (delivered.isValid()) {
        QCOMPARE(source.deliveredFrames() + source.droppedFrames(), source.decodedFrames());
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(sizes.count(delivered), sizes.size());
        QVERIFY(source.currentFrameDecodeTime() > 0);
    } else {
        QCOMPARE(source.deliveredFrames(), qint64(0));
        QVERIFY(source.currentFrame().isNull());
    }
}

// While the GUI thread is busy the source replaces the frame it has not taken rather than
// queueing frames; the GUI thread then gets the newest one only.
void tst_QLumoVideoSource::dropsStaleFrames()
{
    QLumoVideoSource source;
    source.setUrl(m_clips.clip());
    source.setFrameSize(QSize(64, 36));
    source.start();
    // Busy: no events are processed while the recording plays to its end.
    QThread::msleep(3500);
    QCOMPARE(source.deliveredFrames(), qint64(0));
    QSignalSpy frames(&source, &QLumoVideoSource::frameChanged);
    QTRY_COMPARE_WITH_TIMEOUT(source.state(), QLumoVideoSource::Ended, 20000);
    QCOMPARE(frames.count(), 1);
    QCOMPARE(source.deliveredFrames(), qint64(1));
    QCOMPARE(source.droppedFrames(), qint64(VideoClips::clipFrames - 1));
}

void tst_QLumoVideoSource::loops()
{
    QLumoVideoSource source;
    source.setUrl(m_clips.clip());
    source.setLooping(true);
    source.start();
    QTRY_VERIFY_WITH_TIMEOUT(source.decodedFrames() > VideoClips::clipFrames + 10, 20000);
    QCOMPARE(source.state(), QLumoVideoSource::Playing);
    source.stop();
    QCOMPARE(source.state(), QLumoVideoSource::Stopped);
}

void tst_QLumoVideoSource::fails_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no URL") << QString() << QStringLiteral("No URL is set");
    QTest::newRow("missing file") << m_clips.missing() << QStringLiteral("No such file");
    QTest::newRow("file: URL of a missing file")
        << QStringLiteral("file:") + m_clips.missing() << QStringLiteral("No such file");
    QTest::newRow("truncated file") << m_clips.truncated() << QStringLiteral("Invalid data");
    QTest::newRow("corrupted file") << m_clips.corrupted() << QStringLiteral("Invalid data");
    // A port nobody listens on: bind one, then free it.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    QTest::newRow("refused port")
        << QStringLiteral("rtsp://admin:secret@127.0.0.1:%1/live").arg(closedPort)
        << QStringLiteral("Connection refused");
    QTest::newRow("refused port, http")
        << QStringLiteral("http://admin:secret@127.0.0.1:%1/live.ts").arg(closedPort)
        << QStringLiteral("Connection refused");
}

// A URL that cannot be played ends in the failed state with a text that names the URL without
// its credentials and says why.
void tst_QLumoVideoSource::fails()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);

    QLumoVideoSource source;
    source.setUrl(url);
    source.start();
    QTRY_COMPARE_WITH_TIMEOUT(source.state(), QLumoVideoSource::Failed, 20000);
    QVERIFY2(source.errorString().contains(reason), qPrintable(source.errorString()));
    QVERIFY2(source.errorString().contains(QLumoVideoSource::maskedUrl(url)),
             qPrintable(source.errorString()));
    QVERIFY(!source.errorString().contains(QLatin1String("secret")));
    QVERIFY(source.currentFrame().isNull());
}

void tst_QLumoVideoSource::masksCredentials_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("masked");

    QTest::newRow("user and password") << QStringLiteral("rtsp://admin:secret@10.0.0.5:554/ch1")
                                       << QStringLiteral("rtsp://***@10.0.0.5:554/ch1");
    QTest::newRow("user only") << QStringLiteral("http://viewer@cam/video.mjpg")
                               << QStringLiteral("http://***@cam/video.mjpg");
    QTest::newRow("@ and : in the password")
        << QStringLiteral("rtsp://admin:p@ss:w@rd@cam/live?x=1")
        << QStringLiteral("rtsp://***@cam/live?x=1");
    QTest::newRow("no credentials")
        << QStringLiteral("rtsp://cam/live?user=a@b") << QStringLiteral("rtsp://cam/live?user=a@b");
    QTest::newRow("file path") << QStringLiteral("/videos/a@b.mp4")
                               << QStringLiteral("/videos/a@b.mp4");
    QTest::newRow("in a sentence") << QStringLiteral("Opening 'rtsp://u:pw@cam/1' for reading")
                                   << QStringLiteral("Opening 'rtsp://***@cam/1' for reading");
}

void tst_QLumoVideoSource::masksCredentials()
{
    QFETCH(QString, url);
    QFETCH(QString, masked);

    QCOMPARE(QLumoVideoSource::maskedUrl(url), masked);
}

void tst_QLumoVideoSource::stopsWhileConnectingToASilentAddress_data()
{
    QTest::addColumn<bool>("destroy");

    QTest::newRow("stop") << false;
    QTest::newRow("destroy") << true;
}

// The server accepts the connection and never answers: stopping must not wait for FFmpeg's
// own timeouts.
void tst_QLumoVideoSource::stopsWhileConnectingToASilentAddress()
{
    QFETCH(bool, destroy);

    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    auto source = std::make_unique<QLumoVideoSource>();
    source->setUrl(QStringLiteral("rtsp://127.0.0.1:%1/live").arg(silent.serverPort()));
    source->start();
    QTRY_VERIFY(silent.hasPendingConnections());
    QCOMPARE(source->state(), QLumoVideoSource::Connecting);

    QElapsedTimer timer;
    timer.start();
    if (destroy) {
        source.reset();
    } else {
        source->stop();
        QCOMPARE(source->state(), QLumoVideoSource::Stopped);
    }
    // FFmpeg checks the interrupt every 100 ms; its own open timeout would be far longer.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_GUILESS_MAIN(tst_QLumoVideoSource)
#include "tst_qlumovideosource.moc"
