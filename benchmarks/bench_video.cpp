// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Live video in a wall: N cells in a 1280 x 720 window (4 x 4 for 16 streams, 8 x 8 for 64),
// each playing an H.264 clip of 360p or 1080p at 25 frames a second in a loop. Three paths side
// by side, one per run:
//
//   library       QLumoVideoWidget cells: FFmpeg on a thread per stream, libswscale straight to
//                 the cell's size, the newest frame handed over;
//   library-reduced
//                 the same with QLumoVideoSource::setDeblockingReduced(true);
//   naive         the path hosts write themselves: FFmpeg on a thread per stream, every frame
//                 converted to a full-size QImage, queued to the GUI thread and scaled by
//                 drawImage;
//   qtmultimedia  a QMediaPlayer per cell feeding a video surface (Qt 5) or a QVideoSink
//                 (Qt 6), each frame turned into a QImage and scaled by drawImage.
//
// After a warm-up of two seconds it measures the process CPU time (getrusage, all threads)
// over the run and reports it per stream in percent of one core, the frames decoded and painted
// per stream and second, painted / decoded, and for the library the decode-to-paint latency.
//
//   bench_video <library|library-reduced|naive|qtmultimedia> <360|1080> <streams> [seconds]
//               (default 10)
//
// The clips are made with ffmpeg's test source into the temporary folder on first use.

#include <QLumoVideoSource>
#include <QLumoVideoWidget>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#ifdef LUMO_BENCH_QTMULTIMEDIA
#include <QMediaPlayer>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QVideoFrame>
#include <QVideoSink>
#else
#include <QAbstractVideoSurface>
#include <QMediaPlaylist>
#include <QVideoSurfaceFormat>
#endif
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

qint64 microsecondsNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString clipFor(int height)
{
    const QString path = QDir::temp().filePath(QStringLiteral("qlumo-bench-%1p.mp4").arg(height));
    if (QFile::exists(path))
        return path;
    const int width = height * 16 / 9;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                   QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("testsrc2=size=%1x%2:rate=25").arg(width).arg(height),
                   QStringLiteral("-t"), QStringLiteral("20"), QStringLiteral("-c:v"),
                   QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("fast"),
                   QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path });
    ffmpeg.waitForFinished(600000);
    return ffmpeg.exitCode() == 0 ? path : QString();
}

// What every cell counts, on the GUI thread.
struct CellCounters
{
    qint64 painted = 0;
    qint64 lastKey = 0;
    qint64 latencySum = 0;
    qint64 latencyCount = 0;
};

// The library's cell: counts the frames it paints and the latency of each.
class LibraryCell : public QLumoVideoWidget
{
public:
    explicit LibraryCell(QWidget *parent) : QLumoVideoWidget(parent) { }
    CellCounters counters;
    qint64 decoded() const { return source()->decodedFrames(); }

protected:
    void paintOverlay(QPainter *) override
    {
        const QImage frame = sourceImage();
        if (frame.cacheKey() == counters.lastKey)
            return;
        counters.lastKey = frame.cacheKey();
        ++counters.painted;
        counters.latencySum += microsecondsNow() - source()->currentFrameDecodeTime();
        ++counters.latencyCount;
    }
};

// A cell that shows a full-size QImage scaled by the painter, as the naive and the Qt
// Multimedia paths do.
class ImageCell : public QWidget
{
public:
    explicit ImageCell(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void show(const QImage &image)
    {
        m_image = image;
        update();
    }
    CellCounters counters;
    std::atomic<qint64> decoded { 0 };

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(rect(), m_image, m_image.rect());
        if (m_image.cacheKey() != counters.lastKey) {
            counters.lastKey = m_image.cacheKey();
            ++counters.painted;
        }
    }

private:
    QImage m_image;
};

// The naive path's worker: decodes, converts at full size and queues every frame.
class NaiveStream
{
public:
    NaiveStream(ImageCell *cell, const QString &path) : m_pCell(cell), m_strPath(path)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~NaiveStream()
    {
        m_bStop = true;
        m_thread.join();
    }

private:
    void run()
    {
        while (!m_bStop) {
            AVFormatContext *format = nullptr;
            if (avformat_open_input(&format, m_strPath.toUtf8().constData(), nullptr, nullptr) < 0)
                return;
            avformat_find_stream_info(format, nullptr);
            const AVCodec *codec = nullptr;
            const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
            AVCodecContext *context = avcodec_alloc_context3(codec);
            avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
            context->thread_count = 1;
            avcodec_open2(context, codec, nullptr);
            AVPacket *packet = av_packet_alloc();
            AVFrame *frame = av_frame_alloc();
            SwsContext *scaler = nullptr;
            const double timeBase = av_q2d(format->streams[stream]->time_base);
            const Clock::time_point start = Clock::now();
            while (!m_bStop && av_read_frame(format, packet) >= 0) {
                if (packet->stream_index == stream)
                    avcodec_send_packet(context, packet);
                av_packet_unref(packet);
                while (!m_bStop && avcodec_receive_frame(context, frame) == 0) {
                    ++m_pCell->decoded;
                    std::this_thread::sleep_until(
                        start +
                        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                            double(frame->best_effort_timestamp) * timeBase)));
                    scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                                  AVPixelFormat(frame->format), frame->width,
                                                  frame->height, AV_PIX_FMT_RGB32,
                                                  SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
                    QImage image(frame->width, frame->height, QImage::Format_RGB32);
                    uint8_t *planes[4] = { image.bits(), nullptr, nullptr, nullptr };
                    const int strides[4] = { int(image.bytesPerLine()), 0, 0, 0 };
                    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes,
                              strides);
                    QMetaObject::invokeMethod(
                        m_pCell, [cell = m_pCell, image] { cell->show(image); },
                        Qt::QueuedConnection);
                }
            }
            sws_freeContext(scaler);
            av_frame_free(&frame);
            av_packet_free(&packet);
            avcodec_free_context(&context);
            avformat_close_input(&format);
        }
    }

    ImageCell *m_pCell;
    QString m_strPath;
    std::atomic<bool> m_bStop { false };
    std::thread m_thread;
};

#ifdef LUMO_BENCH_QTMULTIMEDIA
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 5's way to get at decoded frames: a video surface that asks for RGB32.
class ImageSurface : public QAbstractVideoSurface
{
public:
    explicit ImageSurface(ImageCell *cell) : QAbstractVideoSurface(cell), m_pCell(cell) { }
    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override
    {
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        return { QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32 };
    }
    bool present(const QVideoFrame &frame) override
    {
        QVideoFrame copy(frame);
        if (!copy.map(QAbstractVideoBuffer::ReadOnly))
            return false;
        const QImage image(copy.bits(), copy.width(), copy.height(), copy.bytesPerLine(),
                           QVideoFrame::imageFormatFromPixelFormat(copy.pixelFormat()));
        ++m_pCell->decoded;
        m_pCell->show(image.copy());
        copy.unmap();
        return true;
    }

private:
    ImageCell *m_pCell;
};
#endif

QObject *startPlayer(ImageCell *cell, const QString &path)
{
    auto *player = new QMediaPlayer(cell);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    auto *sink = new QVideoSink(cell);
    QObject::connect(sink, &QVideoSink::videoFrameChanged, cell, [cell](const QVideoFrame &frame) {
        ++cell->decoded;
        cell->show(frame.toImage());
    });
    player->setVideoOutput(sink);
    player->setLoops(QMediaPlayer::Infinite);
    player->setSource(QUrl::fromLocalFile(path));
#else
    player->setVideoOutput(new ImageSurface(cell));
    auto *playlist = new QMediaPlaylist(player);
    playlist->addMedia(QUrl::fromLocalFile(path));
    playlist->setPlaybackMode(QMediaPlaylist::Loop);
    player->setPlaylist(playlist);
#endif
    player->setMuted(true);
    player->play();
    return player;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr,
                     "usage: bench_video <library|library-reduced|naive|qtmultimedia> "
                     "<360|1080> <streams> [seconds]\n");
        return 2;
    }
    const QString path = arguments.at(1);
    const int height = arguments.at(2).toInt();
    const int streams = arguments.at(3).toInt();
    const int seconds = arguments.size() > 4 ? arguments.at(4).toInt() : 10;
    const QString clip = clipFor(height);
    if (clip.isEmpty() || streams < 1) {
        std::fprintf(stderr, "cannot make the %dp clip\n", height);
        return 1;
    }

    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int columns = 1;
    while (columns * columns < streams)
        ++columns;
    QList<LibraryCell *> libraryCells;
    QList<ImageCell *> imageCells;
    std::vector<std::unique_ptr<NaiveStream>> naive;
    for (int i = 0; i < streams; ++i) {
        QWidget *cell = nullptr;
        if (path.startsWith(QLatin1String("library"))) {
            auto *video = new LibraryCell(&window);
            video->source()->setLooping(true);
            video->source()->setDeblockingReduced(path == QLatin1String("library-reduced"));
            libraryCells.append(video);
            cell = video;
        } else {
            auto *image = new ImageCell(&window);
            imageCells.append(image);
            cell = image;
        }
        grid->addWidget(cell, i / columns, i % columns);
    }
    window.resize(1280, 720);
    window.show();
    for (LibraryCell *cell : libraryCells)
        cell->play(clip);
    for (ImageCell *cell : imageCells) {
        if (path == QLatin1String("naive")) {
            naive.push_back(std::make_unique<NaiveStream>(cell, clip));
        } else {
#ifdef LUMO_BENCH_QTMULTIMEDIA
            startPlayer(cell, clip);
#else
            std::fprintf(stderr, "built without Qt Multimedia\n");
            return 1;
#endif
        }
    }

    auto decodedOf = [&](int i) {
        return libraryCells.isEmpty() ? imageCells.at(i)->decoded.load()
                                      : libraryCells.at(i)->decoded();
    };
    auto countersOf = [&](int i) -> CellCounters & {
        return libraryCells.isEmpty() ? imageCells[i]->counters : libraryCells[i]->counters;
    };

    qint64 decodedBefore = 0;
    qint64 paintedBefore = 0;
    double cpuBefore = 0;
    QElapsedTimer timer;
    QTimer::singleShot(2000, &app, [&] {
        for (int i = 0; i < streams; ++i) {
            decodedBefore += decodedOf(i);
            paintedBefore += countersOf(i).painted;
            countersOf(i).latencySum = countersOf(i).latencyCount = 0;
        }
        cpuBefore = cpuSeconds();
        timer.start();
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    });
    app.exec();

    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = timer.elapsed() / 1000.0;
    qint64 decoded = -decodedBefore;
    qint64 painted = -paintedBefore;
    qint64 latencySum = 0;
    qint64 latencyCount = 0;
    for (int i = 0; i < streams; ++i) {
        decoded += decodedOf(i);
        painted += countersOf(i).painted;
        latencySum += countersOf(i).latencySum;
        latencyCount += countersOf(i).latencyCount;
    }
    std::printf("%s %dp x %d: CPU %.2f %% of a core per stream; per stream %.1f fps decoded, "
                "%.1f fps painted; painted / decoded %.3f",
                qPrintable(path), height, streams, cpu / elapsed / streams * 100,
                double(decoded) / elapsed / streams, double(painted) / elapsed / streams,
                decoded > 0 ? double(painted) / double(decoded) : 0.0);
    if (latencyCount > 0)
        std::printf("; decode-to-paint latency %.1f ms",
                    double(latencySum) / double(latencyCount) / 1000.0);
    std::printf("\n");
    return 0;
}
