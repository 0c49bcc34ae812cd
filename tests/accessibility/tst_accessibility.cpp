// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDateTimeSectionEdit>
#include <QDateTimeSectionPopup>
#include <QDayWidget>
#include <QDropDownPopup>
#include <QGraphicsListView>
#include <QGraphicsSelectScene>
#include <QMonitorView>
#include <QMonitorWidget>
#include <QMonthWidget>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One accessibility event as the handler saw it.
struct SeenEvent
{
    QAccessible::Event type;
    QObject *object;
    // The child's index in its parent's interface, or -1 when the event is about the object
    // itself.
    int child;
    // Filled for ValueChanged alone and empty for the other types.
    QString value;
};

QList<SeenEvent> &seenEvents()
{
    // The update handler is a plain function without a context argument, so it shares this list
    // with the tests through a static. init() empties it before each test row.
    static QList<SeenEvent> events;
    return events;
}

void recordEvent(QAccessibleEvent *event)
{
    QString value;
    // The type is checked before the cast, since only a value event has value(). The text is
    // copied out here because the event does not outlive the handler's call; the object pointer is
    // kept just to be compared.
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
    seenEvents().append({ event->type(), event->object(), event->child(), value });
}

// The default of -2 accepts any child. It cannot be -1, which Qt itself uses for an event about
// the whole object. So countEvents(type, view) adds up the view and its children, while a child of
// 7 counts that one cell.
int countEvents(QAccessible::Event type, QObject *object, int child = -2)
{
    int count = 0;
    for (const SeenEvent &event : std::as_const(seenEvents())) {
        if (event.type == type && event.object == object && (child == -2 || event.child == child))
            ++count;
    }
    return count;
}

// Every child knows its parent and its place among the siblings.
void checkTree(QAccessibleInterface *iface)
{
    // A failing QVERIFY returns from this helper alone: the test is marked as failed, but its
    // caller runs on.
    QVERIFY(iface && iface->isValid());
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY2(child && child->isValid(), qPrintable(QString::number(i)));
        // The same interface pointer must come back, not merely an equal one, so an interface that
        // made new objects on each request would fail here.
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), i);
    }
}

QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names.append(iface->child(i)->text(QAccessible::Name));
    return names;
}

class Cell : public QMonitorWidget
{
public:
    // init() is called from the derived constructor, as in the other small classes here, because a
    // virtual call made in a base constructor would not reach an override.
    explicit Cell(QWidget *parent) : QMonitorWidget(parent) { init(); }
};

// Seven selectable items named Camera 1 to 7, three a page.
void fillList(QGraphicsListView *list)
{
    list->setItemSize(60, 20);
    list->setResizeMode(QGraphicsListView::FixedGrid);
    list->setResizeInfo(3, 1, 1, 3);
    for (int i = 0; i < 7; ++i) {
        auto *item = new QGraphicsRectItem(0, 0, 60, 20);
        // Without this flag QGraphicsItem ignores setSelected(), and the selection tests would
        // find nothing selected.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        // The tool tip is what the list reports as an item's accessible name, unless the item has
        // a name of its own; listViewIsAList() shows both cases.
        item->setToolTip(QStringLiteral("Camera %1").arg(i + 1));
        list->addItem(item);
    }
}

// A cell with a toolbar of one button, sliding in at once when the mouse enters.
class ToolCell : public QMonitorWidget
{
public:
    ToolCell()
    {
        // Called here so that createToolBar() below is the version reached. The toolbar is built
        // during this call.
        init();
        // No delay and no animation, so a test can check the outcome right after enterEvent()
        // without waiting. The "animated" step of parkedToolBarIsLeftOut() turns the sliding back
        // on.
        setToolBarPopupDelay(0);
        setAnimated(false);
    }
    using QMonitorWidget::enterEvent;
    using QMonitorWidget::leaveEvent;
    // The initializer runs before the constructor's body, so it does not overwrite the pointer
    // that createToolBar() stores during init().
    QWidget *bar = nullptr;

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        bar = new QWidget(parent);
        bar->resize(100, 24);
        new QPushButton(QStringLiteral("Snapshot"), bar);
        return bar;
    }
};

class Wall : public QMonitorView
{
public:
    // Nine cells are made, though the wall shows four at first. That leaves enough for the switch
    // to the grid of nine in monitorWallIsAGrouping().
    Wall() { init(9); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new Cell(parent); }
};

// Adds no behaviour: the using declarations make the two accessors callable from the test.
class Bar : public QPageNumberBar
{
public:
    using QPageNumberBar::gotoPageNumberSpinBox;
    using QPageNumberBar::pageButton;
};

} // namespace

// Lets QTest carry a std::function in a data column. It names the same type as the PointCause
// alias further down, and has to stand at global scope ahead of the first addColumn() or QFETCH
// with that type.
Q_DECLARE_METATYPE(std::function<void(QDateTimePointEdit *)>)

// Walks the accessible tree of each interactive widget: roles, names, child counts, states and
// the events that state changes send.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest finds these three by name: initTestCase() runs once before all tests, init() before
    // each test row, and cleanupTestCase() once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();
    void yearPageIsATable();
    // A slot ending in _data fills the table for the slot of the same name without the suffix,
    // which then runs once per row. The two names must change together.
    void dayPageIsATableOfDates_data();
    void dayPageIsATableOfDates();
    void keysFocusOnlyTheirCalendar_data();
    void keysFocusOnlyTheirCalendar();
    void monthPageNamesItsCells();
    void calendarFocusReachesTheCell();
    void markChangesAreAnnounced();
    void listViewIsAList();
    void listSelectsThroughItsTable_data();
    void listSelectsThroughItsTable();
    void monitorWallIsAGrouping();
    void parkedToolBarIsLeftOut_data();
    void parkedToolBarIsLeftOut();
    void pagingBarIsNamed();
    void dateTimeFieldsAreComboBoxes_data();
    void dateTimeFieldsAreComboBoxes();
    void pointEditorShowsEachChangeOnce_data();
    void pointEditorShowsEachChangeOnce();
    void sectionEditorShowsEachChangeOnce_data();
    void sectionEditorShowsEachChangeOnce();
};

void tst_Accessibility::initTestCase()
{
    QAccessible::installUpdateHandler(recordEvent);
    // As an assistive technology would: Qt sends events only while accessibility is active.
    QPlatformAccessibility *accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    // The handler is installed first, so events that activation itself may cause are recorded as
    // well; init() drops them before the first test.
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_Accessibility::init()
{
    // Besides keeping counts apart, this drops pointers to widgets of earlier tests. A new widget
    // may be created at an old address and would otherwise be matched with the old one's events.
    seenEvents().clear();
}

void tst_Accessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void tst_Accessibility::yearPageIsATable()
{
    QYearWidget years;
    // The page for 2024 runs from 2019 to 2030 in three rows of four, so the child index is the
    // year minus 2019. The minimum of 2021 leaves children 0 and 1 without a name, yet they still
    // count as cells.
    years.setMinimumYear(2021);
    years.setSelectedYear(2024);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&years);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->childCount(), 12);
    QVERIFY(table->tableInterface());
    QCOMPARE(table->tableInterface()->rowCount(), 3);
    QCOMPARE(table->tableInterface()->columnCount(), 4);
    checkTree(table);
    QCOMPARE(childNames(table),
             QStringList({ QString(), QString(), "2021", "2022", "2023", "2024", "2025", "2026",
                           "2027", "2028", "2029", "2030" }));

    // 2019 and 2020 lie before the minimum; 2024 is the selected, focused cell.
    QVERIFY(table->child(0)->state().disabled);
    QVERIFY(!table->child(2)->state().disabled);
    // Row 1, column 1 is child 1 * 4 + 1 = 5, the year 2024. The cell reached through the table
    // and the one reached as a child must be the same interface.
    QAccessibleInterface *selected = table->tableInterface()->cellAt(1, 1);
    QCOMPARE(selected, table->child(5));
    QVERIFY(selected->state().selected);
    QVERIFY(selected->state().focused);
    QVERIFY(!table->child(4)->state().selected);
    QCOMPARE(table->tableInterface()->selectedCells(), QList<QAccessibleInterface *> { selected });
    QCOMPARE(selected->tableCellInterface()->rowIndex(), 1);
    QCOMPARE(selected->tableCellInterface()->columnIndex(), 1);

    // A new selection is sent for its cell; a new page renames the cells.
    years.setSelectedYear(2027);
    // 2027 is on the same page, as child 2027 - 2019 = 8, so the cells keep their names and only
    // the selection moves.
    QCOMPARE(countEvents(QAccessible::Selection, &years, 8), 1);
    QVERIFY(table->child(8)->state().selected);
    seenEvents().clear();
    // 2035 is off the page. The new one starts at 2029, which puts 2035 at child 6. Names are
    // compared with the earlier page's, where child 0 had none.
    years.setSelectedYear(2035);
    QVERIFY(countEvents(QAccessible::NameChanged, &years) >= 10);
    QCOMPARE(table->child(0)->text(QAccessible::Name), QStringLiteral("2029"));
    QVERIFY(table->child(6)->state().selected);
}

void tst_Accessibility::dayPageIsATableOfDates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<bool>("weekNumbers");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QDate>("date");

    // May 2024 starts on a Wednesday; the first row holds the end of April. The column's row 2
    // is asked for, and row 0 for a date of the month before.
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("Sunday first") << c << Qt::Sunday << false << 3 << "Wednesday"
                                  << QDate(2024, 5, 15);
    QTest::newRow("Sunday first, last column")
        << c << Qt::Sunday << false << 6 << "Saturday" << QDate(2024, 5, 18);
    QTest::newRow("Monday first, after the week numbers")
        << c << Qt::Monday << true << 1 << "Monday" << QDate(2024, 5, 13);
    // The header of the week numbers is empty, and the invalid date marks this row as the one that
    // expects a number instead of a date. The test reads it from row 0, where the week of 29 April
    // 2024 is number 18.
    QTest::newRow("week-number column") << c << Qt::Monday << true << 0 << "" << QDate();
    QTest::newRow("German, the month before")
        << german << Qt::Sunday << false << 0 << "Sonntag" << QDate(2024, 4, 28);
}

// The columns are headed by their weekdays in full, the days named by their dates in the
// calendar's locale, as a screen reader reads a table: header, then cell.
void tst_Accessibility::dayPageIsATableOfDates()
{
    QFETCH(QLocale, locale);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(bool, weekNumbers);
    QFETCH(int, column);
    QFETCH(QString, weekday);
    QFETCH(QDate, date);

    QSelectCalendarWidget calendar;
    // The table is the view inside the day page, so the interface under test belongs to that view
    // and not to the calendar around it.
    auto *view = calendar.findChild<QDayWidget *>()->findChild<QTableView *>();
    QAccessibleInterface *days = QAccessible::queryAccessibleInterface(view);
    QVERIFY(days && days->tableInterface());
    // The children known before the columns change keep their places.
    checkTree(days);
    // The interface was fetched and its children walked before these calls, so they change the
    // columns and the names under children that already exist. Fetching it afterwards would test a
    // fresh tree only.
    calendar.setLocale(locale);
    calendar.setFirstDayOfWeek(firstDay);
    calendar.setWeekNumbersVisible(weekNumbers);
    calendar.setSelectedDate(QDate(2024, 5, 15));
    checkTree(days);
    QAccessibleTableInterface *table = days->tableInterface();
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), weekNumbers ? 8 : 7);
    QCOMPARE(table->columnDescription(column), weekday);

    // 15 May 2024 lies in row 2 whichever of the two first days is used: 12 to 18 May from Sunday,
    // 13 to 19 May from Monday. A date in April is in row 0, and so is the invalid date, whose
    // month() is 0.
    const int row = date.month() == 5 ? 2 : 0;
    QAccessibleInterface *cell = table->cellAt(row, column);
    QVERIFY(cell && cell->tableCellInterface());
    const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
    // The week-number column has a header cell too, with an empty name, so one header is expected
    // for all rows of the data.
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(headers.first()->text(QAccessible::Name), weekday);
    QCOMPARE(headers.first()->parent(), days);
    // The name follows the calendar's locale, not the system's: the German row expects the long
    // German form of 28 April.
    if (date.isValid())
        QCOMPARE(cell->text(QAccessible::Name), locale.toString(date, QLocale::LongFormat));
    else
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("18"));
}

void tst_Accessibility::keysFocusOnlyTheirCalendar_data()
{
    QTest::addColumn<bool>("inEnd");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");

    // The range is one day: a key that leaves it in one calendar moves the other one's day.
    QTest::newRow("begin passes the end")
        << false << int(Qt::Key_Right) << QDate(2024, 5, 16) << QDate(2024, 5, 16);
    QTest::newRow("begin a page past the end")
        << false << int(Qt::Key_PageDown) << QDate(2024, 6, 15) << QDate(2024, 6, 15);
    // The 14th is still before the end, so this is the case in which the other calendar stays
    // where it was.
    QTest::newRow("begin moves alone")
        << false << int(Qt::Key_Left) << QDate(2024, 5, 14) << QDate(2024, 5, 15);
    // Up goes back one week, from the 15th to the 8th. That is before the begin, which follows.
    QTest::newRow("end passes the begin")
        << true << int(Qt::Key_Up) << QDate(2024, 5, 8) << QDate(2024, 5, 8);
}

// Keys in one calendar of the range popup tell the focus moved in that calendar only, though
// the other calendar's current day follows.
void tst_Accessibility::keysFocusOnlyTheirCalendar()
{
    QFETCH(bool, inEnd);
    QFETCH(int, key);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);

    QDateTimeSectionEdit section;
    section.setEditMode(3);
    // Both ends lie on one day, from its first second to its last, so a single step can push one
    // end past the other.
    section.setDateTimeSection(QDateTime(QDate(2024, 5, 15), QTime(0, 0)),
                               QDateTime(QDate(2024, 5, 15), QTime(23, 59, 59)));
    section.resize(300, 30);
    section.show();
    QVERIFY(QTest::qWaitForWindowExposed(&section));
    section.activateWindow();
    section.setFocus();
    // Focus arrives through the window system, so it is waited for. A key sent earlier might meet
    // a field that is not focused yet.
    QTRY_VERIFY(section.hasFocus());
    auto *popup = section.findChild<QDateTimeSectionPopup *>();
    QList<QSelectCalendarWidget *> calendars = popup->findChildren<QSelectCalendarWidget *>();
    QCOMPARE(calendars.size(), 2);
    QTest::keyClick(&section, Qt::Key_F4);
    // F4 opens the popup with the focus in its first calendar, the one for the begin.
    QTRY_COMPARE(QApplication::focusWidget(), calendars.first());
    if (inEnd) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), calendars.last());
        // Swaps entries of the local list, not the widgets. From here first() is the calendar that
        // gets the keys and last() the other, for both directions of the test.
        std::swap(calendars.first(), calendars.last());
    }
    auto *keyed = calendars.first()->findChild<QDayWidget *>()->findChild<QTableView *>();
    auto *other = calendars.last()->findChild<QDayWidget *>()->findChild<QTableView *>();
    // Opening the popup and tabbing through it move the focus as well; those events must not be
    // counted for the key below.
    seenEvents().clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(section.beginDateTime().date(), begin);
    QCOMPARE(section.endDateTime().date(), end);
    // The keyed view may report its focus more than once, but a single focus event from the other
    // view would pull a screen reader away, so there the count is exactly zero.
    QVERIFY(countEvents(QAccessible::Focus, keyed) >= 1);
    QCOMPARE(countEvents(QAccessible::Focus, other), 0);
    // The other calendar's day still moved, for whoever looks.
    QAccessibleInterface *otherDays = QAccessible::queryAccessibleInterface(other);
    // The calendar without the keys shows the opposite end of the range. When the begin moves
    // alone to the 14th, this is the end, still on the 15th.
    const QDate otherDay = inEnd ? begin : end;
    const QModelIndex current = other->currentIndex();
    QCOMPARE(otherDays->tableInterface()
                 ->cellAt(current.row(), current.column())
                 ->text(QAccessible::Name),
             calendars.last()->locale().toString(otherDay, QLocale::LongFormat));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

void tst_Accessibility::monthPageNamesItsCells()
{
    QMonthWidget months;
    // Child i is month i + 1. March, child 2, stays enabled although the minimum falls on its
    // tenth day, as part of it can still be chosen; February, child 1, lies wholly before the
    // minimum.
    months.setMinimumDate(QDate(2024, 3, 10));
    months.setSelectedMonth(2024, 5);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&months);
    QCOMPARE(table->role(), QAccessible::Table);
    checkTree(table);
    QCOMPARE(table->child(4)->text(QAccessible::Name), QStringLiteral("May"));
    QVERIFY(table->child(4)->state().selected);
    QVERIFY(table->child(1)->state().disabled);
    QVERIFY(!table->child(2)->state().disabled);
    // childAt() takes screen coordinates; a point outside the cells has to give null rather than
    // the nearest cell.
    QCOMPARE(table->childAt(-1, -1), nullptr);
}

void tst_Accessibility::calendarFocusReachesTheCell()
{
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 5, 15));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    calendar.activateWindow();
    calendar.setFocus();
    QTRY_VERIFY(calendar.hasFocus());
    // Backspace leaves the day page for the months, where May is child 4. Right then moves to
    // June, which is why child 5 is expected below.
    QTest::keyClick(&calendar, Qt::Key_Backspace);
    auto *months = calendar.findChild<QMonthWidget *>();
    // Cleared after the change of page, so that the counts below come from the Right key alone.
    seenEvents().clear();
    QTest::keyClick(&calendar, Qt::Key_Right);
    // The page takes no focus itself: the focus it shows is reported for its cell.
    QCOMPARE(countEvents(QAccessible::Focus, months, 5), 1);
    QCOMPARE(countEvents(QAccessible::Selection, months, 5), 1);
}

// A mark that comes or goes changes its cell's description, on the grid pages and the day page;
// marks that stay send nothing.
void tst_Accessibility::markChangesAreAnnounced()
{
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 5, 15));
    auto *months = calendar.findChild<QMonthWidget *>();
    auto *view = calendar.findChild<QDayWidget *>()->findChild<QTableView *>();
    QAccessibleInterface *days = QAccessible::queryAccessibleInterface(view);
    QVERIFY(days && days->tableInterface());
    const QString twentiethName =
        calendar.locale().toString(QDate(2024, 5, 20), QLocale::LongFormat);
    // The child index is looked up by name rather than worked out from row and column, so the test
    // does not depend on where the table places its headers among its children.
    int twentieth = -1;
    for (int child = 0; child < days->childCount(); ++child) {
        if (days->child(child)->text(QAccessible::Name) == twentiethName)
            twentieth = child;
    }
    QVERIFY(twentieth > 0);
    seenEvents().clear();

    // The day page shows May with the edges of April and June, so only the mark of the 20th
    // changes a cell there. The August mark shows on the month page, as child 7.
    calendar.setMarkedDates({ QDate(2024, 5, 20), QDate(2024, 8, 1) });
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, months, 7), 1);
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, view, twentieth), 1);
    // Without a child index this counts the whole view: the 20th is the one day announced, and its
    // neighbours send nothing.
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, view), 1);

    seenEvents().clear();
    // The same two dates in reverse order: marks are compared as a set, so nothing has changed and
    // nothing is sent.
    calendar.setMarkedDates({ QDate(2024, 8, 1), QDate(2024, 5, 20) });
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, months), 0);
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, view), 0);

    // No clearing is needed before this step, as the counts were just shown to be zero. Removing a
    // mark is announced as adding one is, once for its cell.
    calendar.clearMarkedDates();
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, months, 7), 1);
    QCOMPARE(countEvents(QAccessible::DescriptionChanged, view, twentieth), 1);
}

void tst_Accessibility::listViewIsAList()
{
    QGraphicsListView list;
    fillList(&list);
    // A name set as item data takes the place of the tool tip, and the tool tip moves to the
    // description: the second child becomes "Gate", described as "Camera 2".
    list.item(1)->setData(QGraphicsListView::AccessibleNameDataKey, QStringLiteral("Gate"));
    list.setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.activateWindow();
    list.setFocus();
    QTRY_VERIFY(list.hasFocus());

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(iface->role(), QAccessible::List);
    // Just the items of the current page are children. Seven items at three a page make pages of
    // 3, 3 and 1, hence "Page 1 of 3" below.
    QCOMPARE(iface->childCount(), 3);
    checkTree(iface);
    QCOMPARE(childNames(iface), QStringList({ "Camera 1", "Gate", "Camera 3" }));
    QCOMPARE(iface->child(1)->text(QAccessible::Description), QStringLiteral("Camera 2"));
    QCOMPARE(iface->child(0)->role(), QAccessible::ListItem);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Page 1 of 3"));
    QVERIFY(iface->child(0)->state().extSelectable);
    QVERIFY(!iface->child(0)->state().selected);

    // Nothing is current yet, so Right lands on the first item. With Shift the selection then
    // extends to the second, which takes the focus while both stay selected.
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(iface->child(0)->state().selected);
    QVERIFY(iface->child(1)->state().selected);
    QVERIFY(iface->child(1)->state().focused);
    QVERIFY(!iface->child(0)->state().focused);
    QCOMPARE(countEvents(QAccessible::Focus, &list, 1), 1);
    QVERIFY(countEvents(QAccessible::SelectionWithin, &list) >= 1);
    // rect() and childAt() both use screen coordinates, so the centre of a child must lead back to
    // that child.
    QCOMPARE(
        iface->childAt(iface->child(2)->rect().center().x(), iface->child(2)->rect().center().y()),
        iface->child(2));

    // The last page holds one item; the children follow the page.
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(childNames(iface), QStringList { "Camera 7" });
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Page 3 of 3"));
    QVERIFY(iface->child(0)->state().focused);
    checkTree(iface);
    // An index past the last child gives null, although children 1 and 2 existed on the first
    // page.
    QCOMPARE(iface->child(1), nullptr);
}

void tst_Accessibility::listSelectsThroughItsTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("row");
    // What selectRow() or unselectRow() returns: whether the row ends up as asked, not whether
    // something changed.
    QTest::addColumn<bool>("done");
    // List indexes over all pages, in rising order, so that items off the page are checked too.
    QTest::addColumn<QList<int>>("after");

    // Seven items, three a page, the first page shown; `selected` is the list index selected
    // (and current) before, item 4 lying on the second page. As Qt's table of a QListView:
    // single selection replaces and keeps its one, the other modes add and take away.
    const int single = QGraphicsSelectScene::SingleSelection;
    const int multi = QGraphicsSelectScene::MultiSelection;
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    const int none = QGraphicsSelectScene::NoSelection;
    QTest::newRow("single replaces") << single << 0 << true << 2 << true << QList<int> { 2 };
    QTest::newRow("single replaces off the page")
        << single << 4 << true << 1 << true << QList<int> { 1 };
    // A single selection cannot be emptied this way: the call is refused and item 0 stays
    // selected. Taking away a row that was not selected, as in the next case, succeeds and changes
    // nothing.
    QTest::newRow("single keeps its one") << single << 0 << false << 0 << false << QList<int> { 0 };
    QTest::newRow("single, another unselected")
        << single << 0 << false << 1 << true << QList<int> { 0 };
    QTest::newRow("extended adds") << extended << 0 << true << 2 << true << QList<int> { 0, 2 };
    // Item 4 is on the second page. Adding row 1 of the first page must not drop it, so both are
    // expected.
    QTest::newRow("extended keeps off the page")
        << extended << 4 << true << 1 << true << QList<int> { 1, 4 };
    QTest::newRow("multi adds") << multi << 0 << true << 1 << true << QList<int> { 0, 1 };
    QTest::newRow("multi unselects") << multi << 0 << false << 0 << true << QList<int>();
    QTest::newRow("selected again") << multi << 0 << true << 0 << true << QList<int> { 0 };
    // -1 stands for nothing selected beforehand, which makes the test skip its setup step.
    QTest::newRow("no selection") << none << -1 << true << 1 << false << QList<int>();
    // The list does have an item 3, but on the next page. Rows count within the page, so row 3
    // does not exist.
    QTest::newRow("past the page") << multi << 0 << true << 3 << false << QList<int> { 0 };
    QTest::newRow("before the page") << multi << 0 << false << -1 << false << QList<int> { 0 };
}

// The list selects as a table of one column, the current page's items its rows; each change
// is one selectionChanged().
void tst_Accessibility::listSelectsThroughItsTable()
{
    QFETCH(int, mode);
    QFETCH(int, selected);
    QFETCH(bool, select);
    QFETCH(int, row);
    QFETCH(bool, done);
    QFETCH(QList<int>, after);

    QGraphicsListView list;
    fillList(&list);
    list.setSelectionMode(QGraphicsSelectScene::SelectionMode(mode));
    list.resize(300, 200);
    auto *scene = qobject_cast<QGraphicsSelectScene *>(list.scene());
    QVERIFY(scene);
    if (selected >= 0) {
        // Item 4 is on page 4 / 3 = 1, counted from 0. That page is shown while the item is made
        // current, and the first page is shown again because the rows below refer to it.
        list.gotoPage(selected / 3);
        scene->setCurrentItem(list.item(selected));
        list.gotoPage(0);
    }
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface *table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 1);
    QCOMPARE(table->cellAt(1, 0), iface->child(1));
    QCOMPARE(iface->child(1)->tableCellInterface()->rowIndex(), 1);
    int emitted = 0;
    // Connected after the setup, so that the signals caused by preparing the selection are not
    // counted.
    connect(&list, &QGraphicsListView::selectionChanged, &list, [&] { ++emitted; });
    // Taken before the call under test, to tell later whether the selection really changed.
    const QList<int> before = [&] {
        QList<int> indexes;
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->isSelected())
                indexes.append(i);
        }
        return indexes;
    }();

    QCOMPARE(select ? table->selectRow(row) : table->unselectRow(row), done);
    QList<int> now;
    QList<int> onPage;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            now.append(i);
        // The first page is shown, so on it the list index and the table row are the same number.
        if (list.item(i)->isSelected() && i < 3)
            onPage.append(i);
    }
    QCOMPARE(now, after);
    // Replacing item 0 by item 2 changes two items but is one signal. Selecting what is already
    // selected returns true and emits nothing.
    QCOMPARE(emitted, now == before ? 0 : 1);
    QCOMPARE(table->selectedRows(), onPage);
    QCOMPARE(table->selectedRowCount(), onPage.size());
    QCOMPARE(table->selectedCellCount(), onPage.size());
    // Here page counts the rows 0 to 2 of the page shown. The table, the cell and the state have
    // to agree on each of them.
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(table->isRowSelected(page), onPage.contains(page));
        QCOMPARE(iface->child(page)->tableCellInterface()->isSelected(), onPage.contains(page));
        QCOMPARE(iface->child(page)->state().selected, onPage.contains(page));
    }
    // In single selection the current item follows the selected one, so that the keys go on from
    // there.
    if (mode == QGraphicsSelectScene::SingleSelection && select && done)
        QCOMPARE(scene->currentItem(), list.item(row));
}

void tst_Accessibility::monitorWallIsAGrouping()
{
    Wall wall;
    wall.resize(300, 300);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    QList<QWidget *> cells = wall.visibleWidgets();
    // A cell takes its accessible name from its display widget. The cells without one are named by
    // their position, as "Cell 1".
    static_cast<QMonitorWidget *>(cells.at(1))->displayWidget()->setAccessibleName("Lobby");

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&wall);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->childCount(), 4);
    checkTree(iface);
    QCOMPARE(childNames(iface), QStringList({ "Cell 1", "Lobby", "Cell 3", "Cell 4" }));
    QVERIFY(iface->child(0)->state().focused);
    QVERIFY(!iface->child(1)->state().focused);

    wall.activateWindow();
    wall.setFocus();
    QTRY_VERIFY(wall.hasFocus());
    // Getting the window's focus may send events of its own; they are dropped before the key is
    // pressed.
    seenEvents().clear();
    QTest::keyClick(&wall, Qt::Key_Right);
    QVERIFY(iface->child(1)->state().focused);
    QVERIFY(!iface->child(0)->state().focused);
    // The events are sent for the cell widgets themselves, not for the wall with a child index, so
    // the cell is the object looked for. The old and the new cell each change state once, and the
    // focus is told for the new one.
    QCOMPARE(countEvents(QAccessible::StateChanged, cells.at(0)), 1);
    QCOMPARE(countEvents(QAccessible::StateChanged, cells.at(1)), 1);
    QCOMPARE(countEvents(QAccessible::Focus, cells.at(1)), 1);

    // The enlarged cell is the only child.
    QTest::keyClick(&wall, Qt::Key_Return);
    QCOMPARE(iface->childCount(), 1);
    QCOMPARE(childNames(iface), QStringList { "Lobby" });
    // Choosing a grid ends the enlarged view, and the wall's nine cells are all listed.
    wall.setWidgetGridMode(QMonitorView::NineGrid);
    QCOMPARE(iface->childCount(), 9);
    checkTree(iface);
}

void tst_Accessibility::parkedToolBarIsLeftOut_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("listed");
    // Number of ObjectShow events expected for the toolbar over all steps; the next column holds
    // the number of ObjectHide events.
    QTest::addColumn<int>("shows");
    QTest::addColumn<int>("hides");

    QTest::newRow("parked at first") << QStringList() << false << 0 << 0;
    QTest::newRow("shown on entering") << QStringList { "enter" } << true << 1 << 0;
    // Entering again with the toolbar already in view must not announce it a second time.
    QTest::newRow("entered twice") << QStringList { "enter", "enter" } << true << 1 << 0;
    QTest::newRow("parked on leaving") << QStringList { "enter", "leave" } << false << 1 << 1;
    QTest::newRow("turned off while shown") << QStringList { "enter", "off" } << false << 1 << 1;
    // The toolbar counts as listed from the start of its slide: the test checks directly after
    // entering, without waiting for the movement to end.
    QTest::newRow("sliding in") << QStringList { "animated", "enter" } << true << 1 << 0;
}

// The toolbar waits above the cell, moved out of sight rather than hidden: its buttons are no
// children of the cell until it comes into view, and its coming and going are told.
void tst_Accessibility::parkedToolBarIsLeftOut()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, listed);
    QFETCH(int, shows);
    QFETCH(int, hides);

    // Away from the pointer, whose entering would bring the toolbar in.
    QCursor::setPos(0, 0);
    ToolCell cell;
    // Placed away from the screen corner where the pointer was just put, so no real enter event
    // mixes with the steps.
    cell.setGeometry(200, 200, 100, 80);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&cell);
    seenEvents().clear();
    for (const QString &step : std::as_const(steps)) {
        // The handlers are called directly, without an event object, so the steps do not depend on
        // a real pointer. The using declarations in ToolCell make them callable here.
        if (step == QLatin1String("enter"))
            cell.enterEvent(nullptr);
        else if (step == QLatin1String("leave"))
            cell.leaveEvent(nullptr);
        else if (step == QLatin1String("off"))
            cell.setToolBarVisible(false);
        else if (step == QLatin1String("animated"))
            cell.setAnimated(true);
    }
    checkTree(iface);
    // Collected as objects, so that the toolbar can be looked for by its widget pointer whatever
    // its position.
    QList<QObject *> children;
    for (int i = 0; i < iface->childCount(); ++i)
        children.append(iface->child(i)->object());
    QCOMPARE(children.contains(cell.bar), listed);
    QVERIFY(children.contains(cell.displayWidget()));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(cell.bar);
    // indexOfChild() gives -1 for the parked toolbar. It must agree with the list of children, or
    // a reader going up from a button would reach a place that the cell does not list.
    QCOMPARE(iface->indexOfChild(bar) >= 0, listed);
    QCOMPARE(countEvents(QAccessible::ObjectShow, cell.bar), shows);
    QCOMPARE(countEvents(QAccessible::ObjectHide, cell.bar), hides);
}

void tst_Accessibility::pagingBarIsNamed()
{
    Bar bar;
    bar.setPageMaxItemCount(10);
    // 25 records at ten a page make three pages; the count returns in the "Total 25" label.
    bar.setRecordCount(25);
    const QList<QPair<QPageNumberBar::PageButton, QString>> buttons = {
        { QPageNumberBar::FirstPageButton, "First page" },
        { QPageNumberBar::PreviousPageButton, "Previous page" },
        { QPageNumberBar::NextPageButton, "Next page" },
        { QPageNumberBar::LastPageButton, "Last page" },
    };
    for (const auto &button : buttons) {
        QAccessibleInterface *iface =
            QAccessible::queryAccessibleInterface(bar.pageButton(button.first));
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), button.second);
    }
    QAccessibleInterface *field =
        QAccessible::queryAccessibleInterface(bar.gotoPageNumberSpinBox());
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Page number"));

    QLabel *total = nullptr;
    // The label is found by its text, as the test has no accessor for it. If the wording changes,
    // total stays null and the check below stops the test before it is used.
    for (QLabel *label : bar.findChildren<QLabel *>()) {
        if (label->text() == QLatin1String("Total 25"))
            total = label;
    }
    QVERIFY(total);
    QAccessibleInterface *totalIface = QAccessible::queryAccessibleInterface(total);
    QCOMPARE(totalIface->text(QAccessible::Name), QStringLiteral("Total 25"));
    // The description has to exist, but its wording is left open.
    QVERIFY(!totalIface->text(QAccessible::Description).isEmpty());

    checkTree(QAccessible::queryAccessibleInterface(&bar));
}

void tst_Accessibility::dateTimeFieldsAreComboBoxes_data()
{
    QTest::addColumn<bool>("section");
    QTest::newRow("point") << false;
    QTest::newRow("section") << true;
}

void tst_Accessibility::dateTimeFieldsAreComboBoxes()
{
    QFETCH(bool, section);

    QDateTimePointEdit point;
    QDateTimeSectionEdit range;
    // Both editors are built, but only the chosen one is shown and tested. The casts give the two
    // branches of the condition a common type.
    QWidget *field = section ? static_cast<QWidget *>(&range) : static_cast<QWidget *>(&point);
    point.setEditMode(3);
    range.setEditMode(3);
    field->resize(260, 30);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field));
    seenEvents().clear();
    if (section)
        range.setDateTimeSection(QDateTime(QDate(2024, 5, 15), QTime(0, 0)),
                                 QDateTime(QDate(2024, 5, 20), QTime(0, 0)));
    else
        point.setDateTimePoint(QDateTime(QDate(2024, 5, 15), QTime(0, 0)));
    const QString shown =
        section ? QStringLiteral("2024-05-15 - 2024-05-20") : QStringLiteral("2024-05-15");

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(field);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), shown);
    QVERIFY(countEvents(QAccessible::ValueChanged, field) >= 1);
    // The last event of all has to be the value event with the final text, so an earlier one with
    // a half-updated range would not be enough.
    QCOMPARE(seenEvents().last().value, shown);
    checkTree(iface);

    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    QVERIFY(!actions->keyBindingsForAction(QAccessibleActionInterface::showMenuAction()).isEmpty());
    // The popup is already a child of the field before it is first opened, so it can be found
    // while hidden.
    auto *popup = field->findChild<QDropDownPopup *>();
    QVERIFY(!popup->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    // Checked without waiting: the action has to open the popup before it returns.
    QVERIFY(popup->isVisible());
    popup->close();
}

using PointCause = std::function<void(QDateTimePointEdit *)>;

void tst_Accessibility::pointEditorShowsEachChangeOnce_data()
{
    QTest::addColumn<PointCause>("cause");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<int>("popupSignals");

    // The popup's count is its own rule: one relay for each step of the calendar time widget
    // (a new day and a new time of day are two), then one more in every case. The editor's
    // signal, its label and its value event come once per call, with the value it ends with.
    const QDateTime start(QDate(2024, 5, 15), QTime(10, 30));
    // The target is captured by value, because the function runs in the test, after this one and
    // its locals are gone.
    auto set = [](const QDateTime &to) {
        return PointCause([to](QDateTimePointEdit *edit) { edit->setDateTimePoint(to); });
    };
    // Takes key names separated by commas and sends them to the editor one after another.
    auto keys = [](const QString &keys) {
        return PointCause([keys](QDateTimePointEdit *edit) {
            for (const QString &key : keys.split(QLatin1Char(',')))
                QTest::keySequence(edit, QKeySequence(key.trimmed()));
        });
    };
    const QDateTime dayAndTime(QDate(2024, 6, 2), QTime(8, 5));
    // Three relays: one for the day, one for the time, one more at the end. Changing just one of
    // them gives two, and the same value leaves only the last.
    QTest::newRow("a new day and time") << set(dayAndTime) << dayAndTime << 3;
    QTest::newRow("a new time") << set(QDateTime(start.date(), QTime(8, 5)))
                                << QDateTime(start.date(), QTime(8, 5)) << 2;
    QTest::newRow("a new day") << set(QDateTime(QDate(2024, 6, 2), start.time()))
                               << QDateTime(QDate(2024, 6, 2), start.time()) << 2;
    QTest::newRow("the same value") << set(start) << start << 1;
    // A date outside the editor's range is refused. The value stays at the start, so the editor is
    // silent while the popup still relays once.
    QTest::newRow("out of range") << set(QDateTime(QDate(1800, 1, 1), QTime(0, 0))) << start << 1;
    QTest::newRow("Up") << keys("Up") << start.addSecs(1) << 2;
    QTest::newRow("PgUp") << keys("PgUp") << start.addSecs(10) << 2;
    // Changes how the value is shown, not the value. It does not go through the popup's setter,
    // hence no relay at all, but the label is still rewritten once.
    QTest::newRow("edit mode") << PointCause([](QDateTimePointEdit *edit) { edit->setEditMode(4); })
                               << start << 0;
}

void tst_Accessibility::pointEditorShowsEachChangeOnce()
{
    QFETCH(PointCause, cause);
    QFETCH(QDateTime, value);
    QFETCH(int, popupSignals);

    QDateTimePointEdit edit;
    edit.setEditMode(6);
    edit.setDateTimePoint(QDateTime(QDate(2024, 5, 15), QTime(10, 30)));
    edit.resize(260, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Stores the value the editor holds at the moment of each signal, so a signal sent between the
    // new day and the new time would show up as an extra, mixed entry.
    QList<QDateTime> reported;
    connect(&edit, &QDateTimePointEdit::dateTimePointChanged, &edit,
            [&] { reported.append(edit.dateTimePoint()); });
    int relayed = 0;
    connect(edit.findChild<QDateTimePointPopup *>(), &QDateTimePointPopup::dateTimePointChanged,
            &edit, [&] { ++relayed; });
    // Read back from the editor after the setup, so that the comparison below starts from what it
    // really holds.
    const QDateTime before = edit.dateTimePoint();
    seenEvents().clear();

    cause(&edit);
    QCOMPARE(edit.dateTimePoint(), value);
    // An unchanged value must give no signal at all, a changed one exactly one signal with the
    // final value.
    QCOMPARE(reported, value == before ? QList<QDateTime> {} : QList<QDateTime> { value });
    QCOMPARE(relayed, popupSignals);
    // Every call rewrites the label, also with an unchanged value, but once: each write sends
    // the value event with the label's text.
    QStringList written;
    for (const SeenEvent &event : std::as_const(seenEvents())) {
        // Filtered by object, since parts of the popup may send value events of their own.
        if (event.type == QAccessible::ValueChanged && event.object == &edit)
            written.append(event.value);
    }
    QCOMPARE(written.size(), 1);
    // Compared down to the hour only, for example "2024-06-02 08", so the check does not depend on
    // what the edit mode shows after it.
    QVERIFY2(written.first().startsWith(value.toString(QStringLiteral("yyyy-MM-dd HH"))),
             qPrintable(written.first()));
}

void tst_Accessibility::sectionEditorShowsEachChangeOnce_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    // Whether the call differs from the range set up in the test, 15 May 10:30 to 20 May 18:00.
    // That start is written in both functions and has to stay the same in both.
    QTest::addColumn<bool>("changes");

    // The popup emits once per call that changes the range, and the editor with it, once, with
    // the range the call ends with; its label and value event follow once.
    const QDateTime begin(QDate(2024, 5, 15), QTime(10, 30));
    const QDateTime end(QDate(2024, 5, 20), QTime(18, 0));
    QTest::newRow("new day and time at both ends")
        << QDateTime(QDate(2024, 6, 1), QTime(8, 5)) << QDateTime(QDate(2024, 6, 9), QTime(9, 15))
        << true;
    // The end is passed again unchanged: one new end of the range is enough for a signal, and it
    // still is a single one.
    QTest::newRow("a new begin") << QDateTime(QDate(2024, 5, 1), QTime(8, 5)) << end << true;
    QTest::newRow("a new end") << begin << QDateTime(QDate(2024, 7, 2), QTime(0, 0)) << true;
    QTest::newRow("the same range") << begin << end << false;
}

void tst_Accessibility::sectionEditorShowsEachChangeOnce()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(bool, changes);

    QDateTimeSectionEdit edit;
    edit.setEditMode(6);
    edit.setDateTimeSection(QDateTime(QDate(2024, 5, 15), QTime(10, 30)),
                            QDateTime(QDate(2024, 5, 20), QTime(18, 0)));
    edit.resize(300, 30);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    using Range = QPair<QDateTime, QDateTime>;
    QList<Range> reported;
    connect(&edit, &QDateTimeSectionEdit::dateTimeSectionChanged, &edit, [&] {
        // Both ends are stored together, so a signal sent after the begin was written but before
        // the end would appear as a mixed range.
        reported.append({ edit.beginDateTime(), edit.endDateTime() });
    });
    int relayed = 0;
    connect(edit.findChild<QDateTimeSectionPopup *>(),
            &QDateTimeSectionPopup::dateTimeSectionChanged, &edit, [&] { ++relayed; });
    seenEvents().clear();

    edit.setDateTimeSection(begin, end);
    const QList<Range> expected = changes ? QList<Range> { Range(begin, end) } : QList<Range>();
    QCOMPARE(reported, expected);
    QCOMPARE(relayed, changes ? 1 : 0);
    // Unlike the point editor, which rewrites its label on every call, the range editor sends no
    // value event when the range stays the same.
    QCOMPARE(countEvents(QAccessible::ValueChanged, &edit), changes ? 1 : 0);
}

// Provides main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
