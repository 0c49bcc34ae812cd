// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOMONITORPAGE_H
#define DEMOMONITORPAGE_H

#include <QWidget>

class DemoMonitorView;
class QComboBox;
class QLabel;

// Monitor wall: 64 live demo cameras, a chooser with every grid mode and one custom layout,
// and the current camera's name.
class DemoMonitorPage : public QWidget
{
    Q_OBJECT

public:
    explicit DemoMonitorPage(QWidget *parent = nullptr);

private:
    void applyLayout(int index);
    void showCurrent(QWidget *current);

    DemoMonitorView *m_pView;
    QComboBox *m_pLayoutBox;
    QLabel *m_pCurrentLabel;
};

#endif // DEMOMONITORPAGE_H
