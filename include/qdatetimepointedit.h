// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEPOINTEDIT_H
#define QDATETIMEPOINTEDIT_H

#include "qlumocontrol_global.h"
#include "qpopupbox.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>

class QDateTimePointPopup;

/*!
    \class QDateTimePointEdit
    \brief A field that shows one date-time (or, in week mode, one week) and drops down a
    calendar time widget to pick it.

    A host sets the edit mode (0 year, 1 month, 2 week, 3 day, 4 hour, 5 minute, 6 second),
    which also sets the label's format, may give its own format with setDisplayFormat(), and
    reads dateTimePoint() (or weekDayPointIn() in week mode) when it needs the value. The
    label stays empty until a format is set.

    As QComboBox does, the field opens its popup on F4, Alt+Down and Space. Up and Down step
    the value by one unit of the edit mode as QDateTimeEdit steps its section: the unit stops
    at the ends of its range (December, the month's last day, 23 hours, 59 minutes) and the
    date-time limits, and carries into no other; in week mode the value moves by seven days.
*/
class QLUMOCONTROL_EXPORT QDateTimePointEdit : public QPopupBox
{
    Q_OBJECT

public:
    QDateTimePointEdit(QWidget *parent = nullptr, bool init = true);

    void setDisplayFormat(const QString &format);

    void setEditMode(int mode);
    int editMode() const;

    void setDateTimePoint(const QDateTime &dateTime);
    QDateTime dateTimePoint();

    QPair<QDate, QDate> weekDayPointIn();

protected:
    virtual QDateTimePointPopup *createDateTimePointPopup(QWidget *parent);

    /*!
        Opens the popup on F4, Alt+Down and Space as a click does; steps the value on Up and
        Down (without modifiers) through setDateTimePoint(). Other keys go to QPopupBox.
    */
    void keyPressEvent(QKeyEvent *event) override;

private:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override;

private Q_SLOTS:
    void showDateTimePoint();

private:
    QDateTimePointPopup *m_pDateTimePointPopup;
    QDateTime m_dateTimePoint;
    QString m_strDisplayFormat;
};

#endif // QDATETIMEPOINTEDIT_H
