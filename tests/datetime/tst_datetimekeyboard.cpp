// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "datetimetesthelpers.h"
#include "keyboardtestsupport.h"

#include <QCalendarTimeWidget>
#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDateTimeSectionEdit>
#include <QDateTimeSectionPopup>
#include <QSelectCalendarWidget>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A key as the window system delivers it: to the open popup's focus widget, else to the
// application's.
void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The cast picks the QWidget overload, as a bare nullptr would also fit the QWindow one. With
    // no widget given, QtTest looks for the target on each call, so keys follow the focus as it
    // moves inside a popup.
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

// Returns the text the closed field shows, read from the first QLabel found below it. The field
// must have one, as the pointer is not checked.
QString labelOf(QWidget *field)
{
    return field->findChild<QLabel *>()->text();
}

} // namespace

// The date-time fields' keys, checked against QComboBox (opening the popup) and QDateTimeEdit
// (stepping the value), the widgets whose keys they follow.
class tst_DateTimeKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensLikeQComboBox_data();
    void opensLikeQComboBox();
    void stepsLikeQDateTimeEdit_data();
    void stepsLikeQDateTimeEdit();
    void stepsAcrossDaylightSaving_data();
    void stepsAcrossDaylightSaving();
    void popupKeys();
    void escapePutsTheValueBack();
    void tabRunsThroughTheSectionPopup();
    void focusFrameShows_data();
    void focusFrameShows();
};

void tst_DateTimeKeyboard::opensLikeQComboBox_data()
{
    QTest::addColumn<QString>("key");
    // One expectation for three widgets: the combo box, the point field and the section field.
    QTest::addColumn<bool>("opens");

    QTest::newRow("F4") << "F4" << true;
    QTest::newRow("Alt+Down") << "Alt+Down" << true;
    QTest::newRow("Space") << "Space" << true;
    QTest::newRow("Return") << "Return" << false;
    QTest::newRow("Ctrl+Space") << "Ctrl+Space" << true;
    // Plain Down changes the value of the closed widget; only together with Alt does it open the
    // popup.
    QTest::newRow("Down") << "Down" << false;
    QTest::newRow("Shift+F4") << "Shift+F4" << false;
}

void tst_DateTimeKeyboard::opensLikeQComboBox()
{
    QFETCH(QString, key);
    QFETCH(bool, opens);
    const QList<KeyPress> presses = keyPresses(key);

    QComboBox combo;
    // QComboBox does not open an empty list, so without items the rows that expect an open popup
    // would fail.
    combo.addItems({ QStringLiteral("a"), QStringLiteral("b") });
    QVERIFY(showActive(&combo));
    pressKeys(&combo, presses);
    // The combo box is checked first, so a row that misstates Qt's behaviour fails here and not in
    // the fields.
    QCOMPARE(combo.view()->isVisible(), opens);
    // An open popup takes the keyboard, so it is closed before the next window is activated.
    combo.hidePopup();

    QDateTimePointEdit point;
    QDateTimeSectionEdit section;
    for (QWidget *field : { static_cast<QWidget *>(&point), static_cast<QWidget *>(&section) }) {
        field->resize(200, 30);
        QVERIFY(showActive(field));
        // Both popups are found as QDropDownPopup, so the loop treats the two fields alike.
        QWidget *popup = field->findChild<QDropDownPopup *>();
        pressKeys(field, presses);
        QCOMPARE(popup->isVisible(), opens);
        popup->close();
    }
}

void tst_DateTimeKeyboard::stepsLikeQDateTimeEdit_data()
{
    // The value for setEditMode(). In the rows below, 0 to 6 step the year, month, week, day,
    // hour, minute and second.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("section");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDateTime>("expected");

    // As in QDateTimeEdit, a unit stops at the ends of its range and carries into no other;
    // the week, which QDateTimeEdit has no section for, moves by seven days.
    const int none = QDateTimeEdit::NoSection;
    const QDateTime may15 = at(2024, 5, 15, 10, 30, 20);
    QTest::newRow("year up") << 0 << int(QDateTimeEdit::YearSection) << may15 << "Up, Up"
                             << at(2026, 5, 15, 10, 30, 20);
    QTest::newRow("month down") << 1 << int(QDateTimeEdit::MonthSection) << may15 << "Down, Down"
                                << at(2024, 3, 15, 10, 30, 20);
    // The first Down reaches January and the second does nothing, instead of going on to December
    // 2023.
    QTest::newRow("month down stops at January")
        << 1 << int(QDateTimeEdit::MonthSection) << at(2024, 2, 15) << "Down, Down"
        << at(2024, 1, 15);
    // February 2024 has no 31st, so the day drops to its last one, the 29th.
    QTest::newRow("month up keeps the day in the month")
        << 1 << int(QDateTimeEdit::MonthSection) << at(2024, 1, 31) << "Up" << at(2024, 2, 29);
    // Two weeks are 14 days: 15 May becomes 29 May.
    QTest::newRow("week up") << 2 << none << may15 << "Up, Up" << at(2024, 5, 29, 10, 30, 20);
    // Unlike the other units, the week carries: 3 May less seven days is 26 April.
    QTest::newRow("week down runs on into the month before")
        << 2 << none << at(2024, 5, 3) << "Down" << at(2024, 4, 26);
    // The first Up reaches the 29th, the last day of this February, and the second stays there.
    QTest::newRow("day up stops at the month's end")
        << 3 << int(QDateTimeEdit::DaySection) << at(2024, 2, 28) << "Up, Up" << at(2024, 2, 29);
    QTest::newRow("hour down stops at midnight")
        << 4 << int(QDateTimeEdit::HourSection) << at(2024, 5, 15, 0, 10) << "Down"
        << at(2024, 5, 15, 0, 10);
    QTest::newRow("minute up and down") << 5 << int(QDateTimeEdit::MinuteSection) << may15
                                        << "Up, Up, Down" << at(2024, 5, 15, 10, 31, 20);
    QTest::newRow("second up stops at 59")
        << 6 << int(QDateTimeEdit::SecondSection) << at(2024, 5, 15, 0, 10, 58) << "Up, Up"
        << at(2024, 5, 15, 0, 10, 59);
    // No limits are set on the field, so this row and the next test the ends of its own range. The
    // reference edit is given 1900 to 2099 explicitly.
    QTest::newRow("year up stops at the maximum")
        << 0 << int(QDateTimeEdit::YearSection) << at(2099, 6, 1) << "Up" << at(2099, 6, 1);
    QTest::newRow("year down stops at the minimum")
        << 0 << int(QDateTimeEdit::YearSection) << at(1900, 6, 1) << "Down" << at(1900, 6, 1);
    // PageUp and PageDown step ten units, as QAbstractSpinBox does.
    QTest::newRow("page up ten years")
        << 0 << int(QDateTimeEdit::YearSection) << may15 << "PgUp" << at(2034, 5, 15, 10, 30, 20);
    // Ten months back from May would be July 2023; the step stops at January instead of changing
    // the year.
    QTest::newRow("page down ten months stops at January")
        << 1 << int(QDateTimeEdit::MonthSection) << may15 << "PgDown"
        << at(2024, 1, 15, 10, 30, 20);
    // Ten weeks are 70 days: 16 to the end of May, 30 in June and 24 in July.
    QTest::newRow("page up ten weeks")
        << 2 << none << may15 << "PgUp" << at(2024, 7, 24, 10, 30, 20);
    QTest::newRow("page up ten days")
        << 3 << int(QDateTimeEdit::DaySection) << may15 << "PgUp" << at(2024, 5, 25, 10, 30, 20);
    QTest::newRow("page up ten hours stops at 23")
        << 4 << int(QDateTimeEdit::HourSection) << at(2024, 5, 15, 20) << "PgUp"
        << at(2024, 5, 15, 23);
    // The minutes go 30, 20, 30, 20, so a page step back undoes the one before it.
    QTest::newRow("page down ten minutes") << 5 << int(QDateTimeEdit::MinuteSection) << may15
                                           << "PgDown, PgUp, PgDown" << at(2024, 5, 15, 10, 20, 20);
    QTest::newRow("page up ten seconds")
        << 6 << int(QDateTimeEdit::SecondSection) << may15 << "PgUp" << at(2024, 5, 15, 10, 30, 30);
    // The section is `none` although the mode steps days, so only the field is held to this rule.
    QTest::newRow("modified keys do not step")
        << 3 << none << may15 << "Ctrl+Up, Shift+Down, Ctrl+PgUp" << may15;
}

void tst_DateTimeKeyboard::stepsLikeQDateTimeEdit()
{
    QFETCH(int, mode);
    QFETCH(int, section);
    QFETCH(QDateTime, start);
    QFETCH(QString, keys);
    QFETCH(QDateTime, expected);

    if (section != QDateTimeEdit::NoSection) {
        QDateTimeEdit qtEdit;
        // The format has to show the section under test, since setCurrentSection() ignores one
        // that is not displayed.
        qtEdit.setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // Without this range QDateTimeEdit would go on from 2099 to 2100, and the row that stops
        // at the maximum would fail.
        qtEdit.setDateTimeRange(at(1900, 1, 1), at(2099, 12, 31, 23, 59, 59));
        qtEdit.setDateTime(start);
        qtEdit.setCurrentSection(QDateTimeEdit::Section(section));
        pressKeys(&qtEdit, keyPresses(keys));
        QCOMPARE(qtEdit.dateTime(), expected);
    }

    QDateTimePointEdit field;
    field.setEditMode(mode);
    field.setDateTimePoint(start);
    // The mode chooses the unit to step and does not cut the value: even in year mode the field
    // keeps 10:30:20.
    QCOMPARE(field.dateTimePoint(), start);
    const QString before = labelOf(&field);
    pressKeys(&field, keyPresses(keys));
    QCOMPARE(field.dateTimePoint(), expected);
    // The label follows, as after a pick in the popup.
    QCOMPARE(labelOf(&field) == before, expected == start);
    // Stepping works on the closed field and must not open the popup.
    QVERIFY(!field.findChild<QDropDownPopup *>()->isVisible());
}

void tst_DateTimeKeyboard::stepsAcrossDaylightSaving_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    // Local time followed by the offset from UTC in seconds. The offset tells apart times that
    // read the same on the day the clocks go back.
    QTest::addColumn<QString>("expected");

    const int hour = QDateTimeEdit::HourSection;
    const int minute = QDateTimeEdit::MinuteSection;
    const int day = QDateTimeEdit::DaySection;
    // Berlin skips 02:00-03:00 on 2027-03-28 and runs 02:00-03:00 twice on 2027-10-31.
    const QByteArray berlin("Europe/Berlin");
    QTest::newRow("hour up over the gap") << berlin << 4 << hour << "2027-03-28 01:30:00"
                                          << "Up"
                                          << "2027-03-28 03:30:00 7200";
    // 02:30 does not exist that day, so one hour down from 03:30 is 01:30, now at the winter
    // offset of 3600.
    QTest::newRow("hour down over the gap") << berlin << 4 << hour << "2027-03-28 03:30:00"
                                            << "Down"
                                            << "2027-03-28 01:30:00 3600";
    // 00:15 goes to 01:15, then over the gap to 03:15, and Down returns to 01:15, so a step over
    // the gap can be undone.
    QTest::newRow("hour up and back over the gap") << berlin << 4 << hour << "2027-03-28 00:15:00"
                                                   << "Up, Up, Down"
                                                   << "2027-03-28 01:15:00 3600";
    // Minutes do not carry into the hour, so the second Up stays at 01:59 and never reaches the
    // gap.
    QTest::newRow("minute up below the gap") << berlin << 5 << minute << "2027-03-28 01:58:00"
                                             << "Up, Up"
                                             << "2027-03-28 01:59:00 3600";
    // 02:30 is missing on the new day, so the value moves on by the length of the gap to 03:30.
    QTest::newRow("day up onto the gap") << berlin << 3 << day << "2027-03-27 02:30:00"
                                         << "Up"
                                         << "2027-03-28 03:30:00 7200";
    // Steps follow the clock face and pass the repeated hour once: two presses go 01:30, 02:30,
    // 03:30, although three real hours lie between.
    QTest::newRow("hour up through the hour run twice")
        << berlin << 4 << hour << "2027-10-31 01:30:00"
        << "Up, Up"
        << "2027-10-31 03:30:00 3600";
    QTest::newRow("hour down through the hour run twice")
        << berlin << 4 << hour << "2027-10-31 04:30:00"
        << "Down, Down, Down"
        << "2027-10-31 01:30:00 7200";
    // St. John's, at -3:30, skips 02:00-03:00 on 2027-03-14; Lord Howe skips half an hour,
    // 02:00-02:30, on 2027-10-03.
    QTest::newRow("odd offset, hour up over the gap")
        << QByteArray("America/St_Johns") << 4 << hour << "2027-03-14 01:30:00"
        << "Up"
        << "2027-03-14 03:30:00 -9000";
    // One hour up would be 02:15, inside the skipped half hour, so the value moves on by 30
    // minutes to 02:45.
    QTest::newRow("half-hour gap, hour up")
        << QByteArray("Australia/Lord_Howe") << 4 << hour << "2027-10-03 01:15:00"
        << "Up"
        << "2027-10-03 02:45:00 39600";
}

// Stepping in the closed field never lands on a time the clocks skip, nor shows another time
// than it returns. Qt 6's QDateTimeEdit steps over the gap the same way; Qt 5's refuses an hour
// up into it and steps an hour down over it two hours back, so it is the reference on Qt 6 only.
void tst_DateTimeKeyboard::stepsAcrossDaylightSaving()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, mode);
    QFETCH(int, section);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    // Has to come before the first QDateTime below, because fromString() reads the text as local
    // time.
    const LocalZone local(zone);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QDateTime from = QDateTime::fromString(start, format);
    // Guards against a start that cannot be parsed or does not exist in the zone, which would make
    // the steps meaningless.
    QVERIFY(from.isValid());

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QDateTimeEdit qtEdit;
    qtEdit.setDisplayFormat(format);
    qtEdit.setDateTimeRange(at(1900, 1, 1), at(2099, 12, 31, 23, 59, 59));
    qtEdit.setDateTime(from);
    qtEdit.setCurrentSection(QDateTimeEdit::Section(section));
    pressKeys(&qtEdit, keyPresses(keys));
    QCOMPARE(shown(qtEdit.dateTime()), expected);
#else
    Q_UNUSED(section)
#endif

    QDateTimePointEdit field;
    field.setEditMode(mode);
    field.setDisplayFormat(format);
    field.setDateTimePoint(from);
    pressKeys(&field, keyPresses(keys));
    QCOMPARE(shown(field.dateTimePoint()), expected);
    // The label has no offset, so it is compared with the first 19 characters, the length of the
    // format. This catches a field that shows one time and returns another.
    QCOMPARE(labelOf(&field), expected.left(format.size()));
}

// The parts build on one another: the value left by one opening, 16 May and then 23 May, is where
// the next one starts.
void tst_DateTimeKeyboard::popupKeys()
{
    QDateTimePointEdit field;
    field.setEditMode(6);
    field.setDateTimePoint(at(2024, 5, 15, 10, 30, 20));
    field.resize(200, 30);
    QVERIFY(showActive(&field));
    auto *popup = field.findChild<QDateTimePointPopup *>();
    auto *calendar = popup->findChild<QSelectCalendarWidget *>();
    auto *timeEdit = popup->findChild<QDateTimeEdit *>();

    QTest::keyClick(&field, Qt::Key_F4);
    QVERIFY(popup->isVisible());
    // The focus may arrive only once events are processed, so wait for it; a key typed too early
    // could go to another widget.
    QTRY_VERIFY(calendar->hasFocus());
    // The calendar takes its keys; the field follows every change.
    typeKey(Qt::Key_Right);
    QCOMPARE(field.dateTimePoint(), at(2024, 5, 16, 10, 30, 20));
    QCOMPARE(labelOf(&field), QStringLiteral("2024-05-16 10:30:20"));
    // Tab and Backtab also run through the edit's sections, as in any form: entered with
    // Tab the edit is on its first section, so Backtab leaves it at once.
    typeKey(Qt::Key_Tab);
    QTRY_VERIFY(timeEdit->hasFocus());
    typeKey(Qt::Key_Backtab);
    QTRY_VERIFY(calendar->hasFocus());
    // Backtab from the calendar wraps round to the time edit, so the focus stays inside the popup.
    typeKey(Qt::Key_Backtab);
    QTRY_VERIFY(timeEdit->hasFocus());

    // Enter in the time edit commits and closes.
    typeKey(Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field.dateTimePoint(), at(2024, 5, 16, 10, 30, 20));

    // Each opening starts on the calendar, whose Enter on the day page picks and closes.
    QTest::keyClick(&field, Qt::Key_Space);
    QVERIFY(popup->isVisible());
    QTRY_VERIFY(calendar->hasFocus());
    // Down moves a week, from 16 to 23 May.
    typeKey(Qt::Key_Down);
    // The keypad's Enter is a different key from Return and arrives with the keypad modifier; it
    // has to pick as well.
    typeKey(Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field.dateTimePoint(), at(2024, 5, 23, 10, 30, 20));

    // Enter on an upper page goes down instead.
    QTest::keyClick(&field, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(calendar->hasFocus());
    // Backspace leaves the day page for the one above, where Right moves on by a month. The first
    // Return only comes back to the days, and the second picks 23 June.
    typeKey(Qt::Key_Backspace);
    typeKey(Qt::Key_Right);
    typeKey(Qt::Key_Return);
    QVERIFY(popup->isVisible());
    typeKey(Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(field.dateTimePoint(), at(2024, 6, 23, 10, 30, 20));
}

void tst_DateTimeKeyboard::escapePutsTheValueBack()
{
    QDateTimePointEdit point;
    point.setEditMode(3);
    point.setDateTimePoint(at(2024, 5, 15));
    point.resize(200, 30);
    QVERIFY(showActive(&point));
    auto *pointPopup = point.findChild<QDateTimePointPopup *>();
    // The spy watches the popup's own signal, so it sees both the move in the calendar and the
    // value being put back.
    QSignalSpy pointChanges(pointPopup, &QDateTimePointPopup::dateTimePointChanged);
    QTest::keyClick(&point, Qt::Key_F4);
    QTRY_VERIFY(pointPopup->findChild<QSelectCalendarWidget *>()->hasFocus());
    typeKey(Qt::Key_PageDown);
    // The field already shows the new month while the popup is open, so Escape really has
    // something to undo.
    QCOMPARE(labelOf(&point), QStringLiteral("2024-06-15"));
    typeKey(Qt::Key_Escape);
    QTRY_VERIFY(!pointPopup->isVisible());
    QCOMPARE(point.dateTimePoint(), at(2024, 5, 15));
    QCOMPARE(labelOf(&point), QStringLiteral("2024-05-15"));
    // Put back as setDateTimePoint() puts a value, with its signals.
    QVERIFY(pointChanges.count() >= 2);

    // Unchanged, the value is not set again.
    pointChanges.clear();
    QTest::keyClick(&point, Qt::Key_F4);
    QVERIFY(pointPopup->isVisible());
    typeKey(Qt::Key_Escape);
    QTRY_VERIFY(!pointPopup->isVisible());
    QCOMPARE(pointChanges.count(), 0);

    QDateTimeSectionEdit section;
    section.setEditMode(3);
    section.setDateTimeSection(at(2024, 5, 15), at(2024, 5, 20));
    section.resize(300, 30);
    QVERIFY(showActive(&section));
    auto *sectionPopup = section.findChild<QDateTimeSectionPopup *>();
    QTest::keyClick(&section, Qt::Key_F4);
    // The first calendar found belongs to the begin of the range, and it has the focus after
    // opening.
    QTRY_VERIFY(sectionPopup->findChildren<QSelectCalendarWidget *>().first()->hasFocus());
    // The begin moves past the end, which follows; Escape puts both back.
    typeKey(Qt::Key_PageDown);
    // The new begin, 15 June, is later than the old end, 20 May, so the end is pulled along to
    // keep the range in order.
    QCOMPARE(section.endDateTime(), at(2024, 6, 15));
    typeKey(Qt::Key_Escape);
    QTRY_VERIFY(!sectionPopup->isVisible());
    QCOMPARE(section.beginDateTime(), at(2024, 5, 15));
    // The end was moved only as a consequence of the begin, yet Escape has to restore it too.
    QCOMPARE(section.endDateTime(), at(2024, 5, 20));
    QCOMPARE(labelOf(&section), QStringLiteral("2024-05-15 - 2024-05-20"));
}

void tst_DateTimeKeyboard::tabRunsThroughTheSectionPopup()
{
    // In day mode the time edits are hidden: Tab runs from calendar to calendar.
    QDateTimeSectionEdit section;
    section.setEditMode(3);
    // A day with a next one: today may be the calendar's last.
    section.setDateTimeSection(at(2024, 5, 15), at(2024, 5, 15, 23, 59, 59));
    section.resize(300, 30);
    QVERIFY(showActive(&section));
    auto *popup = section.findChild<QDateTimeSectionPopup *>();
    const QList<QCalendarTimeWidget *> ends = popup->findChildren<QCalendarTimeWidget *>();
    // Checked before the two ends are taken by index. The first is the begin and the second the
    // end.
    QCOMPARE(ends.size(), 2);
    QWidget *begin = ends.at(0)->findChild<QSelectCalendarWidget *>();
    QWidget *end = ends.at(1)->findChild<QSelectCalendarWidget *>();
    QTest::keyClick(&section, Qt::Key_F4);
    QVERIFY(popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), begin);
    typeKey(Qt::Key_Tab);
    // A single Tab has to reach the other calendar, so the hidden time edits must not take a place
    // in the tab order.
    QTRY_COMPARE(QApplication::focusWidget(), end);
    typeKey(Qt::Key_Right);
    // Right moves the end alone, to 16 May; the begin stays on the 15th.
    QCOMPARE(section.endDateTime().date(), section.beginDateTime().date().addDays(1));
    typeKey(Qt::Key_Tab);
    // Tab from the last calendar wraps to the first, and Backtab below goes the other way round.
    QTRY_COMPARE(QApplication::focusWidget(), begin);
    typeKey(Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), end);
    typeKey(Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
}

void tst_DateTimeKeyboard::focusFrameShows_data()
{
    QTest::addColumn<bool>("section");
    QTest::newRow("point") << false;
    QTest::newRow("section") << true;
}

void tst_DateTimeKeyboard::focusFrameShows()
{
    QFETCH(bool, section);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Gives the focus somewhere else to be, so the field can be seen without it while the window
    // stays active.
    auto *other = new QLineEdit(&window);
    QWidget *field = section ? static_cast<QWidget *>(new QDateTimeSectionEdit(&window))
                             : static_cast<QWidget *>(new QDateTimePointEdit(&window));
    // The pixel positions below depend on this size: at a height of 30, y = 15 is the middle of
    // the left edge, and y = 1 and y = 28 lie just inside the top and bottom.
    field->setFixedSize(240, 30);
    layout->addWidget(other);
    layout->addWidget(field);
    QVERIFY(showActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QColor highlight = field->palette().color(QPalette::Highlight);
    // Checks the unfocused look first; otherwise a field that always draws the highlight colour
    // would pass.
    QVERIFY(grabbed(field).pixelColor(1, 15) != highlight);

    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QImage focused = grabbed(field);
    // Samples the left, top and bottom edges, with x = 60 well away from the corners, so a frame
    // drawn on one side only would fail.
    for (const QPoint &edge : { QPoint(1, 15), QPoint(60, 1), QPoint(60, 28) })
        QCOMPARE(focused.pixelColor(edge), highlight);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The frame has to go again with the focus, which needs a repaint when the focus leaves.
    QVERIFY(grabbed(field).pixelColor(1, 15) != highlight);
}

QTEST_MAIN(tst_DateTimeKeyboard)
#include "tst_datetimekeyboard.moc"
