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

#include <QObject>
#include <QSignalBlocker>
#include <QString>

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
