#include "demowindow.h"

#include "demomonitorview.h"
#include "demomonitorwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DemoWindow::DemoWindow(QWidget *parent)
    : QWidget(parent), m_view(new DemoMonitorView(this)), m_currentLabel(new QLabel(this))
{
    setWindowTitle(tr("QLumoControl monitor wall"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Layout:"), this));
    const QList<QMonitorView::GridMode> modes {
        QMonitorView::OneGrid,    QMonitorView::FourGrid, QMonitorView::SixGrid,
        QMonitorView::EightGrid,  QMonitorView::NineGrid, QMonitorView::ThirteenGrid,
        QMonitorView::SixteenGrid
    };
    for (QMonitorView::GridMode mode : modes) {
        auto *button = new QPushButton(QString::number(int(mode)), this);
        button->setToolTip(tr("Show %n cell(s)", nullptr, int(mode)));
        connect(button, &QPushButton::clicked, m_view,
                [this, mode] { m_view->setWidgetGridMode(mode); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    buttons->addWidget(m_currentLabel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    auto *help = new QLabel(tr("Click a cell to make it current, drag it onto another to swap "
                               "them, double-click to enlarge it; rest the mouse on a cell for its "
                               "toolbar."),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help);

    connect(m_view, &QMonitorView::currentWidgetChanged, this, &DemoWindow::showCurrent);
    showCurrent(m_view->currentWidget());
}

void DemoWindow::showCurrent(QWidget *current)
{
    const auto *cell = qobject_cast<DemoMonitorWidget *>(current);
    m_currentLabel->setText(cell ? tr("Current: camera %1").arg(cell->number()) : QString());
}
