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

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qenterspinbox.cpp example
*/
class QLUMOCONTROL_EXPORT QEnterSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    /*!
        Constructs the field with the given \a parent: no step buttons, QSpinBox's default range,
        step and keyboard tracking, committed value 0.
    */
    explicit QEnterSpinBox(QWidget *parent = nullptr);

    /*!
        Shows \a value, bounded to the range as QSpinBox::setValue() bounds it, and makes it the
        committed value; an edit in progress is replaced. Emits QSpinBox::valueChanged() when the
        shown value changes, never valueEntered().
    */
    void setCurValue(int value);

Q_SIGNALS:
    /*!
        Emitted each time the user presses Enter or Return in the field (the main key or the
        keypad's), with the confirmed value \a val, also when it did not change. Programmatic
        changes never emit it.
    */
    void valueEntered(int val);

protected:
    /*!
        Lets QSpinBox handle the key; Enter and Return then commit the shown value and emit
        valueEntered().
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Lets QSpinBox handle the focus and commits the shown value.
    */
    void focusInEvent(QFocusEvent *event) override;
    /*!
        Lets QSpinBox handle the focus loss and puts the committed value back: an edit not
        confirmed with Enter or Return is discarded, without valueEntered().
    */
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_nCurValue;
};

#endif // QENTERSPINBOX_H
