// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtTest>

#include <QScreen>

#include "qcalendartimewidget.h"
#include "qdatetimepointedit.h"
#include "qdatetimepointpopup.h"
#include "qdatetimesectionedit.h"
#include "qdatetimesectionpopup.h"

// The two editors' popups on a real screen: placed against the field at the screen's edges,
// at the fixed size of their content, and closed, not reopened, by a press on the field.
class tst_QDateTimeEditPopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placementAtScreenEdges_data();
    void placementAtScreenEdges();
};

void tst_QDateTimeEditPopups::placementAtScreenEdges_data()
{
    QTest::addColumn<bool>("section");
    QTest::addColumn<QString>("corner");

    // Two editors times three corners give six rows, each named after both, such as "point,
    // top-left".
    for (bool section : { false, true }) {
        const char *editor = section ? "section" : "point";
        for (const char *corner : { "top-left", "bottom-right", "bottom-left, off the screen" })
            QTest::addRow("%s, %s", editor, corner) << section << QString::fromLatin1(corner);
    }
}

void tst_QDateTimeEditPopups::placementAtScreenEdges()
{
    QFETCH(bool, section);
    QFETCH(QString, corner);

    QScopedPointer<QWidget> edit(section ? static_cast<QWidget *>(new QDateTimeSectionEdit)
                                         : static_cast<QWidget *>(new QDateTimePointEdit));
    // The popup is a child of its editor and exists before it is first opened, so its size hint
    // can be read up front. The casts give both branches the common type QWidget.
    QWidget *popup = section ? static_cast<QWidget *>(edit->findChild<QDateTimeSectionPopup *>())
                             : static_cast<QWidget *>(edit->findChild<QDateTimePointPopup *>());
    const QSize popupSize = popup->sizeHint();
    // One calendar time widget, or two side by side under their captions.
    const QSize contentSize = edit->findChild<QCalendarTimeWidget *>()->sizeHint();
    QCOMPARE(popupSize.width(), section ? 2 * contentSize.width() : contentSize.width());
    QVERIFY(popupSize.height() >= contentSize.height());

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize fieldSize(160, 24);
    QRect field(QPoint(20, 20), fieldSize);
    // The popup's first row lies on the field's last one: 20 + 24 - 1 = 43. The two overlap by one
    // pixel.
    QPoint expected(20, 20 + fieldSize.height() - 1);
    if (corner == QLatin1String("bottom-right")) {
        field.moveBottomRight(screen.bottomRight() - QPoint(5, 5));
        // There is no room below, so the popup opens upwards with its bottom row on the field's
        // top row. On a screen 1920 wide, right() is 1919, and a popup 400 wide would start at
        // 1519.
        expected = QPoint(screen.right() - popupSize.width(), field.top() - popupSize.height() + 1);
    } else if (corner != QLatin1String("top-left")) {
        // The field starts 40 pixels left of the screen, but the popup is expected to be held at x
        // = 0.
        field.moveBottomLeft(QPoint(-40, screen.bottom() - 5));
        expected = QPoint(0, field.top() - popupSize.height() + 1);
    }
    edit->setGeometry(field);
    edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(edit.data()));

    QWindow *fieldWindow = edit->windowHandle();
    const QPoint inField(fieldSize.width() / 2, fieldSize.height() / 2);
    // Sending the press to the window, not to the widget, takes it through the application's
    // normal delivery, where an open popup gets its say first.
    QTest::mousePress(fieldWindow, Qt::LeftButton, {}, inField);
    QTest::mouseRelease(fieldWindow, Qt::LeftButton, {}, inField);
    QVERIFY(popup->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->geometry(), QRect(expected, popupSize));

    // The same press both dismisses the popup and lands on the field, which must not take it as a
    // request to open again.
    QTest::mousePress(fieldWindow, Qt::LeftButton, {}, inField);
    QTest::mouseRelease(fieldWindow, Qt::LeftButton, {}, inField);
    // Pending events are handled first, so a reopening that was merely queued would be noticed.
    QCoreApplication::processEvents();
    QVERIFY(popup->isHidden());
}

QTEST_MAIN(tst_QDateTimeEditPopups)
#include "tst_qdatetimeeditpopups.moc"
