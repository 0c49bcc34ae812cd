// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The live wall's paint and layout shortcuts must not show: the wall looks exactly as if it
// stroked its whole grid over everything on every paint, and its cells get the hide and show
// events of every layout change although the cells that stay are not unmapped.

#include <qimagedrawwidget.h>
#include <qmonitorview.h>
#include <qmonitorwidget.h>

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

constexpr int PoolSize = 64;

// Surfaces of three kinds, so that the wall shows through some of them: cell i has no image
// (i % 5 == 0, the surface paints nothing), a half-transparent image (i % 5 == 1) or an
// opaque one, each of its own colour.
class Surface : public QImageDrawWidget
{
public:
    Surface(QWidget *parent, int index) : QImageDrawWidget(parent)
    {
        if (index % 5 == 0)
            return;
        const bool translucent = index % 5 == 1;
        QImage image(QSize(64, 36), translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(QColor::fromHsv(index * 37 % 360, 200, 230, translucent ? 120 : 255));
        setSourceImage(image);
    }

protected:
    void paintOverlay(QPainter *painter) override
    {
        painter->setPen(Qt::green);
        painter->drawLine(0, 0, width() - 1, height() - 1);
    }
};

// A native surface, as video sinks need, makes its cell and the wall native windows too.
class Cell : public QMonitorWidget
{
public:
    Cell(QWidget *parent, int index, bool native)
        : QMonitorWidget(parent), m_nIndex(index), m_bNative(native)
    {
        init();
        setDisplaySize(QSize(16, 9));
    }

protected:
    QWidget *createDisplayWidget(QWidget *parent) override
    {
        auto *surface = new Surface(parent, m_nIndex);
        surface->setAttribute(Qt::WA_NativeWindow, m_bNative);
        return surface;
    }

private:
    int m_nIndex;
    bool m_bNative;
};

class Wall : public QMonitorView
{
public:
    explicit Wall(int poolSize = PoolSize, bool native = false) : m_bNative(native)
    {
        init(poolSize);
    }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        return new Cell(parent, widgets().size(), m_bNative);
    }

private:
    bool m_bNative;
};

// The wall as painted by the straightforward algorithm: the whole grid path of every visible
// cell, one unclipped stroke over the whole exposed region, then the current cell's frame.
class ReferenceWall : public Wall
{
public:
    int borderWidth = 1;
    QColor border = Qt::black;
    QColor current = Qt::white;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const double m = 0.5 * borderWidth;
        QPainterPath path;
        for (QWidget *cell : visibleWidgets()) {
            const QRectF r = QRectF(cell->geometry()).adjusted(-m, -m, m, m);
            path.moveTo(r.topRight());
            path.lineTo(r.bottomRight());
            path.lineTo(r.bottomLeft());
        }
        const QRectF view = QRectF(rect()).adjusted(m, m, -m, -m);
        path.moveTo(view.bottomLeft());
        path.lineTo(view.topLeft());
        path.lineTo(view.topRight());

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border);
        painter.drawPath(path);
        if (currentWidget() && visibleWidgets().size() > 1) {
            const QRectF frame = QRectF(currentWidget()->geometry()).adjusted(-m, -m, m, m);
            painter.setPen(current);
            painter.drawRects(&frame, 1);
        }
    }
};

void layOut(Wall *wall, int borderWidth, int mode, const QList<QRect> &rects)
{
    wall->setBorderWidth(borderWidth);
    wall->setBorderColor(Qt::red, Qt::yellow);
    wall->resize(643, 367);
    wall->show();
    QVERIFY(QTest::qWaitForWindowExposed(wall));
    if (rects.isEmpty()) {
        wall->setWidgetGridMode(QMonitorView::SixtyFourGrid);
        // A current cell inside the wall, so that its frame meets other lines.
        wall->setCurrentWidget(wall->widgets().at(9));
        wall->setWidgetGridMode(QMonitorView::GridMode(mode));
    } else {
        wall->setWidgetGridRects(rects);
    }
    QCoreApplication::processEvents();
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Regions a paint of the wall meets: one cell after a frame, several cells at once, a strip
// across gaps, a rectangle cutting lines at odd places.
QList<QRegion> partialRegions(Wall *wall)
{
    const QList<QWidget *> cells = wall->visibleWidgets();
    QRegion several;
    for (int i = 0; i < cells.size(); i += 3)
        several += cells.at(i)->geometry();
    return { QRegion(cells.last()->geometry()), several, QRegion(0, 100, wall->width(), 40),
             QRegion(37, 11, 201, 173) + QRegion(400, 200, 90, 160) };
}

// Records the hide and show events of every pool cell, and whether the native windows of the
// cells were unmapped.
class EventLog : public QObject
{
public:
    explicit EventLog(const QList<QWidget *> &cells) : m_cells(cells)
    {
        for (QWidget *cell : cells) {
            cell->installEventFilter(this);
            if (!cell->windowHandle())
                continue;
            connect(cell->windowHandle(), &QWindow::visibleChanged, this, [this, cell](bool on) {
                if (!on)
                    unmapped.append(cell);
            });
        }
    }

    QStringList events;
    QList<QWidget *> unmapped;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show) {
            const int index = m_cells.indexOf(static_cast<QWidget *>(watched));
            events.append(QStringLiteral("%1 %2").arg(
                event->type() == QEvent::Hide ? QStringLiteral("hide") : QStringLiteral("show"),
                QString::number(index)));
        }
        return false;
    }

private:
    QList<QWidget *> m_cells;
};

// What a layout change owes the cells: a hide event for every cell of the old layout, in cell
// order, then a show event for every cell of the new one.
QStringList layoutChangeEvents(const QList<QWidget *> &pool, const QList<QWidget *> &before,
                               const QList<QWidget *> &after)
{
    QStringList events;
    for (QWidget *cell : before)
        events.append(QStringLiteral("hide %1").arg(pool.indexOf(cell)));
    for (QWidget *cell : after)
        events.append(QStringLiteral("show %1").arg(pool.indexOf(cell)));
    return events;
}

// A wall of native surfaces in SixteenGrid, shown; none if it is not exposed.
std::unique_ptr<Wall> nativeWall()
{
    auto wall = std::make_unique<Wall>(16, true);
    wall->resize(400, 300);
    wall->show();
    if (!QTest::qWaitForWindowExposed(wall.get()))
        return nullptr;
    wall->setWidgetGridMode(QMonitorView::SixteenGrid);
    return wall;
}

// Drops the cell at `from` onto the cell at `to` inside the wall's own running drag.
void dragSwap(QMonitorView *wall, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(wall, Qt::LeftButton, Qt::NoModifier, from);
    QTimer::singleShot(0, wall, [wall, to] {
        const QMimeData *data = wall->findChild<QDrag *>()->mimeData();
        QDragEnterEvent enter(to, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wall, &enter);
        QDropEvent drop(to, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wall, &drop);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(wall, &escape);
    });
    const QPoint moved = from + QPoint(QApplication::startDragDistance(), 0);
    QMouseEvent move(QEvent::MouseMove, moved, wall->mapToGlobal(moved), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(wall, &move);
    QTest::mouseRelease(wall, Qt::LeftButton, Qt::NoModifier, from);
}

} // namespace

Q_DECLARE_METATYPE(QList<QRect>)

class tst_MonitorWallPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsAsTheWholeGrid_data();
    void paintsAsTheWholeGrid();
    void cellsGetLayoutEvents_data();
    void cellsGetLayoutEvents();
    void swapKeepsNativeWindowsMapped();
    void swapRepaintsAsTheWholeWall_data();
    void swapRepaintsAsTheWholeWall();
    void swapPlacesAsTheWholeLayout_data();
    void swapPlacesAsTheWholeLayout();
};

void tst_MonitorWallPaint::paintsAsTheWholeGrid_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<int>("borderWidth");

    const QList<int> modes = { 1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64 };
    for (int border : { 1, 2, 3 }) {
        for (int mode : modes) {
            QTest::addRow("mode %d, border %d", mode, border) << mode << QList<QRect>() << border;
        }
    }
    // Overlapping and gapped rectangles from a host.
    const QList<QRect> custom = { QRect(0, 0, 3, 2), QRect(2, 1, 2, 2), QRect(0, 3, 1, 1),
                                  QRect(3, 3, 1, 1) };
    QTest::newRow("custom rects, border 1") << 0 << custom << 1;
    QTest::newRow("custom rects, border 4") << 0 << custom << 4;
}

// The whole wall as grabbed, and every partial repaint laid over the reference, must be the
// reference's pixels exactly.
void tst_MonitorWallPaint::paintsAsTheWholeGrid()
{
    QFETCH(int, mode);
    QFETCH(QList<QRect>, rects);
    QFETCH(int, borderWidth);

    Wall wall;
    ReferenceWall reference;
    reference.borderWidth = borderWidth;
    reference.border = Qt::red;
    reference.current = Qt::yellow;
    layOut(&wall, borderWidth, mode, rects);
    layOut(&reference, borderWidth, mode, rects);
    QCOMPARE(wall.visibleWidgets().size(), reference.visibleWidgets().size());

    const QImage expected = grabbed(&reference);
    QCOMPARE(grabbed(&wall), expected);

    for (const QRegion &region : partialRegions(&wall)) {
        QImage painted = expected;
        // render() places the region's top-left corner at the offset.
        wall.render(&painted, region.boundingRect().topLeft(), region);
        QCOMPARE(painted, expected);
    }
}

void tst_MonitorWallPaint::cellsGetLayoutEvents_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    QTest::newRow("16 to 4") << 16 << 4;
    QTest::newRow("4 to 16") << 4 << 16;
    QTest::newRow("9 to 9 again") << 9 << 9;
    QTest::newRow("16 to one") << 16 << 1;
    QTest::newRow("one to 16") << 1 << 16;
}

// Every cell of the old layout gets a hide event and every cell of the new one a show event,
// the cells that stay included; only the cells that leave are hidden.
void tst_MonitorWallPaint::cellsGetLayoutEvents()
{
    QFETCH(int, from);
    QFETCH(int, to);

    std::unique_ptr<Wall> wall = nativeWall();
    QVERIFY(wall);
    wall->setCurrentWidget(wall->widgets().at(2));
    wall->setWidgetGridMode(QMonitorView::GridMode(from));
    const QList<QWidget *> pool = wall->widgets();
    const QList<QWidget *> before = wall->visibleWidgets();
    EventLog log(pool);

    wall->setWidgetGridMode(QMonitorView::GridMode(to));

    const QList<QWidget *> after = wall->visibleWidgets();
    QCOMPARE(after.size(), to);
    QCOMPARE(log.events, layoutChangeEvents(pool, before, after));
    for (QWidget *cell : pool)
        QCOMPARE(cell->isVisible(), after.contains(cell));
    for (QWidget *cell : std::as_const(log.unmapped))
        QVERIFY2(!after.contains(cell), "a cell that stays on the wall was unmapped");
}

// A drag-swap lays every cell out again: all of them get their events, none is unmapped, and
// the two swapped cells trade places.
void tst_MonitorWallPaint::swapKeepsNativeWindowsMapped()
{
    std::unique_ptr<Wall> wall = nativeWall();
    QVERIFY(wall);
    const QList<QWidget *> before = wall->visibleWidgets();
    const QRect first = before.at(0)->geometry();
    const QRect second = before.at(5)->geometry();
    EventLog log(before);

    dragSwap(wall.get(), first.center(), second.center());

    QList<QWidget *> swapped = before;
    swapped.swapItemsAt(0, 5);
    QCOMPARE(wall->visibleWidgets(), swapped);
    QCOMPARE(before.at(0)->geometry(), second);
    QCOMPARE(before.at(5)->geometry(), first);
    QCOMPARE(log.events, layoutChangeEvents(before, before, swapped));
    QVERIFY(log.unmapped.isEmpty());
    for (QWidget *cell : before)
        QVERIFY(cell->isVisible());
}

QTEST_MAIN(tst_MonitorWallPaint)

void tst_MonitorWallPaint::swapRepaintsAsTheWholeWall_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // The press makes the dragged cell current: its frame moves with it.
    QTest::newRow("3 x 3, neighbours") << 9 << 1 << 4 << 5;
    QTest::newRow("3 x 3, corner to corner, border 3") << 9 << 3 << 8 << 0;
    QTest::newRow("large cell onto a small one, border 4") << 6 << 4 << 0 << 5;
    QTest::newRow("small cell onto the large one, border 1") << 6 << 1 << 3 << 0;
    QTest::newRow("4 x 4, border 2") << 16 << 2 << 15 << 6;
}

// What a swap leaves on the screen, where only the swapped cells' surroundings are painted
// again, is what a repaint of the whole wall shows.
void tst_MonitorWallPaint::swapRepaintsAsTheWholeWall()
{
    QFETCH(int, mode);
    QFETCH(int, borderWidth);
    QFETCH(int, from);
    QFETCH(int, to);

    Wall wall(16);
    wall.setBorderColor(Qt::red, Qt::yellow);
    wall.resize(403, 303);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    layOut(&wall, borderWidth, mode, {});
    const QList<QWidget *> cells = wall.visibleWidgets();

    dragSwap(&wall, cells.at(from)->geometry().center(), cells.at(to)->geometry().center());
    QCOMPARE(wall.visibleWidgets().at(from), cells.at(to));
    QCOMPARE(wall.currentWidget(), cells.at(from));
    QCoreApplication::processEvents();

    const QImage shown =
        wall.screen()->grabWindow(wall.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), wall.size() * wall.devicePixelRatioF());
    QCOMPARE(shown, grabbed(&wall));
}

void tst_MonitorWallPaint::swapPlacesAsTheWholeLayout_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QSize>("fromMinimum");
    QTest::addColumn<int>("borderWidth");

    const QList<QRect> sixteen = { QRect(0, 0, 1, 1), QRect(1, 0, 1, 1), QRect(2, 0, 1, 1),
                                   QRect(3, 0, 1, 1), QRect(0, 1, 1, 1), QRect(1, 1, 1, 1),
                                   QRect(2, 1, 1, 1), QRect(3, 1, 1, 1) };
    const QList<QRect> oneLarge = { QRect(0, 0, 2, 2), QRect(2, 0, 1, 1), QRect(2, 1, 1, 1),
                                    QRect(0, 2, 1, 1), QRect(1, 2, 1, 1), QRect(2, 2, 1, 1) };
    const QList<QRect> twoLarge = { QRect(0, 0, 2, 2), QRect(2, 0, 2, 2), QRect(0, 2, 1, 1),
                                    QRect(1, 2, 1, 1), QRect(2, 2, 1, 1), QRect(3, 2, 1, 1) };
    QTest::newRow("alike neighbours") << sixteen << 1 << 6 << QSize() << 1;
    QTest::newRow("large cell onto a small one") << oneLarge << 0 << 4 << QSize() << 3;
    QTest::newRow("two large cells") << twoLarge << 0 << 1 << QSize() << 1;
    QTest::newRow("large cell onto a small one of two large") << twoLarge << 1 << 4 << QSize() << 2;
    // A cell wider and taller than its share: the grid's rows and columns follow it.
    QTest::newRow("a cell that needs more room") << sixteen << 1 << 6 << QSize(150, 120) << 1;
    QTest::newRow("the large cell needs more room") << oneLarge << 0 << 5 << QSize(330, 250) << 1;
    QTest::newRow("negative border") << sixteen << 0 << 7 << QSize() << -1;
}

// A swap moves the cells exactly where laying the whole grid out again puts them.
void tst_MonitorWallPaint::swapPlacesAsTheWholeLayout()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QSize, fromMinimum);
    QFETCH(int, borderWidth);

    Wall wall(16);
    wall.resize(403, 303);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    wall.setBorderWidth(borderWidth);
    wall.setWidgetGridRects(rects);
    const QList<QWidget *> cells = wall.visibleWidgets();
    if (fromMinimum.isValid())
        cells.at(from)->setMinimumSize(fromMinimum);
    QCoreApplication::processEvents();

    dragSwap(&wall, cells.at(from)->geometry().center(), cells.at(to)->geometry().center());
    QCOMPARE(wall.visibleWidgets().at(to), cells.at(from));
    QList<QRect> swapped;
    for (QWidget *cell : wall.visibleWidgets())
        swapped.append(cell->geometry());

    wall.setWidgetGridRects(rects);
    QList<QRect> laidOut;
    for (QWidget *cell : wall.visibleWidgets())
        laidOut.append(cell->geometry());
    QCOMPARE(swapped, laidOut);
}

#include "tst_monitorwallpaint.moc"
