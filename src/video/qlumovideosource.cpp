// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideosource.h"

#include "qlumovideodecoder_p.h"
#include "qlumovideosource_p.h"
#include "qlumovideourl_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// How long opening may take (connection, RTSP handshake, stream probing), how long a live
// stream may be silent before it is taken as lost, and after how long without a picture it is
// reported stalled.
constexpr auto OpenTimeout = 20s;
constexpr auto ReadTimeout = 5s;
constexpr auto StallTime = 1s;
// In milliseconds. The wait doubles after each failed session up to the maximum: 250, 500, 1000,
// 2000, 4000, then 8000 with the default limit.
constexpr int FirstReconnectDelay = 250;

// Steady-clock time, so values can be subtracted from each other but do not give a time of day.
qint64 microsecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

QLumoVideoSourcePrivate::QLumoVideoSourcePrivate(QLumoVideoSource *owner)
    : q(owner), m_notifier(this)
{
}

// The event is a bare wake-up; deliver() finds the actual work in m_listUpdates.
void QLumoVideoSourceNotifier::customEvent(QEvent *)
{
    d->deliver();
}

void QLumoVideoSourcePrivate::requestStop()
{
    {
        // Under the mutex, so that a worker about to wait cannot miss the request.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    // This ends a wait in sleepUntil(). A worker inside FFmpeg is not woken by it, but finds
    // m_bStop set when interrupt() is next polled.
    m_wake.notify_all();
}

void QLumoVideoSourcePrivate::halt()
{
    requestStop();
    if (m_thread.joinable())
        m_thread.join();
    // Cleared only after the join: earlier, the worker could miss the request and the join would
    // not return.
    m_bStop = false;
    // What the finished worker queued and the GUI thread has not taken yet is ignored.
    ++m_nGeneration;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_listUpdates.clear();
    m_imagePending = QImage();
    // Must be reset together with the list. Left true with its update gone, it would keep hand()
    // from queueing a frame again, and no further picture would be shown.
    m_bFrameQueued = false;
}

void QLumoVideoSourcePrivate::deliver()
{
    std::vector<Update> updates;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Taking the whole list leaves it empty, so the next queue() posts a new wake-up. The lock
        // is dropped before signals go out, because a listener may call setFrameSize() or start(),
        // which lock the same mutex.
        updates.swap(m_listUpdates);
    }
    // A listener may delete the source, or stop and start it.
    const QPointer<QLumoVideoSource> guard(q);
    const quint64 generation = m_nGeneration;
    for (const Update &update : updates) {
        // The guard is tested first: once the source is deleted, m_nGeneration is gone with it. A
        // changed generation means that a listener stopped or restarted the source, so the rest of
        // this batch is stale.
        if (!guard || generation != m_nGeneration)
            return;
        if (update.generation != generation)
            continue;
        if (update.frame)
            takeFrame();
        else
            applyState(update.state, update.error);
    }
}

void QLumoVideoSourcePrivate::applyState(QLumoVideoSource::State state, const QString &error)
{
    // Repeats are silent: when several attempts to reconnect fail with the same text,
    // stateChanged() is emitted for the first of them only.
    if (state == m_eState && error == m_strError)
        return;
    m_eState = state;
    m_strError = error;
    // Comes last, as a listener may delete the source; no member may be touched after it.
    Q_EMIT q->stateChanged();
}

void QLumoVideoSourcePrivate::takeFrame()
{
    QImage image;
    qint64 decodeTime = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared under the same lock that takes the image, so a picture converted from now on
        // queues an update of its own.
        m_bFrameQueued = false;
        if (m_imagePending.isNull())
            return;
        // Leaves m_imagePending null, which tells hand() that the frame was taken and not dropped.
        image.swap(m_imagePending);
        decodeTime = m_nPendingDecodeTime;
        ++m_nDelivered;
    }
    m_imageCurrent = image;
    m_nCurrentDecodeTime = decodeTime;
    Q_EMIT q->frameChanged();
}

void QLumoVideoSourcePrivate::queue(Update update)
{
    // One event serves the whole list. If Playing and a frame are queued before the GUI thread
    // runs, the frame finds the list non-empty and a single deliver() handles both.
    const bool wake = m_listUpdates.empty();
    m_listUpdates.push_back(std::move(update));
    if (wake)
        QCoreApplication::postEvent(&m_notifier, new QEvent(QEvent::User));
}

void QLumoVideoSourcePrivate::post(quint64 generation, QLumoVideoSource::State state,
                                   const QString &error)
{
    // Takes the mutex itself, so the caller must not hold it.
    const std::lock_guard<std::mutex> lock(m_mutex);
    queue({ generation, false, state, error });
}

void QLumoVideoSourcePrivate::hand(quint64 generation, QLumoVideoDecoder &decoder)
{
    QSize size;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Read anew for each picture, so setFrameSize() works on a running stream without a
        // restart.
        size = m_sizeFrame;
    }
    // A size such as 0 × 90 is valid but empty: nothing is converted, while decoding goes on. A
    // default QSize is invalid and passes, which gives the picture's own size.
    if (size.isValid() && size.isEmpty())
        return;
    QImage image = decoder.convert(size);
    if (image.isNull())
        return;
    const qint64 decodeTime = microsecondsNow();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The GUI thread has not taken the previous frame: the newer one replaces it.
        if (!m_imagePending.isNull())
            ++m_nDropped;
        m_imagePending.swap(image);
        m_nPendingDecodeTime = decodeTime;
        // At most one frame update is queued at a time. Three pictures converted while the GUI
        // thread is busy make one update: the last is delivered and m_nDropped grows by two.
        if (!m_bFrameQueued) {
            m_bFrameQueued = true;
            // The state is a filler here; deliver() does not look at it when frame is set.
            queue({ generation, true, QLumoVideoSource::Stopped, QString() });
        }
    }
    // The replaced frame is released here, outside the lock.
}

bool QLumoVideoSourcePrivate::sleepUntil(Clock::time_point time)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Returns the opposite of the stop flag. A time already past does not block, so a recording
    // that has fallen behind shows its pictures without waiting until it has caught up.
    return !m_wake.wait_until(lock, time, [this] { return m_bStop.load(); });
}

// FFmpeg polls this during blocking calls; a non-zero result aborts the call, which then fails
// with AVERROR_EXIT.
int QLumoVideoSourcePrivate::interrupt(void *opaque)
{
    auto *d = static_cast<QLumoVideoSourcePrivate *>(opaque);
    if (d->m_bStop)
        return 1;
    const Clock::time_point now = Clock::now();
    // Reporting a stall does not end the read. After more than 1 s without a picture Stalled is
    // posted, once because m_bStalled is then set; the read is given up only when the 5 s deadline
    // passes.
    if (d->m_bWatchStall && !d->m_bStalled && now - d->m_timeLastFrame > StallTime) {
        d->m_bStalled = true;
        d->post(d->m_nWorkerGeneration, QLumoVideoSource::Stalled);
    }
    return now > d->m_timeDeadline ? 1 : 0;
}

void QLumoVideoSourcePrivate::run(Settings settings, quint64 generation)
{
    using Source = QLumoVideoSource;
    // interrupt() receives nothing but the opaque pointer, so it takes the generation for its post
    // from here.
    m_nWorkerGeneration = generation;
    const bool network = QLumoVideoUrl::isNetwork(settings.url);
    const QString shown = QLumoVideoSource::maskedUrl(settings.url);
    int delay = FirstReconnectDelay;
    // Only a stream that has played is reconnected: a URL that never worked is reported as
    // failed at once.
    bool played = false;
    // Each pass is one session with a decoder of its own, which is closed when the pass ends,
    // after the reconnect delay.
    while (!m_bStop) {
        QLumoVideoDecoder decoder;
        QString reason;
        // Off while opening: m_timeLastFrame still belongs to the previous session and would count
        // as a stall at once.
        m_bWatchStall = false;
        m_bStalled = false;
        m_timeDeadline = Clock::now() + OpenTimeout;
        int result = decoder.open(settings.url, settings.rtspOverUdp, settings.deblockingReduced,
                                  &interrupt, this, &reason);
        // Tested before the result, since a stop also makes open() fail and must not be reported
        // as an error.
        if (m_bStop)
            return;
        if (result < 0) {
            if (result == AVERROR_EXIT)
                reason = QLumoVideoSource::tr("no answer within %1 s")
                             .arg(std::chrono::seconds(OpenTimeout).count());
            const QString error = QLumoVideoSource::tr("Cannot open %1: %2").arg(shown, reason);
            if (!played) {
                post(generation, Source::Failed, error);
                return;
            }
            post(generation, Source::Connecting, error);
        } else {
            const bool finite = decoder.isFinite();
            bool sessionPlayed = false;
            double firstSeconds = -1;
            Clock::time_point firstTime;
            for (;;) {
                // Renewed for each picture, not for each packet: packets that yield no picture do
                // not extend it.
                m_timeDeadline = Clock::now() + ReadTimeout;
                result = decoder.decodeNext();
                if (m_bStop)
                    return;
                if (result == 0) {
                    ++m_nDecoded;
                    m_timeLastFrame = Clock::now();
                    // Playing is posted for the first picture of a session and for the first after
                    // a stall, not for each one.
                    if (!sessionPlayed || m_bStalled) {
                        sessionPlayed = played = true;
                        m_bStalled = false;
                        // A recording is not watched, as its pictures may rightly lie more than
                        // StallTime apart.
                        m_bWatchStall = !finite;
                        delay = FirstReconnectDelay;
                        post(generation, Source::Playing);
                    }
                    // A recording plays at its own pace; a live stream comes at it.
                    const double seconds = finite ? decoder.frameSeconds() : -1;
                    if (seconds >= 0 && firstSeconds < 0) {
                        firstSeconds = seconds;
                        firstTime = m_timeLastFrame;
                    } else if (seconds >= 0) {
                        // Due times count from the first picture, not the previous one, so small
                        // delays do not add up. With a first picture at 0.04 s, the one at 0.12 s
                        // is due 0.08 s after firstTime.
                        const auto offset = std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(seconds - firstSeconds));
                        if (!sleepUntil(firstTime + offset))
                            return;
                    }
                    hand(generation, decoder);
                    continue;
                }
                if (result != AVERROR_EOF || !finite)
                    break;
                // Without this check a looping file with no decodable picture would be rewound
                // forever.
                if (m_nDecoded == 0) {
                    post(generation, Source::Failed,
                         QLumoVideoSource::tr("Cannot play %1: it holds no picture that can be "
                                              "decoded")
                             .arg(shown));
                    return;
                }
                if (!settings.looping || decoder.rewind() < 0) {
                    post(generation, Source::Ended);
                    return;
                }
                // Timestamps begin again after the rewind. Measured against the old firstTime, the
                // pictures would all be overdue and the next round would run unpaced.
                firstSeconds = -1;
            }
            if (result == AVERROR_EOF)
                reason = QLumoVideoSource::tr("the stream ended");
            else if (result == AVERROR_EXIT)
                reason = QLumoVideoSource::tr("no data for %1 s")
                             .arg(std::chrono::seconds(ReadTimeout).count());
            else
                reason = QLumoVideoDecoder::errorText(result);
            // Only network input that has played is tried again; a read error in a local file is
            // final.
            if (!network || !played) {
                post(generation, Source::Failed,
                     QLumoVideoSource::tr("Cannot read %1: %2").arg(shown, reason));
                return;
            }
            post(generation, Source::Connecting,
                 QLumoVideoSource::tr("Lost %1: %2; reconnecting").arg(shown, reason));
        }
        if (!sleepUntil(Clock::now() + std::chrono::milliseconds(delay)))
            return;
        delay = std::min(delay * 2, settings.maximumReconnectDelay);
    }
}

QLumoVideoSource::QLumoVideoSource(QObject *parent)
    : QObject(parent), d(std::make_unique<QLumoVideoSourcePrivate>(this))
{
    QLumoVideoUrl::installMaskingLog();
}

QLumoVideoSource::~QLumoVideoSource()
{
    // The worker uses the private object, and destroying a std::thread that is still joinable
    // terminates the program, so it is joined first.
    d->halt();
}

void QLumoVideoSource::setUrl(const QString &url)
{
    // Takes effect at the next start(), which copies the settings for the worker.
    d->m_strUrl = url;
}

QString QLumoVideoSource::url() const
{
    return d->m_strUrl;
}

QString QLumoVideoSource::maskedUrl(const QString &url)
{
    return QLumoVideoUrl::masked(url);
}

void QLumoVideoSource::setRtspTransport(QLumoVideoSource::RtspTransport transport)
{
    d->m_eTransport = transport;
}

QLumoVideoSource::RtspTransport QLumoVideoSource::rtspTransport() const
{
    return d->m_eTransport;
}

void QLumoVideoSource::setLooping(bool looping)
{
    d->m_bLooping = looping;
}

bool QLumoVideoSource::isLooping() const
{
    return d->m_bLooping;
}

void QLumoVideoSource::setDeblockingReduced(bool reduced)
{
    d->m_bDeblockingReduced = reduced;
}

bool QLumoVideoSource::isDeblockingReduced() const
{
    return d->m_bDeblockingReduced;
}

void QLumoVideoSource::setFrameSize(const QSize &size)
{
    const std::lock_guard<std::mutex> lock(d->m_mutex);
    d->m_sizeFrame = size;
}

QSize QLumoVideoSource::frameSize() const
{
    const std::lock_guard<std::mutex> lock(d->m_mutex);
    return d->m_sizeFrame;
}

void QLumoVideoSource::setMaximumReconnectDelay(int msecs)
{
    // Kept at or above the first delay: 100 becomes 250.
    d->m_nMaximumReconnectDelay = std::max(msecs, FirstReconnectDelay);
}

int QLumoVideoSource::maximumReconnectDelay() const
{
    return d->m_nMaximumReconnectDelay;
}

QLumoVideoSource::State QLumoVideoSource::state() const
{
    return d->m_eState;
}

QString QLumoVideoSource::errorString() const
{
    return d->m_strError;
}

QImage QLumoVideoSource::currentFrame() const
{
    // The last frame stays available after stop(); start() clears it.
    return d->m_imageCurrent;
}

qint64 QLumoVideoSource::currentFrameDecodeTime() const
{
    return d->m_nCurrentDecodeTime;
}

qint64 QLumoVideoSource::decodedFrames() const
{
    return d->m_nDecoded;
}

qint64 QLumoVideoSource::deliveredFrames() const
{
    const std::lock_guard<std::mutex> lock(d->m_mutex);
    return d->m_nDelivered;
}

qint64 QLumoVideoSource::droppedFrames() const
{
    const std::lock_guard<std::mutex> lock(d->m_mutex);
    return d->m_nDropped;
}

void QLumoVideoSource::start()
{
    // Joins the old worker before the counters are reset, and leaves m_thread free to be assigned:
    // assigning to a joinable std::thread terminates the program.
    d->halt();
    d->m_nDecoded = 0;
    {
        const std::lock_guard<std::mutex> lock(d->m_mutex);
        d->m_nDelivered = 0;
        d->m_nDropped = 0;
    }
    const bool hadFrame = !d->m_imageCurrent.isNull();
    d->m_imageCurrent = QImage();
    d->m_nCurrentDecodeTime = 0;
    d->m_eState = d->m_strUrl.isEmpty() ? Failed : Connecting;
    d->m_strError = d->m_strUrl.isEmpty() ? tr("No URL is set") : QString();
    if (!d->m_strUrl.isEmpty()) {
        QLumoVideoSourcePrivate::Settings settings;
        settings.url = d->m_strUrl;
        settings.rtspOverUdp =
            d->m_eTransport == UdpTransport && QLumoVideoUrl::isRtsp(d->m_strUrl);
        settings.looping = d->m_bLooping;
        settings.deblockingReduced = d->m_bDeblockingReduced;
        settings.maximumReconnectDelay = d->m_nMaximumReconnectDelay;
        d->m_thread =
            std::thread(&QLumoVideoSourcePrivate::run, d.get(), settings, d->m_nGeneration);
    }
    // A listener may delete the source.
    const QPointer<QLumoVideoSource> guard(this);
    if (hadFrame)
        Q_EMIT frameChanged();
    if (guard)
        Q_EMIT stateChanged();
}

void QLumoVideoSource::stop()
{
    // Needed even after Failed or Ended, where the worker has returned but its thread is still to
    // be joined.
    d->halt();
    if (d->m_eState == Stopped)
        return;
    d->m_eState = Stopped;
    d->m_strError.clear();
    Q_EMIT stateChanged();
}
