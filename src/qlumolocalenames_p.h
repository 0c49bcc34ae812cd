// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOLOCALENAMES_P_H
#define QLUMOLOCALENAMES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the calendar pages, the
// catalogues' name generator and their tests, and may change without notice.
//

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>

// The month and weekday names the calendar draws, in every form it may draw them. Their
// translations are not typed by hand: translations/localenames.cpp writes them into the
// catalogues from the locale data Qt carries, by the Kind of each entry, so that a catalogue's
// short and narrow forms are of the same language as its full names.
namespace QLumoLocaleNames {

enum Kind { MonthName, ShortMonthName, NarrowMonthName, DayName, ShortDayName, NarrowDayName };

struct Entry
{
    const char *context;
    // The source text and its disambiguation, "" for none, as lupdate reads them.
    struct
    {
        const char *source;
        const char *comment;
    } text;
    Kind kind;
    // 1 ... 12 for months, Qt's 1 (Monday) ... 7 (Sunday) for weekdays.
    int number;
};

// clang-format off
const Entry Entries[] = {
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "January", ""), MonthName, 1 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "February", ""), MonthName, 2 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "March", ""), MonthName, 3 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "April", ""), MonthName, 4 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "May", ""), MonthName, 5 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "June", ""), MonthName, 6 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "July", ""), MonthName, 7 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "August", ""), MonthName, 8 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "September", ""), MonthName, 9 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "October", ""), MonthName, 10 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "November", ""), MonthName, 11 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "December", ""), MonthName, 12 },
    // The page's short forms are the title bar's abbreviations, so that the two agree.
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Jan", "short month name"), ShortMonthName, 1 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Feb", "short month name"), ShortMonthName, 2 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Mar", "short month name"), ShortMonthName, 3 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Apr", "short month name"), ShortMonthName, 4 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "May", "short month name"), ShortMonthName, 5 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Jun", "short month name"), ShortMonthName, 6 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Jul", "short month name"), ShortMonthName, 7 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Aug", "short month name"), ShortMonthName, 8 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Sept", "short month name"), ShortMonthName, 9 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Oct", "short month name"), ShortMonthName, 10 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Nov", "short month name"), ShortMonthName, 11 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "Dec", "short month name"), ShortMonthName, 12 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "J", "narrow name of January"), NarrowMonthName, 1 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "F", "narrow name of February"), NarrowMonthName, 2 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "M", "narrow name of March"), NarrowMonthName, 3 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "A", "narrow name of April"), NarrowMonthName, 4 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "M", "narrow name of May"), NarrowMonthName, 5 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "J", "narrow name of June"), NarrowMonthName, 6 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "J", "narrow name of July"), NarrowMonthName, 7 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "A", "narrow name of August"), NarrowMonthName, 8 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "S", "narrow name of September"), NarrowMonthName, 9 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "O", "narrow name of October"), NarrowMonthName, 10 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "N", "narrow name of November"), NarrowMonthName, 11 },
    { "QMonthWidget", QT_TRANSLATE_NOOP3("QMonthWidget", "D", "narrow name of December"), NarrowMonthName, 12 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Jan", ""), ShortMonthName, 1 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Feb", ""), ShortMonthName, 2 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Mar", ""), ShortMonthName, 3 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Apr", ""), ShortMonthName, 4 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "May", ""), ShortMonthName, 5 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Jun", ""), ShortMonthName, 6 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Jul", ""), ShortMonthName, 7 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Aug", ""), ShortMonthName, 8 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Sept", ""), ShortMonthName, 9 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Oct", ""), ShortMonthName, 10 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Nov", ""), ShortMonthName, 11 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Dec", ""), ShortMonthName, 12 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Monday", ""), DayName, 1 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Tuesday", ""), DayName, 2 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Wednesday", ""), DayName, 3 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Thursday", ""), DayName, 4 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Friday", ""), DayName, 5 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Saturday", ""), DayName, 6 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Sunday", ""), DayName, 7 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Mon", "short weekday name"), ShortDayName, 1 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Tue", "short weekday name"), ShortDayName, 2 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Wed", "short weekday name"), ShortDayName, 3 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Thu", "short weekday name"), ShortDayName, 4 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Fri", "short weekday name"), ShortDayName, 5 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Sat", "short weekday name"), ShortDayName, 6 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "Sun", "short weekday name"), ShortDayName, 7 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "M", "narrow name of Monday"), NarrowDayName, 1 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "T", "narrow name of Tuesday"), NarrowDayName, 2 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "W", "narrow name of Wednesday"), NarrowDayName, 3 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "T", "narrow name of Thursday"), NarrowDayName, 4 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "F", "narrow name of Friday"), NarrowDayName, 5 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "S", "narrow name of Saturday"), NarrowDayName, 6 },
    { "QSelectCalendarWidget", QT_TRANSLATE_NOOP3("QSelectCalendarWidget", "S", "narrow name of Sunday"), NarrowDayName, 7 },
};
// clang-format on

// The entry's text in the language of the installed catalogues; the English source where none
// translates it, so that an untranslated page stays English in every form.
inline QString translated(const Entry &entry)
{
    return QCoreApplication::translate(entry.context, entry.text.source,
                                       *entry.text.comment ? entry.text.comment : nullptr);
}

// The translated names of one kind in one context, by number: January ... December, or
// Monday ... Sunday.
inline QStringList names(const char *context, Kind kind)
{
    QStringList list;
    for (const Entry &entry : Entries) {
        if (entry.kind == kind && qstrcmp(entry.context, context) == 0)
            list.append(translated(entry));
    }
    return list;
}

// The short or narrow names of a kind for a page whose full names are of fullKind: empty
// strings where the catalogue translates the full names but not these (a host's own catalogue
// of an older version), since shortening them in English would put two languages on one page.
inline QStringList shorterNames(const char *context, Kind kind, Kind fullKind)
{
    const auto translatesAny = [context](Kind of) {
        for (const Entry &entry : Entries) {
            if (entry.kind == of && qstrcmp(entry.context, context) == 0 &&
                translated(entry) != QLatin1String(entry.text.source))
                return true;
        }
        return false;
    };
    QStringList list = names(context, kind);
    if (translatesAny(fullKind) && !translatesAny(kind))
        std::fill(list.begin(), list.end(), QString());
    return list;
}

// What the locale data says for an entry: the generator writes it, the tests compare with it.
// The names stand alone on the pages, hence the standalone forms.
inline QString localeName(const QLocale &locale, Kind kind, int number)
{
    switch (kind) {
    case MonthName:
        return locale.standaloneMonthName(number, QLocale::LongFormat);
    case ShortMonthName:
        return locale.standaloneMonthName(number, QLocale::ShortFormat);
    case NarrowMonthName:
        return locale.standaloneMonthName(number, QLocale::NarrowFormat);
    case DayName:
        return locale.standaloneDayName(number, QLocale::LongFormat);
    case ShortDayName:
        return locale.standaloneDayName(number, QLocale::ShortFormat);
    case NarrowDayName:
        return locale.standaloneDayName(number, QLocale::NarrowFormat);
    }
    return QString();
}

} // namespace QLumoLocaleNames

#endif // QLUMOLOCALENAMES_P_H
