#include "demomonitorwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

DemoMonitorWidget::DemoMonitorWidget(int number, QWidget *parent)
    : QMonitorWidget(parent),
      m_number(number),
      // Spread the hues so that neighbouring cells differ clearly.
      m_color(QColor::fromHsv((number * 7 * 360 / 16) % 360, 110, 200))
{
    // The letter-box bands around the picture are dark, as on a real monitor.
    setAutoFillBackground(true);
    QPalette bands = palette();
    bands.setColor(QPalette::Window, QColor(20, 20, 20));
    setPalette(bands);

    init();
    setDisplaySize(QSize(16, 9));
}

QWidget *DemoMonitorWidget::createDisplayWidget(QWidget *parent)
{
    m_surface = new QLabel(QString::number(m_number), parent);
    m_surface->setAlignment(Qt::AlignCenter);
    m_surface->setAutoFillBackground(true);
    QFont font = m_surface->font();
    font.setPointSize(28);
    font.setBold(true);
    m_surface->setFont(font);
    setFrozen(false);
    return m_surface;
}

QWidget *DemoMonitorWidget::createToolBar(QWidget *parent)
{
    auto *toolBar = new QWidget(parent);
    toolBar->setAutoFillBackground(true);
    QPalette palette = toolBar->palette();
    palette.setColor(QPalette::Window, QColor(30, 30, 30, 220));
    palette.setColor(QPalette::WindowText, Qt::white);
    toolBar->setPalette(palette);

    auto *layout = new QHBoxLayout(toolBar);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(tr("Camera %1").arg(m_number), toolBar));
    layout->addStretch();
    auto *freeze = new QToolButton(toolBar);
    freeze->setText(tr("Freeze"));
    freeze->setCheckable(true);
    layout->addWidget(freeze);
    connect(freeze, &QToolButton::toggled, this, &DemoMonitorWidget::setFrozen);

    toolBar->resize(toolBar->sizeHint());
    return toolBar;
}

void DemoMonitorWidget::setFrozen(bool frozen)
{
    QPalette palette = m_surface->palette();
    palette.setColor(QPalette::Window, frozen ? QColor(Qt::darkGray) : m_color);
    palette.setColor(QPalette::WindowText, Qt::white);
    m_surface->setPalette(palette);
}
