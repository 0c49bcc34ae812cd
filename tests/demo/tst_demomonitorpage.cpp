// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democamerasource.h"
#include "demomonitorpage.h"
#include "demomonitorview.h"

#include <QImageDrawWidget>
#include <QMonitorWidget>

#include <QComboBox>
#include <QtTest>

// The monitor wall page: 64 live cameras, every layout of the chooser, and camera frames
// that move and differ from camera to camera.
class tst_DemoMonitorPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void cellsShowLiveFrames();
    void framesMoveAndDiffer();
};

void tst_DemoMonitorPage::layout_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("visibleCells");
    QTest::newRow("1") << QStringLiteral("1 camera") << 1;
    for (int count : { 4, 6, 8, 9, 13, 16, 20, 25, 36 })
        QTest::addRow("%d", count) << QStringLiteral("%1 cameras").arg(count) << count;
    QTest::newRow("64") << QStringLiteral("64 cameras") << 64;
    QTest::newRow("custom") << QStringLiteral("Custom: 1 large + 5") << 6;
}

void tst_DemoMonitorPage::layout()
{
    QFETCH(QString, choice);
    QFETCH(int, visibleCells);
    DemoMonitorPage page;
    auto *view = page.findChild<DemoMonitorView *>();
    auto *chooser = page.findChild<QComboBox *>();
    QVERIFY(view && chooser);
    QCOMPARE(view->widgets().size(), DemoMonitorView::poolSize);
    QCOMPARE(chooser->count(), 12);

    // From the largest layout, so that every row is a change.
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("64 cameras")));
    const int index = chooser->findText(
        choice == QLatin1String("1 cameras") ? QStringLiteral("1 camera") : choice);
    QVERIFY2(index >= 0, qPrintable(choice));
    chooser->setCurrentIndex(index);
    QCOMPARE(view->visibleWidgets().size(), visibleCells);
}

void tst_DemoMonitorPage::cellsShowLiveFrames()
{
    DemoMonitorPage page;
    page.resize(1000, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *view = page.findChild<DemoMonitorView *>();
    const QList<QWidget *> cells = view->visibleWidgets();
    QCOMPARE(cells.size(), 16);
    for (QWidget *cell : cells) {
        auto *surface =
            qobject_cast<QImageDrawWidget *>(static_cast<QMonitorWidget *>(cell)->displayWidget());
        QVERIFY(surface);
        QVERIFY(surface->sourceImage().width() >= 640);
        QVERIFY(surface->sourceImage().height() >= 360);
    }
    // The feed keeps delivering new frames while the cell is visible.
    auto *surface = qobject_cast<QImageDrawWidget *>(
        static_cast<QMonitorWidget *>(cells.first())->displayWidget());
    const qint64 firstFrame = surface->sourceImage().cacheKey();
    QTRY_VERIFY(surface->sourceImage().cacheKey() != firstFrame);
}

void tst_DemoMonitorPage::framesMoveAndDiffer()
{
    const DemoCameraSource first(1);
    const DemoCameraSource second(2);
    QCOMPARE(first.frameSize(), QSize(640, 360));
    QVERIFY(first.frame(first.timeAt(0.3)) != first.frame(first.timeAt(0.6)));
    QVERIFY(first.frame(first.timeAt(0.5)) != second.frame(second.timeAt(0.5)));
    // The detection box follows the vehicle across the frame: odd cameras see it come from
    // the right, even ones from the left.
    QVERIFY(first.objectRect(first.timeAt(0.3)).x() > first.objectRect(first.timeAt(0.6)).x());
    QVERIFY(second.objectRect(second.timeAt(0.3)).x() < second.objectRect(second.timeAt(0.6)).x());
}

QTEST_MAIN(tst_DemoMonitorPage)
#include "tst_demomonitorpage.moc"
