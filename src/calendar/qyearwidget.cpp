// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qyearwidget.h"

#include "application/qlumotheme_p.h"

#include <QDate>
#include <QPointer>

#include <limits>

namespace {

const int RowCount = 3;
const int ColumnCount = 4;
const int CellCount = RowCount * ColumnCount;
// The farthest limits whose decade page, with its margin cells and the next and previous
// pages, still has int years.
const int LowestYear = std::numeric_limits<int>::min() / 10 * 10 + 10;
const int HighestYear = std::numeric_limits<int>::max() / 10 * 10 - 10;

} // namespace

QYearWidget::QYearWidget(QWidget *parent)
    : QGridWidget(RowCount, ColumnCount, parent),
      m_nMinimumYear(1900),
      m_nMaximumYear(2099),
      m_nBaseYear(1900)
{
    setSelectedYear(baseYear(QDate::currentDate().year()));
    // Connected last, so that the first selection is not reported.
    connect(this, &QGridWidget::selectionChanged, this, &QYearWidget::yearChanged);
    QLumoThemePrivate::dressNew(this);
}

int QYearWidget::selectedYear()
{
    // No usable current cell reads as 0.
    return currentCellData().toInt();
}

void QYearWidget::setSelectedYear(int year)
{
    if (year < m_nMinimumYear || year > m_nMaximumYear)
        return;
    const int oldYear = selectedYear();
    m_nBaseYear = baseYear(year);
    updateCell(m_nBaseYear);

    const int cell = year - m_nBaseYear + 1;
    int row = 0;
    int column = 0;
    currentCell(row, column);
    if (oldYear == year) {
        // The year stays, only its cell may move to the new page: no yearChanged.
        // Another listener of the cell's move may delete the page.
        const QPointer<QYearWidget> alive(this);
        disconnect(this, &QGridWidget::selectionChanged, this, &QYearWidget::yearChanged);
        setCurrentCell(cell / ColumnCount, cell % ColumnCount);
        if (alive)
            connect(this, &QGridWidget::selectionChanged, this, &QYearWidget::yearChanged);
    } else if (index(row, column) == cell) {
        // The grid does not report an unchanged cell, though it now holds another year.
        Q_EMIT yearChanged();
    } else {
        setCurrentCell(cell / ColumnCount, cell % ColumnCount);
    }
}

void QYearWidget::setMinimumYear(int year)
{
    year = qBound(LowestYear, year, HighestYear);
    m_nMinimumYear = year;
    if (year > m_nMaximumYear)
        setMaximumYear(year);
    if (selectedYear() < m_nMinimumYear)
        setSelectedYear(m_nMinimumYear);
}

void QYearWidget::setMaximumYear(int year)
{
    year = qBound(LowestYear, year, HighestYear);
    m_nMaximumYear = year;
    if (year < m_nMinimumYear)
        setMinimumYear(year);
    if (selectedYear() > m_nMaximumYear)
        setSelectedYear(m_nMaximumYear);
}

void QYearWidget::showNextPage()
{
    setSelectedYear(m_nBaseYear + 10);
}

void QYearWidget::showPreviousPage()
{
    setSelectedYear(m_nBaseYear - 10);
}

QPair<int, int> QYearWidget::currentYearSection()
{
    return qMakePair(qMax(m_nMinimumYear, m_nBaseYear), qMin(m_nBaseYear + 9, m_nMaximumYear));
}

int QYearWidget::baseYear(int year)
{
    return year / 10 * 10;
}

void QYearWidget::updateCell(int base)
{
    for (int i = 0; i < CellCount; ++i) {
        const int year = base - 1 + i;
        if (year >= m_nMinimumYear && year <= m_nMaximumYear)
            setCell(i / ColumnCount, i % ColumnCount, QString::number(year), QVariant(year));
        else
            setCell(i / ColumnCount, i % ColumnCount, QString(), QVariant());
    }
    update();
}
