// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEPOINTPOPUP_H
#define QDATETIMEPOINTPOPUP_H

#include "qdropdownpopup.h"
#include "qlumocontrol_global.h"

#include <QDate>
#include <QDateTime>
#include <QPair>

class QCalendarTimeWidget;

/*!
    \class QDateTimePointPopup
    \brief The drop-down popup of QDateTimePointEdit: one calendar time widget that picks
    one date-time between 1900-01-01 00:00:00 and 2099-12-31 23:59:59.

    A host normally meets it only through QDateTimePointEdit. A subclass may replace the
    content through createCalendarTimeWidget() when constructed with init = false, and
    calls init() at the end of its own constructor.

    Escape closes the popup and puts back the value it had when it opened.
*/
class QLUMOCONTROL_EXPORT QDateTimePointPopup : public QDropDownPopup
{
    Q_OBJECT

public:
    QDateTimePointPopup(QWidget *parent = nullptr, bool init = true);

    void setEditMode(int mode);
    int editMode() const;

    void setDateTimePoint(const QDateTime &dateTime);
    QDateTime dateTimePoint();

    QPair<QDate, QDate> weekDayPointIn();

Q_SIGNALS:
    void dateTimePointChanged();

protected:
    virtual QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent);

    /*!
        Remembers the value shown on opening, for revertValue().
    */
    void showEvent(QShowEvent *event) override;
    /*!
        Puts back the value that the popup had when it opened, through setDateTimePoint(),
        when it changed since; dateTimePointChanged() is then emitted.
    */
    void revertValue() override;

private:
    void createUi(QWidget *background) override;
    void initializationUi();

    QCalendarTimeWidget *m_pCalendarTimeWidget;
    QDateTime m_dateTimeOnOpen;
};

#endif // QDATETIMEPOINTPOPUP_H
