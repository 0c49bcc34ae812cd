// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QYearWidget>

#include <QSignalSpy>
#include <QtTest>

#include "calendartestsupport.h"

namespace {

// The page is shown without grid lines, so every cell is 49 x 56 pixels.
QPoint cellCentre(int cell)
{
    // Four columns of 49 pixels and three rows of 56 fill the 196 x 168 page of YearPageFixture.
    // Cell 9 is column 1, row 2, so its centre is (73, 140). A change of the fixture's size must
    // be matched here, or clicks land in other cells.
    return QPoint(cell % 4 * 49 + 24, cell / 4 * 56 + 28);
}

// Both ends are included: years(2019, 2030) gives the twelve texts of a full page. A first year
// after the last gives an empty list.
QStringList years(int first, int last)
{
    QStringList texts;
    for (int year = first; year <= last; ++year)
        texts.append(QString::number(year));
    return texts;
}

// The marker stands for a cell without a year, so expected pages can be put together as blanks +
// years + blanks, twelve entries in all.
QStringList blanks(int count)
{
    return QStringList(QVector<QString>(count, QStringLiteral("<null>")).toList());
}

// Row and column are folded into one index from 0 to 11. If currentCell() leaves its arguments
// untouched the result is -5, which matches no expected cell.
int currentIndex(QYearWidget &page)
{
    int row = -1;
    int column = -1;
    page.currentCell(row, column);
    return row * 4 + column;
}

// A year page of a known decade, shown so that clicks reach it.
class YearPageFixture
{
public:
    // The year and the size are set before show(), so the page first appears in its final state.
    // show() does not wait for the window, which is why the tests call qWaitForWindowExposed()
    // before they click.
    explicit YearPageFixture(int year)
    {
        page.setSelectedYear(year);
        page.resize(196, 168);
        page.show();
    }

    QYearWidget page;
};

} // namespace

class tst_QYearWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnFirstYearOfCurrentDecade();
    void cellsHoldYearsWithMargins();
    void setSelectedYear_data();
    void setSelectedYear();
    void clickOnMarginYearKeepsPage();
    void clickOnAnotherYear();
    void minimumYearBlanksCellsFromNextSelection();
    void limitsMoveSelection_data();
    void limitsMoveSelection();
    void limitsDragEachOther();
    void paging_data();
    void paging();
};

void tst_QYearWidget::startsOnFirstYearOfCurrentDecade()
{
    const QDate today = QDate::currentDate();
    const int base = today.year() / 10 * 10;
    QYearWidget page;
    SKIP_IF_THE_DAY_CHANGED(today);
    QCOMPARE(page.selectedYear(), base);
    QCOMPARE(currentIndex(page), 1);
    QCOMPARE(page.currentYearSection(), qMakePair(base, base + 9));
    // In the first and the last decade of the calendar a margin year lies beyond its limits.
    QStringList texts = years(base - 1, base + 10);
    if (base - 1 < 1900)
        texts.first() = blanks(1).first();
    if (base + 10 > 2099)
        texts.last() = blanks(1).first();
    QCOMPARE(pageCellTexts(page), texts);
}

void tst_QYearWidget::cellsHoldYearsWithMargins()
{
    QYearWidget page;
    page.setSelectedYear(2025);
    QCOMPARE(pageCellTexts(page), years(2019, 2030));
    // The data behind a cell is the year as well: cell 6 is row 1, column 2 and holds 2019 + 6 =
    // 2025.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(page.cellData(i / 4, i % 4), QVariant(2019 + i));
    QCOMPARE(page.selectedYear(), 2025);
    QCOMPARE(currentIndex(page), 6);
    // The section covers the decade alone; the margin years 2019 and 2030 are shown but not part
    // of it.
    QCOMPARE(page.currentYearSection(), qMakePair(2020, 2029));
}

void tst_QYearWidget::setSelectedYear_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("yearChanges");

    QTest::newRow("next decade") << 2025 << 2030 << 2030 << 1 << 2030 << 1;
    QTest::newRow("same year") << 2025 << 2025 << 2025 << 6 << 2020 << 0;
    // 2020 and 2030 both sit in cell 1 of their pages, so the year must be reported although the
    // cell index does not change.
    QTest::newRow("same cell index, other year") << 2020 << 2030 << 2030 << 1 << 2030 << 1;
    // 2019 is visible in cell 0 of the 2020 page, yet selecting it by code turns to the page of
    // 2010. That page starts at 2009, which puts 2019 in cell 10.
    QTest::newRow("margin year moves the page") << 2025 << 2019 << 2019 << 10 << 2010 << 1;
    QTest::newRow("same page") << 2025 << 2021 << 2021 << 2 << 2020 << 1;
    // A year outside 1900 to 2099 is dropped, not moved to the nearest limit: the selection stays
    // on 2025.
    QTest::newRow("below the minimum") << 2025 << 1899 << 2025 << 6 << 2020 << 0;
    QTest::newRow("above the maximum") << 2025 << 2100 << 2025 << 6 << 2020 << 0;
    QTest::newRow("first year") << 2025 << 1900 << 1900 << 1 << 1900 << 1;
    QTest::newRow("last year") << 2025 << 2099 << 2099 << 10 << 2090 << 1;
}

void tst_QYearWidget::setSelectedYear()
{
    QFETCH(int, start);
    QFETCH(int, year);
    QFETCH(int, selected);
    QFETCH(int, cell);
    QFETCH(int, base);
    QFETCH(int, yearChanges);

    QYearWidget page;
    page.setSelectedYear(start);
    // The spy is attached after the start year is set, so it counts the second call alone.
    QSignalSpy spy(&page, &QYearWidget::yearChanged);

    page.setSelectedYear(year);

    QCOMPARE(spy.count(), yearChanges);
    QCOMPARE(page.selectedYear(), selected);
    QCOMPARE(currentIndex(page), cell);
    // Cell (0, 1) holds the first year of the decade and so tells which page is shown.
    QCOMPARE(page.cellText(0, 1), QString::number(base));
}

void tst_QYearWidget::clickOnMarginYearKeepsPage()
{
    YearPageFixture fixture(2025);
    QYearWidget &page = fixture.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy yearSpy(&page, &QYearWidget::yearChanged);
    QSignalSpy cellSpy(&page, &QGridWidget::selectionChanged);

    // Cell 0 of this page is the margin year 2019.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, cellCentre(0));

    QCOMPARE(yearSpy.count(), 1);
    QCOMPARE(page.selectedYear(), 2019);
    QCOMPARE(page.cellText(0, 0), QStringLiteral("2019")); // the page stays on 2020

    // The owner then selects the year: the page follows, the year does not change again.
    page.setSelectedYear(2019);
    // One cell signal comes from the click and one from the move to cell 10 on the new page. The
    // year was already 2019, so yearChanged() must stay at one.
    QCOMPARE(cellSpy.count(), 2);
    QCOMPARE(yearSpy.count(), 1);
    QCOMPARE(page.cellText(0, 0), QStringLiteral("2009"));
    QCOMPARE(currentIndex(page), 10);

    // The connection is back: a change of year is reported again.
    page.setSelectedYear(2012);
    QCOMPARE(yearSpy.count(), 2);
}

void tst_QYearWidget::clickOnAnotherYear()
{
    YearPageFixture fixture(2025);
    QYearWidget &page = fixture.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy yearSpy(&page, &QYearWidget::yearChanged);
    QSignalSpy clickSpy(&page, &QGridWidget::clicked);

    // Cell 9 holds 2019 + 9 = 2028.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, cellCentre(9));
    QCOMPARE(page.selectedYear(), 2028);
    QCOMPARE(yearSpy.count(), 1);

    // A second click on the selected cell is still reported as a click, but not as a change of
    // year.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, cellCentre(9));
    QCOMPARE(yearSpy.count(), 1);
    QCOMPARE(clickSpy.count(), 2);
}

void tst_QYearWidget::minimumYearBlanksCellsFromNextSelection()
{
    YearPageFixture fixture(2025);
    QYearWidget &page = fixture.page;
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy yearSpy(&page, &QYearWidget::yearChanged);

    // 2023 lies below the selected 2025, so the selection can stay. The section narrows at once,
    // while the cells keep their old texts until a year is selected.
    page.setMinimumYear(2023);
    QCOMPARE(page.currentYearSection(), qMakePair(2023, 2029));
    QCOMPARE(pageCellTexts(page), years(2019, 2030)); // not rebuilt yet
    QCOMPARE(yearSpy.count(), 0);

    page.setSelectedYear(2024);
    // The rebuilt page blanks 2019 to 2022, its first four cells, and keeps the other eight.
    QCOMPARE(pageCellTexts(page), blanks(4) + years(2023, 2030));
    QCOMPARE(yearSpy.count(), 1);

    // Cell 2 would be 2021 and is blank now, so a click there must neither select nor report
    // anything.
    QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, cellCentre(2));
    QCOMPARE(page.selectedYear(), 2024);
    QCOMPARE(yearSpy.count(), 1);
}

void tst_QYearWidget::limitsMoveSelection_data()
{
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("yearChanges");

    // The selection drops to 2010 and its page starts at 2009. Only 2009 and 2010 are within the
    // maximum, which leaves ten blanks.
    QTest::newRow("maximum below the selection")
        << true << 2010 << 2010 << years(2009, 2010) + blanks(10) << 1;
    QTest::newRow("maximum at the selection") << true << 2025 << 2025 << years(2019, 2030) << 0;
    // The page of 2031 starts at 2029, so 2029 and 2030 fall below the minimum and are blank.
    QTest::newRow("minimum above the selection")
        << false << 2031 << 2031 << blanks(2) + years(2031, 2040) << 1;
    QTest::newRow("minimum below the selection") << false << 2021 << 2025 << years(2019, 2030) << 0;
}

void tst_QYearWidget::limitsMoveSelection()
{
    QFETCH(bool, maximum);
    QFETCH(int, limit);
    QFETCH(int, selected);
    QFETCH(QStringList, cells);
    QFETCH(int, yearChanges);

    QYearWidget page;
    page.setSelectedYear(2025);
    QSignalSpy spy(&page, &QYearWidget::yearChanged);

    if (maximum)
        page.setMaximumYear(limit);
    else
        page.setMinimumYear(limit);

    QCOMPARE(page.selectedYear(), selected);
    QCOMPARE(pageCellTexts(page), cells);
    QCOMPARE(spy.count(), yearChanges);
}

void tst_QYearWidget::limitsDragEachOther()
{
    QYearWidget page;
    page.setSelectedYear(2025);

    // 1850 is below the default minimum of 1900, so the minimum is pulled down with it and one
    // year remains. The rejected 1849 shows that the minimum stopped at 1850.
    page.setMaximumYear(1850);
    QCOMPARE(page.selectedYear(), 1850);
    QCOMPARE(page.currentYearSection(), qMakePair(1850, 1850));
    page.setSelectedYear(1849);
    QCOMPARE(page.selectedYear(), 1850);

    // The same in the other direction: the maximum rises from 1850 to 2150. On that page cell 0
    // would be 2149, so only cell 1 has a year.
    page.setMinimumYear(2150);
    QCOMPARE(page.selectedYear(), 2150);
    QCOMPARE(page.currentYearSection(), qMakePair(2150, 2150));
    QCOMPARE(pageCellTexts(page), blanks(1) + years(2150, 2150) + blanks(10));
}

void tst_QYearWidget::paging_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("yearChanges");

    // Paging selects the first year of the neighbouring decade, not the same position in it: 2025
    // leads to 2030 or 2010.
    QTest::newRow("next") << 2025 << true << 2030 << 1;
    QTest::newRow("previous") << 2025 << false << 2010 << 1;
    // The next page would select 2100, beyond 2099, so the call changes nothing. In the same way
    // 1905 does not go back to 1890.
    QTest::newRow("next beyond the maximum") << 2093 << true << 2093 << 0;
    QTest::newRow("previous beyond the minimum") << 1905 << false << 1905 << 0;
}

void tst_QYearWidget::paging()
{
    QFETCH(int, start);
    QFETCH(bool, next);
    QFETCH(int, selected);
    QFETCH(int, yearChanges);

    QYearWidget page;
    page.setSelectedYear(start);
    QSignalSpy spy(&page, &QYearWidget::yearChanged);

    if (next)
        page.showNextPage();
    else
        page.showPreviousPage();

    QCOMPARE(page.selectedYear(), selected);
    QCOMPARE(spy.count(), yearChanges);
    // The page must agree with the selection: for 2093 cell (0, 1) reads 2090.
    QCOMPARE(page.cellText(0, 1), QString::number(selected / 10 * 10));
}

QTEST_MAIN(tst_QYearWidget)
#include "tst_qyearwidget.moc"
