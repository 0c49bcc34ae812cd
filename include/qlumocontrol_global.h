// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOCONTROL_GLOBAL_H
#define QLUMOCONTROL_GLOBAL_H

#include <QtCore/qglobal.h>

// QLUMOCONTROL_EXPORT comes from the header that CMake's GenerateExportHeader writes. The
// library is built with hidden visibility: only classes marked with it are part of its ABI.
#include "qlumocontrol_export.h"

#endif // QLUMOCONTROL_GLOBAL_H
