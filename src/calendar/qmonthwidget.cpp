// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qmonthwidget.h"

#include "application/qlumotheme_p.h"
#include "calendar/qcalendarmarks_p.h"
#include "qlumolocalenames_p.h"

#include <limits>

namespace {

// Shows the twelve months of one year as a grid and keeps the selected month between a minimum and
// a maximum date. Cell i, counted row by row, holds month i + 1 as its data, or a null text when
// the month lies outside the limits, which the base grid refuses to select. Selecting a month
// refills the cells for its year, renews the marks and then moves the current cell. A limit that
// would exclude the selection moves it to the limit's own month.
const int RowCount = 3;
const int ColumnCount = 4;
const int MonthCount = RowCount * ColumnCount;

} // namespace

QMonthWidget::QMonthWidget(QWidget *parent)
    : QGridWidget(RowCount, ColumnCount, parent),
      m_dateMinimum(1900, 1, 1),
      m_dateMaximum(2099, 12, 31),
      m_nYear(0),
      m_listMonthNames(QLumoLocaleNames::names("QMonthWidget", QLumoLocaleNames::MonthName)),
      m_listMonthShortNames(QLumoLocaleNames::shorterNames(
          "QMonthWidget", QLumoLocaleNames::ShortMonthName, QLumoLocaleNames::MonthName)),
      m_listMonthNarrowNames(QLumoLocaleNames::shorterNames(
          "QMonthWidget", QLumoLocaleNames::NarrowMonthName, QLumoLocaleNames::MonthName))
{
    const QDate today = QDate::currentDate();
    // Needs the limits set above, because setSelectedMonth() checks against them.
    setSelectedMonth(today.year(), today.month());
    // Connected last, so that the first selection is not reported.
    connect(this, &QGridWidget::selectionChanged, this, &QMonthWidget::monthChanged);
    QLumoThemePrivate::dressNew(this);
}

int QMonthWidget::selectedMonth()
{
    // No usable current cell reads as 0.
    return currentCellData().toInt();
}

void QMonthWidget::setSelectedMonth(int year, int month)
{
    // An invalid date (month 13, say) reads as year 0, month 0: inside limits before year 0.
    const QDate first(year, month, 1);
    if (!first.isValid() || !isInLimits(first))
        return;
    // The cells must be filled first: setCurrentCell() refuses a cell whose text is still null
    // from the year shown before.
    updateCell(year);
    // Month 7 is cell 6, which is row 6 / 4 = 1, column 6 % 4 = 2.
    setCurrentCell((month - 1) / ColumnCount, (month - 1) % ColumnCount);
    m_nYear = year;
}

void QMonthWidget::setMinimumDate(const QDate &date)
{
    // Stored before the other limit is adjusted, so that the nested setMaximumDate() finds the two
    // equal and does not call back. With limits in 2000 and 2010, a minimum in 2020 moves the
    // maximum there too.
    m_dateMinimum = date;
    if (date > m_dateMaximum)
        setMaximumDate(date);
    // Without a selection the month is 0 and the date invalid, which compares as year 0, month 0.
    if (compareMonth(QDate(m_nYear, selectedMonth(), 1), m_dateMinimum) < 0)
        setSelectedMonth(m_dateMinimum.year(), m_dateMinimum.month());
}

void QMonthWidget::setMaximumDate(const QDate &date)
{
    m_dateMaximum = date;
    if (date < m_dateMinimum)
        setMinimumDate(date);
    if (compareMonth(QDate(m_nYear, selectedMonth(), 1), m_dateMaximum) > 0)
        setSelectedMonth(m_dateMaximum.year(), m_dateMaximum.month());
}

void QMonthWidget::setMarkedDates(const QList<QDate> &dates)
{
    m_listMarkedDates = QCalendarMarks::normalized(dates);
    updateMarks(m_nYear);
}

QList<QDate> QMonthWidget::markedDates() const
{
    return m_listMarkedDates;
}

int QMonthWidget::compareMonth(const QDate &first, const QDate &second)
{
    // In 64 bits: years at the ends of QDate's range are further apart than an int holds.
    const qint64 months =
        (qint64(first.year()) - second.year()) * 12 + (first.month() - second.month());
    // Clamping keeps the sign, which is what the callers test; a plain conversion could lose it.
    return int(qBound(qint64(std::numeric_limits<int>::min()), months,
                      qint64(std::numeric_limits<int>::max())));
}

bool QMonthWidget::isInLimits(const QDate &date)
{
    return compareMonth(date, m_dateMinimum) >= 0 && compareMonth(date, m_dateMaximum) <= 0;
}

void QMonthWidget::updateCell(int year)
{
    for (int i = 0; i < MonthCount; ++i) {
        const int row = i / ColumnCount;
        const int column = i % ColumnCount;
        if (isInLimits(QDate(year, i + 1, 1))) {
            // setCell() comes first because it clears the shorter forms. The number stored as data
            // is what selectedMonth() returns.
            setCell(row, column, m_listMonthNames.at(i), QVariant(i + 1));
            setCellShortText(row, column, m_listMonthShortNames.at(i));
            setCellNarrowText(row, column, m_listMonthNarrowNames.at(i));
        } else
            setCell(row, column, QString(), QVariant());
    }
    updateMarks(year);
    update();
}

void QMonthWidget::updateMarks(int year)
{
    for (int i = 0; i < MonthCount; ++i) {
        // Only the month's days within the limits count, as only they can be picked.
        const QDate first(year, i + 1, 1);
        // The length comes from the month itself, so February 2024 ends on the 29th. With a
        // minimum of 15 March, a mark on 10 March does not mark the March cell, as the range
        // starts on the 15th.
        const QDate last = first.addDays(first.daysInMonth() - 1);
        setCellMarked(i / ColumnCount, i % ColumnCount,
                      QCalendarMarks::holdsMark(m_listMarkedDates, qMax(first, m_dateMinimum),
                                                qMin(last, m_dateMaximum)));
    }
}
