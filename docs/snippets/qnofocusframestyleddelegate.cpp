// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QNoFocusFrameStyledDelegate reference page, compiled with the tests.
#include <QListView>
#include <QNoFocusFrameStyledDelegate>

//! [example]
// A camera list painted by the style, without the focus frame on the current item.
void useStyledWithoutFocusFrame(QListView *cameras)
{
    cameras->setItemDelegate(new QNoFocusFrameStyledDelegate(cameras));
}
//! [example]
