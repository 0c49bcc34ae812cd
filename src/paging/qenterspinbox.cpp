// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qenterspinbox.h"

#include <QKeyEvent>

QEnterSpinBox::QEnterSpinBox(QWidget *parent) : QSpinBox(parent), m_nCurValue(0)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void QEnterSpinBox::setCurValue(int value)
{
    setValue(value);
    // Commit what the range let through, not what was asked for.
    m_nCurValue = this->value();
}

void QEnterSpinBox::keyPressEvent(QKeyEvent *event)
{
    // The base class interprets the typed text first, so value() is the
    // number the user sees.
    QAbstractSpinBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        m_nCurValue = value();
        Q_EMIT valueEntered(m_nCurValue);
    }
}

void QEnterSpinBox::focusInEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusInEvent(event);
    m_nCurValue = value();
}

void QEnterSpinBox::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // An edit that was not confirmed is discarded.
    setValue(m_nCurValue);
}
