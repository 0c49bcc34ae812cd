// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONTHWIDGET_H
#define QMONTHWIDGET_H

#include "qgridwidget.h"
#include "qlumocontrol_global.h"

#include <QDate>
#include <QList>
#include <QStringList>

/*!
    \class QMonthWidget
    \brief The month page of the selection calendar: the twelve months of a year on a 3 x 4 grid.

    Months outside the minimum and maximum dates (compared by year and month only) are blank and
    cannot be clicked. A host selects with setSelectedMonth(), reads selectedMonth() and is told
    by monthChanged() whenever the selected cell moves to another month.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qmonthwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QMonthWidget : public QGridWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the month page with the given \a parent: limits 1900-01-01 and 2099-12-31, the
        translated month names, and the current month selected, without monthChanged().
    */
    explicit QMonthWidget(QWidget *parent = nullptr);

    /*!
        Returns the selected month, 1 to 12, or 0 when the current cell is unusable.
    */
    int selectedMonth();
    /*!
        Shows the twelve months of \a year, blank outside the limits, and selects \a month (1 to
        12). Emits monthChanged() only when the selected cell moves, so a call that changes only the
        year emits nothing. A month outside the limits or an invalid month is ignored.
    */
    void setSelectedMonth(int year, int month);

    /*!
        Sets the lower limit; only its year and month count. A maximum before it is moved to it,
        and a selection before it becomes its month, with monthChanged() when the cell moves.
    */
    void setMinimumDate(const QDate &date);
    /*!
        Sets the upper limit; only its year and month count. A minimum after it is moved to it, and
        a selection after it becomes its month, with monthChanged() when the cell moves.
    */
    void setMaximumDate(const QDate &date);

    /*!
        Marks the months that hold one of \a dates within the limits (in any order; repeated
        and invalid dates count once or not at all) with a small triangle in their cell's corner
       (see QGridWidget::setCellMarked()); an empty list clears the marks. Only the cells whose mark
        changes are repainted. The page keeps its own sorted copy, which shares its data with
        \a dates when that is sorted already. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*!
        Returns the marked dates as the page keeps them: sorted, each once.
    */
    QList<QDate> markedDates() const;

Q_SIGNALS:
    /*!
        Emitted when the selected cell moves to another month, by setSelectedMonth(), the limits or
        a click. Read it with selectedMonth().
    */
    void monthChanged();

private:
    int compareMonth(const QDate &first, const QDate &second);
    bool isInLimits(const QDate &date);
    void updateCell(int year);
    void updateMarks(int year);

    QDate m_dateMinimum;
    QDate m_dateMaximum;
    int m_nYear;
    QStringList m_listMonthNames;
    QList<QDate> m_listMarkedDates;
    // Read with the full names, so that all forms are of one language.
    QStringList m_listMonthShortNames;
    QStringList m_listMonthNarrowNames;
};

#endif // QMONTHWIDGET_H
