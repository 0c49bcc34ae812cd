// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demomonitorpage.h"

#include "demomonitorview.h"
#include "demomonitorwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QVBoxLayout>

namespace {

// One large picture with five small ones along its right and bottom edges, on a 3 x 3 grid.
const QList<QRect> customLayout = { QRect(0, 0, 2, 2), QRect(2, 0, 1, 1), QRect(2, 1, 1, 1),
                                    QRect(0, 2, 1, 1), QRect(1, 2, 1, 1), QRect(2, 2, 1, 1) };

} // namespace

// Connects the layout chooser to the view and the view's current cell to the label. The signals
// are connected before the start layout is chosen, so that this choice already runs through
// applyLayout().
DemoMonitorPage::DemoMonitorPage(QWidget *parent)
    : QWidget(parent),
      m_pView(new DemoMonitorView(this)),
      m_pLayoutBox(new QComboBox(this)),
      m_pCurrentLabel(new QLabel(this))
{
    const QMetaEnum modes = QMetaEnum::fromType<QMonitorView::GridMode>();
    for (int i = 0; i < modes.keyCount(); ++i) {
        // The enum's value doubles as the number of cameras in the caption, so this relies on each
        // grid mode being numbered by its cell count.
        const int count = modes.value(i);
        m_pLayoutBox->addItem(count == 1 ? tr("1 camera") : tr("%1 cameras").arg(count), count);
    }
    // This entry gets no item data, and that absence is how applyLayout() recognises it.
    m_pLayoutBox->addItem(tr("Custom: 1 large + 5"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Layout"), this));
    bar->addWidget(m_pLayoutBox);
    bar->addStretch();
    bar->addWidget(m_pCurrentLabel);

    auto *help = new QLabel(tr("Click a cell to make it current, drag it onto another to swap "
                               "them, double-click to enlarge it; rest the mouse on a cell for "
                               "its toolbar."),
                            this);
    help->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_pView, 1);
    layout->addWidget(help);

    connect(m_pLayoutBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DemoMonitorPage::applyLayout);
    connect(m_pView, &QMonitorView::currentWidgetChanged, this, &DemoMonitorPage::showCurrent);
    // The first item added became current, so selecting another one emits currentIndexChanged and
    // applies the layout. If the sixteen-cell mode were the first entry, no signal would come and
    // the view would keep its initial layout.
    m_pLayoutBox->setCurrentIndex(m_pLayoutBox->findData(int(QMonitorView::SixteenGrid)));
    // The view may have had a current cell before the connection was made, so the label is filled
    // once by hand.
    showCurrent(m_pView->currentWidget());
}

// Entries with data select a built-in grid mode. The custom entry passes rectangles instead, in
// grid units: one of 2 x 2 and five of 1 x 1 fill the 9 cells.
void DemoMonitorPage::applyLayout(int index)
{
    const QVariant mode = m_pLayoutBox->itemData(index);
    if (mode.isValid())
        m_pView->setWidgetGridMode(QMonitorView::GridMode(mode.toInt()));
    else
        m_pView->setWidgetGridRects(customLayout);
}

// The cast gives null for a null pointer and for a widget of another type; both clear the label.
void DemoMonitorPage::showCurrent(QWidget *current)
{
    const auto *cell = qobject_cast<DemoMonitorWidget *>(current);
    m_pCurrentLabel->setText(cell ? tr("Current: %1").arg(cell->cameraName()) : QString());
}
