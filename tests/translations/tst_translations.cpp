// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimeSectionPopup>
#include <QMonthWidget>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>

#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Loads the Simplified Chinese catalogue built with the library and checks that the widgets
// show its texts: each context the library translates has a widget here.
class tst_Translations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pageNumberBar();
    void selectCalendarWidget();
    void monthWidget();
    void sectionPopup();

private:
    QTranslator m_translator;
};

// Collects the text of every label below the widget, nested ones included, whether or not it is
// shown. The list is a snapshot, so it must be taken again after the widget changes.
static QStringList labelTexts(const QWidget &widget)
{
    QStringList texts;
    const auto labels = widget.findChildren<QLabel *>();
    for (const QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

// Qt Test runs this first and skips the test functions if it fails, so a missing catalogue gives
// one clear failure.
void tst_Translations::initTestCase()
{
    QVERIFY2(m_translator.load(QStringLiteral("qlumocontrol_zh_CN"),
                               QStringLiteral(QLUMOCONTROL_TRANSLATIONS_DIR)),
             "qlumocontrol_zh_CN.qm not found in the build tree");
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void tst_Translations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void tst_Translations::pageNumberBar()
{
    QPageNumberBar bar;
    QStringList texts = labelTexts(bar);
    QVERIFY2(texts.contains(QStringLiteral("共 0 条")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("第")));
    QVERIFY(texts.contains(QStringLiteral("/ 0 页")));

    // The texts with numbers go through the catalogue as well.
    bar.setPageMaxItemCount(10);
    // 25 records at 10 per page need 3 pages, the last holding 5.
    bar.setRecordCount(25);
    texts = labelTexts(bar);
    QVERIFY2(texts.contains(QStringLiteral("共 25 条")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("/ 3 页")));
}

void tst_Translations::selectCalendarWidget()
{
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 9, 15));

    const QStringList weekdays = labelTexts(calendar);
    for (const char *name :
         { "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六" })
        QVERIFY2(weekdays.contains(QString::fromUtf8(name)), qPrintable(weekdays.join('|')));

    // The title's month button shows the translated abbreviation ("Sept" in English).
    QStringList buttons;
    const auto pushButtons = calendar.findChildren<QPushButton *>();
    for (const QPushButton *button : pushButtons)
        buttons.append(button->text());
    QVERIFY2(buttons.contains(QStringLiteral("9月")), qPrintable(buttons.join('|')));
}

void tst_Translations::monthWidget()
{
    QMonthWidget months;
    QCOMPARE(months.cellText(0, 0), QStringLiteral("一月"));
    // Cells run row by row, four to a row: row 2, column 1 is index 2 * 4 + 1 = 9, counted from
    // zero, hence October.
    QCOMPARE(months.cellText(2, 1), QStringLiteral("十月"));
    QCOMPARE(months.cellText(2, 3), QStringLiteral("十二月"));
}

void tst_Translations::sectionPopup()
{
    QDateTimeSectionPopup popup;
    const QStringList texts = labelTexts(popup);
    QVERIFY2(texts.contains(QStringLiteral("开始时间")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("结束时间")));
}

// Provides main() with the application object that widgets need; the moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
