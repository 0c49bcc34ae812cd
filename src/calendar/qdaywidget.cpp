// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdaywidget.h"

#include "calendar/qcalendarmarks_p.h"
#include "calendar/qdaywidgetaccessible_p.h"
#include "qlumofocus_p.h"
#include "qnavigationiconstyle_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemDelegate>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace {

// The navigation arrows of the calendars built so far, and what they were built with.
struct SharedArrows
{
    QPointer<QStyle> style;
    bool rightToLeft = false;
    QIcon previous;
    QIcon next;
};

SharedArrows &sharedArrows()
{
    static SharedArrows arrows;
    return arrows;
}

// Released with the application, not after it, like every other pixmap.
void releaseSharedArrows()
{
    sharedArrows() = SharedArrows();
}

// Qt's calendar has just asked the style for its arrows and decoded them anew. Where they come
// from the application style as it stands (no style sheet, whose rules could differ from one
// calendar to the next), they are the same icons as every other calendar's, so the first
// calendar's pair is kept and given to the rest, and their own copies are freed.
void shareNavigationIcons(QCalendarWidget *calendar)
{
    QStyle *style = QApplication::style();
    if (calendar->style() != style || !qApp->styleSheet().isEmpty())
        return;
    auto *previous = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
    auto *next = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"));
    if (!previous || !next)
        return;
    SharedArrows &arrows = sharedArrows();
    if (arrows.style != style || arrows.rightToLeft != calendar->isRightToLeft()) {
        qRemovePostRoutine(releaseSharedArrows);
        qAddPostRoutine(releaseSharedArrows);
        arrows.style = style;
        arrows.rightToLeft = calendar->isRightToLeft();
        arrows.previous = previous->icon();
        arrows.next = next->icon();
        return;
    }
    previous->setIcon(arrows.previous);
    next->setIcon(arrows.next);
}

} // namespace

QDayWidget::QDayWidget(QWidget *parent, bool init)
    : QCalendarWidget(parent), m_nSelectDisplayMode(0)
{
    shareNavigationIcons(this);
    QDayViewAccessible::takeOverView(this);
    QDayViewAccessible::silenceUnfocusedMoves(this);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5's item delegate replaces the painter's clip with the rectangle it is given, which
    // paintCell() widens: the selected day's background would cover its neighbour's edge.
    if (auto *view = findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview")))
        if (auto *delegate = qobject_cast<QItemDelegate *>(view->itemDelegate()))
            delegate->setClipping(false);
#endif
    if (init)
        this->init();
}

void QDayWidget::installSharedNavigationIcons()
{
    static QPointer<QNavigationIconStyle> installed;
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // An application style sheet wraps the style it finds; it is taken off while the style
    // beneath it is wrapped, and put back on top.
    const QString styleSheet = qApp->styleSheet();
    if (!styleSheet.isEmpty())
        qApp->setStyleSheet(QString());
    installed = new QNavigationIconStyle(QApplication::style());
    QApplication::setStyle(installed);
    if (!styleSheet.isEmpty())
        qApp->setStyleSheet(styleSheet);
}

int QDayWidget::selectDisplayMode() const
{
    return m_nSelectDisplayMode;
}

void QDayWidget::setSelectDisplayMode(int mode)
{
    m_nSelectDisplayMode = mode;
    updateCells();
}

void QDayWidget::setMarkedDates(const QList<QDate> &dates)
{
    const QList<QDate> before = m_listMarkedDates;
    m_listMarkedDates = QCalendarMarks::normalized(dates);
    // The page shows six weeks around the month; days off the page ignore updateCell().
    const QDate first(yearShown(), monthShown(), 1);
    QList<QDate> changed;
    for (QDate date = first.addDays(-7); date <= first.addDays(6 * 7 + 7); date = date.addDays(1)) {
        const bool wasMarked = QCalendarMarks::holdsMark(before, date, date);
        if (wasMarked != QCalendarMarks::holdsMark(m_listMarkedDates, date, date)) {
            updateCell(date);
            changed.append(date);
        }
    }
    QDayViewAccessible::notifyMarks(this, changed);
}

QList<QDate> QDayWidget::markedDates() const
{
    return m_listMarkedDates;
}

bool QDayWidget::isDateMarked(const QDate &date) const
{
    return date >= minimumDate() && date <= maximumDate() &&
        QCalendarMarks::holdsMark(m_listMarkedDates, date, date);
}

QColor QDayWidget::markColor() const
{
    return m_colorMark;
}

void QDayWidget::setMarkColor(const QColor &color)
{
    m_colorMark = color;
    updateCells();
}

void QDayWidget::init()
{
    connect(this, &QCalendarWidget::currentPageChanged, this,
            &QDayWidget::handleCurrentPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QDayWidget::handleSelectionChanged);
}

void QDayWidget::handleCurrentPageChanged(int nYear, int nMonth)
{
    Q_UNUSED(nYear)
    Q_UNUSED(nMonth)
    showSelectedDate();
}

void QDayWidget::handleSelectionChanged()
{
    if (m_nSelectDisplayMode == 1)
        updateCells();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, QDate date) const
#else
void QDayWidget::paintCell(QPainter *painter, const QRect &rect, const QDate &date) const
#endif
{
    if (m_nSelectDisplayMode == 1 && isInSelectedWeek(date)) {
        painter->save();
        painter->fillRect(rect, palette().brush(QPalette::Highlight));
        painter->setPen(palette().color(QPalette::HighlightedText));
        painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
        painter->restore();
    } else {
        // The item delegate keeps a focus-frame margin free at both sides of the text and
        // elides a day that does not fit in the rest: "…" at 12 pt in 28-pixel cells. Given a
        // rectangle that much wider and clipped back to the cell, it centres the day in the
        // whole cell.
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        QCalendarWidget::paintCell(painter, rect.adjusted(-margin, 0, margin, 0), date);
        painter->restore();
    }
    // The selected day is painted in the highlight colour: the frame takes the text's colour.
    const bool selected =
        date == selectedDate() || (m_nSelectDisplayMode == 1 && isInSelectedWeek(date));
    if (date == selectedDate() && QLumoFocus::showsCue(this))
        QLumoFocus::paintFocusFrame(painter, this, rect.adjusted(1, 1, -1, -1),
                                    palette().color(QPalette::Highlight),
                                    palette().color(QPalette::HighlightedText));
    if (isDateMarked(date)) {
        const QColor mark = selected ? palette().color(QPalette::HighlightedText)
            : m_colorMark.isValid()  ? m_colorMark
                                     : palette().color(QPalette::Highlight);
        const QRectF cell(rect);
        const QRectF ink = QCalendarMarks::textInk(QFontMetricsF(painter->font()), cell,
                                                   locale().toString(date.day()));
        QCalendarMarks::paint(painter, cell, ink, mark, isRightToLeft());
    }
}

bool QDayWidget::isInSelectedWeek(const QDate &date) const
{
    const QDate selected = selectedDate();
    const QDate monday = qMax(selected.addDays(1 - selected.dayOfWeek()), minimumDate());
    const QDate sunday = qMin(selected.addDays(7 - selected.dayOfWeek()), maximumDate());
    return date >= monday && date <= sunday;
}
