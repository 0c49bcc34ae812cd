// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumotranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace {

const QString CatalogueDir = QStringLiteral(":/qlumocontrol/translations");
const QString CataloguePrefix = QStringLiteral("qlumocontrol_");

// QTranslator::load() finds a catalogue by the names of the UI languages and their shorter
// forms: zh_SG ("zh-Hans-SG") would look for zh_Hans_SG, zh_Hans and zh, never for zh_CN. Here
// the first UI language that a shipped catalogue writes, by language and script, picks it: zh_SG
// reads Simplified Chinese as zh_CN's catalogue does, and zh_TW, Traditional, does not.
QString catalogueOfLanguage(const QLocale &locale)
{
    const QDir dir(CatalogueDir);
    const QStringList files =
        dir.entryList({ CataloguePrefix + QStringLiteral("*.qm") }, QDir::Files, QDir::Name);
    for (const QString &language : locale.uiLanguages()) {
        const QLocale wanted(language);
        for (const QString &file : files) {
            const QLocale written(
                file.mid(CataloguePrefix.size(), file.size() - CataloguePrefix.size() - 3));
            if (written.language() == wanted.language() && written.script() == wanted.script())
                return dir.filePath(file);
        }
    }
    return {};
}

} // namespace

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
                          CatalogueDir)) {
        const QString catalogue = catalogueOfLanguage(locale);
        if (catalogue.isEmpty() || !translator->load(catalogue)) {
            delete translator;
            return false;
        }
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
