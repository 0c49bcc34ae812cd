// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demopagenumberbar.h"

#include <QToolButton>

// Puts arrow captions and translated tooltips on the four buttons that the library's paging bar
// asks for through createPageButton(). Calling init() here, in the derived constructor's body,
// lets virtual calls reach this class's override.
DemoPageNumberBar::DemoPageNumberBar(QWidget *parent) : QPageNumberBar(parent, false)
{
    init();
}

QAbstractButton *DemoPageNumberBar::createPageButton(PageButton button, QWidget *parent)
{
    // Both arrays are indexed by the PageButton value, so their order must match that enum.
    static const char *const captions[] = { "\u00AB", "\u2039", "\u203A", "\u00BB" };
    static const char *const toolTips[] = { QT_TR_NOOP("First page"), QT_TR_NOOP("Previous page"),
                                            QT_TR_NOOP("Next page"), QT_TR_NOOP("Last page") };
    auto *pageButton = new QToolButton(parent);
    pageButton->setText(QString::fromUtf8(captions[button]));
    pageButton->setToolTip(tr(toolTips[button]));
    return pageButton;
}
