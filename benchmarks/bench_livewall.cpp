// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// A live 64-camera wall: an 8 x 8 wall in a 1920 x 1080 window, each cell getting a new
// 640 x 360 RGB32 frame 25 times a second (frames made in advance), for a fixed number of
// frame ticks. Five walls side by side: the library's (a QMonitorView subclass of
// QMonitorWidget cells on QImageDrawWidget surfaces, real refresh on and off), QLabels fed
// scaled pixmaps, plain QWidgets drawing the frame, and the floor, one widget drawing all
// 64 frames in one paint event. Each run reports the process CPU time of the loop
// (getrusage); under callgrind (--collect-atstart=no) only the loop is collected, so the
// total divided by the ticks is the instruction count per frame tick.
//
//   bench_livewall [-ticks N] [-unpaced] wall...
//   walls: library-refresh-on library-refresh-off labels widgets floor (the default), and
//   library-whole-wall (refresh off, the whole wall repainted on every tick)

#include <qimagedrawwidget.h>
#include <qmonitorview.h>
#include <qmonitorwidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QSize WindowSize(1920, 1080);
const QSize FrameSize(640, 360);
constexpr int Columns = 8;
constexpr int CellCount = Columns * Columns;
constexpr int FrameIntervalMs = 40;
constexpr int FrameVariants = 8;

// Frames that differ from tick to tick and from cell to cell, as camera pictures do.
QVector<QImage> makeFrames()
{
    QVector<QImage> frames;
    for (int i = 0; i < FrameVariants; ++i) {
        QImage frame(FrameSize, QImage::Format_RGB32);
        QPainter painter(&frame);
        QLinearGradient gradient(0, 0, FrameSize.width(), FrameSize.height());
        gradient.setColorAt(0, QColor::fromHsv(i * 45, 200, 220));
        gradient.setColorAt(1, QColor::fromHsv((i * 45 + 120) % 360, 255, 60));
        painter.fillRect(frame.rect(), gradient);
        painter.setPen(Qt::white);
        painter.drawText(frame.rect(), Qt::AlignCenter, QStringLiteral("camera frame %1").arg(i));
        frames.append(frame);
    }
    return frames;
}

// Frames painted during the run, by every wall: the real refresh paints frames again.
int imagesPainted = 0;

const QImage &frameFor(const QVector<QImage> &frames, int cell, int tick)
{
    return frames.at((cell + tick) % frames.size());
}

class FrameSurface : public QImageDrawWidget
{
public:
    using QImageDrawWidget::QImageDrawWidget;

protected:
    void paintOverlay(QPainter *) override { ++imagesPainted; }
};

class CameraCell : public QMonitorWidget
{
public:
    CameraCell(QWidget *parent, bool realRefresh)
        : QMonitorWidget(parent), m_bRealRefresh(realRefresh)
    {
        init();
        setDisplaySize(FrameSize);
    }

    FrameSurface *surface() const { return static_cast<FrameSurface *>(m_pSurface); }

protected:
    QWidget *createDisplayWidget(QWidget *parent) override
    {
        auto *surface = new FrameSurface(parent);
        surface->setRealRefreshEnabled(m_bRealRefresh);
        m_pSurface = surface;
        return surface;
    }

private:
    bool m_bRealRefresh;
    QWidget *m_pSurface = nullptr;
};

class CameraWall : public QMonitorView
{
public:
    explicit CameraWall(bool realRefresh) : m_bRealRefresh(realRefresh)
    {
        init(CellCount);
        setWidgetGridMode(SixtyFourGrid);
    }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        return new CameraCell(parent, m_bRealRefresh);
    }

private:
    bool m_bRealRefresh;
};

class DrawImageCell : public QWidget
{
public:
    using QWidget::QWidget;

    void setFrame(const QImage &frame)
    {
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_frame);
        ++imagesPainted;
    }

private:
    QImage m_frame;
};

// The floor: one paint event per tick draws every frame into its cell.
class FloorWall : public QWidget
{
public:
    void setFrames(const QVector<QImage> &frames, int tick)
    {
        m_frames = &frames;
        m_nTick = tick;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_frames)
            return;
        QPainter painter(this);
        const int w = (width() - 1) / Columns;
        const int h = (height() - 1) / Columns;
        for (int i = 0; i < CellCount; ++i) {
            const QRect cell(1 + (i % Columns) * w, 1 + (i / Columns) * h, w - 1, h - 1);
            painter.drawImage(cell, frameFor(*m_frames, i, m_nTick));
        }
        imagesPainted += CellCount;
    }

private:
    const QVector<QImage> *m_frames = nullptr;
    int m_nTick = 0;
};

class CountingLabel : public QLabel
{
public:
    explicit CountingLabel(QWidget *parent) : QLabel(parent)
    {
        // Without these a label's pixmap size hint would grow the grid frame by frame.
        setMinimumSize(1, 1);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        ++imagesPainted;
    }
};

// The cells of a hand-written wall: widgets of one kind in a grid layout.
template<typename Cell> QList<Cell *> gridCells(QWidget *wall)
{
    auto *grid = new QGridLayout(wall);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    QList<Cell *> cells;
    for (int i = 0; i < CellCount; ++i) {
        auto *cell = new Cell(wall);
        grid->addWidget(cell, i / Columns, i % Columns);
        cells.append(cell);
    }
    return cells;
}

// A wall under test: its window and what it does on one frame tick.
struct Wall
{
    std::unique_ptr<QWidget> window;
    std::function<void(int tick)> deliver;
};

// wholeWall repaints the whole wall on every tick as well, as a change of the current cell
// does: the grid lines are painted then, not only the frames.
Wall libraryWall(const QVector<QImage> &frames, bool realRefresh, bool wholeWall = false)
{
    auto *wall = new CameraWall(realRefresh);
    QList<FrameSurface *> surfaces;
    for (QWidget *cell : wall->visibleWidgets())
        surfaces.append(static_cast<CameraCell *>(cell)->surface());
    return { std::unique_ptr<QWidget>(wall), [wall, surfaces, &frames, wholeWall](int tick) {
                for (int i = 0; i < surfaces.size(); ++i)
                    surfaces.at(i)->setSourceImage(frameFor(frames, i, tick));
                if (wholeWall)
                    wall->update();
            } };
}

Wall labelWall(const QVector<QImage> &frames)
{
    auto window = std::make_unique<QWidget>();
    const QList<CountingLabel *> labels = gridCells<CountingLabel>(window.get());
    return { std::move(window), [labels, &frames](int tick) {
                for (int i = 0; i < labels.size(); ++i) {
                    QLabel *label = labels.at(i);
                    label->setPixmap(
                        QPixmap::fromImage(frameFor(frames, i, tick)).scaled(label->size()));
                }
            } };
}

Wall widgetWall(const QVector<QImage> &frames)
{
    auto window = std::make_unique<QWidget>();
    const QList<DrawImageCell *> cells = gridCells<DrawImageCell>(window.get());
    return { std::move(window), [cells, &frames](int tick) {
                for (int i = 0; i < cells.size(); ++i)
                    cells.at(i)->setFrame(frameFor(frames, i, tick));
            } };
}

Wall floorWall(const QVector<QImage> &frames)
{
    auto *floor = new FloorWall;
    return { std::unique_ptr<QWidget>(floor),
             [floor, &frames](int tick) { floor->setFrames(frames, tick); } };
}

Wall makeWall(const QString &name, const QVector<QImage> &frames)
{
    if (name == QLatin1String("library-refresh-on"))
        return libraryWall(frames, true);
    if (name == QLatin1String("library-refresh-off"))
        return libraryWall(frames, false);
    if (name == QLatin1String("library-whole-wall"))
        return libraryWall(frames, false, true);
    if (name == QLatin1String("labels"))
        return labelWall(frames);
    if (name == QLatin1String("widgets"))
        return widgetWall(frames);
    if (name == QLatin1String("floor"))
        return floorWall(frames);
    return {};
}

double cpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the ticks on the event loop: paced at 25 a second, or back to back.
void runTicks(const Wall &wall, int ticks, bool paced)
{
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(paced ? FrameIntervalMs : 0);
    int tick = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (tick == ticks) {
            timer.stop();
            loop.quit();
            return;
        }
        wall.deliver(tick++);
    });
    timer.start();
    loop.exec();
    // The last tick's frames are painted before the clock stops.
    QCoreApplication::processEvents();
}

int runWall(const QString &name, const QVector<QImage> &frames, int ticks, bool paced)
{
    Wall wall = makeWall(name, frames);
    if (!wall.window) {
        std::fprintf(stderr, "unknown wall: %s\n", qPrintable(name));
        return 1;
    }
    wall.window->resize(WindowSize);
    wall.window->show();
    // Settle: the window is mapped, laid out and has painted its first frames.
    wall.deliver(0);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    imagesPainted = 0;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    CALLGRIND_TOGGLE_COLLECT;
    runTicks(wall, ticks, paced);
    CALLGRIND_TOGGLE_COLLECT;
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("WALL %s ticks %d cpu-s %.3f elapsed-s %.3f cpu-ms-per-tick %.3f "
                "cpu-s-per-10s-video %.2f images-per-tick %.1f\n",
                qPrintable(name), ticks, cpu, elapsed, 1000.0 * cpu / ticks,
                cpu * (10.0 * 1000 / FrameIntervalMs) / ticks, double(imagesPainted) / ticks);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int ticks = 250;
    bool paced = true;
    QStringList names;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-ticks") && i + 1 < args.size())
            ticks = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("-unpaced"))
            paced = false;
        else
            names.append(args.at(i));
    }
    if (names.isEmpty()) {
        names = QStringList { QStringLiteral("library-refresh-on"),
                              QStringLiteral("library-refresh-off"), QStringLiteral("labels"),
                              QStringLiteral("widgets"), QStringLiteral("floor") };
    }
    const QVector<QImage> frames = makeFrames();
    for (const QString &name : std::as_const(names)) {
        if (runWall(name, frames, ticks, paced) != 0)
            return 1;
    }
    return 0;
}
