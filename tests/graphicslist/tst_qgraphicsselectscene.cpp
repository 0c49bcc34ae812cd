// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// A selectable cell, as a plain item or as a graphics object.
template<typename Item> class SelectableCell : public Item
{
public:
    // The explicit this-> is required because the base class is a template parameter, so an
    // inherited name is not looked up without it. Items are not selectable by default, and
    // setSelected(true) on such an item would have no effect, so every test here depends on this
    // flag.
    SelectableCell() { this->setFlag(QGraphicsItem::ItemIsSelectable); }
    // Both fixtures derive their click positions from this 120 x 130 size. Changing it moves the
    // gaps between the cells and so breaks the points chosen as empty space.
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 130); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->fillRect(boundingRect(), this->isSelected() ? Qt::darkBlue : Qt::lightGray);
    }
};

using Cell = SelectableCell<QGraphicsItem>;
using ObjectCell = SelectableCell<QGraphicsObject>;

// A plain scene in a plain view, with cells side by side: cell i spans x 150i ... 150i + 120.
struct PlainFixture
{
    // Adds four cells in columns 0 to 3, then shows the view. With objects set, the cells derive
    // from QGraphicsObject, otherwise from QGraphicsItem alone; the scene handles the two kinds
    // differently once an item is deleted or removed. The tests read the cells back through at()
    // instead of keeping a list, since they delete some of them.
    explicit PlainFixture(bool objects)
    {
        // The cast gives both branches of the conditional a common type, as ObjectCell and Cell
        // are unrelated classes.
        for (int i = 0; i < 4; ++i)
            add(objects ? static_cast<QGraphicsItem *>(new ObjectCell) : new Cell, i);
        // A scene smaller than the viewport is centred by default. Pinning it to the top left,
        // with a fixed scene rectangle, keeps the mapping the same when items are added or
        // deleted.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setSceneRect(0, 0, 600, 200);
        view.resize(700, 300);
        view.show();
    }

    // The scene takes ownership of the cell, so a test may pass in a freshly allocated one and
    // forget it. The position is set before the cell enters the scene.
    QGraphicsItem *add(QGraphicsItem *cell, int column)
    {
        cell->setPos(150 * column, 0);
        scene.addItem(cell);
        return cell;
    }
    // Returns false if the window does not appear in time. Tests that send mouse events check it
    // first, because those events go to the native window.
    bool exposed() { return QTest::qWaitForWindowExposed(&view); }
    // Clicks the middle of a column: column 2 gives scene point (360, 60), inside the cell
    // spanning x 300 to 420. The event is sent to the window, so the viewport position is mapped
    // on into the view's own coordinates, which differ by the frame.
    void click(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint pos = view.viewport()->mapTo(&view, view.mapFromScene(150 * column + 60, 60));
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, modifiers, pos);
    }
    // Looks the item up by position, so it returns null once the cell of that column is deleted
    // and finds the new cell if one is added in its place.
    QGraphicsItem *at(int column) { return scene.itemAt(150 * column + 60, 60, QTransform()); }

    // Must be declared before the view: members are initialised in order of declaration and the
    // view is built on this scene. In destruction the order is reversed, so the view goes first.
    QGraphicsSelectScene scene;
    QGraphicsView view { &scene };
};

// Ten selectable cells in a 5 x 2 grid: cell c of row r spans x 20 + 150c ... 140 + 150c and
// y 10 + 150r ... 140 + 150r in the scene, which sits at the viewport's top-left corner.
struct Fixture
{
    // Builds the ten cells, then sets the mode, then shows the view. Setting the mode after the
    // cells are added means SingleSelection already finds items from which to pick a current one,
    // so tests call setState() afterwards to reach a known start.
    explicit Fixture(QGraphicsSelectScene::SelectionMode mode)
    {
        view.resize(800, 600);
        view.setResizeMode(QGraphicsListView::FixedGrid);
        view.setResizeInfo(5, 2, 1, 1);
        for (int i = 0; i < 10; ++i) {
            auto cell = new Cell;
            cells.append(cell);
            view.addItem(cell);
        }
        // The cast is unchecked and relies on the list view having a QGraphicsSelectScene as its
        // scene. The pointer is fetched once, so a test using this fixture must not give the view
        // another scene.
        scene = static_cast<QGraphicsSelectScene *>(view.scene());
        view.setSelectionMode(mode);
        view.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&view); }
    QWindow *window() { return view.windowHandle(); }

    // Maps a scene point to window coordinates for the mouse events. Reading a pixel from a
    // grabbed viewport needs the viewport position instead, without the mapTo() step.
    QPoint at(const QPointF &scenePos)
    {
        return view.viewport()->mapTo(&view, view.mapFromScene(scenePos));
    }
    // The middle of a cell on the first page. Index 7 is column 2 of row 1, so it gives (80 + 300,
    // 75 + 150) = (380, 225). Only the arithmetic is used, not the list of cells, so it does not
    // follow a cell to another page.
    QPoint cell(int index) { return at(QPointF(80 + 150 * (index % 5), 75 + 150 * (index / 5))); }
    // The gap between the first two columns.
    QPoint empty() { return at(QPointF(155, 75)); }

    // Puts the scene in a given state whatever it was before; current -1 means no current item.
    // The selection and the current item are independent here: setState({ 0 }, 7) leaves cell 7
    // current but not selected.
    void setState(const QList<int> &selected, int current)
    {
        // This has to come first, since making an item current can select it as well. The
        // selection is then cleared and rebuilt, which leaves the current item alone.
        scene->setCurrentItem(current >= 0 ? cells.at(current) : nullptr);
        scene->clearSelection();
        for (int index : selected)
            cells.at(index)->setSelected(true);
    }
    // Asks each cell instead of the scene, so it also sees cells of pages that are not shown. The
    // result is in ascending order, which lets the tests compare it with a literal list; items
    // that are not in the cells list never appear in it.
    QList<int> selected() const
    {
        QList<int> result;
        for (int i = 0; i < cells.count(); ++i) {
            if (cells.at(i)->isSelected())
                result.append(i);
        }
        return result;
    }
    // Gives -1 when there is no current item, and also when the current item is not one of the
    // cells. The first case matches the -1 that setState() accepts.
    int current() { return cells.indexOf(scene->currentItem()); }

    QGraphicsListView view;
    QGraphicsSelectScene *scene = nullptr;
    // The position in this list is the cell number used throughout the tests, so a cell added
    // later must be appended here and to the view in the same order.
    QList<QGraphicsItem *> cells;
};

// Computes the colour expected where a translucent colour is painted over an opaque one, channel
// by channel. For QColor(0, 125, 125, 100) over white, a is 100 / 255, about 0.392, so red becomes
// 255 * 0.608 = 155 and green and blue become 49 + 155 = 204.
QColor blend(const QColor &under, const QColor &over)
{
    const double a = over.alphaF();
    return QColor(qRound(over.red() * a + under.red() * (1 - a)),
                  qRound(over.green() * a + under.green() * (1 - a)),
                  qRound(over.blue() * a + under.blue() * (1 - a)));
}

// Allows a difference of 3 in each channel, because the painter may round its blending differently
// from blend(). Alpha is not compared.
bool nearColor(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 &&
        qAbs(a.blue() - b.blue()) <= 3;
}

// Keeps the rectangles passed to the virtual hook, in call order, and still calls the base class
// so that the band is painted as usual. It shows both that an override is reached and which
// rectangle it is given.
class RecordingScene : public QGraphicsSelectScene
{
public:
    QList<QRectF> areas;

protected:
    void drawSelectionArea(QPainter *painter, const QRectF &rect) override
    {
        areas.append(rect);
        QGraphicsSelectScene::drawSelectionArea(painter, rect);
    }
};

using Mode = QGraphicsSelectScene::SelectionMode;

} // namespace

// Drives the scene with simulated mouse events and direct calls, and compares the selection, the
// current item and the signals with what is expected. Each test builds its own scene and view, so
// no state passes from one to another; a slot whose name ends in _data supplies the rows for the
// test of the same name.
class tst_QGraphicsSelectScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the first test. The signal spies store arguments as QVariant and the tests read
    // them back as QGraphicsItem pointers, which needs the pointer type to be known to the
    // meta-type system.
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }

    void defaults();
    void oneSelectionSignalPerChange_data();
    void oneSelectionSignalPerChange();
    void click_data();
    void click();
    void clickTwiceInMultiSelection();
    void toggleThreshold_data();
    void toggleThreshold();
    void band_data();
    void band();
    void bandNeedsTheLeftButton();
    void emptyBandKeepsCurrent();
    void doubleClick_data();
    void doubleClick();
    void rangeAcrossPages();
    void rangeWithoutListedCurrent();
    void rangeWithoutListView();
    void setCurrentItem();
    void setSelectionMode();
    void selectionAreaOverride();
    void deletedCurrentItem_data();
    void deletedCurrentItem();
    void newItemAtDeletedCurrentAddress();
    void currentItemTakenOutOfScene_data();
    void currentItemTakenOutOfScene();
    void deleteSavedItemDuringPress();
};

void tst_QGraphicsSelectScene::defaults()
{
    QGraphicsSelectScene scene;
    QCOMPARE(scene.selectionMode(), QGraphicsSelectScene::MultiSelection);
    QCOMPARE(scene.currentItem(), nullptr);
    QCOMPARE(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
    QObject parent;
    // The parent is a local object, so it deletes this scene when the function ends.
    QCOMPARE((new QGraphicsSelectScene(&parent))->parent(), &parent);
}

// Each row gives a start state, one click and the state after it. Selections are listed in
// ascending order, as Fixture::selected() returns them, and -1 stands for no current item in the
// current columns. Only the single-selection rows that change the current item expect a signal: in
// the other modes a click moves the current item silently.
void tst_QGraphicsSelectScene::click_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("target"); // -1: empty space
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<int>("currentSignals");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    const int multi = QGraphicsSelectScene::MultiSelection;
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    const int single = QGraphicsSelectScene::SingleSelection;
    const int noSelection = QGraphicsSelectScene::NoSelection;
    using L = QList<int>;

    QTest::newRow("multi: click adds")
        << multi << L { 0 } << 0 << 2 << none << L { 0, 2 } << 2 << 0;
    // Removing an item from the selection does not make it current, so the current item stays at
    // 0. Compare the row above, where the added item 2 becomes current.
    QTest::newRow("multi: click removes")
        << multi << L { 0, 2 } << 0 << 2 << none << L { 0 } << 0 << 0;
    QTest::newRow("multi: ctrl-click adds")
        << multi << L { 0 } << 0 << 3 << ctrl << L { 0, 3 } << 3 << 0;
    QTest::newRow("multi: ctrl-click removes")
        << multi << L { 0, 3 } << 0 << 3 << ctrl << L { 0 } << 0 << 0;
    QTest::newRow("multi: alt-click adds")
        << multi << L { 0 } << 0 << 4 << alt << L { 0, 4 } << 4 << 0;
    // The range runs between the current item and the clicked one, in either direction: current 7
    // and target 3 give 3 to 7. Item 9 lies outside it and stays, because this mode only adds. The
    // current item remains 7, so that a further Shift-click would start from the same place.
    QTest::newRow("multi: shift-click adds a range")
        << multi << L { 7, 9 } << 7 << 3 << shift << L { 3, 4, 5, 6, 7, 9 } << 7 << 0;
    QTest::newRow("multi: shift-click forwards")
        << multi << L { 2 } << 2 << 5 << shift << L { 2, 3, 4, 5 } << 2 << 0;
    // The current item 7 is not selected beforehand, yet it still anchors the range 5 to 7 and
    // becomes selected with it.
    QTest::newRow("multi: ctrl-shift-click adds a range")
        << multi << L { 0 } << 7 << 5 << (ctrl | shift) << L { 0, 5, 6, 7 } << 7 << 0;
    QTest::newRow("multi: click on empty space keeps")
        << multi << L { 0, 2 } << 0 << -1 << none << L { 0, 2 } << 0 << 0;

    QTest::newRow("extended: click selects only it")
        << extended << L { 0, 2, 4 } << 0 << 2 << none << L { 2 } << 2 << 0;
    QTest::newRow("extended: click another")
        << extended << L { 0, 2 } << 0 << 5 << none << L { 5 } << 5 << 0;
    QTest::newRow("extended: ctrl-click adds")
        << extended << L { 0, 2 } << 0 << 4 << ctrl << L { 0, 2, 4 } << 4 << 0;
    QTest::newRow("extended: ctrl-click removes")
        << extended << L { 0, 2 } << 0 << 2 << ctrl << L { 0 } << 0 << 0;
    // Alt cancels the toggling effect of Ctrl: the result is { 4 }, not { 0, 2, 4 }. The next row
    // starts with item 4 already selected, where a toggle would have removed it.
    QTest::newRow("extended: ctrl-alt-click is a plain click")
        << extended << L { 0, 2 } << 0 << 4 << (ctrl | alt) << L { 4 } << 4 << 0;
    QTest::newRow("extended: ctrl-alt-click on a selected item")
        << extended << L { 0, 4 } << 0 << 4 << (ctrl | alt) << L { 4 } << 4 << 0;
    QTest::newRow("extended: alt-click is a plain click")
        << extended << L { 0, 2 } << 0 << 4 << alt << L { 4 } << 4 << 0;
    // Differs from multi-selection in that the range replaces the selection, so item 9 is dropped.
    // With Ctrl added, in the next row, 9 is kept.
    QTest::newRow("extended: shift-click selects a range")
        << extended << L { 7, 9 } << 7 << 3 << shift << L { 3, 4, 5, 6, 7 } << 7 << 0;
    QTest::newRow("extended: shift-ctrl-click adds a range")
        << extended << L { 7, 9 } << 7 << 3 << (shift | ctrl) << L { 3, 4, 5, 6, 7, 9 } << 7 << 0;
    QTest::newRow("extended: shift-alt-click selects a range")
        << extended << L { 9 } << 7 << 6 << (shift | alt) << L { 6, 7 } << 7 << 0;
    // Without a current item there is nothing to start a range from, so the click acts on item 3
    // alone, which then becomes current and replaces the earlier selection.
    QTest::newRow("extended: shift-click without current")
        << extended << L { 1 } << -1 << 3 << shift << L { 3 } << 3 << 0;
    // Clearing the selection leaves the current item in place, so a later Shift-click still has a
    // start. Ctrl or Shift on empty space keeps the selection too, as the next two rows show.
    QTest::newRow("extended: click on empty space clears")
        << extended << L { 0, 2 } << 0 << -1 << none << L {} << 0 << 0;
    QTest::newRow("extended: ctrl-click on empty space keeps")
        << extended << L { 0, 2 } << 0 << -1 << ctrl << L { 0, 2 } << 0 << 0;
    QTest::newRow("extended: shift-click on empty space keeps")
        << extended << L { 0, 2 } << 0 << -1 << shift << L { 0, 2 } << 0 << 0;

    QTest::newRow("single: click") << single << L { 0 } << 0 << 2 << none << L { 2 } << 2 << 1;
    QTest::newRow("single: click the current item")
        << single << L { 0 } << 0 << 0 << none << L { 0 } << 0 << 0;
    // Ctrl does not toggle in this mode, so the only selected item cannot be deselected by
    // clicking it. A click on empty space does not clear it either.
    QTest::newRow("single: ctrl-click the current item")
        << single << L { 0 } << 0 << 0 << ctrl << L { 0 } << 0 << 0;
    QTest::newRow("single: ctrl-click") << single << L { 0 } << 0 << 2 << ctrl << L { 2 } << 2 << 1;
    QTest::newRow("single: shift-click")
        << single << L { 0 } << 0 << 4 << shift << L { 4 } << 4 << 1;
    QTest::newRow("single: click on empty space")
        << single << L { 0 } << 0 << -1 << none << L { 0 } << 0 << 0;

    // Item 1 is selected by the test itself, which the mode does not prevent. Any of these clicks,
    // whether on an item or on empty space, then clears the selection and leaves no current item.
    QTest::newRow("none: click") << noSelection << L { 1 } << -1 << 2 << none << L {} << -1 << 0;
    QTest::newRow("none: ctrl-click")
        << noSelection << L { 1 } << -1 << 2 << ctrl << L {} << -1 << 0;
    QTest::newRow("none: click on empty space")
        << noSelection << L { 1 } << -1 << -1 << none << L {} << -1 << 0;
}

void tst_QGraphicsSelectScene::click()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(int, target);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, expected);
    QFETCH(int, expectedCurrent);
    QFETCH(int, currentSignals);

    // Braces are needed here: with parentheses, Fixture f(Mode(mode)) would declare a function
    // with a parameter called mode.
    Fixture f { Mode(mode) };
    QVERIFY(f.exposed());
    f.setState(selected, current);
    // Confirms the start state before the click, so that a row cannot pass or fail because its
    // mode altered the setup.
    QCOMPARE(f.selected(), selected);
    QCOMPARE(f.current(), current);
    // Created after setState(), which may itself emit the signal; the count then covers the click
    // alone.
    QSignalSpy currentSpy(f.scene, &QGraphicsSelectScene::currentItemChanged);

    const QPoint pos = target >= 0 ? f.cell(target) : f.empty();
    const auto keys = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(f.window(), Qt::LeftButton, keys, pos);
    QTest::mouseRelease(f.window(), Qt::LeftButton, keys, pos);

    QCOMPARE(f.selected(), expected);
    QCOMPARE(f.current(), expectedCurrent);
    QCOMPARE(currentSpy.count(), currentSignals);
    // The first argument is the new current item and the second the previous one. Both indexes
    // must be 0 or more for this lookup, so a row that expects one signal needs a valid item
    // before and after the click.
    if (currentSignals == 1) {
        QCOMPARE(currentSpy.at(0).at(0).value<QGraphicsItem *>(), f.cells.at(expectedCurrent));
        QCOMPARE(currentSpy.at(0).at(1).value<QGraphicsItem *>(), f.cells.at(current));
    }
}

// The first click selects cell 3 and makes it current; the second deselects it but leaves it
// current. No signal comes even for the first click, where the current item changes from none to
// cell 3.
void tst_QGraphicsSelectScene::clickTwiceInMultiSelection()
{
    Fixture f(QGraphicsSelectScene::MultiSelection);
    QVERIFY(f.exposed());
    QSignalSpy currentSpy(f.scene, &QGraphicsSelectScene::currentItemChanged);
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier, f.cell(3));
    QCOMPARE(f.selected(), QList<int> { 3 });
    QCOMPARE(f.current(), 3);
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier, f.cell(3));
    QCOMPARE(f.selected(), QList<int> {});
    QCOMPARE(f.current(), 3);
    QCOMPARE(currentSpy.count(), 0);
}

// Each row lists pointer offsets from the press position, with the release at the last one. The
// distance is the sum of the horizontal and vertical parts, and up to 3 still counts as a click:
// (-2, -1) gives 3 and toggles, while (2, 2) gives 4 and does not, although its straight-line
// length is under 3.
void tst_QGraphicsSelectScene::toggleThreshold_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("toggles");

    const int multi = QGraphicsSelectScene::MultiSelection;
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    using P = QList<QPoint>;
    QTest::newRow("multi: 3 right") << multi << 0 << P { { 3, 0 } } << true;
    QTest::newRow("multi: 2 left 1 up") << multi << 0 << P { { -2, -1 } } << true;
    QTest::newRow("multi: 3 down in steps") << multi << 0 << P { { 0, 1 }, { 0, 3 } } << true;
    QTest::newRow("multi: 2 right 2 down") << multi << 0 << P { { 2, 2 } } << false;
    QTest::newRow("multi: 4 left") << multi << 0 << P { { -4, 0 } } << false;
    // The farthest point reached decides, not the release position: after moving 6 away, returning
    // to the start does not turn the drag back into a click.
    QTest::newRow("multi: away and back") << multi << 0 << P { { 6, 0 }, { 0, 0 } } << false;
    QTest::newRow("extended ctrl: 3 up")
        << extended << int(Qt::ControlModifier) << P { { 0, -3 } } << true;
    QTest::newRow("extended ctrl: 5 right")
        << extended << int(Qt::ControlModifier) << P { { 5, 0 } } << false;
    QTest::newRow("extended ctrl: away and back")
        << extended << int(Qt::ControlModifier) << P { { 0, 9 }, { 0, 0 } } << false;
}

void tst_QGraphicsSelectScene::toggleThreshold()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, toggles);

    // Both an unselected and a selected item, so that either direction of a toggle shows.
    for (const bool wasSelected : { false, true }) {
        Fixture f { Mode(mode) };
        QVERIFY(f.exposed());
        // Cell 1 is selected and current in both passes as a witness: it must come through
        // unchanged, which shows that the press on cell 6 left the rest of the selection alone.
        f.setState(wasSelected ? QList<int> { 1, 6 } : QList<int> { 1 }, 1);
        const auto keys = Qt::KeyboardModifiers(modifiers);
        const QPoint start = f.cell(6);
        QTest::mousePress(f.window(), Qt::LeftButton, keys, start);
        for (const QPoint &offset : moves)
            QTest::mouseMove(f.window(), start + offset);
        QTest::mouseRelease(f.window(), Qt::LeftButton, keys, start + moves.last());

        const bool nowSelected = f.cells.at(6)->isSelected();
        QCOMPARE(nowSelected, toggles ? !wasSelected : wasSelected);
        QVERIFY(f.cells.at(1)->isSelected());
        QCOMPARE(f.selected().count(), nowSelected ? 2 : 1);
        // Cell 6 becomes current only when the release toggles it on. If it is toggled off, or the
        // pointer moved too far, cell 1 stays current.
        QCOMPARE(f.current(), toggles && nowSelected ? 6 : 1);
    }
}

// The four plain rows drag the same rectangle from each of its corners, so the direction must not
// matter. The test starts with cell 9 selected: plain extended selection drops it, while Ctrl,
// Shift or multi-selection keeps it.
void tst_QGraphicsSelectScene::band_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QList<int>>("expected");

    // Corners in the gaps around cells 1, 2, 6 and 7.
    const QPointF topLeft(150, 50);
    // The band covers x 150 to 455 and y 50 to 200. Column 0 ends at 140 and column 3 starts at
    // 470, so only columns 1 and 2 are touched. The rows span y 10 to 140 and 160 to 290, so the
    // cells are covered only in part, and that is enough to select them.
    const QPointF bottomRight(455, 200);
    const QPointF topRight(455, 50);
    const QPointF bottomLeft(150, 200);
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    const int multi = QGraphicsSelectScene::MultiSelection;
    using L = QList<int>;
    QTest::newRow("down right") << extended << 0 << topLeft << bottomRight << L { 1, 2, 6, 7 };
    QTest::newRow("up left") << extended << 0 << bottomRight << topLeft << L { 1, 2, 6, 7 };
    QTest::newRow("down left") << extended << 0 << topRight << bottomLeft << L { 1, 2, 6, 7 };
    QTest::newRow("up right") << extended << 0 << bottomLeft << topRight << L { 1, 2, 6, 7 };
    QTest::newRow("extended ctrl adds")
        << extended << int(Qt::ControlModifier) << bottomRight << topLeft << L { 1, 2, 6, 7, 9 };
    QTest::newRow("extended shift adds")
        << extended << int(Qt::ShiftModifier) << topLeft << bottomRight << L { 1, 2, 6, 7, 9 };
    QTest::newRow("multi adds") << multi << 0 << topRight << bottomLeft << L { 1, 2, 6, 7, 9 };
}

void tst_QGraphicsSelectScene::band()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QList<int>, expected);

    Fixture f { Mode(mode) };
    QVERIFY(f.exposed());
    f.setState({ 9 }, 9);
    // A point inside the band but outside every cell, to see the band's colour there.
    const QPoint probe = f.view.mapFromScene(QPointF(305, 150));
    // Taken before the press as the reference colour: it is used to compute the blended colour
    // during the drag, and the same pixel must return to it exactly after the release. The probe
    // lies in the gaps x 290 to 320 and y 140 to 160, so a change in a cell's selection colour
    // does not affect it.
    const QColor before = f.view.viewport()->grab().toImage().pixelColor(probe);

    const auto keys = Qt::KeyboardModifiers(modifiers);
    QTest::mousePress(f.window(), Qt::LeftButton, keys, f.at(from));
    QTest::mouseMove(f.window(), f.at((from + to) / 2));
    QTest::mouseMove(f.window(), f.at(to));
    // The selection is already complete while the button is still held, and the release must not
    // change it.
    QCOMPARE(f.selected(), expected);
    const QColor during = f.view.viewport()->grab().toImage().pixelColor(probe);
    QVERIFY2(nearColor(during, blend(before, QColor(0, 125, 125, 100))), qPrintable(during.name()));

    QTest::mouseRelease(f.window(), Qt::LeftButton, keys, f.at(to));
    QCOMPARE(f.selected(), expected);
    // The lowest-stacked item in the band becomes current.
    QCOMPARE(f.current(), 1);
    QCOMPARE(f.view.viewport()->grab().toImage().pixelColor(probe), before);
}

// Drags the same rectangle first with the right button, which must change nothing, then with the
// left one.
void tst_QGraphicsSelectScene::bandNeedsTheLeftButton()
{
    Fixture f(QGraphicsSelectScene::MultiSelection);
    QVERIFY(f.exposed());
    f.setState({ 9 }, 9);
    f.cells.at(7)->setZValue(-1); // now the lowest in stacking order
    QTest::mousePress(f.window(), Qt::RightButton, Qt::NoModifier, f.at(QPointF(150, 50)));
    QTest::mouseMove(f.window(), f.at(QPointF(455, 200)));
    QCOMPARE(f.selected(), QList<int> { 9 });
    QTest::mouseRelease(f.window(), Qt::RightButton, Qt::NoModifier, f.at(QPointF(455, 200)));
    QCOMPARE(f.selected(), QList<int> { 9 });

    // The same with the left button, for contrast; the current item follows the stacking order.
    QTest::mousePress(f.window(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(150, 50)));
    QTest::mouseMove(f.window(), f.at(QPointF(455, 200)));
    QTest::mouseRelease(f.window(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(455, 200)));
    // The list is wrapped in parentheses because QCOMPARE is a macro, and the preprocessor would
    // take the commas inside bare braces as separators between its arguments.
    QCOMPARE(f.selected(), QList<int>({ 1, 2, 6, 7, 9 }));
    // Cell 7 was created after cells 1, 2 and 6, but its z value of -1 puts it below them, so it
    // is the one that becomes current. In band(), with equal z values, it is cell 1, the first one
    // added.
    QCOMPARE(f.current(), 7);
}

void tst_QGraphicsSelectScene::emptyBandKeepsCurrent()
{
    Fixture f(QGraphicsSelectScene::ExtendedSelection);
    QVERIFY(f.exposed());
    f.setState({ 4 }, 4);
    // Both points lie below the second row, which ends at y 290, so the band meets no cell. The
    // selection is emptied, but with no item to take over, cell 4 remains current.
    QTest::mousePress(f.window(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(500, 400)));
    QTest::mouseMove(f.window(), f.at(QPointF(700, 500)));
    QTest::mouseRelease(f.window(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(700, 500)));
    QCOMPARE(f.selected(), QList<int> {});
    QCOMPARE(f.current(), 4);
}

// Cell 5 is the one double-clicked. In multi-selection it starts selected, so the first click
// toggles it off and { 3 } is left; in the other two modes the first click leaves { 5 }. The
// second press must not toggle or change anything further.
void tst_QGraphicsSelectScene::doubleClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("atDoubleClick");
    QTest::addColumn<QList<int>>("expected");

    using L = QList<int>;
    // The first click of the pair acts as a click; the double-click keeps what it left.
    QTest::newRow("multi") << int(QGraphicsSelectScene::MultiSelection) << L { 3, 5 } << L { 3 }
                           << L { 3 };
    QTest::newRow("extended") << int(QGraphicsSelectScene::ExtendedSelection) << L { 3, 5 }
                              << L { 5 } << L { 5 };
    QTest::newRow("single") << int(QGraphicsSelectScene::SingleSelection) << L { 3 } << L { 5 }
                            << L { 5 };
}

void tst_QGraphicsSelectScene::doubleClick()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, atDoubleClick);
    QFETCH(QList<int>, expected);

    Fixture f { Mode(mode) };
    QVERIFY(f.exposed());
    f.setState(selected, 3);
    QSignalSpy spy(f.scene, &QGraphicsSelectScene::itemDoubleClicked);
    QList<int> seen;
    // Records the selection at the moment the signal arrives, which shows what a receiver sees, as
    // opposed to the state after the final release checked below.
    connect(f.scene, &QGraphicsSelectScene::itemDoubleClicked, this, [&] { seen = f.selected(); });
    QTest::mouseDClick(f.window(), Qt::LeftButton, Qt::NoModifier, f.cell(5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QGraphicsItem *>(), f.cells.at(5));
    QCOMPARE(seen, atDoubleClick);
    QCOMPARE(f.selected(), expected);

    // A double-click on empty space reports nothing.
    QTest::mouseDClick(f.window(), Qt::LeftButton, Qt::NoModifier, f.empty());
    QCOMPARE(spy.count(), 1);
}

// A page holds ten cells, so 25 cells make pages 0 to 2, and cell 22 is on the last one.
// Shift-clicking cell 8 on page 0 must select everything from 8 to 22, which takes in all of page
// 1 though it is never shown here.
void tst_QGraphicsSelectScene::rangeAcrossPages()
{
    Fixture f(QGraphicsSelectScene::ExtendedSelection);
    QVERIFY(f.exposed());
    for (int i = 10; i < 25; ++i) {
        auto cell = new Cell;
        f.cells.append(cell);
        f.view.addItem(cell);
    }
    f.view.gotoPage(2);
    // The cell is made current while its page is shown. Paging back then takes it out of the
    // scene, but it must still serve as the start of the range and still be current after the
    // click.
    f.scene->setCurrentItem(f.cells.at(22));
    f.view.gotoPage(0);
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::ShiftModifier, f.cell(8));
    QList<int> range;
    for (int i = 8; i <= 22; ++i)
        range.append(i);
    // Items of other pages are marked as well, though they are not in the scene.
    QCOMPARE(f.selected(), range);
    QCOMPARE(f.current(), 22);
}

// A range needs both ends in the view's list. The first click has an unlisted current item and the
// second an unlisted clicked item; in both cases the clicked item alone ends up selected and
// current.
void tst_QGraphicsSelectScene::rangeWithoutListedCurrent()
{
    Fixture f(QGraphicsSelectScene::ExtendedSelection);
    QVERIFY(f.exposed());
    // The current item is in the scene but not in the view's list: there is no range.
    auto stranger = new Cell;
    // Spans x 600 to 720 and y 400 to 530, clear of the grid, so the later click at (660, 465)
    // hits its middle.
    stranger->setPos(600, 400);
    f.scene->addItem(stranger);
    f.scene->setCurrentItem(stranger);
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::ShiftModifier, f.cell(4));
    QCOMPARE(f.selected(), QList<int> { 4 });
    QVERIFY(!stranger->isSelected());
    QCOMPARE(f.current(), 4);

    // The pressed item is the stranger: it is selected alone and becomes current.
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::ShiftModifier, f.at(QPointF(660, 465)));
    QVERIFY(stranger->isSelected());
    QCOMPARE(f.scene->currentItem(), stranger);
    // The stranger is not in the fixture's list, so its selection does not show here; the empty
    // result means that cell 4 was deselected.
    QCOMPARE(f.selected(), QList<int> {});
    // The item's destructor takes it out of the scene, so the scene does not delete it a second
    // time.
    delete stranger;
}

// A plain QGraphicsView offers no list of items to define a range. Shift-clicking the third cell
// with the first one current therefore selects the third alone and makes it current, with the
// middle cell left out.
void tst_QGraphicsSelectScene::rangeWithoutListView()
{
    QGraphicsSelectScene scene;
    scene.setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    QList<Cell *> cells;
    for (int i = 0; i < 3; ++i) {
        auto cell = new Cell;
        cell->setPos(150 * i, 0);
        scene.addItem(cell);
        cells.append(cell);
    }
    QGraphicsView view(&scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.setSceneRect(0, 0, 500, 200);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    scene.setCurrentItem(cells.at(0));
    const QPoint third = view.viewport()->mapTo(&view, view.mapFromScene(QPointF(360, 60)));
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, third);
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { cells.at(2) });
    QCOMPARE(scene.currentItem(), cells.at(2));
}

// Walks one scene through its modes, so the steps depend on each other and their order matters. No
// view is needed, because the current item is set by call and not by mouse. Unlike a click,
// setCurrentItem() emits the signal in multi-selection too.
void tst_QGraphicsSelectScene::setCurrentItem()
{
    QGraphicsSelectScene scene;
    auto a = new Cell;
    auto b = new Cell;
    scene.addItem(a);
    scene.addItem(b);
    QSignalSpy spy(&scene, &QGraphicsSelectScene::currentItemChanged);

    scene.setCurrentItem(a);
    QCOMPARE(scene.currentItem(), a);
    QVERIFY(a->isSelected());
    QCOMPARE(spy.count(), 1);
    scene.setCurrentItem(a); // unchanged: nothing
    QCOMPARE(spy.count(), 1);
    b->setSelected(true);
    // Dropping the current item is reported with a null new item, but it does not touch the
    // selection: a and b both stay selected.
    scene.setCurrentItem(nullptr);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).value<QGraphicsItem *>(), nullptr);
    QCOMPARE(spy.at(1).at(1).value<QGraphicsItem *>(), a);
    QCOMPARE(scene.selectedItems().count(), 2);

    scene.setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    scene.setCurrentItem(b);
    // The switch to extended selection had already emptied the selection, so only b is left here.
    // Setting the current item in this mode does not itself remove other selected items.
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { b });

    scene.setSelectionMode(QGraphicsSelectScene::SingleSelection); // current: topmost item b
    // Selecting through the item bypasses the scene's mode, so two items are now selected in
    // single selection. Making a current must bring that back to a alone.
    a->setSelected(true);
    spy.clear();
    scene.setCurrentItem(a);
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { a });
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QGraphicsItem *>(), b);

    scene.setSelectionMode(QGraphicsSelectScene::NoSelection);
    spy.clear();
    scene.setCurrentItem(b);
    // In this mode the request is ignored: nothing becomes current, nothing is selected and no
    // signal is sent.
    QCOMPARE(scene.currentItem(), nullptr);
    QVERIFY(!b->isSelected());
    QCOMPARE(spy.count(), 0);
}

// Switches modes on one scene and checks what each switch does to the selection and the current
// item, then repeats the switch to single selection on a scene without items. The signal count
// runs on through the first part, so each check builds on those before it.
void tst_QGraphicsSelectScene::setSelectionMode()
{
    QGraphicsSelectScene scene;
    auto lower = new Cell;
    auto upper = new Cell;
    scene.addItem(lower);
    scene.addItem(upper);
    upper->setZValue(1);
    QSignalSpy spy(&scene, &QGraphicsSelectScene::currentItemChanged);

    scene.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    // With no current item, single selection picks the topmost one: upper, because of its z value
    // of 1. It is also selected, so that the mode starts with one item that is both.
    QCOMPARE(scene.currentItem(), upper);
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem *> { upper });
    QCOMPARE(spy.count(), 1);

    // Already current: an existing multiple selection survives.
    lower->setSelected(true);
    scene.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    QCOMPARE(scene.selectedItems().count(), 2);
    QCOMPARE(spy.count(), 1);

    scene.setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    QVERIFY(scene.selectedItems().isEmpty());
    QCOMPARE(scene.currentItem(), nullptr);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).value<QGraphicsItem *>(), upper);
    scene.setSelectionMode(QGraphicsSelectScene::MultiSelection); // no current: no signal
    QCOMPARE(spy.count(), 2);

    scene.setCurrentItem(lower);
    scene.setSelectionMode(QGraphicsSelectScene::NoSelection);
    QCOMPARE(scene.currentItem(), nullptr);
    QVERIFY(scene.selectedItems().isEmpty());
    // The count was 2, and making lower current added one. The switch to NoSelection therefore
    // drops the current item without a signal of its own, unlike the switch to extended selection
    // above.
    QCOMPARE(spy.count(), 3);

    // Single selection on an empty scene with a current item: the current item is dropped.
    QGraphicsSelectScene empty;
    // Lives on the stack, so it must not be added to the scene, which would try to delete it. An
    // item can be made current without being in the scene, which gives this case its start.
    Cell outside;
    empty.setCurrentItem(&outside);
    QSignalSpy emptySpy(&empty, &QGraphicsSelectScene::currentItemChanged);
    empty.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    QCOMPARE(emptySpy.count(), 1);
    QCOMPARE(emptySpy.at(0).at(0).value<QGraphicsItem *>(), nullptr);
    QCOMPARE(emptySpy.at(0).at(1).value<QGraphicsItem *>(), &outside);
    QCOMPARE(empty.currentItem(), nullptr);
}

// Installs a scene subclass in the list view and checks that painting the band goes through the
// override while a drag is on, and stops after the release.
void tst_QGraphicsSelectScene::selectionAreaOverride()
{
    QGraphicsListView view;
    view.resize(800, 600);
    auto scene = new RecordingScene;
    // Gives the scene an owner, so that it is deleted together with the view.
    scene->setParent(&view);
    view.setSelectScene(scene);
    scene->setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto at = [&](const QPointF &p) {
        return view.viewport()->mapTo(&view, view.mapFromScene(p));
    };
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, at(QPointF(300, 300)));
    QTest::mouseMove(view.windowHandle(), at(QPointF(200, 250)));
    // Grabbing renders the viewport at once, so the test need not wait for a scheduled repaint
    // before looking at the recorded areas.
    view.viewport()->grab();
    QVERIFY(!scene->areas.isEmpty());
    // The band runs from the press to the pointer, in the direction it was dragged.
    QCOMPARE(scene->areas.last(), QRectF(QPointF(300, 300), QPointF(200, 250)));
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, at(QPointF(200, 250)));
    scene->areas.clear();
    view.viewport()->grab();
    QVERIFY(scene->areas.isEmpty());
}

void tst_QGraphicsSelectScene::deletedCurrentItem_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("objects");
    for (const bool objects : { false, true }) {
        const char *kind = objects ? "graphics objects" : "plain items";
        QTest::addRow("single, %s", kind) << int(QGraphicsSelectScene::SingleSelection) << objects;
        QTest::addRow("multi, %s", kind) << int(QGraphicsSelectScene::MultiSelection) << objects;
        QTest::addRow("extended, %s", kind)
            << int(QGraphicsSelectScene::ExtendedSelection) << objects;
    }
}

// The host deletes the current item directly: the scene drops it without a signal, and every
// later click, Shift-click and mode change works with the live items alone.
void tst_QGraphicsSelectScene::deletedCurrentItem()
{
    QFETCH(int, mode);
    QFETCH(bool, objects);
    PlainFixture f(objects);
    QVERIFY(f.exposed());
    f.scene.setSelectionMode(Mode(mode));
    QSignalSpy spy(&f.scene, &QGraphicsSelectScene::currentItemChanged);
    QSet<QGraphicsItem *> deleted;
    // Deletes the current item behind the scene's back and reports whether there was one and
    // whether the scene has let go of it. The address is kept only for comparison, and the spy is
    // emptied so that it holds just the signals of the next step.
    const auto deleteCurrent = [&] {
        QGraphicsItem *current = f.scene.currentItem();
        deleted.insert(current);
        delete current;
        spy.clear();
        return current != nullptr && f.scene.currentItem() == nullptr;
    };
    // Both arguments are checked, because a deleted item could turn up as the previous current
    // item just as well as the new one. A null argument is allowed, since null is never put in the
    // set.
    const auto signalledOnlyLiveItems = [&] {
        for (const QList<QVariant> &arguments : std::as_const(spy)) {
            if (deleted.contains(arguments.at(0).value<QGraphicsItem *>()) ||
                deleted.contains(arguments.at(1).value<QGraphicsItem *>()))
                return false;
        }
        return true;
    };

    f.scene.setCurrentItem(f.at(1));
    QVERIFY(deleteCurrent());
    f.click(0);
    QCOMPARE(f.scene.currentItem(), f.at(0));
    QCOMPARE(f.scene.selectedItems(), QList<QGraphicsItem *> { f.at(0) });
    QVERIFY(signalledOnlyLiveItems());

    QVERIFY(deleteCurrent());
    // The item that would have anchored the range is gone, so the Shift-click selects cell 2
    // alone, as it does when there is no current item.
    f.click(2, Qt::ShiftModifier);
    QCOMPARE(f.scene.currentItem(), f.at(2));
    QCOMPARE(f.scene.selectedItems(), QList<QGraphicsItem *> { f.at(2) });
    QVERIFY(signalledOnlyLiveItems());

    QVERIFY(deleteCurrent());
    // Cells 1, 0 and 2 have been deleted by now, which leaves cell 3 as the only one to click. The
    // loop ends with 1, single selection, so that cell 3 is sure to be current afterwards,
    // whatever the modes before it did.
    for (const int next : { 0, 2, 3, 1 }) {
        f.scene.setSelectionMode(Mode(next));
        f.click(3);
        f.click(3, Qt::ShiftModifier);
    }
    QVERIFY(signalledOnlyLiveItems());
    QCOMPARE(f.scene.currentItem(), f.at(3));
}

// A new item may be allocated where the deleted current item was: it is not the current item.
void tst_QGraphicsSelectScene::newItemAtDeletedCurrentAddress()
{
    PlainFixture f(false);
    QVERIFY(f.exposed());
    f.scene.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    QGraphicsItem *old = f.at(1);
    f.scene.setCurrentItem(old);
    delete old;
    // Holds the cells that landed elsewhere, so that their memory stays in use and the next
    // attempt has to get a different address. They never enter the scene and are freed here at the
    // end.
    std::vector<std::unique_ptr<Cell>> misses;
    Cell *cell = nullptr;
    while (misses.size() < 64) {
        cell = new Cell;
        if (static_cast<QGraphicsItem *>(cell) == old)
            break;
        misses.emplace_back(cell);
        // Ownership has passed to the list, and the null marks the attempt as failed in case the
        // loop ends here.
        cell = nullptr;
    }
    if (!cell)
        QSKIP("the allocator never reuses a freed address at once (a sanitizer's quarantine)");
    f.add(cell, 1);
    QCOMPARE(f.scene.currentItem(), nullptr);
    QSignalSpy spy(&f.scene, &QGraphicsSelectScene::currentItemChanged);
    f.click(1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QGraphicsItem *>(), cell);
    // The previous item must be null and not the new cell, although the deleted one had the same
    // address. If the scene took them for the same item, the click would change nothing and no
    // signal would come.
    QCOMPARE(spy.at(0).at(1).value<QGraphicsItem *>(), nullptr);
}

void tst_QGraphicsSelectScene::currentItemTakenOutOfScene_data()
{
    QTest::addColumn<bool>("object");
    QTest::newRow("plain item") << false;
    QTest::newRow("graphics object") << true;
}

// A graphics object is known to be alive wherever it is; a plain item that left the scene
// cannot be told from a deleted one, so it stops being current.
void tst_QGraphicsSelectScene::currentItemTakenOutOfScene()
{
    QFETCH(bool, object);
    PlainFixture f(object);
    QGraphicsItem *item = f.at(2);
    f.scene.setCurrentItem(item);
    QSignalSpy spy(&f.scene, &QGraphicsSelectScene::currentItemChanged);
    f.scene.removeItem(item);
    QCOMPARE(f.scene.currentItem(), object ? item : nullptr);
    // A plain item does not become current again by coming back. Adding it also returns ownership
    // to the scene, which removeItem() had handed to the caller.
    f.scene.addItem(item);
    QCOMPARE(f.scene.currentItem(), object ? item : nullptr);
    QCOMPARE(spy.count(), 0);
}

// The host deletes a selected item while the button is held: the release toggles and restores
// the live items only.
void tst_QGraphicsSelectScene::deleteSavedItemDuringPress()
{
    PlainFixture f(false);
    QVERIFY(f.exposed());
    f.at(0)->setSelected(true);
    f.at(3)->setSelected(true);
    QGraphicsItem *kept = f.at(3);
    const QPoint pos = f.view.viewport()->mapTo(&f.view, f.view.mapFromScene(360, 60));
    QTest::mousePress(f.view.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    delete f.at(0);
    QTest::mouseRelease(f.view.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(f.scene.selectedItems().count(), 2);
    QVERIFY(kept->isSelected() && f.at(2)->isSelected());
    QCOMPARE(f.scene.currentItem(), f.at(2));
}

// A cause is a word followed by one or two numbers, which the test splits at the spaces. Click
// causes take a cell number or -1 for empty space, a band takes its first and last cell, and a
// mode takes the numeric value of the selection mode. Each inner list in emissions is the
// selection seen at one signal, in order.
void tst_QGraphicsSelectScene::oneSelectionSignalPerChange_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QList<QList<int>>>("emissions");

    // The state before each cause: cell 1 selected and current. Each press, move, release,
    // key or call that changes the selection emits once, with the selection it ends with; one
    // that changes nothing emits nothing.
    using Seen = QList<QList<int>>;
    const int single = QGraphicsSelectScene::SingleSelection;
    const int multi = QGraphicsSelectScene::MultiSelection;
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    QTest::newRow("single, click another") << single << "click 6" << Seen { { 6 } };
    QTest::newRow("single, click the current") << single << "click 1" << Seen {};
    QTest::newRow("single, click empty space") << single << "click -1" << Seen {};
    QTest::newRow("single, double-click") << single << "double 1" << Seen {};
    QTest::newRow("multi, click toggles on") << multi << "click 6" << Seen { { 1, 6 } };
    // One emission with an empty selection, which is not the same as the empty list in the rows
    // that expect no signal.
    QTest::newRow("multi, click toggles off") << multi << "click 1" << Seen { {} };
    QTest::newRow("multi, shift-click range") << multi << "shift 3" << Seen { { 1, 2, 3 } };
    QTest::newRow("multi, band adds") << multi << "band 2 3" << Seen { { 1, 2, 3 } };
    QTest::newRow("extended, click another") << extended << "click 6" << Seen { { 6 } };
    QTest::newRow("extended, click the only selected") << extended << "click 1" << Seen {};
    QTest::newRow("extended, ctrl-click") << extended << "ctrl 6" << Seen { { 1, 6 } };
    QTest::newRow("extended, shift-click range") << extended << "shift 3" << Seen { { 1, 2, 3 } };
    // The press on empty space clears the selection, which the band's move then replaces.
    QTest::newRow("extended, band replaces") << extended << "band 2 3" << Seen { {}, { 2, 3 } };
    QTest::newRow("extended, set current") << extended << "current 7" << Seen { { 1, 7 } };
    // Cell 1 is deselected and cell 0 selected in the same call, and still a single signal is
    // expected, with no emission for the empty state in between.
    QTest::newRow("set mode single") << multi << "mode 1" << Seen { { 0 } };
    QTest::newRow("set mode multi") << extended << "mode 2" << Seen { {} };
}

void tst_QGraphicsSelectScene::oneSelectionSignalPerChange()
{
    QFETCH(int, mode);
    QFETCH(QString, cause);
    QFETCH(QList<QList<int>>, emissions);

    Fixture f { Mode(mode) };
    QVERIFY(f.exposed());
    f.setState({ 1 }, 1);
    QList<QList<int>> seen;
    // The selection is read inside the slot, so a signal sent halfway through a change would
    // record a wrong intermediate state and not just raise the count.
    connect(&f.view, &QGraphicsListView::selectionChanged, &f.view,
            [&] { seen.append(f.selected()); });
    // The current item is reported after the selection it comes with, as the steps make them.
    QList<int> reportedBeforeCurrent;
    // Notes how many selection signals had arrived when the current item was reported. If that
    // number is below the final count, the current item was announced too early.
    connect(f.scene, &QGraphicsSelectScene::currentItemChanged, &f.view,
            [&] { reportedBeforeCurrent.append(int(seen.size())); });
    // The scene's own signal is recorded separately from the view's, since both must arrive
    // equally often and show the same selections.
    QList<QList<int>> seenOnScene;
    connect(f.scene, &QGraphicsScene::selectionChanged, &f.view,
            [&] { seenOnScene.append(f.selected()); });

    const QStringList words = cause.split(QLatin1Char(' '));
    const int target = words.at(1).toInt();
    // Computed for every cause, but used only by the mouse ones. For the others it is harmless, as
    // cell() works out a position without looking up an item.
    const QPoint pos = target >= 0 ? f.cell(target) : f.empty();
    const QString &kind = words.first();
    if (kind == QLatin1String("click")) {
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, pos);
    } else if (kind == QLatin1String("shift")) {
        QTest::mouseClick(f.window(), Qt::LeftButton, Qt::ShiftModifier, pos);
    } else if (kind == QLatin1String("ctrl")) {
        QTest::mouseClick(f.window(), Qt::LeftButton, Qt::ControlModifier, pos);
    } else if (kind == QLatin1String("double")) {
        QTest::mouseDClick(f.window(), Qt::LeftButton, {}, pos);
    } else if (kind == QLatin1String("band")) {
        // From the gap above the first cell to the last one's middle, in one move.
        const QPoint start = f.at(QPointF(150 * target + 5, 2));
        const QPoint end = f.cell(words.at(2).toInt());
        QTest::mousePress(f.window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(f.window(), end);
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, end);
    } else if (kind == QLatin1String("current")) {
        f.scene->setCurrentItem(f.cells.at(target));
    } else if (kind == QLatin1String("mode")) {
        f.view.setSelectionMode(Mode(target));
    }

    QCOMPARE(seen, emissions);
    QCOMPARE(seenOnScene, emissions);
    // The loop does nothing if the current item was not reported, so it checks the order of the
    // signals and not whether one came.
    for (int reported : std::as_const(reportedBeforeCurrent))
        QCOMPARE(reported, int(emissions.size()));
    // The last emission must match the final state, so no change may follow it unannounced.
    // Without any emission, the selection must still be the initial cell 1.
    QCOMPARE(f.selected(), emissions.isEmpty() ? QList<int> { 1 } : emissions.last());
}

// Supplies main() with a GUI application object, which the widgets in these tests need.
QTEST_MAIN(tst_QGraphicsSelectScene)
#include "tst_qgraphicsselectscene.moc"
