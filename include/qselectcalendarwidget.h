// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QSELECTCALENDARWIDGET_H
#define QSELECTCALENDARWIDGET_H

#include "qlumocontrol_global.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QDayWidget;
class QGridWidget;
class QLabel;
class QMonthWidget;
class QPushButton;
class QYearWidget;

/*!
    \class QSelectCalendarWidget
    \brief A 196 x 192 calendar that selects a date through a year, a month and a day page.

    The title bar holds previous and next buttons, which move the selected date by a month, a
    year or a decade depending on the page, and buttons that lead from the day page up to the
    month and year pages. The select mode (0 year, 1 month, 2 week, 3 day) decides how far down
    the user may go. A host sets the mode and limits, reads selectedDate() (or
    weekSelectedDayIn() in week mode) when selectionChanged() is emitted, and may replace the
    pages through the create...() factories in a subclass constructed with init = false.

    The previous and next buttons show the style's arrows and the tooltips "Previous" and
    "Next". Where the weekday or month names do not all fit their fixed cells, the strip and
    the month page draw one shorter form for every cell, short or else narrow, in the language
    of the names (the title's month is the month page's short form); the year span is drawn in
    a smaller font. text(), the cells' data and the tooltips keep the full names. The parts carry
    qlumo_calendar_* object names for style sheets. In right-to-left the title bar, the weekday
    strip and the day page mirror, and Left and Right on the day page move the selection the way
    the arrow points.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qselectcalendarwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QSelectCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs a 196 x 192 pixel calendar with the given \a parent, on the day page with today
        selected, select mode 3 (day) and the limits 1900-01-01 and 2099-12-31. Building emits
        nothing.

        When \a init is true the constructor builds the children through init(). A subclass that
        overrides createYearWidget(), createMonthWidget() or createDayWidget() passes false and
        calls init() at the end of its own constructor; before init() the widget has no children
        and its other operations must not be called.
    */
    explicit QSelectCalendarWidget(QWidget *parent = nullptr, bool init = true);

    /*!
        Sets what the user selects and how far down the pages go:

        | mode | selects | pages the user reaches | shown page |
        |---|---|---|---|
        | 0 | a year | year page | year page |
        | 1 | a month | year and month pages | month page |
        | 2 | a week | all three; the day page marks whole weeks | day page |
        | 3 | a day (default) | all three | day page |

        Values above 3 behave as 3; negative values hide every page and must not be used. In modes
        0 and 1 a click on a year or month changes the selected date at once. Emits nothing.
    */
    void setSelectMode(int mode);

    /*!
        Selects \a date and shows it on every page; emits selectionChanged(). Nothing happens, and
        nothing is emitted, for a date outside the limits or the date selected already.
    */
    void setSelectedDate(const QDate &date);
    /*!
        Returns the selected date. In mode 0 only its year counts, in mode 1 its year and month.
    */
    QDate selectedDate();

    /*!
        Sets the earliest selectable date; a maximum before it is moved to it. A selected date
        before it becomes \a date, which emits selectionChanged(). The year and month pages blank
        what lies outside the limits.
    */
    void setMinimumDate(const QDate &date);
    /*!
        Sets the latest selectable date; a minimum after it is moved to it. A selected date after it
        becomes \a date, which emits selectionChanged().
    */
    void setMaximumDate(const QDate &date);

    /*!
        Sets the weekday the day page's rows start with, and turns the weekday strip with it, so
        that every label stands over its column (in a right-to-left layout too). The default is
        Qt::Sunday, whatever the locale: labels "Sunday" ... "Saturday". A host that follows the
        user's locale calls setFirstDayOfWeek(QLocale().firstDayOfWeek()). With Qt::Monday the
        week that weekSelectedDayIn() returns, and that mode 2 marks, is one row of the page.
        A value outside Qt::Monday ... Qt::Sunday is ignored. Emits nothing; the selected date
        stays.
    */
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /*!
        Returns the weekday the day page's rows start with; Qt::Sunday unless set.
    */
    Qt::DayOfWeek firstDayOfWeek() const;

    /*!
        Returns the week of the selected date, its Monday and its Sunday, each cut to the limits
        (for Wednesday 2024-03-13: 2024-03-11 and 2024-03-17). Read it in mode 2; it does not depend
        on the mode.
    */
    QPair<QDate, QDate> weekSelectedDayIn();

    /*!
        Marks \a dates on every page: a marked day on the day page, a month that holds one on
        the month page, a year that holds one on the year page, each with a small triangle in the
        top trailing corner of its cell that leaves the number clear (see
        QGridWidget::setCellMarked() and QDayWidget::setMarkedDates()). An empty list clears
        the marks, as clearMarkedDates() does. Ctrl+Down and Ctrl+Up select the next and the
        previous marked day; marks outside the limits are shown nowhere and skipped.

        The dates may come in any order; repeated and invalid dates count once or not at all.
        They are kept as one sorted list that the pages share, and that shares its data with
        \a dates when that is sorted already: ten years of days cost about 30 KB however many
        calendars show them, and a page finds its marks with a binary search. Only the cells
        whose mark changes are repainted. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*!
        Takes every mark away; the same as setMarkedDates() with an empty list.
    */
    void clearMarkedDates();
    /*!
        Returns the marked dates, sorted, each once.
    */
    QList<QDate> markedDates() const;

    /*!
        Shows the ISO 8601 week number of every row of the day page in a column before the
        days when \a visible is true; hidden by default. The calendar keeps its 196-pixel
        width: the week column takes 28 pixels and the seven day columns 24 each, and the
        weekday names above move with them. Each number is that of the row's Monday. Emits
        nothing.
    */
    void setWeekNumbersVisible(bool visible);
    /*!
        Returns whether the day page shows week numbers; false by default.
    */
    bool isWeekNumbersVisible() const;

Q_SIGNALS:
    /*!
        Emitted whenever the selected date changes: a click on a day, a year or a month, the
        previous and next buttons, setSelectedDate() or a limit that moves the date. Read the
        date with selectedDate() or weekSelectedDayIn(). Not emitted while the widget is built,
        nor by page changes that leave the date alone.
    */
    void selectionChanged();

public:
    /*!
        Returns the calendar's fixed size, 196 x 192: the title bar and the pages are placed at
        fixed positions, so a layout gives it exactly this size (the size policy is Fixed both
        ways).
    */
    QSize sizeHint() const override;
    /*!
        Returns the same fixed size as sizeHint(); the calendar never shrinks below it.
    */
    QSize minimumSizeHint() const override;

protected:
    /*!
        Builds the title bar, the three pages and the weekday strip through the create...()
        factories, selects today and connects the pages, in that order, so that building emits
        nothing. The constructor calls it when its init argument is true; otherwise the subclass
        calls it once from its own constructor.
    */
    void init();

    /*!
        Returns the year page with the given \a parent; init() calls it once and places it at
        (0, 24) with a size of 196 x 168. The widget owns it. The base implementation returns a
        QYearWidget. Overrides are used only with init = false (see the constructor).
    */
    virtual QYearWidget *createYearWidget(QWidget *parent);
    /*!
        Returns the month page with the given \a parent; init() calls it once and places it at
        (0, 24) with a size of 196 x 168. The widget owns it. The base implementation returns a
        QMonthWidget. Overrides are used only with init = false (see the constructor).
    */
    virtual QMonthWidget *createMonthWidget(QWidget *parent);
    /*!
        Returns the day page with the given \a parent; init() calls it once, places it at (0, 48)
        with a size of 196 x 144 and hides its navigation bar and headers. The widget owns it. The
        base implementation returns a QDayWidget. Overrides are used only with init = false (see the
        constructor).
    */
    virtual QDayWidget *createDayWidget(QWidget *parent);

    /*!
        Lets the style draw the widget's background (QStyle::PE_Widget), so that a style sheet's
        background and border apply. Nothing else is painted.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Returns to the day page in modes 2 and 3, so that the calendar opens on it when shown
        again; in modes 0 and 1 the page stays.
    */
    void hideEvent(QHideEvent *event) override;
    /*!
        Handles the calendar's keys (see the README's key table), Ctrl+Down and Ctrl+Up, which
        select the next and the previous marked day after or before the selected cell (a day,
        a month or a year by the page) within the limits, among them; other keys are passed
        on to QWidget. Emits selectionChanged() whenever the selected date changes.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Mirrors the title bar when the layout direction changes: in right-to-left the previous
        button stands on the right and points right, the next button on the left, and the year
        and month buttons swap sides, as in QCalendarWidget. The weekday names are laid out
        anew, so that they stay above their columns.
    */
    void changeEvent(QEvent *event) override;
    /*!
        Repaints the shown page, which marks its selected cell while the calendar has the focus.
    */
    void focusInEvent(QFocusEvent *event) override;
    /*!
        Repaints the shown page without the focus mark.
    */
    void focusOutEvent(QFocusEvent *event) override;

private:
    void createUi();
    void initializationUi();
    void setCurrentPage(int page);
    void showDatePage();
    void showDateTitle();
    void showDateTitleText();
    void moveSelectedDate(int step);
    void selectDateByKey(QDate date);
    QDate dateCellsAway(int cells);
    QDate pageEdgeDate(bool first);
    bool isLowestPage() const;
    QGridWidget *shownGridPage() const;
    void updateFocusMark();
    void selectMarkedDate(bool next);
    void layoutWeekLabels();
    void mirrorTitleBar();

    friend class QSelectCalendarWidgetAccessible;

private Q_SLOTS:
    void changeYear();
    void changeMonth();
    void changeDate();
    void previousButtonClicked();
    void nextButtonClicked();
    void yearButtonClicked();
    void monthButtonClicked();

private:
    QPushButton *m_pPreviousButton;
    QPushButton *m_pNextButton;
    QPushButton *m_pYearSectionButton;
    QPushButton *m_pYearButton;
    QPushButton *m_pMonthButton;
    QWidget *m_pWeekWidget;
    QYearWidget *m_pYearWidget;
    QMonthWidget *m_pMonthWidget;
    QList<QLabel *> m_listWeekLabels;
    QDayWidget *m_pDayWidget;
    int m_nSelectMode;
    QDate m_dateMinimum;
    QDate m_dateMaximum;
    int m_nCurrentPage;
    QStringList m_listMonthAbbreviations;
    QRect m_rectYearButton;
};

#endif // QSELECTCALENDARWIDGET_H
