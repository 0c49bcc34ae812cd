// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QMonitorWidget reference page, compiled with the tests.
#include <QHBoxLayout>
#include <QMonitorWidget>
#include <QToolButton>

//! [example]
// A 16:9 camera cell whose toolbar, with one snapshot button, slides in after 500 ms of hover.
class CameraCell : public QMonitorWidget
{
public:
    explicit CameraCell(QWidget *parent = nullptr) : QMonitorWidget(parent)
    {
        init();
        setDisplaySize(QSize(16, 9));
        setToolBarPopupDelay(500);
    }

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        auto *bar = new QWidget(parent);
        auto *layout = new QHBoxLayout(bar);
        layout->addWidget(new QToolButton(bar));
        return bar;
    }
};
//! [example]
