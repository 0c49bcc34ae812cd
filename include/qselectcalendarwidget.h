// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QSELECTCALENDARWIDGET_H
#define QSELECTCALENDARWIDGET_H

#include "qlumocontrol_global.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QDayWidget;
class QGridWidget;
class QLabel;
class QMonthWidget;
class QPushButton;
class QYearWidget;

/*!
    \class QSelectCalendarWidget
    \brief A 196 x 192 calendar that selects a date through a year, a month and a day page.

    The title bar holds previous and next buttons, which move the selected date by a month, a
    year or a decade depending on the page, and buttons that lead from the day page up to the
    month and year pages. The select mode (0 year, 1 month, 2 week, 3 day) decides how far down
    the user may go. A host sets the mode and limits, reads selectedDate() (or
    weekSelectedDayIn() in week mode) when selectionChanged() is emitted, and may replace the
    pages through the create...() factories in a subclass constructed with init = false.
*/
class QLUMOCONTROL_EXPORT QSelectCalendarWidget : public QWidget
{
    Q_OBJECT

public:
    QSelectCalendarWidget(QWidget *parent = nullptr, bool init = true);

    void setSelectMode(int mode);

    void setSelectedDate(const QDate &date);
    QDate selectedDate();

    void setMinimumDate(const QDate &date);
    void setMaximumDate(const QDate &date);

    QPair<QDate, QDate> weekSelectedDayIn();

Q_SIGNALS:
    void selectionChanged();

protected:
    void init();

    virtual QYearWidget *createYearWidget(QWidget *parent);
    virtual QMonthWidget *createMonthWidget(QWidget *parent);
    virtual QDayWidget *createDayWidget(QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    /*!
        Handles the calendar's keys listed in the class description; other keys are passed
        on to QWidget. Emits selectionChanged() whenever the selected date changes.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Repaints the shown page, which marks its selected cell while the calendar has the focus.
    */
    void focusInEvent(QFocusEvent *event) override;
    /*!
        Repaints the shown page without the focus mark.
    */
    void focusOutEvent(QFocusEvent *event) override;

private:
    void createUi();
    void initializationUi();
    void setCurrentPage(int page);
    void showDatePage();
    void showDateTitle();
    void showDateTitleText();
    void moveSelectedDate(int step);
    void selectDateByKey(QDate date);
    bool isLowestPage() const;
    QGridWidget *shownGridPage() const;
    void updateFocusMark();

private Q_SLOTS:
    void changeYear();
    void changeMonth();
    void changeDate();
    void previousButtonClicked();
    void nextButtonClicked();
    void yearButtonClicked();
    void monthButtonClicked();

private:
    QPushButton *m_pPreviousButton;
    QPushButton *m_pNextButton;
    QPushButton *m_pYearSectionButton;
    QPushButton *m_pYearButton;
    QPushButton *m_pMonthButton;
    QWidget *m_pWeekWidget;
    QYearWidget *m_pYearWidget;
    QMonthWidget *m_pMonthWidget;
    QList<QLabel *> m_listWeekLabels;
    QDayWidget *m_pDayWidget;
    int m_nSelectMode;
    QDate m_dateMinimum;
    QDate m_dateMaximum;
    int m_nCurrentPage;
    QStringList m_listMonthAbbreviations;
    QRect m_rectYearButton;
};

#endif // QSELECTCALENDARWIDGET_H
