// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMESECTIONPOPUP_H
#define QDATETIMESECTIONPOPUP_H

#include "qdropdownpopup.h"
#include "qlumocontrol_global.h"

#include <QDateTime>

class QCalendarTimeWidget;
class QLabel;

/*!
    \class QDateTimeSectionPopup
    \brief The drop-down popup of QDateTimeSectionEdit: two calendar time widgets, captioned
    "Begin Time" and "End Time", that pick an ordered date-time range.

    When the user moves one end past the other, the other end follows, and every change ends
    in exactly one dateTimeSectionChanged(). A host normally meets it only through
    QDateTimeSectionEdit; a subclass may replace the two widgets through
    createCalendarTimeWidget() when constructed with init = false.

    Escape closes the popup and puts back the range it had when it opened.
*/
class QLUMOCONTROL_EXPORT QDateTimeSectionPopup : public QDropDownPopup
{
    Q_OBJECT

public:
    QDateTimeSectionPopup(QWidget *parent = nullptr, bool init = true);

    void setEditMode(int mode);
    int editMode() const;

    void setDateTimeSection(const QDateTime &begin, const QDateTime &end);
    QDateTime beginDateTime();
    QDateTime endDateTime();

Q_SIGNALS:
    void dateTimeSectionChanged();

protected:
    virtual QCalendarTimeWidget *createCalendarTimeWidget(QWidget *parent);

    /*!
        Remembers the range shown on opening, for revertValue().
    */
    void showEvent(QShowEvent *event) override;
    /*!
        Puts back the range that the popup had when it opened, through setDateTimeSection(),
        which emits dateTimeSectionChanged() if the range changed.
    */
    void revertValue() override;

private:
    void createUi(QWidget *background) override;
    void initializationUi();

private Q_SLOTS:
    void fixDateTimeSection();

private:
    QLabel *m_pBeginLabel;
    QLabel *m_pEndLabel;
    QCalendarTimeWidget *m_pBeginWidget;
    QCalendarTimeWidget *m_pEndWidget;
    bool m_bFixEnabled;
    QDateTime m_dateTimeBeginOnOpen;
    QDateTime m_dateTimeEndOnOpen;
};

#endif // QDATETIMESECTIONPOPUP_H
