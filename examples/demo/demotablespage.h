// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOTABLESPAGE_H
#define DEMOTABLESPAGE_H

#include <QWidget>

class QAbstractItemDelegate;
class QAbstractItemModel;

// Tables: one camera model in three views, two with the library's delegates, which paint the
// current cell without Qt's focus frame, next to one with Qt's default delegate.
class DemoTablesPage : public QWidget
{
    Q_OBJECT

public:
    explicit DemoTablesPage(QWidget *parent = nullptr);

private:
    QWidget *createTable(const QString &title, QAbstractItemModel *model,
                         QAbstractItemDelegate *delegate);
};

#endif // DEMOTABLESPAGE_H
