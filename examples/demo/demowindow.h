// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QMainWindow>
#include <QStringList>

class QListWidget;
class QStackedWidget;

// The main window of the demo client: a sidebar with one page per family of widgets.
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    // File names of the pages ("monitor-wall", ...), in sidebar order.
    QStringList pageNames() const;
    // Shows every page in turn and saves the window as <dir>/<page>.png.
    bool saveScreenshots(const QString &directory, QString *error);

private:
    void addPage(const QString &name, const QString &title, QWidget *page);

    QListWidget *m_pSidebar;
    QStackedWidget *m_pPages;
    QStringList m_listPageNames;
};

#endif // DEMOWINDOW_H
