// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demothumbnailitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

// Paints a still picture with a name below it, on a background whose colour follows the selection.
// The size is fixed at construction and everything is laid out from boundingRect(), while the
// selectable flag lets the scene set the state that paint() reads.
DemoThumbnailItem::DemoThumbnailItem(const QPixmap &picture, const QString &name,
                                     const QSizeF &size)
    : m_pixmapPicture(picture), m_strName(name), m_sizeItem(size)
{
    setFlag(QGraphicsItem::ItemIsSelectable);
}

QString DemoThumbnailItem::name() const
{
    return m_strName;
}

QRectF DemoThumbnailItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_sizeItem);
}

void DemoThumbnailItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                              QWidget *widget)
{
    Q_UNUSED(widget)
    const QRectF bounds = boundingRect();
    const bool selected = option->state & QStyle::State_Selected;
    painter->fillRect(bounds, selected ? QColor(61, 144, 217) : QColor(42, 48, 58));
    const QFontMetricsF metrics(painter->font());
    // The picture leaves a margin of 3 and room for one line of text: a 120 x 90 item with text 14
    // high gets a 114 x 68 picture.
    const QRectF pictureRect(bounds.left() + 3, bounds.top() + 3, bounds.width() - 6,
                             bounds.height() - metrics.height() - 8);
    // The pixmap is stretched to fill the rectangle, without keeping its proportions.
    painter->drawPixmap(pictureRect, m_pixmapPicture, m_pixmapPicture.rect());
    painter->setPen(Qt::white);
    painter->drawText(
        QRectF(bounds.left(), pictureRect.bottom() + 2, bounds.width(), metrics.height() + 4),
        Qt::AlignCenter, m_strName);
}
