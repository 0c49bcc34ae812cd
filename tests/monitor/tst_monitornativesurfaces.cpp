// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Video sinks render into the window id of a cell's display surface, so the wall must
// keep every surface's native window, id and all, through any change of layout.

#include "monitorfixtures.h"

#include <qmonitorview.h>
#include <qmonitorwidget.h>

#include <QPointer>
#include <QWindow>
#include <QtTest>

namespace {

// The wall of a video client: 64 cells, each with a native surface.
using SurfaceWall = CellWall<NativeSurfaceCell>;

QWidget *surfaceOf(QWidget *cell)
{
    return static_cast<QMonitorWidget *>(cell)->displayWidget();
}

// The native window behind each surface, as a sink would have taken it.
struct SurfaceWindow
{
    QPointer<QWidget> surface;
    QPointer<QWindow> window;
    WId id;
};

QList<SurfaceWindow> surfaceWindows(SurfaceWall *wall)
{
    QList<SurfaceWindow> windows;
    for (QWidget *cell : wall->widgets()) {
        QWidget *surface = surfaceOf(cell);
        windows.append({ surface, surface->windowHandle(), surface->internalWinId() });
    }
    return windows;
}

// A step of the user's or host's: a grid mode, or 0 for a double-click on the current cell.
using Steps = QList<int>;

} // namespace

class tst_MonitorNativeSurfaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsWindowIds_data();
    void keepsWindowIds();
};

void tst_MonitorNativeSurfaces::keepsWindowIds_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("shownCells");

    QTest::newRow("four to sixty-four and back") << Steps { 64, 4, 64, 4 } << 4;
    QTest::newRow("every mode") << Steps { 6, 8, 9, 13, 16, 20, 25, 36, 64, 1 } << 1;
    QTest::newRow("cell alone and back") << Steps { 64, 0, 0 } << 64;
    QTest::newRow("one grid then sixteen") << Steps { 1, 16 } << 16;
}

void tst_MonitorNativeSurfaces::keepsWindowIds()
{
    QFETCH(Steps, steps);
    QFETCH(int, shownCells);

    SurfaceWall wall(64);
    wall.resize(640, 480);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    const QList<SurfaceWindow> before = surfaceWindows(&wall);
    for (const SurfaceWindow &window : before) {
        QVERIFY(window.window);
        QVERIFY(window.id != 0);
    }

    for (int step : steps) {
        if (step == 0) {
            QWidget *current = wall.currentWidget();
            QTest::mouseDClick(&wall, Qt::LeftButton, Qt::NoModifier, current->geometry().center());
        } else {
            wall.setWidgetGridMode(QMonitorView::GridMode(step));
        }
    }
    QCOMPARE(wall.visibleWidgets().size(), shownCells);

    const QList<SurfaceWindow> after = surfaceWindows(&wall);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QVERIFY2(before.at(i).surface && before.at(i).window,
                 qPrintable(QStringLiteral("surface %1 lost its window").arg(i)));
        QCOMPARE(after.at(i).window, before.at(i).window);
        QCOMPARE(after.at(i).id, before.at(i).id);
    }
    // The surfaces of the cells on show are on screen; the others are not. The cells are
    // native windows too (Qt makes a native widget's ancestors native), hidden with their cell.
    for (QWidget *cell : wall.widgets()) {
        const bool shown = wall.visibleWidgets().contains(cell);
        QVERIFY(cell->windowHandle());
        QCOMPARE(cell->windowHandle()->isVisible(), shown);
        QCOMPARE(surfaceOf(cell)->isVisible(), shown);
    }
}

QTEST_MAIN(tst_MonitorNativeSurfaces)
#include "tst_monitornativesurfaces.moc"
