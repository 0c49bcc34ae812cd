// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMESECTIONEDIT_H
#define QDATETIMESECTIONEDIT_H

#include "qlumocontrol_global.h"
#include "qpopupbox.h"

#include <QDateTime>
#include <QString>

class QDateTimeSectionPopup;

/*!
    \class QDateTimeSectionEdit
    \brief A field that shows a date-time range as "begin - end" and drops down two calendar
    time widgets to pick it.

    The range stays ordered: moving one end past the other drags the other along. A host sets
    the edit mode (0 year ... 6 second), which also sets the label's format, may give its own
    format with setDisplayFormat(), and reads beginDateTime() and endDateTime() (or
    dateTimeSection()) when it needs the range.

    As QComboBox does, the field opens its popup on F4, Alt+Down and Space.
*/
class QLUMOCONTROL_EXPORT QDateTimeSectionEdit : public QPopupBox
{
    Q_OBJECT

public:
    QDateTimeSectionEdit(QWidget *parent = nullptr, bool init = true);

    void setDisplayFormat(const QString &format);

    void setEditMode(int mode);
    int editMode() const;

    void setDateTimeSection(const QDateTime &begin, const QDateTime &end);
    void dateTimeSection(QDateTime &begin, QDateTime &end);
    QDateTime beginDateTime();
    QDateTime endDateTime();

protected:
    virtual QDateTimeSectionPopup *createDateTimeSectionPopup(QWidget *parent);

    /*!
        Opens the popup on F4, Alt+Down and Space as a click does; other keys go to QPopupBox.
    */
    void keyPressEvent(QKeyEvent *event) override;

private:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override;

private Q_SLOTS:
    void showDateTimeSection();

private:
    QDateTimeSectionPopup *m_pDateTimeSectionPopup;
    QDateTime m_dateTimeBegin;
    QDateTime m_dateTimeEnd;
    QString m_strDisplayFormat;
};

#endif // QDATETIMESECTIONEDIT_H
