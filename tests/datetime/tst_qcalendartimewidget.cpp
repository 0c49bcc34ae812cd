// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtTest>

#include <QDateTimeEdit>
#include <QLineEdit>

#include "builtwithlistener.h"
#include "datetimetesthelpers.h"
#include "qcalendartimewidget.h"
#include "qdatetimepointedit.h"
#include "qdatetimepointpopup.h"
#include "qdatetimesectionedit.h"
#include "qdatetimesectionpopup.h"
#include "qdaywidget.h"
#include "qmonthwidget.h"
#include "qselectcalendarwidget.h"
#include "qyearwidget.h"

namespace {

// Records the value at each dateTimeChanged(), so that order and intermediate values show.
struct ValueRecorder
{
    explicit ValueRecorder(QCalendarTimeWidget *widget)
    {
        // The value is read back from the widget while the signal is being delivered, so a change
        // made in two steps leaves two entries here instead of only the end result.
        QObject::connect(widget, &QCalendarTimeWidget::dateTimeChanged, widget,
                         [this, widget] { values.append(widget->dateTime()); });
    }
    QList<QDateTime> values;
};

class OwnCalendar : public QSelectCalendarWidget
{
public:
    explicit OwnCalendar(QWidget *parent) : QSelectCalendarWidget(parent, true) { }
};

class OwnCalendarWidget : public QCalendarTimeWidget
{
public:
    // While a base constructor runs, a virtual call cannot reach an override in a derived class.
    // Passing false and calling init() from this body lets the factory below take part, because
    // the base part is complete by then.
    OwnCalendarWidget() : QCalendarTimeWidget(nullptr, false) { init(); }

protected:
    QSelectCalendarWidget *createSelectCalendarWidget(QWidget *parent) override
    {
        // Handing the parent on matters twice: the parent then owns and deletes the calendar, and
        // findChild() in calendarOf() can reach it.
        return new OwnCalendar(parent);
    }
};

QSelectCalendarWidget *calendarOf(QWidget *widget)
{
    // The search is recursive and gives the first match, or null if there is none. It also finds
    // an OwnCalendar, since that class adds no meta-object of its own and so counts as a
    // QSelectCalendarWidget.
    return widget->findChild<QSelectCalendarWidget *>();
}

QDateTimeEdit *editOf(QWidget *widget)
{
    return widget->findChild<QDateTimeEdit *>();
}

} // namespace

class tst_QCalendarTimeWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstDayOfWeekReachesEveryCalendar_data();
    void firstDayOfWeekReachesEveryCalendar();
    void construction();
    void constructionEmitsNothing();
    void factoryOverrideIsUsed();
    void setDateTime_data();
    void setDateTime();
    void pickDay_data();
    void pickDay();
    void pickDayWithoutTheTimeOfDay();
    void typingInEditMovesCalendar();
    void editModes_data();
    void editModes();
    void editModeNeverChangesValue();
    void weekMode();
    void limits_data();
    void limits();
};

void tst_QCalendarTimeWidget::construction()
{
    // The clock is read on both sides of the constructor, because the default value is the current
    // time and can only be checked as lying between the two readings.
    const QDateTime before = QDateTime::currentDateTime();
    QCalendarTimeWidget widget;
    const QDateTime after = QDateTime::currentDateTime();

    QVERIFY(widget.dateTime() >= before && widget.dateTime() <= after);
    // Mode 6 is the default, which is why the checks below expect the format with seconds, a
    // visible edit and the day page.
    QCOMPARE(widget.editMode(), 6);
    QSelectCalendarWidget *calendar = calendarOf(&widget);
    QDateTimeEdit *edit = editOf(&widget);
    QCOMPARE(calendar->selectedDate(), widget.dateTime().date());
    QCOMPARE(calendar->size(), QSize(196, 192));
    QCOMPARE(calendar->minimumSize(), QSize(196, 192));
    QCOMPARE(calendar->maximumSize(), QSize(196, 192));
    QCOMPARE(edit->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // isVisibleTo() tells whether the edit would show if the widget were shown, so it works here,
    // before show().
    QVERIFY(edit->isVisibleTo(&widget));
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(calendar->findChild<QDayWidget *>()->isVisibleTo(calendar));

    // Calendar on top, the edit under it, the widget fixed at their size.
    widget.show();
    // Positions and sizes set by the layout are only dependable once the window is up, so the
    // geometry checks wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(calendar->pos(), QPoint(0, 0));
    const QSize editHint = edit->sizeHint();
    // The wider of the two children sets the width: an edit hint of 150 gives 196, a hint of 220
    // gives 220. The heights simply add up, with no margin or spacing between calendar and edit.
    QCOMPARE(widget.size(), QSize(qMax(196, editHint.width()), 192 + editHint.height()));
    QCOMPARE(edit->geometry(), QRect(0, 192, widget.width(), editHint.height()));
    QCOMPARE(widget.minimumSize(), widget.maximumSize());
}

void tst_QCalendarTimeWidget::constructionEmitsNothing()
{
    BuiltWithListener<QCalendarTimeWidget> widget(&QCalendarTimeWidget::dateTimeChanged);
    // A QSignalSpy could only be attached after the constructor had returned and would miss
    // whatever was sent from inside it, hence the count kept by the helper.
    QCOMPARE(widget.emitted, 0);
    // The counter is live: a change after construction is seen.
    widget.setDateTime(widget.dateTime().addSecs(1));
    QCOMPARE(widget.emitted, 1);
}

void tst_QCalendarTimeWidget::factoryOverrideIsUsed()
{
    OwnCalendarWidget widget;
    // dynamic_cast is needed because OwnCalendar has no Q_OBJECT, so qobject_cast cannot tell it
    // from its base class.
    QVERIFY(dynamic_cast<OwnCalendar *>(calendarOf(&widget)));
    // Exactly one calendar shows that the override took the place of the stock calendar and was
    // not created in addition to it.
    QCOMPARE(widget.findChildren<QSelectCalendarWidget *>().size(), 1);
    // The replacement is wired in both directions.
    widget.setDateTime(at(2024, 3, 13, 14, 25, 36));
    QCOMPARE(calendarOf(&widget)->selectedDate(), QDate(2024, 3, 13));
}

void tst_QCalendarTimeWidget::setDateTime_data()
{
    // An invalid QDateTime in the two limit columns means that setDateTime() leaves that limit at
    // its default.
    QTest::addColumn<QDateTime>("minimum");
    QTest::addColumn<QDateTime>("maximum");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QList<QDateTime>>("emitted");
    QTest::addColumn<QDate>("calendarDate");

    // This has to equal the start value in setDateTime(), because the expected intermediate values
    // below carry its time of day, 14:25:36.
    const QDateTime start = at(2024, 3, 13, 14, 25, 36);
    const QDateTime none;

    QTest::newRow("unchanged") << none << none << start << QList<QDateTime>() << QDate(2024, 3, 13);
    QTest::newRow("new time, same day")
        << none << none << at(2024, 3, 13, 9, 0) << QList<QDateTime>({ at(2024, 3, 13, 9, 0) })
        << QDate(2024, 3, 13);
    QTest::newRow("new day, same time")
        << none << none << at(2024, 7, 1, 14, 25, 36)
        << QList<QDateTime>({ at(2024, 7, 1, 14, 25, 36) }) << QDate(2024, 7, 1);
    // Two signals are expected because day and time travel separately. The calendar moves to 1
    // July first and the value becomes that day at 14:25:36; the time 08:05:01 follows as a second
    // change.
    QTest::newRow("new day, new time: the day first, with the old time")
        << none << none << at(2024, 7, 1, 8, 5, 1)
        << QList<QDateTime>({ at(2024, 7, 1, 14, 25, 36), at(2024, 7, 1, 8, 5, 1) })
        << QDate(2024, 7, 1);
    // The display format ends at seconds, yet the 500 ms must survive and count as a change.
    QTest::newRow("only milliseconds differ")
        << none << none << at(2024, 3, 13, 14, 25, 36, 500)
        << QList<QDateTime>({ at(2024, 3, 13, 14, 25, 36, 500) }) << QDate(2024, 3, 13);
    // The value lies on the same day as the minimum but one second before it, so a comparison of
    // dates alone would wrongly let it through.
    QTest::newRow("before the minimum is ignored")
        << at(2024, 1, 1, 12) << at(2024, 12, 31, 12) << at(2024, 1, 1, 11, 59, 59)
        << QList<QDateTime>() << QDate(2024, 3, 13);
    QTest::newRow("after the maximum is ignored")
        << at(2024, 1, 1, 12) << at(2024, 12, 31, 12) << at(2024, 12, 31, 12, 0, 1)
        << QList<QDateTime>() << QDate(2024, 3, 13);
    // Limits are inclusive. The value passes through 1 January 14:25:36, which is inside the range
    // too, before it reaches 12:00 exactly.
    QTest::newRow("on the minimum is taken")
        << at(2024, 1, 1, 12) << at(2024, 12, 31, 12) << at(2024, 1, 1, 12)
        << QList<QDateTime>({ at(2024, 1, 1, 14, 25, 36), at(2024, 1, 1, 12) })
        << QDate(2024, 1, 1);
    QTest::newRow("invalid is ignored")
        << none << none << QDateTime() << QList<QDateTime>() << QDate(2024, 3, 13);
    // The edit's default range is wider than the calendar's 1900 ... 2099.
    QTest::newRow("in the edit's range, outside the calendar's")
        << none << none << at(2150, 5, 5, 14, 25, 36)
        << QList<QDateTime>({ at(2150, 5, 5, 14, 25, 36) }) << QDate(2024, 3, 13);
}

void tst_QCalendarTimeWidget::setDateTime()
{
    QFETCH(QDateTime, minimum);
    QFETCH(QDateTime, maximum);
    QFETCH(QDateTime, value);
    QFETCH(QList<QDateTime>, emitted);
    QFETCH(QDate, calendarDate);

    QCalendarTimeWidget widget;
    const QDateTime start = at(2024, 3, 13, 14, 25, 36);
    widget.setDateTime(start);
    // The limits in the table enclose the start value, so setting them must leave it alone; the
    // comparison after them confirms this before the real step.
    if (minimum.isValid())
        widget.setMinimumDateTime(minimum);
    if (maximum.isValid())
        widget.setMaximumDateTime(maximum);
    QCOMPARE(widget.dateTime(), start);

    // Attached only after the start value and limits are in place, so that the list holds nothing
    // but the signals of the one call under test.
    ValueRecorder recorder(&widget);
    widget.setDateTime(value);
    QCOMPARE(recorder.values, emitted);
    // The last value announced must also be the final one. An empty list stands for a call that
    // was ignored, and the start value must remain.
    QCOMPARE(widget.dateTime(), emitted.isEmpty() ? start : emitted.last());
    QCOMPARE(calendarOf(&widget)->selectedDate(), calendarDate);
}

void tst_QCalendarTimeWidget::pickDay_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<QDateTime>>("emitted");

    // 2024-03-13 14:25:36 is shown.
    QTest::newRow("another day keeps the time of day")
        << 20 << QList<QDateTime>({ at(2024, 3, 20, 14, 25, 36) });
    // Clicking the day that is already selected is no change, so a listener must not be told of
    // one.
    QTest::newRow("the shown day emits nothing") << 13 << QList<QDateTime>();
}

void tst_QCalendarTimeWidget::pickDay()
{
    QFETCH(int, day);
    QFETCH(QList<QDateTime>, emitted);

    QCalendarTimeWidget widget;
    const QDateTime start = at(2024, 3, 13, 14, 25, 36);
    widget.setDateTime(start);
    widget.show();
    // The click needs a laid-out, exposed window, since the day has to have a place on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    ValueRecorder recorder(&widget);
    QVERIFY(clickDayOfShownMonth(calendarOf(&widget)->findChild<QDayWidget *>(), day));
    QCOMPARE(recorder.values, emitted);
    // The edit is asked directly, not through the widget, to show that a pick in the calendar has
    // reached it with the time of day intact.
    QCOMPARE(editOf(&widget)->dateTime(), emitted.isEmpty() ? start : emitted.last());
}

// A day picked whose clocks skip the shown time of day (daylight saving starts) gets the time
// past the gap, as QDateTimeEdit's own day step on Qt 6 does: never an invalid value.
void tst_QCalendarTimeWidget::pickDayWithoutTheTimeOfDay()
{
    const LocalZone berlin("Europe/Berlin");
    QCalendarTimeWidget widget;
    // On 13 March 02:30 is an ordinary time. On 28 March 2027 Berlin clocks jump from 02:00 to
    // 03:00, so the same time of day does not exist there.
    widget.setDateTime(at(2027, 3, 13, 2, 30));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QVERIFY(clickDayOfShownMonth(calendarOf(&widget)->findChild<QDayWidget *>(), 28));
    // 02:30 plus the skipped hour gives 03:30. The trailing 7200 is the offset from UTC in
    // seconds, two hours, which shows that summer time is already in force.
    QCOMPARE(shown(widget.dateTime()), QStringLiteral("2027-03-28 03:30:00 7200"));
    QCOMPARE(calendarOf(&widget)->selectedDate(), QDate(2027, 3, 28));
    QVERIFY(clickDayOfShownMonth(calendarOf(&widget)->findChild<QDayWidget *>(), 29));
    // The next pick takes over the time shown at that moment, 03:30, and does not return to the
    // 02:30 from before the gap.
    QCOMPARE(shown(widget.dateTime()), QStringLiteral("2027-03-29 03:30:00 7200"));
}

void tst_QCalendarTimeWidget::typingInEditMovesCalendar()
{
    QCalendarTimeWidget widget;
    widget.setDateTime(at(2024, 3, 13, 14, 25, 36));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QDateTimeEdit *edit = editOf(&widget);
    edit->setFocus();
    // The Up key steps whichever section is current, so the section has to be chosen before each
    // key press.
    edit->setCurrentSection(QDateTimeEdit::DaySection);

    ValueRecorder recorder(&widget);
    QTest::keyClick(edit, Qt::Key_Up);
    // Exactly one entry: the calendar follows the edit to the 14th, and that update must not come
    // back as a second change.
    QCOMPARE(recorder.values, QList<QDateTime>({ at(2024, 3, 14, 14, 25, 36) }));
    QCOMPARE(calendarOf(&widget)->selectedDate(), QDate(2024, 3, 14));

    // A new time of day leaves the calendar's selection as it is.
    edit->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(edit, Qt::Key_Up);
    // The hour step from 14 to 15 adds one signal to the earlier one, so the total is two.
    QCOMPARE(recorder.values.size(), 2);
    QCOMPARE(widget.dateTime(), at(2024, 3, 14, 15, 25, 36));
    QCOMPARE(calendarOf(&widget)->selectedDate(), QDate(2024, 3, 14));
}

void tst_QCalendarTimeWidget::editModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page"); // 0 year, 1 month, 2 day
    QTest::addColumn<int>("dayDisplayMode");
    QTest::addColumn<bool>("editVisible");
    QTest::addColumn<QString>("format");

    const QString seconds = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QTest::newRow("0 year") << 0 << 0 << 0 << false << seconds;
    QTest::newRow("1 month") << 1 << 1 << 0 << false << seconds;
    // Week and day mode share the day page; only the display mode of that page, 1 against 0, tells
    // them apart.
    QTest::newRow("2 week") << 2 << 2 << 1 << false << seconds;
    QTest::newRow("3 day") << 3 << 2 << 0 << false << seconds;
    // From here on the edit is visible and its format grows with the mode. Modes 0 to 3 hide the
    // edit and leave it on the format with seconds.
    QTest::newRow("4 hour") << 4 << 2 << 0 << true << QStringLiteral("yyyy-MM-dd HH");
    QTest::newRow("5 minute") << 5 << 2 << 0 << true << QStringLiteral("yyyy-MM-dd HH:mm");
    QTest::newRow("6 second") << 6 << 2 << 0 << true << seconds;
    QTest::newRow("7 behaves as 6") << 7 << 2 << 0 << true << seconds;
}

void tst_QCalendarTimeWidget::editModes()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, dayDisplayMode);
    QFETCH(bool, editVisible);
    QFETCH(QString, format);

    QCalendarTimeWidget widget;
    // Start from a mode that differs in every column, so that each one must change.
    widget.setEditMode(mode == 4 ? 2 : 4);
    widget.setEditMode(mode);

    QCOMPARE(widget.editMode(), mode);
    QSelectCalendarWidget *calendar = calendarOf(&widget);
    // The pages are compared relative to the calendar because the window is not shown in this
    // test. Checking all three makes sure that the other two are hidden.
    QCOMPARE(calendar->findChild<QYearWidget *>()->isVisibleTo(calendar), page == 0);
    QCOMPARE(calendar->findChild<QMonthWidget *>()->isVisibleTo(calendar), page == 1);
    QDayWidget *dayPage = calendar->findChild<QDayWidget *>();
    QCOMPARE(dayPage->isVisibleTo(calendar), page == 2);
    QCOMPARE(dayPage->selectDisplayMode(), dayDisplayMode);
    QCOMPARE(editOf(&widget)->isVisibleTo(&widget), editVisible);
    QCOMPARE(editOf(&widget)->displayFormat(), format);
}

void tst_QCalendarTimeWidget::editModeNeverChangesValue()
{
    QCalendarTimeWidget widget;
    // A leap day and odd milliseconds are chosen because they are easily lost: cutting to a year,
    // a month or a whole second, or reading the value back from the text "2024-02-29 14", would
    // change them.
    const QDateTime value = at(2024, 2, 29, 14, 25, 36, 789);
    widget.setDateTime(value);
    ValueRecorder recorder(&widget);
    // After going up through the modes the list jumps from 6 to 0 and back, covering the direct
    // switch between the coarsest and the finest mode.
    for (int mode : { 0, 1, 2, 3, 4, 5, 6, 0, 6 }) {
        widget.setEditMode(mode);
        QCOMPARE(widget.dateTime(), value);
    }
    QCOMPARE(recorder.values, QList<QDateTime>());
    QCOMPARE(calendarOf(&widget)->selectedDate(), value.date());
}

void tst_QCalendarTimeWidget::weekMode()
{
    QCalendarTimeWidget widget;
    widget.setDateTime(at(2023, 1, 4, 10, 30));
    widget.setEditMode(2);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // 4 January 2023 is a Wednesday, and its week runs from Monday the 2nd to Sunday the 8th.
    // These bounds hold although the calendar's first day of the week is Sunday by default.
    QCOMPARE(widget.weekDayIn(), qMakePair(QDate(2023, 1, 2), QDate(2023, 1, 8)));

    // A day picked in week mode keeps the exact day and its time.
    ValueRecorder recorder(&widget);
    QVERIFY(clickDayOfShownMonth(calendarOf(&widget)->findChild<QDayWidget *>(), 12));
    // The value moves to the 12th itself, not to the Monday of its week; only weekDayIn() gives
    // the week as a whole.
    QCOMPARE(recorder.values, QList<QDateTime>({ at(2023, 1, 12, 10, 30) }));
    QCOMPARE(widget.weekDayIn(), qMakePair(QDate(2023, 1, 9), QDate(2023, 1, 15)));

    // The week is cut to the limits.
    widget.setMinimumDateTime(at(2023, 1, 11));
    // The minimum of the 11th replaces Monday the 9th as the start, while the end stays on the
    // 15th. The value, the 12th, is still inside and does not move.
    QCOMPARE(widget.weekDayIn(), qMakePair(QDate(2023, 1, 11), QDate(2023, 1, 15)));
}

void tst_QCalendarTimeWidget::limits_data()
{
    QTest::addColumn<QDateTime>("minimum");
    QTest::addColumn<QDateTime>("maximum");
    QTest::addColumn<QList<QDateTime>>("emitted");

    const QDateTime none;
    QTest::newRow("range around the value")
        << at(2024, 1, 1) << at(2024, 12, 31, 23, 59, 59) << QList<QDateTime>();
    // The calendar moves first; the edit, given its minimum next, then keeps that value.
    QTest::newRow("minimum on a later day")
        << at(2024, 5, 1, 8) << none << QList<QDateTime>({ at(2024, 5, 1, 14, 25, 36) });
    // The calendar's date does not change here. Only the edit lifts 14:25:36 to 16:00, again in
    // one step.
    QTest::newRow("minimum later the same day")
        << at(2024, 3, 13, 16) << none << QList<QDateTime>({ at(2024, 3, 13, 16) });
    // Both steps show: the calendar moves the day with the old time, and since 14:25:36 is before
    // 20:00 the edit then raises the time as well.
    QTest::newRow("minimum on a later day, later than the time of day")
        << at(2024, 5, 1, 20) << none
        << QList<QDateTime>({ at(2024, 5, 1, 14, 25, 36), at(2024, 5, 1, 20) });
    // The mirror case: 10 February at 14:25:36 is still later than 08:00, so a second signal
    // follows when the edit lowers the time.
    QTest::newRow("maximum on an earlier day")
        << none << at(2024, 2, 10, 8)
        << QList<QDateTime>({ at(2024, 2, 10, 14, 25, 36), at(2024, 2, 10, 8) });
    QTest::newRow("maximum earlier the same day")
        << none << at(2024, 3, 13, 9) << QList<QDateTime>({ at(2024, 3, 13, 9) });
}

void tst_QCalendarTimeWidget::limits()
{
    QFETCH(QDateTime, minimum);
    QFETCH(QDateTime, maximum);
    QFETCH(QList<QDateTime>, emitted);

    QCalendarTimeWidget widget;
    const QDateTime start = at(2024, 3, 13, 14, 25, 36);
    widget.setDateTime(start);
    // Unlike in setDateTime(), the recorder is attached before the limits are set, because the
    // signals caused by the limits are what this test compares.
    ValueRecorder recorder(&widget);
    if (minimum.isValid())
        widget.setMinimumDateTime(minimum);
    if (maximum.isValid())
        widget.setMaximumDateTime(maximum);

    QCOMPARE(recorder.values, emitted);
    const QDateTime value = emitted.isEmpty() ? start : emitted.last();
    QCOMPARE(widget.dateTime(), value);
    // Calendar and edit are given the limits separately, so their agreement on the day is checked
    // as well.
    QCOMPARE(calendarOf(&widget)->selectedDate(), value.date());

    // Values beyond the new limits are ignored from now on.
    recorder.values.clear();
    if (minimum.isValid())
        widget.setDateTime(minimum.addSecs(-1));
    if (maximum.isValid())
        widget.setDateTime(maximum.addSecs(1));
    QCOMPARE(recorder.values, QList<QDateTime>());
    QCOMPARE(widget.dateTime(), value);
}

namespace {

// Builds one of the widgets that hold calendars, sets their first day of the week and reads it.
struct WeekStartHolder
{
    // The three functions hide the concrete type behind QWidget, so that one test body can serve
    // widgets whose setters share no common base. The caller owns what create() returns.
    std::function<QWidget *()> create;
    std::function<void(QWidget *, Qt::DayOfWeek)> set;
    std::function<Qt::DayOfWeek(QWidget *)> get;
};

template<typename Holder> WeekStartHolder holder()
{
    return { [] { return new Holder; },
             [](QWidget *widget, Qt::DayOfWeek day) {
                 // The downcast is valid only for a widget made by create() of the same holder, so
                 // the three functions must not be mixed between rows.
                 static_cast<Holder *>(widget)->setFirstDayOfWeek(day);
             },
             [](QWidget *widget) { return static_cast<Holder *>(widget)->firstDayOfWeek(); } };
}

} // namespace

// The macro has to stand outside the unnamed namespace and before the first addColumn() or QFETCH
// that uses the type.
Q_DECLARE_METATYPE(WeekStartHolder)

void tst_QCalendarTimeWidget::firstDayOfWeekReachesEveryCalendar_data()
{
    QTest::addColumn<WeekStartHolder>("holder");
    QTest::addColumn<int>("calendars");
    QTest::newRow("calendar time widget") << holder<QCalendarTimeWidget>() << 1;
    QTest::newRow("point popup") << holder<QDateTimePointPopup>() << 1;
    QTest::newRow("point editor") << holder<QDateTimePointEdit>() << 1;
    // The section widgets hold two calendars, and a setter that reached just one of them would
    // fail the loop in the test.
    QTest::newRow("section popup") << holder<QDateTimeSectionPopup>() << 2;
    QTest::newRow("section editor") << holder<QDateTimeSectionEdit>() << 2;
}

void tst_QCalendarTimeWidget::firstDayOfWeekReachesEveryCalendar()
{
    QFETCH(WeekStartHolder, holder);
    QFETCH(int, calendars);
    // The object comes from create() without a parent, so the scoped pointer has to delete it,
    // also when a check returns early.
    QScopedPointer<QWidget> widget(holder.create());
    const QList<QSelectCalendarWidget *> found = widget->findChildren<QSelectCalendarWidget *>();
    // The count is checked first because the loop below would pass without testing anything if no
    // calendar were found.
    QCOMPARE(found.size(), calendars);
    QCOMPARE(holder.get(widget.data()), Qt::Sunday);

    // Monday differs from the Sunday default, so a calendar that the setter missed would still
    // report Sunday.
    holder.set(widget.data(), Qt::Monday);
    QCOMPARE(holder.get(widget.data()), Qt::Monday);
    for (QSelectCalendarWidget *calendar : qAsConst(found))
        QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
}

// The test class is declared in a .cpp file, so its moc output has to be included at the end for
// its slots and meta-object to be defined.
QTEST_MAIN(tst_QCalendarTimeWidget)
#include "tst_qcalendartimewidget.moc"
