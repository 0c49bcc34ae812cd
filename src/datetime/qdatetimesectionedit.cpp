// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdatetimesectionedit.h"

#include "qdatetimesectionpopup.h"

#include "popup/qpopupboxaccessible_p.h"
#include "popup/qpopupboxkeys_p.h"

#include <QLabel>

#include <iterator>

namespace {

// The label's format for each edit mode; the time modes leave out the year, and the
// seconds mode the seconds.
const char *const SectionDisplayFormats[] = { "yyyy",     "yyyy-MM",     "yyyy-MM-dd", "yyyy-MM-dd",
                                              "MM-dd HH", "MM-dd HH:mm", "MM-dd HH:mm" };

} // namespace

QDateTimeSectionEdit::QDateTimeSectionEdit(QWidget *parent, bool init)
    : QPopupBox(parent),
      m_pDateTimeSectionPopup(nullptr),
      m_strDisplayFormat(QStringLiteral("MM-dd HH:mm"))
{
    if (init)
        QPopupBox::init();
}

void QDateTimeSectionEdit::setDisplayFormat(const QString &format)
{
    m_strDisplayFormat = format;
    showDateTimeSection();
}

void QDateTimeSectionEdit::setEditMode(int mode)
{
    m_pDateTimeSectionPopup->setEditMode(mode);
    if (mode < 0 || mode >= int(std::size(SectionDisplayFormats)))
        return;
    m_strDisplayFormat = QString::fromLatin1(SectionDisplayFormats[mode]);
    showDateTimeSection();
}

int QDateTimeSectionEdit::editMode() const
{
    return m_pDateTimeSectionPopup->editMode();
}

void QDateTimeSectionEdit::setDateTimeSection(const QDateTime &begin, const QDateTime &end)
{
    if (end < begin)
        return;
    m_pDateTimeSectionPopup->setDateTimeSection(begin, end);
}

void QDateTimeSectionEdit::dateTimeSection(QDateTime &begin, QDateTime &end)
{
    begin = m_dateTimeBegin;
    end = m_dateTimeEnd;
}

QDateTime QDateTimeSectionEdit::beginDateTime()
{
    return m_dateTimeBegin;
}

QDateTime QDateTimeSectionEdit::endDateTime()
{
    return m_dateTimeEnd;
}

QDateTimeSectionPopup *QDateTimeSectionEdit::createDateTimeSectionPopup(QWidget *parent)
{
    return new QDateTimeSectionPopup(parent, true);
}

void QDateTimeSectionEdit::keyPressEvent(QKeyEvent *event)
{
    if (QPopupBoxKeys::opensPopup(event))
        showPopup();
    else
        QPopupBox::keyPressEvent(event);
}

QDropDownPopup *QDateTimeSectionEdit::createDropDownPopup(QWidget *parent)
{
    m_pDateTimeSectionPopup = createDateTimeSectionPopup(parent);
    showDateTimeSection();
    connect(m_pDateTimeSectionPopup, &QDateTimeSectionPopup::dateTimeSectionChanged, this,
            &QDateTimeSectionEdit::showDateTimeSection);
    return m_pDateTimeSectionPopup;
}

void QDateTimeSectionEdit::showDateTimeSection()
{
    m_dateTimeBegin = m_pDateTimeSectionPopup->beginDateTime();
    m_dateTimeEnd = m_pDateTimeSectionPopup->endDateTime();
    popupLabel()->setText(QStringLiteral("%1 - %2").arg(
        m_dateTimeBegin.toString(m_strDisplayFormat), m_dateTimeEnd.toString(m_strDisplayFormat)));
    QPopupBoxAccessible::notifyValueChanged(this);
}
