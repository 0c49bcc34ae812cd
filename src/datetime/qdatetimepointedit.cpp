// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimepointedit.h"

#include "datetime/qdatetimefield_p.h"
#include "qdatetimepointpopup.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

enum { WeekEditMode = 2 };

const QDateTimeField::DisplayFormats PointDisplayFormats = {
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
    if (QDateTimeField::takeModeFormat(PointDisplayFormats, mode, m_strDisplayFormat))
        showDateTimePoint();
}

int QDateTimePointEdit::editMode() const
{
    return m_pDateTimePointPopup->editMode();
}

void QDateTimePointEdit::setDateTimePoint(const QDateTime &dateTime)
{
    // A new day and time reach the popup in two steps, the day first with the old time of day;
    // the host's one call is one change.
    const QDateTime before = m_dateTimeSignalled;
    {
        const QSignalBlocker silent(this);
        m_pDateTimePointPopup->setDateTimePoint(dateTime);
    }
    if (m_dateTimeSignalled != before)
        Q_EMIT dateTimePointChanged();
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

QDropDownPopup *QDateTimePointEdit::createDropDownPopup(QWidget *parent)
{
    m_pDateTimePointPopup = createDateTimePointPopup(parent);
    return QDateTimeField::attachPopup(this, m_pDateTimePointPopup,
                                       &QDateTimePointPopup::dateTimePointChanged,
                                       &QDateTimePointEdit::showDateTimePoint);
}

void QDateTimePointEdit::showDateTimePoint()
{
    if (m_pDateTimePointPopup->editMode() == WeekEditMode) {
        const QPair<QDate, QDate> week = m_pDateTimePointPopup->weekDayPointIn();
        popupLabel()->setText(
            QDateTimeField::rangeText(week.first, week.second, m_strDisplayFormat));
    } else {
        m_dateTimePoint = m_pDateTimePointPopup->dateTimePoint();
        popupLabel()->setText(m_dateTimePoint.toString(m_strDisplayFormat));
    }
    // The popup also signals values it refused; the editor reports real changes only.
    if (QDateTimeField::exchangeValue(m_dateTimeSignalled, m_pDateTimePointPopup->dateTimePoint()))
        Q_EMIT dateTimePointChanged();
}
