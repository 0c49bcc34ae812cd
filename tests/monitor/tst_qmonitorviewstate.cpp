// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <QtTest>

#include <qmonitorview.h>

#include <limits>

namespace {

// A wall whose factory records its cells, so that cells can be named by creation index on two
// walls alike, and so that a restore can be shown to make no cell.
class Wall : public QMonitorView
{
public:
    explicit Wall(int count)
    {
        if (count > 0)
            init(count);
        resize(403, 303);
    }

    QList<QWidget *> created;

    int indexOf(QWidget *cell) const { return created.indexOf(cell); }
    QWidget *cell(int index) const { return created.at(index); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        created.append(QMonitorView::createMonitorWidget(parent));
        return created.last();
    }
};

// Everything a user sees of a wall, with cells named by creation index: the order of the
// pool, each shown cell with its geometry, the hidden cells and the current cell.
QString arrangement(Wall *wall)
{
    QStringList parts;
    QStringList order;
    for (QWidget *cell : wall->widgets())
        order << QString::number(wall->indexOf(cell));
    parts << QStringLiteral("order ") + order.join(QLatin1Char(' '));
    for (QWidget *cell : wall->visibleWidgets()) {
        const QRect g = cell->geometry();
        parts << QStringLiteral("cell %1 at %2,%3 %4x%5")
                     .arg(wall->indexOf(cell))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    QStringList hidden;
    for (QWidget *cell : std::as_const(wall->created)) {
        if (cell->isHidden())
            hidden << QString::number(wall->indexOf(cell));
    }
    parts << QStringLiteral("hidden ") + hidden.join(QLatin1Char(' '));
    parts << QStringLiteral("current %1").arg(wall->indexOf(wall->currentWidget()));
    parts << QStringLiteral("%1 children").arg(wall->children().size());
    return parts.join(QStringLiteral("; "));
}

// The spy's (current, previous) pairs as creation indexes, previous -1 for none.
QList<QPoint> emissions(Wall *wall, const QSignalSpy &spy)
{
    QList<QPoint> pairs;
    for (const QList<QVariant> &arguments : spy) {
        pairs << QPoint(wall->indexOf(arguments.at(0).value<QWidget *>()),
                        wall->indexOf(arguments.at(1).value<QWidget *>()));
    }
    return pairs;
}

// Counts the show and hide events of a wall's cells: a refused state must not touch a cell.
class CellEvents : public QObject
{
public:
    explicit CellEvents(const QList<QWidget *> &cells)
    {
        for (QWidget *cell : cells)
            cell->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++count;
        return false;
    }
};

void sendMouse(QWidget *wall, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QWindow *window = wall->windowHandle();
    QMouseEvent event(type, pos, wall->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The centre of the cell shown at `position`.
QPoint centreOf(Wall *wall, int position)
{
    return wall->visibleWidgets().at(position)->geometry().center();
}

void click(Wall *wall, int position)
{
    QTest::mouseClick(wall, Qt::LeftButton, Qt::NoModifier, centreOf(wall, position));
}

// A press on the cell, which makes it current, then the double-click that enlarges it.
void doubleClick(Wall *wall, int position)
{
    const QPoint pos = centreOf(wall, position);
    QTest::mouseClick(wall, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(wall, Qt::LeftButton, Qt::NoModifier, pos);
}

// Drags the cell at one position onto the cell at another with the left button. The drag runs
// its own event loop, which takes the move and the release queued here.
void dragCell(Wall *wall, int from, int to)
{
    const QPoint start = centreOf(wall, from);
    const QPoint drop = centreOf(wall, to);
    QTimer::singleShot(0, wall, [wall, drop] {
        sendMouse(wall, QEvent::MouseMove, drop + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
        QTimer::singleShot(20, wall, [wall, drop] {
            sendMouse(wall, QEvent::MouseMove, drop, Qt::NoButton, Qt::LeftButton);
            QTimer::singleShot(20, wall, [wall, drop] {
                sendMouse(wall, QEvent::MouseButtonRelease, drop, Qt::LeftButton, Qt::NoButton);
            });
        });
    });
    sendMouse(wall, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    sendMouse(wall, QEvent::MouseMove, start + QPoint(QApplication::startDragDistance(), 0),
              Qt::NoButton, Qt::LeftButton);
    // The finished drag deletes itself later; the next drag can start once it is gone.
    QTRY_VERIFY(!wall->findChild<QDrag *>());
}

// One step of a user or host on a wall: a layout, a drag of one cell onto another, a click,
// a double-click or setCurrentWidget(), with cells named by their position on the wall.
struct Step
{
    enum Kind { Mode, Rects, Drag, Click, DoubleClick, Current } kind;
    int value = 0;
    int target = 0;
    QList<QRect> rects = {};
};

void perform(Wall *wall, const QList<Step> &steps)
{
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Mode:
            wall->setWidgetGridMode(QMonitorView::GridMode(step.value));
            break;
        case Step::Rects:
            wall->setWidgetGridRects(step.rects);
            break;
        case Step::Drag:
            dragCell(wall, step.value, step.target);
            break;
        case Step::Click:
            click(wall, step.value);
            break;
        case Step::DoubleClick:
            doubleClick(wall, step.value);
            break;
        case Step::Current:
            wall->setCurrentWidget(wall->visibleWidgets().at(step.value));
            break;
        }
    }
}

Step mode(int value)
{
    return { Step::Mode, value };
}

QList<qint32> identity(int count)
{
    QList<qint32> order;
    for (int i = 0; i < count; ++i)
        order << i;
    return order;
}

// The format as documented in the header, written field by field so that a test can build
// any state, sound or not: kind 0 writes `mode`, kind 1 `rects`.
struct StateFields
{
    quint32 magic = 0x514d5653;
    quint32 version = 1;
    QList<qint32> order = identity(4);
    quint8 kind = 0;
    qint32 mode = QMonitorView::FourGrid;
    QList<QRect> rects = {};
    qint32 current = 0;
    quint8 enlarged = 0;
    QByteArray trailer = {};
};

quint16 checksum(const QByteArray &data)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return qChecksum(QByteArrayView(data), Qt::ChecksumIso3309);
#else
    return qChecksum(data.constData(), uint(data.size()), Qt::ChecksumIso3309);
#endif
}

// Sets the last two bytes to the checksum of the rest.
QByteArray sealed(QByteArray data)
{
    data.chop(2);
    QDataStream stream(&data, QIODevice::Append);
    stream << checksum(data);
    return data;
}

QByteArray build(const StateFields &fields)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    stream << fields.magic << fields.version << qint32(fields.order.size());
    for (qint32 index : fields.order)
        stream << index;
    stream << fields.kind;
    if (fields.kind == 1) {
        stream << qint32(fields.rects.size());
        for (const QRect &r : fields.rects)
            stream << r;
    } else {
        stream << fields.mode;
    }
    stream << fields.current << fields.enlarged;
    data += fields.trailer;
    return sealed(data + QByteArray(2, '\0'));
}

QList<QRect> unitCells(int count)
{
    QList<QRect> rects;
    for (int i = 0; i < count; ++i)
        rects << QRect(0, 0, 1, 1);
    return rects;
}

// A shown wall away from its first arrangement, so that a partial restore would show in the
// arrangement, in the cells' show and hide events or in a signal.
class RefusingWall
{
public:
    explicit RefusingWall(int poolSize)
        : wall(poolSize), events(wall.created), spy(&wall, &QMonitorView::currentWidgetChanged)
    {
        wall.show();
        wall.setWidgetGridMode(QMonitorView::NineGrid);
        wall.setCurrentWidget(wall.widgets().last());
        wall.setWidgetGridMode(QMonitorView::OneGrid);
        before = arrangement(&wall);
        saved = wall.saveState();
        events.count = 0;
        spy.clear();
    }

    void check(const QByteArray &state)
    {
        QVERIFY2(!wall.restoreState(state), state.toHex().constData());
        QCOMPARE(arrangement(&wall), before);
        QCOMPARE(wall.saveState(), saved);
        QCOMPARE(events.count, 0);
        QCOMPARE(spy.count(), 0);
    }

private:
    Wall wall;
    CellEvents events;
    QSignalSpy spy;
    QString before;
    QByteArray saved;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(QList<QRect>)

class tst_QMonitorViewState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void restoreOnAWallInUse_data();
    void restoreOnAWallInUse();
    void smallerSavedPoolFillsTheFront();
    void writesTheDocumentedFormat();
    void refusesDataThatDoesNotFit_data();
    void refusesDataThatDoesNotFit();
    void refusesDamagedData_data();
    void refusesDamagedData();
    void acceptsTheRectanglesTheSetterAccepts_data();
    void acceptsTheRectanglesTheSetterAccepts();
    void nothingToSaveOrRestoreBeforeInit();
    void hostReactsToRestore_data();
    void hostReactsToRestore();
};

void tst_QMonitorViewState::roundTrip_data()
{
    QTest::addColumn<int>("poolSize");
    QTest::addColumn<QList<Step>>("steps");
    // (current, previous) creation indexes that a fresh wall emits while restoring.
    QTest::addColumn<QList<QPoint>>("emitted");

    const QMetaEnum modes = QMetaEnum::fromType<QMonitorView::GridMode>();
    for (int i = 0; i < modes.keyCount(); ++i) {
        const int value = modes.value(i);
        if (value == QMonitorView::OneGrid)
            continue;
        // Cell 0 is current on a fresh wall; the last cell is made current here.
        QTest::addRow("%s, last cell current", modes.key(i))
            << 64 << QList<Step> { mode(value), { Step::Click, value - 1 } }
            << QList<QPoint> { QPoint(value - 1, 0) };
    }
    QTest::newRow("OneGrid over the first layout")
        << 4 << QList<Step> { mode(1) } << QList<QPoint>();
    QTest::newRow("one-cell layout")
        << 4 << QList<Step> { { Step::Rects, 0, 0, { QRect(1, 1, 2, 2) } } } << QList<QPoint>();
    const QList<QRect> rows = { QRect(0, 0, 3, 1), QRect(0, 1, 1, 1), QRect(1, 1, 2, 1) };
    QTest::newRow("host rectangles")
        << 4 << QList<Step> { { Step::Rects, 0, 0, rows }, { Step::Click, 2 } }
        << QList<QPoint> { QPoint(2, 0) };
    // Overlaps and gaps are the host's to choose (spans that run backwards are not restored:
    // acceptsTheRectanglesTheSetterAccepts).
    const QList<QRect> odd = { QRect(0, 0, 2, 2), QRect(1, 1, 1, 1), QRect(3, 3, 1, 2),
                               QRect(5, 0, 1, 1) };
    QTest::newRow("odd host rectangles")
        << 4 << QList<Step> { { Step::Rects, 0, 0, odd }, { Step::Current, 3 } }
        << QList<QPoint> { QPoint(3, 0) };
    // Cell 0 dragged into the small cell 4 keeps being current there.
    QTest::newRow("swap keeps the current cell")
        << 6 << QList<Step> { mode(6), { Step::Drag, 0, 4 } } << QList<QPoint>();
    QTest::newRow("swaps and another current cell")
        << 9
        << QList<Step> { mode(9), { Step::Drag, 8, 0 }, { Step::Drag, 3, 5 }, { Step::Click, 5 } }
        << QList<QPoint> { QPoint(3, 0) };
    // Cell 0 leaves the layout after the swap: the layout makes cell 10 current, as the
    // first cell of the new order, before the click picks cell 1.
    QTest::newRow("current cell swapped out of the layout")
        << 16 << QList<Step> { mode(16), { Step::Drag, 0, 10 }, mode(4), { Step::Click, 1 } }
        << QList<QPoint> { QPoint(10, 0), QPoint(1, 10) };
    QTest::newRow("enlarged cell")
        << 9 << QList<Step> { mode(9), { Step::DoubleClick, 5 } } << QList<QPoint> { QPoint(5, 0) };
    QTest::newRow("enlarged swapped cell of host rectangles")
        << 4
        << QList<Step> { { Step::Rects, 0, 0, rows },
                         { Step::Drag, 0, 2 },
                         { Step::DoubleClick, 0 } }
        << QList<QPoint> { QPoint(2, 0) };
    QTest::newRow("enlarged, then back to the grid")
        << 16 << QList<Step> { mode(13), { Step::DoubleClick, 5 }, { Step::DoubleClick, 0 } }
        << QList<QPoint> { QPoint(5, 0) };
}

void tst_QMonitorViewState::roundTrip()
{
    QFETCH(int, poolSize);
    QFETCH(QList<Step>, steps);
    QFETCH(QList<QPoint>, emitted);

    Wall original(poolSize);
    original.show();
    QVERIFY(QTest::qWaitForWindowExposed(&original));
    perform(&original, steps);
    const QByteArray state = original.saveState();

    Wall restored(poolSize);
    restored.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restored));
    QSignalSpy spy(&restored, &QMonitorView::currentWidgetChanged);
    QVERIFY(restored.restoreState(state));
    QCOMPARE(arrangement(&restored), arrangement(&original));
    QCOMPARE(emissions(&restored, spy), emitted);
    QCOMPARE(restored.created.size(), poolSize);
    QCOMPARE(restored.saveState(), state);

    // The restored wall goes on as the original does: a double-click toggles the same way.
    doubleClick(&original, 0);
    doubleClick(&restored, 0);
    QCOMPARE(arrangement(&restored), arrangement(&original));
}

void tst_QMonitorViewState::restoreOnAWallInUse_data()
{
    QTest::addColumn<QList<Step>>("before");
    QTest::addColumn<QList<Step>>("saved");
    QTest::addColumn<QList<QPoint>>("emitted");

    QTest::newRow("current cell stays shown")
        << QList<Step> { mode(16), { Step::Click, 2 } }
        << QList<Step> { mode(4), { Step::Click, 3 } } << QList<QPoint> { QPoint(3, 2) };
    QTest::newRow("current cell leaves the wall") << QList<Step> { mode(16), { Step::Click, 12 } }
                                                  << QList<Step> { mode(4), { Step::Click, 1 } }
                                                  << QList<QPoint> { QPoint(0, 12), QPoint(1, 0) };
    QTest::newRow("current cell leaves for the saved one")
        << QList<Step> { mode(16), { Step::Click, 12 } } << QList<Step> { mode(4) }
        << QList<QPoint> { QPoint(0, 12) };
    QTest::newRow("same arrangement")
        << QList<Step> { mode(9), { Step::Click, 4 } }
        << QList<Step> { mode(9), { Step::Click, 4 } } << QList<QPoint>();
    QTest::newRow("enlarged wall to a grid") << QList<Step> { mode(9), { Step::DoubleClick, 4 } }
                                             << QList<Step> { mode(4), { Step::Click, 2 } }
                                             << QList<QPoint> { QPoint(0, 4), QPoint(2, 0) };
    QTest::newRow("swapped wall to the creation order")
        << QList<Step> { mode(9), { Step::Drag, 0, 8 } } << QList<Step> { mode(9) }
        << QList<QPoint>();
}

void tst_QMonitorViewState::restoreOnAWallInUse()
{
    QFETCH(QList<Step>, before);
    QFETCH(QList<Step>, saved);
    QFETCH(QList<QPoint>, emitted);

    Wall original(16);
    Wall restored(16);
    for (Wall *wall : { &original, &restored }) {
        wall->show();
        QVERIFY(QTest::qWaitForWindowExposed(wall));
    }
    perform(&original, saved);
    perform(&restored, before);
    QSignalSpy spy(&restored, &QMonitorView::currentWidgetChanged);
    QVERIFY(restored.restoreState(original.saveState()));
    QCOMPARE(arrangement(&restored), arrangement(&original));
    QCOMPARE(emissions(&restored, spy), emitted);
}

void tst_QMonitorViewState::smallerSavedPoolFillsTheFront()
{
    Wall small(4);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    perform(&small, { { Step::Drag, 0, 3 }, { Step::Click, 1 } });

    Wall large(9);
    large.setWidgetGridMode(QMonitorView::NineGrid);
    QVERIFY(large.restoreState(small.saveState()));
    QList<QWidget *> order;
    for (int index : { 3, 1, 2, 0, 4, 5, 6, 7, 8 })
        order << large.cell(index);
    QCOMPARE(large.widgets(), order);
    QCOMPARE(large.visibleWidgets(), order.mid(0, 4));
    QCOMPARE(large.currentWidget(), large.cell(1));
}

// The bytes are fixed: a later build, or the other Qt major, must read what this one wrote.
void tst_QMonitorViewState::writesTheDocumentedFormat()
{
    const QByteArray stored = QByteArray::fromHex("514d5653"
                                                  "00000001" // magic, version
                                                  "00000004"
                                                  "00000003"
                                                  "00000000"
                                                  "00000002"
                                                  "00000001" // pool of 4, cells 3 0 2 1
                                                  "01"
                                                  "00000002" // two host rectangles
                                                  "00000000"
                                                  "00000000"
                                                  "00000001"
                                                  "00000000" // (0, 0) to (1, 0)
                                                  "00000000"
                                                  "00000001"
                                                  "00000000"
                                                  "00000001" // (0, 1) to (0, 1)
                                                  "00000000" // cell 0 current
                                                  "01" // enlarged
                                                  "816b");

    Wall wall(4);
    wall.setWidgetGridMode(QMonitorView::FourGrid);
    QVERIFY(wall.restoreState(stored));
    QCOMPARE(wall.widgets(),
             (QList<QWidget *> { wall.cell(3), wall.cell(0), wall.cell(2), wall.cell(1) }));
    QCOMPARE(wall.visibleWidgets(), QList<QWidget *> { wall.cell(0) });
    QCOMPARE(wall.currentWidget(), wall.cell(0));
    QCOMPARE(wall.saveState().toHex(), stored.toHex());

    // A grid mode is saved as the mode, not as its rectangles.
    wall.setWidgetGridMode(QMonitorView::FourGrid);
    StateFields fields;
    fields.order = { 3, 0, 2, 1 };
    fields.current = 0;
    QCOMPARE(wall.saveState().toHex(), build(fields).toHex());
}

void tst_QMonitorViewState::refusesDataThatDoesNotFit_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<int>("poolSize");

    const auto row = [](const char *name, const StateFields &fields, int poolSize = 4) {
        QTest::newRow(name) << build(fields) << poolSize;
    };
    const auto withMode = [](qint32 value) {
        StateFields fields;
        fields.mode = value;
        return fields;
    };
    const auto withRects = [](const QList<QRect> &rects) {
        StateFields fields;
        fields.kind = 1;
        fields.rects = rects;
        return fields;
    };

    QTest::newRow("empty") << QByteArray() << 4;
    QTest::newRow("another class's state") << QSplitter().saveState() << 4;
    StateFields foreign;
    foreign.magic = 0xff;
    row("foreign magic", foreign);
    StateFields newer;
    newer.version = 2;
    row("newer version", newer);
    StateFields zeroVersion;
    zeroVersion.version = 0;
    row("version 0", zeroVersion);
    StateFields bigger;
    bigger.order = identity(16);
    row("bigger pool, its layout fitting", bigger, 9);
    for (qint32 value : { 1, 2, 5, 0, -4, std::numeric_limits<qint32>::min() })
        QTest::addRow("unknown mode %d", value) << build(withMode(value)) << 4;
    row("mode with more cells than the pool", withMode(QMonitorView::SixGrid));
    StateFields kind;
    kind.kind = 2;
    row("unknown layout kind", kind);
    row("no rectangles", withRects({}));
    row("more rectangles than cells", withRects(unitCells(5)));
    row("negative column", withRects({ QRect(0, 0, 1, 1), QRect(-1, 0, 1, 1) }));
    row("row beyond the grid", withRects({ QRect(0, 1024, 1, 1) }));
    row("span beyond the grid", withRects({ QRect(1000, 0, 24, 1), QRect(1000, 0, 25, 1) }));
    row("span overflowing int", withRects({ QRect(0, 0, std::numeric_limits<int>::max(), 1) }));
    row("backward span below the grid", withRects({ QRect(QPoint(5, 0), QPoint(-1025, 0)) }));
    row("extreme edges",
        withRects({ QRect(QPoint(std::numeric_limits<int>::max(), 0),
                          QPoint(std::numeric_limits<int>::min(), 0)) }));
    StateFields repeated;
    repeated.order = { 0, 1, 1, 3 };
    row("order repeats a cell", repeated);
    StateFields outside;
    outside.order = { 0, 1, 2, 4 };
    row("order names a cell beyond its pool", outside, 9);
    StateFields negativeCount;
    negativeCount.order = {};
    QByteArray negative = build(negativeCount);
    negative.replace(8, 4, QByteArray::fromHex("ffffffff"));
    QTest::newRow("negative pool size") << sealed(negative) << 4;
    StateFields hiddenCurrent;
    hiddenCurrent.mode = QMonitorView::FourGrid;
    hiddenCurrent.order = identity(9);
    hiddenCurrent.current = 6;
    row("current cell outside the layout", hiddenCurrent, 9);
    StateFields noCurrent;
    noCurrent.current = -1;
    row("no current cell", noCurrent);
    StateFields enlarged;
    enlarged.enlarged = 2;
    row("enlarged flag 2", enlarged);
    StateFields trailing;
    trailing.trailer = "x";
    row("trailing byte", trailing);
}

void tst_QMonitorViewState::refusesDataThatDoesNotFit()
{
    QFETCH(QByteArray, state);
    QFETCH(int, poolSize);
    RefusingWall(poolSize).check(state);
}

void tst_QMonitorViewState::refusesDamagedData_data()
{
    QTest::addColumn<QList<Step>>("steps");

    QTest::newRow("grid mode") << QList<Step> { mode(9), { Step::Click, 7 } };
    QTest::newRow("host rectangles")
        << QList<Step> { { Step::Rects, 0, 0, { QRect(0, 0, 2, 1), QRect(0, 1, 1, 1) } } };
    QTest::newRow("enlarged") << QList<Step> { mode(6), { Step::DoubleClick, 3 } };
}

// Every truncation and every single flipped bit of a sound state is refused.
void tst_QMonitorViewState::refusesDamagedData()
{
    QFETCH(QList<Step>, steps);

    Wall source(9);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    perform(&source, steps);
    const QByteArray state = source.saveState();
    QVERIFY(Wall(9).restoreState(state));

    RefusingWall wall(9);
    for (int size = 0; size < state.size() && !QTest::currentTestFailed(); ++size)
        wall.check(state.left(size));
    for (int bit = 0; bit < state.size() * 8 && !QTest::currentTestFailed(); ++bit) {
        QByteArray flipped = state;
        flipped[bit / 8] = char(flipped.at(bit / 8) ^ (1 << (bit % 8)));
        wall.check(flipped);
    }
}

void tst_QMonitorViewState::acceptsTheRectanglesTheSetterAccepts_data()
{
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<bool>("accepted");
    // Whether a state restores what the setter accepted.
    QTest::addColumn<bool>("restorable");

    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    QTest::newRow("tiling") << QList<QRect> { QRect(0, 0, 1, 2), QRect(1, 0, 1, 2) } << true
                            << true;
    QTest::newRow("overlap and gap")
        << QList<QRect> { QRect(0, 0, 2, 2), QRect(1, 1, 1, 1), QRect(4, 4, 1, 1) } << true << true;
    QTest::newRow("zero and negative spans")
        << QList<QRect> { QRect(0, 0, 0, 0), QRect(2, 2, -1, -1), QRect(3, 3, -5, -5) } << true
        << false;
    QTest::newRow("last grid unit") << QList<QRect> { QRect(1023, 1023, 1, 1) } << true << true;
    QTest::newRow("longest backward span")
        << QList<QRect> { QRect(QPoint(0, 0), QPoint(-1024, 0)) } << true << false;
    // Each within the bounds, together spanning to the far edge of a 1024-unit grid.
    QTest::newRow("backward rectangles across the grid")
        << QList<QRect> { QRect(1023, 1023, -1, -1), QRect(0, 0, -1, -1) } << true << false;
    QTest::newRow("one empty among unit cells")
        << QList<QRect> { QRect(0, 0, 1, 1), QRect(1, 0, 0, 1), QRect(2, 0, 1, 1) } << true
        << false;
    QTest::newRow("all cells") << unitCells(9) << true << true;
    QTest::newRow("none") << QList<QRect>() << false << false;
    QTest::newRow("more than the cells") << unitCells(10) << false << false;
    QTest::newRow("negative row") << QList<QRect> { QRect(0, 0, 1, 1), QRect(0, -1, 2, 2) } << false
                                  << false;
    QTest::newRow("most negative column") << QList<QRect> { QRect(min, 0, 1, 1) } << false << false;
    QTest::newRow("column beyond the grid")
        << QList<QRect> { QRect(1024, 0, 1, 1) } << false << false;
    QTest::newRow("far column") << QList<QRect> { QRect(100000, 0, 1, 1) } << false << false;
    QTest::newRow("span beyond the grid")
        << QList<QRect> { QRect(1, 1, 1024, 1) } << false << false;
    QTest::newRow("widest span") << QList<QRect> { QRect(0, 0, max, max) } << false << false;
    QTest::newRow("backward span below the grid")
        << QList<QRect> { QRect(QPoint(0, 0), QPoint(0, -1025)) } << false << false;
}

// The state is checked by the setter's own rules: what the setter shows, a state restores,
// and what it refuses, a state cannot bring in; nor can it bring in a rectangle that is empty or
// runs backwards, which the setter hands to the layout as a span to the edge.
void tst_QMonitorViewState::acceptsTheRectanglesTheSetterAccepts()
{
    QFETCH(QList<QRect>, rects);
    QFETCH(bool, accepted);
    QFETCH(bool, restorable);

    Wall bySetter(9);
    bySetter.setWidgetGridMode(QMonitorView::SixGrid);
    const QList<QWidget *> shown = bySetter.visibleWidgets();
    bySetter.setWidgetGridRects(rects);
    QCOMPARE(bySetter.visibleWidgets().size(), accepted ? rects.size() : shown.size());

    StateFields fields;
    fields.order = identity(9);
    fields.kind = 1;
    fields.rects = rects;
    if (!restorable) {
        RefusingWall(9).check(build(fields));
        return;
    }
    Wall byState(9);
    QVERIFY(byState.restoreState(build(fields)));
    QCOMPARE(arrangement(&byState), arrangement(&bySetter));
}

void tst_QMonitorViewState::nothingToSaveOrRestoreBeforeInit()
{
    Wall bare(0);
    QVERIFY(bare.saveState().isEmpty());
    StateFields fields;
    QVERIFY(!bare.restoreState(build(fields)));
    QVERIFY(bare.widgets().isEmpty());
    QVERIFY(bare.created.isEmpty());
    QVERIFY(!bare.currentWidget());
}

void tst_QMonitorViewState::hostReactsToRestore_data()
{
    // The saved state's steps; with an enlarged cell, the restore emits before it enlarges.
    QTest::addColumn<QList<Step>>("saved");
    QTest::addColumn<bool>("deletes");
    const QList<Step> enlarged { mode(9), { Step::DoubleClick, 5 } };
    const QList<Step> shrinking { mode(16), { Step::Click, 12 }, mode(4) };
    QTest::newRow("enlarged cell, wall deleted") << enlarged << true;
    QTest::newRow("enlarged cell, another state restored") << enlarged << false;
    QTest::newRow("current cell leaves, wall deleted") << shrinking << true;
    QTest::newRow("current cell leaves, another state restored") << shrinking << false;
}

// The host deletes the wall, or restores another state, from currentWidgetChanged() while a
// restore runs: nothing may touch the deleted wall, and the state restored last stands.
void tst_QMonitorViewState::hostReactsToRestore()
{
    QFETCH(QList<Step>, saved);
    QFETCH(bool, deletes);
    Wall original(16);
    original.show();
    QVERIFY(QTest::qWaitForWindowExposed(&original));
    perform(&original, saved);
    const QByteArray outer = original.saveState();
    perform(&original, { mode(6), { Step::Click, 3 } });
    const QByteArray inner = original.saveState();
    const QString innerArrangement = arrangement(&original);

    QPointer<Wall> wall = new Wall(16);
    wall->show();
    QVERIFY(QTest::qWaitForWindowExposed(wall.data()));
    perform(wall.data(), { mode(16), { Step::Click, 15 } });
    int signals_ = 0;
    connect(wall.data(), &QMonitorView::currentWidgetChanged, this, [&] {
        if (++signals_ > 1)
            return;
        if (deletes)
            delete wall.data();
        else
            QVERIFY(wall->restoreState(inner));
    });
    QVERIFY(wall->restoreState(outer));
    QVERIFY(signals_ > 0);
    QCOMPARE(wall.isNull(), deletes);
    if (wall) {
        QCOMPARE(arrangement(wall.data()), innerArrangement);
        QCOMPARE(wall->saveState(), inner);
        delete wall.data();
    }
}

QTEST_MAIN(tst_QMonitorViewState)
#include "tst_qmonitorviewstate.moc"
