// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOEVENTPOS_P_H
#define QLUMOEVENTPOS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the library's event handlers
// and may change without notice.
//

#include <QDropEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>

// Qt 6 reports event positions through position() and globalPosition() and deprecates the Qt 5
// accessors that Qt 5 has no replacement for; these return what the Qt 5 accessors return, in
// both builds.
namespace QLumoEventPos {

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
inline QPointF localPos(const QMouseEvent *event)
{
    return event->position();
}

inline QPoint globalPos(const QMouseEvent *event)
{
    return event->globalPosition().toPoint();
}

inline QPoint pos(const QDropEvent *event)
{
    return event->position().toPoint();
}
#else
inline QPointF localPos(const QMouseEvent *event)
{
    return event->localPos();
}

inline QPoint globalPos(const QMouseEvent *event)
{
    return event->globalPos();
}

inline QPoint pos(const QDropEvent *event)
{
    return event->pos();
}
#endif

} // namespace QLumoEventPos

#endif // QLUMOEVENTPOS_P_H
