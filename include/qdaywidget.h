// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDAYWIDGET_H
#define QDAYWIDGET_H

#include "qlumocontrol_global.h"

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QList>

/*!
    \class QDayWidget
    \brief The day page of the selection calendar: a calendar that keeps the month of its
    selected date shown.

    Any page change that does not come with a new selection (the mouse wheel, for one) is undone.
    The select display mode tells whether single days (0) or whole weeks (1) are selected; in
    mode 1 every selection change repaints all cells and paintCell() marks the whole selected
    week; a subclass's paintCell() override decides its cells itself. A subclass that needs its
    own set-up passes init = false and calls init() at the end of its constructor.

    While the day page takes no focus and its parent (the selection calendar) has it, the
    selected day carries a focus frame.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdaywidget.cpp example
*/
class QLUMOCONTROL_EXPORT QDayWidget : public QCalendarWidget
{
    Q_OBJECT
    /*!
        \property QDayWidget::markColor
        \brief The colour of the mark on a marked day that is not selected; invalid by default,
        which paints the palette's highlight colour. A selected day's mark takes the palette's
        highlighted-text colour. A style sheet sets it as `qproperty-markColor`. Setting it
        repaints the days.
    */
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor)

public:
    /*!
        Constructs the day page with the given \a parent in select display mode 0. When \a init is
        true the constructor calls init(); a subclass that needs its own set-up first passes false
        and calls init() at the end of its own constructor. Until init() runs the page moves freely
        like any QCalendarWidget.
    */
    explicit QDayWidget(QWidget *parent = nullptr, bool init = true);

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

    /*!
        Returns the select display mode: 0 when single days are selected, 1 when whole weeks are.
    */
    int selectDisplayMode() const;
    /*!
        Sets the select display mode, 0 for days or 1 for weeks, and repaints every cell. Other
        values are stored and behave like 0. In mode 1 every selection change repaints all cells.
    */
    void setSelectDisplayMode(int mode);

    /*!
        Marks \a dates (in any order; repeated and invalid dates count once or not at all) with
        a small triangle in the top trailing corner of their cells, clear of the day number; an
       empty list clears the marks. Days outside the date range show no mark. Only the cells whose
       mark changes are repainted. The page keeps its own sorted copy, which shares its data with \a
       dates when that is sorted already. Emits nothing.
    */
    void setMarkedDates(const QList<QDate> &dates);
    /*!
        Returns the marked dates as the page keeps them: sorted, each once.
    */
    QList<QDate> markedDates() const;
    /*!
        Returns true when \a date is marked and lies within the date range, that is when its
        cell shows a mark.
    */
    bool isDateMarked(const QDate &date) const;

    /*! Returns the colour of the marks on days that are not selected, as set. */
    QColor markColor() const;
    /*!
        Sets the colour of the marks on days that are not selected to \a color and repaints
        the days; an invalid colour paints the palette's highlight colour.
    */
    void setMarkColor(const QColor &color);

protected:
    /*!
        Connects the page to its own signals, so that the month of the selected date stays shown
        and week mode repaints. The constructor calls it when its init argument is true; otherwise
        the subclass calls it once.
    */
    void init();

    /*!
        Paints the cell of \a date in \a rect. In select display mode 1 the seven days of the
        selected date's week, Monday to Sunday within the date range, are painted as selected;
        the day numbers get the cell's whole width, so that two-digit days stay whole at large
        fonts. Every other cell is painted by QCalendarWidget. A subclass that overrides it
        decides its cells itself. While the page, or the parent that takes its keys, has the
        focus, a focus frame is then drawn around the selected day; a marked day gets its mark
        last.
    */
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
#else
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
#endif

private Q_SLOTS:
    void handleCurrentPageChanged(int nYear, int nMonth);
    void handleSelectionChanged();

private:
    bool isInSelectedWeek(const QDate &date) const;

    int m_nSelectDisplayMode;
    QList<QDate> m_listMarkedDates;
    QColor m_colorMark;
};

#endif // QDAYWIDGET_H
