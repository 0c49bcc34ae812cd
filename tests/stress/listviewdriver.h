// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef LISTVIEWDRIVER_H
#define LISTVIEWDRIVER_H

#include "hostilevalues.h"

#include <qgraphicslistview.h>
#include <qgraphicsselectscene.h>

#include <QApplication>
#include <QGraphicsObject>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

// Drives a QGraphicsListView with a sequence of operations drawn from a source of random bits
// (a seeded generator in the stress test, the fuzzer's bytes in the fuzz target) and checks it
// against a reference model of the item list after every step.
namespace ListViewCheck {

// Knows which of the items made by the driver are alive; an item dying twice is a fault.
class ItemRegistry
{
public:
    void born(QGraphicsItem *item) { m_alive.insert(item); }
    // Destructors call this with their own address. For items that are also QObjects the
    // conversion to QGraphicsItem shifts the pointer, but born() and died() take the same type, so
    // both see the same key.
    void died(QGraphicsItem *item)
    {
        if (!m_alive.remove(item))
            m_faults << QStringLiteral("an item was deleted twice");
    }
    // Compares addresses and never dereferences them, so it may be asked about an item that has
    // already been deleted. eventLoopPass() and checkPage() rely on that.
    bool isAlive(QGraphicsItem *item) const { return m_alive.contains(item); }
    const QSet<QGraphicsItem *> &alive() const { return m_alive; }
    // Hands the collected faults over and forgets them, so a double deletion is reported by one
    // check only.
    QStringList takeFaults()
    {
        const QStringList faults = m_faults;
        m_faults.clear();
        return faults;
    }

private:
    QSet<QGraphicsItem *> m_alive;
    QStringList m_faults;
};

// An item that is no QObject, the counterpart of TrackedObjectItem below. Its destructor writes to
// the registry, so the registry must outlive each tracked item.
class TrackedRectItem : public QGraphicsRectItem
{
public:
    TrackedRectItem(ItemRegistry *registry, const QRectF &rect)
        : QGraphicsRectItem(rect), m_registry(registry)
    {
        // QGraphicsItem ignores selection without this flag, and the clicks made by select() would
        // then have nothing to select.
        setFlag(ItemIsSelectable);
        m_registry->born(this);
    }
    ~TrackedRectItem() override { m_registry->died(this); }

private:
    ItemRegistry *m_registry;
};

// A QObject item, so that clearItemsLater() defers its deletion.
class TrackedObjectItem : public QGraphicsObject
{
public:
    TrackedObjectItem(ItemRegistry *registry, const QRectF &rect)
        : m_registry(registry), m_rect(rect)
    {
        setFlag(ItemIsSelectable);
        m_registry->born(this);
    }
    ~TrackedObjectItem() override { m_registry->died(this); }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawRect(m_rect);
    }

private:
    ItemRegistry *m_registry;
    QRectF m_rect;
};

// The view creates these itself, so the driver first learns of one from the return value of
// addWidget() or insertWidget(). The registry knows it from its constructor on.
class TrackedProxy : public QGraphicsProxyWidget
{
public:
    explicit TrackedProxy(ItemRegistry *registry) : m_registry(registry) { m_registry->born(this); }
    ~TrackedProxy() override { m_registry->died(this); }

private:
    ItemRegistry *m_registry;
};

// Makes its embedded-widget proxies through the factory, so that they are tracked as well.
class TrackedListView : public QGraphicsListView
{
public:
    explicit TrackedListView(ItemRegistry *registry)
        : QGraphicsListView(nullptr, false), m_registry(registry)
    {
        // Called from this body because a virtual call made here reaches the overrides of this
        // class. During the base constructor it would reach the base versions, and m_registry
        // would not be set yet.
        initSelectScene();
    }

protected:
    QGraphicsProxyWidget *createGraphicsProxyWidget() const override
    {
        return new TrackedProxy(m_registry);
    }

private:
    ItemRegistry *m_registry;
};

// Random bits for the driver's choices.
class BitSource
{
public:
    virtual ~BitSource() = default;
    virtual quint32 bits() = 0;

    // Gives 0 to bound - 1. A bound of zero or less yields 0 without drawing any bits. The modulo
    // is taken unsigned, so the result cannot be negative.
    int below(int bound) { return bound > 0 ? int(bits() % quint32(bound)) : 0; }
    // Both ends are included: between(-2, 5) is -2 + below(8), which gives -2 to 5. If high is
    // below low, the result is low.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }

    // Mostly ordinary geometry, now and then a value no int can hold or raw bits of a double.
    double geometry(int low, int high)
    {
        // Kinds 0 and 1 each come up once in twenty draws; the other eighteen give ordinary
        // geometry.
        const int kind = below(20);
        if (kind == 0)
            return Stress::hostileDouble(int(bits()));
        if (kind == 1) {
            // Any 64-bit pattern may result, NaN and infinities included. memcpy() carries the
            // bits over without the undefined behaviour of reading an integer through a double
            // pointer.
            const quint64 raw = (quint64(bits()) << 32) | bits();
            double value;
            std::memcpy(&value, &raw, sizeof(value));
            return value;
        }
        // Quarter steps: geometry(-10, 300) draws -40 to 1200 and divides by 4, giving -10 to 300
        // in steps of 0.25, which a double holds exactly.
        return between(low * 4, high * 4) / 4.0;
    }
    int count(int low, int high)
    {
        return below(25) == 0 ? Stress::hostileInt(int(bits())) : between(low, high);
    }
};

// Each item the model accounts for sits in just one of three places: m_list while the view lists
// it, m_handedBack once removeItem() returned it to the driver, m_pending after clearItemsLater().
// An operation that moves an item in the view must move it between these in the same step, or the
// next check() fails.
class Driver
{
public:
    // Limits the list, not the handed-back items. An add on a full list becomes a removal or a
    // skip. As check() walks the whole list, this also bounds the work per step.
    static constexpr int MaximumItems = 70;

    Driver() { rebuild(); }
    // Also runs after finish(); the second teardown then finds no view and empty containers.
    ~Driver() { teardown(); }

    // Runs one operation; returns its name for the failure log.
    QString step(BitSource &source)
    {
        const QString operation = run(source);
        // Follows each operation because a new cell size or resize setting can raise the view's
        // minimum size.
        keepViewSizeSane();
        return operation;
    }

    // The invariants; returns the first one broken, or an empty string.
    QString check()
    {
        // Double deletions come first, since they explain the count mismatches that would follow
        // from them.
        const QStringList faults = m_registry.takeFaults();
        if (!faults.isEmpty())
            return faults.first();
        QSet<QGraphicsItem *> owned = m_handedBack + m_pending;
        for (QGraphicsItem *item : std::as_const(m_list))
            owned.insert(item);
        // Equal counts plus containment make the two sets equal. With a and b owned but a and c
        // alive the counts agree and the containment fails, so the message can show the same
        // number twice. This test must stay ahead of those that call methods on items: past it,
        // each item of the model is known to be alive.
        if (owned.count() != m_registry.alive().count() || !owned.contains(m_registry.alive()))
            return QStringLiteral("%1 items are alive, the model accounts for %2")
                .arg(m_registry.alive().count())
                .arg(owned.count());

        const int n = m_list.count();
        if (m_view->count() != n)
            return QStringLiteral("count() is %1, the model has %2").arg(m_view->count()).arg(n);
        // Both directions are compared, index to item and item to index, so a stale lookup is
        // caught even where the order is right.
        for (int i = 0; i < n; ++i) {
            if (m_view->item(i) != m_list.at(i))
                return QStringLiteral("item(%1) differs from the model").arg(i);
            if (m_view->indexOf(m_list.at(i)) != i)
                return QStringLiteral("indexOf(item %1) is %2")
                    .arg(i)
                    .arg(m_view->indexOf(m_list.at(i)));
        }
        // After removeItem() the item belongs to the driver, so the view may keep no trace of it.
        for (QGraphicsItem *item : std::as_const(m_handedBack)) {
            if (m_view->indexOf(item) != -1 || item->scene())
                return QStringLiteral("a handed-back item is still in the list or a scene");
        }
        return checkPage();
    }

    // Ends the run: every item the view owned is deleted, every handed-back one by the driver.
    QString finish()
    {
        // The teardown drops the model's list without deleting its items. Whatever the view failed
        // to delete is therefore still in the registry and is reported as a leak below.
        teardown();
        const QStringList faults = m_registry.takeFaults();
        if (!faults.isEmpty())
            return faults.first();
        // Set by the event-loop pass inside the teardown. It is returned before the leak count
        // because it says more about the cause.
        if (!m_lateFault.isEmpty())
            return m_lateFault;
        if (!m_registry.alive().isEmpty())
            return QStringLiteral("%1 items leaked").arg(m_registry.alive().count());
        return QString();
    }

    // A borrowed pointer. The rebuild operation in run() deletes the view and makes another, so a
    // caller must fetch it again after each step; after finish() it is null.
    QGraphicsListView *view() const { return m_view.data(); }

private:
    static constexpr int MaximumViewWidth = 1600;
    static constexpr int MaximumViewHeight = 1200;

    // A cell of INT_MAX pixels makes the minimum size, and so the view, as large as Qt allows
    // (16777215); Qt's own background cache cannot scroll a viewport that large. A host keeps
    // its view on the screen, and so does the driver.
    void keepViewSizeSane()
    {
        const int width = qMin(m_view->minimumWidth(), MaximumViewWidth);
        const int height = qMin(m_view->minimumHeight(), MaximumViewHeight);
        if (width != m_view->minimumWidth() || height != m_view->minimumHeight())
            m_view->setMinimumSize(width, height);
        // The minimum has to be lowered first, as QWidget::resize() cannot make a widget smaller
        // than its minimum size.
        if (m_view->width() > MaximumViewWidth || m_view->height() > MaximumViewHeight)
            m_view->resize(qMin(m_view->width(), MaximumViewWidth),
                           qMin(m_view->height(), MaximumViewHeight));
    }

    QString run(BitSource &source)
    {
        const int n = m_list.count();
        // The labels are equally likely, so the number of labels sets the weight: addItem and
        // removal have 3 of 24 each, insertItem has 2, and only 23 is left for the default branch.
        switch (source.below(24)) {
        case 0:
        case 1:
        case 2:
            if (n >= MaximumItems)
                return removeAt(source.below(n));
            // track() enters the item in the model and returns it, so model and view receive the
            // same pointer.
            m_view->addItem(track(makeItem(source)));
            return QStringLiteral("addItem");
        case 3:
        case 4: {
            if (n >= MaximumItems)
                return removeAt(source.below(n));
            // n itself is allowed and means inserting at the end.
            const int index = source.below(n + 1);
            m_view->insertItem(index, track(makeItem(source), index));
            return QStringLiteral("insertItem(%1)").arg(index);
        }
        case 5: {
            if (m_handedBack.isEmpty() || n >= MaximumItems)
                return QStringLiteral("skip");
            QGraphicsItem *item = *m_handedBack.begin();
            // The view owns the item again from here on. Left in this set, it would be deleted a
            // second time by the driver.
            m_handedBack.remove(item);
            const int index = source.below(n + 1);
            m_list.insert(index, item);
            m_view->insertItem(index, item);
            return QStringLiteral("insertItem(%1, handed back)").arg(index);
        }
        case 6: {
            if (n >= MaximumItems)
                return QStringLiteral("skip");
            const bool insert = source.percent(50);
            // Drawn even if addWidget() is chosen, so both variants use up the same number of
            // draws.
            const int index = source.below(n + 1);
            QLabel *label = new QLabel(QStringLiteral("cell"));
            QGraphicsProxyWidget *proxy =
                insert ? m_view->insertWidget(index, label, {}) : m_view->addWidget(label, {});
            // n is the count from before the call, so an added proxy goes to the end of the model
            // as well.
            m_list.insert(insert ? index : n, proxy);
            return insert ? QStringLiteral("insertWidget(%1)").arg(index)
                          : QStringLiteral("addWidget");
        }
        case 7:
        case 8:
        case 9:
            return n > 0 ? removeAt(source.below(n)) : QStringLiteral("skip");
        case 10: {
            // Items outside the list: handed back earlier, or never listed.
            if (!m_handedBack.isEmpty()) {
                // The model is left untouched, so check() demands that the view ignores an item it
                // does not list instead of deleting it or shifting others.
                m_view->removeItem(*m_handedBack.begin());
                return QStringLiteral("removeItem(handed back)");
            }
            m_view->removeItem(nullptr);
            return QStringLiteral("removeItem(nullptr)");
        }
        case 11:
            // The driver owns these items. Deleting them also tests that the view and its scene
            // kept no pointer to them, such as the current item that checkPage() looks up.
            qDeleteAll(m_handedBack);
            m_handedBack.clear();
            return QStringLiteral("delete handed back");
        case 12:
            if (source.percent(50)) {
                m_view->clearItems();
                // Forgotten by the model at once, so the items must be dead by the next check().
                m_list.clear();
                return QStringLiteral("clearItems");
            }
            m_view->clearItemsLater();
            // The model counts these items as alive until the next event-loop pass, whatever their
            // type. One deleted earlier makes check() report a mismatch.
            for (QGraphicsItem *item : std::as_const(m_list))
                m_pending.insert(item);
            m_list.clear();
            return QStringLiteral("clearItemsLater");
        case 13:
            eventLoopPass();
            return QStringLiteral("event loop pass");
        case 14:
        case 15: {
            // Mostly just around the valid range: with 3 pages the draw gives -2 to 5.
            const int page = source.percent(5) ? Stress::hostileInt(int(source.bits()))
                                               : source.between(-2, m_view->pageCount() + 2);
            m_view->gotoPage(page);
            return QStringLiteral("gotoPage(%1)").arg(page);
        }
        case 16: {
            const int width = source.between(0, 1400);
            const int height = source.between(0, 1100);
            m_view->resize(width, height);
            return QStringLiteral("resize(%1, %2)").arg(width).arg(height);
        }
        case 17: {
            const double width = source.geometry(-10, 300);
            const double height = source.geometry(-10, 300);
            m_view->setItemSize(width, height);
            return QStringLiteral("setItemSize(%1, %2)").arg(width).arg(height);
        }
        case 18: {
            const double horizontal = source.geometry(-10, 80);
            const double vertical = source.geometry(-10, 80);
            m_view->setSpacing(horizontal, vertical);
            return QStringLiteral("setSpacing(%1, %2)").arg(horizontal).arg(vertical);
        }
        case 19: {
            double edges[4];
            for (double &edge : edges)
                edge = source.geometry(-10, 60);
            const bool padding = source.percent(50);
            if (padding)
                m_view->setPadding(edges[0], edges[1], edges[2], edges[3]);
            else
                m_view->setBorder(edges[0], edges[1], edges[2], edges[3]);
            return QStringLiteral("%1(%2, %3, %4, %5)")
                .arg(padding ? QStringLiteral("setPadding") : QStringLiteral("setBorder"))
                .arg(edges[0])
                .arg(edges[1])
                .arg(edges[2])
                .arg(edges[3]);
        }
        case 20: {
            // Outside the enumerations now and then: 0 and 3 are no orientation, 4 and 7 no
            // corner or no resize mode of a vertical flow.
            const int orientation =
                source.percent(90) ? source.between(1, 2) : source.between(0, 3);
            const int pos = source.percent(90) ? source.between(0, 3) : source.between(4, 99);
            const int mode = source.percent(90) ? source.between(0, 5) : source.between(-1, 99);
            m_view->setOrientation(Qt::Orientation(orientation), QGraphicsListView::RectPos(pos));
            m_view->setResizeMode(QGraphicsListView::ResizeMode(mode));
            return QStringLiteral("setOrientation(%1, %2) setResizeMode(%3)")
                .arg(orientation)
                .arg(pos)
                .arg(mode);
        }
        case 21: {
            const int lineItems = source.count(0, 8);
            const int lines = source.count(0, 6);
            const int minLines = source.count(0, 4);
            const int pageItems = source.count(0, 30);
            m_view->setResizeInfo(lineItems, lines, minLines, pageItems);
            return QStringLiteral("setResizeInfo(%1, %2, %3, %4)")
                .arg(lineItems)
                .arg(lines)
                .arg(minLines)
                .arg(pageItems);
        }
        case 22:
            return select(source);
        default:
            // Three percent of one label in 24, about one step in 800.
            if (source.percent(3)) {
                // The model has to be emptied together with the old view. Otherwise m_list would
                // go on naming items that the view deleted.
                teardown();
                rebuild();
                return QStringLiteral("destroy and rebuild the view");
            }
            render();
            return QStringLiteral("render");
        }
    }

    QGraphicsItem *makeItem(BitSource &source)
    {
        // The rectangle may have zero width or height, and its corner need not be at the item's
        // origin.
        const QRectF rect(source.between(-20, 20), source.between(-20, 20), source.between(0, 200),
                          source.between(0, 200));
        if (source.percent(50))
            return new TrackedObjectItem(&m_registry, rect);
        return new TrackedRectItem(&m_registry, rect);
    }

    // A negative index appends. The index must be the one the view is given, and at most the
    // current count.
    QGraphicsItem *track(QGraphicsItem *item, int index = -1)
    {
        m_list.insert(index < 0 ? m_list.count() : index, item);
        return item;
    }

    // The index must lie within the list, so callers make sure that n is above zero. The item
    // moves to the handed-back set, which makes the driver responsible for deleting it.
    QString removeAt(int index)
    {
        QGraphicsItem *item = m_list.takeAt(index);
        m_view->removeItem(item);
        m_handedBack.insert(item);
        return QStringLiteral("removeItem(item %1)").arg(index);
    }

    QString select(BitSource &source)
    {
        QGraphicsSelectScene *scene = qobject_cast<QGraphicsSelectScene *>(m_view->scene());
        const int mode = source.percent(90) ? source.between(0, 3) : source.between(4, 99);
        m_view->setSelectionMode(QGraphicsSelectScene::SelectionMode(mode));
        // Stays empty if the view's scene is of another type; only clicks at random points are
        // left then.
        const QList<QGraphicsItem *> shown = scene ? scene->items() : QList<QGraphicsItem *>();
        if (scene && source.percent(20)) {
            // With nothing shown, nullptr is passed, so clearing the current item is exercised
            // too.
            QGraphicsItem *item = shown.isEmpty() ? nullptr : shown.at(source.below(shown.count()));
            scene->setCurrentItem(item);
            return QStringLiteral("setSelectionMode(%1) setCurrentItem").arg(mode);
        }
        // Up to 10 pixels outside the view on each side, so that some clicks miss it.
        QPoint pos(source.between(-10, m_view->width() + 10),
                   source.between(-10, m_view->height() + 10));
        if (!shown.isEmpty() && source.percent(70)) {
            QGraphicsItem *item = shown.at(source.below(shown.count()));
            // Items far outside the view (hostile geometry) map to no point worth clicking.
            const QPoint itemPos = m_view->mapFromScene(item->sceneBoundingRect().center());
            if (m_view->rect().contains(itemPos))
                pos = itemPos;
        }
        static const Qt::KeyboardModifiers modifiers[] = { Qt::NoModifier, Qt::ControlModifier,
                                                           Qt::ShiftModifier,
                                                           Qt::ControlModifier |
                                                               Qt::ShiftModifier };
        const Qt::KeyboardModifiers modifier = modifiers[source.below(4)];
        QWidget *viewport = m_view->viewport();
        const bool drag = source.percent(30);
        send(viewport, QEvent::MouseButtonPress, pos, Qt::LeftButton, modifier);
        if (drag) {
            pos += QPoint(source.between(-300, 300), source.between(-300, 300));
            send(viewport, QEvent::MouseMove, pos, Qt::LeftButton, modifier);
        }
        // The buttons argument is the state after the event, so nothing is held any more, while
        // send() still names the left button as the one that changed.
        send(viewport, QEvent::MouseButtonRelease, pos, Qt::NoButton, modifier);
        if (source.percent(10))
            send(viewport, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, modifier);
        return QStringLiteral("setSelectionMode(%1) %2 at (%3, %4) modifiers %5")
            .arg(mode)
            .arg(drag ? QStringLiteral("drag") : QStringLiteral("click"))
            .arg(pos.x())
            .arg(pos.y())
            .arg(int(modifier));
    }

    static void send(QWidget *target, QEvent::Type type, const QPoint &pos,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
    {
        // Qt reports a move with no causing button; the held ones travel in the buttons argument.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, modifiers);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and its effects are in place before the next check().
        QApplication::sendEvent(target, &event);
    }

    // The picture is thrown away; what counts is that the paint code runs. The cast is needed
    // because QGraphicsView::render() hides the QWidget function of that name. The painter is
    // declared after the image and so ends before the image is destroyed.
    void render()
    {
        QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // QWidget::render, limited to a corner: a view may be huge after hostile sizes.
        static_cast<QWidget *>(m_view.data())->render(&painter, QPoint(), QRegion(0, 0, 320, 240));
    }

    void eventLoopPass()
    {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions posted at the current loop level stay queued in a general
        // sendPostedEvents(), so their type has to be named.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QGraphicsItem *item : std::as_const(m_pending)) {
            // The pointer may already dangle, so it is only looked up. m_lateFault is not reset
            // anywhere, so the first late item marks the rest of the run.
            if (m_registry.isAlive(item))
                m_lateFault =
                    QStringLiteral("an item of clearItemsLater() outlived an event-loop pass");
        }
        m_pending.clear();
    }

    // The scene shows one contiguous run of the list that starts at a multiple of the items
    // per page, and that run agrees with the page count and the current page.
    QString checkPage()
    {
        if (!m_lateFault.isEmpty())
            return m_lateFault;
        QGraphicsScene *scene = m_view->scene();
        if (!scene)
            return QStringLiteral("the view has no scene");
        QGraphicsSelectScene *selectScene = qobject_cast<QGraphicsSelectScene *>(scene);
        if (selectScene && selectScene->currentItem() &&
            !m_registry.isAlive(selectScene->currentItem()))
            return QStringLiteral("the current item is a deleted item");

        const int n = m_list.count();
        const int pages = m_view->pageCount();
        const int page = m_view->currentPageNum();
        // Valid pages run from 0 to pages - 1, and without any page the current one must be 0.
        // With 3 pages, 3 is already out of range.
        if (pages < 0 || page < 0 || (pages > 0 && page >= pages) || (pages == 0 && page != 0))
            return QStringLiteral("page %1 of %2 pages").arg(page).arg(pages);

        QList<int> shown;
        const QList<QGraphicsItem *> sceneItems = scene->items();
        for (QGraphicsItem *item : sceneItems) {
            // Child items are not list entries, and items waiting for their deletion may still be
            // in the scene although the list has dropped them.
            if (item->parentItem() || m_pending.contains(item))
                continue;
            const int index = m_list.indexOf(item);
            if (index < 0)
                return QStringLiteral("the scene holds an item that is not in the list");
            shown << index;
        }
        // The scene returns its items in stacking order, while the binary search and the run test
        // below need ascending indexes.
        std::sort(shown.begin(), shown.end());
        for (int i = 0; i < n; ++i) {
            const bool inScene = std::binary_search(shown.cbegin(), shown.cend(), i);
            // The scene's own item list and the item's scene() must agree.
            if (inScene != (m_list.at(i)->scene() == scene))
                return QStringLiteral("item %1 is in another scene").arg(i);
        }
        if (n == 0 && pages > 1)
            return QStringLiteral("%1 pages of an empty list").arg(pages);
        if (shown.isEmpty())
            return QString();
        const int first = shown.first();
        const int shownCount = shown.count();
        // Indexes 5, 6, 7 span 7 - 5 + 1 = 3 and match their count. With 5, 6, 8 the span is 4 for
        // three items, so there is a gap.
        if (shown.last() - first + 1 != shownCount)
            return QStringLiteral("the scene shows a broken run of the list");
        int perPage = shownCount;
        if (page == 0 && first != 0)
            return QStringLiteral("page 0 starts at item %1").arg(first);
        if (page > 0) {
            if (first % page != 0)
                return QStringLiteral("page %1 starts at item %2").arg(page).arg(first);
            // The last page may be partly filled, so the page size comes from where the page
            // starts: page 2 starting at item 24 means 12 per page, and of 30 items it must show
            // min(30 - 24, 12) = 6.
            perPage = first / page;
            if (shownCount != qMin(n - first, perPage))
                return QStringLiteral("page %1 shows %2 of %3 items per page")
                    .arg(page)
                    .arg(shownCount)
                    .arg(perPage);
        } else if (shownCount == n) {
            return pages == 1 ? QString()
                              : QStringLiteral("all %1 items shown, %2 pages").arg(n).arg(pages);
        }
        // Rounds up: 30 items at 12 per page give 41 / 12 = 3 pages. perPage cannot be zero here.
        // On page 0 it is the count of shown items, and a later page starting at item 0 has
        // already failed the comparison above.
        const int expectedPages = (n + perPage - 1) / perPage;
        if (pages != expectedPages)
            return QStringLiteral("%1 pages of %2 items at %3 per page, expected %4")
                .arg(pages)
                .arg(n)
                .arg(perPage)
                .arg(expectedPages);
        return QString();
    }

    void rebuild()
    {
        // Expects an emptied model, since the new view starts without items.
        m_view.reset(new TrackedListView(&m_registry));
        m_view->resize(800, 600);
        m_view->show();
    }

    void teardown()
    {
        // The view goes first so that it deletes its items while the registry can still record it.
        // The pointers in m_list dangle from then on and are dropped unread.
        m_view.reset();
        m_list.clear();
        // Lets the items of an earlier clearItemsLater() die before the handed-back ones are
        // deleted and leaks are counted.
        eventLoopPass();
        qDeleteAll(m_handedBack);
        m_handedBack.clear();
    }

    // Declared first and so destroyed last, because item destructors write to it.
    ItemRegistry m_registry;
    QScopedPointer<TrackedListView> m_view;
    QList<QGraphicsItem *> m_list;
    QSet<QGraphicsItem *> m_handedBack;
    QSet<QGraphicsItem *> m_pending;
    QString m_lateFault;
};

} // namespace ListViewCheck

#endif // LISTVIEWDRIVER_H
