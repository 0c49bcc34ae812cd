// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "datetimetesthelpers.h"
#include "stresssupport.h"
#include "widgetfactories.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QtTest>

// Every public widget created and destroyed many times (LeakSanitizer checks the sanitizer
// build), and handlers that tear things down from inside the library's own signals.
class tst_Lifetimes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createAndDestroy_data();
    void createAndDestroy();
    void closePopupFromValueSignal_data();
    void closePopupFromValueSignal();
    void deleteEditorFromValueSignal();
    void replaceScaledContent();
    void scaledAreaWithoutInit();
    void deleteDialogTitleWidget();
};

void tst_Lifetimes::createAndDestroy_data()
{
    QTest::addColumn<int>("maker");
    const QVector<Widgets::Maker> makers = Widgets::makers();
    for (int i = 0; i < makers.count(); ++i)
        QTest::newRow(makers.at(i).name) << i;
}

void tst_Lifetimes::createAndDestroy()
{
    QFETCH(int, maker);
    const Widgets::Maker make = Widgets::makers().at(maker);
    // The whole table shares the CI budget: each class gets its share of the loops.
    const qint64 loops = Stress::runLength(1000, 100000);
    for (qint64 loop = 0; loop < loops; ++loop) {
        QScopedPointer<QWidget> widget(make.make());
        QPointer<QWidget> guard(widget.data());
        if (loop % 100 == 0) {
            // Now and then the full life: shown, laid out at odd sizes, painted.
            widget->show();
            Widgets::exercise(widget.data());
            QCoreApplication::sendPostedEvents();
        }
        widget.reset();
        QVERIFY(guard.isNull());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Lifetimes::closePopupFromValueSignal_data()
{
    QTest::addColumn<bool>("section");
    QTest::newRow("point editor") << false;
    QTest::newRow("section editor") << true;
}

// A host that closes the drop-down as soon as a value is picked.
void tst_Lifetimes::closePopupFromValueSignal()
{
    QFETCH(bool, section);
    QScopedPointer<QWidget> edit(section ? static_cast<QWidget *>(new QDateTimeSectionEdit)
                                         : static_cast<QWidget *>(new QDateTimePointEdit));
    edit->resize(240, 30);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.data()));
    QDropDownPopup *popup = edit->findChild<QDropDownPopup *>();
    QVERIFY(popup);
    int signals_ = 0;
    auto close = [&] {
        ++signals_;
        popup->close();
    };
    if (auto point = qobject_cast<QDateTimePointPopup *>(popup))
        connect(point, &QDateTimePointPopup::dateTimePointChanged, this, close);
    else
        connect(qobject_cast<QDateTimeSectionPopup *>(popup),
                &QDateTimeSectionPopup::dateTimeSectionChanged, this, close);

    for (int round = 0; round < 20; ++round) {
        QTest::mouseClick(edit.data(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(popup->isVisible());
        const QList<QCalendarWidget *> calendars = popup->findChildren<QCalendarWidget *>();
        QVERIFY(!calendars.isEmpty());
        QVERIFY(clickDayOfShownMonth(calendars.at(round % calendars.count()), 1 + round % 28));
        QTRY_VERIFY(!popup->isVisible());
    }
    QVERIFY(signals_ >= 20);
}

// A host that drops the whole editor from its value signal: the deletion is deferred, as Qt
// asks of any object deleted from its own signal.
void tst_Lifetimes::deleteEditorFromValueSignal()
{
    QPointer<QDateTimePointEdit> edit = new QDateTimePointEdit;
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.data()));
    QDateTimePointPopup *popup = edit->findChild<QDateTimePointPopup *>();
    QVERIFY(popup);
    connect(popup, &QDateTimePointPopup::dateTimePointChanged, edit.data(),
            [&] { edit->deleteLater(); });
    QTest::mouseClick(edit.data(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(clickDayOfShownMonth(popup->findChild<QCalendarWidget *>(), 14));
    QTRY_VERIFY(edit.isNull());
}

static void wheelNotch(QScaledArea *area)
{
    const QPoint pos(50, 50);
    QWheelEvent wheel(pos, area->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
}

// QScrollArea::setWidget() deletes the old content and takeWidget() hands it to the host: the
// zoom must not reach the old widget afterwards.
void tst_Lifetimes::replaceScaledContent()
{
    Widgets::ZoomArea area;
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setWidget(new QLabel(QStringLiteral("other")));
    area.resize(260, 180);
    wheelNotch(&area);
    area.resetState();

    delete area.takeWidget();
    area.resize(300, 200);
    wheelNotch(&area);
    area.resetState();
    Widgets::exercise(&area);
}

// A subclass that forgot init() has no content: resizing and zooming it must do nothing.
void tst_Lifetimes::scaledAreaWithoutInit()
{
    Widgets::ZoomArea area(nullptr, false);
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    wheelNotch(&area);
    area.resetState();
    Widgets::exercise(&area);
    QVERIFY(!area.widget());
}

// The title bar dies before the dialog (a subclass rebuilds its content): a press on the
// dialog afterwards must not reach the deleted title bar.
void tst_Lifetimes::deleteDialogTitleWidget()
{
    Widgets::TitledDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    delete dialog.titleWidget();
    QVERIFY(!dialog.titleWidget());
    const QPoint from = dialog.pos();
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&dialog, QPoint(40, 40));
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(dialog.pos(), from);
}

QTEST_MAIN(tst_Lifetimes)
#include "tst_lifetimes.moc"
