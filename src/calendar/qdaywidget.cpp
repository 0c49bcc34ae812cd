// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdaywidget.h"

#include "qlumofocus_p.h"

#include <QLocale>
#include <QPainter>
#include <QStyle>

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

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, QDate date) const
#else
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
#endif
{
    if (m_nSelectDisplayMode == 1 && isInSelectedWeek(date)) {
        painter->save();
        painter->fillRect(rect, palette().brush(QPalette::Highlight));
        painter->setPen(palette().color(QPalette::HighlightedText));
        painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
        painter->restore();
    } else {
        // The item delegate keeps a focus-frame margin free at both sides of the text and
        // elides a day that does not fit in the rest: "…" at 12 pt in 28-pixel cells. Given a
        // rectangle that much wider and clipped back to the cell, it centres the day in the
        // whole cell.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        QCalendarWidget::paintCell(painter, rect.adjusted(-margin, 0, margin, 0), date);
        painter->restore();
    }
    // The selected day is painted in the highlight colour: the frame takes the text's colour.
    if (date == selectedDate() && QLumoFocus::showsFocus(this))
        QLumoFocus::paintFocusFrame(painter, rect.adjusted(1, 1, -1, -1),
                                    palette().color(QPalette::HighlightedText));
}

bool QDayWidget::isInSelectedWeek(const QDate &date) const
{
    const QDate selected = selectedDate();
    const QDate monday = qMax(selected.addDays(1 - selected.dayOfWeek()), minimumDate());
    const QDate sunday = qMin(selected.addDays(7 - selected.dayOfWeek()), maximumDate());
    return date >= monday && date <= sunday;
}
