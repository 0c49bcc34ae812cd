// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDATETIMEPOPUPLIMITS_P_H
#define QDATETIMEPOPUPLIMITS_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the date-time popups'
// implementations and may change without notice.
//

#include <QDateTime>

// The range that the date-time popups give every calendar time widget they hold at first.
namespace QDateTimePopupLimits {

inline QDateTime minimum()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0, 0, 0));
}

inline QDateTime maximum()
{
    return QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 0));
}

} // namespace QDateTimePopupLimits

#endif // QDATETIMEPOPUPLIMITS_P_H
