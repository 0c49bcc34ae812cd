// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef VIDEOFIXTURES_H
#define VIDEOFIXTURES_H

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Clips made with ffmpeg's test sources when the test starts, so that no video is committed:
// a 2-second, 50-frame H.264 recording, and two damaged copies of it.
class VideoClips
{
public:
    static constexpr int clipFrames = 50;

    bool generate()
    {
        if (!encode(QStringLiteral("testsrc"), clip()))
            return false;
        QFile source(clip());
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = source.readAll();
        // The recorder stopped half-way: the index, which the muxer writes last, is missing.
        QByteArray damaged = bytes.left(bytes.size() / 2);
        if (!write(truncated(), damaged))
            return false;
        // The header is overwritten with garbage.
        damaged = bytes;
        damaged.replace(0, 4096, QByteArray(4096, '\xab'));
        return write(corrupted(), damaged);
    }

    // Encodes clipFrames pictures of ffmpeg's test source named (testsrc, testsrc2, ...) at
    // 320 x 180 into an H.264 file at path.
    static bool encode(const QString &source, const QString &path)
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral(LUMO_FFMPEG),
                     { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       source + QStringLiteral("=size=320x180:rate=25"),
                       QStringLiteral("-frames:v"), QString::number(clipFrames),
                       QStringLiteral("-c:v"), QStringLiteral("libx264"),
                       QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path });
        return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
    }

    QString clip() const { return m_dir.filePath(QStringLiteral("clip.mp4")); }
    QString truncated() const { return m_dir.filePath(QStringLiteral("truncated.mp4")); }
    QString corrupted() const { return m_dir.filePath(QStringLiteral("corrupted.mp4")); }
    QString missing() const { return m_dir.filePath(QStringLiteral("missing.mp4")); }

private:
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
};

// The loopback RTSP server of tests/video/rtspserver.py, started and stopped by the test. Once up
// it must not stop by itself: when it dies, the test ends at once and says so, rather than
// waiting out every stream's timeouts while its sources reconnect to nothing.
class RtspServer
{
public:
    RtspServer()
    {
        QObject::connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [this](int code, QProcess::ExitStatus status) { died(code, status); });
    }
    ~RtspServer() { stop(); }

    // Starts it on the port (0: any free one) and waits until it serves the stream; returns
    // false if it does not come up.
    bool start(quint16 port = 0)
    {
        m_nPort = 0;
        m_process.setProgram(QStringLiteral(LUMO_GST_PYTHON));
        m_process.setArguments({ QStringLiteral(LUMO_RTSP_SERVER), QString::number(port) });
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running &&
               timer.elapsed() < StartTimeout)
            m_process.waitForReadyRead(1000);
        m_nPort = quint16(m_process.readLine().trimmed().toUInt());
        if (m_nPort == 0 || !serves(StartTimeout - int(timer.elapsed()))) {
            stop();
            return false;
        }
        m_bServing = true;
        return true;
    }

    void stop()
    {
        m_bServing = false;
        if (m_process.state() == QProcess::NotRunning)
            return;
        resume();
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Freezes it: connections stay open, but nothing comes through them.
    void pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

    quint16 port() const { return m_nPort; }
    QString url(const QString &credentials = QString()) const
    {
        const QString userInfo = credentials.isEmpty() ? QString() : credentials + QLatin1Char('@');
        return QStringLiteral("rtsp://") + userInfo +
            QStringLiteral("127.0.0.1:%1/live").arg(m_nPort);
    }

private:
    // A loaded machine may take long to start Python and GStreamer and to preroll the encoder.
    static constexpr int StartTimeout = 60000;

    // The handshake: listening is not enough, the server must answer a DESCRIBE of the stream,
    // which it does once its pipeline runs.
    bool serves(int timeout) const
    {
        QElapsedTimer timer;
        timer.start();
        const QByteArray request =
            QStringLiteral("DESCRIBE %1 RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n")
                .arg(url())
                .toLatin1();
        while (timer.elapsed() < timeout && m_process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_nPort);
            if (socket.waitForConnected(2000) && socket.write(request) == request.size()) {
                QByteArray answer;
                while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(5000))
                    answer += socket.readAll();
                if (answer.startsWith("RTSP/1.0 200"))
                    return true;
            }
            QTest::qWait(250);
        }
        return false;
    }

    void died(int code, QProcess::ExitStatus status)
    {
        if (!m_bServing)
            return;
        const QByteArray how = status == QProcess::CrashExit
            ? QByteArray("crashed")
            : QByteArray("exited with code ") + QByteArray::number(code);
        qFatal("The loopback RTSP server on port %u %s while the test used it (what it wrote, if "
               "anything, is above); the stream tests cannot go on.",
               unsigned(m_nPort), how.constData());
    }

    QProcess m_process;
    quint16 m_nPort = 0;
    bool m_bServing = false;
};

#endif // VIDEOFIXTURES_H
