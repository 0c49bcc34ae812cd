// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qmonitorwidget.h"

#include "application/qlumotheme_p.h"
#include "monitor/qmonitorviewaccessible_p.h"
#include "qlumostylebackground_p.h"

#include <QCursor>
#include <QTimerEvent>

namespace {
constexpr int toolBarSlideDuration = 300;
}

QMonitorWidget::QMonitorWidget(QWidget *parent)
    : QWidget(parent),
      m_pDisplayWidget(nullptr),
      m_pToolBar(nullptr),
      m_sizeDisplay(0, 0),
      m_nToolBarPopupDelay(800),
      m_bAnimated(true),
      m_bToolBarVisible(true),
      m_nTimerId(0)
{
}

QMonitorWidget::~QMonitorWidget() = default;

QWidget *QMonitorWidget::displayWidget()
{
    return m_pDisplayWidget;
}

void QMonitorWidget::setDisplaySize(QSize size)
{
    m_sizeDisplay = size;
    resizeDisplayWidget();
}

void QMonitorWidget::setToolBarPopupDelay(int delay)
{
    m_nToolBarPopupDelay = delay;
}

void QMonitorWidget::setAnimated(bool animated)
{
    if (m_bAnimated == animated)
        return;
    m_bAnimated = animated;
    if (animated || m_animationToolBar.state() != QAbstractAnimation::Running)
        return;
    // Finish the slide under way in its own direction.
    if (m_animationToolBar.direction() == QAbstractAnimation::Forward)
        m_animationToolBar.setCurrentTime(m_animationToolBar.duration());
    else
        m_animationToolBar.setCurrentTime(0);
}

void QMonitorWidget::setToolBarVisible(bool visible)
{
    if (m_bToolBarVisible == visible)
        return;
    m_bToolBarVisible = visible;
    if (visible) {
        // No enter event comes while the pointer is already inside, so the hover is started by
        // hand. Time 0 limits this to a toolbar that is not yet in view.
        if (rect().contains(mapFromGlobal(QCursor::pos())) && m_animationToolBar.currentTime() == 0)
            enterEvent(nullptr);
        return;
    }
    // A hover delay still pending would otherwise bring the disabled toolbar in later.
    killHoverTimer();
    if (m_animationToolBar.currentTime() > 0 ||
        m_animationToolBar.state() == QAbstractAnimation::Running) {
        m_animationToolBar.setDirection(QAbstractAnimation::Backward);
        m_animationToolBar.start();
        // Time 0 on a backward run applies the hidden position and ends the run, so the toolbar
        // goes at once even when slides are animated.
        m_animationToolBar.setCurrentTime(0);
    }
}

void QMonitorWidget::init()
{
    // The children are built once; a second call would leave the first ones behind.
    if (m_pDisplayWidget)
        return;
    createUi();
    createToolBarAnimation();
    QLumoThemePrivate::dressNew(this);
}

QWidget *QMonitorWidget::createDisplayWidget(QWidget *parent)
{
    return new QWidget(parent);
}

QWidget *QMonitorWidget::createToolBar(QWidget *)
{
    return nullptr;
}

void QMonitorWidget::createUi()
{
    m_pDisplayWidget = createDisplayWidget(this);
    if (!m_pDisplayWidget)
        m_pDisplayWidget = new QWidget(this);
    // The host's widgets keep the names the host gave them.
    if (m_pDisplayWidget->objectName().isEmpty())
        m_pDisplayWidget->setObjectName(QStringLiteral("qlumo_monitor_display"));
    resizeDisplayWidget();

    m_pToolBar = createToolBar(this);
    if (m_pToolBar) {
        if (m_pToolBar->objectName().isEmpty())
            m_pToolBar->setObjectName(QStringLiteral("qlumo_monitor_toolbar"));
        m_pToolBar->resize(width(), m_pToolBar->height());
        m_pToolBar->move(0, -m_pToolBar->height());
        parkToolBar(true);
    }
}

void QMonitorWidget::createToolBarAnimation()
{
    if (!m_pToolBar)
        return;
    m_animationToolBar.setTargetObject(m_pToolBar);
    m_animationToolBar.setPropertyName("pos");
    m_animationToolBar.setDuration(toolBarSlideDuration);
    m_animationToolBar.setKeyValueAt(0.0, QPoint(0, -m_pToolBar->height()));
    m_animationToolBar.setKeyValueAt(1.0, QPoint(0, 0));
    connect(&m_animationToolBar, &QAbstractAnimation::finished, this, [this] {
        if (m_animationToolBar.direction() == QAbstractAnimation::Backward) {
            parkToolBar(true);
            QMonitorWidgetAccessible::notifyToolBarShown(this, false);
        }
    });
}

void QMonitorWidget::resizeDisplayWidget()
{
    // Before init there is no display widget to place; the size is applied by init.
    if (!m_pDisplayWidget)
        return;
    // A 1920x1080 display in an 800x600 widget becomes 800x450 at (0, 75). While the display size
    // is still 0x0, scaled() returns the widget's own size, so the display fills it.
    const QSize s = m_sizeDisplay.scaled(size(), Qt::KeepAspectRatio);
    const int x = (width() - s.width()) / 2;
    const int y = (height() - s.height()) / 2;
    m_pDisplayWidget->setGeometry(x, y, s.width(), s.height());
}

void QMonitorWidget::resizeToolBar()
{
    if (m_pToolBar)
        m_pToolBar->resize(width(), m_pToolBar->height());
}

void QMonitorWidget::showToolBar()
{
    const bool parked = m_animationToolBar.state() != QAbstractAnimation::Running &&
        m_animationToolBar.currentTime() == 0;
    parkToolBar(false);
    m_animationToolBar.setDirection(QAbstractAnimation::Forward);
    m_animationToolBar.start();
    if (parked)
        QMonitorWidgetAccessible::notifyToolBarShown(this, true);
    if (!m_bAnimated)
        m_animationToolBar.setCurrentTime(m_animationToolBar.duration());
}

void QMonitorWidget::hideToolBar()
{
    m_animationToolBar.setDirection(QAbstractAnimation::Backward);
    m_animationToolBar.start();
    if (!m_bAnimated)
        m_animationToolBar.setCurrentTime(0);
}

// Parked out of sight, the toolbar must not take the focus with Tab either: it is disabled
// then, unless the host has disabled it itself, and enabled again as it slides in.
void QMonitorWidget::parkToolBar(bool parked)
{
    // The host may have deleted the toolbar; its animation may still finish.
    if (!m_pToolBar)
        return;
    if (parked && m_pToolBar->isEnabled()) {
        m_pToolBar->setEnabled(false);
        m_bToolBarParkDisabled = true;
    } else if (!parked && m_bToolBarParkDisabled) {
        m_pToolBar->setEnabled(true);
        m_bToolBarParkDisabled = false;
    }
}

void QMonitorWidget::killHoverTimer()
{
    if (m_nTimerId > 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void QMonitorWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_nTimerId)
        return;
    killHoverTimer();
    // The host may have deleted the toolbar while the hover delay ran.
    if (m_pToolBar)
        showToolBar();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QMonitorWidget::enterEvent(QEnterEvent *)
#else
void QMonitorWidget::enterEvent(QEvent *)
#endif
{
    if (!m_pToolBar || !m_bToolBarVisible)
        return;
    if (m_animationToolBar.state() == QAbstractAnimation::Running)
        showToolBar();
    else if (m_nToolBarPopupDelay > 0)
        m_nTimerId = startTimer(m_nToolBarPopupDelay, Qt::CoarseTimer);
    else
        showToolBar();
}

void QMonitorWidget::leaveEvent(QEvent *)
{
    if (!m_pToolBar)
        return;
    killHoverTimer();
    // A hidden toolbar must not be hidden again: a backward run from rest begins at 300 ms, which
    // would flash the toolbar in full view before sliding it out.
    if (m_animationToolBar.currentTime() <= 0 &&
        m_animationToolBar.state() != QAbstractAnimation::Running)
        return;
    hideToolBar();
}

void QMonitorWidget::paintEvent(QPaintEvent *)
{
    QLumoStyleBackground::paint(this);
}

void QMonitorWidget::resizeEvent(QResizeEvent *)
{
    resizeDisplayWidget();
    resizeToolBar();
}
