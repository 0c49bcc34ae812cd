// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "listviewdriver.h"
#include "stresssupport.h"

#include <QtTest>

#include <random>

// Long random sequences of item, paging, geometry and selection operations on a list view,
// checked against the driver's model of the item list after every step.
class tst_ListViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomOperations();
    void insertWithoutFlow();
    void sceneAtIntLimits_data();
    void sceneAtIntLimits();
    void nonFiniteMargins();
    void destroyWithPendingSelection();
    void deleteCurrentItemFromSignal_data();
    void deleteCurrentItemFromSignal();
    void clearListFromSelectionChanged_data();
    void clearListFromSelectionChanged();
};

namespace {

ListViewCheck::ItemRegistry &registry()
{
    static ListViewCheck::ItemRegistry items;
    return items;
}

class GeneratorSource : public ListViewCheck::BitSource
{
public:
    explicit GeneratorSource(quint32 seed) : m_generator(seed) { }
    quint32 bits() override { return quint32(m_generator()); }

private:
    std::mt19937 m_generator;
};

} // namespace

void tst_ListViewModel::randomOperations()
{
    const quint32 seed = Stress::seed();
    Stress::SeedReporter reporter(seed);
    GeneratorSource source(seed);
    ListViewCheck::Driver driver;
    const qint64 steps = Stress::modelSteps(100000);
    QStringList recent;
    for (qint64 step = 0; step < steps; ++step) {
        reporter.setStep(step);
        recent << driver.step(source);
        if (recent.count() > 12)
            recent.removeFirst();
        const QString fault = driver.check();
        if (!fault.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("%1 after: %2").arg(fault, recent.join(QStringLiteral("; ")))));
    }
    const QString fault = driver.finish();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// An orientation outside Qt::Orientation lays nothing out; inserting must not show an item of
// a page that the refresh hides.
void tst_ListViewModel::insertWithoutFlow()
{
    QGraphicsListView view;
    view.resize(800, 600);
    view.addItem(new QGraphicsRectItem(0, 0, 10, 10));
    view.addItem(new QGraphicsRectItem(0, 0, 10, 10));
    view.gotoPage(0);
    QCOMPARE(view.scene()->items().count(), 2);
    view.setOrientation(Qt::Orientation(0), QGraphicsListView::TopLeft);
    QVERIFY(view.scene()->items().isEmpty());
    view.insertItem(1, new QGraphicsRectItem(0, 0, 10, 10));
    view.addItem(new QGraphicsRectItem(0, 0, 10, 10));
    QVERIFY(view.scene()->items().isEmpty());
    QCOMPARE(view.count(), 4);
    QCOMPARE(view.pageCount(), 0);
    view.setOrientation(Qt::Vertical, QGraphicsListView::TopLeft);
    QCOMPARE(view.scene()->items().count(), 4);
    QCOMPARE(view.pageCount(), 1);
}

void tst_ListViewModel::sceneAtIntLimits_data()
{
    QTest::addColumn<int>("corner");
    QTest::newRow("top right") << int(QGraphicsListView::TopRight);
    QTest::newRow("bottom left") << int(QGraphicsListView::BottomLeft);
    QTest::newRow("bottom right") << int(QGraphicsListView::BottomRight);
}

// Cells and margins of -1e300 make a scene side of INT_MIN; the corners that put the origin at the
// far side negate it, which must not overflow.
void tst_ListViewModel::sceneAtIntLimits()
{
    QFETCH(int, corner);
    QGraphicsListView view;
    view.resize(400, 300);
    view.addItem(new QGraphicsRectItem(0, 0, 10, 10));
    view.setResizeMode(QGraphicsListView::FixedGrid);
    view.setResizeInfo(1, 1, 1, 1);
    view.setItemSize(-1e300, -1e300);
    view.setPadding(-1e300, -1e300, 0, 0);
    view.setOrientation(Qt::Horizontal, QGraphicsListView::RectPos(corner));
    const QRectF scene = view.sceneRect();
    QCOMPARE(scene.width(), qreal(std::numeric_limits<int>::min()));
    QCOMPARE(scene.height(), qreal(std::numeric_limits<int>::min()));
    if (corner != QGraphicsListView::BottomLeft)
        QCOMPARE(scene.left(), -scene.width());
    if (corner != QGraphicsListView::TopRight)
        QCOMPARE(scene.top(), -scene.height());
}

// A NaN margin is ignored and an infinite one bounded, so that the scene rectangle and the
// positions stay finite numbers that Qt can turn into scroll-bar ranges.
void tst_ListViewModel::nonFiniteMargins()
{
    QGraphicsListView view;
    view.resize(800, 600);
    QGraphicsRectItem *item = new QGraphicsRectItem(0, 0, 10, 10);
    view.addItem(item);
    view.setOrientation(Qt::Vertical, QGraphicsListView::BottomRight);
    view.setResizeMode(QGraphicsListView::FixedPageUniform);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    view.setPadding(nan, 10, 20, 10);
    view.setBorder(0, 0, 0, nan);
    QCOMPARE(view.minimumSize(), QSize(160, 150));
    view.setPadding(-inf, 33.75, 40.25, inf);
    view.setBorder(inf, -inf, 0, 0);
    const QRectF scene = view.sceneRect();
    QVERIFY(qIsFinite(scene.x()) && qIsFinite(scene.y()));
    QVERIFY(qIsFinite(scene.width()) && qIsFinite(scene.height()));
    QVERIFY(qIsFinite(item->pos().x()) && qIsFinite(item->pos().y()));
}

// The scene, a child of the view, deletes the items still waiting on clearItemsLater() when only
// the QWidget part of the view is left: their selection must not be relayed through it.
void tst_ListViewModel::destroyWithPendingSelection()
{
    auto view = new QGraphicsListView;
    view->resize(800, 600);
    view->gotoPage(0);
    auto item = new ListViewCheck::TrackedObjectItem(&registry(), QRectF(0, 0, 10, 10));
    view->addItem(item);
    item->setSelected(true);
    view->clearItemsLater();
    QSignalSpy relayed(view, &QGraphicsListView::selectionChanged);
    delete view;
    QCOMPARE(relayed.count(), 0);
    QVERIFY(registry().alive().isEmpty());
}

namespace {

void fill(QGraphicsListView &view, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(0, 0, 100, 100);
        if (i % 2)
            view.addItem(new ListViewCheck::TrackedRectItem(&registry(), rect));
        else
            view.addItem(new ListViewCheck::TrackedObjectItem(&registry(), rect));
    }
}

bool showFilled(QGraphicsListView &view, int count, int mode)
{
    view.resize(800, 600);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    fill(view, count);
    view.gotoPage(0);
    view.setSelectionMode(QGraphicsSelectScene::SelectionMode(mode));
    return true;
}

// Clicks (and now and then double-clicks) the centres of shown items with the given modifiers;
// the scene may change under the clicks.
void clickShownItems(QGraphicsListView &view, Qt::KeyboardModifiers modifiers)
{
    for (int round = 0; round < 40; ++round) {
        const QList<QGraphicsItem *> shown = view.scene()->items();
        if (shown.isEmpty())
            return;
        QGraphicsItem *item = shown.at(round % shown.count());
        const QPoint pos = view.mapFromScene(item->sceneBoundingRect().center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, pos);
        if (round % 7 == 0)
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, modifiers, pos);
        // The host's event loop runs between two clicks.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void addSelectionModes()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("single") << int(QGraphicsSelectScene::SingleSelection) << 0;
    QTest::newRow("multi") << int(QGraphicsSelectScene::MultiSelection) << 0;
    QTest::newRow("multi shift") << int(QGraphicsSelectScene::MultiSelection)
                                 << int(Qt::ShiftModifier);
    QTest::newRow("extended") << int(QGraphicsSelectScene::ExtendedSelection) << 0;
    QTest::newRow("extended ctrl")
        << int(QGraphicsSelectScene::ExtendedSelection) << int(Qt::ControlModifier);
    QTest::newRow("extended shift")
        << int(QGraphicsSelectScene::ExtendedSelection) << int(Qt::ShiftModifier);
}

} // namespace

void tst_ListViewModel::deleteCurrentItemFromSignal_data()
{
    addSelectionModes();
}

// A host that drops an item as soon as it becomes current: taken out of the view, then deleted,
// from inside the scene's own signal.
void tst_ListViewModel::deleteCurrentItemFromSignal()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    {
        QGraphicsListView view;
        QVERIFY(showFilled(view, 45, mode));
        auto scene = qobject_cast<QGraphicsSelectScene *>(view.scene());
        int deleted = 0;
        connect(scene, &QGraphicsSelectScene::currentItemChanged, this,
                [&](QGraphicsItem *current) {
                    if (!current || view.indexOf(current) < 0)
                        return;
                    view.removeItem(current);
                    delete current;
                    ++deleted;
                });
        clickShownItems(view, Qt::KeyboardModifiers(modifiers));
        for (int i = 0; i < 10 && view.count() > 0; ++i)
            scene->setCurrentItem(view.item(i % view.count()));
        QVERIFY(deleted > 0 || mode != QGraphicsSelectScene::SingleSelection);
        QCOMPARE(registry().alive().count(), view.count());
    }
    QVERIFY(registry().alive().isEmpty());
    QVERIFY(registry().takeFaults().isEmpty());
}

void tst_ListViewModel::clearListFromSelectionChanged_data()
{
    addSelectionModes();
}

// A host that rebuilds the list whenever the selection changes, from inside the scene's mouse
// handling. The clearing is deferred: Qt itself is inside the pressed item's setSelected() when
// the signal arrives, so no item may die before the handler returns.
void tst_ListViewModel::clearListFromSelectionChanged()
{
    QFETCH(int, mode);
    QFETCH(int, modifiers);
    {
        QGraphicsListView view;
        QVERIFY(showFilled(view, 25, mode));
        int clears = 0;
        bool inside = false;
        connect(&view, &QGraphicsListView::selectionChanged, this, [&] {
            if (inside)
                return;
            inside = true;
            ++clears;
            view.clearItemsLater();
            fill(view, 25);
            inside = false;
        });
        clickShownItems(view, Qt::KeyboardModifiers(modifiers));
        QVERIFY(clears > 0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(registry().alive().count(), view.count());
    }
    QVERIFY(registry().alive().isEmpty());
    QVERIFY(registry().takeFaults().isEmpty());
}

QTEST_MAIN(tst_ListViewModel)
#include "tst_listviewmodel.moc"
