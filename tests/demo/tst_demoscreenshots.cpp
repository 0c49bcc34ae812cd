// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Runs the demo's screenshot mode as scripts/demo.sh does without a display and checks that
// every page was rendered into its own PNG with real content.
class tst_DemoScreenshots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void page_data();
    void page();
    void stylingVariantsDiffer();
    void noThemeShowsTheBareLibrary();
    void unknownLanguageFails();

private:
    QTemporaryDir m_directory;
};

static int runDemo(const QStringList &arguments, QString *output)
{
    QProcess demo;
    demo.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    demo.setProcessEnvironment(environment);
    demo.start(QStringLiteral(QLUMOCONTROL_DEMO), arguments);
    if (!demo.waitForFinished(120000))
        return -1;
    *output = QString::fromLocal8Bit(demo.readAll());
    return demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
}

void tst_DemoScreenshots::initTestCase()
{
    QVERIFY(m_directory.isValid());
    QString output;
    const int exitCode = runDemo({ QStringLiteral("--screenshot"), m_directory.path() }, &output);
    QVERIFY2(exitCode == 0, qPrintable(output));
}

void tst_DemoScreenshots::page_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         { "monitor-wall", "camera-list", "playback-search", "snapshot-viewer", "dialogs", "tables",
           "styling-bare", "styling-theme", "styling-bare-dark", "styling-theme-dark" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_DemoScreenshots::page()
{
    QFETCH(QString, name);
    const QImage image(m_directory.filePath(name + QStringLiteral(".png")));
    QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(".png is missing or unreadable")));
    QVERIFY(image.width() >= 800 && image.height() >= 500);

    // A blank or failed render has a handful of colours; a page with content has many. The
    // sidebar on the left has text of its own, so only the page's side counts.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 64; y += 3) {
        for (int x = image.width() / 4; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 64, qPrintable(QString::number(colours.size())));
}

static double meanLightness(const QImage &image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4, ++count)
            sum += image.pixelColor(x, y).lightnessF();
    }
    return count ? sum / count : 0;
}

void tst_DemoScreenshots::stylingVariantsDiffer()
{
    const auto load = [this](const char *name) {
        return QImage(m_directory.filePath(QLatin1String(name) + QStringLiteral(".png")));
    };
    const QImage bare = load("styling-bare");
    const QImage theme = load("styling-theme");
    QVERIFY(!bare.isNull() && !theme.isNull());
    QVERIFY(bare != theme);
    // The dark pictures are drawn in the dark palette, with the theme and without.
    QVERIFY(meanLightness(load("styling-theme-dark")) < 0.5 * meanLightness(theme));
    QVERIFY(meanLightness(load("styling-bare-dark")) < 0.5 * meanLightness(bare));
}

void tst_DemoScreenshots::noThemeShowsTheBareLibrary()
{
    QTemporaryDir bare;
    QVERIFY(bare.isValid());
    QString output;
    QCOMPARE(runDemo({ QStringLiteral("--no-theme"), QStringLiteral("--screenshot"), bare.path() },
                     &output),
             0);
    // The paging bar's buttons carry the theme's icons only in the themed run.
    const QImage themed(m_directory.filePath(QStringLiteral("camera-list.png")));
    const QImage plain(bare.filePath(QStringLiteral("camera-list.png")));
    QVERIFY(!themed.isNull() && !plain.isNull());
    QVERIFY(themed != plain);
    // The styling pictures are the same set whichever look the window has.
    QCOMPARE(QImage(bare.filePath(QStringLiteral("styling-theme.png"))).size(),
             QImage(m_directory.filePath(QStringLiteral("styling-theme.png"))).size());
}

void tst_DemoScreenshots::unknownLanguageFails()
{
    QString output;
    QCOMPARE(
        runDemo({ QStringLiteral("--lang"), QStringLiteral("xx_XX"), QStringLiteral("--screenshot"),
                  m_directory.filePath(QStringLiteral("unused")) },
                &output),
        2);
    QVERIFY2(output.contains(QLatin1String("xx_XX")), qPrintable(output));
}

QTEST_MAIN(tst_DemoScreenshots)
#include "tst_demoscreenshots.moc"
