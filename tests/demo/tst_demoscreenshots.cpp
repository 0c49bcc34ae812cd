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
    for (const char *name : { "monitor-wall", "camera-list", "playback-search", "snapshot-viewer",
                              "dialogs", "tables" })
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
