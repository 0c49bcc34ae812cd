// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtTest>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "qdropdownpopup.h"
#include "qpopupbox.h"

namespace {

// Content whose preferred size is larger than its minimum, so that a popup can be
// smaller than its size hint.
class FlexibleContent : public QWidget
{
public:
    explicit FlexibleContent(QWidget *parent) : QWidget(parent) { }
    // Expected positions throughout these tests are worked out from this 200 x 100 hint: the
    // content fills its popup without margins, so the popup's own hint is the same.
    QSize sizeHint() const override { return QSize(200, 100); }
    // The small minimum lets a test resize the popup to 50 x 50 without the layout forcing it back
    // up to the hint.
    QSize minimumSizeHint() const override { return QSize(10, 10); }
};

// A popup that records the widgets its factory methods make, so that tests can compare them with
// the ones in use.
class TestPopup : public QDropDownPopup
{
public:
    // init() is called here because virtual calls made from a base class constructor would not
    // reach the overrides below. The pointer members have had their null initialisers applied by
    // then, so what the factories store is kept.
    explicit TestPopup(QWidget *parent) : QDropDownPopup(parent) { init(); }

    QWidget *background() const { return backgroundWidget(); }
    QWidget *content = nullptr;
    QWidget *createdBackground = nullptr;

protected:
    QWidget *createBackground(QWidget *parent) override
    {
        createdBackground = new QFrame(parent);
        return createdBackground;
    }

private:
    void createUi(QWidget *background) override
    {
        QVBoxLayout *layout = new QVBoxLayout(background);
        // Without margins the content covers the whole background, which keeps the popup at
        // exactly 200 x 100.
        layout->setContentsMargins(0, 0, 0, 0);
        content = new FlexibleContent(background);
        layout->addWidget(content);
    }
};

// A box whose factories build the parts a test asks for and keep pointers to them. The widgets
// belong to the parent passed in, so the pointers are not to be deleted.
class TestBox : public QPopupBox
{
public:
    enum Parts { PopupOnly, WithButton, NoPopup };

    // m_parts has to be set before init() runs, since both factories read it to decide what to
    // create.
    explicit TestBox(Parts parts = PopupOnly) : m_parts(parts) { init(); }

    QLabel *label() const { return popupLabel(); }
    TestPopup *popup = nullptr;
    QPushButton *button = nullptr;

protected:
    QAbstractButton *createDropDownButton(QWidget *parent) override
    {
        // Returning null stands for a box without a button; `button` then stays null as well.
        if (m_parts != WithButton)
            return nullptr;
        button = new QPushButton(QStringLiteral("v"), parent);
        return button;
    }

private:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override
    {
        if (m_parts != NoPopup)
            popup = new TestPopup(parent);
        // With NoPopup this is still the null initial value, which is the case
        // noPopupFromFactory() covers.
        return popup;
    }

    Parts m_parts;
};

// A top-level window that holds one box at a given global geometry.
struct BoxWindow
{
    explicit BoxWindow(TestBox::Parts parts = TestBox::PopupOnly) : box(parts) { }

    // The geometry is set before showing, so the box appears at its final place. False means that
    // the window was not exposed in time, so callers wrap the call in QVERIFY.
    bool showAt(const QRect &geometry)
    {
        box.setGeometry(geometry);
        box.show();
        return QTest::qWaitForWindowExposed(&box);
    }

    // Built without a parent, so the box is itself the top-level window and its geometry is in
    // global coordinates.
    TestBox box;
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row.
class tst_QPopupBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void popupIsFramelessPopupWindow();
    void boxBuildsLabelButtonAndPopup();
    void placement_data();
    void placement();
    void placementUsesSizeHintWithoutResizing_data();
    void placementUsesSizeHintWithoutResizing();
    void anyMouseButtonOpens_data();
    void anyMouseButtonOpens();
    void focusAloneDoesNotOpen();
    void pressOnBoxWhileOpenOnlyCloses();
    void dropDownButtonOpensOnPress();
    void showingAgainReusesPopup();
    void noPopupFromFactory();
};

void tst_QPopupBox::popupIsFramelessPopupWindow()
{
    TestBox box;
    TestPopup *popup = box.popup;
    // 0x809 is Qt::Popup (0x9, which includes Qt::Window) together with Qt::FramelessWindowHint
    // (0x800). Comparing the whole value also fails on any extra flag.
    QCOMPARE(int(popup->windowFlags()), 0x809);
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(popup->isHidden());

    // The overridden background is the one laid out edge to edge, and the content lives in it.
    QCOMPARE(popup->background(), popup->createdBackground);
    QCOMPARE(popup->content->parentWidget(), popup->background());
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->size(), QSize(200, 100));
    QCOMPARE(popup->background()->geometry(), popup->rect());
    popup->close();
}

void tst_QPopupBox::boxBuildsLabelButtonAndPopup()
{
    TestBox plain;
    QVERIFY(plain.label());
    QCOMPARE(plain.label()->parentWidget(), &plain);
    QCOMPARE(plain.label()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(plain.label()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(plain.label()->text().isEmpty());
    QCOMPARE(plain.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(plain.popup->parentWidget(), &plain);
    // findChild() searches recursively, so this covers the popup's widgets as well as the box's
    // direct children.
    QVERIFY(!plain.findChild<QAbstractButton *>());

    TestBox withButton(TestBox::WithButton);
    QCOMPARE(withButton.button->parentWidget(), &withButton);
    // A QPushButton accepts focus by default, so NoFocus shows that the box changed the policy;
    // the keyboard focus stays with the box itself.
    QCOMPARE(withButton.button->focusPolicy(), Qt::NoFocus);
    withButton.resize(300, 30);
    // The box is not shown in this test, so the layout is applied by hand before positions are
    // read.
    withButton.layout()->activate();
    // The button follows the label in the row.
    QVERIFY(withButton.button->x() > withButton.label()->x());
    QCOMPARE(withButton.button->geometry().right(), withButton.rect().right());
}

// Rows sit on both sides of the limits where the popup flips above the box or shifts left. Opened
// below, it shares the box's last row: a box at y 100 with 30 rows ends at 129, where the popup
// starts.
void tst_QPopupBox::placement_data()
{
    QTest::addColumn<QRect>("boxGeometry");
    QTest::addColumn<QPoint>("expectedPos");

    // The popup is 200 x 100; the test screen's bottom and right are read at run time.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int boxHeight = 30;
    const int yLastBelow = screen.bottom() - 100; // yBelow + h == bottom still opens below
    // On a screen 800 rows high, bottom() is 799, so yLastBelow is 699 and the box starts at 670,
    // its last row being 699.
    const int boxYLastBelow = yLastBelow - (boxHeight - 1);

    QTest::newRow("below") << QRect(100, 100, 150, boxHeight) << QPoint(100, 129);
    QTest::newRow("below, popup ends on the screen's bottom row")
        << QRect(100, boxYLastBelow, 150, boxHeight) << QPoint(100, yLastBelow);
    // Continuing with 800 rows, the box at 671 ends at 700, and 700 + 100 exceeds 799. The popup
    // moves to 671 - 99 = 572, so its last row, 671, is the box's first.
    QTest::newRow("above, one row lower")
        << QRect(100, boxYLastBelow + 1, 150, boxHeight) << QPoint(100, boxYLastBelow + 1 - 99);
    QTest::newRow("left edge off the screen") << QRect(-50, 100, 150, boxHeight) << QPoint(0, 129);
    QTest::newRow("near the right edge")
        << QRect(screen.right() - 150, 100, 150, boxHeight) << QPoint(screen.right() - 200, 129);
    QTest::newRow("near the bottom-right corner")
        << QRect(screen.right() - 100, screen.bottom() - 40, 100, boxHeight)
        << QPoint(screen.right() - 200, screen.bottom() - 40 - 99);
    // The box starts 400 columns before the right edge and the popup needs 200, so nothing has to
    // shift although the box itself reaches the edge.
    QTest::newRow("wide box near the right edge keeps its own x")
        << QRect(screen.right() - 400, 100, 400, boxHeight) << QPoint(screen.right() - 400, 129);
}

void tst_QPopupBox::placement()
{
    QFETCH(QRect, boxGeometry);
    QFETCH(QPoint, expectedPos);

    BoxWindow window;
    QVERIFY(window.showAt(boxGeometry));
    // The expected positions hold only if the window really landed where it was asked to, without
    // a frame offset.
    QCOMPARE(window.box.mapToGlobal(QPoint(0, 0)), boxGeometry.topLeft());

    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    TestPopup *popup = window.box.popup;
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->geometry(), QRect(expectedPos, QSize(200, 100)));
    QCOMPARE(popup->screen(), window.box.screen());
    popup->close();
}

// The popup is given a size other than its hint before opening. In each direction the larger of
// the hint and the actual size decides the placement, while the popup keeps its actual size.
void tst_QPopupBox::placementUsesSizeHintWithoutResizing_data()
{
    QTest::addColumn<QSize>("presetSize");
    QTest::addColumn<QRect>("boxGeometry");
    QTest::addColumn<QPoint>("expectedPos");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // 60 rows below the box fit a 50 x 50 popup but not its 100-row hint. The placed
    // rectangle has the hint's size, so the popup's top is where that rectangle starts.
    const int boxY = screen.bottom() - 60 - 29;

    // With bottom() at 799, boxY is 710 and the box ends at 739. 50 more rows would fit but 100 do
    // not, so the top goes to 710 - 99 = 611. The 50-row popup then ends at 660, short of the box.
    QTest::newRow("smaller than the hint: the hint opens it above")
        << QSize(50, 50) << QRect(100, boxY, 150, 30) << QPoint(100, boxY - 99);
    QTest::newRow("smaller than the hint: the hint shifts it left")
        << QSize(50, 50) << QRect(screen.right() - 120, 100, 150, 30)
        << QPoint(screen.right() - 200, 129);
    // Here the hint's 100 rows would fit below the box and the popup's own 300 do not, so the
    // height in use is the actual one.
    QTest::newRow("taller than the hint: its own height opens it above")
        << QSize(100, 300) << QRect(100, screen.bottom() - 250, 150, 30)
        << QPoint(100, screen.bottom() - 250 - 299);
    QTest::newRow("wider than the hint: its own width shifts it left")
        << QSize(400, 50) << QRect(screen.right() - 300, 100, 150, 30)
        << QPoint(screen.right() - 400, 129);
}

void tst_QPopupBox::placementUsesSizeHintWithoutResizing()
{
    QFETCH(QSize, presetSize);
    QFETCH(QRect, boxGeometry);
    QFETCH(QPoint, expectedPos);

    BoxWindow window;
    TestPopup *popup = window.box.popup;
    popup->resize(presetSize);
    // Resizing must leave the hint alone, or the rows would not tell the two sizes apart.
    QCOMPARE(popup->sizeHint(), QSize(200, 100));
    QVERIFY(window.showAt(boxGeometry));

    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->pos(), expectedPos);
    QCOMPARE(popup->size(), presetSize);
    popup->close();
}

void tst_QPopupBox::anyMouseButtonOpens_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pos");

    QTest::newRow("left") << int(Qt::LeftButton) << QPoint(5, 5);
    QTest::newRow("right") << int(Qt::RightButton) << QPoint(140, 25);
    QTest::newRow("middle") << int(Qt::MiddleButton) << QPoint(75, 15);
}

// The button travels through the table as an int and is cast back here; the rows also vary the
// spot pressed within the 150 x 30 box.
void tst_QPopupBox::anyMouseButtonOpens()
{
    QFETCH(int, button);
    QFETCH(QPoint, pos);

    BoxWindow window;
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    QTest::mousePress(&window.box, Qt::MouseButton(button), {}, pos);
    QVERIFY(window.box.popup->isVisible());
    window.box.popup->close();
}

void tst_QPopupBox::focusAloneDoesNotOpen()
{
    BoxWindow window;
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    window.box.activateWindow();
    window.box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&window.box, Qt::Key_Space);
    QTest::keyClick(&window.box, Qt::Key_Down);
    QTest::keyClick(&window.box, Qt::Key_Return);
    // Delivers whatever the keys may have posted, so that a delayed opening would be noticed too.
    QCoreApplication::processEvents();
    QVERIFY(window.box.popup->isHidden());
}

void tst_QPopupBox::pressOnBoxWhileOpenOnlyCloses()
{
    BoxWindow window;
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    TestPopup *popup = window.box.popup;
    // The native window exists once the box has been shown, so the handle is taken after showAt().
    // Events sent to the window pass through Qt's popup handling, whereas those sent to a widget
    // go straight to it.
    QWindow *boxWindow = window.box.windowHandle();

    QTest::mousePress(boxWindow, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(boxWindow, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));

    // While the popup is open it receives the press, which lies on its box.
    QTest::mousePress(boxWindow, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(popup->isHidden());
    // Without this attribute Qt may replay the press that closed the popup to the widget
    // underneath, and the box would open it again at once.
    QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
    QTest::mouseRelease(boxWindow, Qt::LeftButton, {}, QPoint(10, 10));
    QCoreApplication::processEvents(); // a replayed press would be a posted event
    QVERIFY(popup->isHidden());

    // Closed, the box opens it again on the next press.
    QTest::mousePress(boxWindow, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(popup->isVisible());
    popup->close();
}

void tst_QPopupBox::dropDownButtonOpensOnPress()
{
    BoxWindow window(TestBox::WithButton);
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    QPushButton *button = window.box.button;
    QSignalSpy clicked(button, &QAbstractButton::clicked);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(window.box.popup->isVisible());
    // The press opens the popup without leaving the button down, so the release below completes no
    // click.
    QVERIFY(!button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicked.count(), 0);
    window.box.popup->close();

    // The label still opens it too.
    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(window.box.popup->isVisible());
    window.box.popup->close();
}

void tst_QPopupBox::showingAgainReusesPopup()
{
    BoxWindow window;
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    TestPopup *popup = window.box.popup;
    QWidget *content = popup->content;

    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    popup->close();
    // Moving the box between the two openings shows that the position is computed afresh: the
    // second popup belongs at 400 + 29 = 429.
    window.box.move(300, 400);
    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(popup->isVisible());
    QCOMPARE(window.box.findChildren<QDropDownPopup *>().size(), 1);
    QCOMPARE(popup->content, content);
    QCOMPARE(popup->pos(), QPoint(300, 429));
    popup->close();
}

// A box whose factory returns null must take a press and release without opening anything, and
// stay visible.
void tst_QPopupBox::noPopupFromFactory()
{
    BoxWindow window(TestBox::NoPopup);
    QVERIFY(!window.box.popup);
    QVERIFY(window.showAt(QRect(100, 100, 150, 30)));
    QTest::mousePress(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&window.box, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(window.box.isVisible());
}

QTEST_MAIN(tst_QPopupBox)
#include "tst_qpopupbox.moc"
