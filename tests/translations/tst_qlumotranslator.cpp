// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QLumoTranslator>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The one call that installs the library's own catalogue, compiled into the library, for a
// locale: the polished English one, one of the other languages, or none.
class tst_QLumoTranslator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void install_data();
    void install();
    void defaultsToApplicationLocale();
    void secondCallReplacesFirst();
};

namespace {

QStringList labelTexts(const QWidget &widget)
{
    QStringList texts;
    const auto labels = widget.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

QStringList weekdays()
{
    QSelectCalendarWidget calendar;
    QStringList texts;
    const auto labels = calendar.findChildren<QLabel *>("qlumo_calendar_weekday");
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

} // namespace

void tst_QLumoTranslator::cleanup()
{
    QLumoTranslator::install(QLocale::c());
    QLocale::setDefault(QLocale::c());
}

void tst_QLumoTranslator::install_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("weekdays");
    QTest::addColumn<QStringList>("pagingTexts");
    QTest::addColumn<QString>("previousToolTip");

    // The labels keep the full names; they draw a shorter form where these do not fit.
    const QStringList source = { "Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday" };
    QTest::newRow("en_US") << "en_US" << true << source
                           << QStringList({ "Total: 300", "Page", "of 13" }) << "Previous";
    QTest::newRow("en_GB") << "en_GB" << true << source
                           << QStringList({ "Total: 300", "Page", "of 13" }) << "Previous";
    QTest::newRow("zh_CN") << "zh_CN" << true
                           << QStringList({ "星期日", "星期一", "星期二", "星期三", "星期四",
                                            "星期五", "星期六" })
                           << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    QTest::newRow("de_AT") << "de_AT" << true
                           << QStringList({ "Sonntag", "Montag", "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag" })
                           << QStringList({ "Gesamt: 300", "Seite", "von 13" }) << "Zurück";
    QTest::newRow("sv_SE: no catalogue")
        << "sv_SE" << false << source << QStringList({ "Total 300", "The", "/ 13 Page" })
        << "Previous";
    // Simplified Chinese outside China reads the zh_CN catalogue; Traditional has its own.
    QTest::newRow("zh_SG") << "zh_SG" << true
                           << QStringList({ "星期日", "星期一", "星期二", "星期三", "星期四",
                                            "星期五", "星期六" })
                           << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    QTest::newRow("zh_Hans_HK") << "zh_Hans_HK" << true
                                << QStringList({ "星期日", "星期一", "星期二", "星期三", "星期四",
                                                 "星期五", "星期六" })
                                << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    QTest::newRow("zh_TW") << "zh_TW" << true
                           << QStringList({ "星期日", "星期一", "星期二", "星期三", "星期四",
                                            "星期五", "星期六" })
                           << QStringList({ "共 300 筆", "第", "/ 13 頁" }) << "上一個";
    QTest::newRow("C: no catalogue")
        << "C" << false << source << QStringList({ "Total 300", "The", "/ 13 Page" }) << "Previous";
}

void tst_QLumoTranslator::install()
{
    QFETCH(QString, locale);
    QFETCH(bool, installed);
    QFETCH(QStringList, weekdays);
    QFETCH(QStringList, pagingTexts);
    QFETCH(QString, previousToolTip);

    QCOMPARE(QLumoTranslator::install(QLocale(locale)), installed);
    QCOMPARE(::weekdays(), weekdays);

    QPageNumberBar bar;
    bar.setPageMaxItemCount(24);
    bar.setRecordCount(300);
    const QStringList texts = labelTexts(bar);
    for (const QString &text : pagingTexts)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));

    QSelectCalendarWidget calendar;
    QCOMPARE(calendar.findChild<QPushButton *>("qlumo_calendar_previous")->toolTip(),
             previousToolTip);
}

void tst_QLumoTranslator::defaultsToApplicationLocale()
{
    QLocale::setDefault(QLocale(QStringLiteral("zh_CN")));
    QVERIFY(QLumoTranslator::install());
    QCOMPARE(weekdays().first(), QStringLiteral("星期日"));
}

void tst_QLumoTranslator::secondCallReplacesFirst()
{
    QVERIFY(QLumoTranslator::install(QLocale(QStringLiteral("zh_CN"))));
    QVERIFY(QLumoTranslator::install(QLocale(QStringLiteral("de_DE"))));
    QCOMPARE(weekdays().first(), QStringLiteral("Sonntag"));
    // A locale without a catalogue removes the one installed before.
    QVERIFY(!QLumoTranslator::install(QLocale(QStringLiteral("sv_SE"))));
    QCOMPARE(weekdays().first(), QStringLiteral("Sunday"));
}

QTEST_MAIN(tst_QLumoTranslator)
#include "tst_qlumotranslator.moc"
