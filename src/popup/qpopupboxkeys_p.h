// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUPBOXKEYS_P_H
#define QPOPUPBOXKEYS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the date-time fields'
// implementations and may change without notice.
//

#include <QKeyEvent>

namespace QPopupBoxKeys {

// The keys that open a field's popup, as they open QComboBox's: F4 alone, Down with Alt and
// Space with any modifiers.
inline bool opensPopup(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_Down && (modifiers & Qt::AltModifier)) ||
        event->key() == Qt::Key_Space;
}

} // namespace QPopupBoxKeys

#endif // QPOPUPBOXKEYS_P_H
