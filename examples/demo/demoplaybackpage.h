// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOPLAYBACKPAGE_H
#define DEMOPLAYBACKPAGE_H

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QWidget>

class QComboBox;
class QDateTimePointEdit;
class QDateTimeSectionEdit;
class QLabel;
class QSelectCalendarWidget;

// Playback search: a recording range and a point in time picked in drop-down editors whose
// unit follows the edit-mode chooser, and a calendar on its own; the choices read as text. The
// pickers are bounded to a synthetic archive that ends `now`, mark the days that hold its
// recordings and show week numbers.
class DemoPlaybackPage : public QWidget
{
    Q_OBJECT

public:
    explicit DemoPlaybackPage(QWidget *parent = nullptr,
                              const QDateTime &now = QDateTime::currentDateTime());

    // The days of the archive that hold recordings: most days of the 400 before `now`, with
    // gaps where the cameras were off.
    static QList<QDate> recordedDays(const QDate &first, const QDate &last);

private:
    void setEditMode(int mode);
    void showRange();
    void showPoint();
    void showCalendarSelection();

    QComboBox *m_pEditModeBox;
    QDateTimeSectionEdit *m_pSectionEdit;
    QDateTimePointEdit *m_pPointEdit;
    QSelectCalendarWidget *m_pCalendar;
    QComboBox *m_pSelectModeBox;
    QLabel *m_pRangeLabel;
    QLabel *m_pPointLabel;
    QLabel *m_pCalendarLabel;
};

#endif // DEMOPLAYBACKPAGE_H
