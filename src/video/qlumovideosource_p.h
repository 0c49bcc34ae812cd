// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEOSOURCE_P_H
#define QLUMOVIDEOSOURCE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version without
// notice, or even be removed.
//

#include "qlumovideosource.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class QLumoVideoDecoder;
class QLumoVideoSourcePrivate;

// Wakes the GUI thread for what the worker queued. The wake-up event carries nothing: states
// and frames travel under the source's mutex, where ThreadSanitizer sees their handoff (Qt's
// own event-queue locks are invisible to it, so data inside a posted event would show up as a
// race).
class QLumoVideoSourceNotifier : public QObject
{
public:
    explicit QLumoVideoSourceNotifier(QLumoVideoSourcePrivate *source) : d(source) { }

protected:
    void customEvent(QEvent *event) override;

private:
    QLumoVideoSourcePrivate *d;
};

// The state of a QLumoVideoSource. The GUI thread owns the fields above the mutex; the worker
// thread reads its settings from a copy made at start and meets the GUI thread only in the
// fields under the mutex and in the atomics.
class QLumoVideoSourcePrivate
{
public:
    using Clock = std::chrono::steady_clock;

    struct Settings
    {
        QString url;
        bool rtspOverUdp = false;
        bool looping = false;
        bool deblockingReduced = false;
        int maximumReconnectDelay = 8000;
    };

    explicit QLumoVideoSourcePrivate(QLumoVideoSource *owner);

    static QLumoVideoSourcePrivate *get(QLumoVideoSource *source) { return source->d.get(); }

    // Asks the worker to stop without waiting for it, so that many sources can be stopped at
    // once and then joined.
    void requestStop();
    // Stops the worker and waits for it; drops what it handed over but the GUI has not taken.
    void halt();

    // GUI thread: what the worker queued, in its order.
    void deliver();

    // Worker thread.
    void run(Settings settings, quint64 generation);
    static int interrupt(void *opaque);

    QLumoVideoSource *q;

    QString m_strUrl;
    QLumoVideoSource::RtspTransport m_eTransport = QLumoVideoSource::TcpTransport;
    bool m_bLooping = false;
    bool m_bDeblockingReduced = false;
    int m_nMaximumReconnectDelay = 8000;
    QLumoVideoSource::State m_eState = QLumoVideoSource::Stopped;
    QString m_strError;
    QImage m_imageCurrent;
    qint64 m_nCurrentDecodeTime = 0;
    // Each start has a generation of its own; what an older worker posted is ignored.
    quint64 m_nGeneration = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    QSize m_sizeFrame;
    // A state change, or the newest frame (in m_imagePending) when frame is set.
    struct Update
    {
        quint64 generation;
        bool frame;
        QLumoVideoSource::State state;
        QString error;
    };
    std::vector<Update> m_listUpdates;
    QImage m_imagePending;
    qint64 m_nPendingDecodeTime = 0;
    bool m_bFrameQueued = false;
    qint64 m_nDelivered = 0;
    qint64 m_nDropped = 0;

    std::atomic<bool> m_bStop { false };
    std::atomic<qint64> m_nDecoded { 0 };

    QLumoVideoSourceNotifier m_notifier;

private:
    void applyState(QLumoVideoSource::State state, const QString &error);
    void takeFrame();
    // Queues an update and wakes the GUI thread when the queue was empty. Called with m_mutex
    // held.
    void queue(Update update);
    void post(quint64 generation, QLumoVideoSource::State state, const QString &error = QString());
    void hand(quint64 generation, QLumoVideoDecoder &decoder);
    // Waits until the time or a stop request; returns false when stopped.
    bool sleepUntil(Clock::time_point time);

    // Worker thread only: the deadline of the blocking call under way, and when the last
    // picture came, read by interrupt() while FFmpeg waits.
    Clock::time_point m_timeDeadline;
    Clock::time_point m_timeLastFrame;
    bool m_bWatchStall = false;
    bool m_bStalled = false;
    quint64 m_nWorkerGeneration = 0;
};

#endif // QLUMOVIDEOSOURCE_P_H
