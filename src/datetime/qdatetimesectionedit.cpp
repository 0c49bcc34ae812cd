// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimesectionedit.h"

#include "datetime/qdatetimefield_p.h"
#include "qdatetimesectionpopup.h"

#include "popup/qpopupboxaccessible_p.h"
#include "popup/qpopupboxkeys_p.h"

#include <QLabel>

namespace {

// The time modes leave out the year, and the seconds mode the seconds.
const QDateTimeField::DisplayFormats SectionDisplayFormats = {
    "yyyy", "yyyy-MM", "yyyy-MM-dd", "yyyy-MM-dd", "MM-dd HH", "MM-dd HH:mm", "MM-dd HH:mm"
};

} // namespace

QDateTimeSectionEdit::QDateTimeSectionEdit(QWidget *parent, bool init)
    : QPopupBox(parent),
      m_pDateTimeSectionPopup(nullptr),
      m_strDisplayFormat(QStringLiteral("MM-dd HH:mm"))
{
    if (init)
        QPopupBox::init();
}

void QDateTimeSectionEdit::setDisplayFormat(const QString &format)
{
    m_strDisplayFormat = format;
    showDateTimeSection();
}

void QDateTimeSectionEdit::setEditMode(int mode)
{
    m_pDateTimeSectionPopup->setEditMode(mode);
    if (QDateTimeField::takeModeFormat(SectionDisplayFormats, mode, m_strDisplayFormat))
        showDateTimeSection();
}

int QDateTimeSectionEdit::editMode() const
{
    return m_pDateTimeSectionPopup->editMode();
}

void QDateTimeSectionEdit::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pDateTimeSectionPopup->setFirstDayOfWeek(day);
}

Qt::DayOfWeek QDateTimeSectionEdit::firstDayOfWeek() const
{
    return m_pDateTimeSectionPopup->firstDayOfWeek();
}

void QDateTimeSectionEdit::setDateTimeSection(const QDateTime &begin, const QDateTime &end)
{
    // A reversed pair is dropped and the old range stays; begin equal to end passes.
    if (end < begin)
        return;
    m_pDateTimeSectionPopup->setDateTimeSection(begin, end);
}

void QDateTimeSectionEdit::dateTimeSection(QDateTime &begin, QDateTime &end)
{
    // These are the copies of the last refresh, so an accepted setDateTimeSection() shows up here
    // once the popup has signalled it.
    begin = m_dateTimeBegin;
    end = m_dateTimeEnd;
}

QDateTime QDateTimeSectionEdit::beginDateTime()
{
    return m_dateTimeBegin;
}

QDateTime QDateTimeSectionEdit::endDateTime()
{
    return m_dateTimeEnd;
}

void QDateTimeSectionEdit::setMinimumDateTime(const QDateTime &dateTime)
{
    m_pDateTimeSectionPopup->setMinimumDateTime(dateTime);
}

void QDateTimeSectionEdit::setMaximumDateTime(const QDateTime &dateTime)
{
    m_pDateTimeSectionPopup->setMaximumDateTime(dateTime);
}

QDateTime QDateTimeSectionEdit::minimumDateTime() const
{
    return m_pDateTimeSectionPopup->minimumDateTime();
}

QDateTime QDateTimeSectionEdit::maximumDateTime() const
{
    return m_pDateTimeSectionPopup->maximumDateTime();
}

void QDateTimeSectionEdit::setMarkedDates(const QList<QDate> &dates)
{
    m_pDateTimeSectionPopup->setMarkedDates(dates);
}

QList<QDate> QDateTimeSectionEdit::markedDates() const
{
    return m_pDateTimeSectionPopup->markedDates();
}

void QDateTimeSectionEdit::setWeekNumbersVisible(bool visible)
{
    m_pDateTimeSectionPopup->setWeekNumbersVisible(visible);
}

bool QDateTimeSectionEdit::isWeekNumbersVisible() const
{
    return m_pDateTimeSectionPopup->isWeekNumbersVisible();
}

QDateTimeSectionPopup *QDateTimeSectionEdit::createDateTimeSectionPopup(QWidget *parent)
{
    return new QDateTimeSectionPopup(parent, true);
}

void QDateTimeSectionEdit::keyPressEvent(QKeyEvent *event)
{
    if (QPopupBoxKeys::opensPopup(event))
        showPopup();
    else
        QPopupBox::keyPressEvent(event);
}

QDropDownPopup *QDateTimeSectionEdit::createDropDownPopup(QWidget *parent)
{
    m_pDateTimeSectionPopup = createDateTimeSectionPopup(parent);
    return QDateTimeField::attachPopup(this, m_pDateTimeSectionPopup,
                                       &QDateTimeSectionPopup::dateTimeSectionChanged,
                                       &QDateTimeSectionEdit::showDateTimeSection);
}

void QDateTimeSectionEdit::showDateTimeSection()
{
    const bool beginChanged =
        QDateTimeField::exchangeValue(m_dateTimeBegin, m_pDateTimeSectionPopup->beginDateTime());
    const bool endChanged =
        QDateTimeField::exchangeValue(m_dateTimeEnd, m_pDateTimeSectionPopup->endDateTime());
    popupLabel()->setText(
        QDateTimeField::rangeText(m_dateTimeBegin, m_dateTimeEnd, m_strDisplayFormat));
    QPopupBoxAccessible::notifyValueChanged(this);
    if (beginChanged || endChanged)
        Q_EMIT dateTimeSectionChanged();
}
