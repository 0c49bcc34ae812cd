// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOMESSAGEBOX_H
#define DEMOMESSAGEBOX_H

#include <QStyleMessageBox>

// The client's message box: a QStyleMessageBox wearing the style sheet shared by all of the
// client's dialogs.
class DemoMessageBox : public QStyleMessageBox
{
public:
    DemoMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                   QWidget *parent = nullptr);
};

#endif // DEMOMESSAGEBOX_H
