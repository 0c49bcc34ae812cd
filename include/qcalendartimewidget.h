// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QCALENDARTIMEWIDGET_H
#define QCALENDARTIMEWIDGET_H

#include "qlumocontrol_global.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QWidget>

class QDateTimeEdit;
class QPaintEvent;
class QSelectCalendarWidget;

/*!
    \class QCalendarTimeWidget
    \brief A selection calendar above a date-time edit, kept in step both ways, holding one
    date-time value with limits and an edit mode.

    The edit mode is the unit in which the user picks: 0 year, 1 month, 2 week, 3 day, 4 hour,
    5 minute, 6 second (the default). A host sets the limits, the mode and the value, connects
    to dateTimeChanged() and reads dateTime() (or weekDayIn() in week mode). A subclass may
    replace the calendar through createSelectCalendarWidget() when constructed with
    init = false.
*/
class QLUMOCONTROL_EXPORT QCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    QCalendarTimeWidget(QWidget *parent = nullptr, bool init = true);
    /*!
        Destroys the widget. Nothing is emitted while it dies: a half-typed value that a
        date-time field commits as it is hidden during the destruction reaches no signal.
    */
    ~QCalendarTimeWidget() override;

    void setEditMode(int mode);
    int editMode() const;

    void setDateTime(const QDateTime &dateTime);
    QDateTime dateTime();

    void setMinimumDateTime(const QDateTime &dateTime);
    void setMaximumDateTime(const QDateTime &dateTime);

    QPair<QDate, QDate> weekDayIn();

Q_SIGNALS:
    void dateTimeChanged();

protected:
    void init();

    void paintEvent(QPaintEvent *event) override;

    virtual QSelectCalendarWidget *createSelectCalendarWidget(QWidget *parent);

private:
    void createUi();
    void initializationUi();

private Q_SLOTS:
    void changeDateTimeEditByCalendar();
    void changeCalendarByDateTimeEdit();

private:
    QSelectCalendarWidget *m_pSelectCalendarWidget;
    QDateTimeEdit *m_pDateTimeEdit;
    int m_nEditMode;
};

#endif // QCALENDARTIMEWIDGET_H
