// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDateTimeSectionEdit>
#include <QDateTimeSectionPopup>
#include <QDayWidget>
#include <QLumoTranslator>
#include <QMonthWidget>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>
#include <QYearWidget>

#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "qlumolocalenames_p.h"
#include "textrecorder.h"

// What a host sees with no style sheet and no icons of its own: opaque popups, texts that fit
// their spaces in the locales the library ships for, arrows on the calendar's buttons, the whole
// selected week, and fields that look like fields. Run offscreen and under Xvfb, whose default
// fonts differ.
class tst_DefaultLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void popupsAreOpaque_data();
    void popupsAreOpaque();
    void hostSheetRoundsPopupCorners();
    void textsFit_data();
    void textsFit();
    void twoDigitDaysAtTwelvePoints();
    void calendarArrowButtons();
    void weekModePaintsWholeWeek();
    void fieldsDrawFrameArrowAndFocus();
    void shortenedCellShowsFullTextAsToolTip();
    void fullNamesOnlyCatalogueStaysInItsLanguage();
    void weekdaysRefitWhenTheFontChanges();
    void rowFormHoldsWhereAWiderFormFits();
};

namespace {

enum PopupKind { PointPopup, SectionPopup };

QWidget *createPopup(PopupKind kind)
{
    if (kind == PointPopup)
        return new QDateTimePointPopup;
    return new QDateTimeSectionPopup;
}

QImage shownImage(QWidget *widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QImage();
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int transparentPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) < 255;
    }
    return count;
}

// The day page's cells are drawn by a delegate; exposed here so that a cell can be painted
// onto an image and read back.
class PaintableDayWidget : public QDayWidget
{
public:
    using QDayWidget::paintCell;
};

QColor cellColour(const QDayWidget &day, const QDate &date)
{
    QImage image(28, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    static_cast<const PaintableDayWidget &>(day).paintCell(&painter, image.rect(), date);
    painter.end();
    return image.pixelColor(2, 2);
}

// Every widget whose texts the test measures, for one locale and its catalogue.
QList<QWidget *> widgetsToMeasure(QWidget *parent)
{
    QList<QWidget *> widgets;
    for (int mode : { 3, 1, 0, 2 }) {
        auto *calendar = new QSelectCalendarWidget(parent);
        calendar->setSelectMode(mode);
        // September has the longest name in most languages; 2024-09-29 shows six weeks.
        calendar->setSelectedDate(QDate(2024, 9, 29));
        widgets.append(calendar);
    }
    auto *months = new QMonthWidget(parent);
    months->setGridVisible(true);
    months->setFixedSize(196, 168);
    widgets.append(months);
    auto *years = new QYearWidget(parent);
    years->setGridVisible(true);
    years->setFixedSize(196, 168);
    widgets.append(years);
    widgets.append(new QDateTimePointPopup(parent));
    widgets.append(new QDateTimeSectionPopup(parent));
    auto *bar = new QPageNumberBar(parent);
    bar->setPageMaxItemCount(24);
    bar->setRecordCount(300);
    widgets.append(bar);
    auto *point = new QDateTimePointEdit(parent);
    point->setEditMode(6);
    widgets.append(point);
    widgets.append(new QDateTimeSectionEdit(parent));
    return widgets;
}

} // namespace

void tst_DefaultLook::cleanup()
{
    QLumoTranslator::install(QLocale::c());
    QLocale::setDefault(QLocale::c());
    QApplication::setFont(QFont());
}

void tst_DefaultLook::popupsAreOpaque_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("point popup") << int(PointPopup);
    QTest::newRow("section popup") << int(SectionPopup);
}

void tst_DefaultLook::popupsAreOpaque()
{
    QFETCH(int, kind);
    QScopedPointer<QWidget> popup(createPopup(PopupKind(kind)));
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    const QImage image = shownImage(popup.data());
    QVERIFY(!image.isNull());
    QCOMPARE(transparentPixels(image), 0);
    // The fill is the palette's window colour, where no child covers the background: the
    // corner above the first caption or the calendar's title bar.
    QCOMPARE(image.pixelColor(image.width() - 1, 0), popup->palette().color(QPalette::Window));
}

void tst_DefaultLook::hostSheetRoundsPopupCorners()
{
    // The captions over the two calendars leave the background visible at the top.
    QDateTimeSectionPopup popup;
    popup.setStyleSheet(QStringLiteral("#qlumo_popup_background { background: #204080;"
                                       " border: 2px solid #102040; border-radius: 10px; }"));
    const QImage image = shownImage(&popup);
    QVERIFY(!image.isNull());
    // The sheet's rounded border leaves the corners see-through, its border and background
    // show inside, and no window colour is filled under them.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
    QCOMPARE(image.pixelColor(0, 12), QColor(0x10, 0x20, 0x40));
    QCOMPARE(image.pixelColor(image.width() / 2 - 10, 4), QColor(0x20, 0x40, 0x80));
}

void tst_DefaultLook::textsFit_data()
{
    // The locale and whether the library has a catalogue for it: every shipped language, and
    // two that the library does not translate, whose pages stay English in every form.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("catalogue");
    QTest::newRow("C") << "C" << false;
    QTest::newRow("sv_SE") << "sv_SE" << false;
#ifdef QLUMOCONTROL_HAS_CATALOGUES
    const QStringList languages =
        QString::fromLatin1(QLUMOCONTROL_LANGUAGES).split(QLatin1Char(','));
    for (const QString &language : languages) {
        // The locale the language is most spoken in: de_DE, ar_EG, zh_TW ...
        const QString locale = QLocale(language).name();
        QTest::newRow(qPrintable(locale)) << locale << true;
    }
#endif
}

namespace {

// The forms a page may draw, full, short and narrow, each for every cell: the locale's names
// where the library has a catalogue, the English source texts where it has none.
QList<QStringList> nameForms(const char *context, QLumoLocaleNames::Kind full, bool catalogue)
{
    QList<QStringList> forms;
    for (int kind = full; kind < full + 3; ++kind) {
        QStringList form;
        for (const QLumoLocaleNames::Entry &entry : QLumoLocaleNames::Entries) {
            if (entry.kind != kind || qstrcmp(entry.context, context) != 0)
                continue;
            form.append(catalogue
                            ? QLumoLocaleNames::localeName(QLocale(), entry.kind, entry.number)
                            : QString::fromLatin1(entry.text.source));
        }
        std::sort(form.begin(), form.end());
        forms.append(form);
    }
    return forms;
}

// The texts as the user reads them: a text drawn in two fonts (the digit and the ideograph of
// "9月") arrives as two items, one where the other ends.
QStringList drawnTexts(QWidget *widget)
{
    QStringList texts;
    QRectF previous;
    for (const TextRecorder::Text &text : TextRecorder::record(widget)) {
        const bool continues = !texts.isEmpty() &&
            qAbs(text.extent.left() - previous.right()) < 1 &&
            qAbs(text.extent.bottom() - previous.bottom()) < 3;
        if (continues)
            texts.last().append(text.text);
        else
            texts.append(text.text);
        previous = text.extent;
    }
    return texts;
}

// The page draws one of the forms in all its cells, and so in one language only.
void verifyOneForm(QWidget *page, const QList<QStringList> &forms)
{
    QStringList drawn = drawnTexts(page);
    std::sort(drawn.begin(), drawn.end());
    QVERIFY2(forms.contains(drawn),
             qPrintable(QStringLiteral("%1 draws %2").arg(page->objectName(), drawn.join('|'))));
}

} // namespace

void tst_DefaultLook::textsFit()
{
    QFETCH(QString, locale);
    QFETCH(bool, catalogue);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(QLumoTranslator::install(), catalogue);

    QWidget window;
    window.setLayoutDirection(QLocale().textDirection());
    const QList<QWidget *> widgets = widgetsToMeasure(&window);
    for (QWidget *widget : widgets) {
        widget->setWindowFlags(Qt::Widget);
        widget->resize(widget->sizeHint().expandedTo(widget->size()));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (QWidget *widget : widgets) {
        const QList<TextRecorder::Text> texts = TextRecorder::record(widget);
        QVERIFY(!texts.isEmpty());
        const QString where = QString::fromLatin1(widget->metaObject()->className());
        for (const TextRecorder::Text &text : texts) {
            const QString what = QStringLiteral("%1: \"%2\" at %3..%4, clip %5..%6")
                                     .arg(where, text.text)
                                     .arg(text.extent.left())
                                     .arg(text.extent.right())
                                     .arg(text.clip.left())
                                     .arg(text.clip.right());
            QVERIFY2(!text.text.contains(QChar(0x2026)), qPrintable(what));
            QVERIFY2(text.extent.left() >= text.clip.left() - 0.5 &&
                         text.extent.right() <= text.clip.right() + 0.5,
                     qPrintable(what));
        }
        // The year and month pages draw every cell into one widget: each text must stay
        // inside its own cell, (c + 1) + c * w to (c + 1) * (w + 1), w = (196 - 1) / 4 - 1.
        if (qobject_cast<QGridWidget *>(widget)) {
            const double w = (widget->width() - 1.0) / 4 - 1.0;
            for (const TextRecorder::Text &text : texts) {
                const int column = int(text.extent.center().x() / (w + 1.0));
                QVERIFY2(text.extent.left() >= column + 1 + column * w - 0.5 &&
                             text.extent.right() <= (column + 1) * (w + 1.0) + 0.5,
                         qPrintable(text.text));
            }
        }
    }

    // One form of the names on each page, in the language of the catalogue, and the title's
    // month in the month page's short form.
    const QList<QStringList> monthForms =
        nameForms("QMonthWidget", QLumoLocaleNames::MonthName, catalogue);
    const QList<QStringList> dayForms =
        nameForms("QSelectCalendarWidget", QLumoLocaleNames::DayName, catalogue);
    for (QWidget *widget : widgets) {
        if (auto *months = qobject_cast<QMonthWidget *>(widget))
            verifyOneForm(months, monthForms);
        auto *calendar = qobject_cast<QSelectCalendarWidget *>(widget);
        if (!calendar)
            continue;
        if (auto *months = calendar->findChild<QMonthWidget *>(); months && months->isVisible())
            verifyOneForm(months, monthForms);
        if (auto *strip = calendar->findChild<QWidget *>("qlumo_calendar_weekdays");
            strip->isVisible()) {
            verifyOneForm(strip, dayForms);
            const QStringList title =
                drawnTexts(calendar->findChild<QPushButton *>("qlumo_calendar_month"));
            const int september = monthForms.at(1).indexOf(
                catalogue ? QLocale().standaloneMonthName(9, QLocale::ShortFormat)
                          : QStringLiteral("Sept"));
            QVERIFY(september >= 0);
            QCOMPARE(title, QStringList(monthForms.at(1).at(september)));
        }
    }
}

void tst_DefaultLook::twoDigitDaysAtTwelvePoints()
{
    QFont font = QApplication::font();
    font.setPointSize(12);
    QApplication::setFont(font);
    QSelectCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2024, 9, 29));
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    QDayWidget *day = calendar.findChild<QDayWidget *>();
    QStringList numbers;
    for (const TextRecorder::Text &text : TextRecorder::record(day))
        numbers.append(text.text);
    // 25 August ... 5 October: every day is drawn whole, two-digit ones included.
    QCOMPARE(numbers.size(), 42);
    for (int i = 0; i < numbers.size(); ++i) {
        const QDate date = QDate(2024, 8, 25).addDays(i);
        QCOMPARE(numbers.at(i), QString::number(date.day()));
    }
}

void tst_DefaultLook::calendarArrowButtons()
{
    QSelectCalendarWidget calendar;
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    const QList<QPushButton *> buttons = calendar.findChildren<QPushButton *>();
    QPushButton *previous = calendar.findChild<QPushButton *>("qlumo_calendar_previous");
    QPushButton *next = calendar.findChild<QPushButton *>("qlumo_calendar_next");
    QVERIFY(previous && next);
    QCOMPARE(buttons.indexOf(previous), 0);
    QCOMPARE(buttons.indexOf(next), 1);
    QCOMPARE(previous->toolTip(), QStringLiteral("Previous"));
    QCOMPARE(next->toolTip(), QStringLiteral("Next"));

    // A bare button of the same size is the look without the arrow; the arrows point apart.
    QPushButton bare;
    bare.resize(previous->size());
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    const QImage plain = bare.grab().toImage();
    const QImage left = previous->grab().toImage();
    const QImage right = next->grab().toImage();
    QVERIFY(previous->text().isEmpty() && previous->icon().isNull());
    QVERIFY(next->text().isEmpty() && next->icon().isNull());
    QVERIFY(left != plain);
    QVERIFY(right != plain);
    QVERIFY(left != right);
}

void tst_DefaultLook::weekModePaintsWholeWeek()
{
    QSelectCalendarWidget calendar;
    calendar.setSelectMode(2);
    calendar.setSelectedDate(QDate(2024, 3, 13));
    QDayWidget *day = calendar.findChild<QDayWidget *>();
    const QColor highlight = day->palette().color(QPalette::Highlight);

    // Monday 11 to Sunday 17 March, as weekSelectedDayIn() says; not the days around it.
    QCOMPARE(calendar.weekSelectedDayIn(), qMakePair(QDate(2024, 3, 11), QDate(2024, 3, 17)));
    for (int d = 11; d <= 17; ++d)
        QCOMPARE(cellColour(*day, QDate(2024, 3, d)), highlight);
    QVERIFY(cellColour(*day, QDate(2024, 3, 10)) != highlight);
    QVERIFY(cellColour(*day, QDate(2024, 3, 18)) != highlight);

    // The week is cut to the limits as the selection is.
    calendar.setMinimumDate(QDate(2024, 3, 12));
    QVERIFY(cellColour(*day, QDate(2024, 3, 11)) != highlight);
    QCOMPARE(cellColour(*day, QDate(2024, 3, 12)), highlight);

    calendar.setSelectMode(3);
    QVERIFY(cellColour(*day, QDate(2024, 3, 14)) != highlight);
}

void tst_DefaultLook::fieldsDrawFrameArrowAndFocus()
{
    QWidget window;
    auto *field = new QDateTimePointEdit(&window);
    field->setEditMode(6);
    auto *other = new QDateTimeSectionEdit(&window);
    field->setGeometry(10, 10, 240, field->sizeHint().height());
    other->setGeometry(10, 60, 240, other->sizeHint().height());
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    // The label lies inside the frame and clear of the arrow.
    QLabel *label = field->findChild<QLabel *>("qlumo_popupbox_label");
    QVERIFY(label);
    QVERIFY(label->contentsRect().left() > 0);
    QVERIFY(label->width() - label->contentsRect().right() > 10);
    QVERIFY(field->sizeHint().width() > label->fontMetrics().horizontalAdvance(label->text()));

    const QImage unfocused = field->grab().toImage();
    const QColor window_ = window.palette().color(QPalette::Window);
    const int middle = unfocused.height() / 2;
    // A frame at the left edge, and an arrow's dark pixels near the right end.
    QVERIFY(unfocused.pixelColor(0, middle) != window_ ||
            unfocused.pixelColor(1, middle) != window_);
    int arrowPixels = 0;
    for (int x = unfocused.width() - 20; x < unfocused.width() - 2; ++x) {
        for (int y = 2; y < unfocused.height() - 2; ++y)
            arrowPixels += unfocused.pixelColor(x, y).lightness() < 128;
    }
    QVERIFY(arrowPixels > 3);

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTRY_VERIFY(field->grab().toImage() != unfocused);
}

void tst_DefaultLook::shortenedCellShowsFullTextAsToolTip()
{
    // A weekday label drawing a short name keeps its text and offers it as the tooltip.
    QSelectCalendarWidget calendar;
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QLabel *sunday = calendar.findChild<QLabel *>("qlumo_calendar_weekday");
    QVERIFY(sunday);
    QCOMPARE(sunday->text(), QStringLiteral("Sunday"));
    QVERIFY(sunday->fontMetrics().horizontalAdvance(sunday->text()) > sunday->width());
    QTRY_COMPARE(sunday->toolTip(), QStringLiteral("Sunday"));

    // A month cell drawing "Sept" shows "September" when the mouse rests on it.
    QMonthWidget months;
    months.setGridVisible(true);
    months.resize(196, 168);
    months.setSelectedMonth(2024, 9);
    months.show();
    QVERIFY(QTest::qWaitForWindowExposed(&months));
    QCOMPARE(months.cellText(2, 0), QStringLiteral("September"));
    const QFontMetrics metrics = months.fontMetrics();
    const QString shown = months.cellDisplayText(2, 0, metrics, 47);
    QVERIFY(metrics.horizontalAdvance(shown) <= 47);
    if (shown == months.cellText(2, 0))
        QSKIP("September fits the cell at this font");
    // Shortened in the language of the text: the untranslated English abbreviation.
    QCOMPARE(shown, QStringLiteral("Sept"));
    const QPoint cell(20, 140);
    QHelpEvent help(QEvent::ToolTip, cell, months.mapToGlobal(cell));
    QApplication::sendEvent(&months, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("September"));
    QToolTip::hideText();
}

namespace {

// A host's catalogue of the month and weekday names: name() gives the translation of each
// entry, an empty one where the catalogue has none.
class NamesTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        for (const QLumoLocaleNames::Entry &entry : QLumoLocaleNames::Entries) {
            if (qstrcmp(entry.context, context) == 0 && qstrcmp(entry.text.source, source) == 0 &&
                qstrcmp(entry.text.comment, disambiguation ? disambiguation : "") == 0)
                return name(entry);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

protected:
    virtual QString name(const QLumoLocaleNames::Entry &entry) const = 0;
};

// A host's catalogue of an older version: it translates the full month and weekday names (into
// capitals, a language of its own here) and none of their shorter forms.
class FullNamesOnlyTranslator : public NamesTranslator
{
protected:
    QString name(const QLumoLocaleNames::Entry &entry) const override
    {
        const bool full =
            entry.kind == QLumoLocaleNames::MonthName || entry.kind == QLumoLocaleNames::DayName;
        return full ? QString::fromLatin1(entry.text.source).toUpper() : QString();
    }
};

bool hasLowerCase(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLower(); });
}

} // namespace

void tst_DefaultLook::fullNamesOnlyCatalogueStaysInItsLanguage()
{
    FullNamesOnlyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QSelectCalendarWidget calendar;
    QMonthWidget months;
    QCoreApplication::removeTranslator(&translator);
    months.setGridVisible(true);
    months.resize(196, 168);
    months.setSelectedMonth(2024, 9);
    calendar.show();
    months.show();
    QVERIFY(QTest::qWaitForWindowExposed(&months));

    // The capitals do not fit the cells, and no English abbreviation stands in for them.
    QCOMPARE(months.cellText(2, 0), QStringLiteral("SEPTEMBER"));
    const QFontMetrics metrics = months.fontMetrics();
    QVERIFY(metrics.horizontalAdvance(months.cellText(2, 0)) > 47);
    for (int cell = 0; cell < 12; ++cell) {
        const QString shown = months.cellDisplayText(cell / 4, cell % 4, metrics, 47);
        QVERIFY2(!hasLowerCase(shown), qPrintable(shown));
    }
    const QStringList weekdays =
        drawnTexts(calendar.findChild<QWidget *>("qlumo_calendar_weekdays"));
    QCOMPARE(weekdays.size(), 7);
    for (const QString &shown : weekdays)
        QVERIFY2(!hasLowerCase(shown), qPrintable(shown));
}

// The weekday names are measured once per font: a larger font shortens them again, a smaller one
// gives the full names back.
void tst_DefaultLook::weekdaysRefitWhenTheFontChanges()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QSelectCalendarWidget calendar;
    QWidget *weekdays = calendar.findChild<QWidget *>(QStringLiteral("qlumo_calendar_weekdays"));
    QVERIFY(weekdays);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    // The names drawn, each marked when it is wider than its label.
    const auto drawn = [weekdays] {
        QStringList texts;
        for (const TextRecorder::Text &text : TextRecorder::record(weekdays)) {
            const bool fits = text.extent.width() <= text.clip.width() + 0.5;
            texts << (fits ? text.text : text.text + QStringLiteral(" (cut)"));
        }
        return texts;
    };
    QFont font = calendar.font();
    font.setPixelSize(8);
    calendar.setFont(font);
    const QStringList small = drawn();
    font.setPixelSize(18);
    calendar.setFont(font);
    const QStringList large = drawn();
    font.setPixelSize(8);
    calendar.setFont(font);
    QCOMPARE(large.size(), 7);
    QVERIFY2(!large.join(QString()).contains(QLatin1String("(cut)")), qPrintable(large.join(',')));
    QVERIFY(large.join(QString()).size() < small.join(QString()).size());
    QCOMPARE(drawn(), small);
}

namespace {

// Weekday names of which Monday's short form is the widest: the full names never fit but
// Monday's, which always does; the short forms always fit but Monday's, which never does; the
// narrow names are the English ones, Monday's an N.
class WideMondayTranslator : public NamesTranslator
{
protected:
    QString name(const QLumoLocaleNames::Entry &entry) const override
    {
        const QString wide = QStringLiteral("WWWWWWWWWWWW");
        const QString source = QString::fromLatin1(entry.text.source);
        const bool monday = entry.number == Qt::Monday;
        switch (entry.kind) {
        case QLumoLocaleNames::DayName:
            return monday ? QStringLiteral(".") : wide;
        case QLumoLocaleNames::ShortDayName:
            return monday ? wide : source.left(1).toLower();
        case QLumoLocaleNames::NarrowDayName:
            return monday ? QStringLiteral("N") : source;
        default:
            return QString();
        }
    }
};

} // namespace

// The row draws the form its widest label needs. Monday's short form does not fit, but its full
// name does: it draws its narrow name in place of the short one and keeps the others short.
void tst_DefaultLook::rowFormHoldsWhereAWiderFormFits()
{
    WideMondayTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QSelectCalendarWidget calendar;
    calendar.setFirstDayOfWeek(Qt::Sunday);
    QCoreApplication::removeTranslator(&translator);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QStringList weekdays = drawnTexts(calendar.findChild<QWidget *>("qlumo_calendar_weekdays"));
    std::sort(weekdays.begin(), weekdays.end());
    const QStringList expected = { "N", "f", "s", "s", "t", "t", "w" };
    QCOMPARE(weekdays, expected);
}

QTEST_MAIN(tst_DefaultLook)
#include "tst_defaultlook.moc"
