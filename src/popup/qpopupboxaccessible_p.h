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
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Tells assistive technology that the shown value changed.
    static void notifyValueChanged(QPopupBox *box);

private:
    QPopupBox *box() const;
};

#endif // QPOPUPBOXACCESSIBLE_P_H
