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

} // namespace QLumoFocus

#endif // QLUMOFOCUS_P_H
