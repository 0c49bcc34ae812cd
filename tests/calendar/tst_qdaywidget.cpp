// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDayWidget>

#include <QTableView>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Counts the cells the calendar paints; exposes init() for the two-step construction.
class CountingDayWidget : public QDayWidget
{
public:
    // With init false the base class is told to skip its own initialisation. The data rows use
    // this to compare both states; none of the tests calls init() afterwards.
    explicit CountingDayWidget(bool init) : QDayWidget(nullptr, init) { }

    using QDayWidget::init;

    // A running total that nothing resets by itself. A test drains the pending paints and then
    // sets it to 0, so that the next count belongs to a single change.
    int paintedCells = 0;

protected:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 passes the date by value.
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override
#else
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override
#endif
    {
        // The overridden function is const, so the counter is reached through a cast. That is well
        // defined because the tests create their calendars as non-const objects.
        ++const_cast<CountingDayWidget *>(this)->paintedCells;
        QDayWidget::paintCell(painter, rect, date);
    }
};

// QCalendarWidget shows its days in an internal table view, which is found here as a descendant by
// type. Callers use the result without a null check.
QTableView *calendarView(QCalendarWidget *calendar)
{
    return calendar->findChild<QTableView *>();
}

// The centre of the cell showing date, found by walking the cells in order: the day numbers
// run from the end of the previous month through the shown month into the next one.
QPoint dayCellCentre(QCalendarWidget *calendar, const QDate &date)
{
    QTableView *view = calendarView(calendar);
    QAbstractItemModel *model = view->model();
    const QDate shown(calendar->yearShown(), calendar->monthShown(), 1);
    // Starts one month back and moves on at each day 1. With May 2024 shown, the leading April
    // days have offset -1, the first 1 makes it 0 (May) and the second makes it 1 (June).
    int monthOffset = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Weekday names fail the conversion and are skipped. Hidden rows and columns must be
            // skipped as well, since a number 1 there would advance the month by mistake.
            bool isDay = false;
            const int day = model->data(index).toInt(&isDay);
            if (!isDay || view->isColumnHidden(column) || view->isRowHidden(row))
                continue;
            if (day == 1)
                ++monthOffset;
            // Day and month must both match, because a day number can appear twice on a page. For
            // 1 June the cell of 1 May has the right day but still offset 0, so the search goes
            // on.
            if (shown.addMonths(monthOffset) == QDate(date.year(), date.month(), 1) &&
                day == date.day())
                return view->visualRect(index).center();
        }
    }
    // Marks a date that is not on the shown page. Callers have to test for a negative x before
    // they click.
    return QPoint(-1, -1);
}

void sendWheel(QWidget *widget, int angle)
{
    const QPointF pos = widget->rect().center();
    // An angle of 120 is one notch of a common mouse wheel, and a positive value turns it away
    // from the user. sendEvent() delivers synchronously, so the effect can be checked as soon as
    // the helper returns.
    QWheelEvent event(pos, widget->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_QDayWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clickOnNextMonthDateShowsItsMonth();
    void wheelSnapsBackToSelectedMonth_data();
    void wheelSnapsBackToSelectedMonth();
    void weekModeRepaintsAllCells_data();
    void weekModeRepaintsAllCells();
    void displayModeStoredUnchecked();
    void firstDayOfWeekFollowsLocale();
    void selectedDayStaysInItsCell_data();
    void selectedDayStaysInItsCell();
};

void tst_QDayWidget::clickOnNextMonthDateShowsItsMonth()
{
    QDayWidget calendar;
    calendar.setSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    // The cell positions come from the laid-out view, so the window has to be exposed before the
    // centre is computed.
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    const QDate greyed(2024, 6, 1);
    const QPoint centre = dayCellCentre(&calendar, greyed);
    QVERIFY(centre.x() >= 0);
    // The click goes to the viewport because visualRect() uses viewport coordinates and an item
    // view takes its mouse input there.
    QTest::mouseClick(calendarView(&calendar)->viewport(), Qt::LeftButton, Qt::NoModifier, centre);

    QCOMPARE(calendar.selectedDate(), greyed);
    QCOMPARE(calendar.monthShown(), 6);
    QCOMPARE(calendar.yearShown(), 2024);
}

void tst_QDayWidget::wheelSnapsBackToSelectedMonth_data()
{
    QTest::addColumn<bool>("init");
    QTest::addColumn<int>("monthShown");

    // One notch up leads from May to April. The initialised calendar is back in May afterwards,
    // while the other one stays in April.
    QTest::newRow("initialised") << true << 5;
    QTest::newRow("not initialised") << false << 4;
}

void tst_QDayWidget::wheelSnapsBackToSelectedMonth()
{
    QFETCH(bool, init);
    QFETCH(int, monthShown);

    CountingDayWidget calendar(init);
    calendar.setSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    sendWheel(calendarView(&calendar)->viewport(), 120);

    QCOMPARE(calendar.monthShown(), monthShown);
    // Scrolling changes the page and not the selection, so this date holds for both rows.
    QCOMPARE(calendar.selectedDate(), QDate(2024, 5, 15));
}

void tst_QDayWidget::weekModeRepaintsAllCells_data()
{
    QTest::addColumn<bool>("init");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("allCells");

    // A full repaint on a date change needs both the initialisation and mode 1; lacking either
    // one, fewer cells are painted.
    QTest::newRow("week mode") << true << 1 << true;
    QTest::newRow("day mode") << true << 0 << false;
    QTest::newRow("week mode, not initialised") << false << 1 << false;
}

void tst_QDayWidget::weekModeRepaintsAllCells()
{
    QFETCH(bool, init);
    QFETCH(int, mode);
    QFETCH(bool, allCells);

    CountingDayWidget calendar(init);
    calendar.setSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // Showing the window paints the cells a first time. These paints have to be over before the
    // counter is cleared, or they would be added to those of the mode change.
    QTRY_VERIFY(calendar.paintedCells > 0);
    QCoreApplication::processEvents();
    calendar.paintedCells = 0;
    calendar.setSelectDisplayMode(mode);
    // Setting the mode repaints every cell, whatever the mode.
    QTRY_VERIFY(calendar.paintedCells >= 42);
    QCoreApplication::processEvents();
    calendar.paintedCells = 0;

    // 15 and 16 May 2024 are a Wednesday and a Thursday, so the selection moves within one week.
    calendar.setSelectedDate(QDate(2024, 5, 16));
    QTRY_VERIFY(calendar.paintedCells > 0);
    QCoreApplication::processEvents();

    // The page has 6 weeks of 7 days, hence 42 cells. Comparing the condition with allCells also
    // makes the test fail if day mode repaints the whole page.
    QCOMPARE(calendar.paintedCells >= 42, allCells);
}

void tst_QDayWidget::displayModeStoredUnchecked()
{
    QDayWidget calendar;
    QCOMPARE(calendar.selectDisplayMode(), 0);
    calendar.setSelectDisplayMode(1);
    QCOMPARE(calendar.selectDisplayMode(), 1);
    // The value 7 comes back as it was set: the setter neither clamps nor rejects a mode other
    // than 0 and 1.
    calendar.setSelectDisplayMode(7);
    QCOMPARE(calendar.selectDisplayMode(), 7);
}

void tst_QDayWidget::firstDayOfWeekFollowsLocale()
{
    // A default-constructed QLocale takes the current default, so this keeps the locale to be
    // restored below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QDayWidget german;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QDayWidget american;
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once and
    // later tests would then run with the American locale.
    QLocale::setDefault(saved);

    QCOMPARE(german.firstDayOfWeek(), Qt::Monday);
    QCOMPARE(american.firstDayOfWeek(), Qt::Sunday);
}

void tst_QDayWidget::selectedDayStaysInItsCell_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("grid");

    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("left to right, grid") << Qt::LeftToRight << true;
    QTest::newRow("right to left") << Qt::RightToLeft << false;
    QTest::newRow("right to left, grid") << Qt::RightToLeft << true;
}

// The day is painted from a rectangle wider than its cell; its highlight must still fill just its
// cell, where Qt's own calendar paints the cell, and nothing of the neighbours or the grid lines
// between them.
void tst_QDayWidget::selectedDayStaysInItsCell()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, grid);

    // The columns of the highlight along a line above the selected day's text.
    const auto highlightedColumns = [&](QCalendarWidget *calendar) {
        // Both calendars go through the same settings, date and size, so their strings can be
        // compared pixel column by pixel column.
        calendar->setLayoutDirection(direction);
        calendar->setGridVisible(grid);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar->setSelectedDate(QDate(2026, 3, 11));
        calendar->resize(320, 220);
        calendar->show();
        QString columns;
        // QVERIFY returns without a value and cannot be used in this lambda. An empty string is
        // returned instead, which makes the checks on the result fail.
        if (!QTest::qWaitForWindowExposed(calendar))
            return columns;
        QTableView *view = calendarView(calendar);
        const QRect cell = view->visualRect(view->currentIndex());
        const QImage image = view->viewport()->grab().toImage();
        const int y = cell.top() + 1;
        // The highlight colour is sampled from the cell itself and not taken from a palette, so
        // the test does not depend on the style's colours.
        const QRgb highlight = image.pixel(cell.center().x(), y);
        for (int x = 0; x < image.width(); ++x)
            columns += image.pixel(x, y) == highlight ? QLatin1Char('H') : QLatin1Char('.');
        return columns;
    };

    QCalendarWidget qtCalendar;
    const QString qtColumns = highlightedColumns(&qtCalendar);
    // Also guards the index arithmetic below: without any H, indexOf() would give -1 and the edit
    // would address position -2.
    QVERIFY(qtColumns.count(QLatin1Char('H')) > 20);
    // Qt's own highlight leaves a column of the cell free at either side; the day page's fills
    // the cell.
    QString expected = qtColumns;
    // Widens the run by one column on both sides, so "..HHH.." becomes ".HHHHH.". Both positions
    // are looked up in the unchanged qtColumns, so the first edit cannot shift the second.
    expected[qtColumns.indexOf(QLatin1Char('H')) - 1] = QLatin1Char('H');
    expected[qtColumns.lastIndexOf(QLatin1Char('H')) + 1] = QLatin1Char('H');
    QDayWidget calendar;
    QCOMPARE(highlightedColumns(&calendar), expected);
}

// QTEST_MAIN supplies main(). The test class is declared in this source file, so its moc output is
// included here as well.
QTEST_MAIN(tst_QDayWidget)
#include "tst_qdaywidget.moc"
