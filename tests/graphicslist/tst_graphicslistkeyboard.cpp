// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "keyboardtestsupport.h"

#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Mode = QGraphicsSelectScene::SelectionMode;

// A list of `count` selectable items; by default one column of four items a page, the layout
// of a QListWidget's single column.
class KeyList : public QGraphicsListView
{
public:
    // The selection mode is set after the items are added, so a mode that makes an item current on
    // its own already finds them.
    explicit KeyList(int count, Mode mode, Qt::Orientation orientation = Qt::Vertical,
                     RectPos corner = TopLeft, int lineItems = 4, int lines = 1)
    {
        setItemSize(60, 20);
        setSpacing(4, 4);
        setOrientation(orientation, corner);
        setResizeMode(FixedGrid);
        // A page holds lineItems * lines items. The defaults give 4, so ten items fill pages of 4,
        // 4 and 2; two by three gives 6, so twelve items fill two pages.
        setResizeInfo(lineItems, lines, 1, lineItems * lines);
        for (int i = 0; i < count; ++i) {
            auto *item = new QGraphicsRectItem(0, 0, 60, 20);
            // QGraphicsItem ignores setSelected(true) without this flag, and the selection would
            // stay empty in every mode.
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            addItem(item);
        }
        setSelectionMode(mode);
    }

    // The cast is unchecked: a test that replaces the scene must give the list another
    // QGraphicsSelectScene.
    QGraphicsSelectScene *selectScene() const
    {
        return static_cast<QGraphicsSelectScene *>(scene());
    }
    // The tests read -1 as no current item.
    int currentIndex() const { return indexOf(selectScene()->currentItem()); }
    // Asks the items and not the scene, because items on other pages are outside the scene and
    // missing from its selectedItems(). The rows come out in ascending order, whatever order they
    // were selected in.
    QList<int> selectedIndexes() const
    {
        QList<int> rows;
        for (int i = 0; i < count(); ++i) {
            if (item(i)->isSelected())
                rows.append(i);
        }
        return rows;
    }
};

// NoSelection and any mode not listed end up in the default branch.
QAbstractItemView::SelectionMode qtMode(Mode mode)
{
    switch (mode) {
    case QGraphicsSelectScene::SingleSelection:
        return QAbstractItemView::SingleSelection;
    case QGraphicsSelectScene::MultiSelection:
        return QAbstractItemView::MultiSelection;
    case QGraphicsSelectScene::ExtendedSelection:
        return QAbstractItemView::ExtendedSelection;
    default:
        return QAbstractItemView::NoSelection;
    }
}

// Walks the rows in ascending order to match KeyList::selectedIndexes(), so that both results
// compare with the same expected list.
QList<int> selectedRows(const QListWidget &list)
{
    QList<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            rows.append(i);
    }
    return rows;
}

} // namespace

// The paged list's keys, checked against QListWidget, whose keys it follows, and against the
// clicks they stand for.
class tst_GraphicsListKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void matchesQListWidget_data();
    void matchesQListWidget();
    void keysAcrossPages_data();
    void keysAcrossPages();
    void plainMoveClearsItemsOffThePage_data();
    void plainMoveClearsItemsOffThePage();
    void arrowsFollowTheLayout_data();
    void arrowsFollowTheLayout();
    void keySignalsMatchClicks_data();
    void keySignalsMatchClicks();
    void enterReportsDoubleClick();
    void focusedItemTakesKeysFirst();
    void focusFrameShows();
};

void tst_GraphicsListKeyboard::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants and needs the pointer type registered. Qt
    // Test runs this slot once before the others.
    qRegisterMetaType<QGraphicsItem *>();
}

void tst_GraphicsListKeyboard::matchesQListWidget_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("keys");
    // The expected current row and selection hold for both lists, so a row can only describe
    // behaviour that QListWidget shares.
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("selected");

    // Each sequence starts with Home, so that both lists start at the first item (the single
    // selection scene makes an item current on its own).
    const int single = QGraphicsSelectScene::SingleSelection;
    const int multi = QGraphicsSelectScene::MultiSelection;
    const int extended = QGraphicsSelectScene::ExtendedSelection;
    QTest::newRow("single: down, down, up")
        << single << "Home, Down, Up, Down, Down, Up" << 1 << QList<int> { 1 };
    // After Home, Down, Up the current item is 0; five more Downs reach 5, which is on the second
    // page of four.
    QTest::newRow("single: down into the next page")
        << single << "Home, Down, Up, Down, Down, Down, Down, Down" << 5 << QList<int> { 5 };
    QTest::newRow("single: space keeps the current item")
        << single << "Home, Down, Up, Down, Space, Space" << 1 << QList<int> { 1 };
    // Space selects 0 and then 2. Back on 1, two Spaces select and deselect it, which leaves 0 and
    // 2.
    QTest::newRow("multi: arrows move, space toggles")
        << multi << "Home, Down, Up, Space, Down, Down, Space, Up, Space, Space" << 1
        << QList<int> { 0, 2 };
    QTest::newRow("multi: across pages")
        << multi << "Home, Down, Up, End, Space, Home, Space" << 0 << QList<int> { 0, 9 };
    // The plain Down to 1 sets the start of the range, and the two Shift+Downs stretch it to 3.
    QTest::newRow("extended: shift extends")
        << extended << "Home, Down, Up, Down, Shift+Down, Shift+Down" << 3
        << QList<int> { 1, 2, 3 };
    // The range starts at 0, grows to 2 and shrinks to 1, so item 2 must lose its selection again.
    QTest::newRow("extended: shift shrinks back")
        << extended << "Home, Down, Up, Shift+Down, Shift+Down, Shift+Up" << 1
        << QList<int> { 0, 1 };
    // Shift+Down selects 0 and 1. The plain Down then selects 2 alone and becomes the new start,
    // so the last key gives 2 and 3.
    QTest::newRow("extended: a plain move starts again")
        << extended << "Home, Down, Up, Shift+Down, Down, Shift+Down" << 3 << QList<int> { 2, 3 };
    // The Ctrl moves leave 0 selected and pass over 1; Ctrl+Space then adds 2.
    QTest::newRow("extended: ctrl moves, ctrl+space toggles")
        << extended << "Home, Down, Up, Ctrl+Down, Ctrl+Down, Ctrl+Space" << 2
        << QList<int> { 0, 2 };
    QTest::newRow("extended: shift across pages")
        << extended << "Home, Down, Up, Down, Shift+Down, Shift+Down, Shift+Down" << 4
        << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("extended: shift+home from the end")
        << extended << "Home, Down, Up, End, Shift+Home" << 0
        << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
}

void tst_GraphicsListKeyboard::matchesQListWidget()
{
    QFETCH(int, mode);
    QFETCH(QString, keys);
    QFETCH(int, current);
    QFETCH(QList<int>, selected);

    // Shown whole: its Home and End keys work on the laid-out rows.
    QListWidget qtList;
    for (int i = 0; i < 10; ++i)
        qtList.addItem(QString::number(i));
    qtList.setSelectionMode(qtMode(Mode(mode)));
    qtList.resize(120, 400);
    qtList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&qtList));
    // QListWidget goes first: a failure in this half means that the row's expectation is wrong,
    // not the paged list.
    pressKeys(&qtList, keyPresses(keys));
    QCOMPARE(qtList.currentRow(), current);
    QCOMPARE(selectedRows(qtList), selected);

    KeyList list(10, Mode(mode));
    pressKeys(&list, keyPresses(keys));
    QCOMPARE(list.currentIndex(), current);
    QCOMPARE(list.selectedIndexes(), selected);
    // The page follows the current item.
    QCOMPARE(list.currentPageNum(), current / 4);
}

void tst_GraphicsListKeyboard::keysAcrossPages_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");
    // Pages count from zero, and a current value of -1 means that no item is current.
    QTest::addColumn<int>("page");

    const int single = QGraphicsSelectScene::SingleSelection;
    const int multi = QGraphicsSelectScene::MultiSelection;
    const int none = QGraphicsSelectScene::NoSelection;
    QTest::newRow("down off the page flips it")
        << single << "Home, Down, Down, Down, Down" << 4 << 1;
    // End goes to 9 on page 2; two Ups lead to 8 and then 7, the last item of page 1.
    QTest::newRow("up off the page flips back") << single << "End, Up, Up" << 7 << 1;
    // The place on the page is kept: 1 + 4 = 5.
    QTest::newRow("page down moves a page") << single << "Home, Down, PgDown" << 5 << 1;
    // The steps are 0, 4, 8, and then 9, because 12 lies past the end.
    QTest::newRow("page down stops at the last item")
        << single << "Home, PgDown, PgDown, PgDown" << 9 << 2;
    // The steps are 9, 5, 1, and then 0 instead of -3.
    QTest::newRow("page up stops at the first item") << single << "End, PgUp, PgUp, PgUp" << 0 << 0;
    QTest::newRow("down past the last item stays") << single << "End, Down" << 9 << 2;
    // Multi selection makes no item current by itself, so PgDown has nothing to move and just
    // turns the page.
    QTest::newRow("page down without a current item flips") << multi << "PgDown" << -1 << 1;
    // The first move takes the first item of the page on show, which is 4, and not item 0.
    QTest::newRow("a move starts on the shown page") << multi << "PgDown, Down" << 4 << 1;
    QTest::newRow("no selection: arrows do nothing") << none << "Down, Right, Space" << -1 << 0;
    // With three pages the third PgDown has no effect, so PgUp goes from page 2 to page 1.
    QTest::newRow("no selection: pages flip") << none << "PgDown, PgDown, PgDown, PgUp" << -1 << 1;
    QTest::newRow("no selection: end and home") << none << "End" << -1 << 2;
}

void tst_GraphicsListKeyboard::keysAcrossPages()
{
    QFETCH(int, mode);
    QFETCH(QString, keys);
    QFETCH(int, current);
    QFETCH(int, page);

    KeyList list(10, Mode(mode));
    QCOMPARE(list.pageCount(), 3);
    pressKeys(&list, keyPresses(keys));
    QCOMPARE(list.currentIndex(), current);
    QCOMPARE(list.currentPageNum(), page);
}

void tst_GraphicsListKeyboard::plainMoveClearsItemsOffThePage_data()
{
    // How a selected item (index 1) leaves the shown page or its scene without a key, and the
    // plain move after it.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("key");
    QTest::newRow("the host shows another page") << 0 << "End";
    QTest::newRow("inserts push it onto the next page") << 1 << "End";
    QTest::newRow("a removal moves it onto the page before") << 2 << "End";
    QTest::newRow("the scene is replaced, then the page") << 3 << "End";
    QTest::newRow("the scene is replaced under it") << 4 << "Down";
}

// Items keep their selection on other pages; a plain key move clears them wherever they went.
void tst_GraphicsListKeyboard::plainMoveClearsItemsOffThePage()
{
    QFETCH(int, setup);
    QFETCH(QString, key);
    KeyList list(10, QGraphicsSelectScene::ExtendedSelection);
    QGraphicsItem *selected = list.item(1);
    switch (setup) {
    // Item 1 belongs to page 0, so showing page 1 takes it out of the scene while it is selected.
    case 0:
        selected->setSelected(true);
        list.gotoPage(1);
        break;
    // Three inserts at the front move the item from index 1 to 4, the first place of page 1, while
    // page 0 stays on show.
    case 1:
        selected->setSelected(true);
        for (int i = 0; i < 3; ++i) {
            auto *item = new QGraphicsRectItem(0, 0, 60, 20);
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            list.insertItem(0, item);
        }
        break;
    // Item 4 opens page 1, the page on show. Removing item 0 makes it index 3, the last place of
    // page 0. The test deletes the removed item itself.
    case 2:
        selected = list.item(4);
        list.gotoPage(1);
        selected->setSelected(true);
        {
            QGraphicsItem *first = list.item(0);
            list.removeItem(first);
            delete first;
            break;
        }
    case 3:
    case 4: {
        selected->setSelected(true);
        // The list is the scene's parent and deletes it. A new scene needs its own selection mode,
        // set here before the list takes it over.
        auto *scene = new QGraphicsSelectScene(&list);
        scene->setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
        list.setSelectScene(scene);
        if (setup == 3)
            list.gotoPage(1);
        break;
    }
    }
    // Makes sure that the setup did what its row says: only in the last one is the selected item
    // still in a scene.
    QCOMPARE(selected->scene() != nullptr, setup == 4);
    // The item keeps its selection without a scene, where QGraphicsScene::clearSelection() cannot
    // reach it. The key move must therefore clear it in some other way.
    QVERIFY(selected->isSelected());

    pressKeys(&list, keyPresses(key));
    // The expected index is read from the list, as the setups differ in length: End reaches 9 with
    // ten items, 12 after the inserts and 8 after the removal.
    QCOMPARE(list.selectedIndexes(), QList<int>() << list.currentIndex());
    QVERIFY(!selected->isSelected());
}

void tst_GraphicsListKeyboard::arrowsFollowTheLayout_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");

    // Pages of three lines of two items (six items a page), starting from item 0.
    const int horizontal = Qt::Horizontal;
    const int vertical = Qt::Vertical;
    // Rows from the top left put 0 and 1 in the first line, 2 and 3 in the second, 4 and 5 in the
    // third. Right from 0 is 1, and Down is 2.
    QTest::newRow("rows from the top left: right") << horizontal << 0 << "Down, Right" << 1;
    QTest::newRow("rows from the top left: down") << horizontal << 0 << "Down, Down" << 2;
    QTest::newRow("rows from the top left: left stays") << horizontal << 0 << "Down, Left" << 0;
    // From the right-hand corner the line is mirrored: item 1 is to the left of 0.
    QTest::newRow("rows from the top right: left") << horizontal << 1 << "Down, Left" << 1;
    // The first line is at the bottom, so each Up moves on by a line of two: 0, 2, 4.
    QTest::newRow("rows from the bottom left: up") << horizontal << 2 << "Down, Up, Up" << 4;
    // Up leads from 0 to 2, and Left to the second item of that line, 3.
    QTest::newRow("rows from the bottom right: up, left")
        << horizontal << 3 << "Down, Up, Left" << 3;
    // In columns the axes swap roles: Down goes to the next item, 1, and Right to the next column,
    // 2.
    QTest::newRow("columns from the top left: down") << vertical << 0 << "Right, Down" << 1;
    QTest::newRow("columns from the top left: right") << vertical << 0 << "Right, Right" << 2;
    QTest::newRow("columns from the top right: left") << vertical << 1 << "Right, Left, Left" << 4;
    QTest::newRow("columns from the bottom left: up") << vertical << 2 << "Right, Up" << 1;
}

void tst_GraphicsListKeyboard::arrowsFollowTheLayout()
{
    QFETCH(int, orientation);
    QFETCH(int, corner);
    QFETCH(QString, keys);
    QFETCH(int, current);

    // Horizontal flow: two items a row, three rows; vertical flow: two items a column, three
    // columns.
    // Multi selection makes no item current on its own.
    KeyList list(12, QGraphicsSelectScene::MultiSelection, Qt::Orientation(orientation),
                 QGraphicsListView::RectPos(corner), 2, 3);
    // Six items a page; the rows stay within items 0 to 5, so no move in them depends on turning a
    // page.
    QCOMPARE(list.pageCount(), 2);
    // The first key only makes item 0 current where no item is.
    pressKeys(&list, keyPresses(keys));
    QCOMPARE(list.currentIndex(), current);
}

// The same change made by a click and by the keys ends in the same selection and reports the
// same current items in the same order. (A click passes through intermediate selections on
// its press and release, each reported by selectionChanged(); the keys go straight to the end.)
void tst_GraphicsListKeyboard::keySignalsMatchClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("clickedItem");
    QTest::addColumn<Qt::KeyboardModifiers>("clickModifiers");
    // The click and the keys are two ways to the same result, both starting with item 1 current
    // and selected.
    QTest::addColumn<QString>("keys");

    QTest::newRow("single: click the next item")
        << int(QGraphicsSelectScene::SingleSelection) << 2 << Qt::KeyboardModifiers() << "Down";
    QTest::newRow("multi: click the current item")
        << int(QGraphicsSelectScene::MultiSelection) << 1 << Qt::KeyboardModifiers() << "Space";
    QTest::newRow("extended: ctrl-click the current item")
        << int(QGraphicsSelectScene::ExtendedSelection) << 1
        << Qt::KeyboardModifiers(Qt::ControlModifier) << "Ctrl+Space";
}

void tst_GraphicsListKeyboard::keySignalsMatchClicks()
{
    QFETCH(int, mode);
    QFETCH(int, clickedItem);
    QFETCH(Qt::KeyboardModifiers, clickModifiers);
    QFETCH(QString, keys);

    // Logs selection changes once, at their first place in the order, and every change of the
    // current item. The names list is captured by reference and has to outlive the connections.
    auto record = [](KeyList &list, QStringList &names) {
        QObject::connect(list.selectScene(), &QGraphicsScene::selectionChanged, &list, [&names] {
            if (!names.contains(QStringLiteral("selection")))
                names.append(QStringLiteral("selection"));
        });
        QObject::connect(list.selectScene(), &QGraphicsSelectScene::currentItemChanged, &list,
                         [&names, &list](QGraphicsItem *current) {
                             // Items are logged by index, since the two lists hold different item
                             // objects and their pointers could not match.
                             names.append(QStringLiteral("current %1").arg(list.indexOf(current)));
                         });
    };
    // Declared before the lists, which may still signal while they are destroyed.
    QStringList clickSignals;
    QStringList keySignals;

    // Both lists start with item 1 current and selected.
    KeyList clicked(10, Mode(mode));
    clicked.resize(200, 200);
    clicked.show();
    QVERIFY(QTest::qWaitForWindowExposed(&clicked));
    pressKeys(&clicked, keyPresses(QStringLiteral("Home, Down, Up, Down, Space")));
    // Recording starts after the preparing keys, so their signals stay out of the comparison.
    record(clicked, clickSignals);
    // The clicked item has to be on the page on show to have a place in the viewport; items 1 and
    // 2 are both on page 0.
    const QPointF centre = clicked.item(clickedItem)->sceneBoundingRect().center();
    QTest::mouseClick(clicked.viewport(), Qt::LeftButton, clickModifiers,
                      clicked.mapFromScene(centre));

    KeyList keyed(10, Mode(mode));
    pressKeys(&keyed, keyPresses(QStringLiteral("Home, Down, Up, Down, Space")));
    record(keyed, keySignals);
    pressKeys(&keyed, keyPresses(keys));

    // Two empty logs would compare equal and prove nothing.
    QVERIFY(!clickSignals.isEmpty());
    QCOMPARE(keySignals, clickSignals);
    QCOMPARE(keyed.selectedIndexes(), clicked.selectedIndexes());
}

void tst_GraphicsListKeyboard::enterReportsDoubleClick()
{
    KeyList list(10, QGraphicsSelectScene::MultiSelection);
    QSignalSpy doubleClicked(list.selectScene(), &QGraphicsSelectScene::itemDoubleClicked);
    QSignalSpy selection(&list, &QGraphicsListView::selectionChanged);
    // With no current item, Enter has nothing to report.
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(doubleClicked.count(), 0);

    // The first Down makes 0 current, the second moves to 1, Space selects it, and the last Down
    // goes on to 2. The current item and the selected one now differ, so the checks can tell which
    // of them Enter reports.
    pressKeys(&list, keyPresses(QStringLiteral("Down, Down, Space, Down")));
    // Drops the change made by Space; from here on, Enter must not touch the selection.
    selection.clear();
    QTest::keyClick(&list, Qt::Key_Return);
    // The keypad's Enter is a different key code from Return and is checked separately.
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(doubleClicked.count(), 2);
    QCOMPARE(doubleClicked.at(0).at(0).value<QGraphicsItem *>(), list.item(2));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(list.selectedIndexes(), QList<int> { 1 });
}

void tst_GraphicsListKeyboard::focusedItemTakesKeysFirst()
{
    KeyList list(3, QGraphicsSelectScene::MultiSelection);
    auto *edit = new QLineEdit(QStringLiteral("text"));
    QGraphicsProxyWidget *proxy = list.addWidget(edit, Qt::WindowFlags());
    list.resize(200, 200);
    // An editor inside a scene gets the keyboard focus only while the view's window is active.
    QVERIFY(showActive(&list));
    edit->setFocus();
    QTRY_VERIFY(list.scene()->focusItem() == static_cast<QGraphicsItem *>(proxy));
    // Puts the cursor after the last letter, so that Left has a visible effect: 4 becomes 3.
    edit->setCursorPosition(4);

    QTest::keyClick(&list, Qt::Key_Left);
    QCOMPARE(edit->cursorPosition(), 3);
    // Still no current item: the list did not act on the key that the editor used.
    QCOMPARE(list.currentIndex(), -1);
    // A key the editor leaves alone still reaches the list.
    QTest::keyClick(&list, Qt::Key_PageDown);
    // The three rectangles and the editor fit on one page of four, so there is no page to turn to.
    // Down then makes item 0 current, as the first move does.
    QCOMPARE(list.currentPageNum(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentIndex(), 0);
}

// The frame is checked through images of the viewport, taken in one fixed size so that they differ
// by what is drawn and not by layout.
void tst_GraphicsListKeyboard::focusFrameShows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Tab order follows the order of creation, so Tab leads from this editor to the list and
    // Backtab leads back.
    auto *other = new QLineEdit(&window);
    auto *list = new KeyList(10, QGraphicsSelectScene::MultiSelection);
    list->setFixedSize(200, 200);
    layout->addWidget(other);
    layout->addWidget(list);
    QVERIFY(showActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // The reference without focus, taken once the editor really has it.
    const QImage unfocused = grabbed(list->viewport());

    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    const QImage focusedWithoutCurrent = grabbed(list->viewport());
    // Focus must be visible even when no item is current.
    QVERIFY(focusedWithoutCurrent != unfocused);
    // The frame then moves with the current item, which multi selection does not select.
    QTest::keyClick(list, Qt::Key_Down);
    const QImage onFirst = grabbed(list->viewport());
    QTest::keyClick(list, Qt::Key_Down);
    // With nothing selected, the difference between the images comes from the frame and not from a
    // selection.
    QVERIFY(list->selectedIndexes().isEmpty());
    QVERIFY(grabbed(list->viewport()) != onFirst);
    QVERIFY(onFirst != focusedWithoutCurrent);

    // Leaving the list and coming back must keep item 1 current, so that Up leads to item 0.
    QTest::keyClick(list, Qt::Key_Backtab);
    QTRY_VERIFY(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Up);
    // An equal image means that the frame is back on the first item and has left no trace at its
    // former place.
    QCOMPARE(grabbed(list->viewport()), onFirst);
}

// Supplies the QApplication that the widgets need and runs the slots in the order of their
// declaration.
QTEST_MAIN(tst_GraphicsListKeyboard)
#include "tst_graphicslistkeyboard.moc"
