// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDAYWIDGET_H
#define QDAYWIDGET_H

#include "qlumocontrol_global.h"

#include <QCalendarWidget>

/*!
    \class QDayWidget
    \brief The day page of the selection calendar: a calendar that keeps the month of its
    selected date shown.

    Any page change that does not come with a new selection (the mouse wheel, for one) is undone.
    The select display mode tells whether single days (0) or whole weeks (1) are selected; in
    mode 1 every selection change repaints all cells, so that a subclass's paintCell() can mark
    the whole week. A subclass that needs its own set-up passes init = false and calls init() at
    the end of its constructor.
*/
class QLUMOCONTROL_EXPORT QDayWidget : public QCalendarWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the day page with the given \a parent in select display mode 0. When \a init is
        true the constructor calls init(); a subclass that needs its own set-up first passes false
        and calls init() at the end of its own constructor. Until init() runs the page moves freely
        like any QCalendarWidget.
    */
    explicit QDayWidget(QWidget *parent = nullptr, bool init = true);

    /*!
        Returns the select display mode: 0 when single days are selected, 1 when whole weeks are.
    */
    int selectDisplayMode() const;
    /*!
        Sets the select display mode, 0 for days or 1 for weeks, and repaints every cell. Other
        values are stored and behave like 0. In mode 1 every selection change repaints all cells.
    */
    void setSelectDisplayMode(int mode);

protected:
    /*!
        Connects the page to its own signals, so that the month of the selected date stays shown
        and week mode repaints. The constructor calls it when its init argument is true; otherwise
        the subclass calls it once.
    */
    void init();

private Q_SLOTS:
    void handleCurrentPageChanged(int nYear, int nMonth);
    void handleSelectionChanged();

private:
    int m_nSelectDisplayMode;
};

#endif // QDAYWIDGET_H
