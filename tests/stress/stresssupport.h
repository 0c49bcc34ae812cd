// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef STRESSSUPPORT_H
#define STRESSSUPPORT_H

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>
#include <QtTest>

#include <cstdio>

// Seeds and run lengths of the randomized checks. QLUMOCONTROL_STRESS_SEED replays a
// reported run; QLUMOCONTROL_STRESS_LONG=1 runs the long mode and QLUMOCONTROL_STRESS_STEPS=n
// a model check of n operations.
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

// The operations of one share of a model check's run. A check runs 100,000 operations in all,
// 10,000,000 in the long mode, or QLUMOCONTROL_STRESS_STEPS=n; `ciShare` is the part of the
// 100,000 that this share runs in CI.
inline qint64 modelSteps(qint64 ciShare)
{
    bool ok = false;
    const qint64 total = qEnvironmentVariable("QLUMOCONTROL_STRESS_STEPS").toLongLong(&ok);
    const qint64 all = ok && total > 0 ? total : runLength(100000, 10000000);
    return all / 100000 * ciShare + all % 100000 * ciShare / 100000;
}

// QtTest stops a test function after five minutes unless QTEST_FUNCTION_TIMEOUT says otherwise;
// a long run takes longer. Set before main(), as QtTest reads it once when the run starts.
inline const bool longRunTimeoutSet = [] {
    const bool longRun = longMode() || qEnvironmentVariableIsSet("QLUMOCONTROL_STRESS_STEPS");
    if (longRun && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    return longRun;
}();

// Returns to the event loop every 256 steps of a model check: the layout passes, repaints and
// queued calls the widgets post then run between operations, as they do between a user's, and
// the posted events do not pile up over a long run. (The list view's driver makes its own
// event-loop passes, which it accounts for.)
inline void settle(qint64 step)
{
    if (step % 256 == 255)
        QCoreApplication::processEvents();
}

// The process's resident memory in kB (from /proc/self/status), or -1 where it is not known or
// says nothing: AddressSanitizer holds freed memory back in its quarantine.
inline qint64 residentKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return -1;
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
#endif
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
    // Long runs report their progress every million steps, so a stopped run says how far it got;
    // past QtTest's warning limit only output that bypasses QtTest is still shown.
    void setStep(qint64 step)
    {
        m_step = step;
        if (step > 0 && step % 1000000 == 0)
            std::fprintf(stderr, "seed %u: %lld steps done\n", m_seed, step);
    }

private:
    quint32 m_seed;
    qint64 m_step = -1;
};

} // namespace Stress

#endif // STRESSSUPPORT_H
