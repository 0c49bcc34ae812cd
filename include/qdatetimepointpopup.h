// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEPOINTPOPUP_H
#define QDATETIMEPOINTPOPUP_H

#include "qdropdownpopup.h"
#include "qlumocontrol_global.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>

class QCalendarTimeWidget;

/*!
    \class QDateTimePointPopup
    \brief The drop-down popup of QDateTimePointEdit: one calendar time widget that picks
    one date-time between its limits, 1900-01-01 00:00:00 and 2099-12-31 23:59:59 by default.

    A host normally meets it only through QDateTimePointEdit. A subclass may replace the
    content through createCalendarTimeWidget() when constructed with init = false, and
    calls init() at the end of its own constructor.

    Escape closes the popup and puts back the value it had when it opened.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdatetimepointpopup.cpp example
*/
class QLUMOCONTROL_EXPORT QDateTimePointPopup : public QDropDownPopup
{
    Q_OBJECT

public:
    /*!
        Constructs the popup with the given \a parent. When \a init is true the constructor calls
        init(), which builds the content through createCalendarTimeWidget() with the current
        date-time and the limits 1900-01-01 00:00:00 to 2099-12-31 23:59:59, and emits nothing. A
        subclass that overrides the factory passes false and calls init() at the end of its own
        constructor; until then the other operations must not be called.
    */
    explicit QDateTimePointPopup(QWidget *parent = nullptr, bool init = true);
    /*!
        Destroys the popup. Nothing is emitted while it dies: a half-typed value that a
        date-time field commits as it is hidden during the destruction reaches no signal.
    */
    ~QDateTimePointPopup() override;

    /*!
        Sets the edit mode of the calendar time widget; see QCalendarTimeWidget::setEditMode() for
        the table (0 year ... 6 second).
    */
    void setEditMode(int mode);
    /*!
        Returns the calendar time widget's edit mode.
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
        Sets the value as QCalendarTimeWidget::setDateTime() does (an unchanged value or one outside
        the limits is ignored), then emits dateTimePointChanged() in every case.
    */
    void setDateTimePoint(const QDateTime &dateTime);
    /*!
        Returns the value.
    */
    QDateTime dateTimePoint();

    /*!
        Returns the week of the selected date, its Monday and its Sunday cut to the limits; see
        QCalendarTimeWidget::weekDayIn().
    */
    QPair<QDate, QDate> weekDayPointIn();

    /*!
        Sets the earliest value as QCalendarTimeWidget::setMinimumDateTime() does: the calendar
        and the time edit take it, a later maximum follows it and a value before it is raised
        to it, which emits dateTimePointChanged(). 1900-01-01 00:00:00 by default.
    */
    void setMinimumDateTime(const QDateTime &dateTime);
    /*!
        Sets the latest value as QCalendarTimeWidget::setMaximumDateTime() does: an earlier
        minimum follows it and a value after it is lowered to it, which emits
        dateTimePointChanged(). 2099-12-31 23:59:59 by default.
    */
    void setMaximumDateTime(const QDateTime &dateTime);
    /*! Returns the earliest value. */
    QDateTime minimumDateTime() const;
    /*! Returns the latest value. */
    QDateTime maximumDateTime() const;

    /*!
        Marks \a dates on the calendar; see QSelectCalendarWidget::setMarkedDates(). An empty
        list clears the marks. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*! Returns the calendar's marked dates, sorted, each once. */
    QList<QDate> markedDates() const;
    /*!
        Shows or hides the ISO week numbers beside the calendar's day page; the popup keeps its
        size.
    */
    void setWeekNumbersVisible(bool visible);
    /*! Returns whether the calendar shows week numbers; false by default. */
    bool isWeekNumbersVisible() const;

Q_SIGNALS:
    /*!
        Emitted after every change of the value by the user or the program (relayed from
        QCalendarTimeWidget::dateTimeChanged()), and by every setDateTimePoint() call, also one that
        changed nothing.
    */
    void dateTimePointChanged();

protected:
    /*!
        Returns the popup's content with the given \a parent; init() calls it once. The popup owns
        it. The base implementation returns a QCalendarTimeWidget. Overrides are used only with
        init = false (see the constructor).
    */
    virtual QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent);

    /*!
        Remembers the value shown on opening, for revertValue().
    */
    void showEvent(QShowEvent *event) override;
    /*!
        Puts back the value that the popup had when it opened, through setDateTimePoint(),
        when it changed since; dateTimePointChanged() is then emitted.
    */
    void revertValue() override;

private:
    /*!
        Builds the content: the calendar time widget from createCalendarTimeWidget() in
        \a background, with the popup fixed at its size and the limits set.
    */
    void createUi(QWidget *background) override;
    void initializationUi();

    QCalendarTimeWidget *m_pCalendarTimeWidget;
    QDateTime m_dateTimeOnOpen;
};

#endif // QDATETIMEPOINTPOPUP_H
