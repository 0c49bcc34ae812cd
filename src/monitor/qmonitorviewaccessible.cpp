// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "monitor/qmonitorviewaccessible_p.h"

#include "qmonitorview.h"
#include "qmonitorwidget.h"

// Presents a monitor wall and its cells to assistive technology through Qt's accessibility
// interfaces. The wall is a grouping whose children are the widgets it currently shows, and each
// cell is a pane that finds the wall through its parent widget to work out its name, focus and
// expansion. Answers are read from the live widgets on every query and nothing is cached here. The
// static functions therefore only announce that something changed, and the listener then asks the
// interfaces for the new values.
QMonitorViewAccessible::QMonitorViewAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Grouping)
{
}

int QMonitorViewAccessible::childCount() const
{
    return view()->visibleWidgets().size();
}

QAccessibleInterface *QMonitorViewAccessible::child(int index) const
{
    // An index out of range gives a null widget, and the query then returns a null interface.
    return QAccessible::queryAccessibleInterface(view()->visibleWidgets().value(index, nullptr));
}

int QMonitorViewAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Interfaces need not have an object behind them, and the cast below is valid only for
    // widgets. A widget that is not currently shown also ends as -1, through indexOf().
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return view()->visibleWidgets().indexOf(static_cast<QWidget *>(child->object()));
}

// Call once per view, since each call adds another connection and would double the events. The
// view is also the context object, so the connection ends with it and the captured pointer cannot
// outlive it.
void QMonitorViewAccessible::watchView(QMonitorView *view)
{
    QObject::connect(view, &QMonitorView::currentWidgetChanged, view,
                     [view](QWidget *current, QWidget *previous) {
                         // As for the other widgets: Qt would build the cells' interfaces
                         // for the events even while nothing listens.
                         if (!QAccessible::isActive())
                             return;
                         // In a state change event the flags name what changed, not the new value,
                         // so the same set serves both the cell left and the cell entered.
                         QAccessible::State focused;
                         focused.focused = true;
                         if (previous) {
                             QAccessibleStateChangeEvent left(previous, focused);
                             QAccessible::updateAccessibility(&left);
                         }
                         QAccessibleStateChangeEvent entered(current, focused);
                         QAccessible::updateAccessibility(&entered);
                         // Without this check, a change of current cell would draw a screen reader
                         // to the wall while the keyboard focus is elsewhere.
                         if (view->hasFocus()) {
                             QAccessibleEvent event(current, QAccessible::Focus);
                             QAccessible::updateAccessibility(&event);
                         }
                     });
}

QMonitorView *QMonitorViewAccessible::view() const
{
    return static_cast<QMonitorView *>(widget());
}

QMonitorWidgetAccessible::QMonitorWidgetAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Pane)
{
}

QString QMonitorWidgetAccessible::text(QAccessible::Text type) const
{
    QString text = QAccessibleWidget::text(type);
    // Qt's bridge to the Linux accessibility bus passes no expanded-state change on: the
    // description carries it, which screen readers read out when it changes.
    if (type == QAccessible::Description && text.isEmpty() && state().expanded)
        return tr("Enlarged");
    if (type != QAccessible::Name || !text.isEmpty())
        return text;
    auto *cell = static_cast<QMonitorWidget *>(widget());
    if (QWidget *display = cell->displayWidget()) {
        if (!display->accessibleName().isEmpty())
            return display->accessibleName();
    }
    // Cells are numbered from 1 by their place among the shown widgets: index 2 reads "Cell 3". A
    // cell without a wall, or not shown, keeps an empty name.
    const int place = wall() ? wall()->visibleWidgets().indexOf(cell) : -1;
    return place < 0 ? QString() : tr("Cell %1").arg(place + 1);
}

QAccessible::State QMonitorWidgetAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (QMonitorView *view = wall()) {
        state.focusable = true;
        state.selectable = true;
        // As Qt's item views report it: the current cell is the focused and selected one.
        if (view->currentWidget() == widget()) {
            state.focused = true;
            state.selected = true;
        }
        // A cell of a grid of several can be enlarged to the whole wall, as a double-click or
        // Enter does.
        state.expandable = view->m_listGridRects.size() > 1;
        // Four grid rectangles with only this cell visible give expandable and expanded; a grid of
        // one rectangle gives neither, though its cell also fills the wall.
        state.expanded = state.expandable && view->m_listVisibleWidgets.size() == 1 &&
            view->m_listVisibleWidgets.first() == widget();
    }
    return state;
}

// Serves enlarging and restoring alike, because the event carries no direction. The view's lists
// must already be updated when this is called, as listeners may read state() at once.
void QMonitorWidgetAccessible::notifyShownAlone(QMonitorView *view)
{
    QWidget *cell = view->currentWidget();
    if (!QAccessible::isActive() || !cell)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
    // text() derives the description from the expanded state, so both change together.
    QAccessibleEvent description(cell, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

// Count, child and index all come from shownChildren(), so they agree with each other; indexes can
// shift when the toolbar parks or slides in.
int QMonitorWidgetAccessible::childCount() const
{
    return shownChildren().size();
}

QAccessibleInterface *QMonitorWidgetAccessible::child(int index) const
{
    return shownChildren().value(index, nullptr);
}

int QMonitorWidgetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return shownChildren().indexOf(const_cast<QAccessibleInterface *>(child));
}

void QMonitorWidgetAccessible::notifyToolBarShown(QMonitorWidget *cell, bool shown)
{
    if (!QAccessible::isActive() || !cell->m_pToolBar)
        return;
    QAccessibleEvent event(cell->m_pToolBar.data(),
                           shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

// Parked, the toolbar stands still entirely above the cell; sliding, it is at least partly in view.
QList<QAccessibleInterface *> QMonitorWidgetAccessible::shownChildren() const
{
    auto *cell = static_cast<QMonitorWidget *>(widget());
    QWidget *toolBar = cell->m_pToolBar.data();
    // A toolbar 30 pixels high at y = -30 ends at row -1 and misses the cell; at y = -29 it
    // touches row 0 and counts as shown. A running animation counts as shown even on a frame where
    // the two do not yet overlap.
    const bool parked = toolBar &&
        cell->m_animationToolBar.state() != QAbstractAnimation::Running &&
        !toolBar->geometry().intersects(cell->rect());
    QList<QAccessibleInterface *> children;
    // The base class must be named here and in the loop: the overrides call this function and
    // would recurse without end.
    const int count = QAccessibleWidget::childCount();
    for (int index = 0; index < count; ++index) {
        QAccessibleInterface *child = QAccessibleWidget::child(index);
        if (child && !(parked && child->object() == toolBar))
            children.append(child);
    }
    return children;
}

// Null when the cell's direct parent is not a monitor view, so callers check the result.
QMonitorView *QMonitorWidgetAccessible::wall() const
{
    return qobject_cast<QMonitorView *>(widget()->parentWidget());
}
