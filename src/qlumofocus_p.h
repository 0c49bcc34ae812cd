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
// style, so that it also shows on cells that paint their own colours. Four solid fills cost a
// fraction of a two-pixel stroke, which the list view pays on every paint while it has the
// focus, and give the same pixels on any rectangle of four or more pixels a side.
inline void paintFocusFrame(QPainter *painter, const QRect &rect, const QColor &color)
{
    const int across = qMin(2, rect.height());
    const int along = qMin(2, rect.width());
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), across), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - across + 1, rect.width(), across), color);
    painter->fillRect(QRect(rect.left(), rect.top(), along, rect.height()), color);
    painter->fillRect(QRect(rect.right() - along + 1, rect.top(), along, rect.height()), color);
}

} // namespace QLumoFocus

#endif // QLUMOFOCUS_P_H
