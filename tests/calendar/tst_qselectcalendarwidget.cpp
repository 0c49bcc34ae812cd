// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDayWidget>

#include <QMonthWidget>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextCharFormat>
#include <QtTest>

#include "calendartestsupport.h"

namespace {

// Drives QSelectCalendarWidget as a user would, by clicking its title buttons and page cells, and
// checks the selected date, the visible page, the title and the number of selectionChanged
// signals. CalendarParts finds the child widgets of a calendar, and CalendarFixture adds a shown
// calendar with a given mode and date. Most click positions are computed from the fixed size of
// 196 x 192 pixels, so a change of layout has to be carried into the helpers. Tests that click
// wait until the window is exposed. Later tests grab images and compare pixels to check columns,
// frames, backgrounds and right-to-left mirroring.
const QStringList Abbreviations = { "Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sept", "Oct", "Nov", "Dec" };

// Pages that a subclass supplies through the factories.
class OwnYearWidget : public QYearWidget
{
public:
    using QYearWidget::QYearWidget;
};

class OwnMonthWidget : public QMonthWidget
{
public:
    using QMonthWidget::QMonthWidget;
};

// A day page that starts on another date than today, so that a selection reported while the
// calendar is built would show.
class OwnDayWidget : public QDayWidget
{
public:
    // The date is set in the constructor, so it is already in place when the calendar receives the
    // page from its factory. Forty days is longer than any month, so the page also starts in
    // another month than the current one.
    explicit OwnDayWidget(QWidget *parent) : QDayWidget(parent, true)
    {
        setSelectedDate(QDate::currentDate().addDays(-40));
    }
};

// Passes false to the base constructor and makes init public, so the test can run the building
// step itself once the object is complete. During a base constructor, virtual calls do not reach
// the overrides of a derived class, so the factories below would be passed over there.
class OwnPagesCalendar : public QSelectCalendarWidget
{
public:
    OwnPagesCalendar() : QSelectCalendarWidget(nullptr, false) { }

    using QSelectCalendarWidget::init;

protected:
    // Each factory hands the parent on to the page, and through it the ownership.
    QYearWidget *createYearWidget(QWidget *parent) override { return new OwnYearWidget(parent); }
    QMonthWidget *createMonthWidget(QWidget *parent) override { return new OwnMonthWidget(parent); }
    QDayWidget *createDayWidget(QWidget *parent) override { return new OwnDayWidget(parent); }
};

// The calendar's children, found as a user of the widget sees them.
class CalendarParts
{
public:
    explicit CalendarParts(QSelectCalendarWidget *calendar)
    {
        // Restricted to direct children so that buttons inside the pages are not counted. The
        // roles depend on the order of the child list, which childrenGeometryAndStacking pins
        // down; creating the buttons in another order, or raising one, would change which pointer
        // gets which button.
        const QList<QPushButton *> buttons =
            calendar->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        // With any other number of buttons the five pointers stay null rather than naming the
        // wrong ones.
        if (buttons.size() == 5) {
            previous = buttons.at(0);
            next = buttons.at(1);
            yearSection = buttons.at(2);
            year = buttons.at(3);
            month = buttons.at(4);
        }
        // The search goes by class and accepts subclasses, so it also finds the pages of
        // OwnPagesCalendar.
        yearPage = calendar->findChild<QYearWidget *>();
        monthPage = calendar->findChild<QMonthWidget *>();
        dayPage = calendar->findChild<QDayWidget *>();
        // The strip is a plain QWidget without a type of its own to search for, so it is reached
        // through the parent of the first weekday label.
        if (!calendar->findChildren<QLabel *>().isEmpty())
            weekStrip = calendar->findChildren<QLabel *>().first()->parentWidget();
    }

    // 0 year page, 1 month page, 2 day page, -1 none or more than one.
    int page() const
    {
        // isVisibleTo asks whether the page would show if its parent did. isVisible would be false
        // for each page of a calendar that has not been shown or is hidden, and several tests look
        // at it in that state.
        const bool year = yearPage->isVisibleTo(yearPage->parentWidget());
        const bool month = monthPage->isVisibleTo(monthPage->parentWidget());
        const bool day = dayPage->isVisibleTo(dayPage->parentWidget());
        // The three flags are added as integers, so both no page and two pages at once give a sum
        // other than 1.
        if (year + month + day != 1)
            return -1;
        return year ? 0 : month ? 1 : 2;
    }

    // Describes the title as one string, for example "year@24 month" on the day page or "span" on
    // the year page. The x of the year button is included because that button moves: it stands at
    // 24 beside the month button and at 80 when it is alone.
    QString visibleTitle() const
    {
        QStringList shown;
        if (yearSection->isVisibleTo(yearSection->parentWidget()))
            shown.append(QStringLiteral("span"));
        if (year->isVisibleTo(year->parentWidget()))
            shown.append(QStringLiteral("year@%1").arg(year->x()));
        if (month->isVisibleTo(month->parentWidget()))
            shown.append(QStringLiteral("month"));
        return shown.join(QLatin1Char(' '));
    }

    // The pointers do not own anything: the widgets belong to the calendar, so the parts must not
    // be used after it is destroyed.
    QPushButton *previous = nullptr;
    QPushButton *next = nullptr;
    QPushButton *yearSection = nullptr;
    QPushButton *year = nullptr;
    QPushButton *month = nullptr;
    QYearWidget *yearPage = nullptr;
    QMonthWidget *monthPage = nullptr;
    QDayWidget *dayPage = nullptr;
    QWidget *weekStrip = nullptr;
};

// The centre of a cell of a year or month page, which the calendar shows with grid lines.
QPoint gridCellCentre(int row, int column)
{
    // One pixel goes to the outer line, and the other 195 x 167 are shared by four columns and
    // three rows, giving steps of 48.75 and about 55.67. Cell (1, 1) has its centre at 1 + 48.75 +
    // 24 = 73.75 and 1 + 55.67 + 27 = 83.67, rounded to (74, 84).
    return QPoint(qRound(1 + column * 48.75 + 24), qRound(1 + row * (167.0 / 3) + 27));
}

// The cell of the year page holding year, or (-1, -1).
QPoint yearCellCentre(QYearWidget *page, int year)
{
    for (int i = 0; i < 12; ++i) {
        // Matching by text means a blank cell is never taken for its year. With the decade from
        // 2020 on show, 2020 stands at index 1 and 2023 at index 4, which is cell (1, 0).
        if (page->cellText(i / 4, i % 4) == QString::number(year))
            return gridCellCentre(i / 4, i % 4);
    }
    return QPoint(-1, -1);
}

// Rejects the (-1, -1) of yearCellCentre before clicking. A failing QVERIFY leaves this helper and
// not the calling test, which runs on and is still reported as failed.
void clickAt(QWidget *widget, const QPoint &pos)
{
    QVERIFY(pos.x() >= 0);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

// No position is passed, so the click lands in the centre of the button. The visibility check
// keeps a test from pressing a button that the current page hides.
void clickButton(QPushButton *button)
{
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Shown calendar with the given mode and selection.
class CalendarFixture
{
public:
    // Mode and date are set before the calendar is shown, so spies that a test attaches afterwards
    // do not see these changes. Showing does not wait for the window; tests that click do that
    // themselves.
    CalendarFixture(int mode, const QDate &date) : parts(&calendar)
    {
        calendar.setSelectMode(mode);
        calendar.setSelectedDate(date);
        calendar.show();
    }

    // Must stay declared before parts: members are constructed in this order, and parts searches
    // the finished calendar for its children.
    QSelectCalendarWidget calendar;
    CalendarParts parts;
};

} // namespace

// A function ending in _data supplies rows for the test of the same name, which runs once for each
// row with widgets of its own.
class tst_QSelectCalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState();
    void childrenGeometryAndStacking();
    void dayPageSetUp();
    void factoriesAndQuietConstruction();
    void textsTranslatedInOwnContext();
    void titleTextsFollowSelection_data();
    void titleTextsFollowSelection();
    void selectModes_data();
    void selectModes();
    void negativeModeHidesPages();
    void pageFlowByClicks_data();
    void pageFlowByClicks();
    void yearClickInYearMode();
    void marginYearClickMovesDecade();
    void monthClickInMonthMode();
    void dayClickReportsSelection();
    void previousNext_data();
    void previousNext();
    void weekRange_data();
    void weekRange();
    void setSelectedDateIgnored_data();
    void setSelectedDateIgnored();
    void limitsMoveSelection_data();
    void limitsMoveSelection();
    void limitsDragEachOther();
    void limitsReachPages();
    void hideReturnsToDayPage_data();
    void hideReturnsToDayPage();
    void weekdayColumnsUnderMondayLocale();
    void firstDayOfWeek_data();
    void firstDayOfWeek();
    void weekdayLabelsOverTheirColumns_data();
    void weekdayLabelsOverTheirColumns();
    void pickedWeekRows_data();
    void pickedWeekRows();
    void styleSheetBackground();
    void pagesFramedByGridLines_data();
    void pagesFramedByGridLines();
    void sevenReadableDayColumns();
    void titleBarMirrors_data();
    void titleBarMirrors();
};

void tst_QSelectCalendarWidget::initialState()
{
    const QDate today = QDate::currentDate();
    // Integer division drops the last digit: 2026 / 10 * 10 is 2020, so the span reads 2020-2029.
    const int base = today.year() / 10 * 10;
    QSelectCalendarWidget calendar;
    CalendarParts parts(&calendar);
    SKIP_IF_THE_DAY_CHANGED(today);

    QCOMPARE(calendar.size(), QSize(196, 192));
    QCOMPARE(calendar.selectedDate(), today);
    QCOMPARE(parts.page(), 2);
    QVERIFY(parts.weekStrip->isVisibleTo(&calendar));
    // The calendar is never shown in this test, so the helpers must judge visibility relative to
    // the parent.
    QCOMPARE(parts.visibleTitle(), QStringLiteral("year@24 month"));
    QCOMPARE(parts.year->text(), QString::number(today.year()));
    QCOMPARE(parts.month->text(), Abbreviations.at(today.month() - 1));
    QCOMPARE(parts.yearSection->text(), QStringLiteral("%1-%2").arg(base).arg(base + 9));
    QCOMPARE(parts.yearPage->selectedYear(), today.year());
    QCOMPARE(parts.monthPage->selectedMonth(), today.month());
    QVERIFY(parts.previous->text().isEmpty());
    QVERIFY(parts.next->text().isEmpty());

    QStringList labels;
    for (QLabel *label : parts.weekStrip->findChildren<QLabel *>()) {
        labels.append(label->text());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(labels,
             QStringList(
                 { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" }));
    // The week runs from Monday although the columns start on Sunday. For a Wednesday, day 3, the
    // offset is 1 - 3 = -2, which leads back to Monday.
    QCOMPARE(calendar.weekSelectedDayIn().first, today.addDays(1 - today.dayOfWeek()));
}

void tst_QSelectCalendarWidget::childrenGeometryAndStacking()
{
    QSelectCalendarWidget calendar;
    QStringList children;
    // The children come in stacking order, lowest first, so the list below fixes the order as well
    // as the geometry. CalendarParts depends on that order for the buttons.
    for (QWidget *child : calendar.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        children.append(QStringLiteral("%1 %2,%3 %4x%5")
                            .arg(QString::fromLatin1(child->metaObject()->className()))
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height()));
        if (qobject_cast<QPushButton *>(child))
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    }
    // The heights add up to the 192 of the calendar: a title bar of 24 with a year or month page
    // of 168 under it, or with the weekday strip of 24 and a day page of 144.
    QCOMPARE(
        children,
        QStringList({ "QPushButton 0,0 9x24", "QPushButton 187,0 9x24", "QPushButton 58,0 80x24",
                      "QPushButton 24,0 35x24", "QPushButton 137,0 35x24",
                      "QYearWidget 0,24 196x168", "QMonthWidget 0,24 196x168",
                      "QWidget 0,24 196x24", "QDayWidget 0,48 196x144" }));

    CalendarParts parts(&calendar);
    QStringList labels;
    for (QLabel *label : parts.weekStrip->findChildren<QLabel *>())
        labels.append(QStringLiteral("%1,%2 %3x%4")
                          .arg(label->x())
                          .arg(label->y())
                          .arg(label->width())
                          .arg(label->height()));
    // Seven labels of 28 pixels fill the width of 196, matching the seven columns of the day page.
    QCOMPARE(labels,
             QStringList({ "0,0 28x24", "28,0 28x24", "56,0 28x24", "84,0 28x24", "112,0 28x24",
                           "140,0 28x24", "168,0 28x24" }));
}

void tst_QSelectCalendarWidget::dayPageSetUp()
{
    QSelectCalendarWidget calendar;
    // The temporary parts object may go at once, since the page itself belongs to the calendar.
    QDayWidget *day = CalendarParts(&calendar).dayPage;

    QVERIFY(!day->isNavigationBarVisible());
    // The headers and the navigation bar of the day page stay off because the calendar has its own
    // weekday strip and title bar. The click positions in the tests also count on the cells
    // starting at the top left corner of the page.
    QCOMPARE(day->horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
    QCOMPARE(day->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(day->isGridVisible());
    QCOMPARE(day->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(day->maximumDate(), QDate(2099, 12, 31));
    QCOMPARE(day->focusPolicy(), Qt::NoFocus);
    QCOMPARE(day->firstDayOfWeek(), Qt::Sunday);
    // Week mode is what sets this to 1, as selectModes checks.
    QCOMPARE(day->selectDisplayMode(), 0);
}

void tst_QSelectCalendarWidget::factoriesAndQuietConstruction()
{
    const QDate today = QDate::currentDate();
    OwnPagesCalendar calendar;
    // Attached before init, so a signal emitted while the pages are built would be counted.
    QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);
    calendar.init();
    SKIP_IF_THE_DAY_CHANGED(today);

    QCOMPARE(spy.count(), 0);
    CalendarParts parts(&calendar);
    // The page subclasses have no Q_OBJECT, so qobject_cast could not tell them from their base
    // classes; dynamic_cast can.
    QVERIFY(dynamic_cast<OwnYearWidget *>(parts.yearPage));
    QVERIFY(dynamic_cast<OwnMonthWidget *>(parts.monthPage));
    QVERIFY(dynamic_cast<OwnDayWidget *>(parts.dayPage));
    QCOMPARE(parts.dayPage->geometry(), QRect(0, 48, 196, 144));
    // The supplied day page started forty days back, so the calendar must have brought it to its
    // own date without reporting that as a selection.
    QCOMPARE(calendar.selectedDate(), today);

    // Built, the calendar reports selections.
    calendar.setSelectedDate(QDate(2024, 5, 5));
    QCOMPARE(spy.count(), 1);
}

void tst_QSelectCalendarWidget::textsTranslatedInOwnContext()
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QSelectCalendarWidget calendar;
    // Done while the translator is installed, because the text of the month button is set again
    // when the selection moves to September.
    calendar.setSelectedDate(QDate(2024, 9, 3));
    QCoreApplication::removeTranslator(&translator);
    CalendarParts parts(&calendar);

    QCOMPARE(parts.month->text(), QStringLiteral("QSelectCalendarWidget:Sept"));
    QCOMPARE(parts.weekStrip->findChildren<QLabel *>().at(3)->text(),
             QStringLiteral("QSelectCalendarWidget:Wednesday"));
    // Years are plain numbers and carry no context prefix, while the month page translates its
    // names in its own context and not in that of the calendar.
    QCOMPARE(parts.yearSection->text(), QStringLiteral("2020-2029"));
    QCOMPARE(parts.year->text(), QStringLiteral("2024"));
    QCOMPARE(parts.monthPage->cellText(0, 0), QStringLiteral("QMonthWidget:January"));
}

void tst_QSelectCalendarWidget::titleTextsFollowSelection_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("span");

    QTest::newRow("September") << QDate(2024, 9, 30) << "2024"
                               << "Sept"
                               << "2020-2029";
    QTest::newRow("first year") << QDate(1900, 1, 1) << "1900"
                                << "Jan"
                                << "1900-1909";
    // The first and last years stand at the default limits of 1900 and 2099, whose decades are
    // complete, so neither span is shortened.
    QTest::newRow("last year") << QDate(2099, 12, 31) << "2099"
                               << "Dec"
                               << "2090-2099";
    QTest::newRow("decade start") << QDate(2030, 6, 1) << "2030"
                                  << "Jun"
                                  << "2030-2039";
}

void tst_QSelectCalendarWidget::titleTextsFollowSelection()
{
    QFETCH(QDate, date);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, span);

    QSelectCalendarWidget calendar;
    CalendarParts parts(&calendar);
    calendar.setSelectedDate(date);

    QCOMPARE(calendar.selectedDate(), date);
    QCOMPARE(parts.year->text(), year);
    QCOMPARE(parts.month->text(), month);
    QCOMPARE(parts.yearSection->text(), span);
}

void tst_QSelectCalendarWidget::selectModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("displayMode");

    QTest::newRow("year") << 0 << 0 << "span" << 0;
    // Alone in the title, the year button is centred: (196 - 35) / 2 is 80 in integer arithmetic.
    QTest::newRow("month") << 1 << 1 << "year@80" << 0;
    // Week and day mode share the day page and the title; they differ in the display mode of that
    // page.
    QTest::newRow("week") << 2 << 2 << "year@24 month" << 1;
    QTest::newRow("day") << 3 << 2 << "year@24 month" << 0;
    // A mode above 3 behaves as day mode.
    QTest::newRow("above day") << 4 << 2 << "year@24 month" << 0;
}

void tst_QSelectCalendarWidget::selectModes()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(int, displayMode);

    QSelectCalendarWidget calendar;
    CalendarParts parts(&calendar);
    QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);
    calendar.setSelectMode(mode);

    QCOMPARE(parts.page(), page);
    QCOMPARE(parts.weekStrip->isVisibleTo(&calendar), page == 2);
    QCOMPARE(parts.visibleTitle(), title);
    QCOMPARE(parts.dayPage->selectDisplayMode(), displayMode);
    // Changing the mode changes what is shown, not the selected date, so no signal is due.
    QCOMPARE(spy.count(), 0);

    // Switching back to the day mode restores the day page and its title.
    calendar.setSelectMode(3);
    QCOMPARE(parts.page(), 2);
    QCOMPARE(parts.visibleTitle(), QStringLiteral("year@24 month"));
    // After month mode the year button has to come back from the centre to its place beside the
    // month button.
    QCOMPARE(parts.year->geometry(), QRect(24, 0, 35, 24));
}

void tst_QSelectCalendarWidget::negativeModeHidesPages()
{
    CalendarFixture fixture(3, QDate(2024, 5, 20));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QSignalSpy spy(&fixture.calendar, &QSelectCalendarWidget::selectionChanged);

    fixture.calendar.setSelectMode(-1);
    // The value -1 stands here for no visible page. The title keeps both buttons, although the
    // weekday strip is hidden along with the pages.
    QCOMPARE(parts.page(), -1);
    QVERIFY(!parts.weekStrip->isVisible());
    QCOMPARE(parts.visibleTitle(), QStringLiteral("year@24 month"));

    // Previous and next stay visible and can be pressed, but without a page there is no step to
    // take: date and signal count do not change.
    clickButton(parts.previous);
    clickButton(parts.next);
    QCOMPARE(fixture.calendar.selectedDate(), QDate(2024, 5, 20));
    QCOMPARE(spy.count(), 0);
}

void tst_QSelectCalendarWidget::pageFlowByClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QDate>("date");

    // Clicks: "year" and "month" are the title buttons, "2023" a year cell, "Jun" a month cell.
    QTest::newRow("day: month button, month")
        << 3 << QStringList({ "month", "Jun" }) << QList<int>({ 1, 2 }) << QDate(2024, 6, 29);
    // The start is 29 February 2024. Choosing 2023 shortens the day to 28, and choosing June
    // afterwards keeps 28: the earlier 29 is not remembered. The row above goes straight to June
    // and keeps 29.
    QTest::newRow("day: year button, year, month") << 3 << QStringList({ "year", "2023", "Jun" })
                                                   << QList<int>({ 0, 1, 2 }) << QDate(2023, 6, 28);
    QTest::newRow("day: month button, year button, year")
        << 3 << QStringList({ "month", "year", "2023" }) << QList<int>({ 1, 0, 1 })
        << QDate(2023, 2, 28);
    QTest::newRow("week: year button, year, month")
        << 2 << QStringList({ "year", "2023", "Jun" }) << QList<int>({ 0, 1, 2 })
        << QDate(2023, 6, 28);
    // In month mode a chosen month stays on the month page, while in day and week mode it leads on
    // to the day page.
    QTest::newRow("month: year button, year, month")
        << 1 << QStringList({ "year", "2023", "Jun" }) << QList<int>({ 0, 1, 1 })
        << QDate(2023, 6, 28);
    // In year mode a chosen year stays on the year page and does not lead on to the months.
    QTest::newRow("year: year") << 0 << QStringList({ "2023" }) << QList<int>({ 0 })
                                << QDate(2023, 2, 28);
}

void tst_QSelectCalendarWidget::pageFlowByClicks()
{
    QFETCH(int, mode);
    QFETCH(QStringList, clicks);
    QFETCH(QList<int>, pages);
    QFETCH(QDate, date);

    CalendarFixture fixture(mode, QDate(2024, 2, 29));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));

    // Page and title are checked after each click, so a wrong turn is found at the step where it
    // happens and not just through the final date.
    for (int i = 0; i < clicks.size(); ++i) {
        const QString &click = clicks.at(i);
        if (click == QLatin1String("year"))
            clickButton(parts.year);
        else if (click == QLatin1String("month"))
            clickButton(parts.month);
        else if (click == QLatin1String("Jun"))
            clickAt(parts.monthPage, gridCellCentre(1, 1));
        else
            clickAt(parts.yearPage, yearCellCentre(parts.yearPage, click.toInt()));
        QCOMPARE(parts.page(), pages.at(i));
        // The page number serves as the index into the three titles, so their order must follow
        // the numbering of page().
        const QString title = QStringList({ "span", "year@80", "year@24 month" }).at(pages.at(i));
        QCOMPARE(parts.visibleTitle(), title);
    }
    QCOMPARE(fixture.calendar.selectedDate(), date);
}

void tst_QSelectCalendarWidget::yearClickInYearMode()
{
    CalendarFixture fixture(0, QDate(2024, 2, 29));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QSignalSpy spy(&fixture.calendar, &QSelectCalendarWidget::selectionChanged);

    clickAt(parts.yearPage, yearCellCentre(parts.yearPage, 2023));

    QCOMPARE(fixture.calendar.selectedDate(), QDate(2023, 2, 28));
    // The shortened day and the new year arrive as one change: one signal, not one for each step.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(parts.page(), 0);
    QCOMPARE(parts.yearPage->selectedYear(), 2023);
    // The month page has to follow although it is hidden in this mode.
    QCOMPARE(parts.monthPage->selectedMonth(), 2);
    QCOMPARE(parts.year->text(), QStringLiteral("2023"));
}

void tst_QSelectCalendarWidget::marginYearClickMovesDecade()
{
    CalendarFixture fixture(0, QDate(2024, 7, 4));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QSignalSpy spy(&fixture.calendar, &QSelectCalendarWidget::selectionChanged);

    // The first cell holds 2019, the year before the decade on show. It can be chosen like the
    // others, and the page then turns to 2010-2019 with 2010 at index 1.
    clickAt(parts.yearPage, gridCellCentre(0, 0));

    QCOMPARE(fixture.calendar.selectedDate(), QDate(2019, 7, 4));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(parts.yearSection->text(), QStringLiteral("2010-2019"));
    QCOMPARE(parts.yearPage->cellText(0, 1), QStringLiteral("2010"));
    QCOMPARE(parts.yearPage->selectedYear(), 2019);
}

void tst_QSelectCalendarWidget::monthClickInMonthMode()
{
    CalendarFixture fixture(1, QDate(2024, 3, 31));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QSignalSpy spy(&fixture.calendar, &QSelectCalendarWidget::selectionChanged);

    // Cell (0, 1) is February. The selected 31 March has no counterpart there, so the day drops to
    // 29, the last one in 2024.
    clickAt(parts.monthPage, gridCellCentre(0, 1));

    QCOMPARE(fixture.calendar.selectedDate(), QDate(2024, 2, 29));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(parts.page(), 1);
    QCOMPARE(parts.month->text(), QStringLiteral("Feb"));

    // The selected month again changes nothing.
    clickAt(parts.monthPage, gridCellCentre(0, 1));
    QCOMPARE(spy.count(), 1);
}

void tst_QSelectCalendarWidget::dayClickReportsSelection()
{
    CalendarFixture fixture(3, QDate(2024, 5, 15));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QSignalSpy spy(&fixture.calendar, &QSelectCalendarWidget::selectionChanged);

    // May 2024 starts on a Wednesday; with Sunday first, row 2 runs from the 12th to the 18th.
    QWidget *viewport = parts.dayPage->findChild<QTableView *>()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(5 * 28 + 14, 2 * 24 + 12));

    QCOMPARE(fixture.calendar.selectedDate(), QDate(2024, 5, 17));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(parts.page(), 2);
}

// The step depends on the visible page: a month on the day page, a year on the month page and a
// decade on the year page. The last column is the year span, which is cut off at the limits.
void tst_QSelectCalendarWidget::previousNext_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<bool>("next");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QString>("span");

    const QDate min(1900, 1, 1);
    const QDate max(2099, 12, 31);
    QTest::newRow("day, previous into February")
        << 2 << QDate(2024, 3, 31) << min << max << false << QDate(2024, 2, 29) << "2020-2029";
    // One month back would be 20 February, before the minimum, so the result is raised to 1 March.
    // The span begins with 2024, the first year allowed.
    QTest::newRow("day, previous raised to the minimum")
        << 2 << QDate(2024, 3, 20) << QDate(2024, 3, 1) << max << false << QDate(2024, 3, 1)
        << "2024-2029";
    // Already at the minimum, so the date stays and no signal is expected.
    QTest::newRow("day, previous at the minimum")
        << 2 << QDate(2020, 3, 1) << QDate(2020, 3, 1) << max << false << QDate(2020, 3, 1)
        << "2020-2029";
    QTest::newRow("day, next into February")
        << 2 << QDate(2023, 1, 31) << min << max << true << QDate(2023, 2, 28) << "2020-2029";
    QTest::newRow("day, next across the decade")
        << 2 << QDate(2029, 12, 15) << min << max << true << QDate(2030, 1, 15) << "2030-2039";
    QTest::newRow("day, next lowered to the maximum")
        << 2 << QDate(2024, 12, 15) << min << QDate(2024, 12, 31) << true << QDate(2024, 12, 31)
        << "2020-2024";
    // A year without 29 February takes the 28th, in either direction.
    QTest::newRow("month, previous from 29 February")
        << 1 << QDate(2024, 2, 29) << min << max << false << QDate(2023, 2, 28) << "2020-2029";
    QTest::newRow("month, next from 29 February")
        << 1 << QDate(2024, 2, 29) << min << max << true << QDate(2025, 2, 28) << "2020-2029";
    QTest::newRow("month, next lowered to the maximum")
        << 1 << QDate(2024, 5, 20) << min << QDate(2025, 3, 10) << true << QDate(2025, 3, 10)
        << "2020-2025";
    QTest::newRow("month, previous raised to the minimum")
        << 1 << QDate(2024, 5, 20) << QDate(2023, 8, 1) << max << false << QDate(2023, 8, 1)
        << "2023-2029";
    // A step on the year page goes to the first year of the next decade and keeps month and day:
    // 2026 becomes 2030, not 2036.
    QTest::newRow("year, next") << 0 << QDate(2026, 6, 15) << min << max << true
                                << QDate(2030, 6, 15) << "2030-2039";
    // The next decade would start in 2030, after the maximum, so the step is refused rather than
    // lowered to the end of 2029.
    QTest::newRow("year, next refused by the maximum")
        << 0 << QDate(2026, 6, 15) << min << QDate(2029, 12, 31) << true << QDate(2026, 6, 15)
        << "2020-2029";
    QTest::newRow("year, previous from 29 February")
        << 0 << QDate(2024, 2, 29) << min << max << false << QDate(2010, 2, 28) << "2010-2019";
    // The previous decade starts in 2010, the year of the minimum, so the step is taken. 10 March
    // 2010 is still too early and is raised to 1 May.
    QTest::newRow("year, previous into the minimum year")
        << 0 << QDate(2024, 3, 10) << QDate(2010, 5, 1) << max << false << QDate(2010, 5, 1)
        << "2010-2019";
    // The decade from 2030 has one allowed year, so both ends of the span are 2030.
    QTest::newRow("year, next into the maximum year")
        << 0 << QDate(2024, 9, 10) << min << QDate(2030, 5, 1) << true << QDate(2030, 5, 1)
        << "2030-2030";
    // The previous decade would start in 1890, before the minimum of 1900, so nothing moves.
    QTest::newRow("year, previous refused by the minimum")
        << 0 << QDate(1905, 3, 10) << min << max << false << QDate(1905, 3, 10) << "1900-1909";
}

void tst_QSelectCalendarWidget::previousNext()
{
    QFETCH(int, page);
    QFETCH(QDate, start);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(bool, next);
    QFETCH(QDate, selected);
    QFETCH(QString, span);

    CalendarFixture fixture(3, start);
    QSelectCalendarWidget &calendar = fixture.calendar;
    CalendarParts &parts = fixture.parts;
    calendar.setMinimumDate(minimum);
    calendar.setMaximumDate(maximum);
    // The limits of each row include the start date, so setting them must not have moved the
    // selection; the signal count below relies on that.
    QCOMPARE(calendar.selectedDate(), start);
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // The year and month pages are reached through the title buttons while the calendar stays in
    // day mode, so the step has to follow the visible page and not the mode.
    if (page == 0)
        clickButton(parts.year);
    else if (page == 1)
        clickButton(parts.month);
    QCOMPARE(parts.page(), page);
    QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);

    clickButton(next ? parts.next : parts.previous);

    QCOMPARE(calendar.selectedDate(), selected);
    // A step that ends on another date reports once, even when the result was clamped; one that
    // ends where it began reports nothing.
    QCOMPARE(spy.count(), selected == start ? 0 : 1);
    QCOMPARE(parts.page(), page);
    QCOMPARE(parts.yearSection->text(), span);
    QCOMPARE(parts.year->text(), QString::number(selected.year()));
    QCOMPARE(parts.month->text(), Abbreviations.at(selected.month() - 1));
    // All three pages are compared, because the hidden ones have to follow the selection too.
    QCOMPARE(parts.yearPage->selectedYear(), selected.year());
    QCOMPARE(parts.monthPage->selectedMonth(), selected.month());
    QCOMPARE(parts.dayPage->monthShown(), selected.month());
}

// The expected week runs from Monday to Sunday around the date and is cut off where a limit falls
// inside it.
void tst_QSelectCalendarWidget::weekRange_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    const QDate min(1900, 1, 1);
    const QDate max(2099, 12, 31);
    QTest::newRow("Wednesday") << QDate(2024, 3, 13) << min << max << QDate(2024, 3, 11)
                               << QDate(2024, 3, 17);
    QTest::newRow("Wednesday, minimum on Tuesday")
        << QDate(2024, 3, 13) << QDate(2024, 3, 12) << max << QDate(2024, 3, 12)
        << QDate(2024, 3, 17);
    QTest::newRow("Wednesday, maximum on Friday") << QDate(2024, 3, 13) << min << QDate(2024, 3, 15)
                                                  << QDate(2024, 3, 11) << QDate(2024, 3, 15);
    // Sunday closes its week: 10 March belongs with Monday the 4th, not with the 11th that
    // follows.
    QTest::newRow("Sunday") << QDate(2024, 3, 10) << min << max << QDate(2024, 3, 4)
                            << QDate(2024, 3, 10);
    QTest::newRow("Monday") << QDate(2024, 3, 11) << min << max << QDate(2024, 3, 11)
                            << QDate(2024, 3, 17);
    QTest::newRow("across the year")
        << QDate(2024, 12, 31) << min << max << QDate(2024, 12, 30) << QDate(2025, 1, 5);
    QTest::newRow("first day") << QDate(1900, 1, 1) << min << max << QDate(1900, 1, 1)
                               << QDate(1900, 1, 7);
    // 31 December 2099 is a Thursday. The week starts on Monday the 28th and ends at the maximum
    // instead of running into 2100.
    QTest::newRow("last day") << QDate(2099, 12, 31) << min << max << QDate(2099, 12, 28)
                              << QDate(2099, 12, 31);
}

void tst_QSelectCalendarWidget::weekRange()
{
    QFETCH(QDate, date);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    QSelectCalendarWidget calendar;
    calendar.setSelectMode(2);
    calendar.setSelectedDate(date);
    calendar.setMinimumDate(minimum);
    calendar.setMaximumDate(maximum);
    // Makes sure that the limits left the date alone, since a moved selection would lie in another
    // week.
    QCOMPARE(calendar.selectedDate(), date);

    QCOMPARE(calendar.weekSelectedDayIn(), qMakePair(first, last));
}

void tst_QSelectCalendarWidget::setSelectedDateIgnored_data()
{
    QTest::addColumn<QDate>("date");

    QTest::newRow("selected date") << QDate(2024, 5, 15);
    // Dates outside the limits are ignored here, not clamped to the nearest allowed day as the
    // previous and next buttons do.
    QTest::newRow("before the minimum") << QDate(2024, 4, 30);
    QTest::newRow("after the maximum") << QDate(2024, 7, 1);
    // A default-constructed QDate is invalid and must leave the selection as it is.
    QTest::newRow("invalid") << QDate();
}

void tst_QSelectCalendarWidget::setSelectedDateIgnored()
{
    QFETCH(QDate, date);

    QSelectCalendarWidget calendar;
    CalendarParts parts(&calendar);
    calendar.setSelectedDate(QDate(2024, 5, 15));
    calendar.setMinimumDate(QDate(2024, 5, 1));
    calendar.setMaximumDate(QDate(2024, 6, 30));
    QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);

    calendar.setSelectedDate(date);

    QCOMPARE(spy.count(), 0);
    QCOMPARE(calendar.selectedDate(), QDate(2024, 5, 15));
    QCOMPARE(parts.monthPage->selectedMonth(), 5);
}

void tst_QSelectCalendarWidget::limitsMoveSelection_data()
{
    QTest::addColumn<bool>("maximum");
    QTest::addColumn<QDate>("limit");
    QTest::addColumn<QDate>("selected");

    QTest::newRow("maximum before the selection")
        << true << QDate(2024, 6, 30) << QDate(2024, 6, 30);
    QTest::newRow("maximum after the selection") << true << QDate(2027, 1, 1) << QDate(2026, 6, 15);
    QTest::newRow("maximum on the selection") << true << QDate(2026, 6, 15) << QDate(2026, 6, 15);
    QTest::newRow("minimum after the selection") << false << QDate(2031, 2, 3) << QDate(2031, 2, 3);
    // Year and month stay the same and just the day moves from 15 to 20, which still counts as a
    // change and is reported.
    QTest::newRow("minimum same month, later day")
        << false << QDate(2026, 6, 20) << QDate(2026, 6, 20);
    QTest::newRow("minimum before the selection")
        << false << QDate(2026, 6, 14) << QDate(2026, 6, 15);
}

void tst_QSelectCalendarWidget::limitsMoveSelection()
{
    QFETCH(bool, maximum);
    QFETCH(QDate, limit);
    QFETCH(QDate, selected);

    QSelectCalendarWidget calendar;
    CalendarParts parts(&calendar);
    calendar.setSelectedDate(QDate(2026, 6, 15));
    QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);

    if (maximum)
        calendar.setMaximumDate(limit);
    else
        calendar.setMinimumDate(limit);

    QCOMPARE(calendar.selectedDate(), selected);
    // A moved selection is reported once, and a limit that already admits the date is not reported
    // at all.
    QCOMPARE(spy.count(), selected == QDate(2026, 6, 15) ? 0 : 1);
    QCOMPARE(parts.yearPage->selectedYear(), selected.year());
    QCOMPARE(parts.monthPage->selectedMonth(), selected.month());
    QCOMPARE(parts.year->text(), QString::number(selected.year()));
    QCOMPARE(parts.month->text(), Abbreviations.at(selected.month() - 1));
}

void tst_QSelectCalendarWidget::limitsDragEachOther()
{
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 6, 15));
    calendar.setMaximumDate(QDate(2027, 1, 1));

    // The minimum passes the maximum of 1 January 2027 and pulls it along, so 3 March 2028 is the
    // one day left. The 4th is refused, and the week shrinks to that single day.
    calendar.setMinimumDate(QDate(2028, 3, 3));
    QCOMPARE(calendar.selectedDate(), QDate(2028, 3, 3));
    calendar.setSelectedDate(QDate(2028, 3, 4));
    QCOMPARE(calendar.selectedDate(), QDate(2028, 3, 3));
    QCOMPARE(calendar.weekSelectedDayIn(), qMakePair(QDate(2028, 3, 3), QDate(2028, 3, 3)));

    // Likewise a maximum before the minimum takes the minimum down with it, which is why 7 August
    // is refused.
    calendar.setMaximumDate(QDate(2020, 8, 8));
    QCOMPARE(calendar.selectedDate(), QDate(2020, 8, 8));
    calendar.setSelectedDate(QDate(2020, 8, 7));
    QCOMPARE(calendar.selectedDate(), QDate(2020, 8, 8));
}

void tst_QSelectCalendarWidget::limitsReachPages()
{
    CalendarFixture fixture(3, QDate(2024, 5, 20));
    CalendarParts &parts = fixture.parts;
    QSelectCalendarWidget &calendar = fixture.calendar;
    calendar.setMinimumDate(QDate(2022, 3, 15));
    calendar.setMaximumDate(QDate(2024, 10, 2));
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    clickButton(parts.month);
    // November lies after the maximum but is still shown: limits that do not move the selection
    // leave the cells of the month page as they were until its next rebuild.
    QCOMPARE(parts.monthPage->cellText(2, 2), QStringLiteral("November"));
    // One year on would be 20 May 2025.
    clickButton(parts.next); // lowered to the maximum, which rebuilds the month page
    QCOMPARE(calendar.selectedDate(), QDate(2024, 10, 2));
    QVERIFY(parts.monthPage->cellText(2, 2).isNull());
    QCOMPARE(parts.monthPage->cellText(2, 1), QStringLiteral("October"));

    // A year outside the limits cannot be clicked; one inside clamps the day into the limits.
    clickButton(parts.year);
    QCOMPARE(parts.yearSection->text(), QStringLiteral("2022-2024"));
    QVERIFY(parts.yearPage->cellText(0, 2).isNull()); // 2021
    clickAt(parts.yearPage, gridCellCentre(0, 3)); // 2022
    QCOMPARE(calendar.selectedDate(), QDate(2022, 10, 2));
    QCOMPARE(parts.page(), 1);
    // A click on a blank cell neither changes the date nor leaves the page.
    clickAt(parts.monthPage, gridCellCentre(0, 1)); // February 2022 is blank
    QCOMPARE(calendar.selectedDate(), QDate(2022, 10, 2));
    QCOMPARE(parts.page(), 1);
    clickAt(parts.monthPage, gridCellCentre(0, 2)); // March 2022, clamped to the 15th
    QCOMPARE(calendar.selectedDate(), QDate(2022, 3, 15));
    // In day mode a chosen month leads on to the day page, also when the day had to be clamped.
    QCOMPARE(parts.page(), 2);
}

void tst_QSelectCalendarWidget::hideReturnsToDayPage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pageBefore");
    QTest::addColumn<int>("pageAfter");

    QTest::newRow("day mode, year page") << 3 << "year" << 0 << 2;
    // Day and week mode go back to the day page when the calendar is hidden, wherever the user had
    // got to.
    QTest::newRow("day mode, month page") << 3 << "month" << 1 << 2;
    QTest::newRow("week mode, year page") << 2 << "year" << 0 << 2;
    QTest::newRow("month mode, month page") << 1 << "" << 1 << 1;
    // Month mode has no day page to return to, and the year page opened from it stays open.
    QTest::newRow("month mode, year page") << 1 << "year" << 0 << 0;
    QTest::newRow("year mode") << 0 << "" << 0 << 0;
}

void tst_QSelectCalendarWidget::hideReturnsToDayPage()
{
    QFETCH(int, mode);
    QFETCH(QString, button);
    QFETCH(int, pageBefore);
    QFETCH(int, pageAfter);

    CalendarFixture fixture(mode, QDate(2024, 5, 20));
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    if (button == QLatin1String("year"))
        clickButton(parts.year);
    else if (button == QLatin1String("month"))
        clickButton(parts.month);
    QCOMPARE(parts.page(), pageBefore);

    fixture.calendar.hide();
    // The return happens on hiding, not on the next show: page() can tell because it asks for
    // visibility relative to the parent.
    QCOMPARE(parts.page(), pageAfter);
    fixture.calendar.show();
    QCOMPARE(parts.page(), pageAfter);
    if (pageAfter == 2) {
        QCOMPARE(parts.visibleTitle(), QStringLiteral("year@24 month"));
        QVERIFY(parts.weekStrip->isVisible());
    }
}

void tst_QSelectCalendarWidget::weekdayColumnsUnderMondayLocale()
{
    // A default-constructed QLocale copies the current default, which makes this the value to put
    // back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CalendarFixture fixture(3, QDate(2024, 5, 15));
    // Put back as soon as the calendar is built, so that a failing check below cannot leave the
    // German locale to later tests.
    QLocale::setDefault(saved);
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    QWidget *viewport = parts.dayPage->findChild<QTableView *>()->viewport();
    const QList<QLabel *> labels = parts.weekStrip->findChildren<QLabel *>();

    // Click under each label: the day picked is the weekday the label names.
    const QStringList names = { "Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday" };
    for (int column = 0; column < 7; ++column) {
        const QPoint labelCentre = labels.at(column)->geometry().center();
        // Going down 72 pixels from the centre of a label in the strip lands in row 2 of the day
        // page. In May 2024 that row lies wholly inside the month, so no click picks a day of a
        // neighbouring month.
        const QPoint underLabel = viewport->mapFrom(
            &fixture.calendar,
            parts.weekStrip->mapTo(&fixture.calendar, labelCentre) + QPoint(0, 3 * 24));
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, underLabel);
        const QDate picked = fixture.calendar.selectedDate();
        // dayOfWeek counts Monday as 1 and Sunday as 7, hence the index less one.
        QCOMPARE(names.at(picked.dayOfWeek() - 1), labels.at(column)->text());
        QCOMPARE(picked.month(), 5);
    }
}

void tst_QSelectCalendarWidget::firstDayOfWeek_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("firstLabel");
    QTest::newRow("Monday") << int(Qt::Monday) << int(Qt::Monday) << "Monday";
    QTest::newRow("Saturday") << int(Qt::Saturday) << int(Qt::Saturday) << "Saturday";
    QTest::newRow("Sunday") << int(Qt::Sunday) << int(Qt::Sunday) << "Sunday";
    // The values 0 and 8 lie just outside 1 to 7 and must leave the first day on Sunday. The
    // column is an int because neither has a name in Qt::DayOfWeek.
    QTest::newRow("0 ignored") << 0 << int(Qt::Sunday) << "Sunday";
    QTest::newRow("8 ignored") << 8 << int(Qt::Sunday) << "Sunday";
}

void tst_QSelectCalendarWidget::firstDayOfWeek()
{
    QFETCH(int, day);
    QFETCH(int, expected);
    QFETCH(QString, firstLabel);
    // The default is Sunday in every locale, Monday-first ones included.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QSelectCalendarWidget calendar;
    QLocale::setDefault(QLocale::c());
    CalendarParts parts(&calendar);
    calendar.setSelectedDate(QDate(2024, 9, 18));
    QCOMPARE(calendar.firstDayOfWeek(), Qt::Sunday);
    QSignalSpy selection(&calendar, &QSelectCalendarWidget::selectionChanged);

    calendar.setFirstDayOfWeek(Qt::DayOfWeek(day));
    QCOMPARE(int(calendar.firstDayOfWeek()), expected);
    // The day page has to take the same first day as the strip, or the labels would stand over the
    // wrong columns.
    QCOMPARE(int(parts.dayPage->firstDayOfWeek()), expected);
    const QList<QLabel *> labels = parts.weekStrip->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 7);
    QCOMPARE(labels.first()->text(), firstLabel);
    // The labels run on through the week from there.
    const QStringList names = { "Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday" };
    // The modulus wraps the week: with Saturday first, expected is 6, so label 0 is names.at(5),
    // Saturday, and label 2 is names.at(0), Monday.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(labels.at(i)->text(), names.at((expected - 1 + i) % 7));
    QCOMPARE(calendar.selectedDate(), QDate(2024, 9, 18));
    // Another first day rearranges the columns and leaves the selected date alone.
    QCOMPARE(selection.count(), 0);
}

namespace {

// The x range of the pixels in rows top ... bottom of the image that match, or an empty range.
QPair<int, int> columnsWhere(const QImage &image, int top, int bottom,
                             const std::function<bool(QColor)> &matches)
{
    // The start values describe an empty range, with first greater than second, and they stay so
    // if no pixel matches. The row given as bottom is not examined itself.
    QPair<int, int> range(image.width(), -1);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y))) {
                range.first = qMin(range.first, x);
                range.second = qMax(range.second, x);
            }
        }
    }
    return range;
}

} // namespace

void tst_QSelectCalendarWidget::weekdayLabelsOverTheirColumns_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("firstDay");
    // Both directions are tried with three first days: Sunday is the default, Monday shifts the
    // columns by one, and Wednesday puts the turn of the week in the middle of the strip.
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        const char *name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("%s, Sunday first", name) << direction << int(Qt::Sunday);
        QTest::addRow("%s, Monday first", name) << direction << int(Qt::Monday);
        QTest::addRow("%s, Wednesday first", name) << direction << int(Qt::Wednesday);
    }
}

void tst_QSelectCalendarWidget::weekdayLabelsOverTheirColumns()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, firstDay);
    QSelectCalendarWidget calendar;
    calendar.setLayoutDirection(direction);
    calendar.setFirstDayOfWeek(Qt::DayOfWeek(firstDay));
    calendar.setSelectedDate(QDate(2024, 9, 1));
    CalendarParts parts(&calendar);
    const QStringList names = { "Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday" };
    // Pixels are compared with this colour exactly, so it should not occur elsewhere in the day
    // page.
    const QColor mark(255, 0, 255);

    // One weekday at a time: its cells filled with the mark, its label drawn in blue; the label's
    // text must lie over the marked column.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QTextCharFormat marked;
        marked.setBackground(mark);
        parts.dayPage->setWeekdayTextFormat(Qt::DayOfWeek(day), marked);
        QLabel *label = nullptr;
        for (QLabel *candidate : parts.weekStrip->findChildren<QLabel *>()) {
            QPalette palette = candidate->palette();
            const bool named = candidate->text() == names.at(day - 1);
            // QLabel draws its text in the WindowText colour. The other labels are set to black
            // each time, which also undoes the blue of the previous round.
            palette.setColor(QPalette::WindowText, named ? Qt::blue : Qt::black);
            candidate->setPalette(palette);
            if (named)
                label = candidate;
        }
        QVERIFY(label);
        const QImage image = calendar.grab().toImage();
        // The format is cleared once the image is taken, so that the next round has one marked
        // column again.
        parts.dayPage->setWeekdayTextFormat(Qt::DayOfWeek(day), QTextCharFormat());

        const QPair<int, int> column =
            columnsWhere(image, 48, 192, [&](QColor colour) { return colour == mark; });
        // The bounds accept the blended pixels at the edges of blue letters, but neither black
        // text nor a light background, whose red is high. Rows 24 to 47 are the strip and 48 to
        // 191 the day page.
        const QPair<int, int> text = columnsWhere(image, 24, 48, [](QColor colour) {
            return colour.blue() > 160 && colour.red() < 100 && colour.green() < 100;
        });
        const QString what = QStringLiteral("%1: label %2..%3, column %4..%5")
                                 .arg(names.at(day - 1))
                                 .arg(text.first)
                                 .arg(text.second)
                                 .arg(column.first)
                                 .arg(column.second);
        // A full column of 28 pixels gives a difference of about 27. The upper bound rejects two
        // neighbouring columns, and the lower one a mark that covers a part of the cells.
        QVERIFY2(column.second - column.first >= 20 && column.second - column.first < 32,
                 qPrintable(what));
        // Needed before the next check: an empty range of 196 and -1 would pass both of its
        // comparisons without any text having been found.
        QVERIFY2(text.second >= text.first, qPrintable(what));
        QVERIFY2(text.first >= column.first - 1 && text.second <= column.second + 1,
                 qPrintable(what));
    }
}

void tst_QSelectCalendarWidget::pickedWeekRows_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("rows");
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        const char *name = direction == Qt::LeftToRight ? "left to right" : "right to left";
        QTest::addRow("%s, Monday first", name) << direction << int(Qt::Monday) << 1;
        // With Sunday first, the 22nd starts the next row, so the week from Monday to Sunday
        // covers two rows. With Monday first it fills exactly one.
        QTest::addRow("%s, Sunday first", name) << direction << int(Qt::Sunday) << 2;
    }
}

void tst_QSelectCalendarWidget::pickedWeekRows()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, firstDay);
    QFETCH(int, rows);
    QSelectCalendarWidget calendar;
    calendar.setLayoutDirection(direction);
    calendar.setFirstDayOfWeek(Qt::DayOfWeek(firstDay));
    // Week mode makes the day page mark the whole week instead of the single day.
    calendar.setSelectMode(2);
    calendar.setSelectedDate(QDate(2024, 9, 18));
    CalendarParts parts(&calendar);
    const QColor highlight = parts.dayPage->palette().color(QPalette::Highlight);

    // The week of Wednesday 18 September, Monday 16 ... Sunday 22, marked in the highlight
    // colour: rows of the page that hold marked pixels, and the columns they cover.
    const QImage image = parts.dayPage->grab().toImage();
    QSet<int> markedRows;
    QPair<int, int> columns(image.width(), -1);
    // The page shows six weeks, 144 / 6 = 24 pixels each, so y / rowHeight is the row number.
    const int rowHeight = image.height() / 6;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == highlight) {
                markedRows.insert(y / rowHeight);
                columns.first = qMin(columns.first, x);
                columns.second = qMax(columns.second, x);
            }
        }
    }
    // The set holds each row once however many pixels match, so its size is the number of rows
    // touched.
    QCOMPARE(markedRows.size(), rows);
    // All seven columns are marked.
    QVERIFY2(columns.first <= 2 && columns.second >= image.width() - 3,
             qPrintable(QStringLiteral("%1..%2").arg(columns.first).arg(columns.second)));
}

void tst_QSelectCalendarWidget::sevenReadableDayColumns()
{
    // 31 May lies in row 4, so the fill of the selected day stays out of row 2, where dark pixels
    // are measured.
    CalendarFixture fixture(3, QDate(2024, 5, 31));
    QFont font = fixture.calendar.font();
    font.setPixelSize(14);
    fixture.calendar.setFont(font);
    CalendarParts &parts = fixture.parts;
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    const QImage image = parts.dayPage->grab().toImage();
    QCOMPARE(image.width(), 196);

    // Row 2 holds 12 ... 18 May 2024; each number must stand in its 28-pixel column, centred,
    // at the full height of the digits (an elided "..." is only a couple of pixels high).
    for (int column = 0; column < 7; ++column) {
        // The start values lie outside the image. If no dark pixel is found, bottom - top is far
        // below zero and the height check fails.
        int left = 1000;
        int right = -1;
        int top = 1000;
        int bottom = -1;
        // Two pixels are left out on each side of the cell, so that grid lines and neighbouring
        // cells are not taken for digits.
        for (int x = column * 28 + 2; x < column * 28 + 26; ++x) {
            for (int y = 2 * 24 + 2; y < 3 * 24 - 2; ++y) {
                if (qGray(image.pixel(x, y)) < 160) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        const QString where = QStringLiteral("column %1: x %2..%3, y %4..%5")
                                  .arg(column)
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom);
        QVERIFY2(bottom - top >= 7, qPrintable(where));
        // The middle of the digits may be three pixels away from the centre of the column, since
        // the glyphs differ in width and the division rounds.
        QVERIFY2(qAbs((left + right) / 2 - (column * 28 + 14)) <= 3, qPrintable(where));
        QVERIFY2(right - left >= 10, qPrintable(where)); // two digits
    }
}

void tst_QSelectCalendarWidget::styleSheetBackground()
{
    // Rendered as a child inside its parent: a window, or a widget grabbed on its own, would get
    // its background filled from the palette whether or not it paints it.
    QWidget window;
    window.resize(300, 300);
    auto *calendar = new QSelectCalendarWidget(&window);
    calendar->setStyleSheet(
        QStringLiteral("QSelectCalendarWidget { background: rgb(0, 0, 255); }"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    calendar->move(50, 50);
    // Cut out of the picture of the window, so the pixel positions below count from the corner of
    // the calendar.
    const QImage image = window.grab().toImage().copy(calendar->geometry());

    // Between the previous button and the year button the title bar shows the widget itself.
    QCOMPARE(image.pixel(16, 12), qRgb(0, 0, 255));
    // This point lies between the month button, which ends at 172, and the next button, which
    // starts at 187.
    QCOMPARE(image.pixel(180, 12), qRgb(0, 0, 255));
}

void tst_QSelectCalendarWidget::pagesFramedByGridLines_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("year page") << 0;
    QTest::newRow("month page") << 1;
}

void tst_QSelectCalendarWidget::pagesFramedByGridLines()
{
    QFETCH(int, mode);

    CalendarFixture fixture(mode, QDate(2024, 9, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.calendar));
    // The casts give both branches the common type QWidget, which the conditional operator needs.
    QWidget *page = mode == 0 ? static_cast<QWidget *>(fixture.parts.yearPage)
                              : static_cast<QWidget *>(fixture.parts.monthPage);
    // The image measures 196 x 168, so 195 and 167 are its last column and row, where the right
    // and lower frame lines must be.
    const QImage image = page->grab().toImage();

    // The grid was laid out with lines from its first resize: a black frame around white cells
    // (cell (1, 2) is neither the selected year nor September).
    for (const QPoint &onFrame :
         { QPoint(0, 100), QPoint(195, 100), QPoint(100, 0), QPoint(100, 167) })
        QCOMPARE(image.pixel(onFrame), qRgb(0, 0, 0));
    // The point lies just inside cell (1, 2), which holds 2025 on the year page and July on the
    // month page.
    QCOMPARE(image.pixel(100, 60), qRgb(255, 255, 255));
}

void tst_QSelectCalendarWidget::titleBarMirrors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("builtRightToLeft");
    // Each mode is tried twice: the calendar may find the direction when it is built or receive
    // the change later, and both ways must end in the same layout.
    for (int mode = 0; mode <= 3; ++mode) {
        QTest::addRow("mode %d, built right-to-left", mode) << mode << true;
        QTest::addRow("mode %d, switched after construction", mode) << mode << false;
    }
}

// In right-to-left every title button stands at the mirror place of its left-to-right one, on
// each page, and previous points right: it looks as next does left to right.
void tst_QSelectCalendarWidget::titleBarMirrors()
{
    QFETCH(int, mode);
    QFETCH(bool, builtRightToLeft);
    const QDate date(2024, 5, 15);

    // The reference calendar for position and appearance, with the same mode and date as the
    // mirrored one.
    QSelectCalendarWidget leftToRight;
    leftToRight.setSelectMode(mode);
    leftToRight.setSelectedDate(date);
    leftToRight.show();

    QWidget host;
    host.setLayoutDirection(builtRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The calendar sets no direction itself and takes it from the host, so a change on the host
    // reaches it as it would in an application.
    auto *calendar = new QSelectCalendarWidget(&host);
    calendar->setSelectMode(mode);
    calendar->setSelectedDate(date);
    host.show();
    if (!builtRightToLeft)
        host.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(calendar->isRightToLeft());

    const CalendarParts ltr(&leftToRight);
    const CalendarParts rtl(calendar);
    // The x of the year button is removed from both titles, since it is expected to differ; what
    // remains tells which buttons are visible.
    QCOMPARE(rtl.visibleTitle().remove(QRegularExpression(QStringLiteral("@\\d+"))),
             ltr.visibleTitle().remove(QRegularExpression(QStringLiteral("@\\d+"))));
    const QList<QPair<QPushButton *, QPushButton *>> buttons = { { ltr.previous, rtl.previous },
                                                                 { ltr.next, rtl.next },
                                                                 { ltr.yearSection,
                                                                   rtl.yearSection },
                                                                 { ltr.year, rtl.year },
                                                                 { ltr.month, rtl.month } };
    // The mirror place is 196 - x - width: the year button at 24 with a width of 35 belongs at
    // 137. Centred at 80 its mirror place would be 81, which is the pixel the tolerance allows
    // for.
    for (const auto &pair : buttons) {
        const QRect mirrored = pair.second->geometry();
        const QRect original = pair.first->geometry();
        QCOMPARE(mirrored.size(), original.size());
        QCOMPARE(mirrored.y(), original.y());
        // A button centred by integer arithmetic (the year on the month page) may stand a
        // pixel off its mirror place, as centring rounds the same way in both directions.
        QVERIFY2(qAbs(mirrored.x() - (196 - original.x() - original.width())) <= 1,
                 qPrintable(pair.first->objectName()));
    }
    // Comparing whole images shows that the arrows were exchanged along with the positions.
    QCOMPARE(rtl.previous->grab().toImage(), ltr.next->grab().toImage());
    QCOMPARE(rtl.next->grab().toImage(), ltr.previous->grab().toImage());

    // Back to left-to-right, every button returns to its place.
    host.setLayoutDirection(Qt::LeftToRight);
    // The places must now agree exactly. The tolerance of one pixel applied to the mirrored layout
    // alone.
    for (const auto &pair : buttons)
        QCOMPARE(pair.second->geometry(), pair.first->geometry());
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the test class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_QSelectCalendarWidget)
#include "tst_qselectcalendarwidget.moc"
