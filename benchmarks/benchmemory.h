// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BENCHMEMORY_H
#define BENCHMEMORY_H

// Memory figures of the benchmarks: heap bytes in use and the process's peak resident size.
// The peak is the process's own, so a benchmark that reports it runs alone.

#include <QtGlobal>

#include <malloc.h>
#include <sys/resource.h>

inline qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

inline qint64 peakResidentBytes()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

#endif // BENCHMEMORY_H
