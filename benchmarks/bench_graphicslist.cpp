// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Paging through a long camera or record list: the library's paged graphics
// list against QListView in icon mode with uniform item sizes over a list
// model of the same rows, at 1,000, 100,000 and 1,000,000 items of 120 x 130
// in an 800 x 600 view. The lists are built outside the measured blocks.

#include "benchmemory.h"

#include <qgraphicslistview.h>
#include <qgraphicsselectscene.h>

#include <QAbstractListModel>
#include <QGraphicsItem>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QSize ViewSize(800, 600);
const QSize CellSize(120, 130);
// 5 columns of 4 rows fit 120 x 130 cells into 800 x 600 (checked by libraryGotoPage).
constexpr int ItemsPerPage = 20;

// Names of one width, so that every page paints the same amount of text at any list length.
QString cameraName(int number)
{
    return QStringLiteral("Camera %1").arg(number, 7, 10, QLatin1Char('0'));
}

// A list entry as a host draws it: its name in the middle of the cell. Selectable, as a
// camera list's entries are.
class CameraItem : public QGraphicsItem
{
public:
    explicit CameraItem(int number) : m_nNumber(number) { setFlag(ItemIsSelectable); }

    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), CellSize); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawText(boundingRect(), Qt::AlignCenter, cameraName(m_nNumber));
    }

private:
    int m_nNumber;
};

// The peer's rows: names made on demand, so the model itself stores one int a row.
class CameraModel : public QAbstractListModel
{
public:
    void reset(int rows)
    {
        beginResetModel();
        m_numbers.resize(rows);
        for (int row = 0; row < rows; ++row)
            m_numbers[row] = row;
        endResetModel();
    }

    int removeCamera(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        const int number = m_numbers[row];
        m_numbers.erase(m_numbers.begin() + row);
        endRemoveRows();
        return number;
    }

    void insertCamera(int row, int number)
    {
        beginInsertRows(QModelIndex(), row, row);
        m_numbers.insert(m_numbers.begin() + row, number);
        endInsertRows();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_numbers.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return cameraName(m_numbers[index.row()]);
        if (role == Qt::SizeHintRole)
            return CellSize;
        return QVariant();
    }

private:
    std::vector<int> m_numbers;
};

struct LibraryList
{
    LibraryList()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.resize(ViewSize);
        // The first layout pass, as the first show runs it: the page size is known
        // before the fill, so the fill keeps the first page in the scene.
        view.gotoPage(0);
    }

    void fill(int count)
    {
        for (int number = 0; number < count; ++number)
            view.addItem(new CameraItem(number));
    }

    int middlePage() { return view.pageCount() / 2; }
    int firstOfPage(int page) { return page * ItemsPerPage; }

    QGraphicsListView view;
};

struct PeerList
{
    PeerList()
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setViewMode(QListView::IconMode);
        view.setMovement(QListView::Static);
        view.setUniformItemSizes(true);
        view.setSpacing(15);
        view.resize(ViewSize);
        view.setModel(&model);
    }

    void fill(int count)
    {
        model.reset(count);
        view.doItemsLayout();
    }

    // Pages as the library's list of the same length has them.
    QModelIndex rowOfPage(int page) { return model.index(page * ItemsPerPage, 0); }
    int middlePage()
    {
        return (model.rowCount(QModelIndex()) + ItemsPerPage - 1) / ItemsPerPage / 2;
    }

    CameraModel model;
    QListView view;
};

bool showAndWait(QWidget *widget)
{
    widget->show();
    return QTest::qWaitForWindowExposed(widget);
}

} // namespace

class BenchGraphicsList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryFill_data() { addListSizes(); }
    void libraryFill();
    void peerFill_data() { addListSizes(); }
    void peerFill();
    void libraryGotoPage_data();
    void libraryGotoPage();
    void peerScrollAndPaint_data() { addListSizes(); }
    void peerScrollAndPaint();
    void libraryRemoveOnPage_data() { addListSizes(); }
    void libraryRemoveOnPage();
    void peerRemoveOnPage_data() { addListSizes(); }
    void peerRemoveOnPage();
    void libraryKey_data() { addKeyRows(); }
    void libraryKey();
    void peerKey_data() { addKeyRows(); }
    void peerKey();
    void libraryMemory();
    void peerMemory();

    void cleanupTestCase();

private:
    static void addListSizes();
    static void addKeyRows();
    // Filled and shown lists kept from one run of a benchmark to the next (QtTest runs a
    // function again for its warm-up and median passes), so that a million items are
    // built once.
    LibraryList *libraryList(int items);
    PeerList *peerList(int items);

    std::unique_ptr<LibraryList> m_libraryList;
    std::unique_ptr<PeerList> m_peerList;
    static constexpr int MemoryItems = 1000000;
};

void BenchGraphicsList::addListSizes()
{
    QTest::addColumn<int>("items");
    QTest::newRow("1000") << 1000;
    QTest::newRow("100000") << 100000;
    QTest::newRow("1000000") << 1000000;
}

// A key press in extended selection, with the middle item current and the only one selected,
// and its opposite, so that the runs of a row all start from where the first did.
void BenchGraphicsList::addKeyRows()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("modifiers");
    struct KeyRow
    {
        const char *name;
        Qt::Key key;
        Qt::Key back;
        Qt::KeyboardModifiers modifiers;
    };
    const KeyRow keys[] = {
        { "Right", Qt::Key_Right, Qt::Key_Left, Qt::NoModifier },
        { "Shift+Right", Qt::Key_Right, Qt::Key_Left, Qt::ShiftModifier },
        { "Ctrl+Right", Qt::Key_Right, Qt::Key_Left, Qt::ControlModifier },
        { "PageDown", Qt::Key_PageDown, Qt::Key_PageUp, Qt::NoModifier },
        { "End", Qt::Key_End, Qt::Key_Home, Qt::NoModifier },
    };
    for (int items : { 1000, 100000, 1000000 }) {
        for (const KeyRow &row : keys) {
            const QByteArray name = QByteArray::number(items) + ' ' + row.name;
            QTest::newRow(name.constData())
                << items << int(row.key) << int(row.back) << int(row.modifiers);
        }
    }
}

void BenchGraphicsList::libraryFill()
{
    QFETCH(int, items);
    LibraryList list;
    std::vector<QGraphicsItem *> cameras;
    cameras.reserve(items);
    for (int number = 0; number < items; ++number)
        cameras.push_back(new CameraItem(number));
    QVERIFY(showAndWait(&list.view));

    QBENCHMARK_ONCE
    {
        for (QGraphicsItem *camera : cameras)
            list.view.addItem(camera);
    }
    QCOMPARE(list.view.count(), items);
}

void BenchGraphicsList::peerFill()
{
    QFETCH(int, items);
    PeerList list;
    QVERIFY(showAndWait(&list.view));
    QBENCHMARK_ONCE
    {
        list.fill(items);
    }
    QCOMPARE(list.model.rowCount(QModelIndex()), items);
}

LibraryList *BenchGraphicsList::libraryList(int items)
{
    if (!m_libraryList || m_libraryList->view.count() != items) {
        m_libraryList.reset();
        m_libraryList = std::make_unique<LibraryList>();
        m_libraryList->fill(items);
        if (!showAndWait(&m_libraryList->view))
            return nullptr;
    }
    m_libraryList->view.gotoPage(0);
    return m_libraryList.get();
}

PeerList *BenchGraphicsList::peerList(int items)
{
    if (!m_peerList || m_peerList->model.rowCount(QModelIndex()) != items) {
        m_peerList.reset();
        m_peerList = std::make_unique<PeerList>();
        m_peerList->fill(items);
        if (!showAndWait(&m_peerList->view))
            return nullptr;
    }
    m_peerList->view.scrollToTop();
    return m_peerList.get();
}

void BenchGraphicsList::cleanupTestCase()
{
    m_libraryList.reset();
    m_peerList.reset();
}

void BenchGraphicsList::libraryGotoPage_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("paint");
    for (int items : { 1000, 100000, 1000000 }) {
        const QByteArray name = QByteArray::number(items);
        QTest::newRow(name.constData()) << items << false;
        QTest::newRow((name + " and paint").constData()) << items << true;
    }
}

// Flips between the two middle pages, and paints the viewport after each flip in the rows
// that compare with the peer. Every run starts on page 0, so a single measured flip (as
// under callgrind) goes from the first to the middle page.
void BenchGraphicsList::libraryGotoPage()
{
    QFETCH(int, items);
    QFETCH(bool, paint);
    LibraryList *list = libraryList(items);
    QVERIFY(list);
    const int middle = list->middlePage();

    int target = middle;
    QBENCHMARK
    {
        list->view.gotoPage(target);
        if (paint)
            list->view.viewport()->repaint();
        target = target == middle ? middle + 1 : middle;
    }
    QVERIFY(list->view.currentPageNum() >= middle);
    QCOMPARE(list->view.scene()->items().size(), ItemsPerPage);
    QCOMPARE(list->view.pageCount(), (items + ItemsPerPage - 1) / ItemsPerPage);
}

void BenchGraphicsList::peerScrollAndPaint()
{
    QFETCH(int, items);
    PeerList *list = peerList(items);
    QVERIFY(list);
    const int middle = list->middlePage();

    int target = middle;
    QBENCHMARK
    {
        list->view.scrollTo(list->rowOfPage(target), QAbstractItemView::PositionAtTop);
        list->view.viewport()->repaint();
        target = target == middle ? middle + 1 : middle;
    }
    QVERIFY(list->view.verticalScrollBar()->value() > 0);
}

// The sixth item of the middle page is removed; it goes back afterwards, outside the
// measured block, so that the next run finds the same list.
void BenchGraphicsList::libraryRemoveOnPage()
{
    QFETCH(int, items);
    LibraryList *list = libraryList(items);
    QVERIFY(list);
    list->view.gotoPage(list->middlePage());
    const int index = list->firstOfPage(list->view.currentPageNum()) + 5;
    QGraphicsItem *removed = list->view.item(index);

    QBENCHMARK_ONCE
    {
        list->view.removeItem(removed);
        list->view.viewport()->repaint();
    }
    QCOMPARE(list->view.count(), items - 1);
    QVERIFY(!removed->scene());
    list->view.insertItem(index, removed);
}

void BenchGraphicsList::peerRemoveOnPage()
{
    QFETCH(int, items);
    PeerList *list = peerList(items);
    QVERIFY(list);
    const QModelIndex first = list->rowOfPage(list->middlePage());
    list->view.scrollTo(first, QAbstractItemView::PositionAtTop);
    const int row = first.row() + 5;

    int number = 0;
    QBENCHMARK_ONCE
    {
        number = list->model.removeCamera(row);
        // The view defers its layout to the next event-loop pass; run it here, as that
        // pass would, so that the paint shows the page without the removed row.
        list->view.doItemsLayout();
        list->view.viewport()->repaint();
    }
    QCOMPARE(list->model.rowCount(QModelIndex()), items - 1);
    list->model.insertCamera(row, number);
}

void BenchGraphicsList::libraryKey()
{
    QFETCH(int, items);
    QFETCH(int, key);
    QFETCH(int, back);
    QFETCH(int, modifiers);
    LibraryList *list = libraryList(items);
    QVERIFY(list);
    QGraphicsListView &view = list->view;
    auto *scene = qobject_cast<QGraphicsSelectScene *>(view.scene());
    QVERIFY(scene);
    view.setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    // Home clears what an earlier row left selected anywhere in the list.
    QTest::keyClick(&view, Qt::Key_Home);
    view.item(0)->setSelected(false);
    const int middle = items / 2;
    view.gotoPage(middle / ItemsPerPage);
    scene->setCurrentItem(view.item(middle));
    view.viewport()->repaint();
    QCOMPARE(scene->selectedItems().size(), 1);

    bool forth = true;
    QBENCHMARK
    {
        QTest::keyClick(&view, Qt::Key(forth ? key : back), Qt::KeyboardModifiers(modifiers));
        view.viewport()->repaint();
        forth = !forth;
    }
    QVERIFY(scene->currentItem() != nullptr);
}

void BenchGraphicsList::peerKey()
{
    QFETCH(int, items);
    QFETCH(int, key);
    QFETCH(int, back);
    QFETCH(int, modifiers);
    PeerList *list = peerList(items);
    QVERIFY(list);
    QListView &view = list->view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QModelIndex middle = list->model.index(items / 2, 0);
    view.selectionModel()->setCurrentIndex(middle, QItemSelectionModel::ClearAndSelect);
    view.scrollTo(middle, QAbstractItemView::PositionAtTop);
    view.viewport()->repaint();
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 1);

    bool forth = true;
    QBENCHMARK
    {
        QTest::keyClick(&view, Qt::Key(forth ? key : back), Qt::KeyboardModifiers(modifiers));
        view.viewport()->repaint();
        forth = !forth;
    }
    QVERIFY(view.currentIndex().isValid());
}

// Memory that the list adds to 1,000,000 items: heap in use after the fill and the
// rise of the peak resident size during it, both per item. Run alone, so that the
// peak is this test's own.
void BenchGraphicsList::libraryMemory()
{
    LibraryList list;
    std::vector<QGraphicsItem *> cameras;
    cameras.reserve(MemoryItems);
    const qint64 heapBeforeItems = heapInUse();
    for (int number = 0; number < MemoryItems; ++number)
        cameras.push_back(new CameraItem(number));
    const qint64 heapItems = heapInUse() - heapBeforeItems;
    const qint64 heapBefore = heapInUse();
    const qint64 peakBefore = peakResidentBytes();
    for (QGraphicsItem *camera : cameras)
        list.view.addItem(camera);
    QVERIFY(showAndWait(&list.view));
    list.view.gotoPage(list.middlePage());
    list.view.viewport()->repaint();

    qInfo("MEMORY library items %d item-bytes %.1f list-heap-per-item %.1f list-peak-per-item "
          "%.1f",
          MemoryItems, double(heapItems) / MemoryItems,
          double(heapInUse() - heapBefore) / MemoryItems,
          double(peakResidentBytes() - peakBefore) / MemoryItems);
}

void BenchGraphicsList::peerMemory()
{
    PeerList list;
    const qint64 heapBefore = heapInUse();
    const qint64 peakBefore = peakResidentBytes();
    list.fill(MemoryItems);
    QVERIFY(showAndWait(&list.view));
    list.view.scrollTo(list.model.index(MemoryItems / 2, 0), QAbstractItemView::PositionAtTop);
    list.view.viewport()->repaint();

    qInfo("MEMORY peer rows %d list-heap-per-item %.1f list-peak-per-item %.1f", MemoryItems,
          double(heapInUse() - heapBefore) / MemoryItems,
          double(peakResidentBytes() - peakBefore) / MemoryItems);
}

QTEST_MAIN(BenchGraphicsList)
#include "bench_graphicslist.moc"
