// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demoplaybackpage.h"

#include <QDateTimePointEdit>
#include <QDateTimeSectionEdit>
#include <QSelectCalendarWidget>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds a search form and a calendar over a synthetic archive, and keeps three labels in step
// with what is picked. The constructor computes the archive's bounds and recorded days once and
// hands them to all three pickers, then connects signals that lead to the show functions. Those
// functions hold no state of their own: they read the pickers again on each call. Mode numbers are
// combo box indexes, and the editors, the calendar and weekMode share that numbering.
const QString textFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Edit mode and select mode 2 pick a whole week.
const int weekMode = 2;
// How far back the synthetic archive reaches.
const int archiveDays = 400;

QString weekText(const QPair<QDate, QDate> &week)
{
    return DemoPlaybackPage::tr("week %1 to %2")
        .arg(week.first.toString(Qt::ISODate), week.second.toString(Qt::ISODate));
}

} // namespace

// Both ends are included and the result is in ascending order; when first is later than last the
// list is empty.
QList<QDate> DemoPlaybackPage::recordedDays(const QDate &first, const QDate &last)
{
    QList<QDate> days;
    // The scatter depends only on the Julian day, so a date gives the same answer whatever range
    // is asked for. For 2024-01-01, day 2460311, the remainder is 89 and the day is recorded; for
    // 2024-01-03 it is 19, below 24, and the day is a gap.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // A fixed scatter of the days without recordings, about one in four.
        if ((day.toJulianDay() * 7919) % 97 >= 24)
            days.append(day);
    }
    return days;
}

DemoPlaybackPage::DemoPlaybackPage(QWidget *parent, const QDateTime &now)
    : QWidget(parent),
      m_pEditModeBox(new QComboBox(this)),
      m_pSectionEdit(new QDateTimeSectionEdit(this)),
      m_pPointEdit(new QDateTimePointEdit(this)),
      m_pCalendar(new QSelectCalendarWidget(this)),
      m_pSelectModeBox(new QComboBox(this)),
      m_pRangeLabel(new QLabel(this)),
      m_pPointLabel(new QLabel(this)),
      m_pCalendarLabel(new QLabel(this))
{
    // The position in this list is the mode number passed on by the combo boxes, so Week must stay
    // at index 2 to agree with weekMode.
    const QStringList editModes = { tr("Year"), tr("Month"),  tr("Week"),  tr("Day"),
                                    tr("Hour"), tr("Minute"), tr("Second") };
    m_pEditModeBox->addItems(editModes);
    // The calendar picks nothing finer than a day, so it gets only Year, Month, Week and Day, with
    // the same indexes.
    m_pSelectModeBox->addItems(editModes.mid(0, 4));

    // The archive: the days since its start that hold recordings, up to now. The pickers go
    // no further, mark the recorded days and count the weeks.
    const QDateTime archiveStart(now.date().addDays(-archiveDays), QTime(0, 0));
    const QList<QDate> recorded = recordedDays(archiveStart.date(), now.date());
    // A generic lambda, because the two editors are different classes that offer the same setters.
    const auto showArchive = [&](auto *edit) {
        edit->setMinimumDateTime(archiveStart);
        edit->setMaximumDateTime(now);
        edit->setMarkedDates(recorded);
        edit->setWeekNumbersVisible(true);
    };
    showArchive(m_pSectionEdit);
    showArchive(m_pPointEdit);
    m_pCalendar->setMinimumDate(archiveStart.date());
    m_pCalendar->setMaximumDate(now.date());
    m_pCalendar->setMarkedDates(recorded);
    m_pCalendar->setWeekNumbersVisible(true);

    const QDateTime midnight(now.date(), QTime(0, 0));
    // The first range runs from the start of today to now: with now at 14:30 it is 00:00 to 14:30.
    // Values follow the bounds set above, so they are chosen within them.
    m_pSectionEdit->setDateTimeSection(midnight, now);
    m_pPointEdit->setDateTimePoint(now);
    m_pCalendar->setSelectedDate(now.date());
    m_pSectionEdit->setMinimumSize(320, 28);
    m_pPointEdit->setMinimumSize(200, 28);
    // The calendar has its own fixed size; in a layout it must say so.
    m_pCalendar->setFixedSize(m_pCalendar->size());
    auto *search = new QGroupBox(tr("Search recordings"), this);
    auto *form = new QFormLayout(search);
    form->addRow(tr("Unit"), m_pEditModeBox);
    form->addRow(tr("Range"), m_pSectionEdit);
    form->addRow(tr("Chosen range"), m_pRangeLabel);
    form->addRow(tr("Jump to"), m_pPointEdit);
    form->addRow(tr("Chosen point"), m_pPointLabel);

    auto *calendarBox = new QGroupBox(tr("Calendar"), this);
    auto *calendarLayout = new QVBoxLayout(calendarBox);
    auto *selectRow = new QHBoxLayout;
    selectRow->addWidget(new QLabel(tr("Select"), calendarBox));
    selectRow->addWidget(m_pSelectModeBox);
    selectRow->addStretch();
    calendarLayout->addLayout(selectRow);
    calendarLayout->addWidget(m_pCalendar);
    calendarLayout->addWidget(m_pCalendarLabel);
    calendarLayout->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(search, 3, Qt::AlignTop);
    layout->addWidget(calendarBox, 2, Qt::AlignTop);

    connect(m_pSectionEdit, &QDateTimeSectionEdit::dateTimeSectionChanged, this,
            &DemoPlaybackPage::showRange);
    connect(m_pPointEdit, &QDateTimePointEdit::dateTimePointChanged, this,
            &DemoPlaybackPage::showPoint);
    connect(m_pEditModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DemoPlaybackPage::setEditMode);
    // Slots run in the order they were connected. The calendar must switch its mode before
    // showCalendarSelection() reads the selection back for the label.
    connect(m_pSelectModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pCalendar,
            &QSelectCalendarWidget::setSelectMode);
    connect(m_pSelectModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DemoPlaybackPage::showCalendarSelection);
    connect(m_pCalendar, &QSelectCalendarWidget::selectionChanged, this,
            &DemoPlaybackPage::showCalendarSelection);

    // A filled combo box starts at index 0, so these two calls change the index and, with the
    // connections already made, pass the modes on to the editors and the calendar.
    m_pEditModeBox->setCurrentIndex(6);
    m_pSelectModeBox->setCurrentIndex(3);
    setEditMode(6);
    // The range and the date were set before the connections existed, so the labels need this
    // first fill.
    showRange();
    showCalendarSelection();
}

// Both editors share one unit, so that the range and the jump point are edited at the same
// precision.
void DemoPlaybackPage::setEditMode(int mode)
{
    m_pSectionEdit->setEditMode(mode);
    m_pPointEdit->setEditMode(mode);
    // The mode leaves the values alone, but week mode writes the point out as its week.
    showPoint();
}

void DemoPlaybackPage::showRange()
{
    m_pRangeLabel->setText(tr("from %1 to %2")
                               .arg(m_pSectionEdit->beginDateTime().toString(textFormat),
                                    m_pSectionEdit->endDateTime().toString(textFormat)));
}

void DemoPlaybackPage::showPoint()
{
    // In week mode the label gives the first and last day of the week around the point; otherwise
    // it gives the point to the second, even when the unit is coarser.
    m_pPointLabel->setText(m_pPointEdit->editMode() == weekMode
                               ? weekText(m_pPointEdit->weekDayPointIn())
                               : m_pPointEdit->dateTimePoint().toString(textFormat));
}

void DemoPlaybackPage::showCalendarSelection()
{
    // The mode is read from the combo box, whose index 2 is the week entry.
    m_pCalendarLabel->setText(tr("Selected: %1")
                                  .arg(m_pSelectModeBox->currentIndex() == weekMode
                                           ? weekText(m_pCalendar->weekSelectedDayIn())
                                           : m_pCalendar->selectedDate().toString(Qt::ISODate)));
}
