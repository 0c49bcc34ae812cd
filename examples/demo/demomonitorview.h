// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOMONITORVIEW_H
#define DEMOMONITORVIEW_H

#include <QMonitorView>

// The demo's monitor wall: a pool of 64 camera cells, enough for the largest grid mode.
class DemoMonitorView : public QMonitorView
{
    Q_OBJECT

public:
    static constexpr int poolSize = 64;

    explicit DemoMonitorView(QWidget *parent = nullptr);

protected:
    QWidget *createMonitorWidget(QWidget *parent) override;

private:
    int m_nCreatedCells = 0;
};

#endif // DEMOMONITORVIEW_H
