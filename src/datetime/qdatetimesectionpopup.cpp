// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimesectionpopup.h"

#include "application/qlumotheme_p.h"
#include "calendar/qcalendarmarks_p.h"
#include "datetime/qdatetimepopuplimits_p.h"
#include "qcalendartimewidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

QDateTimeSectionPopup::QDateTimeSectionPopup(QWidget *parent, bool init)
    : QDropDownPopup(parent),
      m_pBeginLabel(nullptr),
      m_pEndLabel(nullptr),
      m_pBeginWidget(nullptr),
      m_pEndWidget(nullptr),
      m_bFixEnabled(true)
{
    if (init)
        QPopup::init();
}

QDateTimeSectionPopup::~QDateTimeSectionPopup()
{
    // The children outlive this destructor: hidden as the widget dies, a date-time field commits
    // a pending edit and signals, and only the QWidget part of this object is left by then.
    if (m_pBeginWidget)
        disconnect(m_pBeginWidget, nullptr, this, nullptr);
    if (m_pEndWidget)
        disconnect(m_pEndWidget, nullptr, this, nullptr);
}

void QDateTimeSectionPopup::setEditMode(int mode)
{
    // Both ends switch together, which is why editMode() can ask the begin widget alone.
    m_pBeginWidget->setEditMode(mode);
    m_pEndWidget->setEditMode(mode);
}

int QDateTimeSectionPopup::editMode() const
{
    return m_pBeginWidget->editMode();
}

void QDateTimeSectionPopup::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pBeginWidget->setFirstDayOfWeek(day);
    m_pEndWidget->setFirstDayOfWeek(day);
}

Qt::DayOfWeek QDateTimeSectionPopup::firstDayOfWeek() const
{
    return m_pBeginWidget->firstDayOfWeek();
}

void QDateTimeSectionPopup::setDateTimeSection(const QDateTime &begin, const QDateTime &end)
{
    if (begin == beginDateTime() && end == endDateTime())
        return;
    if (end < begin)
        return;
    // Either end out of range is refused with the pair: applying only the other end could
    // leave the range unordered, and no fix runs here to mend it.
    if (!isInLimits(begin) || !isInLimits(end))
        return;

    {
        const QScopedValueRollback<bool> fixing(m_bFixEnabled, false);
        m_pBeginWidget->setDateTime(begin);
        m_pEndWidget->setDateTime(end);
    }
    Q_EMIT dateTimeSectionChanged();
}

QDateTime QDateTimeSectionPopup::beginDateTime()
{
    return m_pBeginWidget->dateTime();
}

QDateTime QDateTimeSectionPopup::endDateTime()
{
    return m_pEndWidget->dateTime();
}

void QDateTimeSectionPopup::setMinimumDateTime(const QDateTime &dateTime)
{
    changeBothEnds([&](QCalendarTimeWidget *end) { end->setMinimumDateTime(dateTime); });
}

void QDateTimeSectionPopup::setMaximumDateTime(const QDateTime &dateTime)
{
    changeBothEnds([&](QCalendarTimeWidget *end) { end->setMaximumDateTime(dateTime); });
}

QDateTime QDateTimeSectionPopup::minimumDateTime() const
{
    return m_pBeginWidget->minimumDateTime();
}

QDateTime QDateTimeSectionPopup::maximumDateTime() const
{
    return m_pBeginWidget->maximumDateTime();
}

void QDateTimeSectionPopup::setMarkedDates(const QList<QDate> &dates)
{
    // Sorted once, so that both calendars share one list.
    const QList<QDate> marks = QCalendarMarks::normalized(dates);
    changeBothEnds([&](QCalendarTimeWidget *end) { end->setMarkedDates(marks); });
}

QList<QDate> QDateTimeSectionPopup::markedDates() const
{
    return m_pBeginWidget->markedDates();
}

void QDateTimeSectionPopup::setWeekNumbersVisible(bool visible)
{
    changeBothEnds([&](QCalendarTimeWidget *end) { end->setWeekNumbersVisible(visible); });
}

bool QDateTimeSectionPopup::isWeekNumbersVisible() const
{
    return m_pBeginWidget->isWeekNumbersVisible();
}

// Both ends take the same change. Clamped into the same limits, an ordered range stays ordered,
// so no fix runs, and the change is reported once.
void QDateTimeSectionPopup::changeBothEnds(const std::function<void(QCalendarTimeWidget *)> &change)
{
    const QDateTime begin = beginDateTime();
    const QDateTime end = endDateTime();
    {
        const QScopedValueRollback<bool> fixing(m_bFixEnabled, false);
        change(m_pBeginWidget);
        change(m_pEndWidget);
    }
    if (beginDateTime() != begin || endDateTime() != end)
        Q_EMIT dateTimeSectionChanged();
}

bool QDateTimeSectionPopup::isInLimits(const QDateTime &dateTime) const
{
    return dateTime >= minimumDateTime() && dateTime <= maximumDateTime();
}

QCalendarTimeWidget *QDateTimeSectionPopup::createCalendarTimeWidget(QWidget *parent)
{
    return new QCalendarTimeWidget(parent, true);
}

void QDateTimeSectionPopup::createUi(QWidget *background)
{
    m_pBeginLabel = new QLabel(tr("Begin Time"), background);
    m_pEndLabel = new QLabel(tr("End Time"), background);
    m_pBeginWidget = createCalendarTimeWidget(background);
    m_pEndWidget = createCalendarTimeWidget(background);
    m_pBeginLabel->setObjectName(QStringLiteral("qlumo_sectionpopup_begincaption"));
    m_pEndLabel->setObjectName(QStringLiteral("qlumo_sectionpopup_endcaption"));
    if (m_pBeginWidget->objectName().isEmpty())
        m_pBeginWidget->setObjectName(QStringLiteral("qlumo_sectionpopup_begin"));
    if (m_pEndWidget->objectName().isEmpty())
        m_pEndWidget->setObjectName(QStringLiteral("qlumo_sectionpopup_end"));

    QGridLayout *layout = new QGridLayout(background);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    layout->addWidget(m_pBeginLabel, 0, 0, 1, 1);
    layout->addWidget(m_pEndLabel, 0, 1, 1, 1);
    layout->addWidget(m_pBeginWidget, 1, 0, 1, 1);
    layout->addWidget(m_pEndWidget, 1, 1, 1, 1);

    initializationUi();

    connect(m_pBeginWidget, &QCalendarTimeWidget::dateTimeChanged, this,
            &QDateTimeSectionPopup::fixDateTimeSection);
    connect(m_pEndWidget, &QCalendarTimeWidget::dateTimeChanged, this,
            &QDateTimeSectionPopup::fixDateTimeSection);
    QLumoThemePrivate::dressNew(this);
}

void QDateTimeSectionPopup::initializationUi()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (QCalendarTimeWidget *widget : { m_pBeginWidget, m_pEndWidget }) {
        widget->setMinimumDateTime(QDateTimePopupLimits::minimum());
        widget->setMaximumDateTime(QDateTimePopupLimits::maximum());
    }
}

void QDateTimeSectionPopup::fixDateTimeSection()
{
    // The popup's own changes to the other end come back here; they are part of the change
    // that is being fixed and must not be signalled again.
    if (!m_bFixEnabled)
        return;
    {
        const QScopedValueRollback<bool> fixing(m_bFixEnabled, false);
        QCalendarTimeWidget *source = qobject_cast<QCalendarTimeWidget *>(sender());
        const QDateTime begin = m_pBeginWidget->dateTime();
        const QDateTime end = m_pEndWidget->dateTime();
        if (end < begin) {
            if (source == m_pBeginWidget)
                m_pEndWidget->setDateTime(begin);
            else
                m_pBeginWidget->setDateTime(end);
        }
    }
    Q_EMIT dateTimeSectionChanged();
}

void QDateTimeSectionPopup::showEvent(QShowEvent *event)
{
    QDropDownPopup::showEvent(event);
    m_dateTimeBeginOnOpen = beginDateTime();
    m_dateTimeEndOnOpen = endDateTime();
}

void QDateTimeSectionPopup::revertValue()
{
    setDateTimeSection(m_dateTimeBeginOnOpen, m_dateTimeEndOnOpen);
}
