// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QLumoTranslator reference page, compiled with the tests.
#include <QLocale>
#include <QLumoTranslator>

//! [example]
// The texts in the application's language, falling back to the polished English ones.
void installLibraryTexts()
{
    if (!QLumoTranslator::install())
        QLumoTranslator::install(QLocale(QLocale::English));
}
//! [example]
