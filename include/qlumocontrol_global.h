// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOCONTROL_GLOBAL_H
#define QLUMOCONTROL_GLOBAL_H

#include <QtCore/qglobal.h>

// The library is built with hidden visibility: only classes marked with
// QLUMOCONTROL_EXPORT are part of its ABI.
#if defined(QLUMOCONTROL_LIBRARY)
#define QLUMOCONTROL_EXPORT Q_DECL_EXPORT
#else
#define QLUMOCONTROL_EXPORT Q_DECL_IMPORT
#endif

#endif // QLUMOCONTROL_GLOBAL_H
