// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtTest>

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTranslator>

#include "builtwithlistener.h"
#include "datetimetesthelpers.h"
#include "qcalendartimewidget.h"
#include "qdatetimesectionedit.h"
#include "qdatetimesectionpopup.h"
#include "qdaywidget.h"

#include <functional>

namespace {

// The search stops at direct children because the popup is a child of the editor too and holds
// caption labels of its own. A recursive search could return "Begin Time" instead of the editor's
// range text.
QLabel *labelOf(QDateTimeSectionEdit *edit)
{
    return edit->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

// A recursive search is enough here, as no other popup of this type is put below an editor in
// these tests.
QDateTimeSectionPopup *popupOf(QDateTimeSectionEdit *edit)
{
    return edit->findChild<QDateTimeSectionPopup *>();
}

// The cell of the popup's content grid: captions in row 0, calendar time widgets in row 1.
QWidget *cellOf(QDateTimeSectionPopup *popup, int row, int column)
{
    // The popup's own layout holds one background widget at (0, 0), and the content grid is that
    // widget's layout. Both casts are unchecked, so both layouts must stay grids, and the asked
    // cell must be filled: itemAtPosition() returns null for an empty one.
    QWidget *background =
        static_cast<QGridLayout *>(popup->layout())->itemAtPosition(0, 0)->widget();
    return static_cast<QGridLayout *>(background->layout())->itemAtPosition(row, column)->widget();
}

QCalendarTimeWidget *beginWidgetOf(QDateTimeSectionPopup *popup)
{
    // The result is null when the cell holds some other kind of widget; construction() checks that
    // both ends are really there.
    return qobject_cast<QCalendarTimeWidget *>(cellOf(popup, 1, 0));
}

// The end widget sits in column 1, to the right of the begin widget.
QCalendarTimeWidget *endWidgetOf(QDateTimeSectionPopup *popup)
{
    return qobject_cast<QCalendarTimeWidget *>(cellOf(popup, 1, 1));
}

// Answers for the two captions in the popup's context, and for the pattern "%1 - %2" in whatever
// context it is asked. The pattern's answer is there to show up in the label if the editor ever
// looked that text up.
class CaptionTranslator : public QTranslator
{
public:
    // No message file is loaded, so the base class would report itself empty; this override makes
    // it count as a translator with content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // As a QByteArray the text is compared by content; comparing the bare pointers with
        // literals would compare addresses.
        const QByteArray source(sourceText);
        if (source == "%1 - %2")
            return QStringLiteral("%1 to %2");
        // A null string means "no translation here", so Qt goes on to the next translator and at
        // last falls back to the source text.
        if (qstrcmp(context, "QDateTimeSectionPopup") != 0)
            return QString();
        if (source == "Begin Time")
            return QStringLiteral("Beginn");
        if (source == "End Time")
            return QStringLiteral("Ende");
        return QString();
    }
};

// A popup that supplies its own calendar time widgets. init() runs in this class's constructor
// body, where the virtual call reaches the override below; during the base constructor it would
// still reach the base version. The list is already constructed by then, so the override may
// append to it.
class OwnWidgetsPopup : public QDateTimeSectionPopup
{
public:
    OwnWidgetsPopup() : QDateTimeSectionPopup(nullptr, false) { init(); }
    QList<QCalendarTimeWidget *> created;

protected:
    QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent) override
    {
        // The list keeps the order of the calls: factoryOverrides() expects the begin widget at
        // index 0 and the end widget at index 1.
        created.append(new QCalendarTimeWidget(parent, true));
        return created.last();
    }
};

// The same arrangement one level up: init() is called here so that the editor takes its popup from
// the override.
class OwnPopupEdit : public QDateTimeSectionEdit
{
public:
    OwnPopupEdit() : QDateTimeSectionEdit(nullptr, false) { init(); }
    // The initializer runs before the constructor body, so the pointer that init() causes to be
    // stored is not reset afterwards.
    QDateTimeSectionPopup *created = nullptr;

protected:
    QDateTimeSectionPopup *createDateTimeSectionPopup(QWidget *parent) override
    {
        created = new QDateTimeSectionPopup(parent, true);
        return created;
    }
};

// An editor whose popup is shown, holding a given range.
struct ShownEditor
{
    // The range is set before a test can attach a spy or a listener, so this first change is not
    // in its counts. The popup is shown directly, without a click on the editor.
    ShownEditor(const QDateTime &begin, const QDateTime &end)
    {
        edit.setDateTimeSection(begin, end);
        popup = popupOf(&edit);
        popup->show();
    }
    // The editor is the popup's parent, so the plain pointer below is valid for as long as this
    // member lives.
    QDateTimeSectionEdit edit;
    QDateTimeSectionPopup *popup;
};

// One way the editor's range may be touched, by the host or by the user in the open popup.
using SectionCause = std::function<void(QDateTimeSectionEdit *)>;

// A failing QVERIFY returns from this helper alone, not from the test that called it. A caller
// that must stop has to ask QTest::currentTestFailed(), as changeSignal() does.
void clickDay(QCalendarTimeWidget *widget, int day)
{
    QVERIFY(clickDayOfShownMonth(widget->findChild<QDayWidget *>(), day));
}

} // namespace

// Lets a std::function travel through a test table with addColumn() and QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(SectionCause)

class tst_QDateTimeSectionEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order of declaration. One whose name ends in _data fills the
    // table for its namesake, which then runs once for each row.
    void construction();
    void captionsAreTranslated();
    void orderingFollowsMovedEnd_data();
    void orderingFollowsMovedEnd();
    void orderingByTyping();
    void equalEndsAreLeftAlone();
    void setDateTimeSection_data();
    void setDateTimeSection();
    void endsAcrossDaylightSaving_data();
    void endsAcrossDaylightSaving();
    void labelPerEditMode_data();
    void labelPerEditMode();
    void editModeOutsideTable();
    void displayFormat();
    void factoryOverrides();
    void changeSignal_data();
    void changeSignal();
    void buildingIsSilent();
};

void tst_QDateTimeSectionEdit::construction()
{
    // A new editor takes its range from the clock, so no exact value can be expected. Readings
    // taken before and after the construction enclose it instead, and the checks allow the two
    // ends to differ from each other.
    const QDateTime before = QDateTime::currentDateTime();
    QDateTimeSectionEdit edit;
    const QDateTime after = QDateTime::currentDateTime();

    QDateTimeSectionPopup *popup = popupOf(&edit);
    QCOMPARE(popup->parentWidget(), &edit);
    QVERIFY(edit.beginDateTime() >= before);
    QVERIFY(edit.beginDateTime() <= edit.endDateTime());
    QVERIFY(edit.endDateTime() <= after);
    QCOMPARE(edit.beginDateTime(), popup->beginDateTime());
    QCOMPARE(edit.endDateTime(), popup->endDateTime());
    QCOMPARE(edit.editMode(), 6);
    QCOMPARE(endWidgetOf(popup)->editMode(), 6);
    // Mode 6 edits seconds, but its label stops at the minutes.
    const QString format = QStringLiteral("MM-dd HH:mm");
    QCOMPARE(labelOf(&edit)->text(),
             edit.beginDateTime().toString(format) + QStringLiteral(" - ") +
                 edit.endDateTime().toString(format));

    QCOMPARE(qobject_cast<QLabel *>(cellOf(popup, 0, 0))->text(), QStringLiteral("Begin Time"));
    QCOMPARE(qobject_cast<QLabel *>(cellOf(popup, 0, 1))->text(), QStringLiteral("End Time"));
    QVERIFY(beginWidgetOf(popup));
    QVERIFY(endWidgetOf(popup));
    QVERIFY(beginWidgetOf(popup) != endWidgetOf(popup));

    // Both ends carry the popup's limits.
    edit.setDateTimeSection(at(1900, 1, 1), at(2099, 12, 31, 23, 59, 59));
    // The limits themselves are accepted: the first second of 1900 and the last second of 2099.
    QCOMPARE(edit.beginDateTime(), at(1900, 1, 1));
    QCOMPARE(edit.endDateTime(), at(2099, 12, 31, 23, 59, 59));
    // Both values lie one second outside the limits and are given to the inner widgets directly,
    // past the check in setDateTimeSection(). The ends already sit on the limits, so they must
    // stay where they are.
    beginWidgetOf(popup)->setDateTime(at(1899, 12, 31, 23, 59, 59));
    endWidgetOf(popup)->setDateTime(at(2100, 1, 1));
    QCOMPARE(popup->beginDateTime(), at(1900, 1, 1));
    QCOMPARE(popup->endDateTime(), at(2099, 12, 31, 23, 59, 59));
}

void tst_QDateTimeSectionEdit::captionsAreTranslated()
{
    CaptionTranslator translator;
    // The translator is installed only while the editor is built. The captions are read after its
    // removal, so they must have been looked up during construction.
    QCoreApplication::installTranslator(&translator);
    QDateTimeSectionEdit edit;
    QCoreApplication::removeTranslator(&translator);

    QDateTimeSectionPopup *popup = popupOf(&edit);
    QCOMPARE(qobject_cast<QLabel *>(cellOf(popup, 0, 0))->text(), QStringLiteral("Beginn"));
    QCOMPARE(qobject_cast<QLabel *>(cellOf(popup, 0, 1))->text(), QStringLiteral("Ende"));
    // The translator would have turned the pattern into "%1 to %2". The dash shows that the text
    // joining the two ends does not depend on the language.
    QVERIFY(labelOf(&edit)->text().contains(QStringLiteral(" - ")));
}

void tst_QDateTimeSectionEdit::orderingFollowsMovedEnd_data()
{
    // Chooses the widget that is clicked: true for the begin, false for the end. The remaining
    // columns hold the expected state of both ends after the click.
    QTest::addColumn<bool>("moveBegin");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("label");

    // Range 2024-03-10 10:00 ... 2024-03-12 08:00; a picked day keeps its widget's time.
    QTest::newRow("begin moved past the end pushes the end")
        << true << 20 << at(2024, 3, 20, 10) << at(2024, 3, 20, 10)
        << QStringLiteral("03-20 10:00 - 03-20 10:00");
    // The clicked end becomes 03-04 08:00, which is before the begin at 03-10 10:00. The begin
    // takes over the whole instant, so it ends up at 08:00 and loses its own 10:00.
    QTest::newRow("end moved before the begin pulls the begin")
        << false << 4 << at(2024, 3, 4, 8) << at(2024, 3, 4, 8)
        << QStringLiteral("03-04 08:00 - 03-04 08:00");
    // 03-11 10:00 is still before 03-12 08:00, so the end is not touched.
    QTest::newRow("begin moved within the range")
        << true << 11 << at(2024, 3, 11, 10) << at(2024, 3, 12, 8)
        << QStringLiteral("03-11 10:00 - 03-12 08:00");
    // 03-11 08:00 is later than 03-10 10:00 although its time of day is earlier: the ends are
    // ordered as instants, not by date and time apart.
    QTest::newRow("end moved within the range")
        << false << 11 << at(2024, 3, 10, 10) << at(2024, 3, 11, 8)
        << QStringLiteral("03-10 10:00 - 03-11 08:00");
}

void tst_QDateTimeSectionEdit::orderingFollowsMovedEnd()
{
    QFETCH(bool, moveBegin);
    QFETCH(int, day);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(QString, label);

    ShownEditor shown(at(2024, 3, 10, 10), at(2024, 3, 12, 8));
    QVERIFY(QTest::qWaitForWindowExposed(shown.popup));
    // Attached after the range was set, so that change is not counted.
    QSignalSpy changed(shown.popup, &QDateTimeSectionPopup::dateTimeSectionChanged);

    QCalendarTimeWidget *moved = moveBegin ? beginWidgetOf(shown.popup) : endWidgetOf(shown.popup);
    QVERIFY(clickDayOfShownMonth(moved->findChild<QDayWidget *>(), day));

    // The other end may change in two steps (day, then time); still one signal in all.
    QCOMPARE(changed.count(), 1);
    // The popup and the editor are asked separately, as the editor must follow a change made
    // inside its popup.
    QCOMPARE(shown.popup->beginDateTime(), begin);
    QCOMPARE(shown.popup->endDateTime(), end);
    QCOMPARE(shown.edit.beginDateTime(), begin);
    QCOMPARE(shown.edit.endDateTime(), end);
    QDateTime readBegin;
    QDateTime readEnd;
    // The getter with two output arguments must agree with the two single getters.
    shown.edit.dateTimeSection(readBegin, readEnd);
    QCOMPARE(readBegin, begin);
    QCOMPARE(readEnd, end);
    QCOMPARE(labelOf(&shown.edit)->text(), label);
    // Picking a day leaves the popup open, so the user can go on to the other end.
    QVERIFY(shown.popup->isVisible());
    shown.popup->close();
}

void tst_QDateTimeSectionEdit::orderingByTyping()
{
    ShownEditor shown(at(2024, 3, 10, 10), at(2024, 3, 10, 11));
    QVERIFY(QTest::qWaitForWindowExposed(shown.popup));
    QSignalSpy changed(shown.popup, &QDateTimeSectionPopup::dateTimeSectionChanged);

    QDateTimeEdit *beginEdit = beginWidgetOf(shown.popup)->findChild<QDateTimeEdit *>();
    // The arrow keys step the current section, so it has to be chosen before each kind of key
    // press.
    beginEdit->setCurrentSection(QDateTimeEdit::HourSection);
    // From 10:00 to 11:00, the begin just reaches the end. Equal ends are in order, so nothing is
    // pushed.
    QTest::keyClick(beginEdit, Qt::Key_Up);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shown.edit.beginDateTime(), at(2024, 3, 10, 11));
    QCOMPARE(shown.edit.endDateTime(), at(2024, 3, 10, 11));

    // The second step takes the begin to 12:00, past the end at 11:00, and the end moves along to
    // 12:00. Both moves together make one signal, so the count goes from 1 to 2.
    QTest::keyClick(beginEdit, Qt::Key_Up);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(shown.edit.beginDateTime(), at(2024, 3, 10, 12));
    QCOMPARE(shown.edit.endDateTime(), at(2024, 3, 10, 12));

    QDateTimeEdit *endEdit = endWidgetOf(shown.popup)->findChild<QDateTimeEdit *>();
    endEdit->setCurrentSection(QDateTimeEdit::DaySection);
    // One day down takes the end from 03-10 12:00 to 03-09 12:00, before the begin, which is
    // pulled back to the same instant.
    QTest::keyClick(endEdit, Qt::Key_Down);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(shown.edit.beginDateTime(), at(2024, 3, 9, 12));
    QCOMPARE(shown.edit.endDateTime(), at(2024, 3, 9, 12));
    QCOMPARE(labelOf(&shown.edit)->text(), QStringLiteral("03-09 12:00 - 03-09 12:00"));
    shown.popup->close();
}

void tst_QDateTimeSectionEdit::equalEndsAreLeftAlone()
{
    // Both ends carry the time 08:00, so picking the begin's day for the end lands exactly on the
    // begin.
    ShownEditor shown(at(2024, 3, 10, 8), at(2024, 3, 12, 8));
    QVERIFY(QTest::qWaitForWindowExposed(shown.popup));
    QSignalSpy changed(shown.popup, &QDateTimeSectionPopup::dateTimeSectionChanged);

    // Moving the end onto the begin makes an empty range, which stays as it is.
    QVERIFY(clickDayOfShownMonth(endWidgetOf(shown.popup)->findChild<QDayWidget *>(), 10));
    // The single signal belongs to the end's own move; the begin has no reason to change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shown.edit.beginDateTime(), at(2024, 3, 10, 8));
    QCOMPARE(shown.edit.endDateTime(), at(2024, 3, 10, 8));
    shown.popup->close();
}

void tst_QDateTimeSectionEdit::setDateTimeSection_data()
{
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    // False covers two cases with the same outcome: a range that is refused, and one equal to the
    // current range. In both the old range stays and no signal is sent.
    QTest::addColumn<bool>("accepted");

    // The range before each row: 2024-03-10 10:00 ... 2024-03-12 08:00.
    QTest::newRow("unchanged") << at(2024, 3, 10, 10) << at(2024, 3, 12, 8) << false;
    // Both dates are valid by themselves, but a reversed range is refused as a whole; the ends are
    // neither swapped nor pulled together, unlike a move made in the popup.
    QTest::newRow("end earlier than begin") << at(2024, 5, 2) << at(2024, 5, 1) << false;
    QTest::newRow("begin equal to end") << at(2024, 5, 1, 9) << at(2024, 5, 1, 9) << true;
    QTest::newRow("only the end changed") << at(2024, 3, 10, 10) << at(2024, 3, 15, 8) << true;
    QTest::newRow("only the begin changed") << at(2024, 3, 1, 7) << at(2024, 3, 12, 8) << true;
    // The new begin lies past the old end at 03-12 08:00. If the ends were applied one after the
    // other with the ordering at work, the range would pass through a state that must not be
    // signalled.
    QTest::newRow("both later than the old end") << at(2024, 6, 1, 9) << at(2024, 6, 2, 9) << true;
    // The mirrored case: the new end lies before the old begin at 03-10 10:00.
    QTest::newRow("both earlier than the old begin")
        << at(2023, 6, 1, 9) << at(2023, 6, 2, 9) << true;
    QTest::newRow("the whole range of the limits")
        << at(1900, 1, 1) << at(2099, 12, 31, 23, 59, 59) << true;
    // Applying only the end would leave begin 2024-03-10 after end 2024-03-05.
    QTest::newRow("begin before 1900") << at(1899, 12, 31) << at(2024, 3, 5) << false;
    // The last argument puts the end just past 23:59:59, the latest value that the row for the
    // whole range still accepts. The begin alone would have been fine.
    QTest::newRow("end after 2099") << at(2024, 3, 15) << at(2099, 12, 31, 23, 59, 59, 1) << false;
    QTest::newRow("both out of range") << at(1800, 1, 1) << at(2200, 1, 1) << false;
    // A default-constructed QDateTime is invalid, and it must not replace the valid begin.
    QTest::newRow("invalid begin") << QDateTime() << at(2024, 3, 5) << false;
}

void tst_QDateTimeSectionEdit::setDateTimeSection()
{
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(bool, accepted);

    const QDateTime oldBegin = at(2024, 3, 10, 10);
    const QDateTime oldEnd = at(2024, 3, 12, 8);
    // A refused range changes neither end, even where one of the two values would have been
    // acceptable.
    const QDateTime expectedBegin = accepted ? begin : oldBegin;
    const QDateTime expectedEnd = accepted ? end : oldEnd;

    // Through the popup directly.
    QDateTimeSectionPopup popup;
    // Replaces the range the popup starts with, so that "unchanged" has a known range to be equal
    // to.
    popup.setDateTimeSection(oldBegin, oldEnd);
    QSignalSpy popupChanged(&popup, &QDateTimeSectionPopup::dateTimeSectionChanged);
    popup.setDateTimeSection(begin, end);
    QCOMPARE(popupChanged.count(), accepted ? 1 : 0);
    QCOMPARE(popup.beginDateTime(), expectedBegin);
    QCOMPARE(popup.endDateTime(), expectedEnd);

    // Through the editor, whose getters and label follow.
    QDateTimeSectionEdit edit;
    // In mode 3 the label shows plain dates, which is what Qt::ISODate gives for a QDate. The
    // expected text can therefore be built from the expected ends.
    edit.setEditMode(3);
    edit.setDateTimeSection(oldBegin, oldEnd);
    // The spy sits on the editor's inner popup: a call on the editor must reach it as one change,
    // or as none.
    QSignalSpy editChanged(popupOf(&edit), &QDateTimeSectionPopup::dateTimeSectionChanged);
    edit.setDateTimeSection(begin, end);
    QCOMPARE(editChanged.count(), accepted ? 1 : 0);
    QCOMPARE(edit.beginDateTime(), expectedBegin);
    QCOMPARE(edit.endDateTime(), expectedEnd);
    QCOMPARE(labelOf(&edit)->text(),
             expectedBegin.date().toString(Qt::ISODate) + QStringLiteral(" - ") +
                 expectedEnd.date().toString(Qt::ISODate));
}

void tst_QDateTimeSectionEdit::endsAcrossDaylightSaving_data()
{
    // Instants, as seconds since the epoch, and what Berlin's clocks show at them.
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("label");
    // The instants are 3600 seconds apart, 00:30 and 01:30 UTC, yet the clock goes from 01:30 to
    // 03:30 because 02:00 to 03:00 is skipped.
    QTest::newRow("on either side of the gap")
        << qint64(1806193800) << qint64(1806197400) << "03-28 01:30 - 03-28 03:30";
    // Again 3600 seconds apart, but both read 02:30 because the clock was set back in between. The
    // label cannot tell them apart; the stored instants must.
    QTest::newRow("the first and the second 02:30")
        << qint64(1824942600) << qint64(1824946200) << "10-31 02:30 - 10-31 02:30";
    // The end is 1800 seconds after the begin although its clock reading is half an hour earlier.
    // Ordering by what the clock shows would refuse this range or move one end.
    QTest::newRow("from the first 02:30 to the second 02:00")
        << qint64(1824942600) << qint64(1824944400) << "10-31 02:30 - 10-31 02:00";
}

// Ends on either side of a change of the clocks stay the instants the host gave, neither
// shifted by an hour nor invalid, in the editor, its popup and its label.
void tst_QDateTimeSectionEdit::endsAcrossDaylightSaving()
{
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(QString, label);
    // Declared before the date-times and kept for the whole test: fromSecsSinceEpoch() gives local
    // times, so the zone decides what they show.
    const LocalZone berlin("Europe/Berlin");
    const QDateTime first = QDateTime::fromSecsSinceEpoch(begin);
    const QDateTime last = QDateTime::fromSecsSinceEpoch(end);

    QDateTimeSectionEdit edit;
    edit.setEditMode(6);
    edit.setDateTimeSection(first, last);
    QCOMPARE(shown(edit.beginDateTime()), shown(first));
    QCOMPARE(shown(edit.endDateTime()), shown(last));
    // The seconds tell the first 02:30 from the second, which look the same as date and time.
    QCOMPARE(edit.beginDateTime().toSecsSinceEpoch(), begin);
    QCOMPARE(edit.endDateTime().toSecsSinceEpoch(), end);
    QCOMPARE(labelOf(&edit)->text(), label);
}

void tst_QDateTimeSectionEdit::labelPerEditMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");

    // Range 2023-12-30 23:04:05 ... 2024-01-02 01:02:03.
    QTest::newRow("0 year") << 0 << QStringLiteral("2023 - 2024");
    QTest::newRow("1 month") << 1 << QStringLiteral("2023-12 - 2024-01");
    // Weeks have no text of their own; the label shows the dates of the two ends, as for days.
    QTest::newRow("2 week") << 2 << QStringLiteral("2023-12-30 - 2024-01-02");
    QTest::newRow("3 day") << 3 << QStringLiteral("2023-12-30 - 2024-01-02");
    QTest::newRow("4 hour") << 4 << QStringLiteral("12-30 23 - 01-02 01");
    QTest::newRow("5 minute") << 5 << QStringLiteral("12-30 23:04 - 01-02 01:02");
    QTest::newRow("6 second, shown without seconds")
        << 6 << QStringLiteral("12-30 23:04 - 01-02 01:02");
}

void tst_QDateTimeSectionEdit::labelPerEditMode()
{
    QFETCH(int, mode);
    QFETCH(QString, label);

    QDateTimeSectionEdit edit;
    const QDateTime begin = at(2023, 12, 30, 23, 4, 5);
    const QDateTime end = at(2024, 1, 2, 1, 2, 3);
    edit.setDateTimeSection(begin, end);
    // Another mode is set first so that the tested one is always a real change. Without this, the
    // row for 6 would only repeat the mode a new editor starts in.
    edit.setEditMode(mode == 0 ? 1 : 0);
    edit.setEditMode(mode);

    QCOMPARE(labelOf(&edit)->text(), label);
    QCOMPARE(edit.editMode(), mode);
    QCOMPARE(endWidgetOf(popupOf(&edit))->editMode(), mode);
    // A coarse mode hides parts of the values but must not cut them: even in mode 0 the ends keep
    // their seconds, 5 and 3.
    QCOMPARE(edit.beginDateTime(), begin);
    QCOMPARE(edit.endDateTime(), end);
}

void tst_QDateTimeSectionEdit::editModeOutsideTable()
{
    QDateTimeSectionEdit edit;
    edit.setDateTimeSection(at(2023, 12, 30, 23, 4, 5), at(2024, 1, 2, 1, 2, 3));
    // Mode 1 gives the label a month format that differs from the one a new editor has. The check
    // on the label below can then tell "kept the last format" from "went back to the default".
    edit.setEditMode(1);
    edit.setEditMode(9);

    // The number is stored and handed to both widgets as given; it is not corrected to a known
    // mode.
    QCOMPARE(edit.editMode(), 9);
    QCOMPARE(beginWidgetOf(popupOf(&edit))->editMode(), 9);
    QCOMPARE(endWidgetOf(popupOf(&edit))->editMode(), 9);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023-12 - 2024-01"));
    // Both widgets behave as in mode 6.
    for (QCalendarTimeWidget *widget :
         { beginWidgetOf(popupOf(&edit)), endWidgetOf(popupOf(&edit)) }) {
        QDateTimeEdit *dateTimeEdit = widget->findChild<QDateTimeEdit *>();
        // The popup was never shown, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the edit would show together with its widget.
        QVERIFY(dateTimeEdit->isVisibleTo(widget));
        QCOMPARE(dateTimeEdit->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // Later changes keep the month format.
    edit.setDateTimeSection(at(2025, 2, 1), at(2025, 3, 1));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2025-02 - 2025-03"));
}

void tst_QDateTimeSectionEdit::displayFormat()
{
    QDateTimeSectionEdit edit;
    edit.setDateTimeSection(at(2023, 12, 30, 23, 4, 5), at(2024, 1, 2, 1, 2, 3));
    // The new format applies at once to the range already set, without another change of the
    // range.
    edit.setDisplayFormat(QStringLiteral("HH:mm:ss"));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("23:04:05 - 01:02:03"));
    // Only the label: the edits keep the format of their mode.
    QCOMPARE(beginWidgetOf(popupOf(&edit))->findChild<QDateTimeEdit *>()->displayFormat(),
             QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    // Setting a mode brings its own label format back, so a custom format has to be set after the
    // mode to last.
    edit.setEditMode(0);
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2023 - 2024"));
}

void tst_QDateTimeSectionEdit::factoryOverrides()
{
    OwnWidgetsPopup popup;
    // The factory is asked exactly twice, once for each end.
    QCOMPARE(popup.created.size(), 2);
    QCOMPARE(beginWidgetOf(&popup), popup.created.at(0));
    QCOMPARE(endWidgetOf(&popup), popup.created.at(1));
    // The replacements are ordered by the popup.
    popup.setDateTimeSection(at(2024, 3, 10, 10), at(2024, 3, 12, 8));
    // The begin moves to 04-01 10:00, past the end at 03-12 08:00, and the end follows. This shows
    // that the popup listens to the widgets it got from the override.
    popup.created.at(0)->setDateTime(at(2024, 4, 1, 10));
    QCOMPARE(popup.endDateTime(), at(2024, 4, 1, 10));

    OwnPopupEdit edit;
    QCOMPARE(popupOf(&edit), edit.created);
    edit.setEditMode(3);
    // The range is changed on the popup alone; the label shows that the editor follows a popup it
    // did not create itself.
    edit.created->setDateTimeSection(at(2024, 3, 10, 10), at(2024, 3, 12, 8));
    QCOMPARE(labelOf(&edit)->text(), QStringLiteral("2024-03-10 - 2024-03-12"));
}

void tst_QDateTimeSectionEdit::changeSignal_data()
{
    QTest::addColumn<SectionCause>("cause");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    // The underscore is needed because Qt defines "signals" as a macro, and QFETCH uses the
    // column's name as the variable's name.
    QTest::addColumn<int>("signals_");

    // Each row starts from 2024-03-10 10:00 ... 2024-03-12 08:00 in mode 6, the popup open.
    const QDateTime begin = at(2024, 3, 10, 10);
    const QDateTime end = at(2024, 3, 12, 8);
    // The returned closure holds copies of both values. It is run by changeSignal(), long after
    // this function and its local variables are gone.
    auto set = [](const QDateTime &first, const QDateTime &last) {
        return [first, last](QDateTimeSectionEdit *edit) { edit->setDateTimeSection(first, last); };
    };
    // The popup's widgets are looked up when the cause runs, since no editor exists yet while the
    // rows are being built.
    auto inPopup = [](std::function<void(QCalendarTimeWidget *, QCalendarTimeWidget *)> act) {
        return [act](QDateTimeSectionEdit *edit) {
            QDateTimeSectionPopup *popup = popupOf(edit);
            act(beginWidgetOf(popup), endWidgetOf(popup));
        };
    };

    // The lambda is wrapped explicitly because a row's value must have exactly the column's type;
    // a bare lambda has a type of its own.
    QTest::newRow("setter, new range") << SectionCause(set(at(2025, 1, 1, 1), at(2025, 2, 2, 2)))
                                       << at(2025, 1, 1, 1) << at(2025, 2, 2, 2) << 1;
    QTest::newRow("setter, only the end")
        << SectionCause(set(begin, at(2024, 3, 15, 8))) << begin << at(2024, 3, 15, 8) << 1;
    QTest::newRow("setter, begin equal to end") << SectionCause(set(end, end)) << end << end << 1;
    QTest::newRow("setter, same range") << SectionCause(set(begin, end)) << begin << end << 0;
    QTest::newRow("setter, end earlier than begin")
        << SectionCause(set(at(2024, 5, 2), at(2024, 5, 1))) << begin << end << 0;
    // The end is acceptable and differs from the current one, but it is not applied, as the begin
    // is refused.
    QTest::newRow("setter, begin before 1900")
        << SectionCause(set(at(1899, 12, 31), at(2024, 3, 11))) << begin << end << 0;
    QTest::newRow("setter, end after 2099")
        << SectionCause(set(begin, at(2100, 1, 1))) << begin << end << 0;
    // Goes past the editor, which must still pass the change on through its own signal.
    QTest::newRow("popup's setter, new range") << SectionCause([](QDateTimeSectionEdit *edit) {
        popupOf(edit)->setDateTimeSection(at(2020, 1, 1), at(2020, 1, 2));
    }) << at(2020, 1, 1) << at(2020, 1, 2) << 1;
    QTest::newRow("begin picked past the end, the end follows")
        << SectionCause(inPopup(
               [](QCalendarTimeWidget *first, QCalendarTimeWidget *) { clickDay(first, 20); }))
        << at(2024, 3, 20, 10) << at(2024, 3, 20, 10) << 1;
    QTest::newRow("end picked before the begin, the begin follows")
        << SectionCause(
               inPopup([](QCalendarTimeWidget *, QCalendarTimeWidget *last) { clickDay(last, 4); }))
        << at(2024, 3, 4, 8) << at(2024, 3, 4, 8) << 1;
    QTest::newRow("begin picked within the range")
        << SectionCause(inPopup(
               [](QCalendarTimeWidget *first, QCalendarTimeWidget *) { clickDay(first, 11); }))
        << at(2024, 3, 11, 10) << end << 1;
    // The click sets the value the begin already has, 03-10 10:00, and a click that changes
    // nothing sends no signal.
    QTest::newRow("begin's own day picked again")
        << SectionCause(inPopup(
               [](QCalendarTimeWidget *first, QCalendarTimeWidget *) { clickDay(first, 10); }))
        << begin << end << 0;
    // Stepping from 08:00 to 07:00 keeps the end after the begin, so one end alone changes.
    QTest::newRow("end's hour stepped down")
        << SectionCause(inPopup([](QCalendarTimeWidget *, QCalendarTimeWidget *last) {
               QDateTimeEdit *edit = last->findChild<QDateTimeEdit *>();
               edit->setCurrentSection(QDateTimeEdit::HourSection);
               QTest::keyClick(edit, Qt::Key_Down);
           }))
        << begin << at(2024, 3, 12, 7) << 1;
    // A new mode or format alters the label but not the range, so listeners of the range hear
    // nothing.
    QTest::newRow("edit mode in the table")
        << SectionCause([](QDateTimeSectionEdit *edit) { edit->setEditMode(3); }) << begin << end
        << 0;
    QTest::newRow("edit mode outside the table")
        << SectionCause([](QDateTimeSectionEdit *edit) { edit->setEditMode(9); }) << begin << end
        << 0;
    QTest::newRow("display format") << SectionCause([](QDateTimeSectionEdit *edit) {
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    }) << begin << end << 0;
}

void tst_QDateTimeSectionEdit::changeSignal()
{
    QFETCH(SectionCause, cause);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(int, signals_);

    ShownEditor shown(at(2024, 3, 10, 10), at(2024, 3, 12, 8));
    QVERIFY(QTest::qWaitForWindowExposed(shown.popup));

    // What a listener reads when the signal arrives: the getters and the label are current.
    QList<QPair<QDateTime, QDateTime>> read;
    QStringList labels;
    // Connected after the starting range was set, so only the cause is recorded. The values are
    // read inside the slot, because reading them later would hide an end or a label that was still
    // old when the signal came.
    connect(&shown.edit, &QDateTimeSectionEdit::dateTimeSectionChanged, this, [&] {
        read.append(qMakePair(shown.edit.beginDateTime(), shown.edit.endDateTime()));
        labels.append(labelOf(&shown.edit)->text());
    });
    cause(&shown.edit);
    // A failed check inside the cause ends only the helper it stands in. Without this test the run
    // would go on and report misleading differences.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(shown.edit.beginDateTime(), begin);
    QCOMPARE(shown.edit.endDateTime(), end);
    QCOMPARE(read.size(), signals_);
    // Every recorded reading must be the final range. A signal sent between the moves of the two
    // ends would show up here as a half-changed pair.
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read.at(i), qMakePair(begin, end));
        QCOMPARE(labels.at(i), labelOf(&shown.edit)->text());
    }
    shown.popup->close();
}

void tst_QDateTimeSectionEdit::buildingIsSilent()
{
    // The signal is handed over together with the construction, because a spy attached to a
    // finished editor could not notice what was sent while it was being built.
    BuiltWithListener<QDateTimeSectionEdit> edit(&QDateTimeSectionEdit::dateTimeSectionChanged);
    QCOMPARE(edit.emitted, 0);
    // Shows that the listener does count, so the zero above means silence and not a missing
    // connection.
    edit.setDateTimeSection(at(2024, 3, 10, 10), at(2024, 3, 12, 8));
    QCOMPARE(edit.emitted, 1);
}

// The class with Q_OBJECT is declared in this .cpp, so its generated code has to be included below
// by hand.
QTEST_MAIN(tst_QDateTimeSectionEdit)
#include "tst_qdatetimesectionedit.moc"
