// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOFOCUS_P_H
#define QLUMOFOCUS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the library's widgets and
// may change without notice.
//

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace QLumoFocus {

// A part that takes no focus itself is worked by its parent's keys: it shows the focus while
// that parent has it.
inline bool showsFocus(const QWidget *widget)
{
    if (widget->hasFocus())
        return true;
    const QWidget *owner = widget->parentWidget();
    return widget->focusPolicy() == Qt::NoFocus && owner && owner->hasFocus();
}

// The library's focus frame: a two-pixel line just inside the rectangle, drawn whatever the
// style, so that it also shows on cells that paint their own colours.
inline void paintFocusFrame(QPainter *painter, const QRect &rect, const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace QLumoFocus

#endif // QLUMOFOCUS_P_H
