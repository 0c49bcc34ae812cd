// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qcalendartimewidget.h"

#include "datetime/qdatetimefield_p.h"
#include "qlumostylebackground_p.h"
#include "qselectcalendarwidget.h"

#include <QDateTimeEdit>
#include <QVBoxLayout>

namespace {

// Modes 0 to 3 are passed to the calendar as its own select modes. Higher ones leave it in mode 3
// and add the edit for the time of day.
enum EditMode { DayEditMode = 3, HourEditMode = 4, MinuteEditMode = 5 };

QString displayFormatOf(int mode)
{
    switch (mode) {
    case HourEditMode:
        return QStringLiteral("yyyy-MM-dd HH");
    case MinuteEditMode:
        return QStringLiteral("yyyy-MM-dd HH:mm");
    // This covers the initial mode 6 and also the modes up to 3, in which the edit is hidden and
    // its format is not seen.
    default:
        return QStringLiteral("yyyy-MM-dd HH:mm:ss");
    }
}

} // namespace

QCalendarTimeWidget::QCalendarTimeWidget(QWidget *parent, bool init)
    : QWidget(parent), m_pSelectCalendarWidget(nullptr), m_pDateTimeEdit(nullptr), m_nEditMode(6)
{
    if (init)
        this->init();
}

QCalendarTimeWidget::~QCalendarTimeWidget()
{
    // The children outlive this destructor: hidden as the widget dies, a date-time field commits
    // a pending edit and signals, and only the QWidget part of this object is left by then.
    if (m_pSelectCalendarWidget)
        disconnect(m_pSelectCalendarWidget, nullptr, this, nullptr);
    if (m_pDateTimeEdit)
        disconnect(m_pDateTimeEdit, nullptr, this, nullptr);
}

void QCalendarTimeWidget::setEditMode(int mode)
{
    m_nEditMode = mode;
    m_pSelectCalendarWidget->setSelectMode(mode < DayEditMode ? mode : DayEditMode);
    // Qt parses a format and rewrites the field again even when the format is the same one.
    const QString format = displayFormatOf(mode);
    if (m_pDateTimeEdit->displayFormat() != format)
        m_pDateTimeEdit->setDisplayFormat(format);
    m_pDateTimeEdit->setVisible(mode > DayEditMode);
}

int QCalendarTimeWidget::editMode() const
{
    return m_nEditMode;
}

void QCalendarTimeWidget::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pSelectCalendarWidget->setFirstDayOfWeek(day);
}

Qt::DayOfWeek QCalendarTimeWidget::firstDayOfWeek() const
{
    return m_pSelectCalendarWidget->firstDayOfWeek();
}

void QCalendarTimeWidget::setDateTime(const QDateTime &dateTime)
{
    if (dateTime == this->dateTime())
        return;
    // Out of range is ignored rather than clamped to the nearer limit.
    if (dateTime < m_pDateTimeEdit->minimumDateTime() ||
        dateTime > m_pDateTimeEdit->maximumDateTime())
        return;
    // A new day reaches the edit through the calendar first, with the edit's old time of day.
    m_pSelectCalendarWidget->setSelectedDate(dateTime.date());
    m_dateTimeSet = dateTime;
    m_pDateTimeEdit->setDateTime(dateTime);
}

QDateTime QCalendarTimeWidget::dateTime()
{
    const QDateTime shown = m_pDateTimeEdit->dateTime();
    const QDateTime set = m_dateTimeSet.toLocalTime();
    if (set.isValid() && set.date() == shown.date() && set.time() == shown.time())
        return m_dateTimeSet;
    return shown;
}

void QCalendarTimeWidget::setMinimumDateTime(const QDateTime &dateTime)
{
    // The calendar takes just the day of the limit. The time of day on that first day is limited
    // by the edit alone.
    m_pSelectCalendarWidget->setMinimumDate(dateTime.date());
    m_pDateTimeEdit->setMinimumDateTime(dateTime);
}

void QCalendarTimeWidget::setMaximumDateTime(const QDateTime &dateTime)
{
    m_pSelectCalendarWidget->setMaximumDate(dateTime.date());
    m_pDateTimeEdit->setMaximumDateTime(dateTime);
}

QDateTime QCalendarTimeWidget::minimumDateTime() const
{
    return m_pDateTimeEdit->minimumDateTime();
}

QDateTime QCalendarTimeWidget::maximumDateTime() const
{
    return m_pDateTimeEdit->maximumDateTime();
}

void QCalendarTimeWidget::setMarkedDates(const QList<QDate> &dates)
{
    m_pSelectCalendarWidget->setMarkedDates(dates);
}

QList<QDate> QCalendarTimeWidget::markedDates() const
{
    return m_pSelectCalendarWidget->markedDates();
}

void QCalendarTimeWidget::setWeekNumbersVisible(bool visible)
{
    m_pSelectCalendarWidget->setWeekNumbersVisible(visible);
}

bool QCalendarTimeWidget::isWeekNumbersVisible() const
{
    return m_pSelectCalendarWidget->isWeekNumbersVisible();
}

QPair<QDate, QDate> QCalendarTimeWidget::weekDayIn()
{
    return m_pSelectCalendarWidget->weekSelectedDayIn();
}

void QCalendarTimeWidget::init()
{
    createUi();
    initializationUi();
    // Connected last, so that building the widget emits nothing.
    connect(m_pSelectCalendarWidget, &QSelectCalendarWidget::selectionChanged, this,
            &QCalendarTimeWidget::changeDateTimeEditByCalendar);
    connect(m_pDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &QCalendarTimeWidget::changeCalendarByDateTimeEdit);
}

void QCalendarTimeWidget::paintEvent(QPaintEvent *)
{
    QLumoStyleBackground::paint(this);
}

QSelectCalendarWidget *QCalendarTimeWidget::createSelectCalendarWidget(QWidget *parent)
{
    return new QSelectCalendarWidget(parent, true);
}

void QCalendarTimeWidget::createUi()
{
    m_pSelectCalendarWidget = createSelectCalendarWidget(this);
    if (m_pSelectCalendarWidget->objectName().isEmpty())
        m_pSelectCalendarWidget->setObjectName(QStringLiteral("qlumo_calendartime_calendar"));
    m_pSelectCalendarWidget->setFixedSize(m_pSelectCalendarWidget->size());
    m_pSelectCalendarWidget->setSelectMode(DayEditMode);

    // Built with about the value initializationUi() gives it: Qt lays out the field's text anew
    // for every value and format it takes, and the text then stays.
    m_pDateTimeEdit = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    m_pDateTimeEdit->setObjectName(QStringLiteral("qlumo_calendartime_edit"));
    m_pDateTimeEdit->setDisplayFormat(displayFormatOf(m_nEditMode));
    m_pDateTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSelectCalendarWidget);
    layout->addWidget(m_pDateTimeEdit);
}

void QCalendarTimeWidget::initializationUi()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Both sides are set separately, because neither follows the other until init() has connected
    // them.
    m_pSelectCalendarWidget->setSelectedDate(now.date());
    m_pDateTimeEdit->setDateTime(now);
}

void QCalendarTimeWidget::changeDateTimeEditByCalendar()
{
    const QDate date = m_pSelectCalendarWidget->selectedDate();
    if (m_pDateTimeEdit->date() == date)
        return;
    // A time of day that the new day skips (daylight saving starts) is taken past the gap.
    m_pDateTimeEdit->setDateTime(QDateTimeField::localDateTime(date, m_pDateTimeEdit->time(), 1));
}

void QCalendarTimeWidget::changeCalendarByDateTimeEdit()
{
    m_pSelectCalendarWidget->setSelectedDate(m_pDateTimeEdit->date());
    Q_EMIT dateTimeChanged();
}
