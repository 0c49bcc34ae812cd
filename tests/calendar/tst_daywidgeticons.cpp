// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Calendars share one decoded pair of navigation arrows, and the host's call for cheap calendars
// changes nothing that can be seen. The last cases install the shared icons for the rest of the
// process, so they come last.

#include <qdatetimepointedit.h>
#include <qdaywidget.h>
#include <qselectcalendarwidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

QToolButton *previousButton(QCalendarWidget *calendar)
{
    return calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
}

QToolButton *nextButton(QCalendarWidget *calendar)
{
    return calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"));
}

// The icon's pixels at the sizes the style supplies.
QList<QImage> pixels(const QIcon &icon)
{
    QList<QImage> images;
    for (int size : { 16, 32, 128 })
        images.append(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    return images;
}

// What the application style gives a calendar for an arrow, decoded afresh.
QList<QImage> styleArrow(QStyle::StandardPixmap arrow, QWidget *calendar)
{
    return pixels(QApplication::style()->standardIcon(arrow, nullptr, calendar));
}

// A form of ordinary widgets and the library's editors, as the user sees it.
std::unique_ptr<QWidget> sampleForm()
{
    auto form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(form.get());
    layout->addWidget(new QPushButton(QStringLiteral("Apply"), form.get()));
    auto *combo = new QComboBox(form.get());
    combo->addItems({ QStringLiteral("Camera 1"), QStringLiteral("Camera 2") });
    layout->addWidget(combo);
    layout->addWidget(new QSpinBox(form.get()));
    layout->addWidget(new QCheckBox(QStringLiteral("Record"), form.get()));
    layout->addWidget(new QDateTimePointEdit(form.get()));
    auto *calendar = new QSelectCalendarWidget(form.get());
    calendar->setSelectedDate(QDate(2026, 3, 14));
    // It has no size hint of its own; its owners give it its size.
    calendar->setFixedSize(calendar->size());
    layout->addWidget(calendar);
    auto *day = new QDayWidget(form.get());
    day->setNavigationBarVisible(true);
    day->setSelectedDate(QDate(2026, 3, 14));
    layout->addWidget(day);
    form->resize(320, 700);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the sample form was not exposed");
    return form;
}

QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_DayWidgetIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calendarsShareTheStyleArrows_data();
    void calendarsShareTheStyleArrows();
    void styleSheetArrowsAreKept();
    void sharedIconsChangeNoLook();
    void sharedIconsKeepStyleSheet();
};

void tst_DayWidgetIcons::calendarsShareTheStyleArrows_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// Every calendar holds the same icon objects, which look as the style's own arrows, the previous
// button pointing against the reading direction.
void tst_DayWidgetIcons::calendarsShareTheStyleArrows()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    // Restored after the calendars are gone: a change of direction gives them new arrows.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QDayWidget first;
    QDayWidget second;
    QSelectCalendarWidget third;
    QDayWidget *inside = third.findChild<QDayWidget *>();
    QVERIFY(inside);

    const bool rtl = direction == Qt::RightToLeft;
    const QList<QCalendarWidget *> later = { &second, inside };
    for (QCalendarWidget *calendar : later) {
        QCOMPARE(previousButton(calendar)->icon().cacheKey(),
                 previousButton(&first)->icon().cacheKey());
        QCOMPARE(nextButton(calendar)->icon().cacheKey(), nextButton(&first)->icon().cacheKey());
        QCOMPARE(pixels(previousButton(calendar)->icon()),
                 styleArrow(rtl ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft, calendar));
        QCOMPARE(pixels(nextButton(calendar)->icon()),
                 styleArrow(rtl ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight, calendar));
    }
}

// A style sheet can give some calendars arrows of their own; those are not replaced by the arrows
// of calendars built before them.
void tst_DayWidgetIcons::styleSheetArrowsAreKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("left.png"));
    QVERIFY(red.save(file));

    qApp->setStyleSheet(
        QStringLiteral("QWidget#host QCalendarWidget { leftarrow-icon: url(%1); }").arg(file));
    const auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    QDayWidget plain;
    QWidget host;
    host.setObjectName(QStringLiteral("host"));
    QDayWidget styled(&host);

    QCOMPARE(previousButton(&styled)->icon().pixmap(16).toImage().pixelColor(8, 8),
             QColor(Qt::red));
    QVERIFY(previousButton(&plain)->icon().pixmap(16).toImage().pixelColor(8, 8) !=
            QColor(Qt::red));
}

// The host's call: the same pixels, for the library's widgets and Qt's own, before and after; a
// second call changes nothing; calendars built after it share the style's arrows.
void tst_DayWidgetIcons::sharedIconsChangeNoLook()
{
    std::unique_ptr<QWidget> form = sampleForm();
    const QImage before = rendered(form.get());
    const QPalette palette = QApplication::palette();

    QDayWidget::installSharedNavigationIcons();
    QStyle *installed = QApplication::style();
    QDayWidget::installSharedNavigationIcons();
    QCOMPARE(QApplication::style(), installed);
    QCOMPARE(QApplication::palette(), palette);

    QCOMPARE(rendered(form.get()), before);
    std::unique_ptr<QWidget> built = sampleForm();
    QCOMPARE(rendered(built.get()), before);

    QDayWidget first;
    QDayWidget second;
    QCOMPARE(previousButton(&second)->icon().cacheKey(), previousButton(&first)->icon().cacheKey());
    QCOMPARE(pixels(previousButton(&second)->icon()), styleArrow(QStyle::SP_ArrowLeft, &second));
    QCOMPARE(pixels(nextButton(&second)->icon()), styleArrow(QStyle::SP_ArrowRight, &second));
}

// A style sheet set before the call stays in force, and calendars under it keep its arrows.
void tst_DayWidgetIcons::sharedIconsKeepStyleSheet()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString sheet =
        QStringLiteral("QPushButton { background: rgb(0, 0, 255); border: none; }");
    qApp->setStyleSheet(sheet);
    QDayWidget::installSharedNavigationIcons();
    QCOMPARE(qApp->styleSheet(), sheet);

    QPushButton button;
    button.resize(40, 20);
    QCOMPARE(rendered(&button).pixelColor(20, 10), QColor(0, 0, 255));
    // The arrows still come shared, from beneath the style sheet.
    QDayWidget first;
    QDayWidget second;
    QCOMPARE(previousButton(&second)->icon().cacheKey(), previousButton(&first)->icon().cacheKey());
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(tst_DayWidgetIcons)
#include "tst_daywidgeticons.moc"
