// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumotranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

bool QLumoTranslator::install(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    // One library translator at a time: a second call switches the language.
    static QPointer<QTranslator> installed;
    delete installed.data();

    auto *translator = new QTranslator(application);
    if (!translator->load(locale, QStringLiteral("qlumocontrol"), QStringLiteral("_"),
                          QStringLiteral(":/qlumocontrol/translations"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
