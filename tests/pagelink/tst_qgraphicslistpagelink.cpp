// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QGraphicsListPageLink>
#include <QGraphicsListView>
#include <QPageNumberBar>

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

class Item : public QGraphicsItem
{
public:
    QRectF boundingRect() const override { return QRectF(0, 0, 120, 130); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }
};

// Opens the bar's buttons to the tests.
class PageNumberBar : public QPageNumberBar
{
public:
    using QPageNumberBar::pageButton;
    using QPageNumberBar::QPageNumberBar;
};

// A list of 45 items in 800 x 600 (20 a page, 3 pages) and a bar below it, shown, so that a
// resize of the list reaches it at once.
struct Fixture
{
    Fixture() : list(new QGraphicsListView(&window)), bar(new PageNumberBar(&window))
    {
        window.resize(1700, 1400);
        list->setGeometry(0, 0, 800, 600);
        bar->setGeometry(0, 1300, 800, 40);
        window.show();
        for (int i = 0; i < 45; ++i)
            list->addItem(new Item);
    }
    void click(QPageNumberBar::PageButton button)
    {
        QTest::mouseClick(bar->pageButton(button), Qt::LeftButton);
    }
    void enterPage(int page)
    {
        auto *field = bar->findChild<QSpinBox *>();
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, QString::number(page));
        QTest::keyClick(field, Qt::Key_Return);
    }
    QWidget window;
    QGraphicsListView *list;
    PageNumberBar *bar;
};

// The bar's numbers: record count, records per page, page (1-based), page count.
struct BarNumbers
{
    uint records;
    uint perPage;
    uint page;
    uint pages;
    bool operator==(const BarNumbers &other) const
    {
        return records == other.records && perPage == other.perPage && page == other.page &&
            pages == other.pages;
    }
};

BarNumbers numbersOf(QPageNumberBar *bar)
{
    return BarNumbers { bar->recordCount(), bar->pageMaxItemCount(), bar->pageNum(),
                        bar->pageCount() };
}

using Change = std::function<void(QGraphicsListView *)>;

// What a host tears down from inside a paging signal.
enum class Teardown { List, ListLater, BarLater, ListAndBarLater };

} // namespace

namespace QTest {
template<> char *toString(const BarNumbers &numbers)
{
    return qstrdup(QByteArray("records ") + QByteArray::number(numbers.records) + ", per page " +
                   QByteArray::number(numbers.perPage) + ", page " +
                   QByteArray::number(numbers.page) + " of " + QByteArray::number(numbers.pages));
}
} // namespace QTest

Q_DECLARE_METATYPE(BarNumbers)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Teardown)

class tst_QGraphicsListPageLink : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkShowsTheList();
    void barFollowsTheList_data();
    void barFollowsTheList();
    void barMovesTheList();
    void moveTheListCannotMake();
    void linkedBeforeTheFirstLayout();
    void barDestroyedFirst();
    void listDestroyedFirst();
    void deletedLinkLinksNothing();
    void hostDeletesFromSignal_data();
    void hostDeletesFromSignal();
};

void tst_QGraphicsListPageLink::linkShowsTheList()
{
    Fixture fixture;
    fixture.list->gotoPage(1);
    auto *link = new QGraphicsListPageLink(fixture.list, fixture.bar);
    QCOMPARE(link->parent(), fixture.list);
    QCOMPARE(link->listView(), fixture.list);
    QCOMPARE(link->pageNumberBar(), fixture.bar);
    // The list's page 1 is the bar's page 2.
    QCOMPARE(numbersOf(fixture.bar), (BarNumbers { 45, 20, 2, 3 }));
}

void tst_QGraphicsListPageLink::barFollowsTheList_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Change>("change");
    QTest::addColumn<BarNumbers>("expected");

    QTest::newRow("gotoPage") << 0 << Change([](QGraphicsListView *l) { l->gotoPage(2); })
                              << BarNumbers { 45, 20, 3, 3 };
    QTest::newRow("gotoPage 0") << 2 << Change([](QGraphicsListView *l) { l->gotoPage(0); })
                                << BarNumbers { 45, 20, 1, 3 };
    QTest::newRow("add within the last page")
        << 1 << Change([](QGraphicsListView *l) { l->addItem(new Item); })
        << BarNumbers { 46, 20, 2, 3 };
    QTest::newRow("insert that opens a page") << 2 << Change([](QGraphicsListView *l) {
        for (int i = 0; i < 16; ++i)
            l->insertItem(0, new Item);
    }) << BarNumbers { 61, 20, 3, 4 };
    QTest::newRow("remove the last page") << 2 << Change([](QGraphicsListView *l) {
        while (l->count() > 40) {
            QGraphicsItem *item = l->item(l->count() - 1);
            l->removeItem(item);
            delete item;
        }
    }) << BarNumbers { 40, 20, 2, 2 };
    QTest::newRow("clearItems") << 1 << Change([](QGraphicsListView *l) { l->clearItems(); })
                                << BarNumbers { 0, 20, 0, 0 };
    QTest::newRow("resize to one page")
        << 2 << Change([](QGraphicsListView *l) { l->setGeometry(0, 0, 1600, 1200); })
        << BarNumbers { 45, 80, 1, 1 };
    QTest::newRow("spacing that keeps the page count")
        << 2 << Change([](QGraphicsListView *l) { l->setSpacing(60, 20); })
        << BarNumbers { 45, 16, 3, 3 };
    QTest::newRow("resize mode") << 1 << Change([](QGraphicsListView *l) {
        l->setResizeMode(QGraphicsListView::FixedGrid);
    }) << BarNumbers { 45, 1, 2, 45 };
    // A list without a page shows no records; the bar keeps its last records per page.
    QTest::newRow("no flow") << 1 << Change([](QGraphicsListView *l) {
        l->setOrientation(Qt::Orientation(0), QGraphicsListView::TopLeft);
    }) << BarNumbers { 0, 20, 0, 0 };
}

void tst_QGraphicsListPageLink::barFollowsTheList()
{
    QFETCH(int, page);
    QFETCH(Change, change);
    QFETCH(BarNumbers, expected);

    Fixture fixture;
    fixture.list->gotoPage(page);
    new QGraphicsListPageLink(fixture.list, fixture.bar);
    QSignalSpy moves(fixture.bar, &QPageNumberBar::pageNumEditChanged);

    change(fixture.list);

    QCOMPARE(numbersOf(fixture.bar), expected);
    QCOMPARE(int(fixture.bar->pageCount()), fixture.list->pageCount());
    // The list's changes are no user's move in the bar.
    QCOMPARE(moves.count(), 0);
}

void tst_QGraphicsListPageLink::barMovesTheList()
{
    Fixture fixture;
    new QGraphicsListPageLink(fixture.list, fixture.bar);
    QSignalSpy pages(fixture.list, &QGraphicsListView::currentPageChanged);

    fixture.click(QPageNumberBar::NextPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 1);
    QCOMPARE(fixture.bar->pageNum(), 2u);

    fixture.click(QPageNumberBar::LastPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 2);
    QCOMPARE(fixture.bar->pageNum(), 3u);

    fixture.enterPage(1);
    QCOMPARE(fixture.list->currentPageNum(), 0);
    QCOMPARE(fixture.bar->pageNum(), 1u);

    fixture.click(QPageNumberBar::LastPageButton);
    fixture.click(QPageNumberBar::PreviousPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 1);
    fixture.click(QPageNumberBar::FirstPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 0);
    QCOMPARE(fixture.bar->pageNum(), 1u);
    // One move of the list per move in the bar.
    QCOMPARE(pages.count(), 6);
}

void tst_QGraphicsListPageLink::moveTheListCannotMake()
{
    // Numbers a host set on the bar behind the link's back let the user ask for a page the list
    // does not have: the list stays on its last page and the bar shows the list again.
    Fixture fixture;
    fixture.list->gotoPage(2);
    new QGraphicsListPageLink(fixture.list, fixture.bar);
    fixture.bar->setRecordCount(1000);
    fixture.click(QPageNumberBar::LastPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 2);
    QCOMPARE(numbersOf(fixture.bar), (BarNumbers { 45, 20, 3, 3 }));
}

void tst_QGraphicsListPageLink::linkedBeforeTheFirstLayout()
{
    // A host links and fills the list before it is shown: nothing to page until it is laid out.
    QWidget window;
    auto *list = new QGraphicsListView(&window);
    auto *bar = new QPageNumberBar(&window);
    list->setGeometry(0, 0, 800, 600);
    new QGraphicsListPageLink(list, bar);
    for (int i = 0; i < 45; ++i)
        list->addItem(new Item);
    QCOMPARE(numbersOf(bar), (BarNumbers { 0, 1, 0, 0 }));

    window.show();
    QCOMPARE(numbersOf(bar), (BarNumbers { 45, 20, 1, 3 }));
}

void tst_QGraphicsListPageLink::barDestroyedFirst()
{
    Fixture fixture;
    QPointer<QGraphicsListPageLink> link = new QGraphicsListPageLink(fixture.list, fixture.bar);
    delete fixture.bar;

    // The list pages on alone; the link stays with it, linked to nothing.
    fixture.list->gotoPage(2);
    fixture.list->addItem(new Item);
    fixture.list->setGeometry(0, 0, 1600, 1200);
    fixture.list->clearItems();
    QCOMPARE(fixture.list->pageCount(), 0);
    QVERIFY(link);
    QCOMPARE(link->pageNumberBar(), nullptr);
    QCOMPARE(link->listView(), fixture.list);
}

void tst_QGraphicsListPageLink::listDestroyedFirst()
{
    Fixture fixture;
    fixture.list->gotoPage(1);
    QPointer<QGraphicsListPageLink> link = new QGraphicsListPageLink(fixture.list, fixture.bar);
    delete fixture.list;

    // The link dies with the list; the bar keeps its last numbers and pages on its own.
    QVERIFY(link.isNull());
    QCOMPARE(numbersOf(fixture.bar), (BarNumbers { 45, 20, 2, 3 }));
    QSignalSpy moves(fixture.bar, &QPageNumberBar::pageNumEditChanged);
    fixture.click(QPageNumberBar::NextPageButton);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(fixture.bar->pageNum(), 3u);
}

void tst_QGraphicsListPageLink::deletedLinkLinksNothing()
{
    Fixture fixture;
    auto *link = new QGraphicsListPageLink(fixture.list, fixture.bar);
    delete link;

    fixture.list->gotoPage(2);
    QCOMPARE(fixture.bar->pageNum(), 1u);
    fixture.list->gotoPage(0);
    fixture.click(QPageNumberBar::NextPageButton);
    QCOMPARE(fixture.list->currentPageNum(), 0);
}

void tst_QGraphicsListPageLink::hostDeletesFromSignal_data()
{
    QTest::addColumn<bool>("byField");
    QTest::addColumn<bool>("fromBar");
    QTest::addColumn<Teardown>("teardown");
    for (const bool byField : { false, true }) {
        const QByteArray how = byField ? "entered page, " : "next button, ";
        QTest::newRow(how + "list deleted from currentPageChanged")
            << byField << false << Teardown::List;
        QTest::newRow(how + "list deleted later from currentPageChanged")
            << byField << false << Teardown::ListLater;
        QTest::newRow(how + "bar deleted later from currentPageChanged")
            << byField << false << Teardown::BarLater;
        QTest::newRow(how + "both deleted from currentPageChanged")
            << byField << false << Teardown::ListAndBarLater;
        QTest::newRow(how + "list deleted from pageNumEditChanged")
            << byField << true << Teardown::List;
    }
}

// The user pages in the bar and the host tears the list or the bar down from the signal that
// reports the move (a page the host rebuilds): the link, the list's child, may die inside its own
// slot and must not touch itself afterwards.
void tst_QGraphicsListPageLink::hostDeletesFromSignal()
{
    QFETCH(bool, byField);
    QFETCH(bool, fromBar);
    QFETCH(Teardown, teardown);
    Fixture fixture;
    QPointer<QGraphicsListView> list = fixture.list;
    QPointer<PageNumberBar> bar = fixture.bar;
    QPointer<QGraphicsListPageLink> link = new QGraphicsListPageLink(list, bar);
    const auto tearDown = [&] {
        switch (teardown) {
        case Teardown::List:
            delete list.data();
            break;
        case Teardown::ListLater:
            list->deleteLater();
            break;
        case Teardown::BarLater:
            bar->deleteLater();
            break;
        case Teardown::ListAndBarLater:
            delete list.data();
            bar->deleteLater();
            break;
        }
    };
    if (fromBar)
        connect(bar.data(), &QPageNumberBar::pageNumEditChanged, this, tearDown);
    else
        connect(list.data(), &QGraphicsListView::currentPageChanged, this, tearDown);

    if (byField)
        fixture.enterPage(2);
    else
        fixture.click(QPageNumberBar::NextPageButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const bool listDeleted = teardown != Teardown::BarLater;
    QCOMPARE(list.isNull(), listDeleted);
    QCOMPARE(link.isNull(), listDeleted);
    QCOMPARE(bar.isNull(), teardown == Teardown::BarLater || teardown == Teardown::ListAndBarLater);
    if (list)
        QCOMPARE(list->currentPageNum(), 1);
    if (bar)
        QCOMPARE(bar->pageNum(), 2u);
}

QTEST_MAIN(tst_QGraphicsListPageLink)
#include "tst_qgraphicslistpagelink.moc"
