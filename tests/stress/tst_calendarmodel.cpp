// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "stresssupport.h"

#include <qcalendartimewidget.h>
#include <qdatetimesectionpopup.h>
#include <qselectcalendarwidget.h>

#include <QDateTimeEdit>
#include <QtTest>

#include <random>

// Random dates, limits, modes and user-like clicks and wheel turns anywhere on the calendar and
// the editors, checked after every step: the selected date stays within the limits the model
// keeps, and a range's begin never follows its end once a change went through the widgets.
class tst_CalendarModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectCalendar();
    void calendarTimeWidget();
    void sectionPopup();
};

namespace {

// One std::mt19937 feeds every draw, and the standard fixes its sequence for a given seed, so the
// same build with the same seed walks through the same dates, modes and clicks again. Adding or
// dropping a single draw shifts all that follow it.
class Random
{
public:
    explicit Random(quint32 seed) : m_generator(seed) { }
    // The bound must be at least 1, as 0 would divide by zero. The remainder is taken unsigned and
    // so lies in 0 to bound - 1: a raw 4294967295 with bound 8 gives 7.
    int below(int bound) { return int(m_generator() % quint32(bound)); }
    // Mostly near today, now and then at the ends of the default limits and beyond them.
    QDate date()
    {
        // The first two are the limits selectCalendar() starts from and the last two lie one day
        // outside them; the leap day puts month and year arithmetic to work in between.
        static const QDate edges[] = { QDate(1900, 1, 1), QDate(2099, 12, 31), QDate(2024, 2, 29),
                                       QDate(1899, 12, 31), QDate(2100, 1, 1) };
        if (below(8) == 0)
            return edges[below(5)];
        // The offset runs from -20000 to 19999 days, about 54 years either way, so these dates
        // fall between 1969 and 2079. Only the table above reaches the starting limits or passes
        // them.
        return QDate(2024, 6, 15).addDays(below(40000) - 20000);
    }
    QDateTime dateTime()
    {
        return QDateTime(date(), QTime(below(24), below(60), below(60)), Qt::LocalTime);
    }

private:
    std::mt19937 m_generator;
};

// A press and release where the user might click: on whatever child lies under the point.
void clickSomewhere(QWidget *top, Random &random)
{
    // qMax() keeps the bound at 1 for a widget without width or height, which below() could not
    // divide by.
    const QPoint pos(random.below(qMax(1, top->width())), random.below(qMax(1, top->height())));
    QWidget *target = top->childAt(pos);
    if (!target)
        target = top;
    // Events carry positions in the receiver's own coordinates, so the point is moved from top to
    // the child, however deeply it is nested.
    const QPoint local = target->mapFrom(top, pos);
    if (random.below(6) == 0) {
        // One notch of an ordinary wheel is 120 in angleDelta() units, here up or down with equal
        // odds.
        const int delta = random.below(2) ? 120 : -120;
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns after the event has been handled, so the caller's check sees the
        // effect within the same step.
        QApplication::sendEvent(target, &wheel);
        return;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

} // namespace

void tst_CalendarModel::selectCalendar()
{
    const quint32 seed = Stress::seed();
    Stress::SeedReporter reporter(seed);
    Random random(seed);
    QSelectCalendarWidget calendar;
    calendar.setSelectMode(3);
    calendar.resize(300, 260);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // The test keeps its own copy of the limits and changes it next to each setter call. The
    // checks compare against this copy, so a limit the calendar loses or misplaces shows up as a
    // failure.
    QDate minimum(1900, 1, 1);
    QDate maximum(2099, 12, 31);
    QSignalSpy selections(&calendar, &QSelectCalendarWidget::selectionChanged);

    const qint64 steps = Stress::modelSteps(60000);
    for (qint64 step = 0; step < steps; ++step) {
        reporter.setStep(step);
        Stress::settle(step);
        // Kept only for the failure message, like date, which stays null in the steps that pass no
        // date.
        const QDate before = calendar.selectedDate();
        QDate date;
        switch (random.below(8)) {
        case 0:
            date = random.date();
            calendar.setMinimumDate(date);
            // A minimum above the maximum pulls the maximum up with it: with 1900 to 2030, a
            // minimum in 2050 leaves that single day. The other setter does the same downwards, so
            // the two never cross.
            minimum = date;
            maximum = qMax(maximum, date);
            break;
        case 1:
            date = random.date();
            calendar.setMaximumDate(date);
            maximum = date;
            minimum = qMin(minimum, date);
            break;
        case 2:
            date = random.date();
            calendar.setSelectedDate(date);
            break;
        case 3:
            // One call in ten draws from -5 to 94, mostly outside the modes 0 to 3 that the others
            // use.
            calendar.setSelectMode(random.below(10) == 0 ? random.below(100) - 5 : random.below(4));
            break;
        case 4:
            calendar.hide();
            calendar.show();
            break;
        default:
            clickSomewhere(&calendar, random);
            break;
        }
        const QDate selected = calendar.selectedDate();
        if (!selected.isValid() || selected < minimum || selected > maximum)
            QFAIL(qPrintable(QStringLiteral("selected %1 outside %2 ... %3 (was %4, given %5)")
                                 .arg(selected.toString(Qt::ISODate), minimum.toString(Qt::ISODate),
                                      maximum.toString(Qt::ISODate), before.toString(Qt::ISODate),
                                      date.toString(Qt::ISODate))));
        // The week is clipped to the limits, so it may be shorter than seven days, but it must
        // still contain the selected day.
        const QPair<QDate, QDate> week = calendar.weekSelectedDayIn();
        if (!(minimum <= week.first && week.first <= selected && selected <= week.second &&
              week.second <= maximum))
            QFAIL(qPrintable(QStringLiteral("week %1 ... %2 of %3")
                                 .arg(week.first.toString(Qt::ISODate),
                                      week.second.toString(Qt::ISODate),
                                      selected.toString(Qt::ISODate))));
    }
}

void tst_CalendarModel::calendarTimeWidget()
{
    // The offset gives this test another sequence than selectCalendar() from the same base seed.
    // The reporter receives the sum, not the base.
    const quint32 seed = Stress::seed() + 1;
    Stress::SeedReporter reporter(seed);
    Random random(seed);
    QCalendarTimeWidget widget;
    widget.resize(320, 320);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Found once and used to the end, so the widget has to keep this same editor through mode and
    // limit changes.
    QDateTimeEdit *edit = widget.findChild<QDateTimeEdit *>();
    QVERIFY(edit);

    const qint64 steps = Stress::modelSteps(20000);
    for (qint64 step = 0; step < steps; ++step) {
        reporter.setStep(step);
        Stress::settle(step);
        switch (random.below(7)) {
        case 0:
            widget.setMinimumDateTime(random.dateTime());
            break;
        case 1:
            widget.setMaximumDateTime(random.dateTime());
            break;
        case 2:
            widget.setDateTime(random.dateTime());
            break;
        case 3:
            widget.setEditMode(random.below(10) == 0 ? random.below(100) - 5 : random.below(7));
            break;
        default:
            clickSomewhere(&widget, random);
            break;
        }
        // The edit holds the limits; the value shown must lie within them.
        const QDateTime value = widget.dateTime();
        // No copy of the limits is kept here: both ends are read back from the editor after each
        // step, because the setters may adjust one limit to the other.
        if (!value.isValid() || value < edit->minimumDateTime() || value > edit->maximumDateTime())
            QFAIL(qPrintable(QStringLiteral("%1 outside %2 ... %3")
                                 .arg(value.toString(Qt::ISODate),
                                      edit->minimumDateTime().toString(Qt::ISODate),
                                      edit->maximumDateTime().toString(Qt::ISODate))));
    }
}

void tst_CalendarModel::sectionPopup()
{
    const quint32 seed = Stress::seed() + 2;
    Stress::SeedReporter reporter(seed);
    Random random(seed);
    QDateTimeSectionPopup popup;
    popup.resize(660, 340);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    int changes = 0;
    connect(&popup, &QDateTimeSectionPopup::dateTimeSectionChanged, this, [&] { ++changes; });

    const qint64 steps = Stress::modelSteps(20000);
    for (qint64 step = 0; step < steps; ++step) {
        reporter.setStep(step);
        Stress::settle(step);
        switch (random.below(6)) {
        case 0:
            // The two values are drawn independently, so about half of the pairs arrive with the
            // later one first; the popup must still report them in order.
            popup.setDateTimeSection(random.dateTime(), random.dateTime());
            break;
        case 1:
            popup.setEditMode(random.below(10) == 0 ? random.below(100) - 5 : random.below(7));
            break;
        default:
            clickSomewhere(&popup, random);
            break;
        }
        const QDateTime begin = popup.beginDateTime();
        const QDateTime end = popup.endDateTime();
        if (!begin.isValid() || !end.isValid() || begin > end)
            QFAIL(qPrintable(QStringLiteral("begin %1 after end %2")
                                 .arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate))));
    }
    // Guards against an empty success: if the signal had not fired once in the whole run, the
    // order check would have seen little more than the initial range.
    QVERIFY(changes > 0);
}

QTEST_MAIN(tst_CalendarModel)
#include "tst_calendarmodel.moc"
