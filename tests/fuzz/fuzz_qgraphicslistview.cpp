// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "listviewdriver.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libFuzzer entry for the list view's layout pass and item operations: the input's bytes choose
// the operations, their indexes and the geometry values (raw doubles included), and the model
// of the item list is checked after every step.
namespace {

class ByteSource : public ListViewCheck::BitSource
{
public:
    ByteSource(const uint8_t *data, size_t size) : m_data(data), m_size(size) { }
    quint32 bits() override
    {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            value <<= 8;
            if (m_offset < m_size)
                value |= m_data[m_offset];
            ++m_offset;
        }
        return value;
    }
    bool exhausted() const { return m_offset >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_offset = 0;
};

[[noreturn]] void fail(const QString &fault, const QString &operation)
{
    std::fprintf(stderr, "list view fault: %s (after %s)\n", qPrintable(fault),
                 qPrintable(operation));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Hostile geometry makes Qt warn on nearly every input; the warnings drown the fuzzer's
    // own output and are no finding.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtFatalMsg || type == QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // The application lives for the whole process, as a host's does. It is not a static:
    // Qt 6 crashes destroying one at exit, after Qt's own globals are gone; the replay main
    // deletes it before returning. libFuzzer ends the process with exit(), which leaves it
    // alive: deleting it from an exit handler instead frees Qt's objects only partly (the main
    // thread's font cache goes after LeakSanitizer's check), which reads as leaks. What stays
    // allocated is reachable, apart from fontconfig's own data (see scripts/lsan.supp).
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteSource source(data, size);
    ListViewCheck::Driver driver;
    QString operation = QStringLiteral("construction");
    while (!source.exhausted()) {
        operation = driver.step(source);
        const QString fault = driver.check();
        if (!fault.isEmpty())
            fail(fault, operation);
    }
    const QString fault = driver.finish();
    if (!fault.isEmpty())
        fail(fault, QStringLiteral("destruction"));
    return 0;
}
