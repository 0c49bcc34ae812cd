// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QMonitorView reference page, compiled with the tests.
#include <QLabel>
#include <QMonitorView>
#include <QMonitorWidget>

//! [example]
// A wall of up to 16 cameras: the pool holds 16 cells, the wall starts with four.
class CameraWall : public QMonitorView
{
public:
    explicit CameraWall(QWidget *parent = nullptr) : QMonitorView(parent)
    {
        init(16);
        setWidgetGridMode(QMonitorView::NineGrid);
        connect(this, &QMonitorView::currentWidgetChanged, this,
                [](QWidget *current, QWidget *) { current->setFocus(); });
    }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new QLabel(parent); }
};
//! [example]
