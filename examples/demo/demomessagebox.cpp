// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomessagebox.h"

// Builds a complete OK/Cancel message box from an icon, a title and a text, with OK as the default
// button and the shared style sheet as it stands at construction.
DemoMessageBox::DemoMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                               QWidget *parent)
    : QStyleMessageBox(parent)
{
    setStyleSheet(m_strCustomStyleSheet);
    setTitle(title);
    setText(text);
    setIcon(icon);
    setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    setDefaultButton(QDialogButtonBox::Ok);
}
