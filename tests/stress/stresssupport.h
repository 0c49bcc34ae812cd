// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef STRESSSUPPORT_H
#define STRESSSUPPORT_H

#include <QByteArray>
#include <QtGlobal>
#include <QtTest>

// Seeds and run lengths of the randomized checks. QLUMOCONTROL_STRESS_SEED replays a
// reported run; QLUMOCONTROL_STRESS_LONG=1 runs the long mode.
namespace Stress {

inline quint32 seed()
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable("QLUMOCONTROL_STRESS_SEED").toUInt(&ok, 0);
    return ok ? value : 20261222u;
}

inline bool longMode()
{
    return qEnvironmentVariableIntValue("QLUMOCONTROL_STRESS_LONG") != 0;
}

inline qint64 runLength(qint64 ci, qint64 longRun)
{
    return longMode() ? longRun : ci;
}

// Reports the seed of a failed randomized test function, so that the run can be replayed.
class SeedReporter
{
public:
    explicit SeedReporter(quint32 seed) : m_seed(seed) { }
    ~SeedReporter()
    {
        if (QTest::currentTestFailed())
            qWarning("randomized run failed: replay with QLUMOCONTROL_STRESS_SEED=%u (step %lld)",
                     m_seed, m_step);
    }
    void setStep(qint64 step) { m_step = step; }

private:
    quint32 m_seed;
    qint64 m_step = -1;
};

} // namespace Stress

#endif // STRESSSUPPORT_H
