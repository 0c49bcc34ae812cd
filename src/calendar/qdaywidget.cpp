// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdaywidget.h"

#include "qlumofocus_p.h"

QDayWidget::QDayWidget(QWidget *parent, bool init)
    : QCalendarWidget(parent), m_nSelectDisplayMode(0)
{
    if (init)
        this->init();
}

int QDayWidget::selectDisplayMode() const
{
    return m_nSelectDisplayMode;
}

void QDayWidget::setSelectDisplayMode(int mode)
{
    m_nSelectDisplayMode = mode;
    updateCells();
}

void QDayWidget::init()
{
    connect(this, &QCalendarWidget::currentPageChanged, this,
            &QDayWidget::handleCurrentPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QDayWidget::handleSelectionChanged);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, QDate date) const
#else
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
#endif
{
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != selectedDate() || !QLumoFocus::showsFocus(this))
        return;
    // The selected day is painted in the highlight colour: the frame takes the text's colour.
    QLumoFocus::paintFocusFrame(painter, rect.adjusted(1, 1, -1, -1),
                                palette().color(QPalette::HighlightedText));
}

void QDayWidget::handleCurrentPageChanged(int nYear, int nMonth)
{
    Q_UNUSED(nYear)
    Q_UNUSED(nMonth)
    showSelectedDate();
}

void QDayWidget::handleSelectionChanged()
{
    if (m_nSelectDisplayMode == 1)
        updateCells();
}
