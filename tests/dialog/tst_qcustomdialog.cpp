// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <qcustomdialog.h>

#include <QApplication>
#include <QWindow>
#include <QtTest>

// Opens the title widget and the shared style sheet to the tests. It has no Q_OBJECT, so its
// meta-object is that of QCustomDialog.
class TestDialog : public QCustomDialog
{
public:
    using QCustomDialog::setTitleWidget;

    // Goes around setTitleWidget(), to show that the drag needs nothing but the member to be set.
    void assignTitleWidget(QWidget *widget) { m_pTitleWidget = widget; }
    QWidget *titleWidget() const { return m_pTitleWidget; }
    static QString sharedStyleSheet() { return m_strCustomStyleSheet; }
};

class tst_QCustomDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the shared style sheet is process-wide and cannot be cleared.
    void sharedStyleSheet();
    void frameAndModality();
    void drag_data();
    void drag();
    void dragNeedsLeftButtonAlone();
    void rightClickInTitleStartsNothing();

private:
    void showAt(TestDialog &dialog, const QPoint &pos);
    void showWithTitle(TestDialog &dialog);
    void mouse(TestDialog &dialog, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons, const QPoint &pos, const QPoint &globalPos);
};

void tst_QCustomDialog::showAt(TestDialog &dialog, const QPoint &pos)
{
    dialog.resize(400, 200);
    dialog.move(pos);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The window system may carry out the move later, so this waits for it. A failed check returns
    // from this helper only; the calling test runs on with the failure recorded.
    QTRY_COMPARE(dialog.pos(), pos);
}

// A title widget of (0, 0, 400, 30), the dialog at (200, 200).
void tst_QCustomDialog::showWithTitle(TestDialog &dialog)
{
    QWidget *title = new QWidget(&dialog);
    title->setGeometry(0, 0, 400, 30);
    dialog.setTitleWidget(title);
    showAt(dialog, QPoint(200, 200));
}

// A press goes to the child under the mouse and reaches the dialog when the child leaves it;
// moves and releases go to the dialog, which moves along with the mouse during a drag.
void tst_QCustomDialog::mouse(TestDialog &dialog, QEvent::Type type, Qt::MouseButton button,
                              Qt::MouseButtons buttons, const QPoint &pos, const QPoint &globalPos)
{
    QWidget *target = &dialog;
    // childAt() finds the deepest visible child, and null where there is none, in which case the
    // dialog itself gets the press.
    if (type == QEvent::MouseButtonPress && dialog.childAt(pos))
        target = dialog.childAt(pos);
    // The position must be in the target's own coordinates: a press at (10, 60) on a title nested
    // at (0, 50) becomes (10, 10).
    const QPoint local = target->mapFrom(&dialog, pos);
    QMouseEvent event(type, local, local, globalPos, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void tst_QCustomDialog::sharedStyleSheet()
{
    // isNull() is stricter than isEmpty(): it holds only while no text has been stored.
    QVERIFY(TestDialog::sharedStyleSheet().isNull());

    TestDialog open;
    showAt(open, QPoint(200, 200));
    QCustomDialog::setCustomStyleSheet(QStringLiteral("QDialog { background: black; }"));
    QCOMPARE(TestDialog::sharedStyleSheet(), QStringLiteral("QDialog { background: black; }"));
    // The second text replaces the first instead of being appended to it.
    QCustomDialog::setCustomStyleSheet(QStringLiteral("QLabel { color: white; }"));
    QCOMPARE(TestDialog::sharedStyleSheet(), QStringLiteral("QLabel { color: white; }"));

    // Storing the text applies it nowhere.
    QVERIFY(open.styleSheet().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
}

void tst_QCustomDialog::frameAndModality()
{
    TestDialog dialog;
    QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
    QVERIFY(dialog.isModal());
    QVERIFY(!dialog.titleWidget());

    // A host's style sheet selects the dialog by its class name.
    dialog.setStyleSheet(QStringLiteral("QCustomDialog { background: rgb(10, 20, 30); }"));
    showAt(dialog, QPoint(200, 200));
    // The window system is asked for a dialog without a frame, and the dialog blocks the rest
    // of the application while it is shown.
    QVERIFY(dialog.windowHandle());
    QCOMPARE(dialog.windowHandle()->type(), Qt::Dialog);
    QVERIFY(dialog.windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    const QImage shown = dialog.grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(10, 20, 30));
}

void tst_QCustomDialog::drag_data()
{
    QTest::addColumn<QString>("titleWidget");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    // "direct": a child of the dialog at (0, 0, 400, 30); "nested": the same inside a
    // container at (0, 50), which puts it at (0, 50, 400, 30) in the dialog.
    const int left = Qt::LeftButton;
    QTest::newRow("in the title") << "direct" << QPoint(10, 10) << left << true;
    // The title covers x 0 to 399 and y 0 to 29, so this is its last pixel. The row with x = 400
    // is one pixel too far, and there the press goes straight to the dialog, which is also 400
    // wide.
    QTest::newRow("title's corner") << "direct" << QPoint(399, 29) << left << true;
    QTest::newRow("below the title") << "direct" << QPoint(10, 40) << left << false;
    QTest::newRow("right of the title") << "direct" << QPoint(400, 10) << left << false;
    QTest::newRow("right button") << "direct" << QPoint(10, 10) << int(Qt::RightButton) << false;
    QTest::newRow("assigned to the member") << "member" << QPoint(10, 10) << left << true;
    QTest::newRow("no title widget") << "none" << QPoint(10, 10) << left << false;
    QTest::newRow("nested title") << "nested" << QPoint(10, 60) << left << true;
    // (10, 10) lies inside the title's geometry() but above its real place in the dialog. A hit
    // test that forgets to map the nested title would start a drag here.
    QTest::newRow("nested title's own geometry") << "nested" << QPoint(10, 10) << left << false;
}

void tst_QCustomDialog::drag()
{
    QFETCH(QString, titleWidget);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, moves);

    TestDialog dialog;
    QWidget *container = new QWidget(&dialog);
    container->setGeometry(0, 50, 400, 100);
    // The title exists in every row, even for "none", where it is merely not handed to the dialog.
    // Being a child at the top is thus not enough to start a drag.
    QWidget *title = new QWidget(titleWidget == QLatin1String("nested") ? container : &dialog);
    title->setGeometry(0, 0, 400, 30);
    if (titleWidget == QLatin1String("member"))
        dialog.assignTitleWidget(title);
    else if (titleWidget != QLatin1String("none"))
        dialog.setTitleWidget(title);

    const QPoint start(200, 200);
    showAt(dialog, start);
    const Qt::MouseButton mouseButton = Qt::MouseButton(button);
    // Taken after showAt(), as the result depends on the window's position: a press at (10, 10) is
    // at (210, 210) on the screen.
    const QPoint global = dialog.mapToGlobal(press);
    mouse(dialog, QEvent::MouseButtonPress, mouseButton, mouseButton, press, global);
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, mouseButton, press, global + QPoint(30, 5));
    // Both offsets count from the press, so the dialog goes from (200, 200) to (230, 205) and then
    // to (250, 220). Adding up the offsets instead would end at (280, 225).
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, mouseButton, press, global + QPoint(50, 20));
    mouse(dialog, QEvent::MouseButtonRelease, mouseButton, Qt::NoButton, press,
          global + QPoint(50, 20));

    const QPoint end = moves ? start + QPoint(50, 20) : start;
    QTRY_COMPARE(dialog.pos(), end);
    // Without a window frame, the frame's corner is the same as the dialog's position.
    QCOMPARE(dialog.frameGeometry().topLeft(), end);
}

void tst_QCustomDialog::dragNeedsLeftButtonAlone()
{
    TestDialog dialog;
    showWithTitle(dialog);
    const QPoint start = dialog.pos();

    const QPoint press(10, 10);
    const QPoint global = dialog.mapToGlobal(press);
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    mouse(dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, press, global);
    mouse(dialog, QEvent::MouseButtonPress, Qt::RightButton, both, press, global);
    // The left button is still down, but a second one beside it suspends the drag.
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, both, press, global + QPoint(30, 30));
    QCOMPARE(dialog.pos(), start);

    // Releasing the second button resumes the drag from its last step.
    mouse(dialog, QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, press, global);
    // The ignored move to (30, 30) must not count as a step. Had it been remembered as the last
    // position, this move would shift the dialog by (-23, -27) instead of (7, 3).
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press, global + QPoint(7, 3));
    QTRY_COMPARE(dialog.pos(), start + QPoint(7, 3));

    // The left release ends it.
    mouse(dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, press, global);
    // The event still claims a held left button, so only the state cleared by the release can keep
    // the dialog in place.
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press, global + QPoint(40, 40));
    QCOMPARE(dialog.pos(), start + QPoint(7, 3));
}

// A right click in the title leaves no drag behind for a later left drag elsewhere.
void tst_QCustomDialog::rightClickInTitleStartsNothing()
{
    TestDialog dialog;
    showWithTitle(dialog);
    const QPoint start = dialog.pos();

    const QPoint inTitle(10, 10);
    const QPoint inBody(10, 100);
    mouse(dialog, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, inTitle,
          dialog.mapToGlobal(inTitle));
    mouse(dialog, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, inTitle,
          dialog.mapToGlobal(inTitle));
    const QPoint global = dialog.mapToGlobal(inBody);
    mouse(dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, inBody, global);
    // A drag start left over from the right click would let this move carry the dialog along,
    // although the left press was at y = 100, well below the title.
    mouse(dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, inBody, global + QPoint(30, 30));
    QCOMPARE(dialog.pos(), start);
}

QTEST_MAIN(tst_QCustomDialog)
#include "tst_qcustomdialog.moc"
