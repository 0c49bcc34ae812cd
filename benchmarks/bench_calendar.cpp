// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Marked days on the calendar: painting each page with ten years of marked days against the
// same page without marks, and handing a calendar those ten years.

#include <qselectcalendarwidget.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <random>

namespace {

// Every day of the ten years 2015 ... 2024: 3,653 days.
QList<QDate> tenYears()
{
    QList<QDate> days;
    for (QDate day(2015, 1, 1); day <= QDate(2024, 12, 31); day = day.addDays(1))
        days.append(day);
    return days;
}

void paintPage(int page, const QList<QDate> &marks, const QDate &shown)
{
    QSelectCalendarWidget calendar;
    // The select modes open the year (0), month (1) and day page (3).
    calendar.setSelectMode(page == 2 ? 3 : page);
    calendar.setSelectedDate(shown);
    calendar.setMarkedDates(marks);
    QImage image(calendar.size(), QImage::Format_ARGB32_Premultiplied);
    calendar.render(&image); // lays the pages out before the measured paints
    QBENCHMARK
    {
        QPainter painter(&image);
        calendar.render(&painter);
    }
}

} // namespace

class BenchCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintWithMarks_data();
    void paintWithMarks();
    void paintWithoutMarks_data() { addPages(); }
    void paintWithoutMarks();
    void setMarks_data();
    void setMarks();

private:
    static void addPages();
};

void BenchCalendar::addPages()
{
    QTest::addColumn<int>("page");
    QTest::newRow("day page") << 2;
    QTest::newRow("month page") << 1;
    QTest::newRow("year page") << 0;
}

// Every cell of the page shown marked, or ten years of marks none of which is on the page (the
// cost of finding them alone).
void BenchCalendar::paintWithMarks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("shown");
    const QDate marked(2020, 6, 15);
    const QDate unmarked(2050, 6, 15);
    QTest::newRow("day page, every day marked") << 2 << marked;
    QTest::newRow("month page, every month marked") << 1 << marked;
    QTest::newRow("year page, every year marked") << 0 << marked;
    QTest::newRow("day page, no mark shown") << 2 << unmarked;
    QTest::newRow("month page, no mark shown") << 1 << unmarked;
    QTest::newRow("year page, no mark shown") << 0 << unmarked;
}

void BenchCalendar::paintWithMarks()
{
    QFETCH(int, page);
    QFETCH(QDate, shown);
    paintPage(page, tenYears(), shown);
}

void BenchCalendar::paintWithoutMarks()
{
    QFETCH(int, page);
    paintPage(page, QList<QDate>(), QDate(2020, 6, 15));
}

void BenchCalendar::setMarks_data()
{
    QTest::addColumn<bool>("shuffled");
    QTest::newRow("ten years, sorted") << false;
    QTest::newRow("ten years, shuffled") << true;
}

// A sorted list is shared as it is; a shuffled one is sorted once for all three pages.
void BenchCalendar::setMarks()
{
    QFETCH(bool, shuffled);
    QList<QDate> days = tenYears();
    if (shuffled)
        std::shuffle(days.begin(), days.end(), std::mt19937(27));
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2020, 6, 15));
    QBENCHMARK
    {
        calendar.setMarkedDates(days);
        calendar.clearMarkedDates();
    }
}

QTEST_MAIN(BenchCalendar)
#include "bench_calendar.moc"
