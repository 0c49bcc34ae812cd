// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDAYWIDGET_H
#define QDAYWIDGET_H

#include "qlumocontrol_global.h"

#include <QCalendarWidget>

/*!
    \class QDayWidget
    \brief The day page of the selection calendar: a calendar that keeps the month of its
    selected date shown.

    Any page change that does not come with a new selection (the mouse wheel, for one) is undone.
    The select display mode tells whether single days (0) or whole weeks (1) are selected; in
    mode 1 every selection change repaints all cells, so that a subclass's paintCell() can mark
    the whole week. A subclass that needs its own set-up passes init = false and calls init() at
    the end of its constructor.
*/
class QLUMOCONTROL_EXPORT QDayWidget : public QCalendarWidget
{
    Q_OBJECT

public:
    QDayWidget(QWidget *parent = nullptr, bool init = true);

    /*!
        Makes building calendars cheap for the rest of the application's life: installs a proxy
        of the application style (QProxyStyle) that hands every QCalendarWidget, the day pages
        included, one shared pair of navigation arrow icons instead of decoding the style's
        images anew for each calendar, which is most of the time a calendar takes to build.
        Every other style request goes to the application style unchanged, so nothing looks
        different. An application style sheet set before the call stays in force.

        Call it once, after the QApplication is constructed and after any
        QApplication::setStyle(); a later setStyle() replaces the proxy (call this again to
        wrap the new style). Further calls while the proxy is installed, and calls without a
        QApplication, do nothing. The application owns the proxy. Emits no signals.
    */
    static void installSharedNavigationIcons();

    int selectDisplayMode() const;
    void setSelectDisplayMode(int mode);

protected:
    void init();

private Q_SLOTS:
    void handleCurrentPageChanged(int nYear, int nMonth);
    void handleSelectionChanged();

private:
    int m_nSelectDisplayMode;
};

#endif // QDAYWIDGET_H
