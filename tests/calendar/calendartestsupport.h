// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CALENDARTESTSUPPORT_H
#define CALENDARTESTSUPPORT_H

#include "contexttranslator.h"

#include <QDate>
#include <QGridWidget>

#include <QStringList>

// The texts of a 3 x 4 page, row by row, with "<null>" for an unusable cell.
inline QStringList pageCellTexts(QGridWidget &page)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i) {
        const QString text = page.cellText(i / 4, i % 4);
        texts.append(text.isNull() ? QStringLiteral("<null>") : text);
    }
    return texts;
}

// For the checks of a page that starts on today: a day that ended while the page was built
// leaves the check nothing to compare.
#define SKIP_IF_THE_DAY_CHANGED(today)                                                             \
    do {                                                                                           \
        if (QDate::currentDate() != (today))                                                       \
            QSKIP("the day changed while the page was built");                                     \
    } while (false)

#endif // CALENDARTESTSUPPORT_H
