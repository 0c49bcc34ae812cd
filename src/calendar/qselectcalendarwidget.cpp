// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qselectcalendarwidget.h"

#include "application/qlumotheme_p.h"
#include "calendar/qcalendarmarks_p.h"
#include "calendar/qselectcalendarwidgetaccessible_p.h"
#include "qdaywidget.h"
#include "qlumofittext_p.h"
#include "qlumolocalenames_p.h"
#include "qlumostylebackground_p.h"
#include "qmonthwidget.h"
#include "qyearwidget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTableView>
#include <QTextCharFormat>

namespace {

// The pages are numbered from coarse to fine, and setCurrentPage() relies on that order when it
// compares a page with the mode.
enum Page { YearPage = 0, MonthPage = 1, DayPage = 2 };

// The first two modes have the same values as their pages. Week and day mode, 2 and 3, both end on
// page 2 through the qMin() in setSelectMode().
enum SelectMode { YearMode = 0, MonthMode = 1, WeekMode = 2, DayMode = 3 };

// The weekday strip's columns: seven of 28 pixels, or a 28-pixel week column and seven of 24.
const int DayColumnWidth = 28;
const int WeekColumnWidth = 28;
const int NarrowDayColumnWidth = 24;
const qreal WeekNumberFontScale = 0.8;

const QDate DefaultMinimumDate(1900, 1, 1);
const QDate DefaultMaximumDate(2099, 12, 31);

// A title button. It draws the style's arrow while it has no text or icon of its own (the
// previous and next buttons), and draws a text wider than the style's contents area across the
// whole button in a font made small enough: a year or a year span has no shorter form. It adds
// no meta-object, so that it is a QPushButton to findChild(), metaObject() and style sheets
// (which can restyle the arrow as the button's ::left-arrow or ::right-arrow).
class TitleButton : public QPushButton
{
public:
    TitleButton(QStyle::PrimitiveElement arrow, QWidget *parent)
        : QPushButton(parent), m_eArrow(arrow)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect contents =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        int advance = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
        if (advance <= contents.width()) {
            QPushButton::paintEvent(event);
            if (text().isEmpty() && icon().isNull() && m_eArrow != QStyle::PE_CustomBase)
                paintArrow();
            return;
        }
        option.text.clear();
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = rect().adjusted(2, 0, -2, 0);
        const QFont font = QLumoFitText::fittedFont(this->font(), text(), area.width(), advance);
        painter.setFont(font);
        painter.drawItemText(area, Qt::AlignCenter, palette(), isEnabled(),
                             advance <= area.width()
                                 ? text()
                                 : QLumoFitText::fitted(QFontMetrics(font), area.width(), text()),
                             QPalette::ButtonText);
    }

private:
    // The buttons are far narrower than a default icon: the arrow takes the width it gets,
    // inside a one-pixel margin, and is kept square.
    void paintArrow()
    {
        const QRect area = rect().adjusted(1, 1, -1, -1);
        const int side = qMin(area.width(), area.height());
        QStyleOption option;
        option.initFrom(this);
        option.rect = QRect(0, 0, side, side);
        option.rect.moveCenter(area.center());
        if (isDown())
            option.state |= QStyle::State_Sunken;
        QPainter painter(this);
        style()->drawPrimitive(visualArrow(), &option, &painter, this);
    }

    // Previous points back along the reading direction, to the right in right-to-left, as
    // QCalendarWidget's month buttons do.
    QStyle::PrimitiveElement visualArrow() const
    {
        if (!isRightToLeft())
            return m_eArrow;
        if (m_eArrow == QStyle::PE_IndicatorArrowLeft)
            return QStyle::PE_IndicatorArrowRight;
        if (m_eArrow == QStyle::PE_IndicatorArrowRight)
            return QStyle::PE_IndicatorArrowLeft;
        return m_eArrow;
    }

    QStyle::PrimitiveElement m_eArrow;
};

QPushButton *setUpTitleButton(QPushButton *button, const QRect &geometry, const char *name)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    button->setObjectName(QLatin1String(name));
    return button;
}

QPushButton *createTitleButton(QWidget *parent, const QRect &geometry, const char *name)
{
    return setUpTitleButton(new TitleButton(QStyle::PE_CustomBase, parent), geometry, name);
}

QPushButton *createArrowButton(QStyle::PrimitiveElement arrow, QWidget *parent,
                               const QRect &geometry, const char *name)
{
    return setUpTitleButton(new TitleButton(arrow, parent), geometry, name);
}

// The labels, first to last, name the days from the first day of the week on. Every label
// draws the form the widest of them needs (QLumoFitLabel), in the language of its text.
void showWeekdayNames(const QList<QLabel *> &labels, Qt::DayOfWeek firstDay)
{
    const char *context = "QSelectCalendarWidget";
    const QStringList names = QLumoLocaleNames::names(context, QLumoLocaleNames::DayName);
    const QStringList shortNames = QLumoLocaleNames::shorterNames(
        context, QLumoLocaleNames::ShortDayName, QLumoLocaleNames::DayName);
    const QStringList narrowNames = QLumoLocaleNames::shorterNames(
        context, QLumoLocaleNames::NarrowDayName, QLumoLocaleNames::DayName);
    for (int i = 0; i < labels.size(); ++i) {
        const int day = (firstDay - 1 + i) % 7;
        labels.at(i)->setText(names.at(day));
        // A form the catalogue lacks is left out rather than drawn empty.
        QStringList forms = { shortNames.at(day), narrowNames.at(day) };
        forms.removeAll(QString());
        static_cast<QLumoFitLabel *>(labels.at(i))->setShorterForms(forms);
    }
}

// Pages from the factories keep a name that a subclass gave them.
void nameIfUnnamed(QWidget *widget, const char *name)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QLatin1String(name));
}

// The calendar's view keeps every column at least as wide as its header's minimum section size:
// the font's widest glyph plus margins, more than the 28 pixels a column gets here in most fonts.
// The seven columns would then overflow the page's 196 pixels and the last ones be cut off.
void fitDayColumns(QCalendarWidget *calendar)
{
    // The view is an internal child of QCalendarWidget and can only be found by its type. If there
    // is none, the columns keep their default minimum.
    auto *view = calendar->findChild<QTableView *>();
    if (!view)
        return;
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
}

} // namespace

QSelectCalendarWidget::QSelectCalendarWidget(QWidget *parent, bool init)
    : QWidget(parent),
      m_pPreviousButton(nullptr),
      m_pNextButton(nullptr),
      m_pYearSectionButton(nullptr),
      m_pYearButton(nullptr),
      m_pMonthButton(nullptr),
      m_pWeekWidget(nullptr),
      m_pYearWidget(nullptr),
      m_pMonthWidget(nullptr),
      m_pDayWidget(nullptr),
      // The widget starts on the day page with single days, which is the day mode.
      m_nSelectMode(DayMode),
      m_dateMinimum(DefaultMinimumDate),
      m_dateMaximum(DefaultMaximumDate),
      m_nCurrentPage(DayPage),
      m_listMonthAbbreviations(
          QLumoLocaleNames::names("QSelectCalendarWidget", QLumoLocaleNames::ShortMonthName))
{
    if (init)
        this->init();
}

void QSelectCalendarWidget::setSelectMode(int mode)
{
    // The mode must be stored before setCurrentPage() is called, since that method decides by it
    // whether the page is allowed.
    m_nSelectMode = mode;
    m_pDayWidget->setSelectDisplayMode(mode == WeekMode ? 1 : 0);
    setCurrentPage(qMin(mode, int(DayPage)));
}

void QSelectCalendarWidget::setSelectedDate(const QDate &date)
{
    // A date outside the limits is ignored, not clamped. The test for an equal date also stops the
    // echo when a host writes back the date it was just told.
    if (date < m_dateMinimum || date > m_dateMaximum || date == m_pDayWidget->selectedDate())
        return;
    m_pYearWidget->setSelectedYear(date.year());
    m_pMonthWidget->setSelectedMonth(date.year(), date.month());
    m_pDayWidget->setSelectedDate(date);
    m_pDayWidget->showSelectedDate();
}

QDate QSelectCalendarWidget::selectedDate()
{
    return m_pDayWidget->selectedDate();
}

void QSelectCalendarWidget::setMinimumDate(const QDate &date)
{
    // Storing the limit first ends the recursion: if the new minimum passes the maximum,
    // setMaximumDate() pulls the maximum along and finds nothing left to correct.
    m_dateMinimum = date;
    if (date > m_dateMaximum)
        setMaximumDate(date);
    m_pYearWidget->setMinimumYear(date.year());
    m_pMonthWidget->setMinimumDate(date);
    // The day widget comes last because it may move its selected date into the new range.
    // changeDate() then passes that date to the grids, which would refuse it under their old
    // limits.
    m_pDayWidget->setMinimumDate(date);
}

void QSelectCalendarWidget::setMaximumDate(const QDate &date)
{
    m_dateMaximum = date;
    if (date < m_dateMinimum)
        setMinimumDate(date);
    m_pYearWidget->setMaximumYear(date.year());
    m_pMonthWidget->setMaximumDate(date);
    m_pDayWidget->setMaximumDate(date);
}

void QSelectCalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day < Qt::Monday || day > Qt::Sunday || day == firstDayOfWeek())
        return;
    m_pDayWidget->setFirstDayOfWeek(day);
    showWeekdayNames(m_listWeekLabels, day);
}

Qt::DayOfWeek QSelectCalendarWidget::firstDayOfWeek() const
{
    return m_pDayWidget->firstDayOfWeek();
}

QPair<QDate, QDate> QSelectCalendarWidget::weekSelectedDayIn()
{
    const QDate date = selectedDate();
    const int dayOfWeek = date.dayOfWeek();
    // Weeks run from Monday, day 1, to Sunday, day 7. Thursday 31 December 2099 is day 4: Monday
    // is 3 days back, 28 December, and Sunday is 3 days on, 3 January 2100, which the default
    // maximum cuts to 31 December.
    const QDate monday = date.addDays(1 - dayOfWeek);
    const QDate sunday = date.addDays(7 - dayOfWeek);
    return qMakePair(qMax(monday, m_dateMinimum), qMin(sunday, m_dateMaximum));
}

void QSelectCalendarWidget::setMarkedDates(const QList<QDate> &dates)
{
    // Sorted once here; the pages then share this list without sorting it again.
    const QList<QDate> marks = QCalendarMarks::normalized(dates);
    m_pYearWidget->setMarkedDates(marks);
    m_pMonthWidget->setMarkedDates(marks);
    m_pDayWidget->setMarkedDates(marks);
}

void QSelectCalendarWidget::clearMarkedDates()
{
    setMarkedDates(QList<QDate>());
}

QList<QDate> QSelectCalendarWidget::markedDates() const
{
    return m_pDayWidget->markedDates();
}

void QSelectCalendarWidget::setWeekNumbersVisible(bool visible)
{
    if (visible == isWeekNumbersVisible())
        return;
    m_pDayWidget->setVerticalHeaderFormat(visible ? QCalendarWidget::ISOWeekNumbers
                                                  : QCalendarWidget::NoVerticalHeader);
    // The week column takes the header format, the only header the day page shows: a smaller
    // font keeps two digits whole in its 28 pixels, less the item view's text margins.
    if (visible) {
        QFont font = m_pDayWidget->font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * WeekNumberFontScale);
        else
            font.setPixelSize(qMax(1, qRound(font.pixelSize() * WeekNumberFontScale)));
        QTextCharFormat format = m_pDayWidget->headerTextFormat();
        format.setFont(font);
        m_pDayWidget->setHeaderTextFormat(format);
    }
    // Fixed columns, so that the weekday names above can be laid out to the pixel.
    if (auto *view = m_pDayWidget->findChild<QTableView *>()) {
        QHeaderView *header = view->horizontalHeader();
        header->setSectionResizeMode(visible ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (visible) {
            header->resizeSection(0, WeekColumnWidth);
            for (int column = 1; column < header->count(); ++column)
                header->resizeSection(column, NarrowDayColumnWidth);
        }
    }
    layoutWeekLabels();
}

bool QSelectCalendarWidget::isWeekNumbersVisible() const
{
    return m_pDayWidget->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers;
}

void QSelectCalendarWidget::init()
{
    createUi();
    initializationUi();
    // Connected last, so that building the widget emits nothing.
    connect(m_pYearWidget, &QGridWidget::clicked, this, &QSelectCalendarWidget::changeYear);
    connect(m_pMonthWidget, &QGridWidget::clicked, this, &QSelectCalendarWidget::changeMonth);
    connect(m_pDayWidget, &QCalendarWidget::selectionChanged, this,
            &QSelectCalendarWidget::changeDate);
    // The buttons and pages take no focus: the calendar takes the keys for them.
    setFocusPolicy(Qt::StrongFocus);
    QLumoThemePrivate::dressNew(this);
}

QYearWidget *QSelectCalendarWidget::createYearWidget(QWidget *parent)
{
    return new QYearWidget(parent);
}

QMonthWidget *QSelectCalendarWidget::createMonthWidget(QWidget *parent)
{
    return new QMonthWidget(parent);
}

QDayWidget *QSelectCalendarWidget::createDayWidget(QWidget *parent)
{
    return new QDayWidget(parent, true);
}

void QSelectCalendarWidget::paintEvent(QPaintEvent *)
{
    QLumoStyleBackground::paint(this);
}

void QSelectCalendarWidget::hideEvent(QHideEvent *)
{
    // The next time it is shown the widget starts on the day page. In year and month mode
    // setCurrentPage() refuses that page, so the current one stays.
    setCurrentPage(DayPage);
}

// One cell of the page: a day, a month or a year.
QDate QSelectCalendarWidget::dateCellsAway(int cells)
{
    const QDate date = selectedDate();
    switch (m_nCurrentPage) {
    case DayPage:
        return date.addDays(cells);
    case MonthPage:
        return date.addMonths(cells);
    default:
        return date.addYears(cells);
    }
}

// Home and End: the first or last usable cell of the page, as a click on it would pick.
QDate QSelectCalendarWidget::pageEdgeDate(bool first)
{
    const QDate date = selectedDate();
    if (m_nCurrentPage == DayPage)
        return QDate(date.year(), date.month(), first ? 1 : date.daysInMonth());
    if (m_nCurrentPage == MonthPage) {
        for (int cell = first ? 0 : 11; cell >= 0 && cell < 12; cell += first ? 1 : -1) {
            if (!m_pMonthWidget->cellText(cell / 4, cell % 4).isNull())
                return date.addMonths(cell + 1 - date.month());
        }
        return date;
    }
    const QPair<int, int> decade = m_pYearWidget->currentYearSection();
    return date.addYears((first ? decade.first : decade.second) - date.year());
}

void QSelectCalendarWidget::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
        (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        selectMarkedDate(event->key() == Qt::Key_Down);
        return;
    }
    // A row of the page: a week, or four months or years.
    const int row = m_nCurrentPage == DayPage ? 7 : 4;
    // The day page mirrors in right-to-left, as QCalendarWidget does; the arrows follow what
    // the user sees.
    const int ahead = m_nCurrentPage == DayPage && isRightToLeft() ? -1 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        selectDateByKey(dateCellsAway(-ahead));
        break;
    case Qt::Key_Right:
        selectDateByKey(dateCellsAway(ahead));
        break;
    case Qt::Key_Up:
        selectDateByKey(dateCellsAway(-row));
        break;
    case Qt::Key_Down:
        selectDateByKey(dateCellsAway(row));
        break;
    case Qt::Key_PageUp:
        m_pPreviousButton->click();
        break;
    case Qt::Key_PageDown:
        m_pNextButton->click();
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        selectDateByKey(pageEdgeDate(event->key() == Qt::Key_Home));
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space: {
        const bool lowest = isLowestPage();
        if (QGridWidget *page = shownGridPage())
            page->activateCurrentCell();
        // Picked on the lowest page: whoever holds the calendar may take Enter as done.
        if (lowest && event->key() != Qt::Key_Space)
            event->ignore();
        break;
    }
    case Qt::Key_Backspace:
        if (m_nCurrentPage == DayPage)
            m_pMonthButton->click();
        else if (m_nCurrentPage == MonthPage)
            m_pYearButton->click();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void QSelectCalendarWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        mirrorTitleBar();
        if (m_pWeekWidget)
            layoutWeekLabels();
    }
}

// The title bar's places are given left to right; in right-to-left each button takes the mirror
// place, previous on the right. Whether the bar stands mirrored shows in the order of previous
// and next, so the bar is flipped only when that order and the direction disagree.
void QSelectCalendarWidget::mirrorTitleBar()
{
    if (!m_pPreviousButton || !m_pNextButton)
        return;
    const bool mirrored = m_pPreviousButton->x() > m_pNextButton->x();
    if (mirrored == isRightToLeft())
        return;
    const auto flip = [this](QRect rect) {
        rect.moveLeft(width() - rect.x() - rect.width());
        return rect;
    };
    for (QPushButton *button :
         { m_pPreviousButton, m_pNextButton, m_pYearSectionButton, m_pYearButton, m_pMonthButton })
        button->setGeometry(flip(button->geometry()));
    if (m_rectYearButton.isValid())
        m_rectYearButton = flip(m_rectYearButton);
    // The month page centres the year button, which the flip may have moved off the centre
    // by the pixel that integer centring rounds away.
    if (m_nCurrentPage == MonthPage)
        showDateTitle();
}

void QSelectCalendarWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateFocusMark();
    QSelectCalendarWidgetAccessible::notifyPageShown(this);
}

void QSelectCalendarWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateFocusMark();
}

QSize QSelectCalendarWidget::sizeHint() const
{
    return QSize(196, 192);
}

QSize QSelectCalendarWidget::minimumSizeHint() const
{
    return sizeHint();
}

void QSelectCalendarWidget::createUi()
{
    resize(196, 192);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_pPreviousButton = createArrowButton(QStyle::PE_IndicatorArrowLeft, this, QRect(0, 0, 9, 24),
                                          "qlumo_calendar_previous");
    m_pPreviousButton->setToolTip(tr("Previous"));
    m_pNextButton = createArrowButton(QStyle::PE_IndicatorArrowRight, this, QRect(187, 0, 9, 24),
                                      "qlumo_calendar_next");
    m_pNextButton->setToolTip(tr("Next"));
    m_pYearSectionButton =
        createTitleButton(this, QRect(58, 0, 80, 24), "qlumo_calendar_yearsection");
    m_pYearButton = createTitleButton(this, QRect(24, 0, 35, 24), "qlumo_calendar_year");
    m_pMonthButton = createTitleButton(this, QRect(137, 0, 35, 24), "qlumo_calendar_month");

    m_pYearWidget = createYearWidget(this);
    m_pYearWidget->setGeometry(0, 24, 196, 168);
    nameIfUnnamed(m_pYearWidget, "qlumo_calendar_yearpage");
    m_pMonthWidget = createMonthWidget(this);
    m_pMonthWidget->setGeometry(0, 24, 196, 168);
    nameIfUnnamed(m_pMonthWidget, "qlumo_calendar_monthpage");

    m_pWeekWidget = new QWidget(this);
    m_pWeekWidget->setGeometry(0, 24, 196, 24);
    m_pWeekWidget->setObjectName(QStringLiteral("qlumo_calendar_weekdays"));
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLumoFitLabel(m_pWeekWidget);
        label->setAlignment(Qt::AlignCenter);
        label->setObjectName(QStringLiteral("qlumo_calendar_weekday"));
        m_listWeekLabels.append(label);
    }

    m_pDayWidget = createDayWidget(this);
    m_pDayWidget->setGeometry(0, 48, 196, 144);
    nameIfUnnamed(m_pDayWidget, "qlumo_calendar_daypage");
    fitDayColumns(m_pDayWidget);
    m_pDayWidget->setFocusPolicy(Qt::NoFocus);

    mirrorTitleBar();

    connect(m_pPreviousButton, &QPushButton::clicked, this,
            &QSelectCalendarWidget::previousButtonClicked);
    connect(m_pNextButton, &QPushButton::clicked, this, &QSelectCalendarWidget::nextButtonClicked);
    connect(m_pYearButton, &QPushButton::clicked, this, &QSelectCalendarWidget::yearButtonClicked);
    connect(m_pMonthButton, &QPushButton::clicked, this,
            &QSelectCalendarWidget::monthButtonClicked);
}

void QSelectCalendarWidget::initializationUi()
{
    m_pYearSectionButton->hide();

    m_pYearWidget->setGridVisible(true);
    m_pYearWidget->hide();
    m_pYearWidget->setMinimumYear(DefaultMinimumDate.year());
    m_pYearWidget->setMaximumYear(DefaultMaximumDate.year());

    m_pMonthWidget->setGridVisible(true);
    m_pMonthWidget->hide();
    m_pMonthWidget->setMinimumDate(DefaultMinimumDate);
    m_pMonthWidget->setMaximumDate(DefaultMaximumDate);

    showWeekdayNames(m_listWeekLabels, Qt::Sunday);

    m_pDayWidget->setNavigationBarVisible(false);
    m_pDayWidget->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    m_pDayWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pDayWidget->setGridVisible(true);
    m_pDayWidget->setDateRange(DefaultMinimumDate, DefaultMaximumDate);
    // The columns start where the weekday strip does, Sunday until the host sets another day,
    // whatever the locale says.
    m_pDayWidget->setFirstDayOfWeek(Qt::Sunday);
    layoutWeekLabels();

    const QDate today = QDate::currentDate();
    m_pYearWidget->setSelectedYear(today.year());
    m_pMonthWidget->setSelectedMonth(today.year(), today.month());
    m_pDayWidget->setSelectedDate(today);

    showDateTitleText();
}

void QSelectCalendarWidget::setCurrentPage(int page)
{
    if (page == m_nCurrentPage)
        return;
    // In month mode, for example, DayPage is refused because 2 > 1: a click on a month changes the
    // date but leaves the month page open. Week and day mode allow every page.
    if ((m_nSelectMode == YearMode && page > YearPage) ||
        (m_nSelectMode == MonthMode && page > MonthPage))
        return;
    m_nCurrentPage = page;
    showDateTitle();
    showDatePage();
}

void QSelectCalendarWidget::showDatePage()
{
    m_pYearWidget->setVisible(m_nCurrentPage == YearPage);
    m_pMonthWidget->setVisible(m_nCurrentPage == MonthPage);
    m_pWeekWidget->setVisible(m_nCurrentPage == DayPage);
    m_pDayWidget->setVisible(m_nCurrentPage == DayPage);
    QSelectCalendarWidgetAccessible::notifyPageShown(this);
}

void QSelectCalendarWidget::showDateTitle()
{
    switch (m_nCurrentPage) {
    case YearPage:
        m_pYearSectionButton->show();
        m_pYearButton->hide();
        m_pMonthButton->hide();
        break;
    case MonthPage: {
        m_pYearSectionButton->hide();
        m_pYearButton->show();
        m_pMonthButton->hide();
        // The original place is read once, the first time the month page opens. Going from there
        // to the year page and back finds the button already centred, and reading it again would
        // lose the place the day page needs.
        if (!m_rectYearButton.isValid())
            m_rectYearButton = m_pYearButton->geometry();
        QRect centred = m_rectYearButton;
        // The centre of a width of 196 is x = 97, so a button 35 wide moves to x = 80.
        // moveCenter() shifts it vertically as well, which is why the old y is used below.
        centred.moveCenter(rect().center());
        m_pYearButton->move(centred.x(), m_rectYearButton.y());
        break;
    }
    case DayPage:
        m_pYearSectionButton->hide();
        m_pYearButton->show();
        m_pMonthButton->show();
        // The rectangle is invalid until the month page has been opened once, and until then the
        // button has not moved.
        if (m_rectYearButton.isValid())
            m_pYearButton->setGeometry(m_rectYearButton);
        break;
    default:
        break;
    }
}

void QSelectCalendarWidget::showDateTitleText()
{
    // The section is the decade cut to the year limits, so its ends may lie less than nine years
    // apart.
    const QPair<int, int> section = m_pYearWidget->currentYearSection();
    m_pYearSectionButton->setText(
        QString::fromLocal8Bit("%1-%2").arg(section.first).arg(section.second));
    m_pYearButton->setText(QString::number(m_pDayWidget->yearShown()));
    // monthShown() counts from 1 and the list from 0. Year and month are those of the page shown
    // in the day widget.
    m_pMonthButton->setText(m_listMonthAbbreviations.at(m_pDayWidget->monthShown() - 1));
}

// Previous (step -1) and next (+1) move the selected date itself: by a month on the day page,
// a year on the month page and a decade on the year page; the page shown stays.
void QSelectCalendarWidget::moveSelectedDate(int step)
{
    QDate date = selectedDate();
    switch (m_nCurrentPage) {
    case DayPage:
    case MonthPage:
        // Both functions fall back to the last day of a shorter month: 31 January plus one month
        // is 28 or 29 February. A step beyond a limit ends on the limit itself.
        date = m_nCurrentPage == DayPage ? date.addMonths(step) : date.addYears(step);
        if (date < m_dateMinimum)
            date = m_dateMinimum;
        else if (date > m_dateMaximum)
            date = m_dateMaximum;
        m_pYearWidget->setSelectedYear(date.year());
        break;
    case YearPage:
        if (step < 0)
            m_pYearWidget->showPreviousPage();
        else
            m_pYearWidget->showNextPage();
        // The year widget pages first and selects the first year of the new decade; the date
        // follows it. From 2024 the next page selects 2030, so the date moves by 6 years. If the
        // limits refuse the page, the difference is 0 and the date stays.
        date = date.addYears(m_pYearWidget->selectedYear() - date.year());
        break;
    default:
        return;
    }
    m_pMonthWidget->setSelectedMonth(date.year(), date.month());
    // If this changes the date, changeDate() runs from here and updates the title and informs the
    // host.
    m_pDayWidget->setSelectedDate(date);
    m_pDayWidget->showSelectedDate();
}

void QSelectCalendarWidget::changeYear()
{
    const QDate date = selectedDate();
    // Month and day are kept where the year has them: 29 February 2024 becomes 28 February in
    // 2023. Choosing the same year adds 0 and only turns the page.
    m_pDayWidget->setSelectedDate(date.addYears(m_pYearWidget->selectedYear() - date.year()));
    setCurrentPage(MonthPage);
}

void QSelectCalendarWidget::changeMonth()
{
    const QDate date = selectedDate();
    // The difference is in months within the year shown: from 31 March, a click on April adds 1
    // and gives 30 April.
    m_pDayWidget->setSelectedDate(date.addMonths(m_pMonthWidget->selectedMonth() - date.month()));
    setCurrentPage(DayPage);
}

void QSelectCalendarWidget::changeDate()
{
    const QDate date = selectedDate();
    m_pYearWidget->setSelectedYear(date.year());
    m_pMonthWidget->setSelectedMonth(date.year(), date.month());
    showDateTitleText();
    Q_EMIT selectionChanged();
}

void QSelectCalendarWidget::previousButtonClicked()
{
    moveSelectedDate(-1);
}

void QSelectCalendarWidget::nextButtonClicked()
{
    moveSelectedDate(1);
}

void QSelectCalendarWidget::yearButtonClicked()
{
    // YearPage is 0, so no select mode refuses it.
    setCurrentPage(YearPage);
}

void QSelectCalendarWidget::monthButtonClicked()
{
    setCurrentPage(MonthPage);
}

// A key selects as a click on a date of the day page does: the limits stop the move, and the
// day page reports the new date through changeDate().
void QSelectCalendarWidget::selectDateByKey(QDate date)
{
    if (!date.isValid())
        return;
    date = qBound(m_dateMinimum, date, m_dateMaximum);
    m_pDayWidget->setSelectedDate(date);
    m_pDayWidget->showSelectedDate();
}

bool QSelectCalendarWidget::isLowestPage() const
{
    return m_nCurrentPage == DayPage || (m_nSelectMode == YearMode && m_nCurrentPage == YearPage) ||
        (m_nSelectMode == MonthMode && m_nCurrentPage == MonthPage);
}

QGridWidget *QSelectCalendarWidget::shownGridPage() const
{
    switch (m_nCurrentPage) {
    case YearPage:
        return m_pYearWidget;
    case MonthPage:
        return m_pMonthWidget;
    default:
        return nullptr;
    }
}

// The next marked day after the selected cell's span (a day, a month or a year by the page),
// or the previous one before it, within the limits; without one the key does nothing.
void QSelectCalendarWidget::selectMarkedDate(bool next)
{
    const QDate date = selectedDate();
    QDate first = date;
    QDate last = date;
    if (m_nCurrentPage == MonthPage) {
        first = QDate(date.year(), date.month(), 1);
        last = first.addDays(date.daysInMonth() - 1);
    } else if (m_nCurrentPage == YearPage) {
        first = QDate(date.year(), 1, 1);
        last = QDate(date.year(), 12, 31);
    }
    const QList<QDate> marks = markedDates();
    const QDate target = next ? QCalendarMarks::firstFrom(marks, last.addDays(1))
                              : QCalendarMarks::lastUntil(marks, first.addDays(-1));
    if (target.isValid() && target >= m_dateMinimum && target <= m_dateMaximum)
        selectDateByKey(target);
}

// The weekday names sit above the day columns, mirrored from right to left as the columns are.
void QSelectCalendarWidget::layoutWeekLabels()
{
    const bool weekNumbers = isWeekNumbersVisible();
    const int offset = weekNumbers ? WeekColumnWidth : 0;
    const int width = weekNumbers ? NarrowDayColumnWidth : DayColumnWidth;
    for (int i = 0; i < m_listWeekLabels.size(); ++i) {
        const QRect logical(offset + i * width, 0, width, m_pWeekWidget->height());
        m_listWeekLabels.at(i)->setGeometry(
            QStyle::visualRect(layoutDirection(), m_pWeekWidget->rect(), logical));
    }
}

void QSelectCalendarWidget::updateFocusMark()
{
    m_pYearWidget->update();
    m_pMonthWidget->update();
    if (auto *view = m_pDayWidget->findChild<QTableView *>())
        view->viewport()->update();
}
