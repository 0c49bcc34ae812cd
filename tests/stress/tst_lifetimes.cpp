// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "datetimetesthelpers.h"
#include "stresssupport.h"
#include "widgetfactories.h"

#include <qmonitorwidget.h>

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QIcon>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QProxyStyle>
#include <QtTest>

#include <memory>
#include <vector>

// Every public widget created and destroyed many times (LeakSanitizer checks the sanitizer
// build), and handlers that tear things down from inside the library's own signals.
class tst_Lifetimes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void createAndDestroy_data();
    void createAndDestroy();
    void closePopupFromValueSignal_data();
    void closePopupFromValueSignal();
    void deleteEditorFromValueSignal();
    void replaceScaledContent();
    void scaledAreaWithoutInit();
    void deleteDialogTitleWidget();
    void deleteMonitorWidgetChildren();
    void deleteWithPendingEdits_data();
    void deleteWithPendingEdits();
};

namespace {

// Qt's styles decode the PNG of a standard icon each time one is asked for, and every
// QCalendarWidget asks for two as it is built: more than half of the time of making a calendar
// page, and so of the loops below. The icons are Qt's; the loops keep one of each.
class IconCachingStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rightToLeft = (widget ? widget->layoutDirection()
                                         : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QPair<int, bool> key(int(icon), rightToLeft);
        auto cached = m_icons.find(key);
        if (cached == m_icons.end())
            cached = m_icons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *cached;
    }

private:
    mutable QMap<QPair<int, bool>, QIcon> m_icons;
};

} // namespace

void tst_Lifetimes::initTestCase()
{
    QApplication::setStyle(new IconCachingStyle);
}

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
    // The clicks pick days 1 to 20; the editor starts on a later day, so that the first
    // click is a change whatever today's date is.
    const QDate start(2024, 6, 28);
    if (auto point = qobject_cast<QDateTimePointEdit *>(edit.data()))
        point->setDateTimePoint(QDateTime(start, QTime(10, 0)));
    else
        qobject_cast<QDateTimeSectionEdit *>(edit.data())
            ->setDateTimeSection(QDateTime(start, QTime(0, 0)),
                                 QDateTime(start, QTime(23, 59, 59)));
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
    edit->setDateTimePoint(QDateTime(QDate(2024, 6, 28), QTime(10, 0)));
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

namespace {

class ToolBarCell : public QMonitorWidget
{
public:
    ToolBarCell()
    {
        setAnimated(false);
        setToolBarPopupDelay(0);
        init();
    }
    QPointer<QWidget> toolBar;

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        toolBar = new QWidget(parent);
        toolBar->resize(10, 24);
        return toolBar;
    }
};

} // namespace

// The host deletes the display widget it read through displayWidget() and the toolbar its
// factory made: resizing, hovering and painting the cell must not reach them.
void tst_Lifetimes::deleteMonitorWidgetChildren()
{
    ToolBarCell cell;
    cell.resize(320, 240);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    delete cell.displayWidget();
    delete cell.toolBar.data();
    QVERIFY(!cell.displayWidget());
    cell.setDisplaySize(QSize(4, 3));
    QEvent leave(QEvent::Leave);
    for (int round = 0; round < 2; ++round) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(cell.mapToGlobal(QPoint(5, 5))));
        QApplication::sendEvent(&cell, &enter);
        QApplication::sendEvent(&cell, &leave);
        cell.setToolBarVisible(round == 1);
        cell.resize(200 + round, 100);
    }
    Widgets::exercise(&cell);
}

void tst_Lifetimes::deleteWithPendingEdits_data()
{
    QTest::addColumn<int>("maker");
    const QVector<Widgets::Maker> makers = Widgets::makers();
    const QStringList withFields = {
        QStringLiteral("QEnterSpinBox"),         QStringLiteral("QPageNumberBar"),
        QStringLiteral("QCalendarTimeWidget"),   QStringLiteral("QDateTimePointPopup"),
        QStringLiteral("QDateTimeSectionPopup"), QStringLiteral("QDateTimePointEdit"),
        QStringLiteral("QDateTimeSectionEdit")
    };
    for (int i = 0; i < makers.count(); ++i) {
        if (withFields.contains(QLatin1String(makers.at(i).name)))
            QTest::newRow(makers.at(i).name) << i;
    }
}

// Every widget dies shown, its popup open, with a half-typed value in each spin box and
// date-time field it shows: such a field commits the value as it is hidden, which happens while
// its owner is being destroyed. No signal may reach an owner that is only half there.
void tst_Lifetimes::deleteWithPendingEdits()
{
    QFETCH(int, maker);
    QWidget *widget = Widgets::makers().at(maker).make();
    widget->resize(400, 300);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    if (auto box = qobject_cast<QPopupBox *>(widget)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(box->findChild<QDropDownPopup *>()->isVisible());
    }
    QList<QAbstractSpinBox *> fields = widget->findChildren<QAbstractSpinBox *>();
    if (auto field = qobject_cast<QAbstractSpinBox *>(widget))
        fields.append(field);
    // Typed straight at each field: moving the focus would commit the edit of the last one.
    int pending = 0;
    for (QAbstractSpinBox *field : std::as_const(fields)) {
        if (!field->isVisible())
            continue;
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        ++pending;
    }
    QVERIFY(pending > 0);

    // The library's own signals of the widget and of its popups, which die with it.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QList<QObject *> owners { widget };
    for (QDropDownPopup *popup : widget->findChildren<QDropDownPopup *>())
        owners.append(popup);
    for (QObject *owner : std::as_const(owners)) {
        const QMetaObject *meta = owner->metaObject();
        for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(owner, meta->method(i)));
        }
    }
    QPointer<QWidget> guard(widget);
    delete widget;
    QVERIFY(guard.isNull());
    for (const auto &spy : spies)
        QVERIFY2(spy->isEmpty(), spy->signal().constData());
}

QTEST_MAIN(tst_Lifetimes)
#include "tst_lifetimes.moc"
