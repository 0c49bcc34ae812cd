// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOCUSTOMDIALOG_H
#define DEMOCUSTOMDIALOG_H

#include <QCustomDialog>

// A frameless "camera settings" dialog of the client: moved by its title bar, styled by the
// style sheet shared by all of the client's dialogs.
class DemoCustomDialog : public QCustomDialog
{
    Q_OBJECT

public:
    explicit DemoCustomDialog(QWidget *parent = nullptr);
};

#endif // DEMOCUSTOMDIALOG_H
