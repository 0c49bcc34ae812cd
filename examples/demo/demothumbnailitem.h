// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOTHUMBNAILITEM_H
#define DEMOTHUMBNAILITEM_H

#include <QGraphicsItem>
#include <QPixmap>

// A camera thumbnail in the camera list: the camera's still picture above its name, framed
// when selected.
class DemoThumbnailItem : public QGraphicsItem
{
public:
    DemoThumbnailItem(const QPixmap &picture, const QString &name, const QSizeF &size);

    QString name() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPixmap m_pixmapPicture;
    QString m_strName;
    QSizeF m_sizeItem;
};

#endif // DEMOTHUMBNAILITEM_H
