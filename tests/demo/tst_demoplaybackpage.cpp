// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demoplaybackpage.h"

#include "datetimetesthelpers.h"

#include <QDateTimePointEdit>
#include <QDateTimeSectionEdit>
#include <QDayWidget>
#include <QDropDownPopup>
#include <QSelectCalendarWidget>

#include <QComboBox>
#include <QLabel>
#include <QtTest>

namespace {

// The page's archive then runs from 2023-04-27 to this moment.
const QDateTime Now(QDate(2024, 5, 31), QTime(12, 0));

} // namespace

// The playback page writes out what its editors and its calendar hold, after every change.
class tst_DemoPlaybackPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithTheEditorsValues();
    void rangeFollowsTheEditor();
    void followsPicksInThePopups();
    void pointFollowsTheEditor();
    void weekModeShowsTheWeek();
    void pickersShowTheArchive();

private:
    bool showsText(const QString &text) const;

    DemoPlaybackPage *m_pPage = nullptr;
};

void tst_DemoPlaybackPage::init()
{
    m_pPage = new DemoPlaybackPage(nullptr, Now);
}

void tst_DemoPlaybackPage::cleanup()
{
    delete m_pPage;
    m_pPage = nullptr;
}

bool tst_DemoPlaybackPage::showsText(const QString &text) const
{
    const auto labels = m_pPage->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // The whole text has to match. A label reading "Selected: week 2024-05-13 to 2024-05-19"
        // therefore does not satisfy a search for the same text without its prefix, which lets the
        // week test tell the two labels apart.
        if (label->text() == text)
            return true;
    }
    return false;
}

void tst_DemoPlaybackPage::startsWithTheEditorsValues()
{
    auto *range = m_pPage->findChild<QDateTimeSectionEdit *>();
    auto *point = m_pPage->findChild<QDateTimePointEdit *>();
    QVERIFY(range && point);
    // The page starts with today from midnight to now, and now as the point.
    QCOMPARE(range->beginDateTime(), QDateTime(Now.date(), QTime(0, 0)));
    QCOMPARE(range->endDateTime(), Now);
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QVERIFY(showsText(
        QStringLiteral("from %1 to %2")
            .arg(range->beginDateTime().toString(format), range->endDateTime().toString(format))));
    QVERIFY(showsText(point->dateTimePoint().toString(format)));
}

void tst_DemoPlaybackPage::rangeFollowsTheEditor()
{
    auto *edit = m_pPage->findChild<QDateTimeSectionEdit *>();
    QVERIFY(edit);
    edit->setDateTimeSection(QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                             QDateTime(QDate(2024, 3, 2), QTime(17, 30, 5)));
    QVERIFY(showsText(QStringLiteral("from 2024-03-01 08:00:00 to 2024-03-02 17:30:05")));
}

void tst_DemoPlaybackPage::pointFollowsTheEditor()
{
    auto *edit = m_pPage->findChild<QDateTimePointEdit *>();
    QVERIFY(edit);
    edit->setDateTimePoint(QDateTime(QDate(2023, 11, 5), QTime(6, 7, 8)));
    QVERIFY(showsText(QStringLiteral("2023-11-05 06:07:08")));
}

// The user picks days in the open drop-downs; the page hears of it from the editors alone.
void tst_DemoPlaybackPage::followsPicksInThePopups()
{
    auto *range = m_pPage->findChild<QDateTimeSectionEdit *>();
    auto *point = m_pPage->findChild<QDateTimePointEdit *>();
    QVERIFY(range && point);
    range->setDateTimeSection(QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
                              QDateTime(QDate(2024, 3, 2), QTime(17, 30, 5)));
    point->setDateTimePoint(QDateTime(QDate(2023, 11, 5), QTime(6, 7, 8)));
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage));

    QDropDownPopup *pointPopup = point->findChild<QDropDownPopup *>();
    pointPopup->show();
    QVERIFY(QTest::qWaitForWindowExposed(pointPopup));
    QVERIFY(clickDayOfShownMonth(pointPopup->findChild<QDayWidget *>(), 20));
    QVERIFY(showsText(QStringLiteral("2023-11-20 06:07:08")));
    pointPopup->close();

    // The end, in the second day widget, moved to the begin's day keeps its time of day.
    QDropDownPopup *rangePopup = range->findChild<QDropDownPopup *>();
    rangePopup->show();
    QVERIFY(QTest::qWaitForWindowExposed(rangePopup));
    const auto days = rangePopup->findChildren<QDayWidget *>();
    QCOMPARE(days.size(), 2);
    QVERIFY(clickDayOfShownMonth(days.at(1), 1));
    QVERIFY(showsText(QStringLiteral("from 2024-03-01 08:00:00 to 2024-03-01 17:30:05")));
    rangePopup->close();
}

void tst_DemoPlaybackPage::weekModeShowsTheWeek()
{
    auto *point = m_pPage->findChild<QDateTimePointEdit *>();
    // The page's own calendar, not one inside the editors' popup windows.
    QSelectCalendarWidget *calendar = nullptr;
    const auto calendars = m_pPage->findChildren<QSelectCalendarWidget *>();
    for (QSelectCalendarWidget *candidate : calendars) {
        // The page has no parent, so window() of its direct contents is the page itself, while a
        // calendar in a popup reports that popup.
        if (candidate->window() == m_pPage)
            calendar = candidate;
    }
    QVERIFY(point && calendar);
    // 15 May 2024 is a Wednesday, so its week runs from Monday the 13th to Sunday the 19th.
    point->setDateTimePoint(QDateTime(QDate(2024, 5, 15), QTime(12, 0)));
    calendar->setSelectedDate(QDate(2024, 5, 15));

    // Both choosers go to week mode: the editors' unit first, the calendar's after it.
    const auto choosers = m_pPage->findChildren<QComboBox *>();
    QCOMPARE(choosers.size(), 2);
    for (QComboBox *chooser : choosers)
        chooser->setCurrentIndex(chooser->findText(QStringLiteral("Week")));

    QCOMPARE(point->editMode(), 2);
    QVERIFY(showsText(QStringLiteral("week 2024-05-13 to 2024-05-19")));
    QVERIFY(showsText(QStringLiteral("Selected: week 2024-05-13 to 2024-05-19")));
}

// Every picker is bounded to the archive, marks its recorded days and counts the weeks.
void tst_DemoPlaybackPage::pickersShowTheArchive()
{
    const QDate first = Now.date().addDays(-400);
    const QList<QDate> recorded = DemoPlaybackPage::recordedDays(first, Now.date());
    QVERIFY(recorded.size() > 250 && recorded.size() < 401);
    QCOMPARE(recorded.constFirst() >= first && recorded.constLast() <= Now.date(), true);

    auto *range = m_pPage->findChild<QDateTimeSectionEdit *>();
    auto *point = m_pPage->findChild<QDateTimePointEdit *>();
    QVERIFY(range && point);
    QCOMPARE(range->minimumDateTime(), QDateTime(first, QTime(0, 0)));
    QCOMPARE(range->maximumDateTime(), Now);
    QCOMPARE(point->minimumDateTime(), QDateTime(first, QTime(0, 0)));
    QCOMPARE(point->maximumDateTime(), Now);
    point->setDateTimePoint(Now.addSecs(1));
    QCOMPARE(point->dateTimePoint(), Now);

    const auto calendars = m_pPage->findChildren<QSelectCalendarWidget *>();
    QCOMPARE(calendars.size(), 4); // the page's, the point's and the range's two
    for (QSelectCalendarWidget *calendar : calendars) {
        QCOMPARE(calendar->markedDates(), recorded);
        QVERIFY(calendar->isWeekNumbersVisible());
    }
}

QTEST_MAIN(tst_DemoPlaybackPage)
#include "tst_demoplaybackpage.moc"
