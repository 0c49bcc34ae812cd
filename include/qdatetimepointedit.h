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
    reads dateTimePoint() (or weekDayPointIn() in week mode) when it needs the value, or
    whenever dateTimePointChanged() says that it changed. The label stays empty until a format
    is set.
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

Q_SIGNALS:
    /*!
        Emitted once whenever the value that dateTimePoint() returns changes: when the user
        picks a day or edits the time in the popup, and after setDateTimePoint() with a new
        value. It carries no arguments; read dateTimePoint() (or weekDayPointIn() in week
        mode). Not emitted when the value stays the same: setDateTimePoint() with the current
        value or with one outside 1900-01-01 00:00:00 ... 2099-12-31 23:59:59, setEditMode(),
        setDisplayFormat(), and building the editor. The label already shows the new value when
        the signal arrives.
    */
    void dateTimePointChanged();

protected:
    virtual QDateTimePointPopup *createDateTimePointPopup(QWidget *parent);

private:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override;

private Q_SLOTS:
    void showDateTimePoint();

private:
    QDateTimePointPopup *m_pDateTimePointPopup;
    QDateTime m_dateTimePoint;
    QString m_strDisplayFormat;
    // The value last reported by dateTimePointChanged().
    QDateTime m_dateTimeSignalled;
};

#endif // QDATETIMEPOINTEDIT_H
