// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEFIELD_P_H
#define QDATETIMEFIELD_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the date-time editors'
// implementations and may change without notice.
//

#include <QDateTime>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <QTimeZone>

#include <array>

// What the point and the section editor do alike: the label's format per edit mode, the
// "first - last" text, the wiring of the popup to the label and the change test behind the
// editors' own change signals.
namespace QDateTimeField {

// The label's format for each edit mode, 0 year ... 6 second.
using DisplayFormats = std::array<const char *, 7>;

// Gives `format` the display format of `mode`. A mode outside the table leaves `format` as it
// was and returns false: the editor then keeps its label as well.
inline bool takeModeFormat(const DisplayFormats &formats, int mode, QString &format)
{
    if (mode < 0 || mode >= int(formats.size()))
        return false;
    format = QString::fromLatin1(formats[size_t(mode)]);
    return true;
}

// Both ends, each formatted with `format`, as "first - last"; the separator is not translated.
template<typename Value>
QString rangeText(const Value &first, const Value &last, const QString &format)
{
    return QStringLiteral("%1 - %2").arg(first.toString(format), last.toString(format));
}

// The local date-time of `date` at `time`. A time that the clocks skip (the hour lost when
// daylight saving starts) is no QDateTime at all: it is taken across the gap in the direction of
// the step that led into it, as QDateTimeEdit steps (01:30 + 1 h is 03:30, 03:30 - 1 h is
// 01:30), `direction` > 0 forwards.
inline QDateTime localDateTime(const QDate &date, const QTime &time, int direction)
{
    const QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // The wall time read as UTC, less the offset on one side of the gap: the offset before it
    // lands as far past the gap's end, the offset after it as far before its start. No zone
    // changes its offset twice within half a day.
    const qint64 wall = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch();
    const qint64 halfDay = 12 * 3600 * 1000;
    const qint64 side = direction > 0 ? wall - halfDay : wall + halfDay;
    const int offset = QDateTime::fromMSecsSinceEpoch(side).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wall - qint64(offset) * 1000);
}

// Stores `now` in `last`; true when that changed it.
template<typename Value> bool exchangeValue(Value &last, const Value &now)
{
    if (last == now)
        return false;
    last = now;
    return true;
}

// Writes the popup's first value into the editor's label, then lets every change of the popup
// rewrite it. The first value is where the editor starts, not a change: the editor's own
// change signal stays silent while it is taken.
template<typename Edit, typename Popup>
Popup *attachPopup(Edit *edit, Popup *popup, void (Popup::*popupChanged)(), void (Edit::*show)())
{
    {
        const QSignalBlocker silent(edit);
        (edit->*show)();
    }
    QObject::connect(popup, popupChanged, edit, show);
    return popup;
}

} // namespace QDateTimeField

#endif // QDATETIMEFIELD_P_H
