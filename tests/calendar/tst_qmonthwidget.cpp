// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QMonthWidget>

#include <QSignalSpy>
#include <QtTest>

#include "calendartestsupport.h"

namespace {

// Checks the twelve-month page of QMonthWidget: which month is selected, which cells are blank
// under the date limits, and how often monthChanged is emitted. The tests read the page as three
// rows of four cells, so month m sits at index m - 1, row index / 4, column index % 4. Expected
// cells come from usableMonths and are compared with what pageCellTexts reads from the page. Where
// signals are counted, the spy is attached after the setup calls, so their changes are not
// counted.
const QStringList MonthNames = { "January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December" };

// The month names with the months outside first ... last blank.
QStringList usableMonths(int first, int last)
{
    // The "<null>" text has to equal what pageCellTexts reports for a blank cell. usableMonths(3,
    // 10) puts it at indices 0, 1, 10 and 11 and keeps March to October at 2 to 9.
    QStringList texts;
    for (int month = 1; month <= 12; ++month)
        texts.append(month >= first && month <= last ? MonthNames.at(month - 1)
                                                     : QStringLiteral("<null>"));
    return texts;
}

} // namespace

class tst_QMonthWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnCurrentMonth();
    void monthNamesTranslatedInOwnContext();
    void limitsBlankMonths_data();
    void limitsBlankMonths();
    void setSelectedMonth_data();
    void setSelectedMonth();
    void yearOnlyChangeRebuildsSilently();
    void clickOnMonth();
    void limitsMoveSelection_data();
    void limitsMoveSelection();
    void limitsDragEachOther();
};

void tst_QMonthWidget::startsOnCurrentMonth()
{
    // Read before the page is built, so that a midnight between the two readings of the date can
    // be noticed instead of failing the comparisons.
    const QDate today = QDate::currentDate();
    QMonthWidget page;
    SKIP_IF_THE_DAY_CHANGED(today);
    QCOMPARE(page.selectedMonth(), today.month());
    int row = -1;
    int column = -1;
    page.currentCell(row, column);
    // The current cell is turned back into an index: September at row 2, column 0 gives 8, which
    // is month 9 less one.
    QCOMPARE(row * 4 + column, today.month() - 1);
    QCOMPARE(pageCellTexts(page), MonthNames);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(page.cellData(i / 4, i % 4), QVariant(i + 1));
}

void tst_QMonthWidget::monthNamesTranslatedInOwnContext()
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QMonthWidget page;
    // Removed before the cells are read, so the prefixed texts below must have been fetched while
    // the page was constructed.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(page.cellText(0, 0), QStringLiteral("QMonthWidget:January"));
    QCOMPARE(page.cellText(2, 0), QStringLiteral("QMonthWidget:September"));
    QCOMPARE(page.cellText(2, 3), QStringLiteral("QMonthWidget:December"));
}

void tst_QMonthWidget::limitsBlankMonths_data()
{
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("cells");

    // The days of the limits do not matter here: 15 March and 2 October leave March and October
    // usable.
    QTest::newRow("both limits in the year")
        << QDate(2024, 3, 15) << QDate(2024, 10, 2) << 2024 << 5 << usableMonths(3, 10);
    QTest::newRow("maximum in the year")
        << QDate(1900, 1, 1) << QDate(2026, 6, 30) << 2026 << 6 << usableMonths(1, 6);
    QTest::newRow("minimum in the year")
        << QDate(2026, 6, 30) << QDate(2099, 12, 31) << 2026 << 6 << usableMonths(6, 12);
    // The limits lie one day outside 2024 on either side, so no month of that year is blank.
    QTest::newRow("limits in other years")
        << QDate(2023, 12, 31) << QDate(2025, 1, 1) << 2024 << 1 << usableMonths(1, 12);
}

void tst_QMonthWidget::limitsBlankMonths()
{
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, cells);

    QMonthWidget page;
    page.setMaximumDate(maximum);
    page.setMinimumDate(minimum);
    // Selected after the limits, because a limit may itself move the selection, and a month
    // outside the limits would be refused.
    page.setSelectedMonth(year, month);

    QCOMPARE(page.selectedMonth(), month);
    QCOMPARE(pageCellTexts(page), cells);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(page.cellData(i / 4, i % 4).isValid(), cells.at(i) != QLatin1String("<null>"));
}

void tst_QMonthWidget::setSelectedMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("monthChanges");

    QTest::newRow("another month") << 2024 << 7 << 7 << 1;
    QTest::newRow("same month") << 2024 << 5 << 5 << 0;
    QTest::newRow("before the minimum month") << 2024 << 2 << 5 << 0;
    QTest::newRow("after the maximum month") << 2025 << 1 << 5 << 0;
    // The minimum is 15 March, yet March is accepted: months are compared, not days.
    QTest::newRow("minimum month, day ignored") << 2024 << 3 << 3 << 1;
    QTest::newRow("maximum month") << 2024 << 10 << 10 << 1;
    // Months 13 and 0 leave May selected and emit nothing.
    QTest::newRow("month 13") << 2024 << 13 << 5 << 0;
    QTest::newRow("month 0") << 2024 << 0 << 5 << 0;
}

void tst_QMonthWidget::setSelectedMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, selected);
    QFETCH(int, monthChanges);

    QMonthWidget page;
    page.setMinimumDate(QDate(2024, 3, 15));
    page.setMaximumDate(QDate(2024, 10, 2));
    page.setSelectedMonth(2024, 5);
    QSignalSpy spy(&page, &QMonthWidget::monthChanged);

    page.setSelectedMonth(year, month);

    QCOMPARE(page.selectedMonth(), selected);
    QCOMPARE(spy.count(), monthChanges);
}

void tst_QMonthWidget::yearOnlyChangeRebuildsSilently()
{
    QMonthWidget page;
    page.setMinimumDate(QDate(2023, 3, 1));
    page.setSelectedMonth(2024, 5);
    QCOMPARE(pageCellTexts(page), usableMonths(1, 12));
    QSignalSpy spy(&page, &QMonthWidget::monthChanged);

    // The month number stays 5, so no signal is due, but the cells must be rebuilt: January and
    // February 2023 lie before the minimum.
    page.setSelectedMonth(2023, 5);

    QCOMPARE(spy.count(), 0);
    QCOMPARE(page.selectedMonth(), 5);
    QCOMPARE(pageCellTexts(page), usableMonths(3, 12));

    // The page's year is now 2023: a maximum in 2023 before May moves the selection.
    page.setMaximumDate(QDate(2023, 4, 30));
    QCOMPARE(page.selectedMonth(), 4);
    QCOMPARE(spy.count(), 1);
}

void tst_QMonthWidget::clickOnMonth()
{
    QMonthWidget page;
    page.setMaximumDate(QDate(2024, 10, 2));
    page.setSelectedMonth(2024, 5);
    // 196 / 4 gives columns of 49 pixels and 168 / 3 gives rows of 56, which the click positions
    // below rely on.
    page.resize(196, 168);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy spy(&page, &QMonthWidget::monthChanged);

    // Cells are 49 x 56 without grid lines: August is (1, 3), December (2, 3).
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 49 + 24, 56 + 28));
    QCOMPARE(page.selectedMonth(), 8);
    QCOMPARE(spy.count(), 1);

    // December lies after the maximum of 2 October, so its cell is blank and the click changes
    // nothing.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 49 + 24, 2 * 56 + 28));
    QCOMPARE(page.selectedMonth(), 8);
    QCOMPARE(spy.count(), 1);
}

void tst_QMonthWidget::limitsMoveSelection_data()
{
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<QDate>("limit");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("monthChanges");

    QTest::newRow("maximum before the month")
        << true << QDate(2024, 3, 31) << 3 << usableMonths(1, 3) << 1;
    // A limit that leaves the selection in place does not blank cells at once: the expected texts
    // are still the twelve names.
    QTest::newRow("maximum in the month") << true << QDate(2024, 5, 1) << 5 << MonthNames << 0;
    QTest::newRow("minimum after the month")
        << false << QDate(2024, 9, 1) << 9 << usableMonths(9, 12) << 1;
    QTest::newRow("minimum in the month") << false << QDate(2024, 5, 31) << 5 << MonthNames << 0;
    // The selection moves back in time from May 2024 to November 2023, although the month number
    // rises from 5 to 11.
    QTest::newRow("maximum in an earlier year")
        << true << QDate(2023, 11, 30) << 11 << usableMonths(1, 11) << 1;
}

void tst_QMonthWidget::limitsMoveSelection()
{
    QFETCH(bool, maximum);
    QFETCH(QDate, limit);
    QFETCH(int, selected);
    QFETCH(QStringList, cells);
    QFETCH(int, monthChanges);

    QMonthWidget page;
    page.setSelectedMonth(2024, 5);
    QSignalSpy spy(&page, &QMonthWidget::monthChanged);

    if (maximum)
        page.setMaximumDate(limit);
    else
        page.setMinimumDate(limit);

    QCOMPARE(page.selectedMonth(), selected);
    QCOMPARE(pageCellTexts(page), cells);
    QCOMPARE(spy.count(), monthChanges);
}

void tst_QMonthWidget::limitsDragEachOther()
{
    QMonthWidget page;
    page.setSelectedMonth(2024, 5);
    page.setMaximumDate(QDate(2024, 10, 2));

    // The new minimum lies after the maximum of October 2024 and pulls it along, so February 2025
    // is the one usable month and March is refused below.
    page.setMinimumDate(QDate(2025, 2, 10));
    QCOMPARE(page.selectedMonth(), 2);
    QCOMPARE(pageCellTexts(page), usableMonths(2, 2));
    page.setSelectedMonth(2025, 3);
    QCOMPARE(page.selectedMonth(), 2);

    // The same in the other direction: the maximum drags the minimum down to July 2020, and June
    // is refused.
    page.setMaximumDate(QDate(2020, 7, 4));
    QCOMPARE(page.selectedMonth(), 7);
    QCOMPARE(pageCellTexts(page), usableMonths(7, 7));
    page.setSelectedMonth(2020, 6);
    QCOMPARE(page.selectedMonth(), 7);
}

QTEST_MAIN(tst_QMonthWidget)
#include "tst_qmonthwidget.moc"
