// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomonitorview.h"

#include "demomonitorwidget.h"

// Sets the borders and creates the pool through init(), called in this constructor's body because
// the createMonitorWidget() override is not yet in effect while the base constructor runs.
DemoMonitorView::DemoMonitorView(QWidget *parent) : QMonitorView(parent)
{
    setBorderWidth(2);
    setBorderColor(QColor(60, 60, 60), QColor(255, 200, 0));
    init(poolSize);
}

QWidget *DemoMonitorView::createMonitorWidget(QWidget *parent)
{
    // Incrementing first numbers the cells from 1 in order of creation.
    return new DemoMonitorWidget(++m_nCreatedCells, parent);
}
