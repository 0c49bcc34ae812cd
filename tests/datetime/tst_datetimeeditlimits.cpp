// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "datetimetesthelpers.h"

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDateTimeSectionEdit>
#include <QDateTimeSectionPopup>
#include <QDayWidget>
#include <QSelectCalendarWidget>

#include <QDateTimeEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The kind picks the editor under test in each row. Rows stream it as int(Point) or int(Section)
// because the column is declared as int, and QtTest checks the type of a streamed value against
// its column.
enum Kind { Point, Section };

// The limits differ in time of day as well as in day, so a value can lie on the limit's own day
// and still be outside: 2024-03-01 07:59:59 has a permitted date but comes a second too early.
const QDateTime Minimum = at(2024, 3, 1, 8, 0, 0);
const QDateTime Maximum = at(2024, 3, 31, 18, 0, 0);

// One of the two editors behind the calls this test makes of both.
struct Editor
{
    // Creates one editor and leaves the other pointer null; the methods below branch on `point`
    // alone. A kind other than Point gives the range editor, which keeps the edit mode it is
    // constructed with.
    explicit Editor(int kind) : kind(kind)
    {
        if (kind == Point) {
            point = new QDateTimePointEdit;
            point->setEditMode(6);
            // The unique_ptr owns the editor. `point` and `section` are plain views of the same
            // object and stay valid only as long as this struct.
            widget.reset(point);
        } else {
            section = new QDateTimeSectionEdit;
            widget.reset(section);
        }
    }

    // The minimum goes in before the maximum, and either call may move the value the editor holds.
    // Call this before changes() when such moves should not be counted.
    void setLimits(const QDateTime &minimum, const QDateTime &maximum)
    {
        if (point) {
            point->setMinimumDateTime(minimum);
            point->setMaximumDateTime(maximum);
        } else {
            section->setMinimumDateTime(minimum);
            section->setMaximumDateTime(maximum);
        }
    }
    void setMinimum(const QDateTime &minimum)
    {
        point ? point->setMinimumDateTime(minimum) : section->setMinimumDateTime(minimum);
    }
    void setMaximum(const QDateTime &maximum)
    {
        point ? point->setMaximumDateTime(maximum) : section->setMaximumDateTime(maximum);
    }
    // A point, or a range from `first` to `last`.
    void setValue(const QDateTime &first, const QDateTime &last)
    {
        // The point editor drops `last`, so a test can pass the same two arguments to both kinds.
        point ? point->setDateTimePoint(first) : section->setDateTimeSection(first, last);
    }
    // For a point, first() and last() return the same value, which lets the tests compare both
    // ends without asking for the kind.
    QDateTime first() const { return point ? point->dateTimePoint() : section->beginDateTime(); }
    QDateTime last() const { return point ? point->dateTimePoint() : section->endDateTime(); }
    // The spy counts from the moment it is made, so tests call this after their setup. It comes
    // back in a pointer because a QSignalSpy, being a QObject, cannot be copied.
    std::unique_ptr<QSignalSpy> changes() const
    {
        if (point)
            return std::make_unique<QSignalSpy>(point, &QDateTimePointEdit::dateTimePointChanged);
        return std::make_unique<QSignalSpy>(section, &QDateTimeSectionEdit::dateTimeSectionChanged);
    }
    // Looks the popup up among the editor's children, so it can be inspected without being opened.
    // The result is null if there is no such child.
    QWidget *popup() const
    {
        if (point)
            return point->findChild<QDateTimePointPopup *>();
        return section->findChild<QDateTimeSectionPopup *>();
    }

    int kind;
    // After construction exactly one of these two is set.
    QDateTimePointEdit *point = nullptr;
    QDateTimeSectionEdit *section = nullptr;
    std::unique_ptr<QWidget> widget;
};

// Declares the column for the tests whose rows hold nothing but the kind. It has to run before the
// first newRow(), as rows are filled column by column.
void addKinds()
{
    QTest::addColumn<int>("kind");
}

} // namespace

// QtTest pairs a slot with the `_data` slot of the same name and runs it once per row. The tests
// build a new Editor each time, so no value or limit carries over between rows.
class tst_DateTimeEditLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesInsideAtAndOutsideTheLimits_data();
    void valuesInsideAtAndOutsideTheLimits();
    void limitsMoveTheValueOnce_data();
    void limitsMoveTheValueOnce();
    void limitsReachCalendarsAndTimeEdits_data();
    void limitsReachCalendarsAndTimeEdits();
    void marksAndWeekNumbersReachThePopup_data();
    void marksAndWeekNumbersReachThePopup();
    void popupOpensAndClosesOnCall_data();
    void popupOpensAndClosesOnCall();
};

void tst_DateTimeEditLimits::valuesInsideAtAndOutsideTheLimits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<bool>("taken");

    const struct
    {
        const char *name;
        QDateTime value;
        bool taken;
    } values[] = {
        { "inside", at(2024, 3, 15, 12, 30, 0), true },
        { "at the minimum", Minimum, true },
        { "at the maximum", Maximum, true },
        { "a second before the minimum", Minimum.addSecs(-1), false },
        { "a second after the maximum", Maximum.addSecs(1), false },
        { "a year outside", at(2025, 3, 15, 12, 0, 0), false },
    };
    // Crosses the two editors with the six values, which gives twelve rows named like "range, at
    // the minimum".
    for (const char *editor : { "point", "range" }) {
        for (const auto &value : values) {
            QTest::addRow("%s, %s", editor, value.name)
                << (qstrcmp(editor, "point") == 0 ? int(Point) : int(Section)) << value.value
                << value.taken;
        }
    }
}

// The editors take a value within their limits, the limits included, and refuse one outside
// them without a signal, as the calendar time widget does.
void tst_DateTimeEditLimits::valuesInsideAtAndOutsideTheLimits()
{
    QFETCH(int, kind);
    QFETCH(QDateTime, value);
    QFETCH(bool, taken);

    Editor editor(kind);
    editor.setLimits(Minimum, Maximum);
    // The start lies inside the limits and equals none of the tested values. A value that is taken
    // is therefore a real change, and a refused one leaves something recognisable behind.
    const QDateTime start = at(2024, 3, 10, 10, 0, 0);
    editor.setValue(start, start);
    // Without this check, a start that was itself refused would make the comparisons below
    // meaningless.
    QCOMPARE(editor.first(), start);
    const auto changes = editor.changes();

    // For the range editor both ends move to the same moment, and that still has to count as one
    // change.
    editor.setValue(value, value);
    QCOMPARE(editor.first(), taken ? value : start);
    QCOMPARE(editor.last(), taken ? value : start);
    QCOMPARE(changes->count(), taken ? 1 : 0);
}

void tst_DateTimeEditLimits::limitsMoveTheValueOnce_data()
{
    QTest::addColumn<int>("kind");
    // True moves the minimum to `limit`, false the maximum; the other limit is left alone.
    QTest::addColumn<bool>("minimum");
    QTest::addColumn<QDateTime>("limit");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");

    // The value is 2024-03-10 10:00 (the point), or 2024-03-10 10:00 ... 2024-03-20 20:00.
    const QDateTime begin = at(2024, 3, 10, 10, 0, 0);
    // `begin` and `end` must match the value set in limitsMoveTheValueOnce(), because the rows in
    // which an end stays put expect them back.
    const QDateTime end = at(2024, 3, 20, 20, 0, 0);
    // As in the calendar time widget, the calendar takes the limit's day first, which the value
    // takes with its own time of day; the time edit then clamps what is still outside.
    QTest::newRow("point, minimum days after the value")
        << int(Point) << true << at(2024, 3, 12, 9, 0, 0) << at(2024, 3, 12, 10, 0, 0)
        << at(2024, 3, 12, 10, 0, 0);
    // The day already fits, so only the time is clamped, from 10:00 to 11:00.
    QTest::newRow("point, minimum later on the same day")
        << int(Point) << true << at(2024, 3, 10, 11, 0, 0) << at(2024, 3, 10, 11, 0, 0)
        << at(2024, 3, 10, 11, 0, 0);
    // The value first becomes 03-12 10:00, which is still before 11:00, so the time is clamped
    // too. With the 09:00 limit of the first row, 10:00 survives.
    QTest::newRow("point, minimum later on a later day")
        << int(Point) << true << at(2024, 3, 12, 11, 0, 0) << at(2024, 3, 12, 11, 0, 0)
        << at(2024, 3, 12, 11, 0, 0);
    QTest::newRow("point, maximum days before the value")
        << int(Point) << false << at(2024, 3, 5, 23, 0, 0) << at(2024, 3, 5, 10, 0, 0)
        << at(2024, 3, 5, 10, 0, 0);
    QTest::newRow("point, maximum earlier on an earlier day")
        << int(Point) << false << at(2024, 3, 5, 9, 0, 0) << at(2024, 3, 5, 9, 0, 0)
        << at(2024, 3, 5, 9, 0, 0);
    // A limit equal to the value is no move, so this row expects no signal.
    QTest::newRow("point, minimum at the value") << int(Point) << true << begin << begin << begin;
    // Only the begin is outside. It takes the day of the limit and keeps its 10:00, while the end
    // is untouched.
    QTest::newRow("range, minimum inside the range")
        << int(Section) << true << at(2024, 3, 15, 0, 0, 0) << at(2024, 3, 15, 10, 0, 0) << end;
    // Both ends land on 03-25 with their own times, 10:00 and 20:00, and so remain in order.
    QTest::newRow("range, minimum after the range")
        << int(Section) << true << at(2024, 3, 25, 0, 0, 0) << at(2024, 3, 25, 10, 0, 0)
        << at(2024, 3, 25, 20, 0, 0);
    // Here 10:00 and 20:00 are both before 22:00, so both ends are clamped and the range shrinks
    // to one moment.
    QTest::newRow("range, minimum after the range, late in the day")
        << int(Section) << true << at(2024, 3, 25, 22, 0, 0) << at(2024, 3, 25, 22, 0, 0)
        << at(2024, 3, 25, 22, 0, 0);
    QTest::newRow("range, maximum inside the range")
        << int(Section) << false << at(2024, 3, 15, 23, 0, 0) << begin << at(2024, 3, 15, 20, 0, 0);
    // On 03-01 both times of day come after the midnight limit, so both ends are clamped to 00:00.
    QTest::newRow("range, maximum before the range")
        << int(Section) << false << at(2024, 3, 1, 0, 0, 0) << at(2024, 3, 1, 0, 0, 0)
        << at(2024, 3, 1, 0, 0, 0);
    QTest::newRow("range, maximum at the end") << int(Section) << false << end << begin << end;
}

// A limit that passes the value moves it onto the limit, which the editor reports once; a
// range stays ordered.
void tst_DateTimeEditLimits::limitsMoveTheValueOnce()
{
    QFETCH(int, kind);
    QFETCH(bool, minimum);
    QFETCH(QDateTime, limit);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);

    Editor editor(kind);
    editor.setValue(at(2024, 3, 10, 10, 0, 0), at(2024, 3, 20, 20, 0, 0));
    // Read back from the editor, so the expected signal count rests on what it really held before
    // the limit.
    const QDateTime before = editor.first();
    const QDateTime beforeLast = editor.last();
    const auto changes = editor.changes();

    minimum ? editor.setMinimum(limit) : editor.setMaximum(limit);
    QCOMPARE(editor.first(), first);
    QCOMPARE(editor.last(), last);
    // One signal is due if either end moved, and still only one if both did, as when the minimum
    // goes to 03-25.
    QCOMPARE(changes->count(), first == before && last == beforeLast ? 0 : 1);
    if (editor.point)
        QCOMPARE(editor.point->dateTimePoint(), first);
}

void tst_DateTimeEditLimits::limitsReachCalendarsAndTimeEdits_data()
{
    addKinds();
    QTest::newRow("point") << int(Point);
    QTest::newRow("range") << int(Section);
}

void tst_DateTimeEditLimits::limitsReachCalendarsAndTimeEdits()
{
    QFETCH(int, kind);

    Editor editor(kind);
    editor.setLimits(Minimum, Maximum);
    const QList<QDateTimeEdit *> edits = editor.popup()->findChildren<QDateTimeEdit *>();
    const QList<QDayWidget *> days = editor.popup()->findChildren<QDayWidget *>();
    // The counts come first because the loops below would pass on empty lists. A point has one
    // calendar and time edit, a range one of each per end.
    QCOMPARE(edits.size(), kind == Point ? 1 : 2);
    QCOMPARE(days.size(), edits.size());
    for (QDateTimeEdit *edit : edits) {
        QCOMPARE(edit->minimumDateTime(), Minimum);
        QCOMPARE(edit->maximumDateTime(), Maximum);
    }
    // The day widgets hold dates only, so they get the limits without the time of day: 2024-03-01
    // and 2024-03-31.
    for (QDayWidget *day : days) {
        QCOMPARE(day->minimumDate(), Minimum.date());
        QCOMPARE(day->maximumDate(), Maximum.date());
    }
    if (editor.point) {
        QCOMPARE(editor.point->minimumDateTime(), Minimum);
        QCOMPARE(editor.point->maximumDateTime(), Maximum);
    } else {
        QCOMPARE(editor.section->minimumDateTime(), Minimum);
        QCOMPARE(editor.section->maximumDateTime(), Maximum);
    }
}

void tst_DateTimeEditLimits::marksAndWeekNumbersReachThePopup_data()
{
    addKinds();
    QTest::newRow("point") << int(Point);
    QTest::newRow("range") << int(Section);
}

// One call marks the days on every calendar of the popup, which share the host's list.
void tst_DateTimeEditLimits::marksAndWeekNumbersReachThePopup()
{
    QFETCH(int, kind);

    Editor editor(kind);
    // Already sorted and free of duplicates, so the editor can keep this very list; the
    // isSharedWith() check below depends on that.
    const QList<QDate> marks = { QDate(2024, 3, 2), QDate(2024, 3, 9), QDate(2024, 4, 1) };
    // Taken before the week numbers are turned on, to check at the end that they leave the size
    // hint as it was.
    const QSize size = editor.popup()->sizeHint();
    const auto changes = editor.changes();
    if (editor.point) {
        editor.point->setMarkedDates(marks);
        editor.point->setWeekNumbersVisible(true);
        QCOMPARE(editor.point->markedDates(), marks);
        QVERIFY(editor.point->isWeekNumbersVisible());
    } else {
        editor.section->setMarkedDates(marks);
        editor.section->setWeekNumbersVisible(true);
        QCOMPARE(editor.section->markedDates(), marks);
        QVERIFY(editor.section->isWeekNumbersVisible());
    }
    const QList<QSelectCalendarWidget *> calendars =
        editor.popup()->findChildren<QSelectCalendarWidget *>();
    QCOMPARE(calendars.size(), kind == Point ? 1 : 2);
    for (QSelectCalendarWidget *calendar : calendars) {
        // isSharedWith() is stricter than equality: both lists must use the same storage, so a
        // calendar holding an equal copy would fail.
        QVERIFY(calendar->markedDates().isSharedWith(marks));
        QVERIFY(calendar->isWeekNumbersVisible());
    }
    // Given out of order, the days are sorted once and the calendars share that one list.
    const QList<QDate> shuffled = { marks.at(2), marks.at(0), marks.at(1), marks.at(0) };
    editor.point ? editor.point->setMarkedDates(shuffled)
                 : editor.section->setMarkedDates(shuffled);
    // The repeated day is dropped as well: 04-01, 03-02, 03-09, 03-02 comes back as 03-02, 03-09,
    // 04-01.
    QCOMPARE(calendars.constFirst()->markedDates(), marks);
    QVERIFY(
        calendars.constFirst()->markedDates().isSharedWith(calendars.constLast()->markedDates()));
    QCOMPARE(editor.popup()->sizeHint(), size);
    // Marks and week numbers are not part of the value, so none of these calls may emit a change.
    QCOMPARE(changes->count(), 0);
}

void tst_DateTimeEditLimits::popupOpensAndClosesOnCall_data()
{
    addKinds();
    QTest::newRow("point") << int(Point);
    QTest::newRow("range") << int(Section);
}

// As QComboBox's showPopup() and hidePopup(): closing keeps what was picked.
void tst_DateTimeEditLimits::popupOpensAndClosesOnCall()
{
    QFETCH(int, kind);

    Editor editor(kind);
    editor.widget->show();
    // The popup opens from the field's window, so wait until that window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(editor.widget.get()));
    QWidget *popup = editor.popup();
    QVERIFY(!popup->isVisible());
    editor.point ? editor.point->showPopup() : editor.section->showPopup();
    QVERIFY(popup->isVisible());
    const QDateTime picked = at(2024, 3, 10, 10, 0, 0);
    // Set while the popup is open, so the checks after hidePopup() show that closing does not
    // restore the earlier value.
    editor.setValue(picked, picked);

    editor.point ? editor.point->hidePopup() : editor.section->hidePopup();
    QVERIFY(!popup->isVisible());
    QCOMPARE(editor.first(), picked);
    // Closing a closed popup changes nothing.
    editor.point ? editor.point->hidePopup() : editor.section->hidePopup();
    QVERIFY(!popup->isVisible());
    QCOMPARE(editor.last(), picked);
}

// The test class is declared in a .cpp file, so its moc output has to be included here as well.
QTEST_MAIN(tst_DateTimeEditLimits)
#include "tst_datetimeeditlimits.moc"
