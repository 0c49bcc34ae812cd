// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMESECTIONEDIT_H
#define QDATETIMESECTIONEDIT_H

#include "qlumocontrol_global.h"
#include "qpopupbox.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QDateTimeSectionPopup;

/*!
    \class QDateTimeSectionEdit
    \brief A field that shows a date-time range as "begin - end" and drops down two calendar
    time widgets to pick it.

    The range stays ordered: moving one end past the other drags the other along. A host sets
    the edit mode (0 year ... 6 second), which also sets the label's format, may give its own
    format with setDisplayFormat(), and reads beginDateTime() and endDateTime() (or
    dateTimeSection()) when it needs the range, or whenever dateTimeSectionChanged() says that
    it changed.

    As QComboBox does, the field opens its popup on F4, Alt+Down and Space.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdatetimesectionedit.cpp example
*/
class QLUMOCONTROL_EXPORT QDateTimeSectionEdit : public QPopupBox
{
    Q_OBJECT

public:
    /*!
        Constructs the field with the given \a parent. When \a init is true the constructor calls
        init(), which builds the label and the popup from createDateTimeSectionPopup(); both ends
        then hold the current date-time, edit mode 6, and the label reads like
        "03-05 14:20 - 03-05 14:20" (format "MM-dd HH:mm"). A subclass that overrides the factory
        passes false and calls init() at the end of its own constructor; until then the other
        operations must not be called.
    */
    explicit QDateTimeSectionEdit(QWidget *parent = nullptr, bool init = true);

    /*!
        Sets the QDateTime::toString() format of both halves of the label, "begin - end", and
        rewrites it. The date-time edits inside the popup keep the format of their edit mode.
        setEditMode() replaces the format again.
    */
    void setDisplayFormat(const QString &format);

    /*!
        Sets the edit mode of both ends (see QCalendarTimeWidget::setEditMode()) and, for a mode of
        0 to 6, the label's format: "yyyy", "yyyy-MM", "yyyy-MM-dd", "yyyy-MM-dd", "MM-dd HH",
        "MM-dd HH:mm", "MM-dd HH:mm" (no year from the hour mode on, no seconds). For other values
        the format and label stay. Never changes the range.
    */
    void setEditMode(int mode);
    /*!
        Returns the edit mode of the begin end; 6 by default.
    */
    int editMode() const;

    /*!
        Sets the weekday the popup's two calendars start their rows with; see
        QSelectCalendarWidget::setFirstDayOfWeek(). Qt::Sunday by default; a host that follows
        the locale passes QLocale().firstDayOfWeek(). Emits nothing.
    */
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    /*!
        Returns the weekday the popup's calendars start their rows with.
    */
    Qt::DayOfWeek firstDayOfWeek() const;

    /*!
        Sets the range to \a begin ... \a end and rewrites the label, as
        QDateTimeSectionPopup::setDateTimeSection() does: a range whose end lies before its begin,
        or with an end outside the limits (by default 1900-01-01 00:00:00 to 2099-12-31
        23:59:59), is refused whole.
    */
    void setDateTimeSection(const QDateTime &begin, const QDateTime &end);
    /*!
        Writes the range into \a begin and \a end, as shown in the label.
    */
    void dateTimeSection(QDateTime &begin, QDateTime &end);
    /*!
        Returns the begin of the range, as shown in the label.
    */
    QDateTime beginDateTime();
    /*!
        Returns the end of the range, as shown in the label.
    */
    QDateTime endDateTime();

    /*!
        Sets the earliest value of both ends, as QCalendarTimeWidget::setMinimumDateTime() does: the
        calendar and the time edit in the popup take it, a later maximum follows it, and an end
        before it is raised to it, which rewrites the label and emits dateTimeSectionChanged()
        once. 1900-01-01 00:00:00 by default.
    */
    void setMinimumDateTime(const QDateTime &dateTime);
    /*!
        Sets the latest value of both ends, the mirror of setMinimumDateTime(): an earlier minimum
        follows it and an end after it is lowered to it. 2099-12-31 23:59:59 by default.
    */
    void setMaximumDateTime(const QDateTime &dateTime);
    /*! Returns the earliest value of both ends. */
    QDateTime minimumDateTime() const;
    /*! Returns the latest value of both ends. */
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
        Emitted once whenever the range that beginDateTime() and endDateTime() return changes:
        when the user moves either end in the popup (the other end following to keep the
        range ordered is part of the same change), and after setDateTimeSection() with a new
        range. It carries no arguments; read beginDateTime() and endDateTime(). Not emitted
        when the range stays the same: setDateTimeSection() with the current range, with the
        end earlier than the begin or with an end outside the limits, setEditMode(),
        setDisplayFormat(), setMarkedDates(), and building the editor. The label
        already shows the new range when the signal arrives.
    */
    void dateTimeSectionChanged();

protected:
    /*!
        Returns the drop-down popup with the given \a parent (the field); init() calls it once and
        the field owns it. The base implementation returns a QDateTimeSectionPopup. Overrides are
        used only with init = false (see the constructor).
    */
    virtual QDateTimeSectionPopup *createDateTimeSectionPopup(QWidget *parent);

    /*!
        Opens the popup on F4, Alt+Down and Space as a click does; other keys go to QPopupBox.
    */
    void keyPressEvent(QKeyEvent *event) override;

private:
    /*!
        Returns the popup from createDateTimeSectionPopup() and makes the label follow its range.
    */
    QDropDownPopup *createDropDownPopup(QWidget *parent) override;

private Q_SLOTS:
    void showDateTimeSection();

private:
    QDateTimeSectionPopup *m_pDateTimeSectionPopup;
    QDateTime m_dateTimeBegin;
    QDateTime m_dateTimeEnd;
    QString m_strDisplayFormat;
};

#endif // QDATETIMESECTIONEDIT_H
