// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <qimagedrawwidget.h>

#include <QAbstractEventDispatcher>
#include <QPainter>
#include <QThread>
#include <QtTest>

#include <utility>

namespace {
// Four distinct colours let one pixel tell who painted it last: the overlay, one half of the image
// or, for Sentinel, nobody since the target was filled.
const QColor OverlayColor(255, 0, 0);
const QColor LeftColor(0, 0, 255);
const QColor RightColor(0, 255, 0);
const QColor Sentinel(12, 34, 56);

// 640 x 480: the left half in one colour, the right half in another.
QImage halvesImage()
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 320, 480, LeftColor);
    painter.fillRect(320, 0, 320, 480, RightColor);
    return image;
}

QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject *object)
{
    // Only timers registered on the object itself are listed; a child QTimer would be registered
    // under its own address and not show up here.
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}
} // namespace

class OverlayWidget : public QImageDrawWidget
{
public:
    int overlayCalls = 0;
    // Starts true and can only fall to false, so one bad call is remembered; it proves nothing
    // unless overlayCalls is checked too.
    bool painterOnThisWidget = true;

protected:
    void paintOverlay(QPainter *painter) override
    {
        ++overlayCalls;
        painterOnThisWidget =
            painterOnThisWidget && painter->isActive() && painter->device() == this;
        painter->fillRect(0, 0, 10, 10, OverlayColor);
    }
};

class tst_QImageDrawWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in this order, so this test goes first though it is defined last.
    void frameFromWorkerThread();
    void withoutImagePaintsNothing();
    void imageStretchedThenOverlay();
    void refreshTimer_data();
    void refreshTimer();
    void refreshTimerRepaints();
    void sourceImageIsShared();
};

void tst_QImageDrawWidget::withoutImagePaintsNothing()
{
    OverlayWidget widget;
    widget.resize(120, 80);
    QImage target(widget.size(), QImage::Format_RGB32);
    target.fill(Sentinel);
    // DrawWindowBackground, one of the default flags, is left out: the background would overwrite
    // the sentinel pixels even if the widget painted nothing itself.
    widget.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);

    QCOMPARE(widget.overlayCalls, 0);
    QImage untouched(widget.size(), QImage::Format_RGB32);
    untouched.fill(Sentinel);
    QCOMPARE(target, untouched);

    // A null image set after a real one returns the widget to painting nothing.
    widget.setSourceImage(halvesImage());
    widget.setSourceImage(QImage());
    widget.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(widget.overlayCalls, 0);
    QCOMPARE(target, untouched);
}

void tst_QImageDrawWidget::imageStretchedThenOverlay()
{
    OverlayWidget widget;
    // Stretching 640 x 480 to 320 x 320 halves the width, so the colour border moves from x = 320
    // to x = 160, between the samples at 150 and 170. With the ratio kept, the image would be 240
    // high and leave row 3 or row 316 uncovered.
    widget.resize(320, 320);
    widget.setSourceImage(halvesImage());

    const QImage shot = widget.grab().toImage();
    QCOMPARE(widget.overlayCalls, 1);
    QVERIFY(widget.painterOnThisWidget);

    // The overlay lies over the image, which fills the square without keeping its 4:3 ratio.
    QCOMPARE(shot.pixelColor(5, 5), OverlayColor);
    QCOMPARE(shot.pixelColor(12, 5), LeftColor);
    QCOMPARE(shot.pixelColor(150, 316), LeftColor);
    QCOMPARE(shot.pixelColor(170, 316), RightColor);
    QCOMPARE(shot.pixelColor(319, 319), RightColor);
    QCOMPARE(shot.pixelColor(319, 3), RightColor);

    widget.grab();
    QCOMPARE(widget.overlayCalls, 2);
}

// Steps: "R+"/"R-" switch real refresh on/off, "I+" sets an image, "I0" a null image.
void tst_QImageDrawWidget::refreshTimer_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("running");

    // In each row a timer is expected exactly when the last "R" step is "R+" and the last "I" step
    // is "I+"; their order does not matter.
    QTest::newRow("new widget") << QStringList() << false;
    QTest::newRow("refresh without image") << QStringList { "R+" } << false;
    QTest::newRow("image without refresh") << QStringList { "I+" } << false;
    QTest::newRow("refresh, then image") << QStringList { "R+", "I+" } << true;
    QTest::newRow("image, then refresh") << QStringList { "I+", "R+" } << true;
    QTest::newRow("refresh twice") << QStringList { "I+", "R+", "R+" } << true;
    QTest::newRow("image twice") << QStringList { "R+", "I+", "I+" } << true;
    QTest::newRow("null image stops it") << QStringList { "R+", "I+", "I0" } << false;
    QTest::newRow("next image restarts it") << QStringList { "R+", "I+", "I0", "I+" } << true;
    QTest::newRow("refresh off stops it") << QStringList { "I+", "R+", "R-" } << false;
    QTest::newRow("refresh off and on") << QStringList { "I+", "R+", "R-", "R+" } << true;
    QTest::newRow("image while off") << QStringList { "R+", "R-", "I+" } << false;
}

void tst_QImageDrawWidget::refreshTimer()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, running);

    OverlayWidget widget;
    // Any other text, a misspelt step included, falls to the last branch and sets a null image.
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("R+"))
            widget.setRealRefreshEnabled(true);
        else if (step == QLatin1String("R-"))
            widget.setRealRefreshEnabled(false);
        else if (step == QLatin1String("I+"))
            widget.setSourceImage(halvesImage());
        else
            widget.setSourceImage(QImage());
    }

    const auto timers = timersOf(&widget);
    // The exact count matters: a repeated "R+" or "I+" must not leave a second timer running.
    QCOMPARE(timers.size(), running ? 1 : 0);
    if (running)
        QCOMPARE(timers.first().interval, 20);
}

void tst_QImageDrawWidget::refreshTimerRepaints()
{
    OverlayWidget widget;
    widget.resize(64, 48);
    widget.setSourceImage(halvesImage());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_VERIFY(widget.overlayCalls > 0);

    // Nothing else asks for a repaint here: every further paint comes from the timer.
    widget.setRealRefreshEnabled(true);
    // No events are handled between enabling the refresh and this count, so the three further
    // paints are all still to come.
    const int before = widget.overlayCalls;
    QTRY_VERIFY_WITH_TIMEOUT(widget.overlayCalls >= before + 3, 10000);
}

void tst_QImageDrawWidget::sourceImageIsShared()
{
    OverlayWidget widget;
    QVERIFY(widget.sourceImage().isNull());
    const QImage image = halvesImage();
    widget.setSourceImage(image);
    // Copies of a QImage have equal cache keys while they share pixels, so neither the setter nor
    // the getter has made a deep copy.
    QCOMPARE(widget.sourceImage().cacheKey(), image.cacheKey());
}

// A decoder on its own thread hands each frame over by name, queued, as the class says.
void tst_QImageDrawWidget::frameFromWorkerThread()
{
    OverlayWidget widget;
    QImage frame(8, 6, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    bool invoked = false;
    // The lambda refers to locals of this function, so the thread must have finished, by wait(),
    // before they go.
    QScopedPointer<QThread> worker(QThread::create([&] {
        QImage own = frame;
        invoked = QMetaObject::invokeMethod(&widget, "setSourceImage", Qt::QueuedConnection,
                                            Q_ARG(QImage, own));
        // The worker's next frame goes into its own copy.
        own.fill(Qt::red);
    }));
    worker->start();
    QVERIFY(worker->wait());
    QVERIFY(invoked);
    // wait() blocks without handling events, so the queued call is still pending; a direct call
    // would have set the image already.
    QVERIFY(widget.sourceImage().isNull());
    // The event loop now delivers the frame, still dark cyan: filling the worker's image detached
    // it from the copy held by the queued call.
    QTRY_COMPARE(widget.sourceImage(), frame);
}

QTEST_MAIN(tst_QImageDrawWidget)
#include "tst_qimagedrawwidget.moc"
