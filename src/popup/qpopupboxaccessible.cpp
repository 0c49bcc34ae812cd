// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "popup/qpopupboxaccessible_p.h"

#include "popup/qpopupbox_p.h"
#include "qdropdownpopup.h"
#include "qpopupbox.h"

#include <QKeySequence>
#include <QLabel>

// Presents a popup box to assistive technology as a combo box and its drop-down as a window
// beneath it. Both directions of the tree must agree: the box adds the popup after its ordinary
// children while it is visible, and the popup names the box as its parent. Actions lead to the
// box's own showPopup(), and value changes are announced through a static call that needs no
// interface object.
QPopupBoxAccessible::QPopupBoxAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::ComboBox)
{
}

QString QPopupBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return box()->popupLabel() ? box()->popupLabel()->text() : QString();
    return QAccessibleWidget::text(type);
}

int QPopupBoxAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (shownPopup() ? 1 : 0);
}

QAccessibleInterface *QPopupBoxAccessible::child(int index) const
{
    // The popup takes the index just past the ordinary children: with a label and a button at 0
    // and 1, it is child 2 while shown, and index 2 gives null once it is hidden.
    const int own = QAccessibleWidget::childCount();
    if (index < own)
        return QAccessibleWidget::child(index);
    QWidget *popup = index == own ? shownPopup() : nullptr;
    return popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
}

int QPopupBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QWidget *popup = shownPopup();
    // Must return the same index that child() answers to.
    if (popup && child && child->object() == popup)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QWidget *QPopupBoxAccessible::shownPopup() const
{
    QWidget *popup = box()->d->m_pDropDownPopup;
    return popup && popup->isVisible() ? popup : nullptr;
}

QStringList QPopupBoxAccessible::actionNames() const
{
    return QStringList { showMenuAction(), pressAction() } << QAccessibleWidget::actionNames();
}

void QPopupBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction())
        box()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList QPopupBoxAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Space opens the popup too but is not reported here; the press action gets the base class's
    // answer.
    if (actionName == showMenuAction())
        return { QKeySequence(Qt::Key_F4).toString(),
                 QKeySequence(Qt::ALT | Qt::Key_Down).toString() };
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

// Only while accessibility is active, as for the calendar pages: otherwise Qt would create the
// box's interface as the editor is built.
void QPopupBoxAccessible::notifyValueChanged(QPopupBox *box)
{
    if (!QAccessible::isActive())
        return;
    // The label must exist by now, so init() has to run before the first notification.
    QAccessibleValueChangeEvent event(box, box->popupLabel()->text());
    QAccessible::updateAccessibility(&event);
}

QPopupBox *QPopupBoxAccessible::box() const
{
    // The factory creates this interface only for QPopupBox and classes derived from it, which the
    // unchecked cast relies on.
    return static_cast<QPopupBox *>(widget());
}

QDropDownPopupAccessible::QDropDownPopupAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Window)
{
}

QAccessibleInterface *QDropDownPopupAccessible::parent() const
{
    // A popup whose parent widget is not a box keeps the default parent.
    if (auto *box = qobject_cast<QPopupBox *>(widget()->parentWidget()))
        return QAccessible::queryAccessibleInterface(box);
    return QAccessibleWidget::parent();
}
