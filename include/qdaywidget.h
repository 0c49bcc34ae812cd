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

    While the day page takes no focus and its parent (the selection calendar) has it, the
    selected day carries a focus frame.
*/
class QLUMOCONTROL_EXPORT QDayWidget : public QCalendarWidget
{
    Q_OBJECT

public:
    QDayWidget(QWidget *parent = nullptr, bool init = true);

    int selectDisplayMode() const;
    void setSelectDisplayMode(int mode);

protected:
    void init();

    /*!
        Paints the cell as QCalendarWidget does, then the focus frame around the selected day
        while the page, or the parent that takes its keys, has the focus.
    */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
#else
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
#endif

private Q_SLOTS:
    void handleCurrentPageChanged(int nYear, int nMonth);
    void handleSelectionChanged();

private:
    int m_nSelectDisplayMode;
};

#endif // QDAYWIDGET_H
