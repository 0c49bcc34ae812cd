// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QCALENDARTIMEWIDGET_H
#define QCALENDARTIMEWIDGET_H

#include "qlumocontrol_global.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QWidget>

class QDateTimeEdit;
class QPaintEvent;
class QSelectCalendarWidget;

/*!
    \class QCalendarTimeWidget
    \brief A selection calendar above a date-time edit, kept in step both ways, holding one
    date-time value with limits and an edit mode.

    The edit mode is the unit in which the user picks: 0 year, 1 month, 2 week, 3 day, 4 hour,
    5 minute, 6 second (the default). A host sets the limits, the mode and the value, connects
    to dateTimeChanged() and reads dateTime() (or weekDayIn() in week mode). A subclass may
    replace the calendar through createSelectCalendarWidget() when constructed with
    init = false.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qcalendartimewidget.cpp example
*/
class QLUMOCONTROL_EXPORT QCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the widget with the given \a parent, in edit mode 6 (second). When \a init is
        true the constructor builds the children through init(), which selects the current
        date-time and emits nothing. A subclass that overrides createSelectCalendarWidget() passes
        false and calls init() at the end of its own constructor; until then the widget has no
        children and its other operations must not be called.
    */
    explicit QCalendarTimeWidget(QWidget *parent = nullptr, bool init = true);
    /*!
        Destroys the widget. Nothing is emitted while it dies: a half-typed value that a
        date-time field commits as it is hidden during the destruction reaches no signal.
    */
    ~QCalendarTimeWidget() override;

    /*!
        Sets the unit in which the user picks the value:

        | mode | unit | calendar select mode | date-time edit |
        |---|---|---|---|
        | 0 | year | year | hidden |
        | 1 | month | month | hidden |
        | 2 | week | week | hidden |
        | 3 | day | day | hidden |
        | 4 | hour | day | shown, "yyyy-MM-dd HH" |
        | 5 | minute | day | shown, "yyyy-MM-dd HH:mm" |
        | 6 | second (default) | day | shown, "yyyy-MM-dd HH:mm:ss" |

        Values above 6 behave as 6 and negative values must not be used; editMode() returns the
        value as given. The mode never changes the value: dateTime() keeps its full date and time
        in every mode. Emits nothing.
    */
    void setEditMode(int mode);
    /*!
        Returns the edit mode as last given to setEditMode(); 6 by default.
    */
    int editMode() const;

    /*!
        Sets the weekday the calendar's day page starts its rows with; see
        QSelectCalendarWidget::setFirstDayOfWeek(). Qt::Sunday by default. Emits nothing.
    */
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /*!
        Returns the weekday the calendar's day page starts its rows with.
    */
    Qt::DayOfWeek firstDayOfWeek() const;

    /*!
        Sets the value to \a dateTime and shows its date in the calendar; emits dateTimeChanged()
        once, or twice when the day and the time of day both change (first the new day with the old
        time). A value equal to the current one, or outside the limits, is ignored: nothing changes
        and nothing is emitted.
    */
    void setDateTime(const QDateTime &dateTime);
    /*!
        Returns the value, with its full date and time whatever the edit mode.
    */
    QDateTime dateTime();

    /*!
        Sets the earliest value; the calendar takes its date as its own lower limit. A value before
        it is raised to it, which emits dateTimeChanged(); a maximum before it follows it. Until
        the limits are set, the edit allows what QDateTimeEdit allows, while the calendar keeps
        1900-01-01 to 2099-12-31.
    */
    void setMinimumDateTime(const QDateTime &dateTime);
    /*!
        Sets the latest value; the calendar takes its date as its own upper limit. A value after it
        is lowered to it, which emits dateTimeChanged(); a minimum after it follows it.
    */
    void setMaximumDateTime(const QDateTime &dateTime);
    /*!
        Returns the earliest value, as the date-time edit holds it; QDateTimeEdit's default
        until setMinimumDateTime() is called.
    */
    QDateTime minimumDateTime() const;
    /*!
        Returns the latest value, as the date-time edit holds it.
    */
    QDateTime maximumDateTime() const;

    /*!
        Marks \a dates on the calendar's pages; see QSelectCalendarWidget::setMarkedDates(). An
        empty list clears the marks. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*!
        Returns the calendar's marked dates, sorted, each once.
    */
    QList<QDate> markedDates() const;
    /*!
        Shows or hides the ISO week numbers beside the calendar's day page; see
        QSelectCalendarWidget::setWeekNumbersVisible(). The widget keeps its size.
    */
    void setWeekNumbersVisible(bool visible);
    /*!
        Returns whether the calendar shows week numbers; false by default.
    */
    bool isWeekNumbersVisible() const;

    /*!
        Returns the week of the calendar's selected date, its Monday and its Sunday, each cut to
        the calendar's limits. Read it in edit mode 2 (week).
    */
    QPair<QDate, QDate> weekDayIn();

Q_SIGNALS:
    /*!
        Emitted after every change of the value, whatever its cause: a day picked in the calendar
        (the time of day stays), a time typed in the edit, setDateTime() or a limit that moved the
        value. Read the value with dateTime(). Not emitted while the widget is built, nor by
        setEditMode().
    */
    void dateTimeChanged();

protected:
    /*!
        Builds the calendar through createSelectCalendarWidget() above a date-time edit, selects
        the current date-time and connects the two, in that order, so that building emits nothing.
        The widget takes the fixed size of its children. The constructor calls it when its init
        argument is true; otherwise the subclass calls it once from its own constructor.
    */
    void init();

    /*!
        Lets the style draw the widget's background (QStyle::PE_Widget), so that a style sheet's
        background and border apply. Nothing else is painted.
    */
    void paintEvent(QPaintEvent *event) override;

    /*!
        Returns the calendar with the given \a parent; init() calls it once and fixes the result at
        its own size. The widget owns it. The base implementation returns a QSelectCalendarWidget.
        Overrides are used only with init = false (see the constructor).
    */
    virtual QSelectCalendarWidget *createSelectCalendarWidget(QWidget *parent);

private:
    void createUi();
    void initializationUi();

private Q_SLOTS:
    void changeDateTimeEditByCalendar();
    void changeCalendarByDateTimeEdit();

private:
    QSelectCalendarWidget *m_pSelectCalendarWidget;
    QDateTimeEdit *m_pDateTimeEdit;
    int m_nEditMode;
    // The value the host set, kept while the edit shows its wall time: Qt 5's QDateTimeEdit
    // keeps only the wall time, and in the hour that runs twice as the clocks go back it may
    // hand back the other pass of the time it was given.
    QDateTime m_dateTimeSet;
};

#endif // QCALENDARTIMEWIDGET_H
