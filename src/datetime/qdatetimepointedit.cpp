// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimepointedit.h"

#include "datetime/qdatetimefield_p.h"
#include "qdatetimepointpopup.h"

#include "popup/qpopupboxaccessible_p.h"
#include "popup/qpopupboxkeys_p.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

enum {
    YearEditMode = 0,
    MonthEditMode = 1,
    WeekEditMode = 2,
    DayEditMode = 3,
    HourEditMode = 4,
    MinuteEditMode = 5
};

// One unit of the edit mode on from the value, as QDateTimeEdit steps a section: the unit stops
// at the ends of its range and carries into no other (a month keeps its day within the month).
// The week, which has no section, moves by seven days; modes past the table step the seconds,
// as the calendar time widget edits them.
QDateTime steppedDateTime(const QDateTime &dateTime, int mode, int step)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    auto bounded = [step](int value, int first, int last) {
        return qBound(first, value + step, last);
    };
    switch (mode) {
    case YearEditMode:
        return QDateTimeField::localDateTime(date.addYears(step), time, step);
    case MonthEditMode: {
        const int month = bounded(date.month(), 1, 12);
        const QDate first(date.year(), month, 1);
        return QDateTimeField::localDateTime(
            QDate(date.year(), month, qMin(date.day(), first.daysInMonth())), time, step);
    }
    case WeekEditMode:
        return QDateTimeField::localDateTime(date.addDays(7 * step), time, step);
    case DayEditMode:
        return QDateTimeField::localDateTime(
            QDate(date.year(), date.month(), bounded(date.day(), 1, date.daysInMonth())), time,
            step);
    case HourEditMode:
        return QDateTimeField::localDateTime(
            date, QTime(bounded(time.hour(), 0, 23), time.minute(), time.second()), step);
    case MinuteEditMode:
        return QDateTimeField::localDateTime(
            date, QTime(time.hour(), bounded(time.minute(), 0, 59), time.second()), step);
    default:
        return QDateTimeField::localDateTime(
            date, QTime(time.hour(), time.minute(), bounded(time.second(), 0, 59)), step);
    }
}

const QDateTimeField::DisplayFormats PointDisplayFormats = {
    "yyyy",          "yyyy-MM",          "yyyy-MM-dd",         "yyyy-MM-dd",
    "yyyy-MM-dd HH", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"
};

} // namespace

QDateTimePointEdit::QDateTimePointEdit(QWidget *parent, bool init)
    : QPopupBox(parent),
      m_pDateTimePointPopup(nullptr),
      m_bLabelDeferred(false),
      m_bLabelStale(false)
{
    if (init)
        QPopupBox::init();
}

void QDateTimePointEdit::setDisplayFormat(const QString &format)
{
    m_strDisplayFormat = format;
    showDateTimePoint();
}

// A new day and time reach the popup in two steps, the day first with the old time of day,
// and the popup signals once more after them: the label and the editor's signal wait for the
// end of the editor's one call and then show its one change. A call made from a listener while
// the label waits leaves the showing to the outer call.
template<typename Change> void QDateTimePointEdit::deferLabel(Change change)
{
    if (m_bLabelDeferred) {
        change();
        return;
    }
    m_bLabelDeferred = true;
    m_bLabelStale = false;
    change();
    m_bLabelDeferred = false;
}

// A change of the value: the label and the signal follow once, after the whole change.
template<typename Change> void QDateTimePointEdit::changeValue(Change change)
{
    deferLabel(change);
    if (m_bLabelStale)
        showDateTimePoint();
}

void QDateTimePointEdit::setEditMode(int mode)
{
    deferLabel([this, mode] { m_pDateTimePointPopup->setEditMode(mode); });
    if (QDateTimeField::takeModeFormat(PointDisplayFormats, mode, m_strDisplayFormat) ||
        m_bLabelStale)
        showDateTimePoint();
}

int QDateTimePointEdit::editMode() const
{
    return m_pDateTimePointPopup->editMode();
}

void QDateTimePointEdit::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pDateTimePointPopup->setFirstDayOfWeek(day);
}

Qt::DayOfWeek QDateTimePointEdit::firstDayOfWeek() const
{
    return m_pDateTimePointPopup->firstDayOfWeek();
}

void QDateTimePointEdit::setDateTimePoint(const QDateTime &dateTime)
{
    changeValue([this, &dateTime] { m_pDateTimePointPopup->setDateTimePoint(dateTime); });
}

QDateTime QDateTimePointEdit::dateTimePoint()
{
    return m_pDateTimePointPopup->dateTimePoint();
}

QPair<QDate, QDate> QDateTimePointEdit::weekDayPointIn()
{
    return m_pDateTimePointPopup->weekDayPointIn();
}

void QDateTimePointEdit::setMinimumDateTime(const QDateTime &dateTime)
{
    // A limit may move the value in the same two steps as a new value.
    changeValue([this, &dateTime] { m_pDateTimePointPopup->setMinimumDateTime(dateTime); });
}

void QDateTimePointEdit::setMaximumDateTime(const QDateTime &dateTime)
{
    changeValue([this, &dateTime] { m_pDateTimePointPopup->setMaximumDateTime(dateTime); });
}

QDateTime QDateTimePointEdit::minimumDateTime() const
{
    return m_pDateTimePointPopup->minimumDateTime();
}

QDateTime QDateTimePointEdit::maximumDateTime() const
{
    return m_pDateTimePointPopup->maximumDateTime();
}

void QDateTimePointEdit::setMarkedDates(const QList<QDate> &dates)
{
    m_pDateTimePointPopup->setMarkedDates(dates);
}

QList<QDate> QDateTimePointEdit::markedDates() const
{
    return m_pDateTimePointPopup->markedDates();
}

void QDateTimePointEdit::setWeekNumbersVisible(bool visible)
{
    m_pDateTimePointPopup->setWeekNumbersVisible(visible);
}

bool QDateTimePointEdit::isWeekNumbersVisible() const
{
    return m_pDateTimePointPopup->isWeekNumbersVisible();
}

QDateTimePointPopup *QDateTimePointEdit::createDateTimePointPopup(QWidget *parent)
{
    return new QDateTimePointPopup(parent, true);
}

void QDateTimePointEdit::keyPressEvent(QKeyEvent *event)
{
    // As QAbstractSpinBox: arrows step one unit of the edit mode, PageUp and PageDown ten.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    int step = 0;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
        step = 1;
        break;
    case Qt::Key_Down:
        step = -1;
        break;
    case Qt::Key_PageUp:
        step = 10;
        break;
    case Qt::Key_PageDown:
        step = -10;
        break;
    default:
        break;
    }
    if (step != 0) {
        setDateTimePoint(steppedDateTime(dateTimePoint(), editMode(), step));
    } else if (QPopupBoxKeys::opensPopup(event)) {
        showPopup();
    } else {
        QPopupBox::keyPressEvent(event);
    }
}

QDropDownPopup *QDateTimePointEdit::createDropDownPopup(QWidget *parent)
{
    m_pDateTimePointPopup = createDateTimePointPopup(parent);
    return QDateTimeField::attachPopup(this, m_pDateTimePointPopup,
                                       &QDateTimePointPopup::dateTimePointChanged,
                                       &QDateTimePointEdit::showDateTimePoint);
}

void QDateTimePointEdit::showDateTimePoint()
{
    if (m_bLabelDeferred) {
        m_bLabelStale = true;
        return;
    }
    if (m_pDateTimePointPopup->editMode() == WeekEditMode) {
        const QPair<QDate, QDate> week = m_pDateTimePointPopup->weekDayPointIn();
        popupLabel()->setText(
            QDateTimeField::rangeText(week.first, week.second, m_strDisplayFormat));
    } else {
        m_dateTimePoint = m_pDateTimePointPopup->dateTimePoint();
        popupLabel()->setText(m_dateTimePoint.toString(m_strDisplayFormat));
    }
    QPopupBoxAccessible::notifyValueChanged(this);
    // The popup also signals values it refused; the editor reports real changes only.
    if (QDateTimeField::exchangeValue(m_dateTimeSignalled, m_pDateTimePointPopup->dateTimePoint()))
        Q_EMIT dateTimePointChanged();
}
