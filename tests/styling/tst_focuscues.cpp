// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Focus frames show after keyboard use only: with the pointer alone a focused widget paints
// exactly what it paints without the focus.

#include "activewindow.h"
#include "keyboardtestsupport.h"
#include "monitorfixtures.h"

#include <qgraphicslistview.h>
#include <qselectcalendarwidget.h>

#include <QGraphicsRectItem>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Dark, to stand out on the light base and the highlight alike.
const QColor StyleFrameColor(60, 0, 60);

// A style whose focus rectangle is plainly visible, or one that draws none.
class FocusStyle : public QProxyStyle
{
public:
    explicit FocusStyle(bool draws) : QProxyStyle(QStyleFactory::create("Fusion")), m_draws(draws)
    {
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameFocusRect)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (m_draws && (option->state & State_KeyboardFocusChange)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(StyleFrameColor);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

private:
    bool m_draws;
};

class FocusList : public QGraphicsListView
{
public:
    FocusList()
    {
        setItemSize(60, 20);
        setSpacing(4, 4);
        setResizeMode(FixedGrid);
        setResizeInfo(2, 4, 1, 8);
        for (int i = 0; i < 8; ++i) {
            auto *item = new QGraphicsRectItem(0, 0, 60, 20);
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            item->setBrush(Qt::darkGreen);
            addItem(item);
        }
        // A click on the current item changes nothing.
        setSelectionMode(QGraphicsSelectScene::SingleSelection);
    }
};

enum Subject { Wall, List, Calendar };

// The widget under test, the one that paints its frame, and where a click lands on it.
struct Fixture
{
    QWidget *focus;
    QWidget *painted;
    QPoint click;
};

Fixture makeSubject(Subject subject, QWidget *parent)
{
    switch (subject) {
    case Wall: {
        auto *wall = new CountingMonitorView(4);
        wall->setParent(parent);
        wall->setBorderWidth(3);
        wall->setFixedSize(200, 200);
        return { wall, wall, QPoint(150, 150) };
    }
    case List: {
        auto *list = new FocusList;
        list->setParent(parent);
        list->setFixedSize(200, 200);
        return { list, list->viewport(), QPoint(100, 40) };
    }
    case Calendar: {
        auto *calendar = new QSelectCalendarWidget(parent);
        calendar->setFixedSize(calendar->size());
        calendar->setSelectedDate(QDate(2024, 5, 15));
        return { calendar, calendar, QPoint(100, 120) };
    }
    }
    return {};
}

// The widget that takes a click at the point: a child cell or viewport, as the pointer would.
void click(QWidget *widget, const QPoint &pos)
{
    QWidget *target = widget->childAt(pos);
    while (target && target->parentWidget() != widget &&
           target->testAttribute(Qt::WA_TransparentForMouseEvents))
        target = target->parentWidget();
    target = target ? target : widget;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, pos));
}

bool hasStyleFrame(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == StyleFrameColor)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Subject)

class tst_FocusCues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cuesAfterKeyboardOnly_data();
    void cuesAfterKeyboardOnly();
};

void tst_FocusCues::cuesAfterKeyboardOnly_data()
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<bool>("styleDraws");

    const QList<QPair<const char *, Subject>> subjects = { { "wall", Wall },
                                                           { "list", List },
                                                           { "calendar", Calendar } };
    for (const auto &subject : subjects) {
        QTest::addRow("%s, style frame", subject.first) << subject.second << true;
        QTest::addRow("%s, library frame", subject.first) << subject.second << false;
    }
}

void tst_FocusCues::cuesAfterKeyboardOnly()
{
    QFETCH(Subject, subject);
    QFETCH(bool, styleDraws);

    FocusStyle style(styleDraws);
    QWidget window;
    window.setStyle(&style);
    auto *layout = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    const Fixture fixture = makeSubject(subject, &window);
    layout->addWidget(other);
    layout->addWidget(fixture.focus);
    for (QWidget *child : window.findChildren<QWidget *>())
        child->setStyle(&style);
    QVERIFY(showActive(&window));

    // Clicked: the focus came by the pointer.
    click(fixture.focus, fixture.click);
    QTRY_VERIFY(fixture.focus->hasFocus());
    const QImage clicked = grabbed(fixture.painted);
    QTest::mouseClick(other, Qt::LeftButton);
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = grabbed(fixture.painted);
    QCOMPARE(clicked, unfocused);

    // Tabbed in: the frame, the style's where it draws one.
    QTest::keyClick(other, Qt::Key_Tab);
    QTRY_VERIFY(fixture.focus->hasFocus());
    const QImage tabbed = grabbed(fixture.painted);
    QVERIFY(tabbed != unfocused);
    QCOMPARE(hasStyleFrame(tabbed), styleDraws);
    QVERIFY(!hasStyleFrame(unfocused));

    // The next press ends the cues though the focus stays. It is no double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    click(fixture.focus, fixture.click);
    QVERIFY(fixture.focus->hasFocus());
    grabbed(fixture.painted).save("/tmp/i23/after.png");
    unfocused.save("/tmp/i23/unf.png");
    QTRY_COMPARE(grabbed(fixture.painted), unfocused);
    // A key handled in the window brings them back.
    QTest::keyClick(fixture.focus, Qt::Key_Shift);
    QTRY_COMPARE(grabbed(fixture.painted), tabbed);
}

QTEST_MAIN(tst_FocusCues)
#include "tst_focuscues.moc"
