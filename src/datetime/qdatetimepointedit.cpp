// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimepointedit.h"

#include "qdatetimepointpopup.h"

#include "popup/qpopupboxaccessible_p.h"
#include "popup/qpopupboxkeys_p.h"

#include <QKeyEvent>
#include <QLabel>

#include <iterator>

namespace {

enum {
    YearEditMode = 0,
    MonthEditMode = 1,
    WeekEditMode = 2,
    DayEditMode = 3,
    HourEditMode = 4,
    MinuteEditMode = 5
};

// One unit of the edit mode on from the value; modes past the table count in seconds, as the
// calendar time widget does.
QDateTime steppedDateTime(const QDateTime &dateTime, int mode, int steps)
{
    switch (mode) {
    case YearEditMode:
        return dateTime.addYears(steps);
    case MonthEditMode:
        return dateTime.addMonths(steps);
    case WeekEditMode:
        return dateTime.addDays(7 * steps);
    case DayEditMode:
        return dateTime.addDays(steps);
    case HourEditMode:
        return dateTime.addSecs(3600 * steps);
    case MinuteEditMode:
        return dateTime.addSecs(60 * steps);
    default:
        return dateTime.addSecs(steps);
    }
}

// The label's format, indexed by edit mode (0 year ... 6 second).
const char *const PointDisplayFormats[] = {
    "yyyy",          "yyyy-MM",          "yyyy-MM-dd",         "yyyy-MM-dd",
    "yyyy-MM-dd HH", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss"
};

} // namespace

QDateTimePointEdit::QDateTimePointEdit(QWidget *parent, bool init)
    : QPopupBox(parent), m_pDateTimePointPopup(nullptr)
{
    if (init)
        QPopupBox::init();
}

void QDateTimePointEdit::setDisplayFormat(const QString &format)
{
    m_strDisplayFormat = format;
    showDateTimePoint();
}

void QDateTimePointEdit::setEditMode(int mode)
{
    m_pDateTimePointPopup->setEditMode(mode);
    if (mode < 0 || mode >= int(std::size(PointDisplayFormats)))
        return;
    m_strDisplayFormat = QString::fromLatin1(PointDisplayFormats[mode]);
    showDateTimePoint();
}

int QDateTimePointEdit::editMode() const
{
    return m_pDateTimePointPopup->editMode();
}

void QDateTimePointEdit::setDateTimePoint(const QDateTime &dateTime)
{
    m_pDateTimePointPopup->setDateTimePoint(dateTime);
}

QDateTime QDateTimePointEdit::dateTimePoint()
{
    return m_pDateTimePointPopup->dateTimePoint();
}

QPair<QDate, QDate> QDateTimePointEdit::weekDayPointIn()
{
    return m_pDateTimePointPopup->weekDayPointIn();
}

QDateTimePointPopup *QDateTimePointEdit::createDateTimePointPopup(QWidget *parent)
{
    return new QDateTimePointPopup(parent, true);
}

void QDateTimePointEdit::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int steps = event->key() == Qt::Key_Up ? 1 : -1;
        setDateTimePoint(steppedDateTime(dateTimePoint(), editMode(), steps));
    } else if (QPopupBoxKeys::opensPopup(event)) {
        showPopup();
    } else {
        QPopupBox::keyPressEvent(event);
    }
}

QDropDownPopup *QDateTimePointEdit::createDropDownPopup(QWidget *parent)
{
    m_pDateTimePointPopup = createDateTimePointPopup(parent);
    showDateTimePoint();
    connect(m_pDateTimePointPopup, &QDateTimePointPopup::dateTimePointChanged, this,
            &QDateTimePointEdit::showDateTimePoint);
    return m_pDateTimePointPopup;
}

void QDateTimePointEdit::showDateTimePoint()
{
    if (m_pDateTimePointPopup->editMode() == WeekEditMode) {
        const QPair<QDate, QDate> week = m_pDateTimePointPopup->weekDayPointIn();
        popupLabel()->setText(QStringLiteral("%1 - %2").arg(
            week.first.toString(m_strDisplayFormat), week.second.toString(m_strDisplayFormat)));
    } else {
        m_dateTimePoint = m_pDateTimePointPopup->dateTimePoint();
        popupLabel()->setText(m_dateTimePoint.toString(m_strDisplayFormat));
    }
    QPopupBoxAccessible::notifyValueChanged(this);
}
