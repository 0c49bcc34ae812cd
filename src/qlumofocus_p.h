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

#include <QColor>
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

// Whether the window shows keyboard cues: from focus moved by Tab, Backtab or a shortcut, or a
// key handled in it, until the next pointer press. Qt's own styles hide focus rectangles until
// the keyboard is used; the library's frames follow them.
bool showsKeyboardCues(const QWidget *widget);

// The focus cue is painted: the widget shows the focus and its window keyboard cues.
inline bool showsCue(const QWidget *widget)
{
    return showsFocus(widget) && showsKeyboardCues(widget);
}

// The style's focus rectangle when, over the background, it stands out as a focus indicator
// must (a contrast of 3:1); false when the caller is to paint its own.
bool paintStyleFrame(QPainter *painter, const QWidget *widget, const QRect &rect,
                     const QColor &background);

// The style's focus rectangle or, where that does not show, the library's: a two-pixel line
// just inside the rectangle, so that it also shows on cells that paint their own colours.
void paintFocusFrame(QPainter *painter, const QWidget *widget, const QRect &rect,
                     const QColor &background, const QColor &color);

} // namespace QLumoFocus

#endif // QLUMOFOCUS_P_H
