// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "keyboardtestsupport.h"

#include <qscaledarea.h>

#include <QScrollBar>
#include <QtTest>

#include <limits>
#include <utility>

// Opens the protected parts of the area to the tests and answers its questions about sizes from
// plain members, so that a test can choose the limits and change them while the area is in use.
class TestArea : public QScaledArea
{
public:
    TestArea(const QSize &normal, const QSize &maximum, QWidget *parent = nullptr)
        : QScaledArea(parent), m_normal(normal), m_maximum(maximum)
    {
        // Called here and not left to the base constructor, where virtual calls would not yet
        // reach the overrides below. By now m_normal and m_maximum are set, so those overrides can
        // answer.
        init();
    }

    using QScaledArea::compareSize;
    using QScaledArea::isScaledSizeVaild;

    // When set, the normal size follows the area's own size, as a fit-to-window view does.
    bool m_bNormalFollowsArea = false;
    // Changing this does not resize anything by itself; the area sees the new value when it next
    // calls minimumScaledSize().
    QSize m_normal;
    QSize m_maximum;

protected:
    QWidget *createScaledWidget(QWidget *parent) override { return new QWidget(parent); }
    QSize minimumScaledSize() override
    {
        // An area of 420 x 320 thus has a normal size of 400 x 300, the same pair that most tests
        // with a fixed normal size use.
        return m_bNormalFollowsArea ? size() - QSize(20, 20) : m_normal;
    }
    QSize maximumScaledSize() override { return m_maximum; }
};

// Counts the mouse events that the area leaves to its parent.
class MouseRecorder : public QWidget
{
public:
    int m_nEvents = 0;

protected:
    // The handlers do not ignore the event, so it stops here and is counted once.
    void mousePressEvent(QMouseEvent *) override { ++m_nEvents; }
    void mouseMoveEvent(QMouseEvent *) override { ++m_nEvents; }
    void mouseReleaseEvent(QMouseEvent *) override { ++m_nEvents; }
};

class tst_QScaledArea : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compareSize_data();
    void compareSize();
    void isScaledSizeVaild_data();
    void isScaledSizeVaild();
    void wheelZoom_data();
    void wheelZoom();
    void keys_data();
    void keys();
    void zoomKeepsPointUnderCursor_data();
    void zoomKeepsPointUnderCursor();
    void absurdWheelDelta_data();
    void absurdWheelDelta();
    void stepBelowRaisedMinimumRefused();
    void pan_data();
    void pan();
    void secondButtonSuspendsPan();
    void cursorAfterPanFollowsViewport();
    void resizeFollowsNormalSize();
    void resetState();

private:
    // These helpers are plain private methods, not slots, so Qt Test does not run them as tests.
    void showArea(TestArea &area, const QSize &size);
    void placeCursor(TestArea &area, const QPoint &viewportPos);
    void wheel(TestArea &area, int angleDelta);
    QPoint scrollValues(TestArea &area);
    void mouse(TestArea &area, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               const QPoint &viewportPos, const QPoint &globalPos);
};

void tst_QScaledArea::showArea(TestArea &area, const QSize &size)
{
    area.resize(size);
    // For an area without a parent this is the area itself. In pan() it is the host, which must
    // get the same size to show the whole area.
    QWidget *window = area.window();
    window->resize(area.size());
    window->move(100, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_QScaledArea::placeCursor(TestArea &area, const QPoint &viewportPos)
{
    // The mapping depends on where the window is, so showArea() must come first. The real cursor
    // is moved, because wheel() takes its position from QCursor.
    const QPoint global = area.viewport()->mapToGlobal(viewportPos);
    QCursor::setPos(global);
    // The window system may move the cursor with a delay, so the position is polled before any
    // wheel event relies on it.
    QTRY_COMPARE(QCursor::pos(), global);
}

void tst_QScaledArea::wheel(TestArea &area, int angleDelta)
{
    const QPoint global = QCursor::pos();
    // An angle delta of 120 is one notch of a common wheel. The pixel delta is left empty, so the
    // angle is the only measure of the turn.
    QWheelEvent event(area.viewport()->mapFromGlobal(global), global, QPoint(),
                      QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent() returns after the event has been handled, so callers can compare sizes straight
    // away.
    QApplication::sendEvent(area.viewport(), &event);
}

QPoint tst_QScaledArea::scrollValues(TestArea &area)
{
    return QPoint(area.horizontalScrollBar()->value(), area.verticalScrollBar()->value());
}

// Mouse events reach the area through its viewport, as the user's do.
void tst_QScaledArea::mouse(TestArea &area, QEvent::Type type, Qt::MouseButton button,
                            Qt::MouseButtons buttons, const QPoint &viewportPos,
                            const QPoint &globalPos)
{
    // The viewport position serves as both local and scene position; the global one is passed
    // separately so that a test can move the mouse on the screen alone.
    QMouseEvent event(type, viewportPos, viewportPos, globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &event);
}

void tst_QScaledArea::compareSize_data()
{
    QTest::addColumn<QSize>("a");
    QTest::addColumn<QSize>("b");
    QTest::addColumn<int>("result");

    // The rows describe a result of -1 as soon as one dimension is smaller, 0 when both are equal
    // and 1 otherwise. This is no true ordering: 500 x 200 against 400 x 300 gives -1, and so does
    // the reverse, being narrower.
    QTest::newRow("wider but lower") << QSize(500, 200) << QSize(400, 300) << -1;
    QTest::newRow("narrower but higher") << QSize(300, 400) << QSize(400, 300) << -1;
    QTest::newRow("equal") << QSize(400, 300) << QSize(400, 300) << 0;
    QTest::newRow("one wider") << QSize(401, 300) << QSize(400, 300) << 1;
    QTest::newRow("one higher") << QSize(400, 301) << QSize(400, 300) << 1;
    QTest::newRow("larger in both") << QSize(800, 600) << QSize(400, 300) << 1;
    QTest::newRow("one narrower") << QSize(399, 300) << QSize(400, 300) << -1;
    QTest::newRow("one lower") << QSize(400, 299) << QSize(400, 300) << -1;
}

void tst_QScaledArea::compareSize()
{
    QFETCH(QSize, a);
    QFETCH(QSize, b);
    QFETCH(int, result);
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    QCOMPARE(area.compareSize(a, b), result);
}

void tst_QScaledArea::isScaledSizeVaild_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("valid");

    // Both limits are themselves valid. The rows fit two comparisons by compareSize(): not smaller
    // than the minimum and not larger than the maximum. So 1000 x 200 fails on its height against
    // the minimum, although it is much wider.
    QTest::newRow("minimum") << QSize(400, 300) << true;
    QTest::newRow("maximum") << QSize(1600, 1200) << true;
    QTest::newRow("between") << QSize(800, 600) << true;
    QTest::newRow("below the minimum") << QSize(399, 300) << false;
    QTest::newRow("past the maximum") << QSize(1600, 1201) << false;
    QTest::newRow("wide but too low") << QSize(1000, 200) << false;
    // Lower than the maximum counts as smaller, however wide.
    QTest::newRow("too wide but lower") << QSize(1700, 1000) << true;
}

void tst_QScaledArea::isScaledSizeVaild()
{
    QFETCH(QSize, size);
    QFETCH(bool, valid);
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    QCOMPARE(area.isScaledSizeVaild(size), valid);
}

void tst_QScaledArea::wheelZoom_data()
{
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<QSize>("normal");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<int>("cursor");

    const QSize area(420, 320);
    const QSize normal(400, 300);
    // Each notch adds a tenth of the current size: 400 x 300 becomes 440 x 330, then 484 x 363.
    QTest::newRow("two notches up")
        << area << normal << QList<int> { 120, 120 } << QList<QSize> { { 440, 330 }, { 484, 363 } }
        << int(Qt::OpenHandCursor);
    // A notch down from 440 x 330 would give 396 x 297, which is below normal, so the content
    // takes the normal size and the zoom ends.
    QTest::newRow("down below normal snaps back")
        << area << normal << QList<int> { 120, -120 } << QList<QSize> { { 440, 330 }, { 400, 300 } }
        << int(Qt::ArrowCursor);
    // Notches within one event add up instead of compounding: two give a factor of 1.2 and 480 x
    // 360, not the 484 x 363 of two separate events.
    QTest::newRow("two notches in one event")
        << area << normal << QList<int> { 240, -240 } << QList<QSize> { { 480, 360 }, { 400, 300 } }
        << int(Qt::ArrowCursor);
    QTest::newRow("down at normal") << area << normal << QList<int> { -120 }
                                    << QList<QSize> { { 400, 300 } } << int(Qt::ArrowCursor);
    QTest::newRow("half notch at normal") << area << normal << QList<int> { 60 }
                                          << QList<QSize> { { 400, 300 } } << int(Qt::ArrowCursor);
    QTest::newRow("half notch while zoomed")
        << area << normal << QList<int> { 120, 60 } << QList<QSize> { { 440, 330 }, { 440, 330 } }
        << int(Qt::OpenHandCursor);
    // The division by 120 drops the fraction towards zero, so -119 counts as no notch. Rounding
    // down would make it a full one and snap back to normal.
    QTest::newRow("almost a notch down truncates to none")
        << area << normal << QList<int> { 120, -119 } << QList<QSize> { { 440, 330 }, { 440, 330 } }
        << int(Qt::OpenHandCursor);
    // The open hand needs zoomed content that is larger than the viewport; 440 x 330 fits in 600 x
    // 500, so there is nothing to pan.
    QTest::newRow("zoomed content within the viewport")
        << QSize(600, 500) << normal << QList<int> { 120 } << QList<QSize> { { 440, 330 } }
        << int(Qt::ArrowCursor);
    // A tenth more is 441.1 x 331.1, rounded to 441 x 331. The largest size of ratio 401:301
    // within that is 440 x 331, as 331 * 401 / 301 is 440.97, cut to 440.
    QTest::newRow("content keeps its own aspect ratio")
        << area << QSize(401, 301) << QList<int> { 120 } << QList<QSize> { { 440, 331 } }
        << int(Qt::OpenHandCursor);
    // A refused step leaves the size alone instead of cutting 1650 down to 1600. The arrow stays
    // although the content is larger than the area, because it is not zoomed.
    QTest::newRow("step past the maximum refused")
        << area << QSize(1500, 1125) << QList<int> { 120 } << QList<QSize> { { 1500, 1125 } }
        << int(Qt::ArrowCursor);
    // The third step gives 1597.2 x 1197.9, rounded to 1597 x 1198 and just within 1600 x 1200;
    // the fourth would pass the maximum.
    QTest::newRow("up to the maximum, then refused")
        << area << QSize(1200, 900) << QList<int> { 120, 120, 120, 120 }
        << QList<QSize> { { 1320, 990 }, { 1452, 1089 }, { 1597, 1198 }, { 1597, 1198 } }
        << int(Qt::OpenHandCursor);
}

void tst_QScaledArea::wheelZoom()
{
    QFETCH(QSize, areaSize);
    QFETCH(QSize, normal);
    QFETCH(QList<int>, deltas);
    QFETCH(QList<QSize>, sizes);
    QFETCH(int, cursor);

    TestArea area(normal, QSize(1600, 1200));
    showArea(area, areaSize);
    QCOMPARE(area.widget()->size(), normal);
    placeCursor(area, area.viewport()->rect().center());

    for (int i = 0; i < deltas.size(); ++i) {
        wheel(area, deltas.at(i));
        QCOMPARE(area.widget()->size(), sizes.at(i));
    }
    QCOMPARE(area.cursor().shape(), Qt::CursorShape(cursor));
}

void tst_QScaledArea::keys_data()
{
    QTest::addColumn<QSize>("normal");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("scroll");

    // An image viewer's keys, with the wheel's steps and limits, about the viewport's centre;
    // the arrows and pages pan as the scroll bars step (20 pixels, a viewport's height).
    const QSize normal(400, 300);
    // The centre of a 420 x 320 viewport is (209, 159) in whole pixels, which is content point
    // (199, 149) at the start. Scaled by 1.1 it becomes (219, 164), so the scroll bars must stand
    // at (10, 5) to keep it there.
    QTest::newRow("zoom in") << normal << "Ctrl++" << QSize(440, 330) << QPoint(10, 5);
    QTest::newRow("zoom in, typed with Shift")
        << normal << "Ctrl+Shift++" << QSize(440, 330) << QPoint(10, 5);
    QTest::newRow("zoom in by equals")
        << normal << "Ctrl+=, Ctrl+=" << QSize(484, 363) << QPoint(32, 21);
    // From 484 x 363 a notch down gives 435.6 x 326.7, rounded to 436 x 327. That is still above
    // normal, so the content does not snap back.
    QTest::newRow("zoom out") << normal << "Ctrl++, Ctrl++, Ctrl+-" << QSize(436, 327)
                              << QPoint(8, 3);
    QTest::newRow("zoom out below normal snaps back")
        << normal << "Ctrl++, Ctrl+-" << normal << QPoint(0, 0);
    QTest::newRow("zoom out at normal") << normal << "Ctrl+-" << normal << QPoint(0, 0);
    QTest::newRow("Ctrl+0 back to normal")
        << normal << "Ctrl++, Ctrl++, Ctrl+0" << normal << QPoint(0, 0);
    // The scroll ranges end at 1080 and 805. keys() starts in their middle, and a refused zoom
    // must not move the content from there.
    QTest::newRow("step past the maximum refused")
        << QSize(1500, 1125) << "Ctrl++" << QSize(1500, 1125) << QPoint(540, 402);
    // Three zooms leave the bars at (56, 39). One step right adds 20 and two steps down add 40,
    // which reaches the vertical end, 399 - 320 = 79, exactly.
    QTest::newRow("arrows pan while zoomed")
        << normal << "Ctrl++, Ctrl++, Ctrl++, Right, Down, Down" << QSize(532, 399)
        << QPoint(76, 79);
    QTest::newRow("arrows stop at the content's edge")
        << normal << "Ctrl++, Left, Up" << QSize(440, 330) << QPoint(0, 0);
    // The vertical range is 880 and starts at 440: the pages lead to 760, then to 880 instead of
    // 1080, then back to 560. No zoom is needed for this, only content larger than the viewport.
    QTest::newRow("page down and up, stopping at the end")
        << QSize(800, 1200) << "PgDown, PgDown, PgUp" << QSize(800, 1200) << QPoint(190, 560);
    QTest::newRow("arrows at normal do nothing")
        << normal << "Right, Down, PgDown" << normal << QPoint(0, 0);
}

void tst_QScaledArea::keys()
{
    QFETCH(QSize, normal);
    QFETCH(QString, keys);
    QFETCH(QSize, size);
    QFETCH(QPoint, scroll);

    TestArea area(normal, QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    // Starting halfway leaves room to scroll both ways. Where the content fits, the maximum is 0
    // and these lines change nothing.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum() / 2);
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum() / 2);
    pressKeys(&area, keyPresses(keys));
    QCOMPARE(area.widget()->size(), size);
    QCOMPARE(scrollValues(area), scroll);
}

void tst_QScaledArea::zoomKeepsPointUnderCursor_data()
{
    QTest::addColumn<QPoint>("cursorPos");
    QTest::addColumn<QList<QPoint>>("pointsUnderCursor");

    // The content (400 x 300) starts centred at (10, 10) in the 420 x 320 viewport.
    QTest::newRow("centre") << QPoint(210, 160)
                            << QList<QPoint> { { 220, 165 }, { 242, 182 }, { 266, 200 } };
    QTest::newRow("lower right") << QPoint(300, 200)
                                 << QList<QPoint> { { 319, 209 }, { 351, 230 }, { 386, 253 } };
    QTest::newRow("upper left") << QPoint(150, 120)
                                << QList<QPoint> { { 154, 121 }, { 169, 133 }, { 186, 146 } };
    // Outside the content: the scroll range stops at the content's corner.
    QTest::newRow("corner, clamped")
        << QPoint(0, 0) << QList<QPoint> { { 0, 0 }, { 0, 0 }, { 0, 0 } };
}

void tst_QScaledArea::zoomKeepsPointUnderCursor()
{
    QFETCH(QPoint, cursorPos);
    QFETCH(QList<QPoint>, pointsUnderCursor);

    TestArea area(QSize(400, 300), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, cursorPos);
    // Read once, since the cursor stays put: what changes is the content beneath it, and mapping
    // this point into the content widget shows which part is there now.
    const QPoint global = QCursor::pos();

    for (const QPoint &expected : std::as_const(pointsUnderCursor)) {
        wheel(area, 120);
        QCOMPARE(area.widget()->mapFromGlobal(global), expected);
    }
}

void tst_QScaledArea::absurdWheelDelta_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<QSize>("size");

    // Far too many notches for an int size: a zoom in is refused, a zoom out snaps back.
    const int notches = std::numeric_limits<int>::max() / 120;
    // That is 17895697 notches, a factor of about 1.8 million, which takes a width of 1320 past
    // the largest int. The delta itself still fits, as the division and the product round it down
    // to 2147483640.
    QTest::newRow("in") << notches * 120 << QSize(1320, 990);
    QTest::newRow("out") << -notches * 120 << QSize(1200, 900);
}

void tst_QScaledArea::absurdWheelDelta()
{
    QFETCH(int, delta);
    QFETCH(QSize, size);

    TestArea area(QSize(1200, 900), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    // One ordinary notch first, so that a refusal, which keeps 1320 x 990, differs from a snap
    // back to 1200 x 900.
    wheel(area, 120);
    QCOMPARE(area.widget()->size(), QSize(1320, 990));

    wheel(area, delta);
    QCOMPARE(area.widget()->size(), size);
}

// The minimum is asked anew at every step: one raised since the last resize refuses a step
// that stays below it, although the step is above the normal size of that resize.
void tst_QScaledArea::stepBelowRaisedMinimumRefused()
{
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    // Nothing is resized after this, so the content is still 400 x 300 and each step below is
    // reckoned from there.
    area.m_normal = QSize(500, 400);

    wheel(area, 120);
    QCOMPARE(area.widget()->size(), QSize(400, 300));
    // Three notches give 520 x 390: wide enough, but lower than the new minimum of 400, so the
    // step is refused. Four give 560 x 420, which passes in both dimensions.
    wheel(area, 360);
    QCOMPARE(area.widget()->size(), QSize(400, 300));
    wheel(area, 480);
    QCOMPARE(area.widget()->size(), QSize(560, 420));
}

void tst_QScaledArea::pan_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("pans");

    QTest::newRow("left, zoomed") << int(Qt::LeftButton) << true << true;
    QTest::newRow("right, zoomed") << int(Qt::RightButton) << true << false;
    QTest::newRow("middle, zoomed") << int(Qt::MiddleButton) << true << false;
    QTest::newRow("left, content fits") << int(Qt::LeftButton) << false << false;
}

void tst_QScaledArea::pan()
{
    QFETCH(int, button);
    QFETCH(bool, zoomed);
    QFETCH(bool, pans);
    const Qt::MouseButton mouseButton = Qt::MouseButton(button);

    // The host must be declared before its child: locals are destroyed in reverse order, so the
    // area leaves the host first and the host does not try to delete an object on the stack.
    MouseRecorder host;
    TestArea area(QSize(400, 300), QSize(1600, 1200), &host);
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    if (zoomed) {
        // At 484 x 363 the scroll ranges are 64 and 43, which leaves room for the whole pan below
        // without reaching an end.
        wheel(area, 120);
        wheel(area, 120);
        QCOMPARE(area.widget()->size(), QSize(484, 363));
    }

    const QPoint start = scrollValues(area);
    const QPoint local(210, 160);
    const QPoint global = area.viewport()->mapToGlobal(local);
    mouse(area, QEvent::MouseButtonPress, mouseButton, mouseButton, local, global);
    if (pans)
        QCOMPARE(area.cursor().shape(), Qt::ClosedHandCursor);

    // Only the screen motion counts: the position in the viewport is left unchanged.
    mouse(area, QEvent::MouseMove, Qt::NoButton, mouseButton, local, global + QPoint(-20, -10));
    // Both offsets are from the press position, so the two moves scroll by 25 and 12 in all, not
    // by 45 and 22. The content follows the mouse: moving left and up raises the scroll values.
    mouse(area, QEvent::MouseMove, Qt::NoButton, mouseButton, local, global + QPoint(-25, -12));
    QCOMPARE(scrollValues(area), pans ? start + QPoint(25, 12) : start);

    mouse(area, QEvent::MouseButtonRelease, mouseButton, Qt::NoButton, local,
          global + QPoint(-25, -12));
    QCOMPARE(area.cursor().shape(), zoomed ? Qt::OpenHandCursor : Qt::ArrowCursor);

    // After the release the mouse moves the content no longer.
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, local, global);
    QCOMPARE(scrollValues(area), pans ? start + QPoint(25, 12) : start);

    // What the area does not pan with goes on to the base class, which leaves it to the parent.
    QCOMPARE(host.m_nEvents, pans ? 1 : 5);
}

void tst_QScaledArea::secondButtonSuspendsPan()
{
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    wheel(area, 120);
    wheel(area, 120);

    const QPoint start = scrollValues(area);
    const QPoint local(210, 160);
    const QPoint global = area.viewport()->mapToGlobal(local);
    mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, global);
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, local,
          global + QPoint(-10, -10));
    QCOMPARE(scrollValues(area), start);

    // Back to the left button alone: the motion goes on from the last pan step.
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, local, global + QPoint(-4, -3));
    QCOMPARE(scrollValues(area), start + QPoint(4, 3));
}

void tst_QScaledArea::cursorAfterPanFollowsViewport()
{
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    wheel(area, 120);
    QCOMPARE(area.cursor().shape(), Qt::OpenHandCursor);

    const QPoint local(210, 160);
    const QPoint global = area.viewport()->mapToGlobal(local);
    mouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, local, global);
    QCOMPARE(area.cursor().shape(), Qt::ClosedHandCursor);

    // The area grows during the pan until the zoomed content fits in it.
    area.resize(800, 600);
    QTRY_COMPARE(area.viewport()->size(), QSize(800, 600));
    QCOMPARE(area.widget()->size(), QSize(440, 330));
    // The cursor is chosen anew at the release, not restored to what it was before the press: 440
    // x 330 fits in 800 x 600, so the open hand would be wrong now.
    mouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, local, global);
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
}

void tst_QScaledArea::resizeFollowsNormalSize()
{
    TestArea area(QSize(), QSize(1600, 1200));
    // Set before the area is shown, so that the sizes checked below come from the area's own size
    // and not from the invalid m_normal.
    area.m_bNormalFollowsArea = true;
    showArea(area, QSize(420, 320));
    QCOMPARE(area.widget()->size(), QSize(400, 300));

    // Not zoomed: every resize gives the content the new normal size.
    area.resize(500, 400);
    QTRY_COMPARE(area.widget()->size(), QSize(480, 380));
    area.resize(420, 320);
    QTRY_COMPARE(area.widget()->size(), QSize(400, 300));

    placeCursor(area, QPoint(210, 160));
    wheel(area, 120);
    QCOMPARE(area.widget()->size(), QSize(440, 330));

    // Zoomed: the content keeps its size until the normal size catches up with it.
    area.resize(450, 340);
    // The content is not expected to change here, so the wait is for the area's own size; checking
    // the content at once could pass before the resize is done.
    QTRY_COMPARE(area.size(), QSize(450, 340));
    QCOMPARE(area.widget()->size(), QSize(440, 330));
    // The normal size is now 430 x 320, still below the content, so the zoom goes on. The open
    // hand stays with it, although 440 x 330 would fit in the area.
    QCOMPARE(area.cursor().shape(), Qt::OpenHandCursor);

    // The normal size becomes 460 x 320. The content is higher but narrower, which compareSize()
    // counts as smaller, so it takes the normal size and the zoom ends.
    area.resize(480, 340);
    QTRY_COMPARE(area.widget()->size(), QSize(460, 320));
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);
}

void tst_QScaledArea::resetState()
{
    TestArea area(QSize(400, 300), QSize(1600, 1200));
    showArea(area, QSize(420, 320));
    placeCursor(area, QPoint(210, 160));
    wheel(area, 120);
    wheel(area, 120);

    // A different normal size shows that the reset asks for it again instead of going back to the
    // 400 x 300 from before the zoom.
    area.m_normal = QSize(300, 200);
    area.resetState();
    QCOMPARE(area.widget()->size(), QSize(300, 200));
    QCOMPARE(area.cursor().shape(), Qt::ArrowCursor);

    // Back in the normal state, a resize gives the content the normal size again.
    area.m_normal = QSize(350, 250);
    area.resize(430, 330);
    QTRY_COMPARE(area.widget()->size(), QSize(350, 250));
}

QTEST_MAIN(tst_QScaledArea)
#include "tst_qscaledarea.moc"
