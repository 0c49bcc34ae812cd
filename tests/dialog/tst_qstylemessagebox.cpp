// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <qstylemessagebox.h>

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

// Checks the message box from the outside in: a thin subclass publishes its inherited widgets, and
// the tests compare those with what the setters and the style should give. Icons are compared as
// images, since pixmaps have no comparison by content. Qt Test runs the slots in the order they
// are declared, and that order matters: the icon table is shared by the process, so tests that
// expect the style's icons or empty ones come before the test that fills it. The exec() tests
// queue their input first, because exec() blocks until the box closes.
class TestBox : public QStyleMessageBox
{
public:
    QLabel *titleLabel() const { return m_pTitleLabel; }
    QLabel *iconLabel() const { return m_pIconLabel; }
    QLabel *textLabel() const { return m_pTextLabel; }
    QDialogButtonBox *buttonBox() const { return m_pButtonBox; }
    QWidget *titleWidget() const { return m_pTitleWidget; }
};

namespace {
// A label without a pixmap gives a null image here, which is how the tests recognise an empty
// icon.
QImage shownIcon(const TestBox &box)
{
    return box.iconLabel()->pixmap(Qt::ReturnByValue).toImage();
}

// The expected image is asked for at the label's size, because a QIcon may hold different artwork
// for different sizes and may return a smaller pixmap than requested.
QImage styleIcon(const QWidget &widget, QStyle::StandardPixmap standardPixmap, const QSize &size)
{
    return widget.style()->standardIcon(standardPixmap, nullptr, &widget).pixmap(size).toImage();
}

// A new QPixmap of a given size has undefined content, so it is filled before anything compares
// it.
QPixmap filled(const QSize &size, const QColor &color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}
} // namespace

class tst_QStyleMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noMetaObjectOfItsOwn();
    void arrangement();
    void dragByTitle();
    void titleAndText();
    // The icon table is process-wide and keeps its entries: the style's icons are checked
    // before any entry is made.
    void styleIcons_data();
    void styleIcons();
    void iconsWithoutPixmap();
    void iconTable();
    void defaultButton();
    void execReturnsClickedButton_data();
    void execReturnsClickedButton();
    void returnKeyClicksDefaultButton();
};

void tst_QStyleMessageBox::noMetaObjectOfItsOwn()
{
    QStyleMessageBox box;
    // Without Q_OBJECT a class inherits metaObject() from its base, so the name reported is the
    // base class's. Adding the macro to the box would change this result.
    QCOMPARE(QByteArray(box.metaObject()->className()), QByteArray("QCustomDialog"));
    // The flags are compared as a whole, so an additional window flag fails too.
    QCOMPARE(box.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(box.isModal());
}

// Positions are checked relative to each other rather than in pixels, since fonts and style
// metrics differ between platforms.
void tst_QStyleMessageBox::arrangement()
{
    TestBox box;
    box.setTitle(QStringLiteral("Recorder"));
    box.setText(QStringLiteral("The recording has stopped."));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QDialogButtonBox::Ok);
    box.show();
    // Layouts settle the geometry when the window is shown; rectangles read earlier would not be
    // the final ones.
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // The widgets may sit at different depths below the box, so their rectangles are brought into
    // box coordinates before they are compared.
    const auto inBox = [&box](QWidget *widget) {
        return QRect(widget->mapTo(&box, QPoint(0, 0)), widget->size());
    };
    // The title bar is the drag area, holds the title and runs along the top edge.
    QWidget *titleBar = box.titleWidget();
    QVERIFY(titleBar);
    QCOMPARE(titleBar->parentWidget(), &box);
    QVERIFY(titleBar->isAncestorOf(box.titleLabel()));
    QCOMPARE(inBox(titleBar).topLeft(), QPoint(0, 0));
    QCOMPARE(titleBar->width(), box.width());

    const QRect icon = inBox(box.iconLabel());
    const QRect text = inBox(box.textLabel());
    const QRect buttons = inBox(box.buttonBox()->button(QDialogButtonBox::Ok));
    QVERIFY(icon.top() >= inBox(titleBar).bottom());
    // QRect::right() is the last column inside: an icon at x 10 that is 48 wide ends at 57, so the
    // text must start at 58 or later.
    QVERIFY(icon.right() < text.left());
    // Either the icon or the text can be the taller one; the buttons must clear both.
    QVERIFY(buttons.top() > qMax(icon.bottom(), text.bottom()));
    QVERIFY(buttons.center().x() > box.width() / 2);
}

void tst_QStyleMessageBox::dragByTitle()
{
    TestBox box;
    box.setTitle(QStringLiteral("Recorder"));
    box.move(200, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The window system may apply the move late. The drag's expected end is counted from this
    // position, so it has to be reached first.
    QTRY_COMPARE(box.pos(), QPoint(200, 200));

    // The press lands on the title label and passes through the title bar to the box.
    QLabel *label = box.titleLabel();
    const QPoint local = label->rect().center();
    const QPoint global = label->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    // sendEvent() delivers to the widget it is given, with no mouse grab to redirect the move. It
    // therefore goes straight to the box, with its position in box coordinates.
    const QPoint inBox = label->mapTo(&box, local);
    // No button causes a move, hence NoButton, while the next argument says that the left one is
    // still held. The pointer travels by (40, 25), which takes the box from (200, 200) to (240,
    // 225).
    QMouseEvent move(QEvent::MouseMove, inBox, inBox, global + QPoint(40, 25), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QTRY_COMPARE(box.pos(), QPoint(240, 225));
}

// The window title is set first and read last, to show that setTitle() changes the label and
// leaves the window title alone.
void tst_QStyleMessageBox::titleAndText()
{
    TestBox box;
    box.setWindowTitle(QStringLiteral("window"));
    box.setTitle(QStringLiteral("Disk full"));
    box.setText(QStringLiteral("No space is left for recordings."));
    QCOMPARE(box.titleLabel()->text(), QStringLiteral("Disk full"));
    QCOMPARE(box.textLabel()->text(), QStringLiteral("No space is left for recordings."));
    QCOMPARE(box.windowTitle(), QStringLiteral("window"));
}

void tst_QStyleMessageBox::styleIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("standardPixmap");
    QTest::addColumn<QSize>("labelSize");

    // An empty size keeps the label as the box builds it, before it has ever been shown.
    const QList<QPair<QMessageBox::Icon, QStyle::StandardPixmap>> icons {
        { QMessageBox::Information, QStyle::SP_MessageBoxInformation },
        { QMessageBox::Warning, QStyle::SP_MessageBoxWarning },
        { QMessageBox::Critical, QStyle::SP_MessageBoxCritical },
        { QMessageBox::Question, QStyle::SP_MessageBoxQuestion }
    };
    for (const auto &icon : icons) {
        // QSize() is -1 by -1 and so not valid, which the test takes as the sign to leave the
        // label's size alone. Four icons at three sizes make twelve rows.
        for (const QSize &size : { QSize(48, 48), QSize(20, 20), QSize() }) {
            QTest::addRow("%d at %dx%d", int(icon.first), size.width(), size.height())
                << int(icon.first) << int(icon.second) << size;
        }
    }
}

void tst_QStyleMessageBox::styleIcons()
{
    QFETCH(int, icon);
    QFETCH(int, standardPixmap);
    QFETCH(QSize, labelSize);

    TestBox box;
    if (labelSize.isValid())
        box.iconLabel()->setFixedSize(labelSize);
    const QSize size = box.iconLabel()->size();
    if (!labelSize.isValid()) {
        // The unsized label must already have the style's message box icon size, although no
        // layout has run yet.
        const int metric = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        QCOMPARE(size, QSize(metric, metric));
    }

    box.setIcon(QMessageBox::Icon(icon));
    QVERIFY(!box.iconLabel()->isHidden());
    const QImage shown = shownIcon(box);
    QVERIFY(!shown.isNull());
    // The pixmap may be smaller than the label, as a style need not have artwork that large, but
    // it must not be cut off.
    QVERIFY(shown.width() <= size.width() && shown.height() <= size.height());
    for (const QStyle::StandardPixmap other :
         { QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
           QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion }) {
        // Just one of the four may match: the Warning row expects false, true, false, false. This
        // also needs a style whose four icons look different at this size.
        const bool same = shown == styleIcon(box, other, size);
        QCOMPARE(same, int(other) == standardPixmap);
    }
}

// Warning comes first so that NoIcon has a pixmap to remove. The value 7 must still have no entry,
// so this has to run before iconTable(), which makes one.
void tst_QStyleMessageBox::iconsWithoutPixmap()
{
    TestBox box;
    box.setIcon(QMessageBox::Warning);
    box.setIcon(QMessageBox::NoIcon);
    QVERIFY(box.iconLabel()->isHidden());
    QVERIFY(shownIcon(box).isNull());

    // A value outside the table shows an empty icon label.
    box.setIcon(QMessageBox::Icon(7));
    // The label was hidden by NoIcon just before, so this also shows that setIcon() makes it
    // visible again.
    QVERIFY(!box.iconLabel()->isHidden());
    QVERIFY(shownIcon(box).isNull());
}

// The entries made here stay for the tests that follow. A new test that expects a style icon has
// to be declared before this one.
void tst_QStyleMessageBox::iconTable()
{
    TestBox before;
    before.iconLabel()->setFixedSize(48, 48);
    before.setIcon(QMessageBox::Warning);
    const QImage styleWarning = shownIcon(before);

    // Smaller than the 48 by 48 label and not square, so the comparison below fails if the entry
    // is scaled to fit.
    const QPixmap red = filled(QSize(20, 10), Qt::red);
    QStyleMessageBox::setIconStyle(QMessageBox::Warning, red);
    // An open box keeps the icon it was given.
    QCOMPARE(shownIcon(before), styleWarning);

    TestBox box;
    box.iconLabel()->setFixedSize(48, 48);
    box.setIcon(QMessageBox::Warning);
    QCOMPARE(shownIcon(box), red.toImage());
    // An entry for one icon must leave the others with the style's artwork.
    box.setIcon(QMessageBox::Question);
    QCOMPARE(shownIcon(box), styleIcon(box, QStyle::SP_MessageBoxQuestion, QSize(48, 48)));

    // A second call for the same icon replaces its entry.
    const QPixmap blue = filled(QSize(8, 8), Qt::blue);
    QStyleMessageBox::setIconStyle(QMessageBox::Warning, blue);
    box.setIcon(QMessageBox::Warning);
    QCOMPARE(shownIcon(box), blue.toImage());

    // Every box of the process sees the table.
    TestBox other;
    other.setIcon(QMessageBox::Warning);
    QCOMPARE(shownIcon(other), blue.toImage());

    // A null pixmap counts as an entry too: the icon becomes empty instead of falling back to the
    // style's.
    QStyleMessageBox::setIconStyle(QMessageBox::Critical, QPixmap());
    box.setIcon(QMessageBox::Critical);
    QVERIFY(shownIcon(box).isNull());

    QStyleMessageBox::setIconStyle(QMessageBox::Icon(7), red);
    box.setIcon(QMessageBox::Icon(7));
    QCOMPARE(shownIcon(box), red.toImage());

    // NoIcon hides the label even where the table holds a pixmap for it.
    QStyleMessageBox::setIconStyle(QMessageBox::NoIcon, red);
    box.setIcon(QMessageBox::NoIcon);
    QVERIFY(box.iconLabel()->isHidden());
}

void tst_QStyleMessageBox::defaultButton()
{
    TestBox box;
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.buttonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *ok = box.buttonBox()->button(QDialogButtonBox::Ok);
    QPushButton *cancel = box.buttonBox()->button(QDialogButtonBox::Cancel);
    // The expected text comes from a plain button box, so the check holds in whatever language or
    // style the test runs.
    QCOMPARE(ok->text(), QDialogButtonBox(QDialogButtonBox::Ok).buttons().first()->text());

    box.setDefaultButton(QDialogButtonBox::Cancel);
    QVERIFY(cancel->isDefault());
    QVERIFY(!ok->isDefault());
    // focusWidget() names the child that would get the focus in this window. Unlike hasFocus() it
    // works while the box is still hidden.
    QCOMPARE(box.focusWidget(), cancel);

    // A button the box does not hold changes nothing.
    box.setDefaultButton(QDialogButtonBox::Yes);
    QVERIFY(cancel->isDefault());
    QCOMPARE(box.focusWidget(), cancel);

    box.setDefaultButton(QDialogButtonBox::Ok);
    QVERIFY(ok->isDefault());
    QVERIFY(!cancel->isDefault());
    QCOMPARE(box.focusWidget(), ok);

    // QDialog can choose a default button and a focus widget itself when shown; the choice made
    // before must survive that.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(ok->isDefault());
    QCOMPARE(box.focusWidget(), ok);
}

// The rows hold the button values themselves, because exec() is expected to return these and not
// QDialog's Accepted or Rejected.
void tst_QStyleMessageBox::execReturnsClickedButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel);
    QTest::newRow("Retry") << int(QDialogButtonBox::Retry);
}

void tst_QStyleMessageBox::execReturnsClickedButton()
{
    QFETCH(int, button);

    TestBox box;
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Retry);
    QSignalSpy finished(&box, &QDialog::finished);
    // The timer fires once an event loop runs, which is inside exec(), when the box is already
    // open.
    QTimer::singleShot(0, &box, [&box, button] {
        QTest::mouseClick(box.buttonBox()->button(QDialogButtonBox::StandardButton(button)),
                          Qt::LeftButton);
    });
    // Ends a box that the click failed to close, so that a fault fails instead of hanging.
    QTimer::singleShot(30000, &box, [&box] { box.done(-1); });

    // The fallback timer ends the box with -1, which matches no row, so a click without effect
    // fails here.
    QCOMPARE(box.exec(), button);
    QCOMPARE(finished.count(), 1);
    QVERIFY(box.isHidden());
}

void tst_QStyleMessageBox::returnKeyClicksDefaultButton()
{
    TestBox box;
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box.setDefaultButton(QDialogButtonBox::Cancel);
    // The focus widget is looked up when the timer fires, inside exec(). Cancel is not the first
    // button given, so its result shows that the chosen default was used.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(box.focusWidget(), Qt::Key_Return); });
    QTimer::singleShot(30000, &box, [&box] { box.done(-1); });

    QCOMPARE(box.exec(), int(QDialogButtonBox::Cancel));
}

QTEST_MAIN(tst_QStyleMessageBox)
#include "tst_qstylemessagebox.moc"
