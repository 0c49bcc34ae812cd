// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimepointpopup.h"

#include "datetime/qdatetimepopuplimits_p.h"
#include "qcalendartimewidget.h"

#include <QLayout>
#include <QVBoxLayout>

QDateTimePointPopup::QDateTimePointPopup(QWidget *parent, bool init)
    : QDropDownPopup(parent), m_pCalendarTimeWidget(nullptr)
{
    if (init)
        QPopup::init();
}

QDateTimePointPopup::~QDateTimePointPopup()
{
    // The children outlive this destructor: hidden as the widget dies, a date-time field commits
    // a pending edit and signals, and only the QWidget part of this object is left by then.
    if (m_pCalendarTimeWidget)
        disconnect(m_pCalendarTimeWidget, nullptr, this, nullptr);
}

void QDateTimePointPopup::setEditMode(int mode)
{
    m_pCalendarTimeWidget->setEditMode(mode);
}

int QDateTimePointPopup::editMode() const
{
    return m_pCalendarTimeWidget->editMode();
}

void QDateTimePointPopup::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendarTimeWidget->setFirstDayOfWeek(day);
}

Qt::DayOfWeek QDateTimePointPopup::firstDayOfWeek() const
{
    return m_pCalendarTimeWidget->firstDayOfWeek();
}

void QDateTimePointPopup::setDateTimePoint(const QDateTime &dateTime)
{
    m_pCalendarTimeWidget->setDateTime(dateTime);
    // Also when the value was unchanged or out of range, so that the field redraws its label.
    Q_EMIT dateTimePointChanged();
}

QDateTime QDateTimePointPopup::dateTimePoint()
{
    return m_pCalendarTimeWidget->dateTime();
}

QPair<QDate, QDate> QDateTimePointPopup::weekDayPointIn()
{
    return m_pCalendarTimeWidget->weekDayIn();
}

void QDateTimePointPopup::setMinimumDateTime(const QDateTime &dateTime)
{
    m_pCalendarTimeWidget->setMinimumDateTime(dateTime);
}

void QDateTimePointPopup::setMaximumDateTime(const QDateTime &dateTime)
{
    m_pCalendarTimeWidget->setMaximumDateTime(dateTime);
}

QDateTime QDateTimePointPopup::minimumDateTime() const
{
    return m_pCalendarTimeWidget->minimumDateTime();
}

QDateTime QDateTimePointPopup::maximumDateTime() const
{
    return m_pCalendarTimeWidget->maximumDateTime();
}

void QDateTimePointPopup::setMarkedDates(const QList<QDate> &dates)
{
    m_pCalendarTimeWidget->setMarkedDates(dates);
}

QList<QDate> QDateTimePointPopup::markedDates() const
{
    return m_pCalendarTimeWidget->markedDates();
}

void QDateTimePointPopup::setWeekNumbersVisible(bool visible)
{
    m_pCalendarTimeWidget->setWeekNumbersVisible(visible);
}

bool QDateTimePointPopup::isWeekNumbersVisible() const
{
    return m_pCalendarTimeWidget->isWeekNumbersVisible();
}

QCalendarTimeWidget *QDateTimePointPopup::createCalendarTimeWidget(QWidget *parent)
{
    return new QCalendarTimeWidget(parent, true);
}

void QDateTimePointPopup::createUi(QWidget *background)
{
    m_pCalendarTimeWidget = createCalendarTimeWidget(background);
    if (m_pCalendarTimeWidget->objectName().isEmpty())
        m_pCalendarTimeWidget->setObjectName(QStringLiteral("qlumo_pointpopup_calendartime"));

    QVBoxLayout *layout = new QVBoxLayout(background);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pCalendarTimeWidget);

    initializationUi();

    connect(m_pCalendarTimeWidget, &QCalendarTimeWidget::dateTimeChanged, this,
            &QDateTimePointPopup::dateTimePointChanged);
}

void QDateTimePointPopup::initializationUi()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_pCalendarTimeWidget->setMinimumDateTime(QDateTimePopupLimits::minimum());
    m_pCalendarTimeWidget->setMaximumDateTime(QDateTimePopupLimits::maximum());
}

void QDateTimePointPopup::showEvent(QShowEvent *event)
{
    QDropDownPopup::showEvent(event);
    m_dateTimeOnOpen = dateTimePoint();
}

void QDateTimePointPopup::revertValue()
{
    if (dateTimePoint() != m_dateTimeOnOpen)
        setDateTimePoint(m_dateTimeOnOpen);
}
