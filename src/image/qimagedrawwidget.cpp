// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qimagedrawwidget.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
constexpr int RefreshIntervalMs = 20;
}

QImageDrawWidget::QImageDrawWidget(QWidget *parent)
    : QWidget(parent), m_bRealRefreshEnabled(false), m_nTimerId(0)
{
}

QImageDrawWidget::~QImageDrawWidget() = default;

void QImageDrawWidget::setSourceImage(const QImage &image)
{
    const bool resized = image.size() != m_imageSource.size();
    m_imageSource = image;
    if (resized)
        updateGeometry();
    // An image without alpha covers every pixel of the widget, so what lies beneath need not
    // be painted first; without an image the widget paints nothing and stays see-through.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !m_imageSource.isNull() && !m_imageSource.hasAlphaChannel());
    update();
    updateRefreshTimer();
}

QSize QImageDrawWidget::sizeHint() const
{
    return m_imageSource.isNull() ? QWidget::sizeHint() : m_imageSource.size();
}

QSize QImageDrawWidget::minimumSizeHint() const
{
    if (m_imageSource.isNull())
        return QWidget::minimumSizeHint();
    const QSize thumbnail(32, 32);
    return m_imageSource.size().boundedTo(thumbnail) == m_imageSource.size()
        ? m_imageSource.size()
        : m_imageSource.size().scaled(thumbnail, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage QImageDrawWidget::sourceImage()
{
    return m_imageSource;
}

void QImageDrawWidget::setRealRefreshEnabled(bool enabled)
{
    m_bRealRefreshEnabled = enabled;
    updateRefreshTimer();
}

// The timer runs exactly while real refresh is wanted and there is an image to refresh.
void QImageDrawWidget::updateRefreshTimer()
{
    const bool wanted = m_bRealRefreshEnabled && !m_imageSource.isNull();
    // An id of 0 means no timer is running, so repeated calls neither start a second one nor kill
    // one twice.
    if (wanted && m_nTimerId == 0) {
        m_nTimerId = startTimer(RefreshIntervalMs, Qt::CoarseTimer);
    } else if (!wanted && m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void QImageDrawWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_nTimerId)
        update();
}

void QImageDrawWidget::paintEvent(QPaintEvent *)
{
    if (m_imageSource.isNull())
        return;

    QPainter painter(this);
    // Maps the full image onto the full widget, so the aspect ratio is not kept.
    painter.drawImage(rect(), m_imageSource, m_imageSource.rect());
    paintOverlay(&painter);
}

void QImageDrawWidget::resizeEvent(QResizeEvent *)
{
    update();
}
