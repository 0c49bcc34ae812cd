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
    dateTimeSection()) when it needs the range, or whenever dateTimeSectionChanged() says that
    it changed.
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

Q_SIGNALS:
    /*!
        Emitted once whenever the range that beginDateTime() and endDateTime() return changes:
        when the user moves either end in the popup (the other end following to keep the
        range ordered is part of the same change), and after setDateTimeSection() with a new
        range. It carries no arguments; read beginDateTime() and endDateTime(). Not emitted
        when the range stays the same: setDateTimeSection() with the current range, with the
        end earlier than the begin or with an end outside 1900-01-01 00:00:00 ... 2099-12-31
        23:59:59, setEditMode(), setDisplayFormat(), and building the editor. The label
        already shows the new range when the signal arrives.
    */
    void dateTimeSectionChanged();

protected:
    virtual QDateTimeSectionPopup *createDateTimeSectionPopup(QWidget *parent);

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
