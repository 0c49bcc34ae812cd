// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QNoFocusFrameDelegate reference page, compiled with the tests.
#include <QNoFocusFrameDelegate>
#include <QTableWidget>

//! [example]
// An alarm table whose current cell draws no dotted focus frame.
void useWithoutFocusFrame(QTableWidget *alarms)
{
    alarms->setItemDelegate(new QNoFocusFrameDelegate(alarms));
}
//! [example]
