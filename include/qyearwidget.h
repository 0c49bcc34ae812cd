// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QYEARWIDGET_H
#define QYEARWIDGET_H

#include "qgridwidget.h"
#include "qlumocontrol_global.h"

#include <QDate>
#include <QList>
#include <QPair>

/*!
    \class QYearWidget
    \brief The year page of the selection calendar: a decade on a 3 x 4 grid.

    The page shows the decade of the selected year with one year of margin on each side; years
    outside the minimum and maximum year are blank and cannot be clicked. A host selects with
    setSelectedYear(), pages with showNextPage() and showPreviousPage(), and is told by
    yearChanged() whenever the selected year changes. Limits beyond the years an int page can
    hold (about two billion either way) are clamped to them.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qyearwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QYearWidget : public QGridWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the year page with the given \a parent: limits 1900 and 2099, and the first year
        of the current decade selected (2020 in 2026), without yearChanged().
    */
    explicit QYearWidget(QWidget *parent = nullptr);

    /*!
        Returns the selected year, or 0 when the current cell is unusable.
    */
    int selectedYear();
    /*!
        Selects \a year and shows its decade: the cells hold the decade with one year of margin on
        each side (for 2025: 2019 to 2030), blank outside the limits. Emits yearChanged() when the
        selected year changes, not when it stays. A year outside the limits is ignored.
    */
    void setSelectedYear(int year);

    /*!
        Sets the lowest selectable year; a maximum below it is raised to it, and a selection below
        it becomes \a year, with yearChanged(). The cells shown are rebuilt at the next selection.
        Years beyond about two billion either way are clamped.
    */
    void setMinimumYear(int year);
    /*!
        Sets the highest selectable year; a minimum above it is lowered to it, and a selection
        above it becomes \a year, with yearChanged(). The cells shown are rebuilt at the next
        selection. Years beyond about two billion either way are clamped.
    */
    void setMaximumYear(int year);

    /*!
        Selects the first year of the next decade, as setSelectedYear() does; ignored when that
        year lies beyond the maximum.
    */
    void showNextPage();
    /*!
        Selects the first year of the previous decade, as setSelectedYear() does; ignored when that
        year lies below the minimum.
    */
    void showPreviousPage();

    /*!
        Returns the first and last year of the decade shown that lie within the limits, without the
        margin cells: (2020, 2029) for the page of 2025 with the default limits.
    */
    QPair<int, int> currentYearSection();

    /*!
        Marks the years that hold one of \a dates, whole years counting whatever the limits (in
        any order; repeated and invalid dates count once or not at all) with a small triangle in
       their cell's corner (see QGridWidget::setCellMarked()); an empty list clears the marks. Only
       the cells whose mark changes are repainted. The page keeps its own sorted copy, which shares
       its data with \a dates when that is sorted already, so one list can mark many pages. Emits
       nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*!
        Returns the marked dates as the page keeps them: sorted, each once.
    */
    QList<QDate> markedDates() const;

Q_SIGNALS:
    /*!
        Emitted when the selected year changes, by setSelectedYear(), the limits, paging or a click
        on another year. Read it with selectedYear().
    */
    void yearChanged();

private:
    int baseYear(int year);
    void updateCell(int base);
    void updateMarks();

    int m_nMinimumYear;
    int m_nMaximumYear;
    int m_nBaseYear;
    QList<QDate> m_listMarkedDates;
};

#endif // QYEARWIDGET_H
