// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QCursor>
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include <qmonitorwidget.h>

namespace {

// Sizes the toolbar and also gives its parked position, so the position checks follow if it
// changes.
const int toolBarHeight = 30;

// A host cell: a display surface and, unless asked otherwise, a 30-pixel toolbar.
class CellWidget : public QMonitorWidget
{
public:
    // NullDisplay makes the display factory return null, and NoInit leaves the children unbuilt
    // until a test calls init() itself.
    enum Build { WithToolBar, WithoutToolBar, NullDisplay, NoInit };

    explicit CellWidget(Build build = WithToolBar, QWidget *parent = nullptr)
        : QMonitorWidget(parent), m_build(build)
    {
        // Must run in this constructor: from the base constructor the virtual factories would not
        // reach the overrides below. m_build and toolBar are already initialised here, so the
        // factories can use them.
        if (build != NoInit)
            init();
    }

    using QMonitorWidget::init;

    // Set by createToolBar() and owned by the parent given there. Stays null for WithoutToolBar
    // and until init() has run.
    QWidget *toolBar = nullptr;

protected:
    QWidget *createDisplayWidget(QWidget *parent) override
    {
        return m_build == NullDisplay ? nullptr : QMonitorWidget::createDisplayWidget(parent);
    }

    QWidget *createToolBar(QWidget *parent) override
    {
        if (m_build == WithoutToolBar)
            return QMonitorWidget::createToolBar(parent);
        toolBar = new QWidget(parent);
        // The width of 40 is a throwaway value: parksToolBarAboveCell() expects the cell's width
        // instead.
        toolBar->resize(40, toolBarHeight);
        return toolBar;
    }

private:
    Build m_build;
};

// Records every position the toolbar is moved to.
class MoveRecorder : public QObject
{
public:
    // Moves are logged from construction on, so tests create the recorder after any set-up whose
    // moves should not count. Qt drops the filter when the recorder is destroyed.
    explicit MoveRecorder(QWidget *watched) { watched->installEventFilter(this); }

    QList<int> ys;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event arrives after the geometry has changed, so y() is already the new position.
        if (event->type() == QEvent::Move)
            ys.append(static_cast<QWidget *>(watched)->y());
        return false;
    }
};

// Lets the event loop run well past `interval` ms, so that a timer of that interval started
// before would have fired by now.
void runEventsBeyond(int interval)
{
    bool passed = false;
    QTimer::singleShot(interval * 10, [&passed] { passed = true; });
    // For an interval of 30 the timer runs 300 ms. The 10 seconds on top only leave room for a
    // slow machine, as the wait ends once the flag is set.
    QTRY_VERIFY_WITH_TIMEOUT(passed, interval * 10 + 10000);
}

// Equal neighbours fail, so -30, -12, -12, 0 is rejected. Lists with fewer than two entries pass,
// which is why slidesInAndOut() checks the size as well.
bool strictlyRising(const QList<int> &ys)
{
    for (int i = 1; i < ys.size(); ++i) {
        if (ys.at(i) <= ys.at(i - 1))
            return false;
    }
    return true;
}

// 0, -14, -30 passes, while 0, -14, -10 fails because the last step goes back up. Short lists pass
// here too.
bool strictlyFalling(const QList<int> &ys)
{
    for (int i = 1; i < ys.size(); ++i) {
        if (ys.at(i) >= ys.at(i - 1))
            return false;
    }
    return true;
}

// A window with the cell inset, so that the pointer can be moved onto and off the cell.
class HoverFixture
{
public:
    HoverFixture() : cell(CellWidget::WithToolBar, &window)
    {
        window.resize(500, 400);
        // Leaves a margin of 50 pixels on all four sides of the cell.
        cell.setGeometry(50, 50, 400, 300);
    }

    // Shows the window with the pointer off the cell.
    bool show()
    {
        // The pointer goes off the cell before the window appears: Qt 6 enters the child under
        // the pointer when a window is shown, and a later synthetic move within the window
        // does not leave it again.
        QCursor::setPos(window.mapToGlobal(QPoint(10, 10)));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        leave();
        return !cell.underMouse();
    }

    // Points are in the named widget's own coordinates: (200, 150) is the middle of the cell, (10,
    // 10) lies in the window's margin.
    void enter() { QTest::mouseMove(&cell, QPoint(200, 150)); }
    void leave() { QTest::mouseMove(&window, QPoint(10, 10)); }
    int y() const { return cell.toolBar->y(); }
    bool inView() const { return y() == 0; }
    bool outOfSight() const { return y() == -toolBarHeight; }
    // Both ends are excluded, so -29 to -1 counts.
    bool midway() const { return y() > -toolBarHeight && y() < 0; }

    // Checks after every animation frame rather than in QTRY's 50 ms steps, so that the short
    // in-between state is not missed on a loaded machine.
    bool waitForMidway() const
    {
        QDeadlineTimer deadline(10000);
        while (!midway()) {
            if (deadline.hasExpired())
                return false;
            // Keeps the event loop running, without which the animation could not advance between
            // two checks.
            QTest::qWait(1);
        }
        return true;
    }

    // Must stay declared before the cell, which takes its address as parent. Destruction runs in
    // reverse, so the cell is gone before the window would delete its children.
    QWidget window;
    CellWidget cell;
};

} // namespace

class tst_QMonitorWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterBoxesDisplay_data();
    void letterBoxesDisplay();
    void paintsStyleSheetBackground();
    void buildsChildrenOnce();
    void worksBeforeInit();
    void parksToolBarAboveCell();
    void waitsForHoverDelay();
    void pendingDelayIsCancelled_data();
    void pendingDelayIsCancelled();
    void slidesInAndOut();
    void reversesWhenReentered();
    void jumpsWithoutAnimation();
    void switchingAnimationOffFinishesSlide_data();
    void switchingAnimationOffFinishesSlide();
    void disabledToolBarStaysAway();
    void enablingUnderCursorStartsHover();
    void noToolBarNoHover();
};

void tst_QMonitorWidget::letterBoxesDisplay_data()
{
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QRect>("expected");

    // The width limits here: 400 * 9 / 16 = 225, and the band is (400 - 225) / 2 = 87.5, cut to
    // 87. In the wide cell the height limits instead: 300 * 16 / 9 = 533.
    QTest::newRow("16:9 in a square") << QSize(16, 9) << QSize(400, 400) << QRect(0, 87, 400, 225);
    QTest::newRow("16:9 in a wide cell")
        << QSize(16, 9) << QSize(1000, 300) << QRect(233, 0, 533, 300);
    QTest::newRow("3:4 in a square") << QSize(3, 4) << QSize(300, 300) << QRect(37, 0, 225, 300);
    QTest::newRow("odd band truncates") << QSize(1, 1) << QSize(301, 200) << QRect(50, 0, 200, 200);
    // A size with a zero side has no ratio to keep, so the display takes the whole cell.
    QTest::newRow("no size fills") << QSize(0, 0) << QSize(400, 400) << QRect(0, 0, 400, 400);
    QTest::newRow("zero height fills") << QSize(16, 0) << QSize(320, 200) << QRect(0, 0, 320, 200);
    QTest::newRow("large source") << QSize(1920, 1080) << QSize(640, 480) << QRect(0, 60, 640, 360);
}

void tst_QMonitorWidget::letterBoxesDisplay()
{
    QFETCH(QSize, display);
    QFETCH(QSize, cell);
    QFETCH(QRect, expected);

    QWidget window;
    window.resize(1100, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The size first, then the cell's resize.
    CellWidget resized(CellWidget::WithToolBar, &window);
    resized.show();
    resized.setDisplaySize(display);
    resized.resize(cell);
    QCOMPARE(resized.displayWidget()->geometry(), expected);

    // The cell's size first, then the display size.
    CellWidget sized(CellWidget::WithToolBar, &window);
    sized.resize(cell);
    sized.setDisplaySize(display);
    QCOMPARE(sized.displayWidget()->geometry(), expected);

    // A worker thread's queued call by name, as the class describes it.
    CellWidget queued(CellWidget::WithToolBar, &window);
    queued.resize(cell);
    QVERIFY(QMetaObject::invokeMethod(&queued, "setDisplaySize", Qt::QueuedConnection,
                                      Q_ARG(QSize, display)));
    QTRY_COMPARE(queued.displayWidget()->geometry(), expected);
}

void tst_QMonitorWidget::paintsStyleSheetBackground()
{
    QWidget window;
    // A QWidget subclass does not paint a style sheet background unless it opts in, which is what
    // this test is about. The type selector matches subclasses too, so it applies to CellWidget.
    window.setStyleSheet("QMonitorWidget { background-color: rgb(200, 0, 0); }");
    CellWidget cell(CellWidget::WithToolBar, &window);
    cell.setGeometry(0, 0, 400, 400);
    cell.setDisplaySize(QSize(16, 9));
    window.resize(400, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The 16:9 display takes rows 87 to 311 of 400, so row 40 lies in the upper band and row 360
    // in the lower.
    const QImage image = window.grab().toImage();
    // The letter-box bands above and below the display are the cell's own, styled area.
    QCOMPARE(image.pixelColor(200, 40), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(200, 360), QColor(200, 0, 0));
}

void tst_QMonitorWidget::buildsChildrenOnce()
{
    CellWidget cell;
    QWidget *display = cell.displayWidget();
    QVERIFY(display);
    QCOMPARE(display->parentWidget(), &cell);
    QCOMPARE(cell.toolBar->parentWidget(), &cell);
    // Holds the child pointers in order, so a second init() that added or replaced a child would
    // show up as a difference.
    const QList<QObject *> children = cell.children();

    cell.init();

    QCOMPARE(cell.displayWidget(), display);
    QCOMPARE(cell.children(), children);

    // The factory returns null here, yet the cell must still end up with a display that it owns.
    CellWidget fallback(CellWidget::NullDisplay);
    QVERIFY(fallback.displayWidget());
    QCOMPARE(fallback.displayWidget()->parentWidget(), &fallback);
}

void tst_QMonitorWidget::worksBeforeInit()
{
    // There is neither display nor toolbar until init(), so resizing, hovering and the toolbar
    // setters have to do without them. Getting through these calls is the check.
    CellWidget cell(CellWidget::NoInit);
    QCOMPARE(cell.displayWidget(), nullptr);
    cell.setDisplaySize(QSize(16, 9));
    cell.resize(400, 400);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    cell.resize(400, 300);
    QTest::mouseMove(&cell);
    cell.setToolBarVisible(false);
    cell.setToolBarVisible(true);
    cell.setAnimated(false);

    // The stored size is applied when the children are built.
    cell.resize(400, 400);
    cell.init();
    QCOMPARE(cell.displayWidget()->geometry(), QRect(0, 87, 400, 225));
}

void tst_QMonitorWidget::parksToolBarAboveCell()
{
    QWidget window;
    CellWidget cell(CellWidget::WithToolBar, &window);
    cell.resize(400, 300);
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(cell.toolBar->geometry(), QRect(0, -toolBarHeight, 400, toolBarHeight));
    // The parked toolbar is not hidden: it lies wholly above the cell's top edge and is clipped
    // there.
    QVERIFY(cell.toolBar->isVisibleTo(&cell));

    cell.resize(250, 200);

    QCOMPARE(cell.toolBar->geometry(), QRect(0, -toolBarHeight, 250, toolBarHeight));
}

void tst_QMonitorWidget::waitsForHoverDelay()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setAnimated(false);
    f.cell.setToolBarPopupDelay(100);

    f.enter();
    // Without animation a toolbar that is not waiting would be in view at once.
    QVERIFY(f.outOfSight());

    // The delay can elapse only while the event loop runs, which QTRY_VERIFY takes care of as it
    // polls.
    QTRY_VERIFY(f.inView());
}

void tst_QMonitorWidget::pendingDelayIsCancelled_data()
{
    QTest::addColumn<bool>("byDisabling");

    QTest::newRow("leaving within the delay") << false;
    QTest::newRow("disabling the toolbar") << true;
}

void tst_QMonitorWidget::pendingDelayIsCancelled()
{
    QFETCH(bool, byDisabling);

    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(50);
    // Logs the whole path, because the final position alone would not reveal a toolbar that came
    // in and went away again.
    MoveRecorder moves(f.cell.toolBar);

    f.enter();
    if (byDisabling)
        f.cell.setToolBarVisible(false);
    else
        f.leave();
    // Waits 500 ms, so a timer still running would have moved the toolbar by then.
    runEventsBeyond(50);

    QVERIFY(moves.ys.isEmpty());
    QVERIFY(f.outOfSight());
}

void tst_QMonitorWidget::slidesInAndOut()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(50);
    MoveRecorder moves(f.cell.toolBar);

    f.enter();
    QVERIFY(f.waitForMidway());
    QTRY_VERIFY(f.inView());
    // A jump would log a single position, so two or more are needed to prove a slide.
    QVERIFY(moves.ys.size() >= 2);
    QVERIFY(strictlyRising(moves.ys));
    runEventsBeyond(30);
    QVERIFY(f.inView());

    // The slide in ended at 0 by rising, so its entries would spoil the falling check.
    moves.ys.clear();
    f.leave();
    QVERIFY(f.waitForMidway());
    QTRY_VERIFY(f.outOfSight());
    QVERIFY(moves.ys.size() >= 2);
    QVERIFY(strictlyFalling(moves.ys));
}

void tst_QMonitorWidget::reversesWhenReentered()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(0);
    f.enter();
    QTRY_VERIFY(f.inView());
    f.leave();
    QVERIFY(f.waitForMidway());

    // Re-entering reverses the slide from where it is, without the (now huge) delay.
    f.cell.setToolBarPopupDelay(3600 * 1000);
    MoveRecorder moves(f.cell.toolBar);
    f.enter();

    QTRY_VERIFY(f.inView());
    // Also protects the next line: on an empty list min_element() returns end(), which must not be
    // dereferenced.
    QVERIFY(!moves.ys.isEmpty());
    // A slide restarted from the parked position would log -30, while one reversed at, say, -12
    // stays above that.
    QVERIFY(*std::min_element(moves.ys.begin(), moves.ys.end()) > -toolBarHeight);
}

void tst_QMonitorWidget::jumpsWithoutAnimation()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(0);
    f.cell.setAnimated(false);

    f.enter();
    // Checked without waiting: with no delay and no animation the toolbar must be there when
    // enter() returns.
    QVERIFY(f.inView());
    f.leave();
    QVERIFY(f.outOfSight());

    // Switching animation on again changes nothing until the next hover.
    f.cell.setAnimated(true);
    QVERIFY(f.outOfSight());
    f.enter();
    QVERIFY(f.waitForMidway());
}

void tst_QMonitorWidget::switchingAnimationOffFinishesSlide_data()
{
    QTest::addColumn<bool>("slidingIn");

    QTest::newRow("sliding in") << true;
    QTest::newRow("sliding out") << false;
}

void tst_QMonitorWidget::switchingAnimationOffFinishesSlide()
{
    QFETCH(bool, slidingIn);

    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(0);
    f.enter();
    // A slide out needs the toolbar fully in view first, while for a slide in entering is enough.
    if (!slidingIn) {
        QTRY_VERIFY(f.inView());
        f.leave();
    }
    QVERIFY(f.waitForMidway());

    f.cell.setAnimated(false);

    // The toolbar must jump to the end it was heading for, 0 when sliding in and -30 when sliding
    // out, without any wait.
    QCOMPARE(f.inView(), slidingIn);
    QCOMPARE(f.outOfSight(), !slidingIn);
    runEventsBeyond(30);
    QCOMPARE(f.inView(), slidingIn);
}

void tst_QMonitorWidget::disabledToolBarStaysAway()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(0);
    f.enter();
    QTRY_VERIFY(f.inView());

    // Hidden at once, although animation is on.
    f.cell.setToolBarVisible(false);
    QVERIFY(f.outOfSight());
    runEventsBeyond(30);
    QVERIFY(f.outOfSight());

    f.leave();
    // With neither delay nor animation an enabled toolbar would be in view as soon as enter()
    // returns, so the next check shows that the hover is ignored.
    f.cell.setAnimated(false);
    f.enter();
    QVERIFY(f.outOfSight());
    // The pointer must be off the cell before the toolbar is enabled again, since enabling under
    // the pointer starts a hover by itself.
    f.leave();

    // Disabling while sliding also hides at once.
    f.cell.setToolBarVisible(true);
    f.cell.setAnimated(true);
    f.enter();
    QVERIFY(f.waitForMidway());
    f.cell.setToolBarVisible(false);
    QVERIFY(f.outOfSight());
    runEventsBeyond(30);
    QVERIFY(f.outOfSight());
}

void tst_QMonitorWidget::enablingUnderCursorStartsHover()
{
    HoverFixture f;
    QVERIFY(f.show());
    f.cell.setToolBarPopupDelay(0);
    // Makes each effect immediate, so the plain checks below can tell a hover that started from
    // one that did not.
    f.cell.setAnimated(false);
    f.cell.setToolBarVisible(false);

    // Off the cell, enabling starts nothing.
    f.cell.setToolBarVisible(true);
    QVERIFY(f.outOfSight());

    f.cell.setToolBarVisible(false);
    f.enter();
    QVERIFY(f.outOfSight());
    f.cell.setToolBarVisible(true);
    QVERIFY(f.inView());

    // With a delay, enabling starts it as if the mouse had just entered.
    f.cell.setToolBarVisible(false);
    f.cell.setToolBarPopupDelay(50);
    // The pointer is still over the cell from the enter() above, so enabling alone has to start
    // the delay.
    f.cell.setToolBarVisible(true);
    QVERIFY(f.outOfSight());
    QTRY_VERIFY(f.inView());
}

void tst_QMonitorWidget::noToolBarNoHover()
{
    QWidget window;
    CellWidget cell(CellWidget::WithoutToolBar, &window);
    cell.setGeometry(50, 50, 400, 300);
    cell.setToolBarPopupDelay(0);
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once the window is up, so the comparison below reports only what hovering and toggling
    // add.
    const QList<QObject *> children = cell.children();

    QTest::mouseMove(&cell);
    QTest::mouseMove(&window, QPoint(10, 10));
    cell.setToolBarVisible(false);
    cell.setToolBarVisible(true);

    QCOMPARE(cell.children(), children);
    // No display size was set, so the display fills the cell.
    QCOMPARE(cell.displayWidget()->geometry(), QRect(0, 0, 400, 300));
}

// The generated .moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(tst_QMonitorWidget)
#include "tst_qmonitorwidget.moc"
