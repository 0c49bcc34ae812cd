// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomonitorwidget.h"
#include "demostylegallery.h"
#include "demowindow.h"

#include <QLumoTranslator>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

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
        QStringLiteral("Render every page into <dir>/<page>.png, and the look of the widgets"
                       " bare and themed, light and dark, into <dir>/styling-*.png; then exit."),
        QStringLiteral("dir"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Show the library's texts in <language>, e.g. zh_CN or en_US."),
        QStringLiteral("language"));
    const QCommandLineOption noTheme(
        QStringLiteral("no-theme"),
        QStringLiteral("Show the bare library, without its default theme."));
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette."));
    parser.addOption(screenshot);
    parser.addOption(language);
    parser.addOption(noTheme);
    parser.addOption(dark);
#ifdef QLUMOCONTROL_DEMO_VIDEO
    const QCommandLineOption rtsp(
        QStringLiteral("rtsp"),
        QStringLiteral("Play the stream at <url> in every cell of the monitor wall instead of the "
                       "demo clips; give it more than once for several streams."),
        QStringLiteral("url"));
    parser.addOption(rtsp);
#endif
    parser.process(app);

#ifdef QLUMOCONTROL_DEMO_VIDEO
    QStringList videoUrls = parser.values(rtsp);
    if (videoUrls.isEmpty()) {
        const QDir clips(QStringLiteral(QLUMOCONTROL_DEMO_CLIPS_DIR));
        for (const QString &clip : clips.entryList({ QStringLiteral("*.mp4") }, QDir::Files))
            videoUrls.append(clips.filePath(clip));
    }
    // Pictures are taken at once, before a stream delivers its first frame: they show the drawn
    // cameras, so that they are the same at every run.
    if (!parser.isSet(screenshot))
        DemoMonitorWidget::setVideoUrls(videoUrls);
#endif

    QTranslator qtTranslator;
    if (parser.isSet(language)) {
        const QString lang = parser.value(language);
        // The library's catalogues are compiled into it.
        if (!QLumoTranslator::install(QLocale(lang))) {
            QTextStream(stderr) << "No QLumoControl translation for " << lang << '\n';
            return 2;
        }
        // Qt's own texts (standard dialog buttons) follow when Qt's catalogue is installed.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 renamed QLibraryInfo::location() to path().
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
        const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
        if (qtTranslator.load(QStringLiteral("qtbase_") + lang, qtTranslations))
            QApplication::installTranslator(&qtTranslator);
        // The demo then follows the language's locale as a host would: its dates, its
        // direction and the first day of its week.
        QLocale::setDefault(QLocale(lang));
        QApplication::setLayoutDirection(QLocale().textDirection());
        DemoStyleGallery::setFirstDayOfWeek(QLocale().firstDayOfWeek());
    }

    if (parser.isSet(dark))
        QApplication::setPalette(DemoStyleGallery::darkPalette());
    const bool themed = !parser.isSet(noTheme);
    DemoStyleGallery::setThemed(themed);

    DemoWindow window;
    window.resize(1000, 620);
    window.show();

    if (!parser.isSet(screenshot))
        return app.exec();

    QString error;
    if (!window.saveScreenshots(parser.value(screenshot), &error) ||
        !DemoStyleGallery::save(parser.value(screenshot), themed, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}
