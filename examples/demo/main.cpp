// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demowindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTranslator>

namespace {

// The library's catalogue: beside an installed demo first, then in the build tree.
bool loadLibraryTranslation(QTranslator &translator, const QString &language)
{
    const QString name = QStringLiteral("qlumocontrol_") + language;
    const QStringList directories = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/QLumoControl/translations")),
        QStringLiteral(QLUMOCONTROL_DEMO_TRANSLATIONS_DIR),
    };
    for (const QString &directory : directories) {
        if (translator.load(name, directory))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qlumocontrol-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A small surveillance client showing every QLumoControl widget."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render every page into <dir>/<page>.png and exit."), QStringLiteral("dir"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Show the library's texts in <language>, e.g. zh_CN."),
        QStringLiteral("language"));
    parser.addOption(screenshot);
    parser.addOption(language);
    parser.process(app);

    QTranslator libraryTranslator;
    QTranslator qtTranslator;
    if (parser.isSet(language)) {
        const QString lang = parser.value(language);
        if (!loadLibraryTranslation(libraryTranslator, lang)) {
            QTextStream(stderr) << "No QLumoControl translation for " << lang << '\n';
            return 2;
        }
        QApplication::installTranslator(&libraryTranslator);
        // Qt's own texts (standard dialog buttons) follow when Qt's catalogue is installed.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 renamed QLibraryInfo::location() to path().
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
        const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
        if (qtTranslator.load(QStringLiteral("qtbase_") + lang, qtTranslations))
            QApplication::installTranslator(&qtTranslator);
    }

    DemoWindow window;
    window.resize(1000, 620);
    window.show();

    if (!parser.isSet(screenshot))
        return app.exec();

    QString error;
    if (!window.saveScreenshots(parser.value(screenshot), &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}
