// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUPBOXACCESSIBLE_P_H
#define QPOPUPBOXACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QPopupBox's and its subclasses' implementations and may change without notice.
//

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

class QPopupBox;

// A popup box (the date-time fields among them) as a combo box: its value is the label's
// text, and its action opens the popup.
class QPopupBoxAccessible : public QAccessibleWidget
{
public:
    explicit QPopupBoxAccessible(QWidget *widget);

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Tells assistive technology that the shown value changed.
    static void notifyValueChanged(QPopupBox *box);

private:
    QPopupBox *box() const;
    // The popup while it is shown: Qt leaves popup windows out of the application's children,
    // so the box lists it, as Qt's combo box lists its drop-down list.
    QWidget *shownPopup() const;
};

// A drop-down popup with the box that opened it as its parent.
class QDropDownPopupAccessible : public QAccessibleWidget
{
public:
    explicit QDropDownPopupAccessible(QWidget *widget);

    QAccessibleInterface *parent() const override;
};

#endif // QPOPUPBOXACCESSIBLE_P_H
