// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QAbstractEventDispatcher>
#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QMarginsF>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <random>

namespace {

// Counts live instances so that every test can tell a leak or a missing deletion.
int s_liveItems = 0;

// Raises the shared counter when built and lowers it when destroyed. cleanup() expects zero after
// each test, so an item that is leaked shows as a positive number and one deleted twice as a
// negative one.
class CountedItem : public QGraphicsItem
{
public:
    // The default bounds fill one default cell from its corner. Other bounds let a test check
    // items whose rectangle does not start at their own origin.
    explicit CountedItem(const QRectF &bounds = QRectF(0, 0, 120, 130)) : m_bounds(bounds)
    {
        ++s_liveItems;
    }
    ~CountedItem() override { --s_liveItems; }
    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->fillRect(m_bounds, Qt::darkGray);
    }

private:
    QRectF m_bounds;
};

// Counts how often the view moves an item or changes its scene.
class TracedItem : public CountedItem
{
public:
    // Shared by the instances and not reset by init(), so a test sets both counters to 0 right
    // before the step it measures.
    static int moves;
    static int sceneChanges;

protected:
    // Qt sends ItemPositionHasChanged just to items with the ItemSendsGeometryChanges flag, so a
    // test must set it or the moves stay 0. Scene changes arrive without it: one on entering a
    // scene and one on leaving.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        if (change == ItemPositionHasChanged)
            ++moves;
        else if (change == ItemSceneHasChanged)
            ++sceneChanges;
        return CountedItem::itemChange(change, value);
    }
};
int TracedItem::moves = 0;
int TracedItem::sceneChanges = 0;

// The QObject counterpart of CountedItem. clearItemsLater() is tested with both kinds, as a plain
// graphics item has no deleteLater().
class CountedObject : public QGraphicsObject
{
public:
    CountedObject() { ++s_liveItems; }
    ~CountedObject() override { --s_liveItems; }
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 130); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }
};

// A large fixed grid in a 400 x 300 view inside a larger window, so that the pointer can leave
// the view while a press is held.
struct ScrollFixture
{
    // The 400 items fill one page of 20 x 20. With gaps and padding it is 3010 x 3000, so a 400 x
    // 300 view has long scroll ranges both ways.
    ScrollFixture() : view(new QGraphicsListView(&window))
    {
        window.resize(1000, 800);
        // Leaves at least 100 pixels of window on each side, so that the pointer positions past
        // the view's edges still lie inside the window.
        view->setGeometry(100, 100, 400, 300);
        view->setResizeMode(QGraphicsListView::FixedGrid);
        view->setResizeInfo(20, 20, 1, 1);
        for (int i = 0; i < 400; ++i)
            view->addItem(new CountedItem);
        window.show();
    }
    QWidget window;
    QGraphicsListView *view;
};

// One setup for layout(). The defaults describe an 800 x 600 view with 5 x 4 cells, so a row of
// layout_data() changes just the fields it is about and then resets the whole case.
struct LayoutCase
{
    Qt::Orientation orientation = Qt::Horizontal;
    QGraphicsListView::RectPos rectPos = QGraphicsListView::TopLeft;
    int resizeMode = QGraphicsListView::FitToView;
    // In the order of setResizeInfo(): items a line, lines, least number of lines, items a page.
    // Which of them has an effect depends on the mode.
    QVector<int> resizeInfo { 1, 1, 1, 1 };
    QSize viewSize { 800, 600 };
    QSizeF itemSize { 120, 130 };
    QSizeF spacing { 30, 20 };
    QMarginsF padding { 20, 10, 20, 10 };
    QMarginsF border { 0, 0, 0, 0 };
    int count = 45;
    int page = 0;
};

// The auto-scroll timer: 100 ms, coarse, owned by the view.
bool hasScrollTimer(QObject *view)
{
    // Asks the dispatcher for the timers of this one object. The view may own other timers, so the
    // interval and the type below tell the scroll timer apart.
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(view);
    for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
        if (timer.interval == 100 && timer.timerType == Qt::CoarseTimer)
            return true;
    }
    return false;
}

// Compares with an absolute tolerance, which also works for a coordinate of 0. Positions such as
// 20 x 37 / 30 are not exact in binary.
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-3 && qAbs(a.y() - b.y()) < 1e-3;
}

// items() also returns child items, which are left out here because the list knows just its own
// entries. The result is a set, so stacking order plays no part in a comparison.
QSet<QGraphicsItem *> topLevelSceneItems(QGraphicsScene *scene)
{
    QSet<QGraphicsItem *> result;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (!item->parentItem())
            result.insert(item);
    }
    return result;
}

// Both ends are included. A last below first gives the empty set, which is what an empty list
// needs: first 0, last -1.
QSet<QGraphicsItem *> listItems(QGraphicsListView &view, int first, int last)
{
    QSet<QGraphicsItem *> result;
    for (int i = first; i <= last; ++i)
        result.insert(view.item(i));
    return result;
}

// Exposes the press-free parts a host subclass can reach: the proxy factory and the scene.
class RecordingProxy : public QGraphicsProxyWidget
{
public:
    void setGeometry(const QRectF &rect) override
    {
        // Keeps the first rectangle that is set while no widget is embedded. Later calls, and the
        // geometry that comes with the widget, leave it alone, so it stays null if the view embeds
        // the widget straight away.
        if (!widget() && firstGeometry.isNull())
            firstGeometry = rect;
        QGraphicsProxyWidget::setGeometry(rect);
    }
    QRectF firstGeometry;
};

class RecordingListView : public QGraphicsListView
{
public:
    // With false the base constructor makes no scene, as defaults() checks, so the subclass has to
    // call initSelectScene() itself.
    RecordingListView() : QGraphicsListView(nullptr, false) { initSelectScene(); }

protected:
    // Returns a new proxy on each call. embeddedWidgets() casts the view's proxies to
    // RecordingProxy and relies on this override being the one used.
    QGraphicsProxyWidget *createGraphicsProxyWidget() const override { return new RecordingProxy; }
};

} // namespace

// Needed to keep a LayoutCase in a column of the test table.
Q_DECLARE_METATYPE(LayoutCase)

class tst_QGraphicsListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so items left over from a failed row do not spoil
    // the count of the next one.
    void init() { s_liveItems = 0; }
    // Runs after the test function has returned, when its local views are gone. A test must
    // therefore delete what removeItem() handed back to it.
    void cleanup() { QCOMPARE(s_liveItems, 0); }

    void defaults();
    void minimumSize();
    void layout_data();
    void layout();
    void degenerateGrid_data();
    void degenerateGrid();
    void valuesBeyondIntRange();
    void addAfterPage();
    void insertBeforePage();
    void removeBeforePage();
    void removeLastItemOfLastPage();
    void pageLoweredStaysLowered();
    void randomEditsKeepOnlyThePageInScene();
    void pageWorkTouchesOnePage();
    void boundingRectStartsAtTheCell();
    void itemIndexBounds();
    void gotoPageClamps_data();
    void gotoPageClamps();
    void clearItems();
    void clearItemsLater();
    void duplicateEntryDeletedOnce();
    void destructorDeletesItems();
    void removeItemHandsBack();
    void childItemsStayAttached();
    void hostItemTakenOutOnRefresh();
    void embeddedWidgets();
    void widgetStyleSheetReachesEveryPage();
    void setSelectSceneKeepsItems();
    void selectionChangedRelayed();
    void sceneDestroyedFirst();
    void deletedCurrentItemIsForgotten();
    void currentItemDeletedLaterIsForgotten_data();
    void currentItemDeletedLaterIsForgotten();
    void autoScroll_data();
    void autoScroll();
    void noAutoScrollWithoutPress();

private:
    static void fill(QGraphicsListView &view, int count, QList<QGraphicsItem *> *items = nullptr);
    // 800 x 600 with the default geometry: 20 items per page, after the first layout pass.
    static void prepare(QGraphicsListView &view, int count,
                        QList<QGraphicsItem *> *items = nullptr);
};

// The view owns the new items. The optional list keeps the original order, so a test can still
// name an item after insertions and removals have moved its index.
void tst_QGraphicsListView::fill(QGraphicsListView &view, int count, QList<QGraphicsItem *> *items)
{
    for (int i = 0; i < count; ++i) {
        auto item = new CountedItem;
        view.addItem(item);
        if (items)
            items->append(item);
    }
}

// Qt holds back the resize event of a hidden widget until it is shown. So gotoPage(0) does the
// first layout pass here; without it the view would have no pages.
void tst_QGraphicsListView::prepare(QGraphicsListView &view, int count,
                                    QList<QGraphicsItem *> *items)
{
    view.resize(800, 600);
    view.gotoPage(0);
    fill(view, count, items);
}

void tst_QGraphicsListView::defaults()
{
    QGraphicsListView view;
    auto scene = qobject_cast<QGraphicsSelectScene *>(view.scene());
    QVERIFY(scene);
    QCOMPARE(scene->parent(), &view);
    QCOMPARE(scene->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(scene->selectionMode(), QGraphicsSelectScene::MultiSelection);
    QVERIFY(view.renderHints() & QPainter::Antialiasing);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QCOMPARE(view.cacheMode(), QGraphicsView::CacheMode(QGraphicsView::CacheBackground));
    QCOMPARE(view.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(view.count(), 0);
    QCOMPARE(view.pageCount(), 0);
    QCOMPARE(view.currentPageNum(), 0);

    // Before the first layout pass there is no page to show.
    view.resize(800, 600);
    fill(view, 3);
    QCOMPARE(view.pageCount(), 0);
    QVERIFY(view.scene()->items().isEmpty());
    // Even a call for the page already current runs the layout pass, which is when the three items
    // enter the scene.
    view.gotoPage(0);
    QCOMPARE(view.pageCount(), 1);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 2));

    QGraphicsListView bare(nullptr, false);
    QCOMPARE(bare.scene(), nullptr);
    // Without a scene, items are kept in the list and nothing dereferences the scene.
    bare.addItem(new CountedItem);
    bare.gotoPage(0);
    QCOMPARE(bare.count(), 1);
}

// The minimum is one cell with its padding and border: 120 + 20 + 20 = 160 by 130 + 10 + 10 = 150.
void tst_QGraphicsListView::minimumSize()
{
    QGraphicsListView view;
    QCOMPARE(view.minimumSize(), QSize(160, 150));
    // The fractions of the item size are dropped before the rest is added: 100 + 40 and 80 + 20.
    view.setItemSize(100.9, 80.2);
    QCOMPARE(view.minimumSize(), QSize(140, 100));
    // The padding keeps its fractions until the sum is made: 100 + 1.5 + 3.7 = 105.2 gives 105.
    // Cutting each side first would give 104.
    view.setPadding(1.5, 2.5, 3.7, 4.9);
    QCOMPARE(view.minimumSize(), QSize(105, 87));
    // In height 80 + 7.4 + 60.6 makes exactly 148; with each part cut on its own it would be 146.
    view.setBorder(10, 20, 30, 40.6);
    QCOMPARE(view.minimumSize(), QSize(145, 148));
    // The gaps never count.
    view.setSpacing(500, 500);
    QCOMPARE(view.minimumSize(), QSize(145, 148));
}

// The expected numbers are worked out by hand. The probe is the list index of one item whose
// position is checked, mostly one off the first line and column, so that it covers both the margin
// and the step to the next cell.
void tst_QGraphicsListView::layout_data()
{
    QTest::addColumn<LayoutCase>("setup");
    QTest::addColumn<int>("itemsPerPage");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QPointF>("probePos");

    // Five cells leave 800 - 600 = 200 for four gaps and two margins, each margin worth 20 / 30 of
    // a gap. 200 / (4 + 4 / 3) = 37.5 is cut to a gap of 37, so cells follow each other every 157.
    const double m = 20.0 * 37 / 30; // stretched side margin, 24.667
    const int topLeft = Qt::AlignLeft | Qt::AlignTop;
    LayoutCase c;

    // The height has no slack to share: 600 - 520 = 80 over three gaps and two half gaps gives the
    // set 20 again, hence steps of 150. The width is 2m + 600 + 4 x 37 = 797, less 17.
    QTest::newRow("fit page 0") << c << 20 << 3 << QRectF(0, 0, 780, 600) << topLeft << 0 << 19 << 7
                                << QPointF(m + 157 * 2, 160);
    QTest::newRow("fit page 0 last") << c << 20 << 3 << QRectF(0, 0, 780, 600) << topLeft << 0 << 19
                                     << 19 << QPointF(m + 157 * 4, 460);
    c.page = 2;
    // Page 2 holds items 40 to 44, a single line, so the scene shrinks to a height of 150. Slot 4
    // of the page is the end of that line.
    QTest::newRow("fit page 2") << c << 20 << 3 << QRectF(0, 0, 780, 150) << topLeft << 40 << 44
                                << 44 << QPointF(m + 157 * 4, 10);
    c.page = 0;
    c.count = 3;
    // The gap still comes from the five columns that fit, not from the three items shown: the last
    // item is at m + 2 x 157.
    QTest::newRow("fit short row")
        << c << 20 << 1 << QRectF(0, 0, 466, 150) << topLeft << 0 << 2 << 2 << QPointF(m + 314, 10);
    c = LayoutCase();

    c.orientation = Qt::Vertical;
    // In vertical flow four items go down a column before the next one starts, so item 4 heads the
    // second column. The 17 now comes off the height: 600 becomes 583, and the width stays 797.
    QTest::newRow("vertical fit") << c << 20 << 3 << QRectF(0, 0, 797, 583) << topLeft << 0 << 19
                                  << 4 << QPointF(181.0 + 2.0 / 3, 10);
    QTest::newRow("vertical fit column end")
        << c << 20 << 3 << QRectF(0, 0, 797, 583) << topLeft << 0 << 19 << 3 << QPointF(m, 460);
    c = LayoutCase();

    c.resizeMode = QGraphicsListView::FixedPagePacked;
    c.resizeInfo = { 1, 1, 1, 12 };
    // Twelve items round up to three full lines of five, 15 a page. The gaps keep their set 30 and
    // 20, so slot 6 is at 20 + 150 and 10 + 150.
    QTest::newRow("packed") << c << 15 << 3 << QRectF(0, 0, 783, 450) << topLeft << 0 << 14 << 6
                            << QPointF(170, 160);
    c.resizeMode = QGraphicsListView::FixedPageSpread;
    // The padding stays and the gaps take up the slack: (800 - 40 - 600) / 4 = 40. The same 40 is
    // used between the lines, so slot 6 is at 20 + 160 and 10 + 170.
    QTest::newRow("spread") << c << 15 << 3 << QRectF(0, 0, 783, 490) << topLeft << 0 << 14 << 6
                            << QPointF(180, 180);
    c.resizeMode = QGraphicsListView::FixedPageUniform;
    // Here the page holds exactly 12, in lines of 5, 5 and 2. Gap 37 and margin m apply in both
    // directions, so lines are 167 apart and the height is 2m + 390 + 74 = 513.
    QTest::newRow("uniform") << c << 12 << 4 << QRectF(0, 0, 780, 513) << topLeft << 0 << 11 << 6
                             << QPointF(m + 157, m + 167);
    c.page = 3;
    // The last page has nine items, 36 to 44. Item 44 is slot 8: second line, fourth column.
    QTest::newRow("uniform last page") << c << 12 << 4 << QRectF(0, 0, 780, 346) << topLeft << 36
                                       << 44 << 44 << QPointF(m + 157 * 3, m + 167);
    c = LayoutCase();

    c.orientation = Qt::Vertical;
    c.resizeMode = QGraphicsListView::FixedPageUniform;
    c.resizeInfo = { 1, 1, 1, 12 };
    // The column direction sets the gap: four cells leave 80, which gives a gap of 20 and a margin
    // of 10. Both are used across as well, so three columns are 10 + 360 + 40 + 10 = 420 wide.
    QTest::newRow("vertical uniform")
        << c << 12 << 4 << QRectF(0, 0, 420, 583) << topLeft << 0 << 11 << 5 << QPointF(150, 160);
    c.resizeMode = QGraphicsListView::FixedGrid;
    c.resizeInfo = { 3, 2, 1, 1 };
    // Three items a column and two columns, whatever the view could hold. The scene is the plain
    // sum of cells, gaps and padding: 310 x 450.
    QTest::newRow("vertical fixed grid")
        << c << 6 << 8 << QRectF(0, 0, 310, 450) << topLeft << 0 << 5 << 4 << QPointF(170, 160);
    c.resizeMode = QGraphicsListView::FixedLineItems;
    QTest::newRow("vertical fixed line items")
        << c << 15 << 3 << QRectF(0, 0, 760, 450) << topLeft << 0 << 14 << 4 << QPointF(170, 160);
    c.resizeInfo = { 3, 2, 7, 1 };
    // Five columns would fit, but the minimum of seven wins: 3 x 7 = 21 a page, and the scene
    // grows to 1060, wider than the view.
    QTest::newRow("vertical min lines")
        << c << 21 << 3 << QRectF(0, 0, 1060, 450) << topLeft << 0 << 20 << 20 << QPointF(920, 310);
    c = LayoutCase();

    c.resizeMode = QGraphicsListView::FixedGrid;
    c.resizeInfo = { 3, 2, 1, 1 };
    QTest::newRow("fixed grid") << c << 6 << 8 << QRectF(0, 0, 460, 300) << topLeft << 0 << 5 << 4
                                << QPointF(170, 160);
    c.resizeMode = QGraphicsListView::FixedLineItems;
    // Three items a line are given, and the number of lines comes from the height: four fit in
    // 600, which makes 12 a page.
    QTest::newRow("fixed line items")
        << c << 12 << 4 << QRectF(0, 0, 460, 600) << topLeft << 0 << 11 << 10 << QPointF(170, 460);
    c.resizeInfo = { 3, 2, 6, 1 };
    QTest::newRow("min lines") << c << 18 << 3 << QRectF(0, 0, 460, 900) << topLeft << 0 << 17 << 17
                               << QPointF(320, 760);
    c = LayoutCase();

    // 160 / (4 + 2 * 2/3) is 29.999999999999996 in double precision: the gap truncates to 29.
    c.border = QMarginsF(10, 20, 30, 40);
    // The border leaves 760 x 540, room for three lines. Their slack of 150 over two gaps and two
    // half gaps gives a gap of 50 and a margin of 25, so the second line starts at 25 + 180. The
    // border takes room but does not shift positions.
    QTest::newRow("border stretches both gaps")
        << c << 15 << 3 << QRectF(0, 0, 737, 540) << topLeft << 0 << 14 << 5
        << QPointF(29.0 * 20 / 30, 25 + 180);
    c = LayoutCase();

    c.spacing = QSizeF(0, 0);
    // A margin cannot be scaled by its share of a gap when the gap is 0, so the padding stays at
    // 20 and 10. Six columns by four lines give 24 a page.
    QTest::newRow("no gap keeps margins")
        << c << 24 << 2 << QRectF(0, 0, 743, 540) << topLeft << 0 << 23 << 7 << QPointF(140, 140);
    c = LayoutCase();

    c.padding = QMarginsF(0, 10, 0, 10);
    c.viewSize = QSize(200, 600);
    // One column has no gap to stretch and no margins either, so the slack would be divided by
    // zero. The set spacing stays, and the lines remain 150 apart.
    QTest::newRow("one column without margins keeps the gap")
        << c << 4 << 12 << QRectF(0, 0, 103, 600) << topLeft << 0 << 3 << 1 << QPointF(0, 160);
    c = LayoutCase();

    c.resizeMode = QGraphicsListView::FixedPageSpread;
    c.resizeInfo = { 1, 1, 1, 3 };
    c.viewSize = QSize(300, 600);
    // A single column has no gap between columns to share the slack among, so spacing falls back
    // to the set values and item 1 lies at 10 + 150.
    QTest::newRow("spread single column keeps gaps")
        << c << 3 << 15 << QRectF(0, 0, 143, 450) << topLeft << 0 << 2 << 1 << QPointF(20, 160);
    c = LayoutCase();

    c.count = 1;
    c.rectPos = QGraphicsListView::TopRight;
    // From the right the scene's origin is its top right corner and x runs negative. The 17 comes
    // off the margin at that edge, so the item ends at -(m - 17) and starts 120 further left.
    QTest::newRow("top right one item")
        << c << 20 << 1 << QRectF(-152, 0, 152, 150) << int(Qt::AlignRight | Qt::AlignTop) << 0 << 0
        << 0 << QPointF(-(m - 17) - 120, 10);
    c = LayoutCase();

    c.rectPos = QGraphicsListView::TopRight;
    // Columns are filled from right to left, so slot 6 is one step of 157 left of the first
    // column. Lines still run downwards.
    QTest::newRow("top right") << c << 20 << 3 << QRectF(-780, 0, 780, 600)
                               << int(Qt::AlignRight | Qt::AlignTop) << 0 << 19 << 6
                               << QPointF(-(m - 17) - 120 - 157, 160);
    c.rectPos = QGraphicsListView::BottomLeft;
    // Lines are stacked upwards from a bottom edge at 0: item bottom at -10, its top 130 higher,
    // and the second line another 150 up.
    QTest::newRow("bottom left") << c << 20 << 3 << QRectF(0, -600, 780, 600)
                                 << int(Qt::AlignLeft | Qt::AlignBottom) << 0 << 19 << 6
                                 << QPointF(m + 157, -10 - 130 - 150);
    c.rectPos = QGraphicsListView::BottomRight;
    QTest::newRow("bottom right") << c << 20 << 3 << QRectF(-780, -600, 780, 600)
                                  << int(Qt::AlignRight | Qt::AlignBottom) << 0 << 19 << 6
                                  << QPointF(-(m - 17) - 120 - 157, -10 - 130 - 150);
    c.orientation = Qt::Vertical;
    // In vertical flow the 17 comes off the bottom margin instead: 10 - 17 = -7, which puts the
    // lowest edge of an item at +7.
    QTest::newRow("vertical bottom right")
        << c << 20 << 3 << QRectF(-797, -583, 797, 583) << int(Qt::AlignRight | Qt::AlignBottom)
        << 0 << 19 << 5 << QPointF(-m - 120 - 157, 7 - 130 - 150);
}

// Configures a hidden view, fills it and goes to the page, which also runs the layout. The checks
// then go from the numbers to the scene's content and finally to one exact position.
void tst_QGraphicsListView::layout()
{
    QFETCH(LayoutCase, setup);
    QFETCH(int, itemsPerPage);
    QFETCH(int, pageCount);
    QFETCH(QRectF, sceneRect);
    QFETCH(int, alignment);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, probe);
    QFETCH(QPointF, probePos);

    QGraphicsListView view;
    view.resize(setup.viewSize);
    // Guards the row itself: a request below the view's minimum size would be enlarged, and the
    // expected numbers would belong to another size.
    QCOMPARE(view.size(), setup.viewSize);
    view.setItemSize(setup.itemSize.width(), setup.itemSize.height());
    view.setSpacing(setup.spacing.width(), setup.spacing.height());
    view.setPadding(setup.padding.left(), setup.padding.top(), setup.padding.right(),
                    setup.padding.bottom());
    view.setBorder(setup.border.left(), setup.border.top(), setup.border.right(),
                   setup.border.bottom());
    view.setOrientation(setup.orientation, setup.rectPos);
    view.setResizeMode(QGraphicsListView::ResizeMode(setup.resizeMode));
    view.setResizeInfo(setup.resizeInfo[0], setup.resizeInfo[1], setup.resizeInfo[2],
                       setup.resizeInfo[3]);
    fill(view, setup.count);
    view.gotoPage(setup.page);

    QCOMPARE(view.pageCount(), pageCount);
    QCOMPARE(view.currentPageNum(), setup.page);
    QCOMPARE(view.sceneRect(), sceneRect);
    QCOMPARE(int(view.alignment()), alignment);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, first, last));
    QVERIFY2(near(view.item(probe)->pos(), probePos),
             qPrintable(QStringLiteral("item %1 at (%2, %3)")
                            .arg(probe)
                            .arg(view.item(probe)->pos().x())
                            .arg(view.item(probe)->pos().y())));
    // Items per page shows in where the next page starts.
    if (pageCount > 1) {
        view.gotoPage(1);
        QVERIFY(view.item(itemsPerPage)->scene());
        QVERIFY(!view.item(itemsPerPage - 1)->scene());
    }
    view.clearItems();
}

// Setups that yield no usable grid: a cell of size 0, which would be a divisor, a count of zero or
// less, and modes that have no meaning for the orientation.
void tst_QGraphicsListView::degenerateGrid_data()
{
    QTest::addColumn<int>("resizeMode");
    QTest::addColumn<QSizeF>("itemSize");
    QTest::addColumn<QSizeF>("spacing");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QVector<int>>("resizeInfo");

    const QVector<int> info { 1, 1, 1, 12 };
    QTest::newRow("no cell width, fit") << int(QGraphicsListView::FitToView) << QSizeF(0, 0)
                                        << QSizeF(0, 0) << int(Qt::Horizontal) << info;
    QTest::newRow("no cell width, uniform")
        << int(QGraphicsListView::FixedPageUniform) << QSizeF(0, 0) << QSizeF(0, 0)
        << int(Qt::Horizontal) << info;
    QTest::newRow("no cell width, spread")
        << int(QGraphicsListView::FixedPageSpread) << QSizeF(0, 0) << QSizeF(0, 0)
        << int(Qt::Horizontal) << info;
    QTest::newRow("no cell width, packed")
        << int(QGraphicsListView::FixedPagePacked) << QSizeF(0, 0) << QSizeF(0, 0)
        << int(Qt::Horizontal) << info;
    QTest::newRow("no cell, vertical uniform")
        << int(QGraphicsListView::FixedPageUniform) << QSizeF(0, 0) << QSizeF(0, 0)
        << int(Qt::Vertical) << info;
    QTest::newRow("no cell, vertical fit") << int(QGraphicsListView::FitToView) << QSizeF(0, 0)
                                           << QSizeF(0, 0) << int(Qt::Vertical) << info;
    QTest::newRow("fixed grid without columns")
        << int(QGraphicsListView::FixedGrid) << QSizeF(120, 130) << QSizeF(30, 20)
        << int(Qt::Horizontal) << QVector<int> { 0, 3, 1, 1 };
    QTest::newRow("fixed lines with negative line items")
        << int(QGraphicsListView::FixedLineItems) << QSizeF(120, 130) << QSizeF(30, 20)
        << int(Qt::Vertical) << QVector<int> { -2, 3, 1, 1 };
    QTest::newRow("uniform without page items")
        << int(QGraphicsListView::FixedPageUniform) << QSizeF(120, 130) << QSizeF(30, 20)
        << int(Qt::Horizontal) << QVector<int> { 1, 1, 1, 0 };
    QTest::newRow("vertical spread is no mode")
        << int(QGraphicsListView::FixedPageSpread) << QSizeF(120, 130) << QSizeF(30, 20)
        << int(Qt::Vertical) << info;
    QTest::newRow("vertical packed is no mode")
        << int(QGraphicsListView::FixedPagePacked) << QSizeF(120, 130) << QSizeF(30, 20)
        << int(Qt::Vertical) << info;
    // 7 is no mode but still a value of the enumeration's range.
    QTest::newRow("unknown mode") << 7 << QSizeF(120, 130) << QSizeF(30, 20) << int(Qt::Horizontal)
                                  << info;
}

// The view first gets a valid layout from prepare() and then loses its grid through the setters,
// so state left from the good layout would show up in the checks.
void tst_QGraphicsListView::degenerateGrid()
{
    QFETCH(int, resizeMode);
    QFETCH(QSizeF, itemSize);
    QFETCH(QSizeF, spacing);
    QFETCH(int, orientation);
    QFETCH(QVector<int>, resizeInfo);

    QGraphicsListView view;
    prepare(view, 0);
    view.setResizeInfo(resizeInfo[0], resizeInfo[1], resizeInfo[2], resizeInfo[3]);
    view.setResizeMode(QGraphicsListView::ResizeMode(resizeMode));
    view.setOrientation(Qt::Orientation(orientation), QGraphicsListView::TopLeft);
    view.setItemSize(itemSize.width(), itemSize.height());
    view.setSpacing(spacing.width(), spacing.height());
    fill(view, 30);
    view.gotoPage(1);

    // No grid shows nothing, counts no page, and keeps every item out of the scene.
    QCOMPARE(view.pageCount(), 0);
    QCOMPARE(view.currentPageNum(), 0);
    QVERIFY(view.scene()->items().isEmpty());
    // Editing has to work without a grid too: the list changes, but neither call may bring an item
    // into the scene.
    view.insertItem(0, new CountedItem);
    QGraphicsItem *removed = view.item(3);
    view.removeItem(removed);
    QVERIFY(view.scene()->items().isEmpty());
    QCOMPARE(view.pageCount(), 0);
    delete removed;
    view.clearItems();
}

void tst_QGraphicsListView::valuesBeyondIntRange()
{
    // Sizes the int fields cannot hold saturate instead of overflowing the conversion.
    QGraphicsListView view;
    prepare(view, 5);
    // The NaN matters because it compares false with everything, so a plain range check would let
    // it through to the conversion.
    view.setItemSize(1e12, qQNaN());
    view.setSpacing(-1e15, qInf());
    view.setPadding(1e300, 0, 0, 0);
    view.setBorder(0, 0, 0, -1e300);
    // The padding alone is far beyond any widget, so the minimum ends at Qt's own upper limit for
    // widget sizes.
    QCOMPARE(view.minimumWidth(), QWIDGETSIZE_MAX);
    // Either outcome is accepted for such values, no page or a page with the five items, but not
    // something in between.
    QCOMPARE(topLevelSceneItems(view.scene()),
             view.pageCount() > 0 ? listItems(view, 0, 4) : QSet<QGraphicsItem *>());

    view.setItemSize(120, 130);
    view.setSpacing(30, 20);
    view.setPadding(20, 10, 20, 10);
    view.setBorder(0, 0, 0, 0);
    // The huge minimum had forced the view to grow, and lowering the minimum again does not shrink
    // a widget, so the old size is set by hand.
    view.resize(800, 600);
    QCOMPARE(view.pageCount(), 1);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 4));
}

// Page 0 is full with 20 items, so the next one opens page 1. It has to stay out of the scene,
// while the page count rises at once.
void tst_QGraphicsListView::addAfterPage()
{
    QGraphicsListView view;
    QList<QGraphicsItem *> items;
    prepare(view, 20, &items);
    QCOMPARE(view.pageCount(), 1);
    auto extra = new CountedItem;
    view.addItem(extra);
    QCOMPARE(extra->scene(), nullptr);
    QCOMPARE(view.pageCount(), 2);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 19));
}

// An insertion before the shown page moves each later item up by one index. On page 1 one item
// therefore leaves at the end and one from page 0 enters at the front, in the first cell.
void tst_QGraphicsListView::insertBeforePage()
{
    QGraphicsListView view;
    QList<QGraphicsItem *> items;
    prepare(view, 45, &items);
    view.gotoPage(1);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));

    auto x = new CountedItem;
    view.insertItem(0, x);
    QCOMPARE(x->scene(), nullptr);
    QCOMPARE(items.at(39)->scene(), nullptr); // now at 40
    QCOMPARE(items.at(19)->scene(), view.scene()); // now at 20
    QCOMPARE(view.item(20), items.at(19));
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));
    QVERIFY(near(items.at(19)->pos(), QPointF(20.0 * 37 / 30, 10)));
    QCOMPARE(view.pageCount(), 3);
}

// The reverse shift: items after index 5 move down by one. The old item 20 drops to page 0, and
// the old item 40 enters as slot 19, in the fourth line and fifth column.
void tst_QGraphicsListView::removeBeforePage()
{
    QGraphicsListView view;
    QList<QGraphicsItem *> items;
    prepare(view, 45, &items);
    view.gotoPage(1);

    QGraphicsItem *removed = view.item(5);
    view.removeItem(removed);
    QCOMPARE(view.count(), 44);
    QCOMPARE(items.at(40)->scene(), view.scene());
    QCOMPARE(items.at(20)->scene(), nullptr);
    QCOMPARE(removed->scene(), nullptr);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));
    QVERIFY(near(items.at(40)->pos(), QPointF(20.0 * 37 / 30 + 157 * 4, 460)));
    // The view no longer owns a removed item, so the test deletes it.
    delete removed;
}

void tst_QGraphicsListView::removeLastItemOfLastPage()
{
    QGraphicsListView view;
    prepare(view, 41);
    view.gotoPage(2);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 40, 40));

    QGraphicsItem *last = view.item(40);
    // 41 items had one on page 2. With 40 left that page is gone, and the view has to show page 1
    // in full rather than an empty scene.
    view.removeItem(last);
    QCOMPARE(view.currentPageNum(), 1);
    QCOMPARE(view.pageCount(), 2);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));
    delete last;

    // Removing an earlier item while the page vanishes as well.
    view.addItem(new CountedItem);
    view.gotoPage(2);
    QGraphicsItem *earlier = view.item(0);
    // The shown page vanishes although its own item is not the one removed: the old item 40 moves
    // to index 39 and so to the end of page 1.
    view.removeItem(earlier);
    QCOMPARE(view.currentPageNum(), 1);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));
    delete earlier;
}

// The view falls from page 2 to page 1 once 40 items are left, and ends with 35. The 30 added
// later make four pages, but the view does not go back to page 2 by itself.
void tst_QGraphicsListView::pageLoweredStaysLowered()
{
    QGraphicsListView view;
    prepare(view, 45);
    view.gotoPage(2);
    QList<QGraphicsItem *> taken;
    for (int i = 0; i < 10; ++i) {
        taken.append(view.item(0));
        view.removeItem(view.item(0));
    }
    QCOMPARE(view.currentPageNum(), 1);
    fill(view, 30);
    QCOMPARE(view.currentPageNum(), 1);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 20, 39));
    qDeleteAll(taken);
}

void tst_QGraphicsListView::randomEditsKeepOnlyThePageInScene()
{
    // Every list operation, in random order, against a plain model of the pages.
    QGraphicsListView view;
    prepare(view, 0);
    // A fixed seed, and an engine whose output the C++ standard defines, so a failing step comes
    // again at the same place.
    std::mt19937 random(20261222u);
    QList<QGraphicsItem *> handedBack;
    int expectedPage = 0;
    const double margin = 20.0 * 37 / 30;
    for (int step = 0; step < 600; ++step) {
        const int count = view.count();
        // Adding and inserting take three of the seven cases and removing two, so the list grows
        // on average and reaches several pages.
        switch (random() % 7) {
        case 0:
        case 1:
            view.addItem(new CountedItem);
            break;
        case 2:
            // The modulus is count + 1 because inserting at index count is valid and appends. It
            // also avoids a modulus of 0 on an empty list.
            view.insertItem(int(random() % uint(count + 1)), new CountedItem);
            break;
        case 3:
        case 4:
            if (count > 0) {
                QGraphicsItem *item = view.item(int(random() % uint(count)));
                view.removeItem(item);
                handedBack.append(item);
            }
            break;
        case 5:
            // Gives -1 to 4, so requests fall below the first page and often past the last one.
            expectedPage = int(random() % 6) - 1;
            view.gotoPage(expectedPage);
            break;
        case 6:
            // Clears in about one of 56 steps; more often, and the list would seldom grow past its
            // first page.
            if (random() % 8 == 0)
                view.clearItems();
            break;
        }
        // Rounds up to whole pages of 20: 41 items give 60 / 20 = 3, and none give 19 / 20 = 0.
        const int pages = (view.count() + 19) / 20;
        QCOMPARE(view.pageCount(), pages);
        // The model clamps after each step and keeps the clamped value, since a page once lowered
        // does not rise again. The inner qMax holds the upper bound at 0 for an empty list.
        expectedPage = qBound(0, expectedPage, qMax(pages - 1, 0));
        QCOMPARE(view.currentPageNum(), expectedPage);
        const int first = expectedPage * 20;
        // For an empty list this is -1, so the expected set is empty and the loop below does not
        // run.
        const int last = qMin(first + 20, view.count()) - 1;
        QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, first, last));
        for (int i = first; i <= last; ++i) {
            const int slot = i - first;
            QVERIFY(near(view.item(i)->pos(),
                         QPointF(margin + 157 * (slot % 5), 10 + 150 * (slot / 5))));
        }
    }
    qDeleteAll(handedBack);
}

// Counts notifications instead of measuring time, so the cost of a page flip on a long list is
// checked the same way on any machine.
void tst_QGraphicsListView::pageWorkTouchesOnePage()
{
    QGraphicsListView view;
    prepare(view, 0);
    for (int i = 0; i < 5000; ++i) {
        auto item = new TracedItem;
        // Without this flag Qt does not report position changes, and the checks on moves would see
        // 0.
        item->setFlag(QGraphicsItem::ItemSendsGeometryChanges);
        view.addItem(item);
    }
    TracedItem::moves = 0;
    TracedItem::sceneChanges = 0;
    view.gotoPage(120);
    // Twenty items leave, twenty enter and are placed: nothing else of the list is touched.
    QCOMPARE(TracedItem::sceneChanges, 40);
    QCOMPARE(TracedItem::moves, 20);

    TracedItem::moves = 0;
    TracedItem::sceneChanges = 0;
    view.addItem(new TracedItem);
    QCOMPARE(TracedItem::sceneChanges, 0);
    QCOMPARE(TracedItem::moves, 0);
    // The 5000 items fill exactly 250 pages, so the added one opens page 251, far from the shown
    // page 120.
    QCOMPARE(view.pageCount(), 251);

    TracedItem::moves = 0;
    // The gap stays 37 but the margin becomes 20 x 37 / 31, so each of the twenty shown items
    // moves once.
    view.setSpacing(31, 20); // a layout pass
    QCOMPARE(TracedItem::moves, 20);
}

// The view places the corner of the bounding rectangle on the cell, not the item's origin. For a
// rectangle from (-60, -65) the position is the cell plus (60, 65); for one from (5, 7) it is the
// cell minus that.
void tst_QGraphicsListView::boundingRectStartsAtTheCell()
{
    QGraphicsListView view;
    prepare(view, 0);
    view.addItem(new CountedItem(QRectF(-60, -65, 120, 130)));
    view.addItem(new CountedItem(QRectF(5, 7, 40, 40)));
    const double margin = 20.0 * 37 / 30;
    QVERIFY(near(view.item(0)->pos(), QPointF(margin + 60, 10 + 65)));
    QVERIFY(near(view.item(1)->pos(), QPointF(margin + 157 - 5, 10 - 7)));
}

void tst_QGraphicsListView::itemIndexBounds()
{
    QGraphicsListView view;
    QList<QGraphicsItem *> items;
    prepare(view, 3, &items);
    // Reading outside the list gives null, while inserting outside it, further down, is clamped to
    // the nearest end.
    QCOMPARE(view.item(-1), nullptr);
    QCOMPARE(view.item(3), nullptr);
    QCOMPARE(view.item(2), items.at(2));
    QCOMPARE(view.indexOf(items.at(1)), 1);
    QCOMPARE(view.indexOf(nullptr), -1);

    auto front = new CountedItem;
    view.insertItem(-5, front);
    QCOMPARE(view.indexOf(front), 0);
    auto back = new CountedItem;
    view.insertItem(99, back);
    // Four items are in the list by now, so 99 is clamped to 4, the end.
    QCOMPARE(view.indexOf(back), 4);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 4));

    auto stranger = new CountedItem;
    view.removeItem(stranger); // not listed: nothing happens
    QCOMPARE(view.count(), 5);
    delete stranger;
}

void tst_QGraphicsListView::gotoPageClamps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("expected");
    QTest::newRow("negative") << 45 << -3 << 0;
    QTest::newRow("past the end") << 45 << 99 << 2;
    QTest::newRow("middle") << 45 << 1 << 1;
    // With no items the expected range is 0 to -1, which listItems() turns into an empty set.
    QTest::newRow("empty list") << 0 << 1 << 0;
}

void tst_QGraphicsListView::gotoPageClamps()
{
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(int, expected);
    QGraphicsListView view;
    prepare(view, 0);
    fill(view, count);
    view.gotoPage(page);
    QCOMPARE(view.currentPageNum(), expected);
    const int first = expected * 20;
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, first, qMin(first + 20, count) - 1));
}

void tst_QGraphicsListView::clearItems()
{
    QGraphicsListView view;
    prepare(view, 45);
    view.gotoPage(2);
    view.clearItems();
    // Page 2 showed just five of the 45 items. Deleting what the scene holds would leave 40 alive,
    // so the view must go through its list.
    QCOMPARE(s_liveItems, 0);
    QCOMPARE(view.count(), 0);
    QCOMPARE(view.pageCount(), 0);
    QCOMPARE(view.currentPageNum(), 0);
    QVERIFY(view.scene()->items().isEmpty());
}

void tst_QGraphicsListView::clearItemsLater()
{
    QGraphicsListView view;
    prepare(view, 0);
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 30; ++i) {
        // Odd indexes get a QGraphicsObject and even ones a plain item, so both kinds are found on
        // the shown page and on the hidden one.
        QGraphicsItem *item =
            i % 2 ? static_cast<QGraphicsItem *>(new CountedObject) : new CountedItem;
        view.addItem(item);
        items.append(item);
    }
    view.clearItemsLater();
    view.clearItemsLater(); // a second call schedules nothing twice
    // The list is empty straight away, while the 30 items live on until the event loop runs.
    QCOMPARE(view.count(), 0);
    QCOMPARE(view.pageCount(), 0);
    QCOMPARE(s_liveItems, 30);
    // The old page stays on screen until the event loop deletes it.
    QCOMPARE(topLevelSceneItems(view.scene()),
             QSet<QGraphicsItem *>(items.begin(), items.begin() + 20));
    // Spins the event loop until the items are gone. The ten that were never in the scene have to
    // go as well.
    QTRY_COMPARE(s_liveItems, 0);
    QVERIFY(view.scene()->items().isEmpty());
}

void tst_QGraphicsListView::duplicateEntryDeletedOnce()
{
    QGraphicsListView view;
    prepare(view, 0);
    // Nothing stops a caller from listing an item twice. Clearing must then delete it once; a
    // second delete would touch freed memory.
    auto twice = new CountedItem;
    fill(view, 3);
    view.addItem(twice);
    view.addItem(twice);
    view.clearItems();
    QCOMPARE(s_liveItems, 0);

    auto again = new CountedItem;
    view.addItem(again);
    fill(view, 2);
    view.addItem(again);
    // Removal takes out both entries. If one stayed, the list would keep a pointer to an item that
    // the caller goes on to delete.
    view.removeItem(again);
    QCOMPARE(view.count(), 2);
    QCOMPARE(again->scene(), nullptr);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 1));
    delete again;
}

// The view dies with 45 items waiting for deletion and five new ones in the list, and has to
// account for both groups.
void tst_QGraphicsListView::destructorDeletesItems()
{
    {
        QGraphicsListView view;
        view.resize(800, 600);
        view.gotoPage(0); // the first layout pass
        fill(view, 45);
        view.gotoPage(1);
        view.clearItemsLater(); // deletion still pending when the view dies
        fill(view, 5);
    }
    // No event loop runs here, so deletions that were merely posted are carried out by hand before
    // counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(s_liveItems, 0);
}

// The removed item stays alive and belongs to the caller, so clearing deletes the other four and
// leaves one.
void tst_QGraphicsListView::removeItemHandsBack()
{
    QGraphicsListView view;
    prepare(view, 5);
    QGraphicsItem *item = view.item(2);
    view.removeItem(item);
    QCOMPARE(s_liveItems, 5);
    QCOMPARE(item->scene(), nullptr);
    QCOMPARE(view.indexOf(item), -1);
    view.clearItems();
    QCOMPARE(s_liveItems, 1);
    delete item;
}

void tst_QGraphicsListView::childItemsStayAttached()
{
    QGraphicsListView view;
    prepare(view, 25);
    auto child = new CountedItem(QRectF(0, 0, 10, 10));
    // The child is not an entry of the list. Its parent carries it in and out of the scene and
    // deletes it in the end.
    child->setParentItem(view.item(3));
    // A page flip takes the top-level items out, their children along, without complaints.
    static QStringList warnings;
    warnings.clear();
    // A message handler is a plain function pointer, so the lambda cannot capture anything. That
    // is why the list of warnings is static, and why it is cleared first.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtWarningMsg)
                warnings.append(message);
        });
    view.gotoPage(1);
    view.gotoPage(0);
    // Put back before the first comparison, since a failing QCOMPARE returns at once and would
    // leave the handler installed for later tests.
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList());
    QCOMPARE(child->parentItem(), view.item(3));
    QCOMPARE(child->scene(), view.scene());
}

// A refresh leaves just the page's items at the top level of the scene. An item that the host
// added itself is taken out but not deleted, so it still belongs to the host.
void tst_QGraphicsListView::hostItemTakenOutOnRefresh()
{
    QGraphicsListView view;
    prepare(view, 3);
    auto foreign = new CountedItem;
    view.scene()->addItem(foreign);
    view.gotoPage(0);
    QCOMPARE(foreign->scene(), nullptr);
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 2));
    delete foreign;
}

void tst_QGraphicsListView::embeddedWidgets()
{
    RecordingListView view;
    prepare(view, 0);
    // A size unlike the default and unlike the label's 60 x 40, so the check on the inserted proxy
    // shows where its rectangle comes from.
    view.setItemSize(100, 90);
    fill(view, 2);

    auto added = new QLabel(QStringLiteral("added"));
    added->resize(60, 40);
    QGraphicsProxyWidget *addedProxy = view.addWidget(added, Qt::WindowFlags());
    QCOMPARE(addedProxy->widget(), added);
    QCOMPARE(view.indexOf(addedProxy), 2);
    QCOMPARE(addedProxy->scene(), view.scene());
    // An added widget keeps its own size: the proxy gets no rectangle beforehand and takes over
    // the label's 60 x 40.
    QVERIFY(static_cast<RecordingProxy *>(addedProxy)->firstGeometry.isNull());
    QCOMPARE(addedProxy->size(), QSizeF(60, 40));
    QCOMPARE(added->styleSheet(), QString()); // no sheet set yet
    // The window brush is fully transparent but still a solid pattern. With auto fill on, the
    // proxy paints that brush behind the widget.
    QCOMPARE(addedProxy->palette().brush(QPalette::Active, QPalette::Window).color(),
             QColor(0, 0, 0, 0));
    QCOMPARE(addedProxy->palette().brush(QPalette::Disabled, QPalette::Window).style(),
             Qt::SolidPattern);
    QVERIFY(addedProxy->autoFillBackground());

    const QString sheet = QStringLiteral("QLabel { color: red; }");
    // Reaches the widgets already listed, and those that come later, as the inserted label shows.
    view.setWidgetStyleSheet(sheet);
    QCOMPARE(added->styleSheet(), sheet);

    auto inserted = new QLabel(QStringLiteral("inserted"));
    QGraphicsProxyWidget *insertedProxy = view.insertWidget(1, inserted, Qt::WindowFlags());
    // Unlike an added one, an inserted proxy gets a rectangle of the item size before its widget
    // is embedded.
    QCOMPARE(static_cast<RecordingProxy *>(insertedProxy)->firstGeometry, QRectF(0, 0, 100, 90));
    QCOMPARE(insertedProxy->widget(), inserted);
    QCOMPARE(view.indexOf(insertedProxy), 1);
    QCOMPARE(inserted->styleSheet(), sheet);
    QVERIFY(insertedProxy->autoFillBackground());
    QCOMPARE(topLevelSceneItems(view.scene()), listItems(view, 0, 3));

    QPointer<QLabel> guard(inserted);
    view.clearItems();
    QVERIFY(guard.isNull()); // the proxy owns its widget
}

void tst_QGraphicsListView::widgetStyleSheetReachesEveryPage()
{
    QGraphicsListView view;
    prepare(view, 25);
    auto late = new QLabel;
    view.addWidget(late, Qt::WindowFlags());
    QCOMPARE(view.pageCount(), 2);
    // The label is item 25, on page 1 and outside the scene, so the sheet must be passed on
    // through the list and not through the scene's items.
    QCOMPARE(view.item(25)->scene(), nullptr);
    view.setWidgetStyleSheet(QStringLiteral("QLabel { border: 1px solid blue; }"));
    QCOMPARE(late->styleSheet(), QStringLiteral("QLabel { border: 1px solid blue; }"));
    // An empty but non-null sheet is given as well; a null one is not.
    view.setWidgetStyleSheet(QLatin1String(""));
    auto next = new QLabel;
    next->setStyleSheet(QStringLiteral("QLabel { margin: 2px; }"));
    view.addWidget(next, Qt::WindowFlags());
    QCOMPARE(next->styleSheet(), QString(QLatin1String("")));
    view.setWidgetStyleSheet(QString());
    auto unstyled = new QLabel;
    unstyled->setStyleSheet(QStringLiteral("QLabel { margin: 2px; }"));
    view.addWidget(unstyled, Qt::WindowFlags());
    QCOMPARE(unstyled->styleSheet(), QStringLiteral("QLabel { margin: 2px; }"));
}

void tst_QGraphicsListView::setSelectSceneKeepsItems()
{
    QGraphicsListView view;
    prepare(view, 30);
    view.gotoPage(1);
    // Turns null when the view's own scene is deleted, which happens as soon as another scene
    // takes over.
    QPointer<QGraphicsScene> old(view.scene());
    // Owns the new scene and is declared after the view, so the scene dies first at the end of the
    // test. The view does not take over a scene that already has a parent.
    QObject owner;
    auto replacement = new QGraphicsSelectScene(&owner);
    auto stray = new CountedItem;
    replacement->addItem(stray);

    view.setSelectScene(replacement);
    QVERIFY(old.isNull());
    // The 30 list items and the stray one survive the change. The stray item is no longer in the
    // scene, as just the current page is, and the test deletes it.
    QCOMPARE(s_liveItems, 31);
    QCOMPARE(view.scene(), replacement);
    QCOMPARE(replacement->parent(), &owner);
    QCOMPARE(replacement->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(topLevelSceneItems(replacement), listItems(view, 20, 29));

    view.setSelectScene(replacement); // the scene in use: nothing happens
    QCOMPARE(view.scene(), replacement);
    view.clearItems();
    QCOMPARE(s_liveItems, 1);
    delete stray;
}

void tst_QGraphicsListView::selectionChangedRelayed()
{
    QGraphicsListView view;
    prepare(view, 3);
    // Items can be selected just with this flag; without it setSelected() does nothing and no
    // signal would come.
    for (int i = 0; i < 3; ++i)
        view.item(i)->setFlag(QGraphicsItem::ItemIsSelectable);
    QSignalSpy spy(&view, &QGraphicsListView::selectionChanged);
    view.item(1)->setSelected(true);
    QCOMPARE(spy.count(), 1);

    QObject owner;
    auto replacement = new QGraphicsSelectScene(&owner);
    view.setSelectScene(replacement);
    // Moving the page to another scene may itself change the selection, so the spy starts again
    // from zero.
    spy.clear();
    view.item(2)->setSelected(true);
    QCOMPARE(spy.count(), 1);

    // The mode is passed on to the scene in use, which is now the replacement.
    view.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    QCOMPARE(replacement->selectionMode(), QGraphicsSelectScene::SingleSelection);
}

void tst_QGraphicsListView::sceneDestroyedFirst()
{
    // A host scene whose parent dies before the view: the list keeps its items.
    auto owner = std::make_unique<QObject>();
    QGraphicsListView view;
    prepare(view, 0);
    view.setSelectScene(new QGraphicsSelectScene(owner.get()));
    fill(view, 25);
    owner.reset();
    // A QGraphicsScene deletes the items it still holds when it dies. All 25 being alive shows
    // that the shown page had left the scene before that.
    QCOMPARE(s_liveItems, 25);
    QCOMPARE(view.scene(), nullptr);
    // From here on the view has no scene. Paging, adding, removing and setting the mode have to
    // work on the list alone, and one added and one removed leave 25.
    view.gotoPage(1);
    view.addItem(new CountedItem);
    QGraphicsItem *taken = view.item(0);
    view.removeItem(taken);
    delete taken;
    view.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    QCOMPARE(view.count(), 25);
}

// A graphics object and a plain item are deleted in different ways, and the scene must forget its
// current item in both cases.
void tst_QGraphicsListView::currentItemDeletedLaterIsForgotten_data()
{
    QTest::addColumn<bool>("graphicsObject");
    QTest::newRow("graphics object") << true;
    QTest::newRow("plain item") << false;
}

// The item becomes current after clearItemsLater() has returned, so whatever that call does to the
// scene cannot help. The current item has to be dropped at the deletion itself.
void tst_QGraphicsListView::currentItemDeletedLaterIsForgotten()
{
    QFETCH(bool, graphicsObject);
    QGraphicsListView view;
    prepare(view, 0);
    auto scene = static_cast<QGraphicsSelectScene *>(view.scene());
    QGraphicsItem *item =
        graphicsObject ? static_cast<QGraphicsItem *>(new CountedObject) : new CountedItem;
    view.addItem(item);
    view.clearItemsLater();

    // The old page is still shown, so its item can become current before it is deleted.
    scene->setCurrentItem(item);
    QCOMPARE(scene->currentItem(), item);
    QTRY_COMPARE(s_liveItems, 0);
    QCOMPARE(scene->currentItem(), nullptr);
}

void tst_QGraphicsListView::deletedCurrentItemIsForgotten()
{
    QGraphicsListView view;
    prepare(view, 0);
    view.show();
    // Waits until the window is on screen, as the mouse clicks below are sent to its viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto scene = static_cast<QGraphicsSelectScene *>(view.scene());
    fill(view, 3);
    view.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    view.item(0)->setFlag(QGraphicsItem::ItemIsSelectable);
    scene->setCurrentItem(view.item(0));

    // The view deletes its current item: the scene must never touch it again.
    view.clearItems();
    QCOMPARE(scene->currentItem(), nullptr);
    // A click on empty space makes the scene deal with its selection. A stale pointer to the
    // deleted item would be used at this point.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));

    // Handing back the current item drops it as well.
    fill(view, 2);
    scene->setCurrentItem(view.item(1));
    QGraphicsItem *handed = view.item(1);
    view.removeItem(handed);
    QCOMPARE(scene->currentItem(), nullptr);
    delete handed;

    // A host item deleted behind the scene's back is never dereferenced either.
    auto foreign = new CountedItem;
    foreign->setFlag(QGraphicsItem::ItemIsSelectable);
    scene->addItem(foreign);
    scene->setCurrentItem(foreign);
    // Deleted directly, without the view or a call to the scene's removeItem(), so neither is told
    // beforehand.
    delete foreign;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    QVERIFY(scene->selectedItems().isEmpty());
    view.clearItems();
}

// The step grows with the distance past the edge: 1 and 3 pixels give 1, 5 and 7 give 3, 10 and 12
// give 5. The sign follows the side, and the two axes are independent.
void tst_QGraphicsListView::autoScroll_data()
{
    QTest::addColumn<QPoint>("overshoot");
    QTest::addColumn<int>("stepX");
    QTest::addColumn<int>("stepY");
    QTest::newRow("12 right") << QPoint(12, 0) << 5 << 0;
    QTest::newRow("3 left") << QPoint(-3, 0) << -1 << 0;
    QTest::newRow("7 left") << QPoint(-7, 0) << -3 << 0;
    QTest::newRow("1 below") << QPoint(0, 1) << 0 << 1;
    QTest::newRow("5 above, 10 right") << QPoint(10, -5) << 5 << -3;
}

// Presses on empty space, drags past the edge and lets the timer scroll at least three times on
// each axis concerned. The recorded bar values are then turned into single steps.
void tst_QGraphicsListView::autoScroll()
{
    QFETCH(QPoint, overshoot);
    QFETCH(int, stepX);
    QFETCH(int, stepY);

    ScrollFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QGraphicsListView &view = *f.view;
    QWidget &window = f.window;
    QScrollBar *horizontal = view.horizontalScrollBar();
    QScrollBar *vertical = view.verticalScrollBar();
    // The bars start at 500 and need free range on both sides, or a step would be cut at an end
    // and look too small.
    QVERIFY(horizontal->maximum() > 1000);
    QVERIFY(vertical->maximum() > 1000);
    horizontal->setValue(500);
    vertical->setValue(500);

    // A band press: between the cells of the fixed grid there is empty space.
    QWindow *handle = window.windowHandle();
    const QPoint pressAt = view.viewport()->mapTo(&window, view.mapFromScene(QPointF(600, 600)));
    // Cells start at 20 + 150k and are 120 wide, so 590 to 620 is free; in height 590 to 610 is.
    // The point (600, 600) is therefore between items.
    QVERIFY(!view.scene()->itemAt(QPointF(600, 600), QTransform()));
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, pressAt);
    // The overshoot counts from the view's own size, in viewport coordinates.
    QPoint target;
    // An axis without overshoot gets 100, well inside the view, so it must not scroll.
    target.setX(overshoot.x() > 0 ? view.width() + overshoot.x()
                                  : (overshoot.x() < 0 ? overshoot.x() : 100));
    target.setY(overshoot.y() > 0 ? view.height() + overshoot.y()
                                  : (overshoot.y() < 0 ? overshoot.y() : 100));
    QSignalSpy xSpy(horizontal, &QScrollBar::valueChanged);
    QSignalSpy ySpy(vertical, &QScrollBar::valueChanged);
    QTest::mouseMove(handle, view.viewport()->mapTo(&window, target));
    QVERIFY(hasScrollTimer(&view));
    // With a timer of 100 ms three ticks take about 300 ms; the 5000 is just an upper limit for
    // slow machines.
    QTRY_VERIFY_WITH_TIMEOUT((stepX == 0 || xSpy.count() >= 3) && (stepY == 0 || ySpy.count() >= 3),
                             5000);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                        view.viewport()->mapTo(&window, target));
    // Every tick moves by one whole step in the direction of the overshoot.
    const auto steps = [](const QSignalSpy &spy) {
        // Each bar value minus the one before it, starting from the 500 set above: 505, 510 and
        // 515 become 5, 5 and 5.
        QVector<int> result;
        int previous = 500;
        for (const QList<QVariant> &change : spy) {
            result.append(change.at(0).toInt() - previous);
            previous = change.at(0).toInt();
        }
        return result;
    };
    const QVector<int> xSteps = steps(xSpy);
    const QVector<int> ySteps = steps(ySpy);
    // The number of ticks is not fixed, so the expected list is as long as the recorded one and
    // filled with the step.
    QCOMPARE(xSteps, QVector<int>(xSteps.count(), stepX));
    QCOMPARE(ySteps, QVector<int>(ySteps.count(), stepY));
    // Needed besides the comparison above, because two empty lists are equal: an axis that should
    // move must have moved, and the other must not.
    QCOMPARE(xSteps.isEmpty(), stepX == 0);
    QCOMPARE(ySteps.isEmpty(), stepY == 0);
    // The release ends the timer; if it went on, the view would keep scrolling without a press.
    QVERIFY(!hasScrollTimer(&view));
    view.clearItems();
}

void tst_QGraphicsListView::noAutoScrollWithoutPress()
{
    ScrollFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QGraphicsListView &view = *f.view;
    QWidget &window = f.window;
    QWindow *handle = window.windowHandle();
    // x = 450 is 50 past the right edge of the 400 wide view, a distance that would scroll during
    // a press.
    QTest::mouseMove(handle, view.viewport()->mapTo(&window, QPoint(450, 100)));
    QVERIFY(!hasScrollTimer(&view));

    // A single-selection press is done at once: nothing is in progress to scroll for.
    view.setSelectionMode(QGraphicsSelectScene::SingleSelection);
    // The point (50, 50) lies on the first item, which covers 20 to 140 by 10 to 140, so this
    // press selects and starts no band.
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier,
                      view.viewport()->mapTo(&window, QPoint(50, 50)));
    QTest::mouseMove(handle, view.viewport()->mapTo(&window, QPoint(450, 100)));
    QVERIFY(!hasScrollTimer(&view));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier,
                        view.viewport()->mapTo(&window, QPoint(450, 100)));
    view.clearItems();
}

// Creates the QApplication and runs the slots above, with init() and cleanup() around each of
// them.
QTEST_MAIN(tst_QGraphicsListView)
#include "tst_qgraphicslistview.moc"
