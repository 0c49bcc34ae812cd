// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "hostilevalues.h"
#include "monitorfixtures.h"
#include "stresssupport.h"

#include <qmonitorview.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <random>

// Random grid modes, host rectangles, clicks, double-clicks, current-widget calls and border
// widths on a monitor wall, checked after every step against a model of what it shows: the
// pool never changes, the shown cells are the first k of the pool, the current cell is shown.
// Exchanges by drag and drop need a real drag loop and are covered by the monitor view's own
// window-system tests.
class tst_MonitorModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomOperations_data();
    void randomOperations();
    void changeGridModeFromCurrentWidgetChanged();
};

namespace {

// The random test draws an index below 11 from this table, so that bound must change with the
// number of entries.
const int Modes[] = { 1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64 };

class Model
{
public:
    explicit Model(CountingMonitorView *view)
        : m_view(view), m_pool(view->widgets()), m_created(view->createdWidgets.size()), m_shown(4)
    {
    }

    // Mirrors an accepted layout: `cells` widgets from the pool, or the current one alone.
    void layout(int cells)
    {
        // A count of zero or above the pool size leaves both fields alone, so the view is expected
        // to keep its old layout: with 9 widgets, layout(16) changes nothing.
        if (cells > 0 && cells <= m_pool.count()) {
            m_shown = cells;
            m_single = false;
        }
    }
    void single() { m_single = true; }
    // Reads the view's state before the double-click, so it must run before that event is sent.
    // m_shown is kept, so leaving the single cell expects the earlier count again.
    void toggle() { m_single = m_view->visibleWidgets().count() != 1; }
    bool isSingle() const { return m_single; }

    QString check() const
    {
        if (m_view->createdWidgets.size() != m_created)
            return QStringLiteral("the factory was called after init");
        if (m_view->widgets() != m_pool)
            return QStringLiteral("the pool changed");
        const QList<QWidget *> visible = m_view->visibleWidgets();
        QWidget *current = m_view->currentWidget();
        if (!current || !visible.contains(current))
            return QStringLiteral("the current widget is not shown");
        if (m_single) {
            if (visible != QList<QWidget *>() << current)
                return QStringLiteral("%1 cells shown in the single-cell layout")
                    .arg(visible.count());
        } else if (visible != m_pool.mid(0, m_shown)) {
            return QStringLiteral("%1 cells shown, the model has the first %2")
                .arg(visible.count())
                .arg(m_shown);
        }
        for (QWidget *widget : m_pool) {
            if (widget->isVisible() != visible.contains(widget))
                return QStringLiteral("a pool widget's visibility disagrees with the layout");
        }
        return QString();
    }

private:
    CountingMonitorView *m_view;
    const QList<QWidget *> m_pool;
    const int m_created;
    int m_shown;
    bool m_single = false;
};

// Delivers straight to the target, with no hit testing, so positions outside the widget arrive
// too. A release reports no held buttons, because Qt gives the state after the event.
void send(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

void tst_MonitorModel::randomOperations_data()
{
    QTest::addColumn<int>("pool");
    QTest::newRow("init(2), four cells") << 2;
    QTest::newRow("nine cells") << 9;
    QTest::newRow("sixteen cells") << 16;
    QTest::newRow("sixty-four cells") << 64;
}

// A quarter of the run on each pool.
void tst_MonitorModel::randomOperations()
{
    QFETCH(int, pool);
    const quint32 seed = Stress::seed();
    Stress::SeedReporter reporter(seed);
    std::mt19937 generator(seed + quint32(pool));
    // A view resized to 0 pixels gives a bound of 0: nothing to pick but 0.
    auto below = [&](int bound) { return bound > 0 ? int(generator() % quint32(bound)) : 0; };

    // The wall lives in a window of its own size: hostile widths and rectangles raise the
    // wall's minimum size, which as a window's would grow the window far past any screen (and
    // its backing store past what the sanitizer allocates) at the event-loop passes.
    QWidget window;
    window.resize(1200, 900);
    CountingMonitorView view(pool);
    view.setParent(&window);
    view.resize(640, 480);
    window.show();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Model model(&view);
    QVERIFY2(model.check().isEmpty(), qPrintable(model.check()));
    QWidget foreign;

    const qint64 steps = Stress::modelSteps(25000);
    QString operation;
    qint64 settledKilobytes = -1;
    for (qint64 step = 0; step < steps; ++step) {
        reporter.setStep(step);
        Stress::settle(step);
        switch (below(9)) {
        case 0: {
            const int mode = below(4) == 0
                ? (below(2) ? Stress::hostileInt(int(generator())) : below(1100) - 50)
                : Modes[below(11)];
            operation = QStringLiteral("setWidgetGridMode(%1)").arg(mode);
            view.setWidgetGridMode(QMonitorView::GridMode(mode));
            if (mode == 1)
                model.single();
            else if (std::find(std::begin(Modes), std::end(Modes), mode) != std::end(Modes))
                model.layout(mode);
            break;
        }
        case 1: {
            // Host rectangles are not validated: overlaps, gaps and negative cells included.
            QList<QRect> rects;
            const int count = below(view.widgets().count() + 3);
            // A cell at a negative row or column is refused, as QGridLayout cannot hold it.
            bool negative = false;
            for (int i = 0; i < count; ++i) {
                rects << QRect(below(12) - 1, below(12) - 1, below(5) - 1, below(5) - 1);
                negative = negative || rects.last().x() < 0 || rects.last().y() < 0;
            }
            operation = QStringLiteral("setWidgetGridRects(%1 rectangles)").arg(count);
            view.setWidgetGridRects(rects);
            if (!negative)
                model.layout(count);
            break;
        }
        case 2:
        case 3:
        case 4: {
            const QPoint pos(below(view.width() + 20) - 10, below(view.height() + 20) - 10);
            const Qt::MouseButton button = below(3) == 0 ? Qt::RightButton : Qt::LeftButton;
            operation = QStringLiteral("click at (%1, %2)").arg(pos.x()).arg(pos.y());
            send(&view, QEvent::MouseButtonPress, pos, button);
            send(&view, QEvent::MouseButtonRelease, pos, button);
            break;
        }
        case 5: {
            const QPoint pos(below(view.width()), below(view.height()));
            operation = QStringLiteral("double-click at (%1, %2)").arg(pos.x()).arg(pos.y());
            send(&view, QEvent::MouseButtonPress, pos, Qt::LeftButton);
            send(&view, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
            model.toggle();
            send(&view, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
            send(&view, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
            break;
        }
        case 6: {
            const QList<QWidget *> pool = view.widgets();
            const int pick = below(pool.count() + 2);
            QWidget *widget =
                pick < pool.count() ? pool.at(pick) : (pick == pool.count() ? &foreign : nullptr);
            operation = QStringLiteral("setCurrentWidget(%1)").arg(pick);
            view.setCurrentWidget(widget);
            break;
        }
        case 7: {
            const int width =
                below(20) == 0 ? Stress::hostileInt(int(generator())) / 4096 : below(30) - 5;
            operation = QStringLiteral("setBorderWidth(%1)").arg(width);
            view.setBorderWidth(width);
            view.setBorderColor(QColor::fromRgb(generator()), QColor::fromRgb(generator()));
            break;
        }
        default: {
            const QSize size(below(1200), below(900));
            operation =
                QStringLiteral("resize(%1, %2) and paint").arg(size.width()).arg(size.height());
            view.resize(size);
            if (below(8) == 0) {
                QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&image);
                view.render(&painter, QPoint(), QRegion(0, 0, 320, 240));
            }
            break;
        }
        }
        const QString fault = model.check();
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 after %2").arg(fault, operation)));
        if (step == steps / 4)
            settledKilobytes = Stress::residentKilobytes();
    }
    // What the layout changes post is handled as the run goes: a long run stays within a
    // machine's memory (unhandled, 10^6 steps grow by well over 100 MB).
    const qint64 grownKilobytes = Stress::residentKilobytes() - settledKilobytes;
    if (settledKilobytes > 0)
        QVERIFY2(grownKilobytes < 64 * 1024, qPrintable(QString::number(grownKilobytes)));
}

// A host that answers every change of the current cell with another layout: the view is in
// the middle of showing a layout when the signal arrives.
void tst_MonitorModel::changeGridModeFromCurrentWidgetChanged()
{
    CountingMonitorView view(16);
    view.resize(640, 480);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int changes = 0;
    connect(&view, &QMonitorView::currentWidgetChanged, this, [&] {
        static const QMonitorView::GridMode modes[] = { QMonitorView::FourGrid,
                                                        QMonitorView::SixteenGrid,
                                                        QMonitorView::SixGrid,
                                                        QMonitorView::NineGrid };
        view.setWidgetGridMode(modes[changes++ % 4]);
    });
    std::mt19937 generator(Stress::seed());
    for (int click = 0; click < 2000; ++click) {
        const QPoint pos(int(generator() % 640), int(generator() % 480));
        send(&view, QEvent::MouseButtonPress, pos, Qt::LeftButton);
        send(&view, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
        QVERIFY(view.visibleWidgets().contains(view.currentWidget()));
        QCOMPARE(view.widgets().count(), 16);
        QCOMPARE(view.createdWidgets.size(), 16);
    }
    QVERIFY(changes > 100);
}

QTEST_MAIN(tst_MonitorModel)
#include "tst_monitormodel.moc"
