// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEOSOURCE_H
#define QLUMOVIDEOSOURCE_H

#include "qlumocontrolvideo_export.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class QLumoVideoSourcePrivate;

/*!
    \class QLumoVideoSource
    \brief A camera stream or a recording, decoded on a thread of its own into frames of the size
    its display needs.

    A host gives it a URL (a file path, \c file:, \c rtsp:, \c http:), calls start() and reads
    currentFrame() whenever frameChanged() is emitted; QLumoVideoWidget does exactly that. The
    source decodes with FFmpeg on its own worker thread and converts each picture with
    libswscale straight to frameSize(), the size in device pixels of the widget that shows it, so
    the painter draws it 1:1. Only the newest frame is handed to the GUI thread: when the GUI
    thread has not taken the previous one yet, that one is dropped and counted in
    droppedFrames().

    The object itself lives on the GUI thread: its operations and signals belong there, except
    setFrameSize(), which any thread may call. Stopping it, or destroying it, stops and joins the
    worker thread at once, also while it waits for an address that does not answer.

    \snippet docs/snippets/qlumovideosource.cpp example
*/
class QLUMOCONTROLVIDEO_EXPORT QLumoVideoSource : public QObject
{
    Q_OBJECT

public:
    /*!
        What the source does now.
    */
    enum State {
        /*! Not started, or stopped by stop(). */
        Stopped,
        /*! Opening the URL, or reconnecting to a live stream that was lost. */
        Connecting,
        /*! Frames arrive. */
        Playing,
        /*!
            A live stream is open but no picture has come for a second; it turns back to Playing
            with the next one, or reconnects when nothing comes for five seconds.
        */
        Stalled,
        /*! A recording has been played to its end (never while looping). */
        Ended,
        /*! The URL cannot be opened or decoded; errorString() says why. */
        Failed
    };
    Q_ENUM(State)

    /*!
        The transport of an \c rtsp: stream.
    */
    enum RtspTransport {
        /*! RTP interleaved in the RTSP connection: passes firewalls and NAT. */
        TcpTransport,
        /*! RTP over UDP: less latency on a clean network. */
        UdpTransport
    };
    Q_ENUM(RtspTransport)

    /*!
        Constructs a stopped source with no URL, as a child of \a parent.
    */
    explicit QLumoVideoSource(QObject *parent = nullptr);
    /*!
        Stops the worker thread and waits for it, without emitting any signal.
    */
    ~QLumoVideoSource() override;

    /*!
        Sets the \a url to play from the next start(): a file path, or a URL with the scheme
        \c file, \c rtsp or \c http (any input FFmpeg reads). A running source keeps playing the
        previous URL until then.
    */
    void setUrl(const QString &url);
    /*!
        Returns the URL as it was set, credentials included. Show maskedUrl() to users instead.
    */
    QString url() const;
    /*!
        Returns \a url with the user and password of its authority replaced by three asterisks,
        for texts that users or logs see: a camera's "rtsp://admin:secret\@cam/live" becomes
        "rtsp://" followed by the asterisks and "\@cam/live".
    */
    static QString maskedUrl(const QString &url);

    /*!
        Sets the \a transport of \c rtsp: URLs from the next start(); TcpTransport by default.
    */
    void setRtspTransport(QLumoVideoSource::RtspTransport transport);
    /*!
        Returns the transport of \c rtsp: URLs.
    */
    QLumoVideoSource::RtspTransport rtspTransport() const;

    /*!
        Sets whether a recording starts again from its beginning when it ends, from the next
        start(); off by default. Live streams are not affected.
    */
    void setLooping(bool looping);
    /*!
        Returns whether a recording plays in a loop.
    */
    bool isLooping() const;

    /*!
        Sets whether the decoder leaves out the deblocking filter on pictures that no other
        picture is predicted from (the non-reference pictures of H.264 and HEVC, mostly
        B-frames), from the next start(); off by default. It is a trade of quality for CPU that
        suits a wall's small cells: every picture is still decoded and shown, and since no
        other picture is predicted from those, the filter's absence shows on them alone, as
        block edges that a picture scaled down several times mostly hides. It saves about a
        twentieth of the decoding of a stream with B-frames; streams without them, as many
        cameras send, and other codecs are not affected.
    */
    void setDeblockingReduced(bool reduced);
    /*!
        Returns whether the deblocking filter is left out on non-reference pictures.
    */
    bool isDeblockingReduced() const;

    /*!
        Sets the \a size in pixels of the frames handed over; it applies from the next decoded
        picture. An invalid size (the default) gives the stream's own size; an empty one (0 × 0)
        decodes the stream without converting or handing over frames, for a display that is
        hidden. Thread-safe.
    */
    void setFrameSize(const QSize &size);
    /*!
        Returns the size of the frames handed over. Thread-safe.
    */
    QSize frameSize() const;

    /*!
        Sets the longest wait, in milliseconds, between two attempts to reconnect a live stream
        that was lost; 8000 by default. The waits start at 250 ms and double up to this bound.
        Values below 250 are taken as 250.
    */
    void setMaximumReconnectDelay(int msecs);
    /*!
        Returns the longest wait between two reconnection attempts, in milliseconds.
    */
    int maximumReconnectDelay() const;

    /*!
        Returns the state.
    */
    QLumoVideoSource::State state() const;
    /*!
        Returns why the source failed, or why a live stream is reconnecting; empty otherwise.
        The text names the URL with its credentials masked.
    */
    QString errorString() const;

    /*!
        Returns the newest frame handed over, or a null image before the first one. start()
        clears it; stop() keeps it.
    */
    QImage currentFrame() const;
    /*!
        Returns the time the current frame was decoded, in microseconds of the monotonic clock
        (\c std::chrono::steady_clock), or 0 without a frame; the decode-to-paint latency is the
        time of painting minus this.
    */
    qint64 currentFrameDecodeTime() const;
    /*!
        Returns the number of pictures decoded since the last start().
    */
    qint64 decodedFrames() const;
    /*!
        Returns the number of frames handed to the GUI thread since the last start().
    */
    qint64 deliveredFrames() const;
    /*!
        Returns the number of frames replaced by a newer one before the GUI thread took them,
        since the last start().
    */
    qint64 droppedFrames() const;

public Q_SLOTS:
    /*!
        Starts playing url() on the worker thread, from the state Connecting; a running source
        starts again. Without a URL the source fails at once.
    */
    void start();
    /*!
        Stops playing and waits for the worker thread; the state becomes Stopped.
    */
    void stop();

Q_SIGNALS:
    /*!
        Emitted on the GUI thread when state() or errorString() has changed.
    */
    void stateChanged();
    /*!
        Emitted on the GUI thread when a new frame is in currentFrame().
    */
    void frameChanged();

private:
    friend class QLumoVideoSourcePrivate;
    std::unique_ptr<QLumoVideoSourcePrivate> d;
};

#endif // QLUMOVIDEOSOURCE_H
