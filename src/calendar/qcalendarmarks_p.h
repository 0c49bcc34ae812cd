// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QCALENDARMARKS_P_H
#define QCALENDARMARKS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the calendar pages'
// implementations and may change without notice.
//

#include <QColor>
#include <QDate>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>

// The marked days of a calendar, kept as one sorted list of distinct valid dates: a page asks
// whether a span of days (a day, a month, a year) holds one with a binary search, whatever the
// number of marks, and every calendar and page given the same list shares its data.
namespace QCalendarMarks {

// The dates in ascending order, each once, without invalid dates. A list in that form already
// is returned as it is, sharing its data with the caller's.
inline QList<QDate> normalized(const QList<QDate> &dates)
{
    const bool valid =
        std::all_of(dates.cbegin(), dates.cend(), [](const QDate &date) { return date.isValid(); });
    if (valid &&
        std::adjacent_find(dates.cbegin(), dates.cend(), std::greater_equal<QDate>()) ==
            dates.cend())
        return dates;
    QList<QDate> sorted;
    sorted.reserve(dates.size());
    for (const QDate &date : dates) {
        if (date.isValid())
            sorted.append(date);
    }
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// The first mark on or after `from`, or a null date.
inline QDate firstFrom(const QList<QDate> &marks, const QDate &from)
{
    const auto found = std::lower_bound(marks.cbegin(), marks.cend(), from);
    return found == marks.cend() ? QDate() : *found;
}

// The last mark on or before `to`, or a null date.
inline QDate lastUntil(const QList<QDate> &marks, const QDate &to)
{
    const auto found = std::upper_bound(marks.cbegin(), marks.cend(), to);
    return found == marks.cbegin() ? QDate() : *(found - 1);
}

// Whether a mark lies in first ... last.
inline bool holdsMark(const QList<QDate> &marks, const QDate &first, const QDate &last)
{
    const QDate found = firstFrom(marks, first);
    return found.isValid() && found <= last;
}

// The box that `text` fills when drawn centred in `cell` with `metrics`: its advance across,
// from the cap height down to the baseline, which is as high as digits, capitals and, but for
// a fraction of a pixel, lower-case ascenders reach. It needs no glyph outlines.
inline QRectF textInk(const QFontMetricsF &metrics, const QRectF &cell, const QString &text)
{
    const qreal width = metrics.horizontalAdvance(text);
    const qreal baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    return QRectF(cell.center().x() - width / 2, baseline - metrics.capHeight(), width,
                  metrics.capHeight());
}

// The mark itself: a small right triangle folded into the cell's top trailing corner (top right,
// top left from right to left), scaled with the cell. It never covers the text inked at `ink`:
// where the text reaches into the corner the triangle shrinks, and where too little is left none is
// drawn.
inline void paint(QPainter *painter, const QRectF &cell, const QRectF &ink, const QColor &color,
                  bool rightToLeft)
{
    const qreal preferred =
        qBound(4.0, qreal(qRound(qMin(cell.width(), cell.height()) / 4.0)), 8.0);
    // The text's corner nearest to the cell's: the triangle's long side must pass outside it,
    // one pixel away.
    const qreal across = rightToLeft ? ink.left() - cell.left() : cell.right() - ink.right();
    const qreal down = ink.top() - cell.top();
    const qreal room =
        ink.isEmpty() || across < 0.0 || down < 0.0 ? preferred : across + down - 1.0;
    const qreal side = qMin(preferred, room);
    if (side < 3.0)
        return;
    // Drawn in whole device pixels inside the cell, one row of pixels a step narrower than the
    // one above: crisp at any scale, clear of the grid line beside a cell of fractional size,
    // and a few solid fills where an antialiased polygon would cost a path fill per cell.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal edge = rightToLeft ? std::ceil(cell.left() * ratio) / ratio
                                   : std::floor(cell.right() * ratio) / ratio;
    const qreal top = std::ceil(cell.top() * ratio) / ratio;
    const int rows = qRound(side * ratio);
    for (int row = 0; row < rows; ++row) {
        const qreal width = (rows - row) / ratio;
        painter->fillRect(
            QRectF(rightToLeft ? edge : edge - width, top + row / ratio, width, 1.0 / ratio),
            color);
    }
}

} // namespace QCalendarMarks

#endif // QCALENDARMARKS_P_H
