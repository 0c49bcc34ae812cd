// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QLumoTheme>
#include <QPageNumberBar>
#include <QYearWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

// The shipped theme: applied with one call, following the palette, and still overridden by the
// host's own rules.
class tst_Theme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void pagingButtonsGetIcons();
    void iconSetFollowsPalette();
    void fieldsDrawFrameAndFocusFrame();
    void pagesFollowPalette();
    void popupStaysOpaque();
    void hostRulesOverrideTheme();
    void applyingAgainReplacesTheTheme_data();
    void applyingAgainReplacesTheTheme();
};

namespace {

QImage grabShown(QWidget *widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QImage();
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(40, 42, 46));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(28, 30, 33));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Mid, QColor(90, 94, 100));
    palette.setColor(QPalette::Highlight, QColor(60, 140, 220));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    return palette;
}

} // namespace

void tst_Theme::cleanup()
{
    qApp->setStyleSheet(QString());
    QApplication::setPalette(QPalette());
}

void tst_Theme::pagingButtonsGetIcons()
{
    QPageNumberBar bar;
    const QList<QAbstractButton *> bare = bar.findChildren<QAbstractButton *>();
    QCOMPARE(bare.size(), 4);
    bar.ensurePolished();
    for (QAbstractButton *button : bare) {
        button->ensurePolished();
        QVERIFY(button->icon().isNull());
    }

    QLumoTheme::apply();
    for (const char *name : { "qlumo_pagingbar_first", "qlumo_pagingbar_previous",
                              "qlumo_pagingbar_next", "qlumo_pagingbar_last" }) {
        QAbstractButton *button = bar.findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->ensurePolished();
        QVERIFY2(!button->icon().isNull(), name);
        // The SVG is read: the icon renders to a pixmap with content.
        const QImage image = button->icon().pixmap(16, 16).toImage();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y).alpha() > 0;
        }
        QVERIFY2(drawn > 10, name);
    }
    QVERIFY(bar.findChild<QAbstractButton *>("qlumo_pagingbar_first")->icon().cacheKey() !=
            bar.findChild<QAbstractButton *>("qlumo_pagingbar_last")->icon().cacheKey());
}

void tst_Theme::iconSetFollowsPalette()
{
    const QString light = QLumoTheme::styleSheet(QPalette(Qt::white));
    const QString dark = QLumoTheme::styleSheet(darkPalette());
    QVERIFY(light.contains(QLatin1String(":/qlumocontrol/theme/icons/light/first.svg")));
    QVERIFY(dark.contains(QLatin1String(":/qlumocontrol/theme/icons/dark/first.svg")));
    QVERIFY(!light.contains(QLatin1String("@icons@")));
    // Both sets are compiled in and differ in colour.
    const QImage lightIcon =
        QIcon(QStringLiteral(":/qlumocontrol/theme/icons/light/next.svg")).pixmap(16, 16).toImage();
    const QImage darkIcon =
        QIcon(QStringLiteral(":/qlumocontrol/theme/icons/dark/next.svg")).pixmap(16, 16).toImage();
    QVERIFY(!lightIcon.isNull() && !darkIcon.isNull());
    QVERIFY(lightIcon.pixelColor(8, 8).lightness() < darkIcon.pixelColor(8, 8).lightness());
}

void tst_Theme::fieldsDrawFrameAndFocusFrame()
{
    QLumoTheme::apply();
    QWidget window;
    auto *field = new QDateTimePointEdit(&window);
    auto *other = new QDateTimePointEdit(&window);
    field->setEditMode(6);
    field->setGeometry(10, 10, 240, 30);
    other->setGeometry(10, 50, 240, 30);
    window.resize(260, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    const QImage image = field->grab().toImage();
    const QPalette palette = field->palette();
    // The frame in the palette's mid colour, the edit area in its base colour.
    QCOMPARE(image.pixelColor(0, 15).rgb(), palette.color(QPalette::Mid).rgb());
    QCOMPARE(image.pixelColor(60, 2).rgb(), palette.color(QPalette::Base).rgb());

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTRY_COMPARE(field->grab().toImage().pixelColor(0, 15).rgb(),
                 palette.color(QPalette::Highlight).rgb());
}

void tst_Theme::pagesFollowPalette()
{
    QApplication::setPalette(darkPalette());
    QLumoTheme::apply();
    QYearWidget years;
    years.setGridVisible(true);
    years.resize(196, 168);
    const QImage image = grabShown(&years);
    QVERIFY(!image.isNull());
    QCOMPARE(years.currentCellColor(), QColor(60, 140, 220));
    QCOMPARE(years.cellColor(), QColor(28, 30, 33));
    // The first of the decade is current: cell (0, 1); cell (0, 0) is a plain one.
    QCOMPARE(image.pixelColor(49 + 4, 4), QColor(60, 140, 220));
    QCOMPARE(image.pixelColor(4, 4), QColor(28, 30, 33));
}

void tst_Theme::popupStaysOpaque()
{
    QLumoTheme::apply();
    QDateTimePointPopup popup;
    const QImage image = grabShown(&popup);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
}

void tst_Theme::hostRulesOverrideTheme()
{
    // A rule already in the application's sheet comes after the theme's, and wins.
    qApp->setStyleSheet(QStringLiteral("QPopupBox { border: 1px solid rgb(255, 0, 0); }"));
    QLumoTheme::apply();
    QVERIFY(qApp->styleSheet().endsWith(QLatin1String("rgb(255, 0, 0); }")));
    QWidget window;
    auto *field = new QDateTimePointEdit(&window);
    field->setGeometry(0, 0, 240, 30);
    field->setFocusPolicy(Qt::NoFocus);
    window.resize(240, 30);
    grabShown(&window);
    QCOMPARE(field->grab().toImage().pixelColor(0, 15).rgb(), QColor(255, 0, 0).rgb());

    // So does a widget's own sheet.
    QPageNumberBar bar;
    bar.setStyleSheet(QStringLiteral("#qlumo_pagingbar_first { qproperty-icon: none; }"));
    bar.ensurePolished();
    auto *first = bar.findChild<QAbstractButton *>("qlumo_pagingbar_first");
    auto *last = bar.findChild<QAbstractButton *>("qlumo_pagingbar_last");
    first->ensurePolished();
    last->ensurePolished();
    QVERIFY(first->icon().isNull());
    QVERIFY(!last->icon().isNull());
}

void tst_Theme::applyingAgainReplacesTheTheme_data()
{
    // The host's rules before the first apply(), and those it puts in front of the sheet after.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inFront");
    const QString rule = QStringLiteral("QLabel { color: rgb(1, 2, 3); }");
    QTest::newRow("host rules after the theme") << rule << QString();
    QTest::newRow("a host rule put in front") << QString() << rule;
    QTest::newRow("rules on both sides")
        << rule << QStringLiteral("QLineEdit { color: rgb(4, 5, 6); }");
}

void tst_Theme::applyingAgainReplacesTheTheme()
{
    QFETCH(QString, before);
    QFETCH(QString, inFront);
    qApp->setStyleSheet(before);
    QLumoTheme::apply();
    if (!inFront.isEmpty())
        qApp->setStyleSheet(inFront + QLatin1Char('\n') + qApp->styleSheet());
    QApplication::setPalette(darkPalette());
    QLumoTheme::apply();
    const QString sheet = qApp->styleSheet();
    QCOMPARE(sheet.count(QLatin1String("#qlumo_pagingbar_first")), 1);
    QVERIFY(sheet.contains(QLatin1String("icons/dark/")));
    QVERIFY(!sheet.contains(QLatin1String("icons/light/")));
    QVERIFY(sheet.endsWith(before));
    QVERIFY(sheet.contains(inFront));
}

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
