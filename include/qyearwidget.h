// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QYEARWIDGET_H
#define QYEARWIDGET_H

#include "qgridwidget.h"
#include "qlumocontrol_global.h"

#include <QPair>

/*!
    \class QYearWidget
    \brief The year page of the selection calendar: a decade on a 3 x 4 grid.

    The page shows the decade of the selected year with one year of margin on each side; years
    outside the minimum and maximum year are blank and cannot be clicked. A host selects with
    setSelectedYear(), pages with showNextPage() and showPreviousPage(), and is told by
    yearChanged() whenever the selected year changes. Limits beyond the years an int page can
    hold (about two billion either way) are clamped to them.
*/
class QLUMOCONTROL_EXPORT QYearWidget : public QGridWidget
{
    Q_OBJECT

public:
    QYearWidget(QWidget *parent = nullptr);

    int selectedYear();
    void setSelectedYear(int year);

    void setMinimumYear(int year);
    void setMaximumYear(int year);

    void showNextPage();
    void showPreviousPage();

    QPair<int, int> currentYearSection();

Q_SIGNALS:
    void yearChanged();

private:
    int baseYear(int year);
    void updateCell(int base);

    int m_nMinimumYear;
    int m_nMaximumYear;
    int m_nBaseYear;
};

#endif // QYEARWIDGET_H
