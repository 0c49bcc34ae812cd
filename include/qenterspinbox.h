// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QENTERSPINBOX_H
#define QENTERSPINBOX_H

#include "qlumocontrol_global.h"

#include <QSpinBox>

/*!
    \class QEnterSpinBox
    \brief A spin box without step buttons whose value counts only once the
    user confirms it with Enter or Return.

    The box keeps a committed value: Enter or Return commits what is shown
    and emits valueEntered(); leaving the field without confirming puts the
    committed value back. A host listens to valueEntered() instead of
    valueChanged() and sets the value with setCurValue().
*/
class QLUMOCONTROL_EXPORT QEnterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit QEnterSpinBox(QWidget *parent = nullptr);

    void setCurValue(int value);

Q_SIGNALS:
    void valueEntered(int val);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_nCurValue;
};

#endif // QENTERSPINBOX_H
