// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMESECTIONPOPUP_H
#define QDATETIMESECTIONPOPUP_H

#include "qdropdownpopup.h"
#include "qlumocontrol_global.h"

#include <QDateTime>
#include <QList>
#include <functional>

class QCalendarTimeWidget;
class QLabel;

/*!
    \class QDateTimeSectionPopup
    \brief The drop-down popup of QDateTimeSectionEdit: two calendar time widgets, captioned
    "Begin Time" and "End Time", that pick an ordered date-time range.

    When the user moves one end past the other, the other end follows, and every change ends
    in exactly one dateTimeSectionChanged(). A host normally meets it only through
    QDateTimeSectionEdit; a subclass may replace the two widgets through
    createCalendarTimeWidget() when constructed with init = false.

    Escape closes the popup and puts back the range it had when it opened.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdatetimesectionpopup.cpp example
*/
class QLUMOCONTROL_EXPORT QDateTimeSectionPopup : public QDropDownPopup
{
    Q_OBJECT

public:
    /*!
        Constructs the popup with the given \a parent. When \a init is true the constructor calls
        init(), which builds the captions and the two calendar time widgets through
        createCalendarTimeWidget() (begin first), each with the current date-time and the limits
        1900-01-01 00:00:00 to 2099-12-31 23:59:59, and emits nothing. A subclass that overrides the
        factory passes false and calls init() at the end of its own constructor; until then the
        other operations must not be called.
    */
    explicit QDateTimeSectionPopup(QWidget *parent = nullptr, bool init = true);
    /*!
        Destroys the popup. Nothing is emitted while it dies: a half-typed value that a
        date-time field commits as it is hidden during the destruction reaches no signal.
    */
    ~QDateTimeSectionPopup() override;

    /*!
        Sets the edit mode of both widgets, begin first; see QCalendarTimeWidget::setEditMode() for
        the table (0 year ... 6 second).
    */
    void setEditMode(int mode);
    /*!
        Returns the begin widget's edit mode.
    */
    int editMode() const;

    /*!
        Sets the weekday both calendars' day pages start their rows with; see
        QSelectCalendarWidget::setFirstDayOfWeek(). Qt::Sunday by default. Emits nothing.
    */
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /*!
        Returns the weekday the begin calendar's day page starts its rows with.
    */
    Qt::DayOfWeek firstDayOfWeek() const;

    /*!
        Sets the range to \a begin ... \a end and emits dateTimeSectionChanged() once. A range whose
        end lies before its begin, or with an end outside the limits, is refused whole, and an
        unchanged range does nothing; none of them emits.
    */
    void setDateTimeSection(const QDateTime &begin, const QDateTime &end);
    /*!
        Returns the begin of the range.
    */
    QDateTime beginDateTime();
    /*!
        Returns the end of the range.
    */
    QDateTime endDateTime();

    /*!
        Sets the earliest value of both ends as QCalendarTimeWidget::setMinimumDateTime() does:
        the calendars and time edits take it, a later maximum follows it and an end before it
        is raised to it. The range stays ordered; when it changed, dateTimeSectionChanged() is
        emitted once. 1900-01-01 00:00:00 by default.
    */
    void setMinimumDateTime(const QDateTime &dateTime);
    /*!
        Sets the latest value of both ends, the mirror of setMinimumDateTime(); an end after it
        is lowered to it. 2099-12-31 23:59:59 by default.
    */
    void setMaximumDateTime(const QDateTime &dateTime);
    /*! Returns the earliest value of both ends. */
    QDateTime minimumDateTime() const;
    /*! Returns the latest value of both ends. */
    QDateTime maximumDateTime() const;

    /*!
        Marks \a dates on both calendars; see QSelectCalendarWidget::setMarkedDates(). The two
        share one sorted list. An empty list clears the marks. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*! Returns the calendars' marked dates, sorted, each once. */
    QList<QDate> markedDates() const;
    /*!
        Shows or hides the ISO week numbers beside both calendars' day pages; the popup keeps
        its size.
    */
    void setWeekNumbersVisible(bool visible);
    /*! Returns whether the calendars show week numbers; false by default. */
    bool isWeekNumbersVisible() const;

Q_SIGNALS:
    /*!
        Emitted once after every change of either end by the user or the program, after the popup
        has restored the order (an end moved past the other drags the other along), and by
        setDateTimeSection() when it accepts the range.
    */
    void dateTimeSectionChanged();

protected:
    /*!
        Returns one half of the popup with the given \a parent; init() calls it twice, begin widget
        first. The popup owns the results. The base implementation returns a QCalendarTimeWidget.
        Overrides are used only with init = false (see the constructor).
    */
    virtual QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent);

    /*!
        Remembers the range shown on opening, for revertValue().
    */
    void showEvent(QShowEvent *event) override;
    /*!
        Puts back the range that the popup had when it opened, through setDateTimeSection(),
        which emits dateTimeSectionChanged() if the range changed.
    */
    void revertValue() override;

private:
    /*!
        Builds the content in \a background: the captions "Begin Time" and "End Time" over the two
        widgets from createCalendarTimeWidget(), with the popup fixed at their size and the limits
        set.
    */
    void createUi(QWidget *background) override;
    void initializationUi();
    void changeBothEnds(const std::function<void(QCalendarTimeWidget *)> &change);
    bool isInLimits(const QDateTime &dateTime) const;

private Q_SLOTS:
    void fixDateTimeSection();

private:
    QLabel *m_pBeginLabel;
    QLabel *m_pEndLabel;
    QCalendarTimeWidget *m_pBeginWidget;
    QCalendarTimeWidget *m_pEndWidget;
    bool m_bFixEnabled;
    QDateTime m_dateTimeBeginOnOpen;
    QDateTime m_dateTimeEndOnOpen;
};

#endif // QDATETIMESECTIONPOPUP_H
