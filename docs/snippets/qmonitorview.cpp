// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QMonitorView reference page, compiled with the tests.
#include <QLabel>
#include <QMonitorView>

//! [example]
// A wall of up to 16 cameras that starts as a 3 x 3 grid and says which cell is current.
class CameraWall : public QMonitorView
{
public:
    explicit CameraWall(QLabel *status, QWidget *parent = nullptr) : QMonitorView(parent)
    {
        // Connected before init(), which makes the first cell current.
        connect(this, &QMonitorView::currentWidgetChanged, status,
                [this, status](QWidget *current, QWidget *) {
                    status->setText(tr("Cell %1").arg(widgets().indexOf(current) + 1));
                });
        init(16);
        setWidgetGridMode(QMonitorView::NineGrid);
    }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        return new QLabel(tr("No camera"), parent);
    }
};
//! [example]
