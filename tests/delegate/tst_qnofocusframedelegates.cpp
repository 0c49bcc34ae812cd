// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QNoFocusFrameDelegate>
#include <QNoFocusFrameStyledDelegate>

#include "activewindow.h"
#include "contexttranslator.h"

#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Qt has two families of item delegates, and each test that paints or edits runs for both.
enum DelegateKind { ItemDelegate, StyledDelegate };

// The delegate under test and the Qt delegate it must paint like.
struct DelegatePair
{
    // Held by the common base class, so one test body serves both kinds. The delegates get no
    // parent and views do not take ownership of them, so these pointers are their sole owners.
    std::unique_ptr<QAbstractItemDelegate> noFocusFrame;
    std::unique_ptr<QAbstractItemDelegate> base;
};

// Both members come from the same family; comparing across families would show differences that
// have nothing to do with focus.
DelegatePair makeDelegates(DelegateKind kind)
{
    DelegatePair pair;
    if (kind == ItemDelegate) {
        pair.noFocusFrame = std::make_unique<QNoFocusFrameDelegate>();
        pair.base = std::make_unique<QItemDelegate>();
    } else {
        pair.noFocusFrame = std::make_unique<QNoFocusFrameStyledDelegate>();
        pair.base = std::make_unique<QStyledItemDelegate>();
    }
    return pair;
}

// One item with text, icon and check box, so every part of a cell is painted.
void fillModel(QStandardItemModel *model)
{
    model->setRowCount(3);
    model->setColumnCount(3);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkCyan);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The number counts the cells row by row, so the cell at row 1, column 1 reads "Camera
            // 4". setItem() below hands the item over to the model.
            auto *item =
                new QStandardItem(QIcon(icon), QStringLiteral("Camera %1").arg(row * 3 + column));
            item->setCheckable(true);
            // Odd columns are checked. Both cells that the tests paint, (0, 1) and (1, 1),
            // therefore show a check mark.
            item->setCheckState(column % 2 ? Qt::Checked : Qt::Unchecked);
            model->setItem(row, column, item);
        }
    }
}

// Paints one cell into an image without showing a view. Two calls with equal arguments but
// different delegates can then be compared pixel by pixel.
QImage render(QAbstractItemDelegate *delegate, QWidget *view, const QModelIndex &index,
              QStyle::State state)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    // The delegates paint with the style of this widget, which is how the style under test reaches
    // them.
    option.widget = view;
    option.rect = QRect(0, 0, 160, 32);
    // Set after initFrom(), which fills in the widget's own state; the caller's flags must be the
    // only ones at work.
    option.state = state;
    option.decorationSize = QSize(16, 16);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without a fill, parts that the delegate leaves
    // unpainted could differ by chance.
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

} // namespace

// Needed to store the enum in test tables; it stands outside the unnamed namespace because the
// macro works at global scope.
Q_DECLARE_METATYPE(DelegateKind)

class tst_QNoFocusFrameDelegates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownershipAndTranslationContext();
    void editsAsBase_data();
    void editsAsBase();
    void paintsAsBaseWithoutFocus_data();
    void paintsAsBaseWithoutFocus();
    void currentCellInView_data();
    void currentCellInView();
};

void tst_QNoFocusFrameDelegates::ownershipAndTranslationContext()
{
    // A QPointer turns null when its object is destroyed, so it can be asked after the owner has
    // left its scope and deleted its children.
    QPointer<QObject> itemDelegate;
    QPointer<QObject> styledDelegate;
    {
        QObject owner;
        itemDelegate = new QNoFocusFrameDelegate(&owner);
        styledDelegate = new QNoFocusFrameStyledDelegate(&owner);
    }
    QVERIFY(itemDelegate.isNull());
    QVERIFY(styledDelegate.isNull());

    // Texts are looked up under each class's own name, not its base's.
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // tr() uses the class named in the nearest Q_OBJECT. A subclass without that macro would
    // inherit its base's tr(), and the base's name would stand before the colon.
    const QString item = QNoFocusFrameDelegate::tr("Camera");
    const QString styled = QNoFocusFrameStyledDelegate::tr("Camera");
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(item, QStringLiteral("QNoFocusFrameDelegate:Camera"));
    QCOMPARE(styled, QStringLiteral("QNoFocusFrameStyledDelegate:Camera"));
}

void tst_QNoFocusFrameDelegates::editsAsBase_data()
{
    QTest::addColumn<DelegateKind>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("editorClass");

    // The type inside each QVariant decides which editor is created, so the rows name one editor
    // class for each type.
    const struct
    {
        const char *name;
        QVariant value;
        const char *editorClass;
    } rows[] = {
        { "text", QStringLiteral("Camera 7"), "QLineEdit" },
        { "whole number", 42, "QSpinBox" },
        { "real number", 2.5, "QDoubleSpinBox" },
        { "truth value", true, "QComboBox" },
        { "date", QDate(2024, 5, 1), "QDateEdit" },
        { "time", QTime(6, 7, 8), "QTimeEdit" },
    };
    // Two kinds with six values each give twelve rows.
    for (DelegateKind kind : { ItemDelegate, StyledDelegate }) {
        for (const auto &row : rows) {
            QTest::addRow("%s, %s", kind == ItemDelegate ? "item" : "styled", row.name)
                << kind << row.value << QByteArray(row.editorClass);
        }
    }
}

// Only the painting differs from the base: the same size hints and the same editors, which
// read and write the model's value.
void tst_QNoFocusFrameDelegates::editsAsBase()
{
    QFETCH(DelegateKind, kind);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, editorClass);

    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, value);
    QTableView view;
    view.setModel(&model);
    DelegatePair delegates = makeDelegates(kind);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 160, 32);

    QCOMPARE(delegates.noFocusFrame->sizeHint(option, index),
             delegates.base->sizeHint(option, index));
    // The editor has a parent as well as this owner. It is declared after the view and so is
    // destroyed first, which takes it out of the viewport's children before the view deletes them.
    std::unique_ptr<QWidget> editor(
        delegates.noFocusFrame->createEditor(view.viewport(), option, index));
    QVERIFY(editor);
    QVERIFY2(editor->inherits(editorClass), editor->metaObject()->className());
    delegates.noFocusFrame->setEditorData(editor.get(), index);
    // Empties the cell after the editor has read it. The value found at the end can then only come
    // from setModelData().
    model.setData(index, QVariant());
    delegates.noFocusFrame->setModelData(editor.get(), &model, index);
    QCOMPARE(model.data(index), value);
}

void tst_QNoFocusFrameDelegates::paintsAsBaseWithoutFocus_data()
{
    QTest::addColumn<DelegateKind>("kind");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<bool>("selected");

    // Two kinds, two styles and two selection states make eight rows.
    for (DelegateKind kind : { ItemDelegate, StyledDelegate }) {
        for (const QString &styleName : { QStringLiteral("Windows"), QStringLiteral("Fusion") }) {
            for (bool selected : { false, true }) {
                QTest::addRow("%s, %s, %s", kind == ItemDelegate ? "item" : "styled",
                              qPrintable(styleName), selected ? "selected" : "not selected")
                    << kind << styleName << selected;
            }
        }
    }
}

void tst_QNoFocusFrameDelegates::paintsAsBaseWithoutFocus()
{
    QFETCH(DelegateKind, kind);
    QFETCH(QString, styleName);
    QFETCH(bool, selected);

    // setStyle() does not take ownership, so the style is declared before the view and outlives
    // it.
    std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
    QVERIFY(style);
    QTableView view;
    view.setStyle(style.get());
    QStandardItemModel model;
    fillModel(&model);
    const QModelIndex index = model.index(0, 1);
    DelegatePair delegates = makeDelegates(kind);

    // Fusion frames only items reached by the keyboard.
    QStyle::State state =
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_KeyboardFocusChange;
    if (selected)
        state |= QStyle::State_Selected;
    // The two states differ in this one flag, so a difference between the images can come only
    // from the focus.
    const QStyle::State focused = state | QStyle::State_HasFocus;

    // The reference is what the Qt delegate paints for the same cell without focus.
    const QImage expected = render(delegates.base.get(), &view, index, state);
    // Guards the test itself: if the base painted the same with and without focus, the comparisons
    // below would hold for a delegate that changes nothing.
    QVERIFY2(render(delegates.base.get(), &view, index, focused) != expected,
             "the base delegate draws no focus frame here, so nothing would be shown");
    QCOMPARE(render(delegates.noFocusFrame.get(), &view, index, focused), expected);
    // Without focus there is nothing to leave out, so the painting must not differ from the base
    // either.
    QCOMPARE(render(delegates.noFocusFrame.get(), &view, index, state), expected);
}

void tst_QNoFocusFrameDelegates::currentCellInView_data()
{
    QTest::addColumn<DelegateKind>("kind");
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("styleSheet");

    QTest::newRow("item, Windows") << ItemDelegate << QStringLiteral("Windows") << QString();
    QTest::newRow("item, Fusion") << ItemDelegate << QStringLiteral("Fusion") << QString();
    QTest::newRow("styled, Windows") << StyledDelegate << QStringLiteral("Windows") << QString();
    QTest::newRow("styled, Fusion") << StyledDelegate << QStringLiteral("Fusion") << QString();
    // Here the focus is drawn by a style sheet rule for the focused item, not by the style's own
    // frame, and must be left out as well.
    QTest::newRow("styled, style sheet")
        << StyledDelegate << QStringLiteral("Fusion")
        << QStringLiteral("QTableView::item:focus { border: 2px solid red; }");
}

void tst_QNoFocusFrameDelegates::currentCellInView()
{
    QFETCH(DelegateKind, kind);
    QFETCH(QString, styleName);
    QFETCH(QString, styleSheet);

    std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
    QVERIFY(style);
    QStandardItemModel model;
    fillModel(&model);
    // Declared before the window, like the style and the model, so that all of them outlive the
    // view that uses them.
    DelegatePair delegates = makeDelegates(kind);

    QWidget window;
    window.setStyle(style.get());
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *view = new QTableView(&window);
    layout->addWidget(edit);
    layout->addWidget(view);
    // A style set on a widget does not pass to its children, so the view needs it set as well as
    // the window.
    view->setStyle(style.get());
    view->setStyleSheet(styleSheet);
    view->setModel(&model);
    const QModelIndex current = model.index(1, 1);
    // The current cell is also selected, so the test can tell leaving out the focus frame from
    // losing the selection colour.
    view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);

    // A widget gets the keyboard focus only in an active window, and without focus the view would
    // frame nothing.
    QVERIFY(showActive(&window));
    // The line edit comes first so that the Tab key has somewhere to start from on its way to the
    // view.
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Reach the view by the keyboard, as a user does, so every style frames its current cell.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex(), current);
    QVERIFY(view->selectionModel()->isSelected(current));

    const QRect cell = view->visualRect(current);
    // grab() paints the viewport into a pixmap at once, so no event has to be awaited between
    // changing the view and taking the image.
    const auto grabCell = [view, cell] { return view->viewport()->grab(cell).toImage(); };
    const auto withoutCurrent = [view] {
        // The selection stays; only the focus goes.
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    };

    // First the Qt delegate in the same view gives both reference images, with and without the
    // current cell.
    view->setItemDelegate(delegates.base.get());
    const QImage baseFocused = grabCell();
    withoutCurrent();
    const QImage baseUnfocused = grabCell();
    QVERIFY2(baseFocused != baseUnfocused,
             "the base delegate draws no focus frame here, so nothing would be shown");

    // Puts the current cell back with NoUpdate, so the selection stays as it was when the
    // references were taken.
    view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    view->setItemDelegate(delegates.noFocusFrame.get());
    // The cell is current in a focused view here, yet must look like the base's cell without
    // focus.
    QCOMPARE(grabCell(), baseUnfocused);
    withoutCurrent();
    QCOMPARE(grabCell(), baseUnfocused);

    // Still painted as selected.
    view->selectionModel()->clearSelection();
    // With the selection gone the image must change. This shows that the equal images above did
    // contain the selection, and were not equal for being blank.
    QVERIFY(grabCell() != baseUnfocused);
}

QTEST_MAIN(tst_QNoFocusFrameDelegates)
#include "tst_qnofocusframedelegates.moc"
