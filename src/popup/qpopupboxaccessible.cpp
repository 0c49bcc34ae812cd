// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "popup/qpopupboxaccessible_p.h"

#include "qpopupbox.h"

#include <QKeySequence>
#include <QLabel>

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
    QAccessibleValueChangeEvent event(box, box->popupLabel()->text());
    QAccessible::updateAccessibility(&event);
}

QPopupBox *QPopupBoxAccessible::box() const
{
    return static_cast<QPopupBox *>(widget());
}
