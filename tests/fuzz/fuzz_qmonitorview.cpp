// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QApplication>
#include <QByteArray>
#include <QLoggingCategory>
#include <QSet>
#include <QtEndian>

#include <qmonitorview.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libFuzzer entry for the monitor wall's restoreState(). The first byte picks the pool size and
// whether the input's last two bytes are replaced by the right checksum, so that mutations
// reach the checks behind it; the other bytes are the state. A refused state must leave the
// wall as it was; an accepted one must leave a sound wall whose own state restores the same
// arrangement on a fresh wall.
namespace {

class FuzzWall : public QMonitorView
{
public:
    explicit FuzzWall(int count)
    {
        init(count);
        resize(640, 480);
    }
};

// What the wall shows, as far as restoreState() may change it.
struct Arrangement
{
    explicit Arrangement(QMonitorView *wall)
        : order(wall->widgets()),
          visible(wall->visibleWidgets()),
          current(wall->currentWidget()),
          state(wall->saveState()),
          children(wall->children().size())
    {
    }
    bool operator==(const Arrangement &other) const
    {
        return order == other.order && visible == other.visible && current == other.current &&
            state == other.state && children == other.children;
    }

    QList<QWidget *> order;
    QList<QWidget *> visible;
    QWidget *current;
    QByteArray state;
    int children;
};

[[noreturn]] void fail(const char *fault)
{
    std::fprintf(stderr, "monitor wall fault: %s\n", fault);
    std::abort();
}

void check(bool sound, const char *fault)
{
    if (!sound)
        fail(fault);
}

QByteArray withChecksum(QByteArray state)
{
    if (state.size() < 2)
        return state;
    state.chop(2);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const quint16 checksum = qChecksum(QByteArrayView(state), Qt::ChecksumIso3309);
#else
    const quint16 checksum = qChecksum(state.constData(), uint(state.size()), Qt::ChecksumIso3309);
#endif
    const quint16 bigEndian = qToBigEndian(checksum);
    return state.append(reinterpret_cast<const char *>(&bigEndian), 2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Zero and backward spans make QGridLayout warn on many inputs: the host's choice, no
    // finding, and the warnings would drown the fuzzer's own output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    // libFuzzer ends the process with exit(). Exit handlers run in reverse order of
    // registration, so this one deletes the application before Qt's own globals are destroyed
    // and before the leak check. The replay main deletes it itself before returning.
    new QApplication(*argc, *argv);
    std::atexit([] { delete qApp; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const int PoolSizes[] = { 4, 9, 16, 64 };
    const int poolSize = PoolSizes[data[0] & 3];
    QByteArray state(reinterpret_cast<const char *>(data + 1), int(size - 1));
    if (data[0] & 4)
        state = withChecksum(state);

    FuzzWall wall(poolSize);
    wall.setWidgetGridMode(QMonitorView::NineGrid);
    const Arrangement before(&wall);
    const QSet<QWidget *> pool(before.order.cbegin(), before.order.cend());
    if (!wall.restoreState(state)) {
        check(Arrangement(&wall) == before, "a refused state changed the wall");
        return 0;
    }

    const Arrangement after(&wall);
    check(QSet<QWidget *>(after.order.cbegin(), after.order.cend()) == pool &&
              after.order.size() == pool.size() && after.children == before.children,
          "the pool changed");
    check(!after.visible.isEmpty() && after.visible.contains(after.current),
          "the current cell is not shown");
    check(!after.state.isEmpty(), "an accepted state saves nothing");

    FuzzWall fresh(poolSize);
    check(fresh.restoreState(after.state), "a saved state is refused");
    check(fresh.saveState() == after.state, "a restored state saves otherwise");
    check(wall.restoreState(after.state) && Arrangement(&wall) == after,
          "restoring the wall's own state changed it");
    return 0;
}
