// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "monitorfixtures.h"

#include <qmonitorview.h>
#include <qmonitorwidget.h>

namespace {

using PoolView = CountingMonitorView;

// Snapshot of a view's pool: every later check confirms the same widgets are still alive and
// no new one was made.
class PoolSnapshot
{
public:
    // The view must have built its pool already, since the cells are read from widgets() here. The
    // number of widgets created so far is kept beside them, so a later creation is noticed even if
    // the extra widget never enters the pool.
    explicit PoolSnapshot(PoolView *view) : m_view(view), m_created(view->createdWidgets.size())
    {
        for (QWidget *cell : view->widgets())
            m_cells.append(cell);
    }

    bool intact() const
    {
        // Both lists are compared as sets, because a drag swaps cells and so changes the pool's
        // order without changing its members.
        QSet<QWidget *> now;
        for (QWidget *cell : m_view->widgets())
            now.insert(cell);
        QSet<QWidget *> before;
        // A QPointer turns null when its widget is deleted. That tells a deleted cell from a new
        // one that happens to sit at the same address, which a raw pointer could not do.
        for (const QPointer<QWidget> &cell : m_cells) {
            if (!cell)
                return false;
            before.insert(cell);
        }
        // Three conditions must hold together: no further widget was created, the members are the
        // same, and the view has no direct child widget besides its cells. The last one catches a
        // helper or leftover widget parented to the view.
        return m_view->createdWidgets.size() == m_created && now == before &&
            m_view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size() ==
            m_cells.size();
    }

private:
    // A plain pointer, so the view has to be alive whenever intact() is called. The cells need no
    // such care, being held as QPointers.
    PoolView *m_view;
    int m_created;
    QList<QPointer<QWidget>> m_cells;
};

// Counts the hide events of the given widgets: every layout change hides the shown cells.
class HideCounter : public QObject
{
public:
    explicit HideCounter(const QList<QWidget *> &widgets)
    {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }

    int count = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not alter what is being
    // watched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++count;
        return false;
    }
};

// The result keeps the order of the input, so comparing two such lists checks which cell lies
// where as well as the set of rectangles.
QList<QRect> geometries(const QList<QWidget *> &widgets)
{
    QList<QRect> rects;
    for (QWidget *w : widgets)
        rects.append(w->geometry());
    return rects;
}

// The cells of a grid drawn as rows of cell numbers: each cell is the rectangle its number
// covers, in grid units.
QList<QRect> drawnCells(const QStringList &rows)
{
    // QMap keeps its keys sorted, so values() returns the cells by number whatever order they are
    // met in. With numbers running from 0 without holes, cell i ends up at index i.
    QMap<int, QRect> cells;
    for (int row = 0; row < rows.size(); ++row) {
        // Empty parts are skipped so that drawings may pad one-digit numbers with blanks to keep
        // the columns aligned.
        const QStringList numbers = rows.at(row).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int column = 0; column < numbers.size(); ++column) {
            // A number met for the first time gets a null rectangle, and uniting that with the
            // unit square gives the square itself. For the rows "0 0 1", "0 0 2", "3 4 5" cell 0
            // grows over four squares to QRect(0, 0, 2, 2). The result is a bounding box, so each
            // number has to be drawn as a filled rectangle.
            QRect &cell = cells[numbers.at(column).toInt()];
            cell = cell.united(QRect(column, row, 1, 1));
        }
    }
    return cells.values();
}

// Pixel geometry of grid-unit rectangles in a view sized n * cell + (n + 1) * border.
QList<QRect> pixelRects(const QList<QRect> &gridRects, int cell, int border)
{
    QList<QRect> rects;
    // The pitch is the distance between the starts of neighbouring cells. A cell spanning n units
    // also covers the n - 1 gaps inside it, hence n * pitch - border. With cell 20 and border 1,
    // QRect(0, 0, 2, 2) becomes QRect(1, 1, 41, 41).
    const int pitch = cell + border;
    for (const QRect &r : gridRects) {
        rects.append(QRect(border + r.x() * pitch, border + r.y() * pitch,
                           r.width() * pitch - border, r.height() * pitch - border));
    }
    return rects;
}

void showView(QWidget *view, const QSize &size)
{
    // The size is set before the view is shown, so the first layout and paint already use it.
    // Waiting for exposure matters to the tests that send events through the window handle or
    // compare geometry.
    view->resize(size);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

QPoint centreOf(QWidget *cell)
{
    // geometry() is relative to the parent, so for a pool cell the result is a point in the view's
    // coordinates. It must be sent to the view, not to the cell.
    return cell->geometry().center();
}

// A double-click as the window system delivers it: press, release, press, double-click,
// release.
void doubleClick(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = QPoint())
{
    // A null `pos` makes QTest aim at the centre of the widget. A given position is in the
    // coordinates of `widget`, whichever of view or cell that is.
    QTest::mouseClick(widget, button, Qt::NoModifier, pos);
    QTest::mousePress(widget, button, Qt::NoModifier, pos);
    QTest::mouseDClick(widget, button, Qt::NoModifier, pos);
    QTest::mouseRelease(widget, button, Qt::NoModifier, pos);
}

} // namespace

// What a host does to the wall while the user drags cell 0 of its NineGrid.
enum class HostStep { Restore, HideDraggedCell, DeleteLater };

// Test data columns travel through QVariant, so the column types that are not built in have to be
// known to the meta-type system before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(QList<QRect>)
Q_DECLARE_METATYPE(HostStep)

class tst_QMonitorView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest pairs a slot with the one of the same name ending in _data: the data slot runs first
    // and the test then runs once for each row it added, with a fresh view each time.
    void initBuildsPoolAndShowsFourGrid_data();
    void initBuildsPoolAndShowsFourGrid();
    void secondInitIsIgnored();
    void factoryWithoutCellsGetsPlainOnes();
    void operationsBeforeInitAreHarmless();
    void fourGridGeometry();
    void gridModePlacement_data();
    void gridModePlacement();
    void refusesModesThatDoNotFit_data();
    void refusesModesThatDoNotFit();
    void refusesRectListsThatDoNotFit_data();
    void refusesRectListsThatDoNotFit();
    void customRects();
    void overlappingRectsEarlierCellWins();
    void shrinkingLayoutMovesCurrentToFirstCell();
    void oneGridShowsCurrentAloneAndKeepsRects();
    void clickSelectsCell();
    void setCurrentWidgetIgnoresHiddenAndForeign();
    void doubleClickTogglesCurrentCell();
    void monitorWidgetsPassClicksToView();
    void borderWidthMovesCells();
    void paintsGridLinesAndCurrentFrame();
    void paintsThinLinesInWideGaps();
    void borderColorsApplyAtNextPaint();
    void dragSwapsCells();
    void dragNeedsLeftButtonAndDistance_data();
    void dragNeedsLeftButtonAndDistance();
    void hostChangesTheWallDuringADrag_data();
    void hostChangesTheWallDuringADrag();
    void acceptsOnlyOwnMoveDrags_data();
    void acceptsOnlyOwnMoveDrags();
    void refusesDropOnGapOrSelf_data();
    void refusesDropOnGapOrSelf();
};

void tst_QMonitorView::initBuildsPoolAndShowsFourGrid_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("poolSize");

    // The pool never gets smaller than the four cells the initial FourGrid needs, so 2 and -5 both
    // give 4, while 9 is taken as it is.
    QTest::newRow("below minimum") << 2 << 4;
    QTest::newRow("negative") << -5 << 4;
    QTest::newRow("nine") << 9 << 9;
}

void tst_QMonitorView::initBuildsPoolAndShowsFourGrid()
{
    QFETCH(int, count);
    QFETCH(int, poolSize);

    PoolView view;
    QCOMPARE(view.currentWidget(), nullptr);
    QVERIFY(view.widgets().isEmpty());
    // The spy is attached before init(), because init() itself emits the signal when the first
    // cell becomes current.
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.init(count);

    const QList<QWidget *> pool = view.widgets();
    QCOMPARE(pool.size(), poolSize);
    QCOMPARE(pool, view.createdWidgets);
    for (QWidget *cell : pool)
        QCOMPARE(cell->parentWidget(), &view);
    // Whatever the pool size, the layout after init() is FourGrid with the first four cells. With
    // nine cells, cells 4 to 8 exist but stay hidden.
    QCOMPARE(view.visibleWidgets(), pool.mid(0, 4));
    // The view is never shown in this test. isVisibleTo() asks whether a cell would be visible if
    // the view were, so it still tells shown cells from hidden ones.
    for (int i = 0; i < poolSize; ++i)
        QCOMPARE(pool.at(i)->isVisibleTo(&view), i < 4);
    QCOMPARE(view.currentWidget(), pool.first());
    // The signal carries the new current widget first and the previous one second. The previous
    // one is null here because nothing was current before.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), pool.first());
    QCOMPARE(spy.at(0).at(1).value<QWidget *>(), nullptr);
}

void tst_QMonitorView::secondInitIsIgnored()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));
    // OneGrid differs from the layout init() sets up, so a second init() that rebuilt the layout
    // would be seen as four visible cells instead of one.
    view.setWidgetGridMode(QMonitorView::OneGrid);
    PoolSnapshot pool(&view);
    const QList<QWidget *> order = view.widgets();
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.init(16);

    QVERIFY(pool.intact());
    QCOMPARE(view.widgets(), order);
    QCOMPARE(view.visibleWidgets(), QList<QWidget *> { order.first() });
    // A layout left behind or added by the second call would make this count 2, even if the
    // visible cells looked right.
    QCOMPARE(view.findChildren<QLayout *>().size(), 1);
    QCOMPARE(spy.count(), 0);
}

void tst_QMonitorView::factoryWithoutCellsGetsPlainOnes()
{
    PoolView view;
    // The flag has to be set before the pool is built. That is why the view is made without a
    // count and init() is called separately.
    view.supplyNothing = true;
    view.init(4);
    showView(&view, QSize(403, 303));

    const QList<QWidget *> all = view.widgets();
    QCOMPARE(all.size(), 4);
    for (QWidget *cell : all) {
        QVERIFY(cell);
        QCOMPARE(cell->parentWidget(), &view);
    }
    QCOMPARE(view.visibleWidgets(), all);
    // The plain cells are laid out like any others: cell 3 starts after margin, cell and gap, at 1
    // + 200 + 1 = 202 across and 1 + 150 + 1 = 152 down.
    QCOMPARE(all.at(3)->geometry(), QRect(202, 152, 200, 150));
}

void tst_QMonitorView::operationsBeforeInitAreHarmless()
{
    PoolView view;
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);
    QWidget foreign;
    // The view is shown although it has no cells, so that the double-click and the paint below run
    // against an empty pool in a real window.
    showView(&view, QSize(403, 303));

    view.setWidgetGridMode(QMonitorView::OneGrid);
    view.setWidgetGridMode(QMonitorView::FourGrid);
    view.setWidgetGridRects({ QRect(0, 0, 1, 1) });
    view.setCurrentWidget(&foreign);
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    view.setBorderWidth(3);
    // grab() renders the view at once, which runs the painting code with no cells and no current
    // widget.
    view.grab();

    // This has to be checked before init() is called below, since init() emits the signal once for
    // the first cell.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(view.currentWidget(), nullptr);
    QVERIFY(view.visibleWidgets().isEmpty());

    // The border width given before init is applied to the layout init builds.
    view.init(4);
    QCOMPARE(view.visibleWidgets().first()->geometry().topLeft(), QPoint(3, 3));
}

void tst_QMonitorView::fourGridGeometry()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));

    // The size divides without remainder: 403 = 3 * 1 + 2 * 200 and 303 = 3 * 1 + 2 * 150, with
    // margins and gaps one pixel wide. Cells therefore cover x 1 to 200 and 202 to 401, and the
    // gap is the single column 201 and row 151. Tests that use this size depend on these numbers.
    const QList<QRect> expected { QRect(1, 1, 200, 150), QRect(202, 1, 200, 150),
                                  QRect(1, 152, 200, 150), QRect(202, 152, 200, 150) };
    QCOMPARE(geometries(view.visibleWidgets()), expected);
}

void tst_QMonitorView::gridModePlacement_data()
{
    QTest::addColumn<QMonitorView::GridMode>("mode");
    // The number of grid units along one side, not the number of cells: TwentyGrid has 20 cells on
    // 6 by 6 units because two of them cover 3 by 3 units each.
    QTest::addColumn<int>("gridSize");
    QTest::addColumn<QList<QRect>>("cells");

    // Each grid drawn as rows of cell numbers, cell 0 first.
    QTest::newRow("FourGrid") << QMonitorView::FourGrid << 2
                              << drawnCells({
                                     "0 1",
                                     "2 3",
                                 });
    QTest::newRow("SixGrid") << QMonitorView::SixGrid << 3
                             << drawnCells({
                                    "0 0 1",
                                    "0 0 2",
                                    "3 4 5",
                                });
    QTest::newRow("EightGrid") << QMonitorView::EightGrid << 4
                               << drawnCells({
                                      "0 0 0 1",
                                      "0 0 0 2",
                                      "0 0 0 3",
                                      "4 5 6 7",
                                  });
    QTest::newRow("NineGrid") << QMonitorView::NineGrid << 3
                              << drawnCells({
                                     "0 1 2",
                                     "3 4 5",
                                     "6 7 8",
                                 });
    // Cell 5 is the 2 by 2 block in the middle, QRect(1, 1, 2, 2). Numbering follows the top left
    // corners row by row, so cell 6 is to its right and cell 7 starts the next row.
    QTest::newRow("ThirteenGrid") << QMonitorView::ThirteenGrid << 4
                                  << drawnCells({
                                         " 0  1  2  3",
                                         " 4  5  5  6",
                                         " 7  5  5  8",
                                         " 9 10 11 12",
                                     });
    QTest::newRow("SixteenGrid") << QMonitorView::SixteenGrid << 4
                                 << drawnCells({
                                        " 0  1  2  3",
                                        " 4  5  6  7",
                                        " 8  9 10 11",
                                        "12 13 14 15",
                                    });
    // Two blocks of 3 by 3 units fill the upper half and 18 single cells the lower one. No cell
    // starts in rows 1 and 2, which lie wholly inside the two blocks.
    QTest::newRow("TwentyGrid") << QMonitorView::TwentyGrid << 6
                                << drawnCells({
                                       " 0  0  0  1  1  1",
                                       " 0  0  0  1  1  1",
                                       " 0  0  0  1  1  1",
                                       " 2  3  4  5  6  7",
                                       " 8  9 10 11 12 13",
                                       "14 15 16 17 18 19",
                                   });
    QTest::newRow("TwentyFiveGrid") << QMonitorView::TwentyFiveGrid << 5
                                    << drawnCells({
                                           " 0  1  2  3  4",
                                           " 5  6  7  8  9",
                                           "10 11 12 13 14",
                                           "15 16 17 18 19",
                                           "20 21 22 23 24",
                                       });
    QTest::newRow("ThirtySixGrid") << QMonitorView::ThirtySixGrid << 6
                                   << drawnCells({
                                          " 0  1  2  3  4  5",
                                          " 6  7  8  9 10 11",
                                          "12 13 14 15 16 17",
                                          "18 19 20 21 22 23",
                                          "24 25 26 27 28 29",
                                          "30 31 32 33 34 35",
                                      });
    QTest::newRow("SixtyFourGrid") << QMonitorView::SixtyFourGrid << 8
                                   << drawnCells({
                                          " 0  1  2  3  4  5  6  7",
                                          " 8  9 10 11 12 13 14 15",
                                          "16 17 18 19 20 21 22 23",
                                          "24 25 26 27 28 29 30 31",
                                          "32 33 34 35 36 37 38 39",
                                          "40 41 42 43 44 45 46 47",
                                          "48 49 50 51 52 53 54 55",
                                          "56 57 58 59 60 61 62 63",
                                      });
}

void tst_QMonitorView::gridModePlacement()
{
    QFETCH(QMonitorView::GridMode, mode);
    QFETCH(int, gridSize);
    QFETCH(QList<QRect>, cells);

    const int cell = 20;
    const int border = 1;
    // A pool of 64 is enough for the largest mode, so none is refused for want of cells. The view
    // is sized so that each unit is exactly 20 pixels: 3 units need 3 * 20 + 4 * 1 = 64, and 8
    // units need 8 * 20 + 9 * 1 = 169.
    PoolView view(64);
    showView(&view,
             QSize(gridSize * cell + (gridSize + 1) * border,
                   gridSize * cell + (gridSize + 1) * border));
    PoolSnapshot pool(&view);

    view.setWidgetGridMode(mode);

    // The enumerators' values are their cell counts. The comparison ties each drawing to its mode
    // and would catch a cell number left out of a drawing.
    QCOMPARE(int(mode), cells.size());
    const QList<QWidget *> all = view.widgets();
    QCOMPARE(view.visibleWidgets(), all.mid(0, cells.size()));
    auto *grid = qobject_cast<QGridLayout *>(view.layout());
    QVERIFY(grid);
    // The layout holds just the shown cells. A hidden cell left in it would keep its place in the
    // grid and raise this count.
    QCOMPARE(grid->count(), cells.size());
    const QList<QRect> ideal = pixelRects(cells, cell, border);
    for (int i = 0; i < cells.size(); ++i) {
        int row, column, rowSpan, columnSpan;
        // getItemPosition() reports row before column, while QRect takes x, the column, first. The
        // order is turned round in the comparison below.
        grid->getItemPosition(grid->indexOf(all.at(i)), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QRect(column, row, columnSpan, rowSpan), cells.at(i));
        // Rows that no cell starts in lose their spacing in QGridLayout, hence the tolerance.
        const QRect placed = all.at(i)->geometry();
        // TwentyGrid is the mode with such rows: its rows 1 and 2 start no cell, so two gaps of
        // one pixel can go missing, which is where the limit of 2 comes from. The exact grid
        // positions were already compared above, so this check concerns pixels alone.
        QVERIFY2(qAbs(placed.left() - ideal.at(i).left()) <= 2 &&
                     qAbs(placed.top() - ideal.at(i).top()) <= 2 &&
                     qAbs(placed.right() - ideal.at(i).right()) <= 2 &&
                     qAbs(placed.bottom() - ideal.at(i).bottom()) <= 2,
                 qPrintable(QString("cell %1").arg(i)));
    }
    for (int i = cells.size(); i < all.size(); ++i)
        QVERIFY(!all.at(i)->isVisibleTo(&view));
    QVERIFY(pool.intact());
}

void tst_QMonitorView::refusesModesThatDoNotFit_data()
{
    QTest::addColumn<int>("poolSize");
    // The mode is kept as an int because several rows hold values for which no enumerator exists.
    // It is cast to GridMode just before the call.
    QTest::addColumn<int>("mode");

    QTest::newRow("nine cells from four") << 4 << int(QMonitorView::NineGrid);
    QTest::newRow("sixteen cells from nine") << 9 << int(QMonitorView::SixteenGrid);
    // The boundary case: the pool is one cell short.
    QTest::newRow("sixty-four from sixty-three") << 63 << int(QMonitorView::SixtyFourGrid);
    // With 64 cells in the pool a lack of cells cannot be the reason for refusing these values.
    QTest::newRow("value 2") << 64 << 2;
    QTest::newRow("value 7") << 64 << 7;
    QTest::newRow("value 0") << 64 << 0;
    QTest::newRow("value -4") << 64 << -4;
}

void tst_QMonitorView::refusesModesThatDoNotFit()
{
    QFETCH(int, poolSize);
    QFETCH(int, mode);

    PoolView view(poolSize);
    showView(&view, QSize(403, 303));
    view.setWidgetGridMode(QMonitorView::SixGrid);
    // The point lies in cell 2 of the six-cell grid, whose columns are 133 pixels wide and rows
    // about 100 high. With a pool of four, where the four-cell grid stays, it lies in cell 1.
    // Either way the current cell is not the first, so a refusal that reset it would be noticed.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(350, 150));
    QWidget *current = view.currentWidget();
    const QList<QWidget *> shown = view.visibleWidgets();
    const QList<QRect> placed = geometries(shown);
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.setWidgetGridMode(QMonitorView::GridMode(mode));

    QCOMPARE(view.visibleWidgets(), shown);
    QCOMPARE(geometries(view.visibleWidgets()), placed);
    QCOMPARE(view.currentWidget(), current);
    QCOMPARE(spy.count(), 0);
    // The remembered layout is still the six-cell one.
    doubleClick(&view, Qt::LeftButton, centreOf(current));
    // The first double-click left the current cell alone and the second brings back the remembered
    // rectangles. Had the refused mode been stored, it would appear now. The centre is worked out
    // anew for this call, as the cell has grown in the meantime.
    doubleClick(&view, Qt::LeftButton, centreOf(current));
    QCOMPARE(geometries(view.visibleWidgets()), placed);
}

void tst_QMonitorView::refusesRectListsThatDoNotFit_data()
{
    QTest::addColumn<QList<QRect>>("rects");

    QTest::newRow("empty") << QList<QRect>();
    // The first four rectangles would fit the pool. The list is refused as a whole instead of
    // being cut to four.
    QTest::newRow("five rects for four widgets")
        << drawnCells({ "0 1", "2 3" }) + QList<QRect> { QRect(2, 2, 1, 1) };
    // The second rectangle covers columns -1 and 0 and so reaches into the grid, but its start is
    // negative. The valid first rectangle does not save the list.
    QTest::newRow("negative column") << QList<QRect> { QRect(0, 0, 1, 1), QRect(-1, 1, 2, 1) };
    // This one covers rows -2 to 0. Here the bad rectangle comes first, so both positions in the
    // list are tried.
    QTest::newRow("negative row") << QList<QRect> { QRect(0, -2, 1, 3), QRect(1, 0, 1, 1) };
}

void tst_QMonitorView::refusesRectListsThatDoNotFit()
{
    QFETCH(QList<QRect>, rects);

    PoolView view(4);
    showView(&view, QSize(403, 303));
    const QList<QWidget *> shown = view.visibleWidgets();
    const QList<QRect> placed = geometries(shown);

    view.setWidgetGridRects(rects);

    QCOMPARE(view.visibleWidgets(), shown);
    QCOMPARE(geometries(view.visibleWidgets()), placed);
}

void tst_QMonitorView::customRects()
{
    PoolView view(4);
    // Three columns and two rows of 100 pixels: 304 = 4 * 1 + 3 * 100 and 203 = 3 * 1 + 2 * 100.
    showView(&view, QSize(304, 203));
    PoolSnapshot pool(&view);

    view.setWidgetGridRects({ QRect(0, 0, 3, 1), QRect(0, 1, 1, 1), QRect(1, 1, 2, 1) });

    const QList<QWidget *> all = view.widgets();
    QCOMPARE(view.visibleWidgets(), all.mid(0, 3));
    // A span takes in the gaps it crosses. Cell 0 is 3 * 100 + 2 = 302 wide, and cell 2 starts at
    // 1 + 100 + 1 = 102 and is 2 * 100 + 1 = 201 wide.
    const QList<QRect> expected { QRect(1, 1, 302, 100), QRect(1, 102, 100, 100),
                                  QRect(102, 102, 201, 100) };
    QCOMPARE(geometries(view.visibleWidgets()), expected);
    QVERIFY(!all.at(3)->isVisibleTo(&view));
    QVERIFY(pool.intact());
}

void tst_QMonitorView::overlappingRectsEarlierCellWins()
{
    PoolView view(4);
    showView(&view, QSize(203, 203));
    // Cell 1 lies on the lower right quarter of cell 0; a row and a column stay empty.
    view.setWidgetGridRects({ QRect(0, 0, 2, 2), QRect(1, 1, 1, 1), QRect(3, 3, 1, 1) });
    const QList<QWidget *> all = view.widgets();
    QCOMPARE(view.visibleWidgets(), all.mid(0, 3));
    QVERIFY(all.at(0)->geometry().intersects(all.at(1)->geometry()));
    // Cell 2 is made current first. Cell 0 is current from the start, so without this step the
    // final check would pass even if the click on cell 1 did nothing.
    QTest::mouseClick(all.at(2), Qt::LeftButton);
    QCOMPARE(view.currentWidget(), all.at(2));

    // The click lands on cell 1's widget, which is stacked above cell 0, but the view's hit
    // test finds cell 0 first.
    QTest::mouseClick(all.at(1), Qt::LeftButton);

    QCOMPARE(view.currentWidget(), all.at(0));
}

void tst_QMonitorView::shrinkingLayoutMovesCurrentToFirstCell()
{
    PoolView view(16);
    showView(&view, QSize(405, 405));
    view.setWidgetGridMode(QMonitorView::SixteenGrid);
    const QList<QWidget *> all = view.widgets();
    // Cell 10 is shown by SixteenGrid but not by FourGrid, so the shrinking below has to give up
    // the current cell.
    QTest::mouseClick(all.at(10), Qt::LeftButton);
    QCOMPARE(view.currentWidget(), all.at(10));
    PoolSnapshot pool(&view);
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.setWidgetGridMode(QMonitorView::FourGrid);

    QVERIFY(!all.at(10)->isVisibleTo(&view));
    QCOMPARE(view.currentWidget(), all.at(0));
    // One change gives one signal, from the hidden cell 10 to cell 0, with no step through null.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), all.at(0));
    QCOMPARE(spy.at(0).at(1).value<QWidget *>(), all.at(10));

    // Growing the layout again shows cell 10, but it does not become current again: the earlier
    // choice is not remembered.
    view.setWidgetGridMode(QMonitorView::SixteenGrid);

    QCOMPARE(view.currentWidget(), all.at(0));
    QCOMPARE(spy.count(), 1);
    QVERIFY(pool.intact());
}

void tst_QMonitorView::oneGridShowsCurrentAloneAndKeepsRects()
{
    PoolView view(9);
    showView(&view, QSize(304, 304));
    view.setWidgetGridMode(QMonitorView::NineGrid);
    const QList<QWidget *> all = view.widgets();
    QTest::mouseClick(all.at(4), Qt::LeftButton);
    const QList<QRect> nine = geometries(view.visibleWidgets());
    // The spy starts after the click on cell 4, so it counts just the changes made by the layout
    // calls.
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.setWidgetGridMode(QMonitorView::OneGrid);

    QCOMPARE(view.visibleWidgets(), QList<QWidget *> { all.at(4) });
    // The single cell fills the view except for the margins: 304 - 2 * 1 = 302 each way.
    QCOMPARE(all.at(4)->geometry(), QRect(1, 1, 302, 302));
    for (QWidget *cell : all)
        QCOMPARE(cell->isVisibleTo(&view), cell == all.at(4));
    QCOMPARE(view.currentWidget(), all.at(4));

    // A double-click returns to the nine cells remembered from before.
    doubleClick(all.at(4));
    QCOMPARE(view.visibleWidgets(), all);
    QCOMPARE(geometries(view.visibleWidgets()), nine);

    // OneGrid keeps cell 4 current, but FourGrid shows cells 0 to 3, so the current cell moves to
    // cell 0. That is the one signal counted at the end. Going to OneGrid and back by double-click
    // has emitted none.
    view.setWidgetGridMode(QMonitorView::OneGrid);
    view.setWidgetGridMode(QMonitorView::FourGrid);
    QCOMPARE(view.visibleWidgets(), all.mid(0, 4));
    QCOMPARE(view.currentWidget(), all.at(0));
    QCOMPARE(spy.count(), 1);
}

void tst_QMonitorView::clickSelectsCell()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));
    const QList<QWidget *> all = view.widgets();
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    // Cell 0 is current already, and selecting the current cell again emits nothing.
    QTest::mouseClick(all.at(0), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);

    QTest::mouseClick(all.at(3), Qt::LeftButton);
    QCOMPARE(view.currentWidget(), all.at(3));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), all.at(3));
    QCOMPARE(spy.at(0).at(1).value<QWidget *>(), all.at(0));

    // Gap and margin pixels belong to no cell.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(201, 50));
    // The three points are in the gap column 201, the gap row 151 and the corner of the margin. A
    // click there keeps the current cell and does not clear it.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 151));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    QCOMPARE(view.currentWidget(), all.at(3));

    // Cell edges are inside the cell, and any button selects.
    QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, QPoint(202, 1));
    QCOMPARE(view.currentWidget(), all.at(1));
    // (202, 1) was the first pixel of cell 1. (200, 301) is the last pixel of cell 2, which covers
    // x 1 to 200 and y 152 to 301.
    QTest::mouseClick(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 301));
    QCOMPARE(view.currentWidget(), all.at(2));
    // The changes went to cells 3, 1 and 2. The click on the current cell and those on the gaps
    // and margin added nothing.
    QCOMPARE(spy.count(), 3);
}

void tst_QMonitorView::setCurrentWidgetIgnoresHiddenAndForeign()
{
    PoolView view(9);
    QWidget foreign;
    const QList<QWidget *> all = view.widgets();
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    view.setCurrentWidget(nullptr);
    view.setCurrentWidget(&foreign);
    // Cell 7 belongs to the pool but is hidden by the initial FourGrid. Together with the null,
    // foreign and already current widgets this makes four calls that must emit nothing.
    view.setCurrentWidget(all.at(7));
    view.setCurrentWidget(all.at(0));
    QCOMPARE(view.currentWidget(), all.at(0));
    QCOMPARE(spy.count(), 0);

    view.setCurrentWidget(all.at(2));
    QCOMPARE(view.currentWidget(), all.at(2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), all.at(2));
    QCOMPARE(spy.at(0).at(1).value<QWidget *>(), all.at(0));
}

void tst_QMonitorView::doubleClickTogglesCurrentCell()
{
    PoolView view(9);
    showView(&view, QSize(304, 304));
    view.setWidgetGridMode(QMonitorView::NineGrid);
    const QList<QWidget *> all = view.widgets();
    const QList<QRect> nine = geometries(all);
    PoolSnapshot pool(&view);

    doubleClick(all.at(5));

    // The first press of the sequence selects cell 5 and the double-click then enlarges the
    // current cell, so one gesture on a cell that was not current does both.
    QCOMPARE(view.currentWidget(), all.at(5));
    QCOMPARE(view.visibleWidgets(), QList<QWidget *> { all.at(5) });
    QCOMPARE(all.at(5)->geometry(), QRect(1, 1, 302, 302));
    QImage single = view.grab().toImage();
    // A cell shown alone gets the black line and no white frame. In the nine-cell grid 101 and 202
    // are gap positions, so the last two points would show traces of the earlier grid or frame.
    for (const QPoint &onLine : { QPoint(0, 150), QPoint(303, 150), QPoint(150, 0),
                                  QPoint(150, 303), QPoint(101, 0), QPoint(303, 202) })
        QCOMPARE(single.pixelColor(onLine), QColor(Qt::black));

    // The second double-click uses the right button, which shows that the toggle is not tied to
    // the left one.
    doubleClick(all.at(5), Qt::RightButton);

    QCOMPARE(view.visibleWidgets(), all);
    QCOMPARE(geometries(all), nine);
    QCOMPARE(view.currentWidget(), all.at(5));
    QImage grid = view.grab().toImage();
    const QRect cell = all.at(5)->geometry();
    // The frame is drawn in the gap pixels next to the cell. Cell 5 starts at x 203 and ends at y
    // 201, so column 202 and row 202 are the lines checked here.
    QCOMPARE(grid.pixelColor(cell.left() - 1, cell.center().y()), QColor(Qt::white));
    QCOMPARE(grid.pixelColor(cell.center().x(), cell.bottom() + 1), QColor(Qt::white));
    QVERIFY(pool.intact());
}

void tst_QMonitorView::monitorWidgetsPassClicksToView()
{
    // Cells as a video client builds them: the display surfaces are native windows.
    CellWall<NativeSurfaceCell> wall(4);
    showView(&wall, QSize(403, 303));
    const QList<QWidget *> all = wall.widgets();
    auto *cell = dynamic_cast<NativeSurfaceCell *>(all.at(3));
    QVERIFY(cell);
    QWidget *display = cell->displayWidget();

    // The click goes to the display inside the cell, yet the wall has to make the enclosing cell
    // current and not the display, which is no member of the pool.
    QTest::mouseClick(display, Qt::LeftButton);
    QCOMPARE(wall.currentWidget(), cell);

    // The letter-box band is the cell widget itself.
    QTest::mouseClick(all.at(1), Qt::LeftButton, Qt::NoModifier, QPoint(100, 2));
    QCOMPARE(wall.currentWidget(), all.at(1));

    doubleClick(display);
    QCOMPARE(wall.visibleWidgets(), QList<QWidget *> { cell });
    // Alone in the wall the cell is 403 - 2 = 401 by 303 - 2 = 301 pixels.
    QCOMPARE(cell->geometry(), QRect(1, 1, 401, 301));
    // The display keeps a 16:9 shape centred in the cell: 401 * 9 / 16 gives 225 after truncation,
    // and (301 - 225) / 2 = 38 is the height of the band above it.
    QCOMPARE(display->geometry(), QRect(0, 38, 401, 225));
}

void tst_QMonitorView::borderWidthMovesCells()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));

    view.setBorderWidth(5);

    // A new border width takes effect when the layout is next activated, so the first check waits
    // for that and the second need not. Two cells share 403 - 3 * 5 = 388 pixels across and 303 -
    // 3 * 5 = 288 down, which gives 194 by 144. Cell 3 starts at 5 + 194 + 5 = 204 and 5 + 144 + 5
    // = 154.
    QTRY_COMPARE(view.visibleWidgets().at(0)->geometry(), QRect(5, 5, 194, 144));
    QCOMPARE(view.visibleWidgets().at(3)->geometry(), QRect(204, 154, 194, 144));
}

void tst_QMonitorView::paintsGridLinesAndCurrentFrame()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));
    const QImage image = view.grab().toImage();
    const QColor background = image.pixelColor(100, 75);
    // The checks tell lines from cells by colour alone, which works only if the background is
    // neither of the line colours.
    QVERIFY(background != QColor(Qt::black) && background != QColor(Qt::white));

    // Where a line turns, the pen's bevel join leaves the outer corner pixel partly covered:
    // the frame's corners keep a trace of the black line below, and the outer corner of the
    // last cell's lines shows some background. Every other pixel of the lines is pure.
    const QList<QPoint> frameCorners { QPoint(0, 0), QPoint(201, 0), QPoint(0, 151),
                                       QPoint(201, 151) };
    // The frame's corners pass if they are mostly white and the last outer corner if it is mostly
    // black. All other pixels must match exactly, and a mismatch is printed with its position.
    auto expect = [&](int x, int y, const QColor &colour) {
        if (frameCorners.contains(QPoint(x, y)))
            return image.pixelColor(x, y).red() > 160;
        if (QPoint(x, y) == QPoint(402, 302))
            return image.pixelColor(x, y).red() < 96;
        if (image.pixelColor(x, y) != colour) {
            qWarning() << "pixel" << x << y << image.pixelColor(x, y) << "expected" << colour;
            return false;
        }
        return true;
    };
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    bool ok = true;
    // Columns 0, 201 and 402 hold the vertical lines. The frame of cell 0 spans rows 0 to 151, so
    // on the first two of them the expected colour changes from white to black after row 151.
    for (int y = 0; y < 303; ++y) {
        // The current cell 0 is framed in white over the black lines.
        const QColor upper = y <= 151 ? white : black;
        ok = expect(0, y, upper) && expect(201, y, upper) && expect(402, y, black) && ok;
    }
    for (int x = 0; x < 403; ++x) {
        const QColor left = x <= 201 ? white : black;
        // `ok` stands last so that the pixels are still examined after an earlier failure. Put
        // first, it would end the reports at the first bad column of pixels.
        ok = expect(x, 0, left) && expect(x, 151, left) && expect(x, 302, black) && ok;
    }
    QVERIFY(ok);
    // These are corner pixels of all four cells, right beside the lines. Background there means
    // that the lines do not spill into the cells.
    for (const QPoint &inside : { QPoint(1, 1), QPoint(200, 150), QPoint(202, 152),
                                  QPoint(401, 301), QPoint(1, 152), QPoint(401, 1) })
        QCOMPARE(image.pixelColor(inside), background);

    // A click moves the frame at the next repaint.
    QTest::mouseClick(view.widgets().at(3), Qt::LeftButton);
    const QImage moved = view.grab().toImage();
    // The former left edge of the frame is black again. Cell 3 is framed along columns 201 and 402
    // and rows 151 and 302, and the white points below lie on three of these edges.
    QCOMPARE(moved.pixelColor(0, 100), black);
    QCOMPARE(moved.pixelColor(201, 100), black);
    QCOMPARE(moved.pixelColor(201, 200), white);
    QCOMPARE(moved.pixelColor(300, 151), white);
    QCOMPARE(moved.pixelColor(402, 200), white);
}

void tst_QMonitorView::paintsThinLinesInWideGaps()
{
    PoolView view(4);
    view.setBorderWidth(4);
    // With gaps of 4 pixels the cells stay 200 by 150: 412 = 3 * 4 + 2 * 200 and 312 = 3 * 4 + 2 *
    // 150.
    showView(&view, QSize(412, 312));
    QCOMPARE(view.visibleWidgets().at(0)->geometry(), QRect(4, 4, 200, 150));

    const QImage image = view.grab().toImage();
    const QColor background = image.pixelColor(100, 75);
    // The 1-pixel line centred at x = 2.0 covers half of pixels 1 and 2 and none of 0 and 3;
    // rows below the current cell's frame show the black grid line.
    const int y = 250;
    QCOMPARE(image.pixelColor(0, y), background);
    QCOMPARE(image.pixelColor(3, y), background);
    // Half the black line over the background, give or take the rounding of the blend.
    const int half = background.red() / 2;
    // The blend may round either way, so a difference of 2 is accepted. One channel is enough,
    // since black adds nothing to the mixture.
    auto isHalf = [&](int x) { return qAbs(image.pixelColor(x, y).red() - half) <= 2; };
    QVERIFY(isHalf(1));
    QVERIFY(isHalf(2));
    // Between cells (x 204 .. 207) the line is centred at 206.0.
    QCOMPARE(image.pixelColor(204, y), background);
    // The line keeps its width of one pixel however wide the gap is. Centred on a pixel boundary,
    // it covers half of 205 and half of 206 and leaves the outer gap pixels untouched.
    QVERIFY(isHalf(205));
    QVERIFY(isHalf(206));
    QCOMPARE(image.pixelColor(207, y), background);
}

void tst_QMonitorView::borderColorsApplyAtNextPaint()
{
    PoolView view(4);
    showView(&view, QSize(403, 303));

    // The first colour is for the grid lines, the second for the frame of the current cell.
    view.setBorderColor(Qt::red, Qt::yellow);

    const QImage image = view.grab().toImage();
    QCOMPARE(image.pixelColor(0, 100), QColor(Qt::yellow));
    // Row 151 carries both colours: yellow below the current cell 0, where the frame runs, and red
    // below cell 1 at x 300.
    QCOMPARE(image.pixelColor(100, 151), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(402, 200), QColor(Qt::red));
    QCOMPARE(image.pixelColor(300, 151), QColor(Qt::red));
}

namespace {

// Sends a mouse event to the widget's window, as the window system delivers it, with the
// given buttons held; the window passes it on to the widget under `pos`.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // The window handle exists only once the window has been created, so the view has to be shown
    // before this is used. The position goes through global coordinates because `target` may be a
    // child lying anywhere in its window.
    QWindow *window = target->window()->windowHandle();
    const QPoint global = target->mapToGlobal(pos);
    QMouseEvent event(type, window->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    // sendEvent() returns after the event has been handled. A move that starts a drag therefore
    // returns only when the drag's event loop has ended.
    QApplication::sendEvent(window, &event);
}

// Moves the pointer of a running drag over `view` at `pos` and releases the button there. The
// drag's own event loop picks the events up through its application event filter.
void finishDragAt(QWidget *view, const QPoint &pos)
{
    // The steps are timers because the caller is blocked while the drag runs. `view` is their
    // context object, so steps still pending are dropped if it is destroyed.
    QTimer::singleShot(0, view, [view, pos] {
        // The first move ends one pixel beside the target, which makes the next one a real change
        // of position. The release comes last, after the drag has been over the target and its
        // answer is known.
        sendMouse(view, QEvent::MouseMove, pos + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
        QTimer::singleShot(20, view, [view, pos] {
            sendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
            QTimer::singleShot(20, view, [view, pos] {
                sendMouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
            });
        });
    });
}

// Starts a drag from the view with a left press at `from` and a move to `to`; returns once the
// drag (if any) has ended by a release at `drop`.
void dragInView(QWidget *view, const QPoint &from, const QPoint &to, const QPoint &drop)
{
    sendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The ending has to be scheduled before the move is sent, because the move returns only after
    // the drag is over. Scheduled afterwards, nothing would release the button.
    finishDragAt(view, drop);
    sendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

} // namespace

void tst_QMonitorView::dragSwapsCells()
{
    PoolView view(6);
    showView(&view, QSize(304, 304));
    view.setWidgetGridMode(QMonitorView::SixGrid);
    const QList<QWidget *> before = view.widgets();
    const QList<QRect> placed = geometries(view.visibleWidgets());
    PoolSnapshot pool(&view);
    QSignalSpy spy(&view, &QMonitorView::currentWidgetChanged);

    // Both points are taken before the drag, while cell 0 is still the large cell at the top left
    // and cell 4 the middle one of the bottom row.
    const QPoint start = centreOf(before.at(0));
    const QPoint target = centreOf(before.at(4));
    dragInView(&view, start, start + QPoint(QApplication::startDragDistance(), 0), target);

    QList<QWidget *> swapped = before;
    swapped.swapItemsAt(0, 4);
    QCOMPARE(view.widgets(), swapped);
    QCOMPARE(view.visibleWidgets(), swapped);
    // The cells trade rectangles, sizes included: cell 0 shrinks into the small place and cell 4
    // takes over the 2 by 2 one.
    QCOMPARE(before.at(0)->geometry(), placed.at(4));
    QCOMPARE(before.at(4)->geometry(), placed.at(0));
    // The current cell is a widget, not a position. Cell 0 stays current in its new place, so
    // nothing is emitted.
    QCOMPARE(view.currentWidget(), before.at(0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(pool.intact());

    // The new order is the pool's order from now on.
    view.setWidgetGridMode(QMonitorView::FourGrid);
    // The first four are now cells 4, 1, 2 and 3. Cell 0 has become the fifth of the pool and is
    // not shown.
    QCOMPARE(view.visibleWidgets(), swapped.mid(0, 4));
}

void tst_QMonitorView::dragNeedsLeftButtonAndDistance_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<bool>("starts");

    const int far = QApplication::startDragDistance();
    QTest::newRow("left, far enough") << int(Qt::LeftButton) << far << QPoint(100, 75) << true;
    // The threshold is inclusive: a move of exactly the platform's start distance begins a drag,
    // one pixel less does not.
    QTest::newRow("left, too short") << int(Qt::LeftButton) << far - 1 << QPoint(100, 75) << false;
    // Three times the distance is used so that a short move cannot be the reason why no drag
    // starts in these two rows.
    QTest::newRow("right button") << int(Qt::RightButton) << 3 * far << QPoint(100, 75) << false;
    QTest::newRow("press in the gap") << int(Qt::LeftButton) << 3 * far << QPoint(201, 75) << false;
}

void tst_QMonitorView::dragNeedsLeftButtonAndDistance()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(int, distance);
    QFETCH(QPoint, pressAt);
    QFETCH(bool, starts);

    PoolView view(4);
    showView(&view, QSize(403, 303));
    const QList<QWidget *> before = view.widgets();

    // A drag that does start is cancelled at once; only whether it ran matters here.
    bool dragRan = false;
    // If a drag starts, this runs inside its event loop, finds the QDrag among the view's children
    // and ends it with Escape. If none starts, no event loop runs before the checks and the timer
    // does not fire.
    QTimer::singleShot(0, &view, [&] {
        dragRan = view.findChild<QDrag *>() != nullptr;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&view, &escape);
    });
    // A left click first marks the press point, as for a drag that would start.
    sendMouse(&view, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&view, QEvent::MouseButtonRelease, pressAt, Qt::LeftButton, Qt::NoButton);
    // The button under test is pressed at the same point after a completed left click. A move with
    // the right button must not start a drag from the point which that click left behind.
    sendMouse(&view, QEvent::MouseButtonPress, pressAt, button, button);
    sendMouse(&view, QEvent::MouseMove, pressAt + QPoint(0, distance), Qt::NoButton, button);
    // Reached with false when the timer has not fired. The search then also finds a drag object
    // that was created without running a loop.
    if (!dragRan)
        dragRan = view.findChild<QDrag *>() != nullptr;

    QCOMPARE(dragRan, starts);
    QCOMPARE(view.widgets(), before);
}

void tst_QMonitorView::hostChangesTheWallDuringADrag_data()
{
    QTest::addColumn<HostStep>("step");
    QTest::newRow("restore that moves the dragged cell") << HostStep::Restore;
    QTest::newRow("restore and mode that hide the dragged cell") << HostStep::HideDraggedCell;
    QTest::newRow("wall deleted later") << HostStep::DeleteLater;
}

// A timer of the host acts inside the drag's event loop: the drop must swap the cell the user
// dragged, refuse a cell no longer shown, and a wall that dies must end its drag, whose loop
// then returns, the release going to the window as usual.
void tst_QMonitorView::hostChangesTheWallDuringADrag()
{
    QFETCH(HostStep, step);
    QWidget window;
    window.resize(304, 304);
    // One of the steps deletes the view, and the QPointer lets the end of the test see that. The
    // view is a child of a separate window, so events can still be delivered after it has gone.
    QPointer<PoolView> view = new PoolView(9);
    view->setParent(&window);
    view->setGeometry(0, 0, 304, 304);
    view->setWidgetGridMode(QMonitorView::NineGrid);
    // The state the host restores: cell 0 at position 8.
    QList<QWidget *> cells = view->widgets();
    // The points are stored as coordinates, not looked up again later, because the cells change
    // places during the test while the pointer's path must not.
    const QPoint startAt = centreOf(cells.at(0));
    const QPoint dropAt = centreOf(cells.at(4));
    const QPoint lastAt = centreOf(cells.at(8));
    QByteArray saved;
    {
        // A second wall of the same shape produces the state by a real drag of its cell 0 to
        // position 8, which puts its cell 8 at position 0. It is destroyed at the end of the
        // block, before the window under test is shown.
        PoolView other(9);
        other.resize(304, 304);
        other.setWidgetGridMode(QMonitorView::NineGrid);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        dragInView(&other, startAt, startAt + QPoint(0, QApplication::startDragDistance()), lastAt);
        // The drag object is deleted with a delay, so the test waits for it to go before reading
        // the order.
        QTRY_VERIFY(!other.findChild<QDrag *>());
        QCOMPARE(other.widgets().at(8), other.createdWidgets.at(0));
        saved = other.saveState();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // It fires inside the loop of the drag started further down, after the dragged cell has been
    // chosen and before the drop.
    QTimer::singleShot(0, &window, [&] {
        switch (step) {
        case HostStep::Restore:
            QVERIFY(view->restoreState(saved));
            break;
        case HostStep::HideDraggedCell:
            // Another cell comes under the press point.
            QVERIFY(view->restoreState(saved));
            // FourGrid shows positions 0 to 3, and the restored state has cell 0 at position 8, so
            // the dragged cell is hidden. Cell 8 now occupies position 0, where the press was.
            view->setWidgetGridMode(QMonitorView::FourGrid);
            break;
        case HostStep::DeleteLater:
            // The call is made from within the drag's nested event loop, so the deletion is
            // carried out by that loop, while the drag is still running.
            view->deleteLater();
            break;
        }
        QTimer::singleShot(20, &window, [&] {
            // The events go to the window and not to the view, which may no longer exist. Since
            // the view sits at (0, 0) in the window, the coordinates are the same for both.
            sendMouse(&window, QEvent::MouseMove, dropAt, Qt::NoButton, Qt::LeftButton);
            QTimer::singleShot(20, &window, [&] {
                sendMouse(&window, QEvent::MouseButtonRelease, dropAt, Qt::LeftButton,
                          Qt::NoButton);
            });
        });
    });
    // Should the drag's loop never end, the test fails instead of hanging.
    bool stuck = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&] {
        stuck = true;
        QDrag::cancel();
    });
    watchdog.start(5000);
    sendMouse(&window, QEvent::MouseButtonPress, startAt, Qt::LeftButton, Qt::LeftButton);
    // This call blocks until the drag has ended, so the steps scheduled above and the watchdog all
    // act while it is waiting.
    sendMouse(&window, QEvent::MouseMove, startAt + QPoint(0, QApplication::startDragDistance()),
              Qt::NoButton, Qt::LeftButton);
    QVERIFY(!stuck);
    // The drag's own deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    switch (step) {
    case HostStep::Restore:
        // Cell 0, now at position 8, trades places with the cell under the drop.
        cells = view->createdWidgets;
        QCOMPARE(view->widgets().at(4), cells.at(0));
        // After the restore the order is 8, 1, 2, 3, 4, 5, 6, 7, 0. Dropping on position 4 swaps
        // it with position 8, where the dragged cell is by then. A swap by the place of the press
        // would have moved cell 8 instead.
        QCOMPARE(view->widgets().at(8), cells.at(4));
        break;
    case HostStep::HideDraggedCell:
        cells = view->createdWidgets;
        // The expected order is just the restored one, in which cells 0 and 8 have changed places.
        // The drop must have added no swap of its own.
        cells.swapItemsAt(0, 8);
        QCOMPARE(view->widgets(), cells);
        break;
    case HostStep::DeleteLater:
        // The wall is really gone, and no drag object is left below the window.
        QVERIFY(view.isNull());
        QVERIFY(!window.findChild<QDrag *>());
        break;
    }
}

void tst_QMonitorView::acceptsOnlyOwnMoveDrags_data()
{
    QTest::addColumn<bool>("fromView");
    QTest::addColumn<int>("actionValue");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("own move drag") << true << int(Qt::MoveAction) << true;
    // This row differs from the first only in the source of the drag, the next one only in the
    // action, so each refusal has a single cause.
    QTest::newRow("another widget's move drag") << false << int(Qt::MoveAction) << false;
    QTest::newRow("own copy drag") << true << int(Qt::CopyAction) << false;
}

void tst_QMonitorView::acceptsOnlyOwnMoveDrags()
{
    QFETCH(bool, fromView);
    QFETCH(int, actionValue);
    QFETCH(bool, accepted);
    const auto action = Qt::DropAction(actionValue);

    PoolView view(6);
    showView(&view, QSize(304, 304));
    view.setWidgetGridMode(QMonitorView::SixGrid);
    const QList<QWidget *> before = view.widgets();
    QWidget other;
    // The press marks cell 0 as the dragged one, whoever runs the drag.
    sendMouse(&view, QEvent::MouseButtonPress, centreOf(before.at(0)), Qt::LeftButton,
              Qt::LeftButton);

    auto *drag = new QDrag(fromView ? static_cast<QObject *>(&view) : &other);
    // QDrag refuses to run without mime data, so an empty object is enough here. The drag takes
    // ownership of it.
    drag->setMimeData(new QMimeData);
    finishDragAt(&view, centreOf(before.at(4)));
    // exec() runs the event loop in which the scheduled moves and the release are handled. The
    // drag object then deletes itself and must not be used afterwards.
    const Qt::DropAction result = drag->exec(action);

    QCOMPARE(result, accepted ? action : Qt::IgnoreAction);
    // An accepted drop puts cell 4 at position 0. A refused one leaves cell 0 there, although the
    // press had marked it as the dragged cell.
    QCOMPARE(view.widgets().first(), accepted ? before.at(4) : before.at(0));
}

void tst_QMonitorView::refusesDropOnGapOrSelf_data()
{
    QTest::addColumn<QPoint>("dropAt");

    // In the six-cell grid of 304 pixels cell 0 covers 1 to 201 both ways, so x 202 is the gap
    // beside it. 303 is the last pixel and belongs to the margin.
    QTest::newRow("gap") << QPoint(202, 50);
    QTest::newRow("margin") << QPoint(303, 303);
    QTest::newRow("the dragged cell") << QPoint(50, 50);
}

void tst_QMonitorView::refusesDropOnGapOrSelf()
{
    QFETCH(QPoint, dropAt);

    PoolView view(6);
    showView(&view, QSize(304, 304));
    view.setWidgetGridMode(QMonitorView::SixGrid);
    const QList<QWidget *> before = view.widgets();
    const QList<QRect> placed = geometries(view.visibleWidgets());
    // Created after the mode is set, so the hide events of that layout change are not counted.
    HideCounter hides(before);

    // Press and move are both inside cell 0, so cell 0 is the dragged one in each row and the rows
    // differ only in where the button is released.
    dragInView(&view, QPoint(100, 100), QPoint(100, 120), dropAt);

    QCOMPARE(view.widgets(), before);
    QCOMPARE(geometries(view.visibleWidgets()), placed);
    // Not even laid out again.
    QCOMPARE(hides.count, 0);
}

// This supplies main() with a QApplication, which widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_QMonitorView)
#include "tst_qmonitorview.moc"
