// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMODIALOGSPAGE_H
#define DEMODIALOGSPAGE_H

#include <QMessageBox>
#include <QWidget>

class QLabel;

// Dialogs: message boxes with each icon and with a replaced icon, and a frameless dialog that
// moves by its title bar, all under one shared style sheet. Previews show them unopened.
class DemoDialogsPage : public QWidget
{
    Q_OBJECT

public:
    explicit DemoDialogsPage(QWidget *parent = nullptr);

private:
    void showMessageBox(QMessageBox::Icon icon, const QString &title);
    void showReplacedIconBox();
    void showCustomDialog();
    void showResult(int button);

    QLabel *m_pResultLabel;
};

#endif // DEMODIALOGSPAGE_H
