// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Writes the month and weekday names into translation sources from the locale data Qt carries,
// so that nobody types them: localenames <file.ts>... Each file's TS language attribute names
// the locale. Every other message is copied as it stands; run lupdate first, so that the
// messages exist. The qlumocontrol_localenames target runs it over the shipped catalogues.

#include "qlumolocalenames_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

const QLumoLocaleNames::Entry *findEntry(const QString &context, const QString &source,
                                         const QString &comment)
{
    for (const QLumoLocaleNames::Entry &entry : QLumoLocaleNames::Entries) {
        if (context == QLatin1String(entry.context) && source == QLatin1String(entry.text.source) &&
            comment == QLatin1String(entry.text.comment))
            return &entry;
    }
    return nullptr;
}

// Copies the file token by token and replaces the translation of every generated message.
bool writeNames(const QString &path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = input.readAll();
    input.close();

    QByteArray output;
    QXmlStreamReader reader(original);
    QXmlStreamWriter writer(&output);
    QLocale locale;
    QString context, source, comment;
    QString *reading = nullptr;
    bool inContextName = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("TS"))
                locale = QLocale(reader.attributes().value(QLatin1String("language")).toString());
            if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
            }
            inContextName = name == QLatin1String("name");
            reading = name == QLatin1String("source")
                ? &source
                : (name == QLatin1String("comment") ? &comment : nullptr);
            if (name == QLatin1String("translation")) {
                if (const auto *entry = findEntry(context, source, comment)) {
                    writer.writeTextElement(
                        QStringLiteral("translation"),
                        QLumoLocaleNames::localeName(locale, entry->kind, entry->number));
                    reader.skipCurrentElement();
                    continue;
                }
            }
        } else if (reader.isCharacters()) {
            if (inContextName)
                context = reader.text().toString();
            else if (reading)
                reading->append(reader.text());
        } else if (reader.isEndElement()) {
            inContextName = false;
            reading = nullptr;
        }
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(output);
    return file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList paths = application.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: localenames <file.ts>...\n");
        return 2;
    }
    for (const QString &path : paths) {
        if (!writeNames(path)) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
