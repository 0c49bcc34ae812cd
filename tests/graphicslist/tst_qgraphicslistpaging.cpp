// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A bare list entry that paints nothing: the tests count it, place it and look it up in the scene.
// Its bounds equal the 120 x 130 that the row "same item size" sets again without any signal.
class Item : public QGraphicsObject
{
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 130); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }
};

using Cause = std::function<void(QGraphicsListView *)>;

// The view as a child of a shown window, so that a resize of the view reaches its resizeEvent
// at once. 800 x 600 with the default geometry holds 5 x 4 = 20 items a page.
struct Fixture
{
    // The window is larger than the 1600 x 1200 that some rows give the view, so the view stays
    // inside it at each size. The view is a child of the window and is deleted with it.
    explicit Fixture(int count, int page = 0) : view(new QGraphicsListView(&window))
    {
        window.resize(1700, 1300);
        view->setGeometry(0, 0, 800, 600);
        window.show();
        // The items go in before gotoPage, because the page is clamped to the pages that exist:
        // page 2 asked of an empty list would end as page 0.
        for (int i = 0; i < count; ++i)
            view->addItem(new Item);
        view->gotoPage(page);
    }
    // Declared before the view, since members are initialised in order and the view's constructor
    // takes this window as its parent.
    QWidget window;
    QGraphicsListView *view;
};

// Every paging signal in the order of emission, with the value its getter gave in the slot.
class Recorder : public QObject
{
public:
    // Reads each getter inside the slot, so a signal that came before its value was updated would
    // record the old number. The recorder is the context object, so the connections end with it
    // even though the view lives longer.
    explicit Recorder(QGraphicsListView *view) : m_pView(view)
    {
        connect(view, &QGraphicsListView::countChanged, this,
                [this] { record("count", m_pView->count()); });
        connect(view, &QGraphicsListView::itemsPerPageChanged, this,
                [this] { record("itemsPerPage", m_pView->itemsPerPage()); });
        connect(view, &QGraphicsListView::pageCountChanged, this,
                [this] { record("pageCount", m_pView->pageCount()); });
        connect(view, &QGraphicsListView::currentPageChanged, this,
                [this] { record("page", m_pView->currentPageNum()); });
    }
    // Runs in step with values: entry i of one belongs to entry i of the other. Both are public
    // because selectionReportedOncePerFlip() adds its own "selection" entries between the paging
    // ones.
    QStringList names;
    QList<int> values;

private:
    // Appends to both lists together, which keeps them the same length.
    void record(const char *name, int value)
    {
        names.append(QString::fromLatin1(name));
        values.append(value);
    }
    QGraphicsListView *m_pView;
};

// The list items that the scene holds as top-level items, in list order.
QList<int> pageInScene(QGraphicsListView *view)
{
    const QList<QGraphicsItem *> held = view->scene()->items();
    // The walk below goes over the list and not over the scene, because items() comes in stacking
    // order. The set keeps each lookup cheap.
    const QSet<QGraphicsItem *> inScene(held.cbegin(), held.cend());
    QList<int> indexes;
    for (int i = 0; i < view->count(); ++i) {
        if (inScene.contains(view->item(i)))
            indexes.append(i);
    }
    return indexes;
}

// Both ends are included: range(40, 44) gives five indexes, and a last below first gives an empty
// list.
QList<int> range(int first, int last)
{
    QList<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.append(i);
    return indexes;
}

} // namespace

// Lets the test table keep a Cause in a QVariant column. The macro specialises a Qt template, so
// it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Cause)

class tst_QGraphicsListPaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table of a test by name: the slot with _data appended runs first, and the
    // test then runs once per row.
    void signalsPerCause_data();
    void signalsPerCause();
    void pageShownWhenReported();
    void selectionReportedOncePerFlip_data();
    void selectionReportedOncePerFlip();
    void listenerChangesTheView();
    void listenerDeletesTheView();
    void laterListenerStartsFromNow();
    void disconnectedListenerHearsNothing();
    void itemsPerPage_data();
    void itemsPerPage();
    void destructorIsSilent();
};

// Each row starts from 20 items a page, so 45 and 41 items make three pages and 40 make two. A
// signal is expected just for a number that differs afterwards, in the order count or items per
// page, then page count, then page.
void tst_QGraphicsListPaging::signalsPerCause_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<Cause>("cause");
    // The signals in the order expected, each with the getter's value in its slot.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("values");

    const auto none = QStringList();
    const auto noValues = QList<int>();
    // The typed parameters turn each lambda into a Cause and each braced list into its column's
    // type. Streamed directly, a lambda would have its own type and not match the column.
    auto row = [](const char *name, int count, int page, const Cause &cause,
                  const QStringList &names, const QList<int> &values) {
        QTest::newRow(name) << count << page << cause << names << values;
    };

    // Paging.
    row("gotoPage to another page", 45, 0, [](QGraphicsListView *v) { v->gotoPage(1); }, { "page" },
        { 1 });
    // 45 items fill pages 0 to 2, so 99 is clamped to 2, and 2 is the value the slot reads.
    row("gotoPage past the end", 45, 0, [](QGraphicsListView *v) { v->gotoPage(99); }, { "page" },
        { 2 });
    row(
        "gotoPage of the current page", 45, 1, [](QGraphicsListView *v) { v->gotoPage(1); }, none,
        noValues);
    // The clamped page is what counts: 99 becomes 2, which is already shown, so nothing is told.
    row(
        "gotoPage past the end on the last page", 45, 2,
        [](QGraphicsListView *v) { v->gotoPage(99); }, none, noValues);
    row(
        "gotoPage before the start on page 0", 45, 0, [](QGraphicsListView *v) { v->gotoPage(-3); },
        none, noValues);
    row(
        "gotoPage on an empty list", 0, 0, [](QGraphicsListView *v) { v->gotoPage(4); }, none,
        noValues);

    // Resizes: 1600 x 1200 holds 10 x 8 items a page; 820 x 600 still 5 x 4.
    row("resize to fewer pages", 45, 2,
        [](QGraphicsListView *v) { v->setGeometry(0, 0, 1600, 1200); },
        { "itemsPerPage", "pageCount", "page" }, { 80, 1, 0 });
    // Three columns need 3 x 120 + 2 x 30 + 40 = 460 and a fourth would need 610, so 500 holds 3 x
    // 4 = 12. Page 1 exists among the four new pages and stays.
    row("resize to more pages", 45, 1, [](QGraphicsListView *v) { v->setGeometry(0, 0, 500, 600); },
        { "itemsPerPage", "pageCount" }, { 12, 4 });
    // Five columns take 760 and a sixth would need 910; four lines take 600 and a fifth would need
    // 750. So 820 x 610 keeps the 5 x 4 grid although the gaps may stretch.
    row(
        "resize within the same grid", 45, 2,
        [](QGraphicsListView *v) { v->setGeometry(0, 0, 820, 610); }, none, noValues);

    // Geometry setters and modes.
    row("item size", 45, 0, [](QGraphicsListView *v) { v->setItemSize(240, 130); },
        { "itemsPerPage", "pageCount" }, { 8, 6 });
    // The page number is what is reported, not its content: page 2 now starts at item 16 instead
    // of 40, yet the number stays 2 and no page signal comes.
    row("item size on a page that stays", 45, 2,
        [](QGraphicsListView *v) { v->setItemSize(240, 130); }, { "itemsPerPage", "pageCount" },
        { 8, 6 });
    row(
        "same item size", 45, 1, [](QGraphicsListView *v) { v->setItemSize(120, 130); }, none,
        noValues);
    // With gaps of 60, four columns take 700 and five would take 880, which leaves 4 x 4 = 16 a
    // page. 45 items still need three pages, so the page count is silent.
    row("spacing that keeps the page count", 45, 2,
        [](QGraphicsListView *v) { v->setSpacing(60, 20); }, { "itemsPerPage" }, { 16 });
    row(
        "spacing that keeps the grid", 45, 2, [](QGraphicsListView *v) { v->setSpacing(35, 20); },
        none, noValues);
    // The padding leaves 800 - 400 = 400 for the columns: two take 270, three would take 420. That
    // is 2 x 4 = 8 a page.
    row("padding", 45, 0, [](QGraphicsListView *v) { v->setPadding(200, 10, 200, 10); },
        { "itemsPerPage", "pageCount" }, { 8, 6 });
    // The bottom border leaves 300 in height, exactly two lines: 2 x 130 + 20 + 20. Five columns
    // by two lines make 10 a page.
    row("border", 45, 2, [](QGraphicsListView *v) { v->setBorder(0, 0, 0, 300); },
        { "itemsPerPage", "pageCount" }, { 10, 5 });
    row("resize mode", 45, 1,
        [](QGraphicsListView *v) { v->setResizeMode(QGraphicsListView::FixedGrid); },
        { "itemsPerPage", "pageCount" }, { 1, 45 });
    row(
        "same resize mode", 45, 1,
        [](QGraphicsListView *v) { v->setResizeMode(QGraphicsListView::FitToView); }, none,
        noValues);
    // The third value is the least number of lines, which FitToView does honour; 1 is below the
    // four lines that fit, so the grid stays as it is.
    row(
        "resize info the mode does not use", 45, 1,
        [](QGraphicsListView *v) { v->setResizeInfo(3, 3, 1, 5); }, none, noValues);
    row(
        "vertical flow with the same grid", 45, 2,
        [](QGraphicsListView *v) { v->setOrientation(Qt::Vertical, QGraphicsListView::TopRight); },
        none, noValues);
    // An orientation that is neither horizontal nor vertical gives no grid at all, so each number
    // drops to 0, the current page included.
    row("no flow", 45, 1, [](QGraphicsListView *v) { v->setOrientation(Qt::Orientation(0), {}); },
        { "itemsPerPage", "pageCount", "page" }, { 0, 0, 0 });
    row(
        "a new scene", 45, 1,
        [](QGraphicsListView *v) { v->setSelectScene(new QGraphicsSelectScene(v)); }, none,
        noValues);

    // Items.
    row("add that fits on the last page", 45, 0, [](QGraphicsListView *v) { v->addItem(new Item); },
        { "count" }, { 46 });
    row("add that opens a page", 40, 0, [](QGraphicsListView *v) { v->addItem(new Item); },
        { "count", "pageCount" }, { 41, 3 });
    row("insert on the page", 40, 1, [](QGraphicsListView *v) { v->insertItem(0, new Item); },
        { "count", "pageCount" }, { 41, 3 });
    row("add a widget", 45, 2, [](QGraphicsListView *v) { v->addWidget(new QWidget, {}); },
        { "count" }, { 46 });
    // removeItem gives the item back to the caller, so the row deletes it itself. 44 items still
    // need three pages, and page 1 remains.
    row("remove on the page", 45, 1,
        [](QGraphicsListView *v) {
            QGraphicsItem *item = v->item(25);
            v->removeItem(item);
            delete item;
        },
        { "count" }, { 44 });
    row("remove after the page", 41, 0,
        [](QGraphicsListView *v) {
            QGraphicsItem *item = v->item(40);
            v->removeItem(item);
            delete item;
        },
        { "count", "pageCount" }, { 40, 2 });
    // Item 40 was alone on page 2. Without it two pages are left, and the view falls back to page
    // 1, the new last one.
    row("remove the only item of the last page", 41, 2,
        [](QGraphicsListView *v) {
            QGraphicsItem *item = v->item(40);
            v->removeItem(item);
            delete item;
        },
        { "count", "pageCount", "page" }, { 40, 2, 1 });
    // One removeItem takes out both entries, so the count goes from 46 straight to 44 with a
    // single signal. Either count needs three pages.
    row("remove an item listed twice", 45, 0,
        [](QGraphicsListView *v) {
            QGraphicsItem *item = v->item(3);
            v->addItem(item);
            v->removeItem(item);
            delete item;
        },
        { "count", "count" }, { 46, 44 });
    row(
        "remove an item not in the list", 45, 1,
        [](QGraphicsListView *v) {
            Item stranger;
            v->removeItem(&stranger);
        },
        none, noValues);
    row("clearItems", 45, 2, [](QGraphicsListView *v) { v->clearItems(); },
        { "count", "pageCount", "page" }, { 0, 0, 0 });
    // The list is empty at once and the signals come within the call, although the items
    // themselves are deleted later from the event loop.
    row("clearItemsLater", 45, 1, [](QGraphicsListView *v) { v->clearItemsLater(); },
        { "count", "pageCount", "page" }, { 0, 0, 0 });
    row(
        "clearItems of an empty list", 0, 0, [](QGraphicsListView *v) { v->clearItems(); }, none,
        noValues);
}

// Runs one cause against a view at a known page and compares the signals twice, right after the
// cause and again after the event loop had a turn.
void tst_QGraphicsListPaging::signalsPerCause()
{
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(Cause, cause);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, values);

    Fixture fixture(count, page);
    QGraphicsListView *view = fixture.view;
    // The numbers in the table hold just for this starting grid and page. The recorder connects
    // after these checks, so the signals of the setup are not in its lists.
    QCOMPARE(view->itemsPerPage(), 20);
    QCOMPARE(view->currentPageNum(), page);
    Recorder recorder(view);

    cause(view);

    QCOMPARE(recorder.names, names);
    QCOMPARE(recorder.values, values);
    // Nothing is left to report later.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.names, names);
}

// Takes a snapshot of the scene in each page signal. Three of the five changes below move the
// page, so three snapshots are expected, and the other two must add none.
void tst_QGraphicsListPaging::pageShownWhenReported()
{
    // A listener sees the new page in the scene, laid out, whatever moved it.
    Fixture fixture(45, 2);
    QGraphicsListView *view = fixture.view;
    QList<QList<int>> seen;
    connect(view, &QGraphicsListView::currentPageChanged, view,
            [&] { seen.append(pageInScene(view)); });

    view->gotoPage(0);
    view->setItemSize(240, 130); // 8 a page: page 0 stays
    // 45 items at 8 a page make pages 0 to 5, and page 5 holds the last five, 40 to 44.
    view->gotoPage(5);
    QGraphicsItem *last = view->item(44);
    view->removeItem(last); // 44 items, page 5 holds 40 to 43
    delete last;
    view->setGeometry(0, 0, 1600, 1200); // 5 x 8 a page: page 1 holds 40 to 43

    QCOMPARE(seen, (QList<QList<int>> { range(0, 19), range(40, 44), range(40, 43) }));
}

void tst_QGraphicsListPaging::listenerChangesTheView()
{
    // A listener that moves the page while the view reports a change: every change is told
    // once, with the value the getter returns at that moment, and none is told twice.
    Fixture fixture(41, 2);
    QGraphicsListView *view = fixture.view;
    // Connected before the listener below, and slots run in the order of connection. So "count" is
    // recorded before the nested gotoPage can emit anything.
    Recorder recorder(view);
    connect(view, &QGraphicsListView::countChanged, view, [view] { view->gotoPage(0); });

    QGraphicsItem *item = view->item(40);
    view->removeItem(item);
    delete item;

    QCOMPARE(recorder.names, (QStringList { "count", "pageCount", "page" }));
    // With 40 items left, page 2 would fall to 1, but the listener moves on to 0 before a page is
    // told. The 0 appears once and the 1 not at all.
    QCOMPARE(recorder.values, (QList<int> { 40, 2, 0 }));
    QCOMPARE(view->currentPageNum(), 0);
    QCOMPARE(pageInScene(view), range(0, 19));
}

void tst_QGraphicsListPaging::listenerDeletesTheView()
{
    // The count is told first; the page count and page after it must not reach a deleted view.
    Fixture fixture(45, 2);
    QGraphicsListView *list = fixture.view;
    // Becomes null when the view is deleted, which the raw pointer could not show.
    const QPointer<QGraphicsListView> view = list;
    int later = 0;
    // A plain delete, so the view is gone while clearItems() is still running. The view leaves its
    // parent's child list as it dies, so the window does not delete it a second time.
    connect(list, &QGraphicsListView::countChanged, list, [list] { delete list; });
    connect(list, &QGraphicsListView::pageCountChanged, &fixture.window, [&later] { ++later; });
    connect(list, &QGraphicsListView::currentPageChanged, &fixture.window, [&later] { ++later; });

    list->clearItems();

    QVERIFY(view.isNull());
    QCOMPARE(later, 0);
}

// The view leaves the setup with 46 items, 16 a page, on page 2. Asking for page 2 again must stay
// silent, and the move to page 0 must bring the page signal alone, without the older count or
// grid.
void tst_QGraphicsListPaging::laterListenerStartsFromNow()
{
    // Changes made while nobody listens are not told to a listener that connects later.
    Fixture fixture(45, 0);
    QGraphicsListView *view = fixture.view;
    view->gotoPage(2);
    view->addItem(new Item);
    view->setSpacing(60, 20);

    Recorder recorder(view);
    view->gotoPage(2);
    QVERIFY(recorder.names.isEmpty());
    view->gotoPage(0);
    QCOMPARE(recorder.names, QStringList { "page" });
}

void tst_QGraphicsListPaging::disconnectedListenerHearsNothing()
{
    Fixture fixture(45, 0);
    QGraphicsListView *view = fixture.view;
    int counts = 0;
    int pages = 0;
    // The connection handles let each lambda be disconnected separately, while the other one stays
    // connected to the same view.
    auto countConnection =
        connect(view, &QGraphicsListView::countChanged, view, [&counts] { ++counts; });
    auto pageConnection =
        connect(view, &QGraphicsListView::currentPageChanged, view, [&pages] { ++pages; });
    view->addItem(new Item);
    QCOMPARE(counts, 1);

    // One listener gone, the other still there: the view keeps telling it.
    disconnect(countConnection);
    view->gotoPage(1);
    QCOMPARE(pages, 1);
    view->addItem(new Item);
    QCOMPARE(counts, 1);

    // Both gone, the page moves, and a new listener comes: it hears the next change only.
    disconnect(pageConnection);
    view->gotoPage(0);
    connect(view, &QGraphicsListView::currentPageChanged, view, [&pages] { ++pages; });
    // Page 0 was reached while nobody listened. If the view compared with the last page it had
    // told, which was 1, this call would wrongly count as a change.
    view->gotoPage(0);
    QCOMPARE(pages, 1);
    view->gotoPage(2);
    QCOMPARE(pages, 2);
}

// Five columns and four lines fit 800 x 600. FixedLineItems gives 4 x 4 = 16, or 4 x 5 = 20 when
// the lines are columns. Spread and packed round 12 up to full lines of five, hence 15, while
// uniform keeps 12.
void tst_QGraphicsListPaging::itemsPerPage_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");

    const int horizontal = Qt::Horizontal;
    const int vertical = Qt::Vertical;
    // Resize info 4 a line, 3 lines, at least 2 lines, 12 a page.
    QTest::newRow("FitToView") << horizontal << int(QGraphicsListView::FitToView) << QSize(800, 600)
                               << 20;
    // One column fits in 300, since two need 310, and one line fits in 150. The minimum of two
    // lines raises the page to 2.
    QTest::newRow("FitToView, small view at least two lines")
        << horizontal << int(QGraphicsListView::FitToView) << QSize(300, 150) << 2;
    QTest::newRow("FixedGrid") << horizontal << int(QGraphicsListView::FixedGrid) << QSize(800, 600)
                               << 12;
    QTest::newRow("FixedLineItems")
        << horizontal << int(QGraphicsListView::FixedLineItems) << QSize(800, 600) << 16;
    QTest::newRow("FixedPageUniform")
        << horizontal << int(QGraphicsListView::FixedPageUniform) << QSize(800, 600) << 12;
    QTest::newRow("FixedPageSpread")
        << horizontal << int(QGraphicsListView::FixedPageSpread) << QSize(800, 600) << 15;
    QTest::newRow("FixedPagePacked")
        << horizontal << int(QGraphicsListView::FixedPagePacked) << QSize(800, 600) << 15;
    QTest::newRow("vertical FixedLineItems")
        << vertical << int(QGraphicsListView::FixedLineItems) << QSize(800, 600) << 20;
    QTest::newRow("vertical FixedPagePacked, outside the table")
        << vertical << int(QGraphicsListView::FixedPagePacked) << QSize(800, 600) << 0;
    QTest::newRow("no flow") << 0 << int(QGraphicsListView::FitToView) << QSize(800, 600) << 0;
    // A single cell with its padding needs 160, so 150 holds no column and the page holds nothing.
    QTest::newRow("no room for a cell")
        << horizontal << int(QGraphicsListView::FixedPagePacked) << QSize(150, 600) << 0;
}

// The expected page count rounds up: 30 items at 12 a page give (30 + 11) / 12 = 3. An empty grid
// is handled apart, as it would divide by zero.
void tst_QGraphicsListPaging::itemsPerPage()
{
    QFETCH(int, orientation);
    QFETCH(int, mode);
    QFETCH(QSize, size);
    QFETCH(int, expected);

    Fixture fixture(30);
    QGraphicsListView *view = fixture.view;
    // The view sets a minimum of one cell with padding, 160 x 150, and Qt widens a smaller request
    // to it. Without this line the 150 wide row would not be 150 wide.
    view->setMinimumSize(0, 0);
    view->setGeometry(QRect(QPoint(0, 0), size));
    view->setResizeInfo(4, 3, 2, 12);
    view->setOrientation(Qt::Orientation(orientation), QGraphicsListView::TopLeft);
    view->setResizeMode(QGraphicsListView::ResizeMode(mode));

    QCOMPARE(view->itemsPerPage(), expected);
    // The page count follows from it.
    QCOMPARE(view->pageCount(), expected == 0 ? 0 : (30 + expected - 1) / expected);
}

void tst_QGraphicsListPaging::destructorIsSilent()
{
    // The items die with the view, but a listener is not called from a dying view.
    auto *window = new QWidget;
    auto *view = new QGraphicsListView(window);
    view->setGeometry(0, 0, 800, 600);
    window->show();
    for (int i = 0; i < 45; ++i)
        view->addItem(new Item);
    view->gotoPage(2);
    int told = 0;
    // The three signals have the same member pointer type, which the braced list needs to deduce
    // its element type. No context object is given, so nothing but the view's own end cuts the
    // connections.
    for (auto signal : { &QGraphicsListView::countChanged, &QGraphicsListView::pageCountChanged,
                         &QGraphicsListView::currentPageChanged })
        connect(view, signal, [&told] { ++told; });
    delete window;
    QCOMPARE(told, 0);
}

void tst_QGraphicsListPaging::selectionReportedOncePerFlip_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("values");

    // Items 2 and 3 of page 0 are selected; the scene holds one page at a time, so a flip
    // changes the selection the view reports: once, after the page is in, as the paging
    // signals' values are (the selection's value here is the count of selected scene items).
    QTest::newRow("gotoPage") << Cause([](QGraphicsListView *v) { v->gotoPage(1); })
                              << QStringList { "selection", "page" } << QList<int> { 0, 1 };
    // Items keep their selected state while they are out of the scene, so the way back reports 2
    // again.
    QTest::newRow("gotoPage and back") << Cause([](QGraphicsListView *v) {
        v->gotoPage(1);
        v->gotoPage(0);
    }) << QStringList { "selection", "page", "selection", "page" }
                                       << QList<int> { 0, 1, 2, 0 };
    QTest::newRow("PageDown") << Cause([](QGraphicsListView *v) {
        QTest::keyClick(v, Qt::Key_PageDown);
    }) << QStringList { "selection", "page" }
                              << QList<int> { 0, 1 };
    QTest::newRow("a resize that keeps the page")
        << Cause([](QGraphicsListView *v) { v->setGeometry(0, 0, 820, 610); }) << QStringList {}
        << QList<int> {};
}

// Two selected items leave with one flip. A report per item would give two "selection" entries,
// with 1 and then 0, where a single 0 is expected.
void tst_QGraphicsListPaging::selectionReportedOncePerFlip()
{
    QFETCH(Cause, cause);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, values);

    Fixture f(45);
    // setSelected() has no effect on an item without this flag, so it comes first. The recorder is
    // made after the selection and does not see it.
    for (int i = 0; i < f.view->count(); ++i)
        f.view->item(i)->setFlag(QGraphicsItem::ItemIsSelectable);
    f.view->item(2)->setSelected(true);
    f.view->item(3)->setSelected(true);
    Recorder recorder(f.view);
    connect(f.view, &QGraphicsListView::selectionChanged, &recorder, [&] {
        recorder.names.append(QStringLiteral("selection"));
        recorder.values.append(int(f.view->scene()->selectedItems().size()));
    });
    cause(f.view);
    QCOMPARE(recorder.names, names);
    QCOMPARE(recorder.values, values);
}

// The generated main creates the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_QGraphicsListPaging)
#include "tst_qgraphicslistpaging.moc"
