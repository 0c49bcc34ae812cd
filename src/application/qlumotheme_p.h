// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOTHEME_P_H
#define QLUMOTHEME_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version
// without notice, or even be removed.
//

class QWidget;

namespace QLumoThemePrivate {

// Called by each of the library's dressed widgets once it has built its parts: while the theme
// is applied, they are dressed at once. Costs one test while it is not.
void dressNew(QWidget *widget);

} // namespace QLumoThemePrivate

#endif // QLUMOTHEME_P_H
