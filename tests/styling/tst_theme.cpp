// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDayWidget>
#include <QLumoTheme>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

// The shipped theme: applied with one call and removed with another, following the palette,
// touching the library's widgets alone and still overridden by the host's own rules.
class tst_Theme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void pagingButtonsGetIcons();
    void iconSetFollowsPalette();
    void pagesFollowPalette();
    void popupStaysOpaque();
    void hostRulesOverrideTheme();
    void applyingAgainReplacesTheTheme_data();
    void applyingAgainReplacesTheTheme();
    void hostWidgetsAreUntouched();
    void removeGivesBackTheLook();
    void calendarsStillShareArrows();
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
    QLumoTheme::remove();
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
    // The application's sheet, set before the theme or after it, wins over the theme's colours
    // and icons; the theme leaves the sheet as the host wrote it.
    const QString host = QStringLiteral("#qlumo_calendar_weekdays { background: rgb(255, 0, 0); }"
                                        "#qlumo_pagingbar_first { qproperty-icon: none; }");
    qApp->setStyleSheet(host);
    QPageNumberBar before;
    before.ensurePolished();
    QLumoTheme::apply();
    QCOMPARE(qApp->styleSheet(), host);
    QPageNumberBar after;
    QSelectCalendarWidget calendar;
    calendar.resize(220, 220);
    grabShown(&calendar);
    for (QPageNumberBar *bar : { &before, &after }) {
        auto *first = bar->findChild<QAbstractButton *>("qlumo_pagingbar_first");
        auto *last = bar->findChild<QAbstractButton *>("qlumo_pagingbar_last");
        first->ensurePolished();
        last->ensurePolished();
        QVERIFY(first->icon().isNull());
        QVERIFY(!last->icon().isNull());
    }
    auto *weekdays = calendar.findChild<QWidget *>("qlumo_calendar_weekdays");
    QVERIFY(weekdays);
    const QImage strip = weekdays->grab().toImage();
    QCOMPARE(strip.pixelColor(1, 1).rgb(), QColor(255, 0, 0).rgb());

    // So does a widget's own sheet.
    QPageNumberBar bar;
    bar.setStyleSheet(QStringLiteral("#qlumo_pagingbar_last { qproperty-icon: none; }"));
    bar.ensurePolished();
    auto *last = bar.findChild<QAbstractButton *>("qlumo_pagingbar_last");
    last->ensurePolished();
    QVERIFY(last->icon().isNull());
}

void tst_Theme::applyingAgainReplacesTheTheme_data()
{
    // The host's sheet before the first apply(), and a rule it puts in front after it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("inFront");
    const QString rule = QStringLiteral("QLabel { color: rgb(1, 2, 3); }");
    QTest::newRow("no host sheet") << QString() << QString();
    QTest::newRow("a host sheet") << rule << QString();
    QTest::newRow("a host rule put in front") << QString() << rule;
    QTest::newRow("rules on both sides")
        << rule << QStringLiteral("QLineEdit { color: rgb(4, 5, 6); }");
}

// After a change of palette the second apply() leaves the new colours and icons alone in place
// of the old ones, and the host's sheet as the host left it.
void tst_Theme::applyingAgainReplacesTheTheme()
{
    QFETCH(QString, before);
    QFETCH(QString, inFront);
    qApp->setStyleSheet(before);
    QSelectCalendarWidget calendar;
    QPageNumberBar bar;
    QLumoTheme::apply();
    const QString hostSheet = inFront.isEmpty() ? before : inFront + QLatin1Char('\n') + before;
    qApp->setStyleSheet(hostSheet);
    QApplication::setPalette(darkPalette());
    QLumoTheme::apply();

    QCOMPARE(qApp->styleSheet(), hostSheet);
    auto *first = bar.findChild<QAbstractButton *>("qlumo_pagingbar_first");
    first->ensurePolished();
    const QImage dark =
        QIcon(QStringLiteral(":/qlumocontrol/theme/icons/dark/first.svg")).pixmap(16, 16).toImage();
    QCOMPARE(first->icon().pixmap(16, 16).toImage(), dark);
    auto *years = calendar.findChild<QYearWidget *>();
    QVERIFY(years);
    QCOMPARE(years->cellColor(), QColor(28, 30, 33));
    QCOMPARE(years->currentCellColor(), QColor(60, 140, 220));
}

namespace {

// A host's window: its own button, tool button and line edit beside the library's paging bar
// and calendar.
struct HostWindow
{
    HostWindow()
    {
        auto *layout = new QHBoxLayout(&window);
        // No focus, so that no cursor blinks or focus frame comes and goes between grabs.
        for (QWidget *widget :
             std::initializer_list<QWidget *> { button, tool, edit, bar, calendar }) {
            layout->addWidget(widget);
            widget->setFocusPolicy(Qt::NoFocus);
        }
        button->setText(QStringLiteral("Record"));
        tool->setText(QStringLiteral("Snapshot"));
        edit->setText(QStringLiteral("Camera 12"));
        // Sizes of their own, whatever room the library's widgets take beside them.
        for (QWidget *widget : std::initializer_list<QWidget *> { button, tool, edit })
            widget->setFixedSize(100, 30);
        calendar->setFixedSize(calendar->size());
        window.resize(900, 240);
    }

    QList<QImage> host() const { return { grab(button), grab(tool), grab(edit) }; }
    QList<QImage> library() const { return { grab(bar), grab(calendar) }; }
    static QImage grab(QWidget *widget) { return widget->grab().toImage(); }

    QWidget window;
    QPushButton *button = new QPushButton;
    QToolButton *tool = new QToolButton;
    QLineEdit *edit = new QLineEdit;
    QPageNumberBar *bar = new QPageNumberBar;
    QSelectCalendarWidget *calendar = new QSelectCalendarWidget;
};

} // namespace

void tst_Theme::hostWidgetsAreUntouched()
{
    QStyle *style = QApplication::style();
    HostWindow window;
    grabShown(&window.window);
    const QList<QImage> host = window.host();
    const QList<QImage> library = window.library();

    QLumoTheme::apply();
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(QApplication::style(), style);
    for (QWidget *widget :
         std::initializer_list<QWidget *> { window.button, window.tool, window.edit }) {
        QCOMPARE(widget->style(), style);
        QVERIFY(!widget->testAttribute(Qt::WA_SetPalette));
        QVERIFY(!widget->testAttribute(Qt::WA_SetFont));
    }
    QCOMPARE(window.host(), host);
    const QList<QImage> themed = window.library();
    QVERIFY(themed.at(0) != library.at(0));
    QVERIFY(themed.at(1) != library.at(1));

    // A host window built while the theme is applied looks as one built without it.
    HostWindow later;
    grabShown(&later.window);
    QCOMPARE(later.host(), host);
}

void tst_Theme::removeGivesBackTheLook()
{
    HostWindow window;
    grabShown(&window.window);
    const QList<QImage> library = window.library();
    QLumoTheme::apply();
    QVERIFY(window.library() != library);
    QLumoTheme::remove();
    QCOMPARE(window.library(), library);
    // Nor are new widgets dressed.
    HostWindow later;
    grabShown(&later.window);
    QCOMPARE(later.library(), library);
}

// The theme sets no sheet, so the calendars' arrow icons are still shared.
void tst_Theme::calendarsStillShareArrows()
{
    QLumoTheme::apply();
    QDayWidget first;
    QSelectCalendarWidget second;
    QDayWidget *inside = second.findChild<QDayWidget *>();
    QVERIFY(inside);
    for (const char *name : { "qt_calendar_prevmonth", "qt_calendar_nextmonth" }) {
        const auto *own = first.findChild<QToolButton *>(QLatin1String(name));
        const auto *shared = inside->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY(own && shared);
        QCOMPARE(shared->icon().cacheKey(), own->icon().cacheKey());
    }
}

QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
