// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "keyboardtestsupport.h"

#include <QDayWidget>
#include <QGridWidget>
#include <QMonthWidget>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The test's own page numbers, not the values setSelectMode() takes: the rows below open the day
// page with mode 3, while DayPage is 2.
enum Page { YearPage = 0, MonthPage = 1, DayPage = 2 };

int shownPage(QSelectCalendarWidget &calendar)
{
    // isVisibleTo() asks whether the page would show if the calendar did. Most calendars here are
    // never shown, so isVisible() would be false for their pages and the answer would fall through
    // to DayPage.
    if (calendar.findChild<QYearWidget *>()->isVisibleTo(&calendar))
        return YearPage;
    if (calendar.findChild<QMonthWidget *>()->isVisibleTo(&calendar))
        return MonthPage;
    // The day page is inferred from the other two being hidden and is not looked up itself.
    return DayPage;
}

// Records the keys that reach it, so that a key passed on by its child shows.
class KeyRecorder : public QWidget
{
public:
    // Key codes in order of arrival; releases are not recorded.
    QList<int> keys;

protected:
    // A key event starts out accepted and the base class is not called, so a key that gets here
    // stops here. Qt offers a key to the parent only when the child ignores it, which is what puts
    // it in the list.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

// The selection calendar's keys, checked on the day page against QCalendarWidget, the widget
// whose keys it follows, and on the month and year pages against the equivalent clicks.
class tst_CalendarKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data: that one fills the table,
    // then the test runs once per row. Renaming one of a pair without the other breaks the link.
    void dayPageMatchesQCalendarWidget_data();
    void dayPageMatchesQCalendarWidget();
    void pageKeys_data();
    void pageKeys();
    void keysMatchClicks_data();
    void keysMatchClicks();
    void lowestPagePassesEnterOn_data();
    void lowestPagePassesEnterOn();
    void tabReachesCalendarOnly();
    void focusFrameShows_data();
    void focusFrameShows();
    void gridWidgetKeys_data();
    void gridWidgetKeys();
};

void tst_CalendarKeyboard::dayPageMatchesQCalendarWidget_data()
{
    // QFETCH looks columns up by name and type, and a row's values must be streamed in the order
    // of these calls.
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");

    struct Row
    {
        const char *name;
        QDate start;
        QDate minimum;
        QDate maximum;
        QString keys;
        QDate expected;
    };
    const QDate min(1900, 1, 1);
    const QDate max(2099, 12, 31);
    // The expected dates are written out, so both calendars are held to them and not just to each
    // other. In "left, up and down" 15 May goes to the 14th, the 7th, 30 April and back to 7 May,
    // crossing a month border twice. In "up stops at the minimum" all three keys aim before 3 May
    // and end on it.
    const Row rows[] = {
        { "right into the next month", QDate(2024, 1, 31), min, max, "Right", QDate(2024, 2, 1) },
        { "left, up and down", QDate(2024, 5, 15), min, max, "Left, Up, Up, Down",
          QDate(2024, 5, 7) },
        { "page up keeps the day in range", QDate(2024, 3, 31), min, max, "PgUp",
          QDate(2024, 2, 29) },
        { "page down twice", QDate(2024, 11, 30), min, max, "PgDown, PgDown", QDate(2025, 1, 30) },
        { "end, then home", QDate(2024, 5, 15), min, max, "End, Home", QDate(2024, 5, 1) },
        { "end of a leap February", QDate(2024, 2, 10), min, max, "End", QDate(2024, 2, 29) },
        { "up stops at the minimum", QDate(2024, 5, 5), QDate(2024, 5, 3), max, "Up, Left, Home",
          QDate(2024, 5, 3) },
        { "page down stops at the maximum", QDate(2024, 5, 18), min, QDate(2024, 5, 20),
          "PgDown, Right, End", QDate(2024, 5, 20) },
    };
    // In right-to-left the day page mirrors: the same moves take the mirrored arrows.
    for (const Row &row : rows) {
        // The row names go through "%s" because addRow() takes a printf format.
        QTest::addRow("%s", row.name) << Qt::LeftToRight << row.start << row.minimum << row.maximum
                                      << row.keys << row.expected;
        QTest::addRow("%s, right-to-left", row.name)
            << Qt::RightToLeft << row.start << row.minimum << row.maximum
            << mirroredArrows(row.keys) << row.expected;
    }
}

void tst_CalendarKeyboard::dayPageMatchesQCalendarWidget()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QDate, start);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);

    QCalendarWidget qtCalendar;
    qtCalendar.setLayoutDirection(direction);
    // The range comes before the date, so the start is set within its final limits, and the spy
    // comes last so that the setup is not counted.
    qtCalendar.setDateRange(minimum, maximum);
    qtCalendar.setSelectedDate(start);
    QSignalSpy qtChanges(&qtCalendar, &QCalendarWidget::selectionChanged);
    // QCalendarWidget handles its keys in the table view inside it, so they are sent there; the
    // calendar under test takes them itself.
    pressKeys(qtCalendar.findChild<QTableView *>(), keyPresses(keys));
    // Checked before the other calendar is built: a failure here means that the row disagrees with
    // Qt, not that the tested widget does.
    QCOMPARE(qtCalendar.selectedDate(), expected);

    QSelectCalendarWidget calendar;
    calendar.setLayoutDirection(direction);
    calendar.setMinimumDate(minimum);
    calendar.setMaximumDate(maximum);
    calendar.setSelectedDate(start);
    QSignalSpy changes(&calendar, &QSelectCalendarWidget::selectionChanged);
    pressKeys(&calendar, keyPresses(keys));
    QCOMPARE(calendar.selectedDate(), expected);
    // The number of signals is measured against Qt's, so keys that are stopped by the range must
    // be as silent, or as noisy, as they are there.
    QCOMPARE(changes.count(), qtChanges.count());
    QCOMPARE(shownPage(calendar), int(DayPage));
}

void tst_CalendarKeyboard::pageKeys_data()
{
    // The mode is 3 to start on the day page, 1 for the month page and 0 for the year page;
    // "changes" is the expected number of selectionChanged().
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("changes");

    const QDate max(2099, 12, 31);
    const QDate may15(2024, 5, 15);
    // Pages are streamed as int because the column is an int; a bare enumerator would have another
    // type and not match it.
    QTest::newRow("backspace goes up to the month page")
        << 3 << may15 << max << "Backspace" << may15 << int(MonthPage) << 0;
    // The third Backspace finds no page above the year page and changes nothing.
    QTest::newRow("backspace twice goes up to the year page")
        << 3 << may15 << max << "Backspace, Backspace, Backspace" << may15 << int(YearPage) << 0;
    // The page has four columns, so Down is four months: May, June, October.
    QTest::newRow("month page: right and down") << 3 << may15 << max << "Backspace, Right, Down"
                                                << QDate(2024, 10, 15) << int(MonthPage) << 2;
    // Up is four months back even across the year's border: February 2024 gives October 2023.
    QTest::newRow("month page: up into the year before")
        << 3 << QDate(2024, 2, 15) << max << "Backspace, Up" << QDate(2023, 10, 15)
        << int(MonthPage) << 1;
    QTest::newRow("month page: page down is a year")
        << 3 << may15 << max << "Backspace, PgDown" << QDate(2025, 5, 15) << int(MonthPage) << 1;
    // The 15th is kept, as 15 August still lies before the maximum.
    QTest::newRow("month page: end is the last usable month, as its click")
        << 3 << may15 << QDate(2024, 8, 20) << "Backspace, End" << QDate(2024, 8, 15)
        << int(MonthPage) << 1;
    // Down aims at 15 November and is cut to the maximum itself, the 20th and not the 15th. Right
    // then has nowhere to go, hence a single change.
    QTest::newRow("month page: down past the maximum stops at it")
        << 3 << QDate(2024, 7, 15) << QDate(2024, 8, 20) << "Backspace, Down, Right"
        << QDate(2024, 8, 20) << int(MonthPage) << 1;
    QTest::newRow("month page: home")
        << 3 << may15 << max << "Backspace, Home" << QDate(2024, 1, 15) << int(MonthPage) << 1;
    QTest::newRow("month page: enter goes down") << 3 << may15 << max << "Backspace, Left, Return"
                                                 << QDate(2024, 4, 15) << int(DayPage) << 1;
    // 2024, 2025, 2029, 2028: Down is a row of four years.
    QTest::newRow("year page: right, down, left")
        << 3 << may15 << max << "Backspace, Backspace, Right, Down, Left" << QDate(2028, 5, 15)
        << int(YearPage) << 3;
    // Lands on 2010, the first year of the decade before, and not on 2014.
    QTest::newRow("year page: page up is a decade")
        << 3 << may15 << max << "Backspace, Backspace, PgUp" << QDate(2010, 5, 15) << int(YearPage)
        << 1;
    // End goes to 2029 and Home to 2020, so the neighbouring decades' years on the page are not
    // targets.
    QTest::newRow("year page: home and end within the decade")
        << 3 << may15 << max << "Backspace, Backspace, End, Home" << QDate(2020, 5, 15)
        << int(YearPage) << 2;
    // 15 August 2026 would be past the maximum, so day and month give way as well as the year.
    QTest::newRow("year page: end stops at the maximum")
        << 3 << QDate(2024, 8, 15) << QDate(2026, 6, 30) << "Backspace, Backspace, End"
        << QDate(2026, 6, 30) << int(YearPage) << 1;
    // The first Down aims at 2028 and is cut to the maximum; the second changes nothing and stays
    // silent.
    QTest::newRow("year page: down past the maximum stops at it")
        << 3 << QDate(2024, 8, 15) << QDate(2026, 6, 30) << "Backspace, Backspace, Down, Down"
        << QDate(2026, 6, 30) << int(YearPage) << 1;
    QTest::newRow("year page: space goes down to the month page")
        << 3 << may15 << max << "Backspace, Backspace, Right, Space" << QDate(2025, 5, 15)
        << int(MonthPage) << 1;
    QTest::newRow("year page: enter, enter goes down to the day page")
        << 3 << may15 << max << "Backspace, Backspace, Return, Enter" << may15 << int(DayPage) << 0;
    // The first Return has no lower page to go to. Backspace then opens the year page, Right picks
    // 2025 and the last Return comes back to the month page, which is as low as this mode goes.
    QTest::newRow("month mode stays on the month page")
        << 1 << may15 << max << "Right, Return, Backspace, Right, Return" << QDate(2025, 6, 15)
        << int(MonthPage) << 2;
    QTest::newRow("year mode stays on the year page")
        << 0 << may15 << max << "Right, Return, Down" << QDate(2029, 5, 15) << int(YearPage) << 2;
}

void tst_CalendarKeyboard::pageKeys()
{
    QFETCH(int, mode);
    QFETCH(QDate, start);
    QFETCH(QDate, maximum);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    QFETCH(int, page);
    QFETCH(int, changes);

    // The month and year pages keep their order in right-to-left, and so do their arrows.
    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        // A fresh calendar for each direction, so the second pass does not start from the date and
        // page the first one left.
        QSelectCalendarWidget calendar;
        calendar.setLayoutDirection(direction);
        calendar.setSelectMode(mode);
        calendar.setMaximumDate(maximum);
        calendar.setSelectedDate(start);
        QSignalSpy spy(&calendar, &QSelectCalendarWidget::selectionChanged);
        pressKeys(&calendar, keyPresses(keys));
        QCOMPARE(calendar.selectedDate(), expected);
        QCOMPARE(shownPage(calendar), page);
        QCOMPARE(spy.count(), changes);
        // The pages follow the date, as after a click.
        QCOMPARE(calendar.findChild<QYearWidget *>()->selectedYear(), expected.year());
        QCOMPARE(calendar.findChild<QMonthWidget *>()->selectedMonth(), expected.month());
    }
}

// The same choice made with the mouse and with the keys ends in the same date, page and
// number of selectionChanged().
void tst_CalendarKeyboard::keysMatchClicks_data()
{
    // Cells are numbered row by row from 0, four to a row.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("keys");

    // From 15 May 2024: the month page's June and April cells, the year page's 2025 and 2020
    // cells (the decade's page starts with 2019).
    QTest::newRow("next month") << int(MonthPage) << 5 << "Right, Return";
    // May is cell 4, so Up leads to cell 0, January.
    QTest::newRow("month above") << int(MonthPage) << 0 << "Up, Enter";
    // With 2019 in cell 0, 2024 is cell 5 and its right neighbour cell 6.
    QTest::newRow("next year") << int(YearPage) << 6 << "Right, Space";
    QTest::newRow("year above") << int(YearPage) << 1 << "Up, Return";
}

void tst_CalendarKeyboard::keysMatchClicks()
{
    QFETCH(int, page);
    QFETCH(int, cell);
    QFETCH(QString, keys);

    const QString up =
        page == YearPage ? QStringLiteral("Backspace, Backspace") : QStringLiteral("Backspace");
    QSelectCalendarWidget clicked;
    clicked.setSelectedDate(QDate(2024, 5, 15));
    clicked.show();
    // The click below is aimed by the grid's size, which is settled only once the window is laid
    // out and shown. The keyed calendar needs no window, as its keys are sent to it directly.
    QVERIFY(QTest::qWaitForWindowExposed(&clicked));
    pressKeys(&clicked, keyPresses(up));
    // The cast gives both branches the common type QGridWidget *; pointers to two sibling classes
    // would not combine.
    QGridWidget *grid = page == YearPage
        ? static_cast<QGridWidget *>(clicked.findChild<QYearWidget *>())
        : clicked.findChild<QMonthWidget *>();
    QSignalSpy clickChanges(&clicked, &QSelectCalendarWidget::selectionChanged);
    // The middle of the cell: cell 5 is column 1 of row 1, so the point lies at 1.5 quarters of
    // the width and 1.5 thirds of the height.
    const QPoint centre(int((cell % 4 + 0.5) * grid->width() / 4),
                        int((cell / 4 + 0.5) * grid->height() / 3));
    QTest::mouseClick(grid, Qt::LeftButton, {}, centre);

    QSelectCalendarWidget keyed;
    keyed.setSelectedDate(QDate(2024, 5, 15));
    pressKeys(&keyed, keyPresses(up));
    // Started after the way up, as the other spy was, so both count the choice alone.
    QSignalSpy keyChanges(&keyed, &QSelectCalendarWidget::selectionChanged);
    pressKeys(&keyed, keyPresses(keys));

    // Without this, a click that missed and keys that did nothing would agree and pass.
    QVERIFY(clicked.selectedDate() != QDate(2024, 5, 15));
    QCOMPARE(keyed.selectedDate(), clicked.selectedDate());
    QCOMPARE(shownPage(keyed), shownPage(clicked));
    QCOMPARE(keyChanges.count(), clickChanges.count());
}

void tst_CalendarKeyboard::lowestPagePassesEnterOn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("passedOn");

    // Space is missing from the list: on the lowest page it is swallowed, while Return and Enter
    // go on to the parent.
    QTest::newRow("day mode, day page")
        << 3 << "Return, Enter, Space" << QList<int> { Qt::Key_Return, Qt::Key_Enter };
    // Here Return has a page to go down to, so the calendar keeps it.
    QTest::newRow("day mode, month page goes down") << 3 << "Backspace, Return" << QList<int> {};
    QTest::newRow("month mode") << 1 << "Return" << QList<int> { Qt::Key_Return };
    QTest::newRow("year mode") << 0 << "Enter, Space" << QList<int> { Qt::Key_Enter };
    QTest::newRow("other keys stay") << 3 << "Right, PgUp, Backspace, Home" << QList<int> {};
    QTest::newRow("unknown keys go on")
        << 3 << "A, Escape" << QList<int> { Qt::Key_A, Qt::Key_Escape };
}

void tst_CalendarKeyboard::lowestPagePassesEnterOn()
{
    QFETCH(int, mode);
    QFETCH(QString, keys);
    QFETCH(QList<int>, passedOn);

    // The recorder has to be the calendar's parent, since that is where Qt takes a key the
    // calendar ignores. It also owns the calendar.
    KeyRecorder parent;
    auto *calendar = new QSelectCalendarWidget(&parent);
    calendar->setSelectMode(mode);
    pressKeys(calendar, keyPresses(keys));
    QCOMPARE(parent.keys, passedOn);
}

void tst_CalendarKeyboard::tabReachesCalendarOnly()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Tab follows the order in which the children are created, so these three lines set the order
    // the test expects.
    auto *before = new QLineEdit(&window);
    auto *calendar = new QSelectCalendarWidget(&window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(calendar);
    layout->addWidget(after);
    // Only an active window gives its widgets the focus. Activation may come late, hence the
    // retrying checks that follow.
    QVERIFY(showActive(&window));
    before->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(before->hasFocus());

    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(calendar->hasFocus());
    // If a part inside the calendar took Tab, the focus would stop there instead of reaching the
    // next field.
    QTest::keyClick(calendar, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    QTRY_VERIFY(calendar->hasFocus());

    // The parts keep Qt::NoFocus: a click on them leaves the focus with the calendar.
    const QList<QWidget *> parts =
        calendar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *part : parts)
        QCOMPARE(part->focusPolicy(), Qt::NoFocus);
    // The table sits deeper than the direct children checked above, so it gets its own check.
    QCOMPARE(calendar->findChild<QDayWidget *>()->findChild<QTableView *>()->focusPolicy(),
             Qt::NoFocus);
    // An item view receives its mouse events on the viewport, so the click goes there.
    QTest::mouseClick(calendar->findChild<QDayWidget *>()->findChild<QTableView *>()->viewport(),
                      Qt::LeftButton, {}, QPoint(100, 60));
    QVERIFY(calendar->hasFocus());
}

void tst_CalendarKeyboard::focusFrameShows_data()
{
    QTest::addColumn<QString>("keys");

    QTest::newRow("day page") << QString();
    QTest::newRow("month page") << "Backspace";
    QTest::newRow("year page") << "Backspace, Backspace";
}

void tst_CalendarKeyboard::focusFrameShows()
{
    QFETCH(QString, keys);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *calendar = new QSelectCalendarWidget(&window);
    // Pinned so that the layout cannot resize the calendar; the grabs are compared as whole
    // images.
    calendar->setFixedSize(calendar->size());
    layout->addWidget(other);
    layout->addWidget(calendar);
    QVERIFY(showActive(&window));
    // The page is turned before the first grab, so the focus is the only thing that differs
    // between the images.
    pressKeys(calendar, keyPresses(keys));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = grabbed(calendar);
    // Styles draw focus frames once the keyboard has moved the focus, as here.
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_VERIFY(calendar->hasFocus());
    const QImage focused = grabbed(calendar);
    QVERIFY(focused != unfocused);
    QTest::keyClick(calendar, Qt::Key_Backtab);
    QTRY_VERIFY(other->hasFocus());
    // Losing the focus must repaint the calendar too: a frame left behind would show here.
    QCOMPARE(grabbed(calendar), unfocused);
}

void tst_CalendarKeyboard::gridWidgetKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("selectionChanges");
    QTest::addColumn<int>("clicks");

    // A 3 x 4 grid whose cells 0, 1 and 11 have no text.
    QTest::newRow("right runs on to the next row") << 3 << "Right" << 4 << 1 << 0;
    // 5 goes to 9, the second Down would leave the grid and stays, and Up returns to 5: three
    // keys, two changes.
    QTest::newRow("down and up") << 5 << "Down, Down, Up" << 5 << 2 << 0;
    QTest::newRow("down off the grid stays") << 9 << "Down" << 9 << 0 << 0;
    // Left would reach the blank cell 1 and Up would leave the grid, so neither moves.
    QTest::newRow("no move onto a blank cell") << 2 << "Left, Up" << 2 << 0 << 0;
    // The first and last cells with text are 2 and 10, so Home and End stop there and not at 0 and
    // 11.
    QTest::newRow("home and end skip blank cells") << 6 << "Home, End" << 10 << 2 << 0;
    QTest::newRow("enter and space click") << 6 << "Return, Space, Enter" << 6 << 0 << 3;
}

void tst_CalendarKeyboard::gridWidgetKeys()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, current);
    QFETCH(int, selectionChanges);
    QFETCH(int, clicks);

    QGridWidget grid(3, 4, nullptr);
    for (int i = 2; i < 11; ++i)
        grid.setCell(i / 4, i % 4, QString::number(i), i);
    // Set before the spies exist, so choosing the start is not counted as a change.
    grid.setCurrentCell(start / 4, start % 4);
    grid.setFocusPolicy(Qt::StrongFocus);
    QSignalSpy selections(&grid, &QGridWidget::selectionChanged);
    QSignalSpy clicked(&grid, &QGridWidget::clicked);
    pressKeys(&grid, keyPresses(keys));
    // If currentCell() left these alone, the sum below would be -5, which no row expects.
    int row = -1;
    int column = -1;
    grid.currentCell(row, column);
    QCOMPARE(row * 4 + column, current);
    QCOMPARE(selections.count(), selectionChanges);
    QCOMPARE(clicked.count(), clicks);
    // The click's arguments are its row and column. Comparing them with the final cell works
    // because the row that clicks never moves. as_const keeps the loop from detaching the spy's
    // list.
    for (const QList<QVariant> &click : std::as_const(clicked))
        QCOMPARE(click.at(0).toInt() * 4 + click.at(1).toInt(), current);
}

// Provides main() with an application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_CalendarKeyboard)
#include "tst_calendarkeyboard.moc"
