// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Switching the monitor wall's layout with a live video surface in every
// cell: the library's pooled wall against a hand-written wall that rebuilds
// its grid layout and recreates its cells on every switch. Every cell holds
// a native child window, as video sinks do. Run on a real window system
// (xcb): the cell swap is a drop inside a running drag.

#include "benchmemory.h"
#include "monitorfixtures.h"

#include <qmonitorview.h>
#include <qmonitorwidget.h>

#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

namespace {

const QSize WallSize(1280, 720);
constexpr int PoolSize = 64;

// The library's wall: the pool of camera cells, kept through every switch.
using CameraWall = CellWall<NativeSurfaceCell>;

// What a wall often looks like when written by hand: every switch throws the layout
// and the cells away and builds them anew.
class PeerWall : public QWidget
{
public:
    PeerWall() { showCells(4); }

    void showCells(int count)
    {
        qDeleteAll(m_cells);
        m_cells.clear();
        for (int i = 0; i < count; ++i)
            m_cells.append(new NativeSurfaceCell(this));
        relayout();
    }

    // A swap only reorders the cells, but the grid is built anew all the same.
    void swapCells(int first, int second)
    {
        m_cells.swapItemsAt(first, second);
        relayout();
    }

    QList<QWidget *> cells() const { return m_cells; }

private:
    void relayout()
    {
        delete layout();
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(1, 1, 1, 1);
        grid->setSpacing(1);
        const int columns = m_cells.size() <= 4 ? 2 : 8;
        for (int i = 0; i < m_cells.size(); ++i) {
            grid->addWidget(m_cells.at(i), i / columns, i % columns);
            m_cells.at(i)->show();
        }
        grid->setGeometry(rect());
    }

    QList<QWidget *> m_cells;
};

// A pooled grid: 64 cells in one grid layout, built once; a swap moves the two cells to each
// other's places in it.
class PooledWall : public QWidget
{
public:
    PooledWall() : m_pGrid(new QGridLayout(this))
    {
        m_pGrid->setContentsMargins(1, 1, 1, 1);
        m_pGrid->setSpacing(1);
        for (int i = 0; i < PoolSize; ++i)
            m_pGrid->addWidget(new NativeSurfaceCell(this), i / 8, i % 8);
    }

    void swapCells(int first, int second)
    {
        QWidget *a = m_pGrid->itemAtPosition(first / 8, first % 8)->widget();
        QWidget *b = m_pGrid->itemAtPosition(second / 8, second % 8)->widget();
        m_pGrid->removeWidget(a);
        m_pGrid->removeWidget(b);
        m_pGrid->addWidget(b, first / 8, first % 8);
        m_pGrid->addWidget(a, second / 8, second % 8);
        m_pGrid->setGeometry(rect());
    }

private:
    QGridLayout *m_pGrid;
};

// The paint that a change asks for, as the next event-loop pass would run it.
void paintNow(QWidget *widget)
{
    QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

// Every deferred layout, move and paint done, as after a few event-loop passes.
void settle(QWidget *widget)
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        paintNow(widget);
    }
}

QList<WId> surfaceIds(const QList<QWidget *> &cells)
{
    QList<WId> ids;
    for (QWidget *cell : cells)
        ids.append(static_cast<QMonitorWidget *>(cell)->displayWidget()->winId());
    return ids;
}

bool showAndWait(QWidget *widget)
{
    widget->resize(WallSize);
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

QPoint centreOf(const QWidget *widget)
{
    return widget->geometry().center();
}

} // namespace

class BenchMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void librarySwitch();
    void peerSwitch();
    void librarySwap();
    void peerSwap();
    void peerPooledSwap();
    void libraryMemory();
};

// One round trip, FourGrid to SixtyFourGrid and back; the surfaces keep their windows.
void BenchMonitor::librarySwitch()
{
    CameraWall wall(PoolSize);
    QVERIFY(showAndWait(&wall));
    wall.setWidgetGridMode(QMonitorView::SixtyFourGrid);
    wall.setWidgetGridMode(QMonitorView::FourGrid);
    const QList<WId> before = surfaceIds(wall.widgets());

    QBENCHMARK
    {
        wall.setWidgetGridMode(QMonitorView::SixtyFourGrid);
        wall.setWidgetGridMode(QMonitorView::FourGrid);
    }
    QCOMPARE(wall.visibleWidgets().size(), 4);
    QCOMPARE(surfaceIds(wall.widgets()), before);
}

void BenchMonitor::peerSwitch()
{
    PeerWall wall;
    QVERIFY(showAndWait(&wall));

    QBENCHMARK
    {
        wall.showCells(64);
        wall.showCells(4);
    }
    QCOMPARE(wall.cells().size(), 4);
}

// Swaps cells 0 and 1 of the 64-cell layout by a drop inside a running drag, as the
// user does; the measured block is the drag's entry into the wall and the drop.
void BenchMonitor::librarySwap()
{
    CameraWall wall(PoolSize);
    QVERIFY(showAndWait(&wall));
    wall.setWidgetGridMode(QMonitorView::SixtyFourGrid);
    const QList<QWidget *> cells = wall.visibleWidgets();
    const QPoint from = centreOf(cells.at(0));
    const QPoint to = centreOf(cells.at(1));
    // The wall is on the screen and the press's repaint done before the user drags.
    settle(&wall);
    QTest::mousePress(&wall, Qt::LeftButton, Qt::NoModifier, from);
    settle(&wall);

    auto *drag = new QDrag(&wall);
    auto *mimeData = new QMimeData;
    drag->setMimeData(mimeData);
    bool swapped = false;
    QTimer::singleShot(0, &wall, [&] {
        QBENCHMARK
        {
            // Qt delivers a drop to the widget that accepted the drag's entry.
            QDragEnterEvent enter(to, Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&wall, &enter);
            QDropEvent drop(to, Qt::MoveAction, mimeData, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&wall, &drop);
            swapped = drop.isAccepted();
            paintNow(&wall);
        }
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&wall, &escape);
    });
    drag->exec(Qt::MoveAction);
    QTest::mouseRelease(&wall, Qt::LeftButton, Qt::NoModifier, from);

    // Each drop swaps the first two cells again; the rest of the wall never moves.
    QVERIFY(swapped);
    const QList<QWidget *> after = wall.visibleWidgets();
    QVERIFY((after.at(0) == cells.at(1) && after.at(1) == cells.at(0)) ||
            (after.at(0) == cells.at(0) && after.at(1) == cells.at(1)));
    QCOMPARE(after.mid(2), cells.mid(2));
}

void BenchMonitor::peerSwap()
{
    PeerWall wall;
    QVERIFY(showAndWait(&wall));
    wall.showCells(64);
    settle(&wall);

    QBENCHMARK
    {
        wall.swapCells(0, 1);
        paintNow(&wall);
    }
    QCOMPARE(wall.cells().size(), 64);
}

void BenchMonitor::peerPooledSwap()
{
    PooledWall wall;
    QVERIFY(showAndWait(&wall));
    settle(&wall);

    QBENCHMARK
    {
        wall.swapCells(0, 1);
        paintNow(&wall);
    }
    QCOMPARE(wall.findChildren<NativeSurfaceCell *>().size(), 64);
}

// Heap and peak resident size added by a 64-cell wall showing all its cells. Run alone.
void BenchMonitor::libraryMemory()
{
    const qint64 heapBefore = heapInUse();
    const qint64 peakBefore = peakResidentBytes();
    CameraWall wall(PoolSize);
    QVERIFY(showAndWait(&wall));
    wall.setWidgetGridMode(QMonitorView::SixtyFourGrid);
    QCoreApplication::processEvents();
    qInfo("MEMORY wall cells %d heap-bytes %lld peak-bytes %lld", PoolSize,
          heapInUse() - heapBefore, peakResidentBytes() - peakBefore);
}

QTEST_MAIN(BenchMonitor)
#include "bench_monitor.moc"
