// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtTest>

#include <QDateTimeEdit>
#include <QLabel>

#include "builtwithlistener.h"
#include "datetimetesthelpers.h"
#include "qcalendartimewidget.h"
#include "qdatetimepointedit.h"
#include "qdatetimepointpopup.h"
#include "qdaywidget.h"

#include <functional>

namespace {

QLabel *labelOf(QDateTimePointEdit *edit)
{
    // Restricted to direct children, so that a label deeper down, inside the popup, cannot be
    // taken for the one that shows the editor's value.
    return edit->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

QDateTimePointPopup *popupOf(QDateTimePointEdit *edit)
{
    return edit->findChild<QDateTimePointPopup *>();
}

QCalendarTimeWidget *contentOf(QDateTimePointPopup *popup)
{
    return popup->findChild<QCalendarTimeWidget *>();
}

class OwnContentPopup : public QDateTimePointPopup
{
public:
    // init() runs in this body because the override below cannot be reached while the base
    // constructor is still running.
    explicit OwnContentPopup(QWidget *parent) : QDateTimePointPopup(parent, false) { init(); }
    // Member initializers run before the constructor body, so this null does not overwrite the
    // pointer that the factory stores during init().
    QCalendarTimeWidget *created = nullptr;

protected:
    QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent) override
    {
        // This is the stock class with no override to wait for, so true is passed and no separate
        // init() call follows.
        created = new QCalendarTimeWidget(parent, true);
        return created;
    }
};

class OwnPopupEdit : public QDateTimePointEdit
{
public:
    // init() here starts a chain: it calls the popup factory, whose OwnContentPopup in turn calls
    // its own init() and so its content factory. Both created pointers are set by the time this
    // returns.
    OwnPopupEdit() : QDateTimePointEdit(nullptr, false) { init(); }
    OwnContentPopup *created = nullptr;

protected:
    QDateTimePointPopup *createDateTimePointPopup(QWidget *parent) override
    {
        created = new OwnContentPopup(parent);
        return created;
    }
};

// One way the editor's value may be touched, by the host or by the user in the open popup.
using PointCause = std::function<void(QDateTimePointEdit *)>;

void clickDay(QDateTimePointEdit *edit, int day)
{
    // QVERIFY returns only from this helper, not from the test that called it. A caller has to ask
    // QTest::currentTestFailed() to notice the failure, as changeSignal() does.
    QVERIFY(clickDayOfShownMonth(popupOf(edit)->findChild<QDayWidget *>(), day));
}

void stepTime(QDateTimePointEdit *edit, QDateTimeEdit::Section section, Qt::Key key)
{
    QDateTimeEdit *dateTimeEdit = popupOf(edit)->findChild<QDateTimeEdit *>();
    // The key acts on the current section, so this must come before the key click.
    dateTimeEdit->setCurrentSection(section);
    QTest::keyClick(dateTimeEdit, key);
}

} // namespace

// QFETCH and addColumn() need the type to be declared to the meta-type system, and the macro only
// works outside the unnamed namespace.
Q_DECLARE_METATYPE(PointCause)

class tst_QDateTimePointEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void labelEmptyUntilFormatIsSet();
    void labelPerEditMode_data();
    void labelPerEditMode();
    void editModeOutsideTable();
    void displayFormatReplacesModeFormat();
    void limits_data();
    void limits();
    void popupSignalsEveryCall_data();
    void popupSignalsEveryCall();
    void outOfRangeRewritesLabel();
    void userPicksInOpenPopup();
    void weekModeValueIsLive();
    void factoryOverrides();
    void changeSignal_data();
    void changeSignal();
    void buildingIsSilent();
};

void tst_QDateTimePointEdit::construction()
{
    const QDateTime before = QDateTime::currentDateTime();
    QDateTimePointEdit edit;
    const QDateTime after = QDateTime::currentDateTime();

    QDateTimePointPopup *popup = popupOf(&edit);
    QVERIFY(popup);
    // As a child of the editor the popup is deleted along with it and can be found by popupOf().
    QCOMPARE(popup->parentWidget(), &edit);
    QVERIFY(popup->isHidden());
    QVERIFY(edit.dateTimePoint() >= before && edit.dateTimePoint() <= after);
    QCOMPARE(edit.editMode(), 6);
    QCOMPARE(popup->editMode(), 6);
    QCOMPARE(edit.weekDayPointIn(), contentOf(popup)->weekDayIn());

    // The popup takes its content's fixed size.
    popup->adjustSize();
    // The popup has not been shown yet, so adjustSize() is needed to give it its real size before
    // the comparison.
    QCOMPARE(popup->size(), contentOf(popup)->sizeHint());
    QCOMPARE(popup->minimumSize(), popup->maximumSize());
}

void tst_QDateTimePointEdit::labelEmptyUntilFormatIsSet()
{
    QDateTimePointEdit edit;
    // The editor reports mode 6 from the start, but a label format comes only with a call of
    // setEditMode() or setDisplayFormat(). Until then even a valid value leaves the label empty.
    QVERIFY(labelOf(&edit)->text().isEmpty());
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    QVERIFY(labelOf(&edit)->text().isEmpty());
    // Mode 7 has no label format of its own, so the label stays empty as before.
    edit.setEditMode(7);
    QVERIFY(labelOf(&edit)->text().isEmpty());

    // A call with 6 has to set the format even though 6 is also the initial mode, so a shortcut
    // for an unchanged mode would have to take the empty format into account.
    edit.setEditMode(6);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-04 09:07:05"));
}

void tst_QDateTimePointEdit::labelPerEditMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("label");

    const QDateTime value = at(2023, 1, 4, 9, 7, 5);
    QTest::newRow("0 year") << 0 << value << QStringLiteral("2023");
    QTest::newRow("1 month") << 1 << value << QStringLiteral("2023-01");
    QTest::newRow("2 week") << 2 << value << QStringLiteral("2023-01-02 - 2023-01-08");
    // The full week would run from Monday 28 December 2099 to 3 January 2100. Its end is cut to
    // the last permitted day, the 31st.
    QTest::newRow("2 week, cut at the maximum")
        << 2 << at(2099, 12, 31, 12) << QStringLiteral("2099-12-28 - 2099-12-31");
    QTest::newRow("3 day") << 3 << value << QStringLiteral("2023-01-04");
    QTest::newRow("4 hour") << 4 << value << QStringLiteral("2023-01-04 09");
    QTest::newRow("5 minute") << 5 << value << QStringLiteral("2023-01-04 09:07");
    QTest::newRow("6 second") << 6 << value << QStringLiteral("2023-01-04 09:07:05");
}

void tst_QDateTimePointEdit::labelPerEditMode()
{
    QFETCH(int, mode);
    QFETCH(QDateTime, value);
    QFETCH(QString, label);

    QDateTimePointEdit edit;
    edit.setDateTimePoint(value);
    // The value is set before the mode, so the mode change itself has to rewrite the label.
    edit.setEditMode(mode);
    QCOMPARE(labelOf(&edit)->text(), label);
    QCOMPARE(edit.editMode(), mode);
    // The mode changes the label only, never the value.
    QCOMPARE(edit.dateTimePoint(), value);

    if (mode == 2) {
        // The separator includes its spaces, so the hyphens inside the ISO dates do not split
        // them.
        const QStringList halves = label.split(QStringLiteral(" - "));
        QCOMPARE(edit.weekDayPointIn(),
                 qMakePair(QDate::fromString(halves.at(0), Qt::ISODate),
                           QDate::fromString(halves.at(1), Qt::ISODate)));
    }

    // The label follows later changes of the value in the same format.
    edit.setDateTimePoint(at(2024, 3, 13, 14, 25, 36));
    // Each format in the table has a fixed width, so equal length stands for equal format:
    // "2023-01-04 09" and "2024-03-13 14" both have 13 characters.
    QCOMPARE(labelOf(&edit)->text().size(), label.size());
}

void tst_QDateTimePointEdit::editModeOutsideTable()
{
    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    edit.setEditMode(1);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01"));

    edit.setEditMode(8);
    // The number is stored as given, although the label has no format for it and keeps the last
    // one that was set.
    QCOMPARE(edit.editMode(), 8);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01"));
    // The calendar time widget behaves as in mode 6.
    QDateTimeEdit *dateTimeEdit = popupOf(&edit)->findChild<QDateTimeEdit *>();
    QVERIFY(dateTimeEdit->isVisibleTo(popupOf(&edit)));
    QCOMPARE(dateTimeEdit->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The label keeps the month format for later values too.
    edit.setDateTimePoint(at(2024, 3, 13, 14, 25, 36));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2024-03"));

    // The other side of the table behaves alike: a negative mode leaves the month format in place.
    edit.setEditMode(-1);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2024-03"));
}

void tst_QDateTimePointEdit::displayFormatReplacesModeFormat()
{
    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    edit.setEditMode(5);
    // The order matters: the custom format wins only because it comes after setEditMode(), which
    // sets the label format itself.
    edit.setDisplayFormat(QStringLiteral("HH:mm"));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("09:07"));
    // Only the label: the edit inside the popup keeps the format of its mode.
    QCOMPARE(popupOf(&edit)->findChild<QDateTimeEdit *>()->displayFormat(),
             QStringLiteral("yyyy-MM-dd HH:mm"));

    // Changing the mode drops the custom "HH:mm", so a host that wants its own format has to set
    // it again after each mode change.
    edit.setEditMode(3);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-04"));

    // In week mode the format applies to both days of the week.
    edit.setEditMode(2);
    edit.setDisplayFormat(QStringLiteral("dd.MM."));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("02.01. - 08.01."));
}

void tst_QDateTimePointEdit::limits_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<bool>("taken");

    QTest::newRow("first second of 1900") << at(1900, 1, 1) << true;
    QTest::newRow("last second of 2099") << at(2099, 12, 31, 23, 59, 59) << true;
    QTest::newRow("before 1900") << at(1899, 12, 31, 23, 59, 59) << false;
    // The upper limit is 23:59:59 with no milliseconds, so even one millisecond more is refused.
    QTest::newRow("after the last second of 2099") << at(2099, 12, 31, 23, 59, 59, 1) << false;
    QTest::newRow("far beyond") << at(3000, 1, 1) << false;
}

void tst_QDateTimePointEdit::limits()
{
    QFETCH(QDateTime, value);
    QFETCH(bool, taken);

    QDateTimePointEdit edit;
    const QDateTime start = at(2023, 1, 4, 9, 7, 5);
    edit.setDateTimePoint(start);
    edit.setDateTimePoint(value);
    // A refused value leaves the former one untouched; it is not moved to the nearest limit.
    QCOMPARE(edit.dateTimePoint(), taken ? value : start);
}

void tst_QDateTimePointEdit::popupSignalsEveryCall_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<int>("expectedSignals");

    // The content's own dateTimeChanged() signals come first, then the popup's one.
    QTest::newRow("unchanged") << at(2023, 1, 4, 9, 7, 5) << 1;
    QTest::newRow("out of range") << at(1850, 6, 1) << 1;
    QTest::newRow("new time") << at(2023, 1, 4, 10, 0) << 2;
    // The content sends one signal for the day and one for the time, and the popup's own makes
    // three.
    QTest::newRow("new day and time") << at(2023, 2, 1, 10, 0) << 3;
}

void tst_QDateTimePointEdit::popupSignalsEveryCall()
{
    QFETCH(QDateTime, value);
    QFETCH(int, expectedSignals);

    // The popup is used alone here, without an editor, because the editor's signal follows a
    // different rule, tested in changeSignal().
    QDateTimePointPopup popup;
    const QDateTime start = at(2023, 1, 4, 9, 7, 5);
    popup.setDateTimePoint(start);
    QSignalSpy spy(&popup, &QDateTimePointPopup::dateTimePointChanged);
    popup.setDateTimePoint(value);
    QCOMPARE(spy.count(), expectedSignals);
    // A count of one also means that the content sent nothing, so the start value must still be
    // there.
    QCOMPARE(popup.dateTimePoint(), expectedSignals == 1 ? start : value);
}

void tst_QDateTimePointEdit::outOfRangeRewritesLabel()
{
    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    edit.setEditMode(4);
    // The refused call below leaves the value as it was, so a label left alone would look right
    // anyway. A planted wrong text shows whether it was really written again.
    labelOf(&edit)->setText(QStringLiteral("stale"));

    edit.setDateTimePoint(at(2100, 1, 1));
    QCOMPARE(edit.dateTimePoint(), at(2023, 1, 4, 9, 7, 5));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-04 09"));
}

void tst_QDateTimePointEdit::userPicksInOpenPopup()
{
    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    edit.setEditMode(6);
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(10, 10));
    QDateTimePointPopup *popup = popupOf(&edit);
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // Picking day 20 keeps 09:07:05 and must not close the popup, since the user may still want to
    // set the time.
    QVERIFY(clickDayOfShownMonth(popup->findChild<QDayWidget *>(), 20));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-20 09:07:05"));
    QCOMPARE(edit.dateTimePoint(), at(2023, 1, 20, 9, 7, 5));
    QVERIFY(popup->isVisible());

    QDateTimeEdit *dateTimeEdit = popup->findChild<QDateTimeEdit *>();
    dateTimeEdit->setCurrentSection(QDateTimeEdit::MinuteSection);
    // One step up turns minute 07 into 08, and the label follows at once, with no closing or
    // confirming step between.
    QTest::keyClick(dateTimeEdit, Qt::Key_Up);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-20 09:08:05"));
    QVERIFY(popup->isVisible());
    popup->close();
}

void tst_QDateTimePointEdit::weekModeValueIsLive()
{
    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    edit.setEditMode(2);
    QDateTimePointPopup *popup = popupOf(&edit);
    // The popup is opened directly, since this test is about what a pick does and not about how
    // the field opens it.
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    QVERIFY(clickDayOfShownMonth(popup->findChild<QDayWidget *>(), 18));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-01-16 - 2023-01-22"));
    // The label shows the whole week, Monday the 16th to Sunday the 22nd, while the value keeps
    // the exact day that was clicked and its time.
    QCOMPARE(edit.dateTimePoint(), at(2023, 1, 18, 9, 7, 5));
    QCOMPARE(edit.weekDayPointIn(), qMakePair(QDate(2023, 1, 16), QDate(2023, 1, 22)));
    popup->close();
}

void tst_QDateTimePointEdit::factoryOverrides()
{
    OwnPopupEdit edit;
    QVERIFY(edit.created);
    QCOMPARE(popupOf(&edit), edit.created);
    // Checks the second link of the chain: the popup in use holds the content that its own factory
    // made.
    QCOMPARE(contentOf(edit.created), edit.created->created);
    // The replacements are wired: the content's value reaches the label.
    edit.setEditMode(3);
    // Set on the innermost widget, past the editor's and the popup's setters, so the label can
    // change only if the signals are connected all the way out.
    edit.created->created->setDateTime(at(2023, 5, 6, 7, 8, 9));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-05-06"));
    // The overriding popup still applies the limits.
    edit.setDateTimePoint(at(1899, 1, 1));
    QCOMPARE(edit.dateTimePoint(), at(2023, 5, 6, 7, 8, 9));
}

void tst_QDateTimePointEdit::changeSignal_data()
{
    QTest::addColumn<PointCause>("cause");
    QTest::addColumn<QDateTime>("value");
    // The trailing underscore keeps the name apart from Qt's signals macro.
    QTest::addColumn<int>("signals_");

    // Each row starts from 2023-01-04 09:07:05 in mode 6, the popup open.
    const QDateTime start = at(2023, 1, 4, 9, 7, 5);
    // The inner lambda copies the value, because it runs in the test function after this one has
    // returned.
    auto set = [](const QDateTime &value) {
        return [value](QDateTimePointEdit *edit) { edit->setDateTimePoint(value); };
    };
    QTest::newRow("setter, new value")
        << PointCause(set(at(2024, 6, 1, 12))) << at(2024, 6, 1, 12) << 1;
    // The popup sends three signals for such a change, as popupSignalsEveryCall() shows, but the
    // editor must pass on just one.
    QTest::newRow("setter, new day and time")
        << PointCause(set(at(2023, 2, 1, 10))) << at(2023, 2, 1, 10) << 1;
    QTest::newRow("setter, one second later")
        << PointCause(set(at(2023, 1, 4, 9, 7, 6))) << at(2023, 1, 4, 9, 7, 6) << 1;
    QTest::newRow("setter, the first second of 1900")
        << PointCause(set(at(1900, 1, 1))) << at(1900, 1, 1) << 1;
    QTest::newRow("setter, same value") << PointCause(set(start)) << start << 0;
    QTest::newRow("setter, before 1900")
        << PointCause(set(at(1899, 12, 31, 23, 59, 59))) << start << 0;
    QTest::newRow("setter, after 2099") << PointCause(set(at(2100, 1, 1))) << start << 0;
    QTest::newRow("setter, invalid") << PointCause(set(QDateTime())) << start << 0;
    // The popup signals on this call although nothing changed, and the editor has to hold that
    // back.
    QTest::newRow("popup's setter, same value")
        << PointCause([start](QDateTimePointEdit *edit) { popupOf(edit)->setDateTimePoint(start); })
        << start << 0;
    QTest::newRow("day picked") << PointCause([](QDateTimePointEdit *edit) { clickDay(edit, 20); })
                                << at(2023, 1, 20, 9, 7, 5) << 1;
    QTest::newRow("same day picked again")
        << PointCause([](QDateTimePointEdit *edit) { clickDay(edit, 4); }) << start << 0;
    QTest::newRow("minute stepped up") << PointCause([](QDateTimePointEdit *edit) {
        stepTime(edit, QDateTimeEdit::MinuteSection, Qt::Key_Up);
    }) << at(2023, 1, 4, 9, 8, 5) << 1;
    // The 6th is in the same week as the 4th, so the label stays "2023-01-02 - 2023-01-08", yet
    // the value differs and one signal is due. The switch to week mode itself adds none.
    QTest::newRow("day picked in week mode") << PointCause([](QDateTimePointEdit *edit) {
        edit->setEditMode(2);
        clickDay(edit, 6);
    }) << at(2023, 1, 6, 9, 7, 5) << 1;
    QTest::newRow("edit mode in the table")
        << PointCause([](QDateTimePointEdit *edit) { edit->setEditMode(3); }) << start << 0;
    QTest::newRow("year mode") << PointCause([](QDateTimePointEdit *edit) { edit->setEditMode(0); })
                               << start << 0;
    QTest::newRow("month mode") << PointCause([](QDateTimePointEdit *edit) {
        edit->setEditMode(1);
    }) << start << 0;
    QTest::newRow("week mode") << PointCause([](QDateTimePointEdit *edit) { edit->setEditMode(2); })
                               << start << 0;
    QTest::newRow("edit mode outside the table")
        << PointCause([](QDateTimePointEdit *edit) { edit->setEditMode(9); }) << start << 0;
    // The label text changes from the full date to "09:07", but the signal is about the value,
    // which does not.
    QTest::newRow("display format") << PointCause([](QDateTimePointEdit *edit) {
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    }) << start << 0;
}

void tst_QDateTimePointEdit::changeSignal()
{
    QFETCH(PointCause, cause);
    QFETCH(QDateTime, value);
    QFETCH(int, signals_);

    QDateTimePointEdit edit;
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    // Done before the listener is connected, so these preparations are not counted; it also gives
    // the label its format.
    edit.setEditMode(6);
    QDateTimePointPopup *popup = popupOf(&edit);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // What a listener reads when the signal arrives: the getter and the label are current.
    QList<QDateTime> read;
    QStringList labels;
    connect(&edit, &QDateTimePointEdit::dateTimePointChanged, this, [&] {
        read.append(edit.dateTimePoint());
        labels.append(labelOf(&edit)->text());
    });
    cause(&edit);
    // A failed check inside clickDay() ends only that helper, so the test has to stop here itself.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(edit.dateTimePoint(), value);
    QCOMPARE(read.size(), signals_);
    for (int i = 0; i < read.size(); ++i) {
        // What is read during the signal must already be the final value, so no half-done state,
        // such as the new day with the old time, is announced.
        QCOMPARE(read.at(i), value);
        QCOMPARE(labels.at(i), labelOf(&edit)->text());
    }
    popup->close();
}

void tst_QDateTimePointEdit::buildingIsSilent()
{
    BuiltWithListener<QDateTimePointEdit> edit(&QDateTimePointEdit::dateTimePointChanged);
    QCOMPARE(edit.emitted, 0);
    edit.setDateTimePoint(at(2023, 1, 4, 9, 7, 5));
    // From the current time to this value both day and time normally change, and still one signal
    // is expected.
    QCOMPARE(edit.emitted, 1);
}

QTEST_MAIN(tst_QDateTimePointEdit)
#include "tst_qdatetimepointedit.moc"
