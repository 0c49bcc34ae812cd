// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QLumoTranslator>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The one call that installs the library's own catalogue, compiled into the library, for a
// locale: the polished English one, the Chinese one, or none.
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

    const QStringList english = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    QTest::newRow("en_US") << "en_US" << true << english
                           << QStringList({ "Total: 300", "Page", "of 13" }) << "Previous";
    QTest::newRow("en_GB") << "en_GB" << true << english
                           << QStringList({ "Total: 300", "Page", "of 13" }) << "Previous";
    QTest::newRow("zh_CN") << "zh_CN" << true
                           << QStringList(
                                  { "周日", "周一", "周二", "周三", "周四", "周五", "周六" })
                           << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    // Simplified Chinese outside China reads the zh_CN catalogue; Traditional does not.
    QTest::newRow("zh_SG") << "zh_SG" << true
                           << QStringList(
                                  { "周日", "周一", "周二", "周三", "周四", "周五", "周六" })
                           << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    QTest::newRow("zh_Hans_HK") << "zh_Hans_HK" << true
                                << QStringList(
                                       { "周日", "周一", "周二", "周三", "周四", "周五", "周六" })
                                << QStringList({ "共 300 条", "第", "/ 13 页" }) << "上一个";
    const QStringList source = { "Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday" };
    QTest::newRow("de_DE: no catalogue")
        << "de_DE" << false << source << QStringList({ "Total 300", "The", "/ 13 Page" })
        << "Previous";
    QTest::newRow("zh_TW: no catalogue")
        << "zh_TW" << false << source << QStringList({ "Total 300", "The", "/ 13 Page" })
        << "Previous";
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
    QCOMPARE(weekdays().first(), QStringLiteral("周日"));
}

void tst_QLumoTranslator::secondCallReplacesFirst()
{
    QVERIFY(QLumoTranslator::install(QLocale(QStringLiteral("zh_CN"))));
    QVERIFY(QLumoTranslator::install(QLocale(QStringLiteral("en_US"))));
    QCOMPARE(weekdays().first(), QStringLiteral("Sun"));
    // A locale without a catalogue removes the one installed before.
    QVERIFY(!QLumoTranslator::install(QLocale(QStringLiteral("de_DE"))));
    QCOMPARE(weekdays().first(), QStringLiteral("Sunday"));
}

QTEST_MAIN(tst_QLumoTranslator)
#include "tst_qlumotranslator.moc"
