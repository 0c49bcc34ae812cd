// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "keyboardtestsupport.h"

#include <QMonitorView>
#include <QMonitorWidget>

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A cell with a toolbar of one button that slides in at once.
class ToolBarCell : public QMonitorWidget
{
public:
    explicit ToolBarCell(QWidget *parent) : QMonitorWidget(parent)
    {
        init();
        setToolBarPopupDelay(0);
        setAnimated(false);
    }
    QPushButton *button = nullptr;

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        auto *bar = new QWidget(parent);
        bar->resize(100, 20);
        button = new QPushButton(QStringLiteral("Snapshot"), bar);
        return bar;
    }
};

class Wall : public QMonitorView
{
public:
    explicit Wall(QWidget *parent = nullptr) : QMonitorView(parent) { init(16); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new ToolBarCell(parent); }
};

} // namespace

// The monitor wall's keys. Qt has no widget of the kind, so the keys are checked against the
// clicks and double-clicks they stand for.
class tst_MonitorKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void arrowsMoveOnTheGrid_data();
    void arrowsMoveOnTheGrid();
    void enterTogglesAsDoubleClick();
    void tabSkipsParkedToolBar();
    void focusFrameShows();
};

void tst_MonitorKeyboard::initTestCase()
{
    qRegisterMetaType<QWidget *>();
}

void tst_MonitorKeyboard::arrowsMoveOnTheGrid_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("current");
    // The grid mirrors in right-to-left: the mirrored arrows reach the same cell.
    const auto row = [](const char *name, int mode, int start, const QString &keys, int current) {
        QTest::addRow("%s", name) << Qt::LeftToRight << mode << start << keys << current;
        QTest::addRow("%s, right-to-left", name)
            << Qt::RightToLeft << mode << start << mirroredArrows(keys) << current;
    };

    const int four = QMonitorView::FourGrid;
    const int six = QMonitorView::SixGrid;
    const int thirteen = QMonitorView::ThirteenGrid;
    row("four: right", four, 0, "Right", 1);
    row("four: down", four, 0, "Down", 2);
    row("four: up, left", four, 3, "Up, Left", 0);
    row("four: left at the edge stays", four, 0, "Left", 0);
    row("four: down at the edge stays", four, 2, "Down", 2);
    // Six: one large cell over two rows and columns, the right column, then the bottom row.
    row("six: right of the large cell", six, 0, "Right", 1);
    row("six: below the large cell", six, 0, "Down", 3);
    row("six: left into the large cell", six, 2, "Left", 0);
    row("six: up into the large cell", six, 4, "Up", 0);
    row("six: the right column", six, 1, "Down, Down", 5);
    // Thirteen: a large cell in the middle of a 4 x 4 grid.
    row("thirteen: into the middle", thirteen, 4, "Right", 5);
    row("thirteen: out to the right, top first", thirteen, 5, "Right", 6);
    row("thirteen: out below, left first", thirteen, 5, "Down", 10);
    row("thirteen: down into the middle", thirteen, 1, "Down", 5);
    row("thirteen: round the middle", thirteen, 8, "Left, Up, Right, Down", 5);
}

void tst_MonitorKeyboard::arrowsMoveOnTheGrid()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, current);

    Wall wall;
    wall.setLayoutDirection(direction);
    wall.resize(400, 400);
    wall.setWidgetGridMode(QMonitorView::GridMode(mode));
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    const QList<QWidget *> cells = wall.visibleWidgets();
    wall.setCurrentWidget(cells.at(start));
    QSignalSpy changes(&wall, &QMonitorView::currentWidgetChanged);
    pressKeys(&wall, keyPresses(keys));
    QCOMPARE(cells.indexOf(wall.currentWidget()), current);
    // Left and Right move the way they point, whatever the direction.
    const int step =
        wall.currentWidget()->geometry().center().x() - cells.at(start)->geometry().center().x();
    if (keys == QLatin1String("Right"))
        QVERIFY(current == start || step > 0);
    else if (keys == QLatin1String("Left"))
        QVERIFY(current == start || step < 0);
    if (keyPresses(keys).size() == 1) {
        // One move is reported as a click on the cell reports it.
        QCOMPARE(changes.count(), current == start ? 0 : 1);
        if (current != start) {
            Wall clicked;
            clicked.setLayoutDirection(direction);
            clicked.resize(400, 400);
            clicked.setWidgetGridMode(QMonitorView::GridMode(mode));
            clicked.show();
            QVERIFY(QTest::qWaitForWindowExposed(&clicked));
            const QList<QWidget *> clickedCells = clicked.visibleWidgets();
            clicked.setCurrentWidget(clickedCells.at(start));
            QSignalSpy clickChanges(&clicked, &QMonitorView::currentWidgetChanged);
            QTest::mouseClick(&clicked, Qt::LeftButton, {},
                              clickedCells.at(current)->geometry().center());
            QCOMPARE(clickChanges.count(), 1);
            QCOMPARE(clickChanges.at(0).at(0).value<QWidget *>(), clickedCells.at(current));
            QCOMPARE(changes.at(0).at(0).value<QWidget *>(), cells.at(current));
            QCOMPARE(changes.at(0).at(1).value<QWidget *>(), cells.at(start));
        }
    }
}

void tst_MonitorKeyboard::enterTogglesAsDoubleClick()
{
    Wall keyed;
    Wall clicked;
    for (Wall *wall : { &keyed, &clicked }) {
        wall->resize(400, 400);
        wall->setWidgetGridMode(QMonitorView::NineGrid);
        wall->show();
        QVERIFY(QTest::qWaitForWindowExposed(wall));
        wall->setCurrentWidget(wall->visibleWidgets().at(4));
    }
    const QList<QWidget *> nine = keyed.visibleWidgets();

    QTest::keyClick(&keyed, Qt::Key_Return);
    QTest::mouseDClick(&clicked, Qt::LeftButton, {}, clicked.currentWidget()->geometry().center());
    QCOMPARE(keyed.visibleWidgets(), QList<QWidget *> { nine.at(4) });
    QCOMPARE(clicked.visibleWidgets().size(), 1);
    QCOMPARE(keyed.currentWidget()->geometry(), clicked.currentWidget()->geometry());

    // Shown alone, the cell has no neighbours.
    QTest::keyClick(&keyed, Qt::Key_Left);
    QCOMPARE(keyed.currentWidget(), nine.at(4));

    QTest::keyClick(&keyed, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(keyed.visibleWidgets(), nine);
    QTest::keyClick(&keyed, Qt::Key_Left);
    QCOMPARE(keyed.currentWidget(), nine.at(3));
}

void tst_MonitorKeyboard::tabSkipsParkedToolBar()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *wall = new Wall(&window);
    auto *after = new QLineEdit(&window);
    wall->setFixedSize(400, 400);
    layout->addWidget(before);
    layout->addWidget(wall);
    layout->addWidget(after);
    // The pointer that an earlier test left over a cell would slide its toolbar in, once the
    // hover delay passed on a loaded machine, and the button would take the Tab.
    QCursor::setPos(QPoint(0, 0));
    window.move(100, 100);
    QVERIFY(showActive(&window));
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());

    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(wall->hasFocus());
    QTest::keyClick(wall, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());

    // Slid into view, the toolbar's button takes the focus after the wall.
    auto *cell = static_cast<ToolBarCell *>(wall->visibleWidgets().first());
    QTest::mouseMove(cell, QPoint(100, 100));
    QTRY_COMPARE(cell->button->parentWidget()->pos(), QPoint(0, 0));
    QTest::keyClick(after, Qt::Key_Backtab);
    QTRY_VERIFY(cell->button->hasFocus());
    QTest::keyClick(cell->button, Qt::Key_Backtab);
    QTRY_VERIFY(wall->hasFocus());

    // Parked again, it is skipped again.
    // (The offscreen platform does not track the pointer between widgets: the leave is sent.)
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(cell, &leave);
    QTRY_COMPARE(cell->button->parentWidget()->pos().y(), -20);
    QTest::keyClick(wall, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
}

void tst_MonitorKeyboard::focusFrameShows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    auto *wall = new Wall(&window);
    wall->setFixedSize(200, 200);
    wall->setBorderWidth(3);
    layout->addWidget(other);
    layout->addWidget(wall);
    QVERIFY(showActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QColor highlight = wall->palette().color(QPalette::Highlight);
    QVERIFY(grabbed(wall).pixelColor(1, 100) != highlight);

    wall->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(wall->hasFocus());
    const QImage focused = grabbed(wall);
    for (const QPoint &edge :
         { QPoint(1, 100), QPoint(100, 1), QPoint(198, 100), QPoint(100, 198) })
        QCOMPARE(focused.pixelColor(edge), highlight);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(grabbed(wall).pixelColor(1, 100) != highlight);
}

QTEST_MAIN(tst_MonitorKeyboard)
#include "tst_monitorkeyboard.moc"
