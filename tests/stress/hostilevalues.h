// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HOSTILEVALUES_H
#define HOSTILEVALUES_H

#include <limits>

namespace Stress {

// Doubles that break naive geometry code: no finite int holds most of them.
inline double hostileDouble(int index)
{
    static const double values[] = { std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     1e300,
                                     -1e300,
                                     -0.0,
                                     0.0,
                                     -1.0,
                                     2147483648.0,
                                     -2147483649.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::max() };
    const int count = int(sizeof(values) / sizeof(values[0]));
    // The inner remainder can be negative, so count is added before the second one. With 12
    // values, -1 gives 11, the largest double, and 12 gives 0, NaN.
    return values[(index % count + count) % count];
}

inline int hostileInt(int index)
{
    static const int values[] = { std::numeric_limits<int>::min(), -1, 0,
                                  std::numeric_limits<int>::max() };
    // The 4 must match the table's length; -1 picks the largest int.
    return values[(index % 4 + 4) % 4];
}

} // namespace Stress

#endif // HOSTILEVALUES_H
