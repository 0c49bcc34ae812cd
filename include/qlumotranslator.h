// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOTRANSLATOR_H
#define QLUMOTRANSLATOR_H

#include "qlumocontrol_global.h"

#include <QLocale>

/*!
    \class QLumoTranslator
    \brief Installs the library's translation catalogue for a locale.

    The catalogues (Simplified Chinese, and an English one that polishes the source texts) are
    compiled into the library, so a host needs no path: it calls install() once, before it
    creates the widgets, as it does for its own translator.

    \snippet docs/snippets/qlumotranslator.cpp example
*/
class QLUMOCONTROL_EXPORT QLumoTranslator
{
public:
    /*!
        Installs the library's catalogue for \a locale, by default the application's locale
        (QLocale()), on the application, and removes the one an earlier call installed. The
        catalogue is found by the locale's UI languages, as QTranslator::load() finds it
        (zh_CN, en_US and en_GB find theirs); failing that, the first UI language whose language
        and script a catalogue is written in picks that one (zh_SG and zh_Hans_HK find the
        Simplified Chinese catalogue, zh_TW finds none). Returns true when a catalogue was installed
       and false when the library has none for the locale (the source texts then show) or there is
        no QCoreApplication. The translator is owned by the application object.
    */
    static bool install(const QLocale &locale = QLocale());
};

#endif // QLUMOTRANSLATOR_H
