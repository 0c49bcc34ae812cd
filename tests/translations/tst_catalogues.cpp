// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumolocalenames_p.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Every shipped catalogue against the code: each text the code translates has a finished
// translation with the same placeholders, and the month and weekday names are the locale's.
class tst_Catalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void complete_data();
    void complete();
    void namesAreTheLocales_data();
    void namesAreTheLocales();

private:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        QString translation;
        QString type;
    };
    static QList<Message> readCatalogue(const QString &path);
    static void addLanguageRows();

    QList<Message> m_listSources;
};

namespace {

QString key(const QString &context, const QString &source, const QString &comment)
{
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    const QRegularExpression number(QStringLiteral("%[1-9]"));
    for (auto match = number.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

QList<tst_Catalogues::Message> tst_Catalogues::readCatalogue(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            Message message { context, QString(), QString(), QString(), QString() };
            while (reader.readNextStartElement()) {
                const auto part = reader.name();
                if (part == QLatin1String("source"))
                    message.source = reader.readElementText();
                else if (part == QLatin1String("comment"))
                    message.comment = reader.readElementText();
                else if (part == QLatin1String("translation")) {
                    message.type = reader.attributes().value(QLatin1String("type")).toString();
                    message.translation = reader.readElementText();
                } else
                    reader.skipCurrentElement();
            }
            messages.append(message);
        }
    }
    return messages;
}

void tst_Catalogues::initTestCase()
{
    // What the code translates today, read by lupdate from the sources themselves.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString extracted = directory.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(QLUMOCONTROL_LUPDATE),
                  { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral(QLUMOCONTROL_SOURCE_DIR "/src"),
                    QStringLiteral(QLUMOCONTROL_SOURCE_DIR "/include"), QStringLiteral("-ts"),
                    extracted });
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    m_listSources = readCatalogue(extracted);
    // The calendar's names alone are more than 80 texts.
    QVERIFY(m_listSources.size() > 80);
}

void tst_Catalogues::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    const QStringList languages =
        QString::fromLatin1(QLUMOCONTROL_LANGUAGES).split(QLatin1Char(','));
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Catalogues::complete_data()
{
    addLanguageRows();
}

void tst_Catalogues::complete()
{
    QFETCH(QString, language);
    const QString path =
        QStringLiteral(QLUMOCONTROL_SOURCE_DIR "/translations/qlumocontrol_%1.ts").arg(language);
    QHash<QString, Message> catalogue;
    for (const Message &message : readCatalogue(path))
        catalogue.insert(key(message.context, message.source, message.comment), message);
    QVERIFY2(!catalogue.isEmpty(), qPrintable(path));

    QStringList faults;
    for (const Message &source : qAsConst(m_listSources)) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(source.context, source.source);
        const auto found = catalogue.constFind(key(source.context, source.source, source.comment));
        if (found == catalogue.constEnd())
            faults.append(where + QStringLiteral(": missing"));
        else if (!found->type.isEmpty() || found->translation.isEmpty())
            faults.append(where + QStringLiteral(": not finished"));
        else if (placeholders(found->translation) != placeholders(source.source))
            faults.append(
                where + QStringLiteral(": placeholders differ in \"%1\"").arg(found->translation));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_Catalogues::namesAreTheLocales_data()
{
    addLanguageRows();
}

void tst_Catalogues::namesAreTheLocales()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("qlumocontrol_") + language,
                            QStringLiteral(QLUMOCONTROL_TRANSLATIONS_DIR)));
    const QLocale locale(language);
    for (const QLumoLocaleNames::Entry &entry : QLumoLocaleNames::Entries) {
        const QString name = translator.translate(
            entry.context, entry.text.source, *entry.text.comment ? entry.text.comment : nullptr);
        QCOMPARE(name, QLumoLocaleNames::localeName(locale, entry.kind, entry.number));
    }
}

QTEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_catalogues.moc"
