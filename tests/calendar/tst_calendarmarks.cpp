// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "contexttranslator.h"

#include <QDayWidget>
#include <QMonthWidget>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {

// Checks how marked dates behave in a calendar with year, month and day pages: how they are
// stored, drawn, repainted, reached by keyboard and described to assistive technology, and how the
// day page lines up once week numbers show. The cases build their own TestCalendar, which starts
// on one selected date and exposes its pages, so no case depends on the state of another. Painting
// is judged from outside, by comparing images rendered before and after a change or by recording
// paint events, with cellOf() telling where a date's cell lies. Cell positions are read after the
// calendar has been rendered or shown, since that is what lays the pages out.
enum Page { YearPage = 0, MonthPage = 1, DayPage = 2 };

// The start date of each TestCalendar. The test data is picked around it: other marks share its
// month, year or decade when they must be on the page already shown, and rows that expect no move
// expect this date.
const QDate Selected(2024, 5, 15);

// Pages that tell where their cells lie, so that a test finds a cell however the grid lays out.
class OpenYearWidget : public QYearWidget
{
public:
    using QGridWidget::cellRect;
    using QYearWidget::QYearWidget;
};

class OpenMonthWidget : public QMonthWidget
{
public:
    using QGridWidget::cellRect;
    using QMonthWidget::QMonthWidget;
};

class TestCalendar : public QSelectCalendarWidget
{
public:
    // Passing false and calling init() from this body matters for the page factories below:
    // virtual calls reach this class's overrides only once its own constructor runs, and from a
    // base constructor they would reach the base versions.
    explicit TestCalendar(Qt::LayoutDirection direction = Qt::LeftToRight)
        : QSelectCalendarWidget(nullptr, false)
    {
        setLayoutDirection(direction);
        init();
        setSelectedDate(Selected);
    }

    // Valid only after init() has built the pages.
    OpenYearWidget *yearPage() const { return findChild<OpenYearWidget *>(); }
    OpenMonthWidget *monthPage() const { return findChild<OpenMonthWidget *>(); }
    QDayWidget *dayPage() const { return findChild<QDayWidget *>(); }
    QTableView *dayView() const { return dayPage()->findChild<QTableView *>(); }

    // Shows `page` as the select modes do: year mode opens the year page, month mode the month
    // page, day mode the day page.
    void showPage(int page) { setSelectMode(page == DayPage ? 3 : page); }

    // The cell that stands for `date` on `page`, in the calendar's coordinates.
    QRect cellOf(int page, const QDate &date) const
    {
        // Cells run four to a row, and the decade's first year sits in cell 1. For 2024 the
        // integer division gives 2020, so the cell is 2024 - 2020 + 1 = 5, which is row 1, column
        // 1. The decade shown must be the date's own, as only the last digit of the year counts.
        if (page == YearPage) {
            const int cell = date.year() - date.year() / 10 * 10 + 1;
            return mapped(yearPage(), yearPage()->cellRect(cell / 4, cell % 4).toAlignedRect());
        }
        // Months fill the grid from cell 0: May is cell 4, at row 1, column 0, and August is cell
        // 7, at row 1, column 3.
        if (page == MonthPage) {
            const int cell = date.month() - 1;
            return mapped(monthPage(), monthPage()->cellRect(cell / 4, cell % 4).toAlignedRect());
        }
        // A table view reports cell rectangles relative to its viewport, not to itself, so the
        // mapping starts from the viewport. A date that is not found gives an empty rectangle,
        // which callers can test for.
        return mapped(dayView()->viewport(), dayView()->visualRect(dayIndex(date)));
    }

    // The day page's cell of a day of the shown month: the leading row may hold the previous
    // month's days from 22 on, the last two rows the next month's up to 13.
    QModelIndex dayIndex(const QDate &date) const
    {
        // Matches on the day number alone, so the week number column must be hidden: with it
        // shown, week 20 in row 2 would be taken for 20 May in row 3.
        const QAbstractItemModel *model = dayView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // For 28 May this passes over 28 April in the leading row. For 1 May it passes over 1
            // June near the end; the other way round, asking for 1 June returns the cell of 1 May.
            if ((date.day() >= 22 && row == 0) || (date.day() <= 13 && row >= 4))
                continue;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (index.data().toInt() == date.day())
                    return index;
            }
        }
        return QModelIndex();
    }

private:
    QRect mapped(QWidget *child, const QRect &rect) const
    {
        // Only the corner is mapped and the size is kept. mapTo() needs the calendar to be an
        // ancestor of the child.
        return QRect(child->mapTo(this, rect.topLeft()), rect.size());
    }

    // Creating the pages as the Open classes is what makes yearPage() and monthPage() correct.
    // Those classes declare no Q_OBJECT, so findChild() matches on the inherited meta-object and
    // relies on the page really being of the derived type.
    QYearWidget *createYearWidget(QWidget *parent) override { return new OpenYearWidget(parent); }
    QMonthWidget *createMonthWidget(QWidget *parent) override
    {
        return new OpenMonthWidget(parent);
    }
};

QImage rendered(QWidget *widget, qreal scale)
{
    // The image is sized in device pixels, so a calendar of 196 by 192 at scale 2 gives 392 by
    // 384. The ratio has to be set before rendering, so that the widget still paints in logical
    // coordinates and fills the larger image.
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents; without the fill, two renderings could differ where the
    // widget paints nothing.
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// Records the regions that a widget repaints.
class PaintRecorder : public QObject
{
public:
    // The recorder must be created after the first paints have been delivered, or they count as
    // part of the change under test. Regions add up until the test resets them.
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false lets the event go on to the widget, which still paints as usual.
        return false;
    }
};

} // namespace

// QtTest runs a slot ending in _data first, then the slot of the same name once for each row it
// added. A failed QCOMPARE or QVERIFY returns from the slot, so the lines after it are skipped.
class tst_CalendarMarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void marksAreKeptSortedAndShared();
    void marksShowOnEveryPage_data();
    void marksShowOnEveryPage();
    void marksFollowTheColours();
    void markChangesRepaintOnlyTheirCells_data();
    void markChangesRepaintOnlyTheirCells();
    void keysReachMarkedDays_data();
    void keysReachMarkedDays();
    void markedCellsSaySoToAssistiveTechnology();
    void weekNumbers_data();
    void weekNumbers();
};

void tst_CalendarMarks::marksAreKeptSortedAndShared()
{
    TestCalendar calendar;
    const QList<QDate> sorted = { QDate(2024, 5, 1), QDate(2024, 5, 3), QDate(2025, 1, 1) };
    // The input is out of order, holds 3 May twice and includes an invalid date; three valid,
    // distinct dates in ascending order must remain.
    calendar.setMarkedDates(
        { QDate(2025, 1, 1), QDate(), QDate(2024, 5, 3), QDate(2024, 5, 1), QDate(2024, 5, 3) });
    QCOMPARE(calendar.markedDates(), sorted);
    QCOMPARE(calendar.yearPage()->markedDates(), sorted);
    QCOMPARE(calendar.monthPage()->markedDates(), sorted);

    // A sorted list is taken as it is: every page holds the host's own data.
    calendar.setMarkedDates(sorted);
    // isSharedWith() compares the storage, not the values, so an equal copy would fail here.
    QVERIFY(calendar.markedDates().isSharedWith(sorted));
    QVERIFY(calendar.yearPage()->markedDates().isSharedWith(sorted));
    QVERIFY(calendar.monthPage()->markedDates().isSharedWith(sorted));

    calendar.clearMarkedDates();
    QVERIFY(calendar.markedDates().isEmpty());
    QVERIFY(calendar.dayPage()->markedDates().isEmpty());

    // A month counts its days within the limits, the day page only days within them.
    calendar.setMinimumDate(QDate(2024, 3, 15));
    calendar.setMarkedDates({ QDate(2024, 3, 14), QDate(2024, 4, 10) });
    calendar.showPage(MonthPage);
    // Cell (0, 2) is March. Its only mark, the 14th, is one day before the minimum, so the month
    // stays unmarked although later days of March can be chosen. Cell (0, 3) is April.
    QVERIFY(!calendar.monthPage()->isCellMarked(0, 2));
    QVERIFY(calendar.monthPage()->isCellMarked(0, 3));
    QVERIFY(!calendar.dayPage()->isDateMarked(QDate(2024, 3, 14)));
    QVERIFY(calendar.dayPage()->isDateMarked(QDate(2024, 4, 10)));
}

void tst_CalendarMarks::marksShowOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("mark");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<qreal>("scale");

    // Each date lies on the page as it opens for the selected date but in another cell: August
    // against May, 2027 against 2024.
    const struct
    {
        const char *name;
        int page;
        QDate other;
    } pages[] = { { "day page", DayPage, QDate(2024, 5, 20) },
                  { "month page", MonthPage, QDate(2024, 8, 20) },
                  { "year page", YearPage, QDate(2027, 3, 3) } };
    for (const auto &page : pages) {
        // Marking the selected date as well tests the mark on the fill of a selected cell. With
        // two directions and two scales this makes 24 rows.
        for (const bool current : { false, true }) {
            for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
                for (const qreal scale : { 1.0, 2.0 }) {
                    QTest::addRow("%s, %s, %s, scale %g", page.name,
                                  current ? "selected cell" : "other cell",
                                  direction == Qt::LeftToRight ? "ltr" : "rtl", scale)
                        << page.page << (current ? Selected : page.other) << direction << scale;
                }
            }
        }
    }
}

// The mark is a small shape in the top trailing corner of its cell, on the cell's plain fill:
// it leaves the number, the other cells and the grid lines as they were.
void tst_CalendarMarks::marksShowOnEveryPage()
{
    QFETCH(int, page);
    QFETCH(QDate, mark);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(qreal, scale);

    TestCalendar calendar(direction);
    calendar.showPage(page);
    // Both images come from the same calendar with nothing but the marks changed between them, so
    // any differing pixel belongs to the mark.
    const QImage before = rendered(&calendar, scale);
    calendar.setMarkedDates({ mark });
    const QImage after = rendered(&calendar, scale);

    const QRect cell = calendar.cellOf(page, mark);
    QVERIFY(!cell.isEmpty());
    // Cell rectangles are in logical units while pixels are counted in device units, so the cell
    // is scaled before the two are compared.
    const QRect deviceCell(cell.topLeft() * scale, cell.size() * scale);
    QRect changed;
    QSet<QRgb> underneath;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // Collects the bounding box of the changed pixels and the colours they had before.
            if (after.pixel(x, y) != before.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                underneath.insert(before.pixel(x, y));
            }
        }
    }
    QVERIFY2(!changed.isEmpty(), "no mark drawn");
    QVERIFY2(deviceCell.contains(changed), "the mark leaves its cell");
    // One single colour underneath means the mark covered plain fill; touching a digit or a grid
    // line would add a second colour.
    QCOMPARE(underneath.size(), 1);
    QVERIFY(changed.bottom() < deviceCell.center().y());
    // The trailing side is the right one in a left-to-right layout and the left one in a
    // right-to-left layout.
    if (direction == Qt::LeftToRight)
        QVERIFY(changed.left() > deviceCell.center().x());
    else
        QVERIFY(changed.right() < deviceCell.center().x());
    // Small: a corner, not a fill.
    QVERIFY(changed.width() <= deviceCell.width() / 3 &&
            changed.height() <= deviceCell.height() / 3);
}

void tst_CalendarMarks::marksFollowTheColours()
{
    TestCalendar calendar;
    calendar.showPage(MonthPage);
    calendar.setMarkedDates({ QDate(2024, 8, 1) });
    // The palette changes after the mark is set, so the mark has to pick up the new highlight
    // colour without being set again.
    QPalette palette = calendar.palette();
    palette.setColor(QPalette::Highlight, QColor(0, 200, 0));
    calendar.setPalette(palette);
    rendered(&calendar, 1.0); // lays the page out
    const QRect cell = calendar.cellOf(MonthPage, QDate(2024, 8, 1));
    // Renders afresh on each call, so it sees the colours in force at that moment. At scale 1 the
    // cell's coordinates are also pixel positions.
    const auto hasColour = [&](const QColor &colour) {
        const QImage image = rendered(&calendar, 1.0);
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(hasColour(QColor(0, 200, 0)));

    // The style sheet colour is the hexadecimal form of (200, 0, 0) and must win over the palette,
    // which still holds the green.
    calendar.setStyleSheet(QStringLiteral("QMonthWidget { qproperty-markColor: #c80000; }"));
    QCOMPARE(calendar.monthPage()->markColor(), QColor(200, 0, 0));
    QVERIFY(hasColour(QColor(200, 0, 0)));
    QVERIFY(!hasColour(QColor(0, 200, 0)));
}

void tst_CalendarMarks::markChangesRepaintOnlyTheirCells_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("second");

    // The casts are needed because QtTest requires a value to have exactly the type of its column,
    // here int. Both dates of a row lie on the same page in different cells.
    QTest::newRow("day page") << int(DayPage) << QDate(2024, 5, 20) << QDate(2024, 5, 9);
    QTest::newRow("month page") << int(MonthPage) << QDate(2024, 8, 20) << QDate(2024, 2, 1);
    QTest::newRow("year page") << int(YearPage) << QDate(2027, 3, 3) << QDate(2021, 1, 1);
}

void tst_CalendarMarks::markChangesRepaintOnlyTheirCells()
{
    QFETCH(int, page);
    QFETCH(QDate, first);
    QFETCH(QDate, second);

    TestCalendar calendar;
    calendar.showPage(page);
    calendar.show();
    // A hidden widget gets no paint events, so the window must be on screen before anything is
    // recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // The day page's cells are painted on the table's viewport, so the recorder has to watch that
    // and not the view.
    QWidget *canvas = page == YearPage ? static_cast<QWidget *>(calendar.yearPage())
        : page == MonthPage            ? static_cast<QWidget *>(calendar.monthPage())
                                       : calendar.dayView()->viewport();
    // Delivers paints still pending from showing the window before the recorder starts.
    QCoreApplication::processEvents();
    PaintRecorder recorder(canvas);
    // Paint regions are in the canvas's coordinates, so the cell is mapped back from the
    // calendar's.
    const auto local = [&](const QDate &date) {
        const QRect cell = calendar.cellOf(page, date);
        return QRect(canvas->mapFrom(&calendar, cell.topLeft()), cell.size());
    };

    calendar.setMarkedDates({ first });
    // Updates are delivered later through the event loop, hence the waiting check.
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted.boundingRect(), local(first));

    recorder.painted = QRegion();
    // The first mark is still in the list, so only the cell of the second may be repainted.
    calendar.setMarkedDates({ first, second });
    QTRY_VERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted.boundingRect(), local(second));

    // The same marks again, and marks on no day of the page: nothing to repaint.
    recorder.painted = QRegion();
    // Once sorted and without duplicates this is the list already set. The next call adds only a
    // date in 1950, which none of the pages is showing.
    calendar.setMarkedDates({ second, first, first });
    calendar.setMarkedDates({ first, second, QDate(1950, 1, 1) });
    QCoreApplication::processEvents();
    // Nothing signals that a repaint did not happen, so a short wait gives a late one time to
    // arrive.
    QTest::qWait(50);
    QVERIFY(recorder.painted.isEmpty());
}

void tst_CalendarMarks::keysReachMarkedDays_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<QDate>>("marks");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("expected");

    // An invalid date stands for no limit; the test then leaves that limit untouched.
    const QDate none;
    // The selected day is itself marked, so the search must move strictly past it.
    const QList<QDate> may = { QDate(2024, 5, 10), QDate(2024, 5, 15), QDate(2024, 5, 20) };
    QTest::newRow("day: next") << int(DayPage) << may << none << none << int(Qt::Key_Down)
                               << QDate(2024, 5, 20);
    QTest::newRow("day: previous")
        << int(DayPage) << may << none << none << int(Qt::Key_Up) << QDate(2024, 5, 10);
    // There is no wrapping round: with nothing marked later, the selection stays where it is.
    QTest::newRow("day: none after the last")
        << int(DayPage) << QList<QDate> { QDate(2024, 5, 1), Selected } << none << none
        << int(Qt::Key_Down) << Selected;
    QTest::newRow("day: none before the first")
        << int(DayPage) << QList<QDate> { Selected, QDate(2024, 6, 1) } << none << none
        << int(Qt::Key_Up) << Selected;
    QTest::newRow("day: no marks")
        << int(DayPage) << QList<QDate>() << none << none << int(Qt::Key_Down) << Selected;
    QTest::newRow("day: a mark after the maximum is out of reach")
        << int(DayPage) << QList<QDate> { QDate(2024, 6, 2) } << none << QDate(2024, 6, 1)
        << int(Qt::Key_Down) << Selected;
    QTest::newRow("day: a mark before the minimum is out of reach")
        << int(DayPage) << QList<QDate> { QDate(2024, 4, 30) } << QDate(2024, 5, 1) << none
        << int(Qt::Key_Up) << Selected;
    // The limits are inclusive: a mark on the maximum itself can be reached.
    QTest::newRow("day: a mark on the maximum")
        << int(DayPage) << QList<QDate> { QDate(2024, 6, 1) } << none << QDate(2024, 6, 1)
        << int(Qt::Key_Down) << QDate(2024, 6, 1);
    // On the month page a step leaves the whole month: 20 May is later than the 15th but in the
    // same month, so the selection goes to 4 July.
    QTest::newRow("month: next skips the selected month")
        << int(MonthPage) << QList<QDate> { QDate(2024, 5, 20), QDate(2024, 7, 4) } << none << none
        << int(Qt::Key_Down) << QDate(2024, 7, 4);
    QTest::newRow("month: previous skips the selected month")
        << int(MonthPage) << QList<QDate> { QDate(2024, 3, 31), QDate(2024, 5, 2) } << none << none
        << int(Qt::Key_Up) << QDate(2024, 3, 31);
    // The year page works likewise: 1 December 2024 is passed over for 2026. The next row also
    // crosses from the 2020s to 2019.
    QTest::newRow("year: next skips the selected year")
        << int(YearPage) << QList<QDate> { QDate(2024, 12, 1), QDate(2026, 2, 2) } << none << none
        << int(Qt::Key_Down) << QDate(2026, 2, 2);
    QTest::newRow("year: previous")
        << int(YearPage) << QList<QDate> { QDate(2019, 7, 7), QDate(2024, 1, 1) } << none << none
        << int(Qt::Key_Up) << QDate(2019, 7, 7);
}

// Ctrl+Down and Ctrl+Up go to the next and the previous marked day; at the last or first mark
// within the limits they do nothing.
void tst_CalendarMarks::keysReachMarkedDays()
{
    QFETCH(int, page);
    QFETCH(QList<QDate>, marks);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(int, key);
    QFETCH(QDate, expected);

    TestCalendar calendar;
    if (minimum.isValid())
        calendar.setMinimumDate(minimum);
    if (maximum.isValid())
        calendar.setMaximumDate(maximum);
    calendar.showPage(page);
    calendar.setMarkedDates(marks);
    // Created after the limits and marks are set, so it counts only what the key press causes.
    QSignalSpy changed(&calendar, &QSelectCalendarWidget::selectionChanged);

    QTest::keyClick(&calendar, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(calendar.selectedDate(), expected);
    QCOMPARE(changed.count(), expected == Selected ? 0 : 1);
    // Plain Up and Down keep their own meaning.
    if (page == DayPage && !minimum.isValid() && !maximum.isValid()) {
        QTest::keyClick(&calendar, Qt::Key(key));
        // A plain key moves by one week from wherever the marked step ended: 20 May goes to 27
        // May. Rows with limits are left out, since a week's move could run past them.
        QCOMPARE(calendar.selectedDate(), expected.addDays(key == Qt::Key_Down ? 7 : -7));
    }
}

void tst_CalendarMarks::markedCellsSaySoToAssistiveTechnology()
{
    TestCalendar calendar;
    calendar.showPage(MonthPage);
    calendar.setMarkedDates({ QDate(2024, 8, 9) });
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(calendar.monthPage());
    QVERIFY(page);
    // Children follow the cells from 0, so August is 7 and July, the unmarked neighbour, is 6.
    QAccessibleInterface *august = page->child(7);
    QAccessibleInterface *july = page->child(6);
    QVERIFY(august && july);
    QCOMPARE(august->text(QAccessible::Name), QStringLiteral("August"));
    QCOMPARE(august->text(QAccessible::Description), QStringLiteral("Marked"));
    QCOMPARE(july->text(QAccessible::Description), QString());

    ContextTranslator translator;
    // The interface obtained earlier must answer in the new language, so the text is looked up on
    // each query. The translator stays installed for just that query, because the later checks
    // expect the untranslated text.
    QCoreApplication::installTranslator(&translator);
    const QString translated = august->text(QAccessible::Description);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("QGridWidget:Marked"));

    calendar.clearMarkedDates();
    // The same interface also follows the marks: no new query for it is needed after they are
    // cleared.
    QCOMPARE(august->text(QAccessible::Description), QString());

    // The day page: its cells are named by their date, the selected one is selected, and a
    // marked day, of the shown month or of the next, says so.
    calendar.showPage(DayPage);
    calendar.setMarkedDates({ QDate(2024, 5, 20), QDate(2024, 6, 1) });
    QAccessibleInterface *days = QAccessible::queryAccessibleInterface(calendar.dayView());
    QVERIFY(days && days->tableInterface());
    const auto cellOf = [&](const QDate &date) {
        const QModelIndex index = calendar.dayIndex(date);
        return days->tableInterface()->cellAt(index.row(), index.column());
    };
    QAccessibleInterface *twentieth = cellOf(QDate(2024, 5, 20));
    QAccessibleInterface *fifteenth = cellOf(Selected);
    QVERIFY(twentieth && fifteenth);
    QCOMPARE(twentieth->text(QAccessible::Name),
             calendar.locale().toString(QDate(2024, 5, 20), QLocale::LongFormat));
    QCOMPARE(twentieth->text(QAccessible::Description), QStringLiteral("Marked"));
    QCOMPARE(fifteenth->text(QAccessible::Description), QString());
    QVERIFY(fifteenth->state().selected);
    QVERIFY(!twentieth->state().selected);
    // The children run as Qt's table for a view lays them out: a row and a column of headers
    // first, as the view's own focus and selection events count them.
    QCOMPARE(days->childCount(), 7 * 8);
    // For example, with weeks starting on Sunday, 20 May is at row 3, column 1, so its index is (3
    // + 1) * 8 + 1 + 1 = 34.
    QCOMPARE(days->indexOfChild(twentieth),
             (calendar.dayIndex(QDate(2024, 5, 20)).row() + 1) * 8 +
                 calendar.dayIndex(QDate(2024, 5, 20)).column() + 1);
    // Going from child to index and back must return the same interface object, for cells and,
    // below, for headers.
    QCOMPARE(days->child(days->indexOfChild(twentieth)), twentieth);
    QCOMPARE(days->child(0)->text(QAccessible::Name), QString());
    QCOMPARE(days->indexOfChild(days->child(3)), 3);
    // 1 June ends the fifth row of May 2024's grid; 1 May of the grid is not marked.
    QAccessibleInterface *first = days->child(days->childCount() - 1);
    const QLocale locale = calendar.locale();
    QCOMPARE(first->text(QAccessible::Name),
             locale.toString(QDate(2024, 6, 8), QLocale::LongFormat));
    // The cell is addressed by position because dayIndex() would find 1 May for this day number.
    QAccessibleInterface *june = days->tableInterface()->cellAt(4, 6);
    QCOMPARE(june->text(QAccessible::Name),
             locale.toString(QDate(2024, 6, 1), QLocale::LongFormat));
    QCOMPARE(june->text(QAccessible::Description), QStringLiteral("Marked"));
    // 1 May shares its day number with the marked 1 June, so this shows that marks are matched by
    // full date.
    QCOMPARE(cellOf(QDate(2024, 5, 1))->text(QAccessible::Description), QString());
    QCoreApplication::installTranslator(&translator);
    const QString translatedDay = twentieth->text(QAccessible::Description);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translatedDay, QStringLiteral("QDayWidget:Marked"));
}

void tst_CalendarMarks::weekNumbers_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// The week column fits in the calendar's width, every weekday name stays above its column, and
// each row shows its Monday's ISO week.
void tst_CalendarMarks::weekNumbers()
{
    QFETCH(Qt::LayoutDirection, direction);

    TestCalendar calendar(direction);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QVERIFY(!calendar.isWeekNumbersVisible());
    const QList<QLabel *> labels =
        calendar.findChild<QWidget *>(QStringLiteral("qlumo_calendar_weekdays"))
            ->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 7);
    QTableView *view = calendar.dayView();
    // Compares the left edge and width of each label with its column, both in the calendar's
    // coordinates. Pending events are processed first, so that a layout change just requested has
    // taken effect. The argument is 1 when the week column comes first, otherwise 0.
    const auto labelsAboveColumns = [&](int firstColumn) {
        QCoreApplication::processEvents();
        for (int i = 0; i < labels.size(); ++i) {
            const QRect cell = view->visualRect(view->model()->index(2, firstColumn + i));
            const QRect label = labels.at(i)->geometry();
            if (view->viewport()->mapTo(&calendar, cell.topLeft()).x() !=
                    labels.at(i)->parentWidget()->mapTo(&calendar, label.topLeft()).x() ||
                view->columnWidth(firstColumn + i) != label.width())
                return false;
        }
        return true;
    };
    QVERIFY(labelsAboveColumns(0));

    calendar.setWeekNumbersVisible(true);
    QVERIFY(calendar.isWeekNumbersVisible());
    QCOMPARE(calendar.size(), QSize(196, 192));
    QCOMPARE(view->model()->columnCount(), 8);
    QVERIFY(labelsAboveColumns(1));
    const QAbstractItemModel *model = view->model();
    // The row's Monday, wherever the week starts.
    const int mondayColumn = 1 + (Qt::Monday - calendar.dayPage()->firstDayOfWeek() + 7) % 7;
    // The Monday column is 1 when the week starts on Monday and 2 when it starts on Sunday: 1 + (1
    // - 7 + 7) % 7.
    for (int row = 0; row < model->rowCount(); ++row) {
        const int monday = model->index(row, mondayColumn).data().toInt();
        // The model gives only a day number, so the month is worked out from the row: 29 in row 0
        // is April, giving week 18, and 3 in the last row is June, giving week 23.
        QDate date(2024, row < 2 && monday > 20 ? 4 : row > 3 && monday < 15 ? 6 : 5, monday);
        QCOMPARE(model->index(row, 0).data().toInt(), date.weekNumber());
    }
    // A fixed number, so that the check does not rest on weekNumber() alone.
    QCOMPARE(model->index(2, 0).data().toInt(), 20); // the week of 2024-05-13

    calendar.setWeekNumbersVisible(false);
    QCOMPARE(view->model()->columnCount(), 7);
    QVERIFY(labelsAboveColumns(0));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_MAIN(tst_CalendarMarks)
#include "tst_calendarmarks.moc"
