// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The editors' popups on a desktop of several screens, some with panels: opened from a field
// near every edge of every screen, each popup lies inside the available area of the field's
// screen, beside the field wherever there is room. The screens come from the environment (see
// run-on-screens.sh and the offscreen configuration in CMakeLists.txt); LUMO_EXPECTED_SCREENS
// says how many there must be, so that a lost layout fails rather than tests one screen.

#include <QtTest>

#include <QDropDownPopup>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "qdatetimepointedit.h"
#include "qdatetimesectionedit.h"

namespace {

enum Editor { Point, Section };

QWidget *makeEditor(Editor editor, QWidget *parent)
{
    QWidget *field = nullptr;
    if (editor == Point) {
        auto *point = new QDateTimePointEdit(parent);
        point->setEditMode(6);
        field = point;
    } else {
        auto *section = new QDateTimeSectionEdit(parent);
        section->setEditMode(6);
        field = section;
    }
    return field;
}

// Where along an edge of the available area the field lies: at the start, the middle, the
// end, at the end less half the popup's extent (no room for the popup after the field), or a
// third of the field before the start (under a panel, or off the screen).
int placeAlong(int start, int length, int extent, int popupExtent, int where)
{
    switch (where) {
    case 0:
        return start;
    case 1:
        return start + (length - extent) / 2;
    case 2:
        return start + length - extent;
    case 3:
        return start + length - extent - popupExtent / 2;
    default:
        return start - extent / 3;
    }
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class tst_PopupScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void popupInsideFieldScreen_data();
    void popupInsideFieldScreen();
};

void tst_PopupScreens::initTestCase()
{
    const int expected = qEnvironmentVariableIntValue("LUMO_EXPECTED_SCREENS");
    QVERIFY2(expected > 0, "LUMO_EXPECTED_SCREENS names the screens the environment provides");
    QCOMPARE(int(QGuiApplication::screens().size()), expected);
}

void tst_PopupScreens::popupInsideFieldScreen_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const char *const editors[] = { "point", "section" };
    const char *const columns[] = { "left", "centre", "right", "half-room right",
                                    "overhanging left" };
    const char *const rows[] = { "top", "middle", "bottom", "half-room bottom" };
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int editor = Point; editor <= Section; ++editor) {
        for (int screen = 0; screen < screens.size(); ++screen) {
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 5; ++column) {
                    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
                        QTest::addRow("%s, screen %d, %s %s, %s", editors[editor], screen,
                                      rows[row], columns[column],
                                      direction == Qt::LeftToRight ? "ltr" : "rtl")
                            << editor << screen << column << row << direction;
                    }
                }
            }
        }
    }
}

void tst_PopupScreens::popupInsideFieldScreen()
{
    QFETCH(int, editor);
    QFETCH(int, screen);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(Qt::LayoutDirection, direction);
    QScreen *target = QGuiApplication::screens().at(screen);
    const QRect available = target->availableGeometry();

    // A frameless window exactly as large as the field, so that the field's place on the
    // screen is the window's.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setLayoutDirection(direction);
    QWidget *field = makeEditor(Editor(editor), &window);
    const QSize size = field->sizeHint();
    window.setFixedSize(size);
    field->setGeometry(QRect(QPoint(0, 0), size));
    window.winId();
    window.windowHandle()->setScreen(target);
    auto *popup = field->findChild<QDropDownPopup *>();
    QVERIFY(popup);
    const QSize popupHint = popup->sizeHint();
    window.move(
        placeAlong(available.left(), available.width(), size.width(), popupHint.width(), column),
        placeAlong(available.top(), available.height(), size.height(), popupHint.height(), row));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), size);
    if (column < 4)
        QVERIFY2(available.contains(fieldRect), qPrintable(rectText(fieldRect)));

    QVERIFY(QMetaObject::invokeMethod(field, "showPopup"));
    QTRY_VERIFY(popup->isVisible());
    const QRect popupRect = popup->geometry();
    popup->hide();

    const QString where = QStringLiteral("popup %1 for field %2 on %3")
                              .arg(rectText(popupRect), rectText(fieldRect), rectText(available));
    QVERIFY2(available.contains(popupRect), qPrintable(where));
    // Below the field, sharing its last row, when there is room below; else above it, sharing
    // its first row, when there is room above; with room on neither side (a small or scaled
    // screen) anywhere inside the area.
    const bool roomBelow = fieldRect.bottom() + popupRect.height() <= available.bottom();
    const bool roomAbove = fieldRect.top() - popupRect.height() + 1 >= available.top();
    if (roomBelow)
        QVERIFY2(popupRect.top() == fieldRect.bottom(), qPrintable(where));
    else if (roomAbove)
        QVERIFY2(popupRect.bottom() == fieldRect.top(), qPrintable(where));
    // Aligned with the field's leading edge unless that would leave the screen.
    const bool leading = direction == Qt::LeftToRight ? popupRect.left() == fieldRect.left()
                                                      : popupRect.right() == fieldRect.right();
    const bool pushed = popupRect.left() == available.left() ||
        popupRect.left() == available.right() - popupRect.width();
    QVERIFY2(leading || pushed, qPrintable(where));
}

QTEST_MAIN(tst_PopupScreens)
#include "tst_popupscreens.moc"
