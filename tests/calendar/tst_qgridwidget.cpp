// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "recordingpaintdevice.h"

#include <QGridWidget>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Exposes the protected geometry and records the order in which cells are painted.
class TestGrid : public QGridWidget
{
public:
    // Without a parent the grid is a window of its own, which lets the tests use its
    // windowHandle() and treat cell coordinates as window coordinates.
    TestGrid(int rows, int columns) : QGridWidget(rows, columns, nullptr) { }

    using QGridWidget::cellRect;
    using QGridWidget::columnAt;
    using QGridWidget::currentCellData;
    using QGridWidget::isGridVaild;
    using QGridWidget::rowAt;

    // Shows the grid as a window of the given size; false if it never got exposed.
    bool showSized(int width, int height)
    {
        // The size is set before showing, so the first layout already uses it. Cell sizes are
        // cached at a resize, which is why tests call setGridVisible() before this.
        resize(width, height);
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    // Points hold (column, row), the reverse of the (row, column) order in the grid's own calls.
    // Cell (1, 2) is stored as QPoint(2, 1).
    QList<QPoint> paintedCells;

protected:
    void paintCell(QPainter *painter, int row, int column) override
    {
        paintedCells.append(QPoint(column, row));
        QGridWidget::paintCell(painter, row, column);
    }
};

// Records selectionChanged and clicked in the order they arrive.
class SignalLog
{
public:
    // The lambdas capture this and are connected without a context object, so the log has to live
    // for as long as the grid can emit.
    explicit SignalLog(QGridWidget *grid)
    {
        QObject::connect(grid, &QGridWidget::selectionChanged,
                         [this]() { entries.append(QStringLiteral("selectionChanged")); });
        QObject::connect(grid, &QGridWidget::clicked, [this](int row, int column) {
            entries.append(QStringLiteral("clicked(%1,%2)").arg(row).arg(column));
        });
    }

    QStringList entries;
};

// Counts the outline strokes (pen, no brush) the grid hands to the paint engine; fills and
// texts are not counted.
class StrokeCountingEngine : public QPaintEngine
{
public:
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // The engine is told only about changed state, so pen and brush are remembered between calls
    // and replaced just when their dirty flag is set.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }

    // A path counts as one stroke however many lines it holds. This is what tells a grid drawn in
    // one go from one drawn line by line.
    void drawPath(const QPainterPath &) override { countStroke(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { countStroke(); }
    // Lines have no interior, so the brush is not consulted, and each line in the batch adds one.
    void drawLines(const QLineF *, int lineCount) override { strokes += lineCount; }
    void drawRects(const QRectF *, int rectCount) override
    {
        if (isStroking())
            strokes += rectCount;
    }
    void drawTextItem(const QPointF &, const QTextItem &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }

    int strokes = 0;

private:
    // A cell background is painted with a brush and is therefore left out, even if a pen is set at
    // the same time.
    bool isStroking() const { return m_pen.style() != Qt::NoPen && m_brush.style() == Qt::NoBrush; }
    void countStroke()
    {
        if (isStroking())
            ++strokes;
    }

    // Both start with the defaults of their types, a solid pen and no brush, which are also the
    // defaults of a new QPainter.
    QPen m_pen;
    QBrush m_brush;
};

using StrokeCountingDevice = RecordingPaintDevice<StrokeCountingEngine>;

// Gives every cell a non-null text, which makes it usable. Cell (1, 2) gets the text "12" and the
// data 12; cell (0, 1) gets "01" and 1.
void fillCells(QGridWidget *grid, int rows, int columns)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            grid->setCell(row, column, QStringLiteral("%1%2").arg(row).arg(column),
                          row * 10 + column);
    }
}

// Cell sizes such as 167 / 3 - 1 are not exact in binary, hence the tolerance. A failure marks the
// test as failed but returns only from this helper, so the caller runs on.
void compareRect(const QRectF &actual, const QRectF &expected)
{
    QVERIFY2(qAbs(actual.x() - expected.x()) < 1e-9 && qAbs(actual.y() - expected.y()) < 1e-9 &&
                 qAbs(actual.width() - expected.width()) < 1e-9 &&
                 qAbs(actual.height() - expected.height()) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2, %3 x %4)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

// The centre of a cell, as the window-relative point a user would click.
QPoint cellCentre(TestGrid &grid, int row, int column)
{
    // Needs a grid that already has its size. For 49 x 56 cells without lines the centre of (1, 2)
    // is (122.5, 84), which toPoint() rounds to (123, 84).
    return grid.cellRect(row, column).center().toPoint();
}

} // namespace

// Lets the data table of the click test store a mouse button in a column and fetch it again. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_QGridWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onePageOneForm_data();
    void onePageOneForm();
    void rowsAndColumnsClampedToOne_data();
    void rowsAndColumnsClampedToOne();
    void cellGeometry_data();
    void cellGeometry();
    void gridVisibleWaitsForResize();
    void hitTesting_data();
    void hitTesting();
    void cellStorage();
    void currentCellData();
    void clicks_data();
    void clicks();
    void rightButtonWhileLeftHeldStillClicks();
    void hostDeletesFromSignal_data();
    void hostDeletesFromSignal();
    void setCurrentCellIgnored_data();
    void setCurrentCellIgnored();
    void setCurrentCellRepaints();
    void paintsLinesThenEveryCell();
    void linesAreOneStroke_data();
    void linesAreOneStroke();
    void paintsLinesInBorderColor();
    void paintsCurrentCellInverted();
    void cellsCoverLinesWithGridHidden();
};

void tst_QGridWidget::rowsAndColumnsClampedToOne_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSizeF>("cellSize");

    // Counts below 1 become 1, and the 120 x 60 window is divided by the result: one cell fills it
    // here, -1 x 4 gives 120 / 4 = 30 wide cells, and 2 x 0 gives 60 / 2 = 30 high ones.
    QTest::newRow("0 x -3") << 0 << -3 << QSizeF(120, 60);
    QTest::newRow("-1 x 4") << -1 << 4 << QSizeF(30, 60);
    QTest::newRow("2 x 0") << 2 << 0 << QSizeF(120, 30);
}

void tst_QGridWidget::rowsAndColumnsClampedToOne()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSizeF, cellSize);

    TestGrid grid(rows, columns);
    QVERIFY(grid.showSized(120, 60));

    compareRect(grid.cellRect(0, 0), QRectF(QPointF(0, 0), cellSize));
    // The far edge still belongs to the last row and column. With 2 rows, y = 60 gives row 1; with
    // 0 rows clamped to 1, it gives row 0.
    QCOMPARE(grid.rowAt(60), qMax(rows, 1) - 1);
    QCOMPARE(grid.columnAt(120), qMax(columns, 1) - 1);
}

void tst_QGridWidget::cellGeometry_data()
{
    QTest::addColumn<bool>("gridVisible");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QRectF>("rect");

    // With lines, one pixel goes to the first frame line and one to the line after each cell.
    // Heights are (168 - 1) / 3 - 1 = 54.67 and widths (196 - 1) / 4 - 1 = 47.75.
    const double h = 167.0 / 3 - 1; // 54.666...
    QTest::newRow("lines, first cell") << true << 0 << 0 << QRectF(1, 1, 47.75, h);
    // Column 2 starts after the first line and two steps of cell plus line: 1 + 2 * 48.75 = 98.5.
    // Row 1 starts at 1 + (h + 1) = 2 + h.
    QTest::newRow("lines, cell (1, 2)") << true << 1 << 2 << QRectF(98.5, 2 + h, 47.75, h);
    QTest::newRow("lines, last cell") << true << 2 << 3 << QRectF(147.25, 3 + 2 * h, 47.75, h);
    // Without lines the window is divided evenly, 196 / 4 = 49 and 168 / 3 = 56, and the first
    // cell starts at the origin.
    QTest::newRow("no lines, first cell") << false << 0 << 0 << QRectF(0, 0, 49, 56);
    QTest::newRow("no lines, cell (1, 2)") << false << 1 << 2 << QRectF(98, 56, 49, 56);
    QTest::newRow("no lines, last cell") << false << 2 << 3 << QRectF(147, 112, 49, 56);
}

void tst_QGridWidget::cellGeometry()
{
    QFETCH(bool, gridVisible);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QRectF, rect);

    TestGrid grid(3, 4);
    grid.setGridVisible(gridVisible);
    QVERIFY(grid.showSized(196, 168));

    compareRect(grid.cellRect(row, column), rect);
}

void tst_QGridWidget::gridVisibleWaitsForResize()
{
    TestGrid grid(3, 4);
    QVERIFY(grid.showSized(196, 168));

    // Switching the lines on does not lay the grid out again: the rectangle of cell (1, 2) is
    // still the one without lines.
    grid.setGridVisible(true);
    compareRect(grid.cellRect(1, 2), QRectF(98, 56, 49, 56));
    QCOMPARE(grid.columnAt(97.5), 1); // the cached cell size still divides, now plus a line

    // The resize brings the lines into account. This size gives whole numbers: (197 - 1) / 4 - 1 =
    // 48 and (169 - 1) / 3 - 1 = 55, with cell (1, 2) at 1 + 2 * 49 = 99 and 1 + 56 = 57.
    grid.resize(197, 169);
    compareRect(grid.cellRect(1, 2), QRectF(99, 57, 48, 55));
}

void tst_QGridWidget::hitTesting_data()
{
    QTest::addColumn<bool>("gridVisible");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("column");

    // A position outside the widget gives -1 and is not moved to the nearest cell.
    QTest::newRow("above and left of the widget") << true << -0.5 << -1 << -0.5 << -1;
    QTest::newRow("below and right of the widget") << true << 168.5 << -1 << 196.5 << -1;
    QTest::newRow("origin") << true << 0.0 << 0 << 0.0 << 0;
    // The range includes the full width and height. 168 / 55.67 is just above 3, so the result has
    // to be held at the last row, 2; likewise 196 / 48.75 is held at column 3.
    QTest::newRow("on the far frame line") << true << 168.0 << 2 << 196.0 << 3;
    // A step is 55.67 high and 48.75 wide, and the division ignores the leading frame line. So
    // 55.6 and 48.7 are still in the first step, while 55.7 and 48.8 are in the second.
    QTest::newRow("end of the first cells") << true << 55.6 << 0 << 48.7 << 0;
    QTest::newRow("line before the second cells") << true << 55.7 << 1 << 48.8 << 1;
    QTest::newRow("no lines, cell edges") << false << 56.0 << 1 << 49.0 << 1;
    QTest::newRow("no lines, just before the edges") << false << 55.99 << 0 << 48.99 << 0;
    QTest::newRow("no lines, far edge") << false << 168.0 << 2 << 196.0 << 3;
}

void tst_QGridWidget::hitTesting()
{
    QFETCH(bool, gridVisible);
    QFETCH(double, y);
    QFETCH(int, row);
    QFETCH(double, x);
    QFETCH(int, column);

    TestGrid grid(3, 4);
    grid.setGridVisible(gridVisible);
    QVERIFY(grid.showSized(196, 168));

    QCOMPARE(grid.rowAt(y), row);
    QCOMPARE(grid.columnAt(x), column);
}

void tst_QGridWidget::cellStorage()
{
    TestGrid grid(2, 3);
    QVERIFY(grid.cellText(1, 2).isNull());
    QVERIFY(!grid.cellData(1, 2).isValid());
    QVERIFY(!grid.isGridVaild(1, 2));

    // QString("") is empty but not null. Validity depends on null, so a cell without visible text
    // can still be used.
    grid.setCell(1, 2, QString(""), QVariant(7));
    QVERIFY(!grid.cellText(1, 2).isNull());
    QCOMPARE(grid.cellData(1, 2), QVariant(7));
    QVERIFY(grid.isGridVaild(1, 2));
    QVERIFY(grid.cellText(0, 2).isNull()); // row-major: (1, 2) is not (0, 2) or (2, 1)

    QVERIFY(!grid.isGridVaild(2, 0));
    // In row-major order (0, 3) would have index 3, which is the slot of (1, 0). The column
    // therefore has to be checked against its own limit and not just through the index.
    QVERIFY(!grid.isGridVaild(0, 3));
    QVERIFY(!grid.isGridVaild(-1, 0));
}

void tst_QGridWidget::currentCellData()
{
    TestGrid grid(2, 3);
    // The current cell is (0, 0) from the start, but a new grid's cells are not usable.
    QVERIFY(!grid.currentCellData().isValid());
    // Valid data alone does not make a cell usable; with a null text it is not handed out.
    grid.setCell(0, 0, QString(), QVariant(7));
    QVERIFY(!grid.currentCellData().isValid());
    grid.setCell(0, 0, QStringLiteral(""), QVariant(7));
    QCOMPARE(grid.currentCellData(), QVariant(7));

    grid.setCell(1, 2, QStringLiteral("2024"), QVariant(2024));
    // The text has to be set first, because setCurrentCell() ignores a cell whose text is null.
    grid.setCurrentCell(1, 2);
    QCOMPARE(grid.currentCellData(), QVariant(2024));
    // The current cell stays where it is when its text goes; its data no longer counts.
    grid.setCell(1, 2, QString(), QVariant(2024));
    QVERIFY(!grid.currentCellData().isValid());
}

void tst_QGridWidget::clicks_data()
{
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<int>("pressColumn");
    QTest::addColumn<QPoint>("releaseCell"); // (column, row); (-1, -1) releases outside
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QPoint>("current"); // (column, row)

    // A click on a new cell first moves the selection and then reports the click, so a handler of
    // clicked() already finds the new current cell.
    const QStringList moved = { "selectionChanged", "clicked(1,2)" };
    QTest::newRow("another cell") << 1 << 2 << QPoint(2, 1) << Qt::LeftButton << moved
                                  << QPoint(2, 1);
    // The current cell does not change, so selectionChanged is left out, but the click is still
    // reported.
    QTest::newRow("current cell") << 0 << 0 << QPoint(0, 0) << Qt::LeftButton
                                  << QStringList { "clicked(0,0)" } << QPoint(0, 0);
    // The cell under the release decides; the cell under the press does not appear in the log.
    QTest::newRow("pressed on one, released on another")
        << 0 << 1 << QPoint(2, 1) << Qt::LeftButton << moved << QPoint(2, 1);
    QTest::newRow("null text") << 2 << 3 << QPoint(3, 2) << Qt::LeftButton << QStringList()
                               << QPoint(0, 0);
    QTest::newRow("empty text") << 2 << 2 << QPoint(2, 2) << Qt::LeftButton
                                << QStringList { "selectionChanged", "clicked(2,2)" }
                                << QPoint(2, 2);
    QTest::newRow("released outside")
        << 1 << 2 << QPoint(-1, -1) << Qt::LeftButton << QStringList() << QPoint(0, 0);
    QTest::newRow("right button") << 1 << 2 << QPoint(2, 1) << Qt::RightButton << QStringList()
                                  << QPoint(0, 0);
}

void tst_QGridWidget::clicks()
{
    QFETCH(int, pressRow);
    QFETCH(int, pressColumn);
    QFETCH(QPoint, releaseCell);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, log);
    QFETCH(QPoint, current);

    TestGrid grid(3, 4);
    grid.setGridVisible(true);
    fillCells(&grid, 3, 4);
    // Overwrites two of the filled cells: (2, 2) gets an empty text and stays usable, (2, 3) gets
    // a null text and does not.
    grid.setCell(2, 2, QString(""), QVariant());
    grid.setCell(2, 3, QString(), QVariant());
    QVERIFY(grid.showSized(196, 168));
    SignalLog signalLog(&grid);

    // Events are sent to the window and pass through Qt's normal delivery. The press makes the
    // grid the mouse receiver, so it also gets a release outside its area. The handle is available
    // because the grid has been shown.
    QWindow *window = grid.windowHandle();
    // A negative column in the table stands for a release to the left of the window, at x = -5.
    const QPoint release =
        releaseCell.x() < 0 ? QPoint(-5, 20) : cellCentre(grid, releaseCell.y(), releaseCell.x());
    QTest::mousePress(window, button, Qt::NoModifier, cellCentre(grid, pressRow, pressColumn));
    QTest::mouseRelease(window, button, Qt::NoModifier, release);

    QCOMPARE(signalLog.entries, log);
    // Starting from -1 makes the comparison fail if currentCell() does not write its output
    // arguments.
    int row = -1;
    int column = -1;
    grid.currentCell(row, column);
    QCOMPARE(QPoint(column, row), current);
}

void tst_QGridWidget::rightButtonWhileLeftHeldStillClicks()
{
    TestGrid grid(3, 4);
    fillCells(&grid, 3, 4);
    QVERIFY(grid.showSized(196, 168));
    SignalLog signalLog(&grid);

    QWindow *window = grid.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 0, 1));
    // Pressing and releasing the right button in between must neither click nor end the left
    // press. The click is reported for (1, 3), where the left button is finally released.
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, cellCentre(grid, 0, 2));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, cellCentre(grid, 0, 2));
    QVERIFY(signalLog.entries.isEmpty());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, cellCentre(grid, 1, 3));

    QCOMPARE(signalLog.entries, QStringList({ "selectionChanged", "clicked(1,3)" }));

    // The release ended the press: a second left release is not a click.
    signalLog.entries.clear();
    const QPoint strayPos = cellCentre(grid, 2, 0);
    // Built by hand and sent straight to the grid, so that it receives a left release with no
    // press before it.
    QMouseEvent stray(QEvent::MouseButtonRelease, strayPos, grid.mapToGlobal(strayPos),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &stray);
    QVERIFY(signalLog.entries.isEmpty());
}

void tst_QGridWidget::hostDeletesFromSignal_data()
{
    QTest::addColumn<bool>("onSelection");
    QTest::addColumn<QStringList>("log");
    // When the grid is deleted in the first signal, clicked() must not follow, so the log ends
    // there.
    QTest::newRow("from selectionChanged") << true << QStringList { "selectionChanged" };
    QTest::newRow("from clicked") << false << QStringList { "selectionChanged", "clicked(1,2)" };
}

// A host that drops the page from the signal of a click (a calendar that moves on to another
// page): the grid must not touch itself after the signal.
void tst_QGridWidget::hostDeletesFromSignal()
{
    QFETCH(bool, onSelection);
    QFETCH(QStringList, log);
    QWidget window;
    window.resize(196, 168);
    // The QPointer turns null when the grid is deleted, which is how the test sees that the
    // handler has run.
    QPointer<TestGrid> grid = new TestGrid(3, 4);
    // The grid is a child here, so the window survives the deletion and can finish delivering the
    // release. Being parented before show(), the grid becomes visible together with the window.
    grid->setParent(&window);
    grid->resize(196, 168);
    fillCells(grid, 3, 4);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Connected before the deleting handler. Direct connections run in the order they were made,
    // so the signal is logged before the grid goes away.
    SignalLog signalLog(grid);
    const auto drop = [&] { delete grid.data(); };
    if (onSelection)
        connect(grid.data(), &QGridWidget::selectionChanged, this, drop);
    else
        connect(grid.data(), &QGridWidget::clicked, this, drop);

    // Computed while the grid still exists. It lies at the window's origin, so its coordinates are
    // also those of the window.
    const QPoint pos = cellCentre(*grid, 1, 2);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QVERIFY(grid.isNull());
    QCOMPARE(signalLog.entries, log);
}

void tst_QGridWidget::setCurrentCellIgnored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Each row is a different reason to refuse the call on a 2 x 2 grid: no change, a null text,
    // and indices beyond or below the range.
    QTest::newRow("current cell") << 1 << 1;
    QTest::newRow("null text") << 0 << 1;
    QTest::newRow("row outside") << 2 << 0;
    QTest::newRow("column outside") << 0 << 2;
    QTest::newRow("negative") << -1 << 0;
}

void tst_QGridWidget::setCurrentCellIgnored()
{
    QFETCH(int, row);
    QFETCH(int, column);

    TestGrid grid(2, 2);
    fillCells(&grid, 2, 2);
    grid.setCell(0, 1, QString(), QVariant());
    // Makes (1, 1) current before the spy exists. A refused call must leave it there, and it
    // differs from the initial (0, 0), so a reset would be noticed.
    grid.setCurrentCell(1, 1);
    QVERIFY(grid.showSized(100, 100));
    QTRY_VERIFY(!grid.paintedCells.isEmpty());
    QCoreApplication::processEvents();
    // The paints caused by showing the window are drained first. Otherwise they could be taken for
    // a repaint by the ignored call.
    grid.paintedCells.clear();
    QSignalSpy spy(&grid, &QGridWidget::selectionChanged);

    grid.setCurrentCell(row, column);
    // A repaint requested with update() is only queued, so the events have to be processed before
    // an empty list proves anything.
    QCoreApplication::processEvents();

    QCOMPARE(spy.count(), 0);
    QVERIFY(grid.paintedCells.isEmpty());
    int currentRow = -1;
    int currentColumn = -1;
    grid.currentCell(currentRow, currentColumn);
    QCOMPARE(currentRow, 1);
    QCOMPARE(currentColumn, 1);
}

void tst_QGridWidget::setCurrentCellRepaints()
{
    TestGrid grid(2, 2);
    fillCells(&grid, 2, 2);
    QVERIFY(grid.showSized(100, 100));
    QTRY_VERIFY(!grid.paintedCells.isEmpty());
    QCoreApplication::processEvents();
    grid.paintedCells.clear();
    QSignalSpy spy(&grid, &QGridWidget::selectionChanged);

    grid.setCurrentCell(1, 0);

    // The signal is emitted during the call and can be counted at once. The repaint comes later
    // from the event loop, so the 2 x 2 = 4 cells are waited for.
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE(grid.paintedCells.size(), 4);
}

void tst_QGridWidget::paintsLinesThenEveryCell()
{
    TestGrid grid(2, 3);
    grid.resize(90, 40);
    QImage image(grid.size(), QImage::Format_RGB32);
    // render() also delivers the pending resize of a hidden widget, so the cell sizes are set
    // without showing a window.
    grid.render(&image);

    // Cells are painted row by row, with the column changing fastest. The points are (column,
    // row), so the second one, QPoint(1, 0), is cell (0, 1).
    QCOMPARE(grid.paintedCells,
             QList<QPoint>({ QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(1, 1),
                             QPoint(2, 1) }));
}

void tst_QGridWidget::linesAreOneStroke_data()
{
    QTest::addColumn<bool>("gridVisible");

    QTest::newRow("grid visible") << true;
    QTest::newRow("grid hidden") << false;
}

void tst_QGridWidget::linesAreOneStroke()
{
    QFETCH(bool, gridVisible);

    TestGrid grid(3, 4);
    grid.setGridVisible(gridVisible);
    fillCells(&grid, 3, 4);
    grid.resize(196, 168);
    StrokeCountingDevice device(grid.size());
    grid.render(&device);

    // Drawn one by one, the 3 x 4 grid would need 4 horizontal and 5 vertical lines and count 9.
    // The single stroke is expected with the grid hidden too.
    QCOMPARE(device.engine().strokes, 1);
    QCOMPARE(grid.paintedCells.size(), 12);
}

// Column 1 ends at 1 + 48.75 + 47.75 = 97.5 and column 2 starts at 98.5. The line between them is
// blended into two pixels, so it is tested for a red excess, while the frame lies on whole pixels
// and is compared exactly.
void tst_QGridWidget::paintsLinesInBorderColor()
{
    TestGrid grid(3, 4);
    grid.setGridVisible(true);
    grid.setBorderColor(QColor(255, 0, 0));
    grid.resize(196, 168);
    grid.setCurrentCell(0, 0); // (0, 0) is current but unusable: still painted black
    QImage image(grid.size(), QImage::Format_RGB32);
    // Green appears in neither the lines nor the cells, so a pixel that was left unpainted would
    // fail the comparisons.
    image.fill(Qt::green);
    grid.render(&image);

    const QRgb red = qRgb(255, 0, 0);
    // The frame runs through the outer pixel rows and columns.
    QCOMPARE(image.pixel(0, 80), red);
    QCOMPARE(image.pixel(195, 80), red);
    QCOMPARE(image.pixel(100, 0), red);
    QCOMPARE(image.pixel(100, 167), red);
    // Between cells (1, 1) and (1, 2) the line covers half of the pixels 97 and 98.
    for (int x : { 97, 98 })
        QVERIFY(qRed(image.pixel(x, 80)) - qGreen(image.pixel(x, 80)) > 40);
    // Inside the cells: white, and black for the current one.
    QCOMPARE(image.pixel(120, 80), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
}

void tst_QGridWidget::paintsCurrentCellInverted()
{
    TestGrid grid(1, 2);
    grid.resize(120, 60);
    grid.setCell(0, 0, QStringLiteral("M"), QVariant());
    grid.setCell(0, 1, QStringLiteral("M"), QVariant());
    // Has to follow the setCell() calls, since a cell with a null text would be refused and (0, 0)
    // would stay current.
    grid.setCurrentCell(0, 1);
    QFont font = grid.font();
    font.setPixelSize(30);
    grid.setFont(font);
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);

    // Count text pixels in each cell: dark on white in cell 0, light on black in cell 1.
    int darkInPlain = 0;
    int lightInCurrent = 0;
    for (int y = 0; y < 60; ++y) {
        // Each cell is 60 pixels wide. Leaving out 2 pixels at either side keeps the edges from
        // being counted, and x + 60 is the same spot in the second cell.
        for (int x = 2; x < 58; ++x) {
            // Each comparison adds 0 or 1. The two thresholds mirror each other: a grey of 100 is
            // dark, and its inverse 155 is light, so exact inversion gives equal counts even for
            // smoothed glyph edges.
            darkInPlain += qGray(image.pixel(x, y)) < 128;
            lightInCurrent += qGray(image.pixel(x + 60, y)) >= 128;
        }
    }
    // Without this, a grid that draws no text at all would pass the next comparison with 0 on both
    // sides.
    QVERIFY2(darkInPlain > 30, qPrintable(QString::number(darkInPlain)));
    QCOMPARE(lightInCurrent, darkInPlain);
    QCOMPARE(image.pixel(60 + 5, 30), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(5, 30), qRgb(255, 255, 255));
}

void tst_QGridWidget::cellsCoverLinesWithGridHidden()
{
    // Without the grid the lines lie on the cell edges and the cells, painted after them,
    // cover them entirely.
    TestGrid grid(2, 2);
    grid.resize(100, 100);
    grid.setCurrentCell(1, 1); // unusable: (0, 0) stays current and black
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    grid.render(&image);

    // The cells are 50 x 50, so pixels 49 and 50 lie on either side of the vertical edge. The next
    // checks cover the horizontal edge at y = 50 and the frame at x = 0.
    QCOMPARE(image.pixel(49, 75), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(50, 75), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(75, 50), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(0, 75), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(25, 25), qRgb(0, 0, 0));
}

void tst_QGridWidget::onePageOneForm_data()
{
    // Three cells: "September" (short "Sept", narrow "S"), "May" (short "May", narrow "M") and
    // "Quarter" with a short form only. The cell width is given by the text that just fits.
    QTest::addColumn<QString>("widest");
    // Leaves the first cell with a null text, which takes the longest word out of the choice of
    // form.
    QTest::addColumn<bool>("blankSeptember");
    QTest::addColumn<QStringList>("drawn");
    QTest::newRow("all texts fit")
        << "September" << false << QStringList({ "September", "May", "Quarter" });
    // "May" and "Quarter" would fit whole, yet the page draws every short form.
    QTest::newRow("short forms") << "Quarter" << false << QStringList({ "Sept", "May", "Q" });
    // No narrow form for "Quarter": it keeps its short one.
    QTest::newRow("narrow forms") << "W" << false << QStringList({ "S", "M", "Q" });
    // An unusable cell does not count: without "September" the texts fit.
    QTest::newRow("blank cell ignored")
        << "Quarter" << true << QStringList({ QString(), "May", "Quarter" });
}

void tst_QGridWidget::onePageOneForm()
{
    QFETCH(QString, widest);
    QFETCH(bool, blankSeptember);
    QFETCH(QStringList, drawn);
    // The grid is neither shown nor resized, because cellDisplayText() is given the font metrics
    // and the width to fit.
    QGridWidget grid(1, 3, nullptr);
    if (blankSeptember)
        grid.setCell(0, 0, QString(), QVariant());
    else {
        grid.setCell(0, 0, QStringLiteral("September"), 9);
        grid.setCellShortText(0, 0, QStringLiteral("Sept"));
        grid.setCellNarrowText(0, 0, QStringLiteral("S"));
    }
    grid.setCell(0, 1, QStringLiteral("May"), 5);
    grid.setCellShortText(0, 1, QStringLiteral("May"));
    grid.setCellNarrowText(0, 1, QStringLiteral("M"));
    grid.setCell(0, 2, QStringLiteral("Quarter"), 1);
    // No narrow text is set for this cell, which the row with the narrow forms relies on.
    grid.setCellShortText(0, 2, QStringLiteral("Q"));

    const QFontMetrics metrics = grid.fontMetrics();
    // Measuring a text in the grid's own font keeps the test independent of the installed fonts.
    // With the width of "Quarter", "September" does not fit, so all three cells change to their
    // short forms.
    const int width = metrics.horizontalAdvance(widest);
    QStringList shown;
    for (int column = 0; column < 3; ++column) {
        // The blanked cell is not asked for a text; a null string keeps its place so that the list
        // still lines up with the three columns.
        shown.append(blankSeptember && column == 0
                         ? QString()
                         : grid.cellDisplayText(0, column, metrics, width));
    }
    QCOMPARE(shown, drawn);
}

QTEST_MAIN(tst_QGridWidget)
#include "tst_qgridwidget.moc"
