// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEPOINTEDIT_H
#define QDATETIMEPOINTEDIT_H

#include "qlumocontrol_global.h"
#include "qpopupbox.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class QDateTimePointPopup;

/*!
    \class QDateTimePointEdit
    \brief A field that shows one date-time (or, in week mode, one week) and drops down a
    calendar time widget to pick it.

    A host sets the edit mode (0 year, 1 month, 2 week, 3 day, 4 hour, 5 minute, 6 second),
    which also sets the label's format, may give its own format with setDisplayFormat(), and
    reads dateTimePoint() (or weekDayPointIn() in week mode) when it needs the value, or
    whenever dateTimePointChanged() says that it changed. The label stays empty until a format
    is set.

    As QComboBox does, the field opens its popup on F4, Alt+Down and Space. Up and Down step
    the value by one unit of the edit mode as QDateTimeEdit steps its section: the unit stops
    at the ends of its range (December, the month's last day, 23 hours, 59 minutes) and the
    date-time limits, and carries into no other; in week mode the value moves by seven days.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdatetimepointedit.cpp example
*/
class QLUMOCONTROL_EXPORT QDateTimePointEdit : public QPopupBox
{
    Q_OBJECT

public:
    /*!
        Constructs the field with the given \a parent. When \a init is true the constructor calls
        init(), which builds the label and the popup from createDateTimePointPopup(); the value is
        then the current date-time, the edit mode 6 and the display format empty, so the label is
        empty until setEditMode() or setDisplayFormat() gives a format. A subclass that overrides
        the factory passes false and calls init() at the end of its own constructor; until then the
        other operations must not be called.
    */
    explicit QDateTimePointEdit(QWidget *parent = nullptr, bool init = true);

    /*!
        Sets the QDateTime::toString() format of the label and rewrites it; in edit mode 2 each of
        the week's two dates is formatted with it ("%1 - %2"). The date-time edit inside the popup
        keeps the format of its edit mode. setEditMode() replaces the format again.
    */
    void setDisplayFormat(const QString &format);

    /*!
        Sets the edit mode of the popup (see QCalendarTimeWidget::setEditMode()) and, for a mode
        of 0 to 6, the label's format: "yyyy", "yyyy-MM", "yyyy-MM-dd" (week: the week's Monday and
        Sunday as "yyyy-MM-dd - yyyy-MM-dd"), "yyyy-MM-dd", "yyyy-MM-dd HH", "yyyy-MM-dd HH:mm",
        "yyyy-MM-dd HH:mm:ss". For other values the format and label stay. Never changes the value.
    */
    void setEditMode(int mode);
    /*!
        Returns the popup's edit mode; 6 by default.
    */
    int editMode() const;

    /*!
        Sets the weekday the popup's calendar starts its rows with; see
        QSelectCalendarWidget::setFirstDayOfWeek(). Qt::Sunday by default; a host that follows
        the locale passes QLocale().firstDayOfWeek(). Emits nothing.
    */
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /*!
        Returns the weekday the popup's calendar starts its rows with.
    */
    Qt::DayOfWeek firstDayOfWeek() const;

    /*!
        Sets the value and rewrites the label, once, with the value the whole call leaves (the
        popup reaches a new day and time of day in two steps). A value outside the limits (by
        default 1900-01-01 00:00:00 to 2099-12-31 23:59:59) is ignored; the label is rewritten
        all the same.
    */
    void setDateTimePoint(const QDateTime &dateTime);
    /*!
        Returns the value as the popup holds it now, with its full date and time whatever the edit
        mode.
    */
    QDateTime dateTimePoint();

    /*!
        Returns the week of the selected date, its Monday and its Sunday cut to the limits; read it
        in edit mode 2 (week).
    */
    QPair<QDate, QDate> weekDayPointIn();

    /*!
        Sets the earliest value the field takes, as QCalendarTimeWidget::setMinimumDateTime() does:
       the calendar and the time edit in the popup take it, a later maximum follows it, and a value
        before it is raised to it, which rewrites the label and emits dateTimePointChanged()
        once. 1900-01-01 00:00:00 by default.
    */
    void setMinimumDateTime(const QDateTime &dateTime);
    /*!
        Sets the latest value the field takes, the mirror of setMinimumDateTime(): an earlier
       minimum follows it and a value after it is lowered to it. 2099-12-31 23:59:59 by default.
    */
    void setMaximumDateTime(const QDateTime &dateTime);
    /*! Returns the earliest value the field takes. */
    QDateTime minimumDateTime() const;
    /*! Returns the latest value the field takes. */
    QDateTime maximumDateTime() const;

    /*!
        Marks \a dates on the popup's calendar pages, such as the days that hold recordings; see
        QSelectCalendarWidget::setMarkedDates(). An empty list clears the marks. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*! Returns the marked dates, sorted, each once. */
    QList<QDate> markedDates() const;
    /*!
        Shows or hides the ISO week numbers beside the popup's day page; the popup keeps its
        size. Hidden by default.
    */
    void setWeekNumbersVisible(bool visible);
    /*! Returns whether the popup's calendar shows week numbers. */
    bool isWeekNumbersVisible() const;

    /*!
        Opens the popup below the field (or above it near the bottom of the screen), as a click
        on the field does; see QPopupBox::showPopup(). Close it with hidePopup().
    */
    using QPopupBox::showPopup;

Q_SIGNALS:
    /*!
        Emitted once whenever the value that dateTimePoint() returns changes: when the user
        picks a day or edits the time in the popup, and after setDateTimePoint() with a new
        value. It carries no arguments; read dateTimePoint() (or weekDayPointIn() in week
        mode). Not emitted when the value stays the same: setDateTimePoint() with the current
        value or with one outside the limits, setEditMode(), setDisplayFormat(),
        setMarkedDates(), and building the editor. The label already shows the new value when
        the signal arrives.
    */
    void dateTimePointChanged();

protected:
    /*!
        Returns the drop-down popup with the given \a parent (the field); init() calls it once and
        the field owns it. The base implementation returns a QDateTimePointPopup. Overrides are used
        only with init = false (see the constructor).
    */
    virtual QDateTimePointPopup *createDateTimePointPopup(QWidget *parent);

    /*!
        Opens the popup on F4, Alt+Down and Space as a click does; steps the value on Up and
        Down by one unit of the edit mode, on PageUp and PageDown by ten (without modifiers, as
        QAbstractSpinBox steps), through setDateTimePoint(). Other keys go to QPopupBox.
    */
    void keyPressEvent(QKeyEvent *event) override;

private:
    /*!
        Returns the popup from createDateTimePointPopup() and makes the label follow its value.
    */
    QDropDownPopup *createDropDownPopup(QWidget *parent) override;

private Q_SLOTS:
    void showDateTimePoint();

private:
    template<typename Change> void deferLabel(Change change);
    template<typename Change> void changeValue(Change change);

private:
    QDateTimePointPopup *m_pDateTimePointPopup;
    QDateTime m_dateTimePoint;
    QString m_strDisplayFormat;
    // The value last reported by dateTimePointChanged().
    QDateTime m_dateTimeSignalled;
    // While one of the editor's calls changes the popup, the label waits (deferred) and notes
    // that a change arrived (stale).
    bool m_bLabelDeferred;
    bool m_bLabelStale;
};

#endif // QDATETIMEPOINTEDIT_H
