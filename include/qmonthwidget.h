// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONTHWIDGET_H
#define QMONTHWIDGET_H

#include "qgridwidget.h"
#include "qlumocontrol_global.h"

#include <QDate>
#include <QStringList>

/*!
    \class QMonthWidget
    \brief The month page of the selection calendar: the twelve months of a year on a 3 x 4 grid.

    Months outside the minimum and maximum dates (compared by year and month only) are blank and
    cannot be clicked. A host selects with setSelectedMonth(), reads selectedMonth() and is told
    by monthChanged() whenever the selected cell moves to another month.
*/
class QLUMOCONTROL_EXPORT QMonthWidget : public QGridWidget
{
    Q_OBJECT

public:
    QMonthWidget(QWidget *parent = nullptr);

    int selectedMonth();
    void setSelectedMonth(int year, int month);

    void setMinimumDate(const QDate &date);
    void setMaximumDate(const QDate &date);

Q_SIGNALS:
    void monthChanged();

private:
    int compareMonth(const QDate &first, const QDate &second);
    bool isInLimits(const QDate &date);
    void updateCell(int year);

    QDate m_dateMinimum;
    QDate m_dateMaximum;
    int m_nYear;
    QStringList m_listMonthNames;
};

#endif // QMONTHWIDGET_H
