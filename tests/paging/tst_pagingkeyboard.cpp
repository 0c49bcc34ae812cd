// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "keyboardtestsupport.h"

#include <QPageNumberBar>

#include <QAbstractButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Checks that page keys typed into the paging bar's page field do the same as clicking its
// previous and next buttons. Each data row drives two bars with equal numbers, one by keys and one
// by clicks, then compares their final pages and the signals recorded on the way. Bar makes the
// protected field and buttons reachable for this.
class Bar : public QPageNumberBar
{
public:
    using QPageNumberBar::gotoPageNumberSpinBox;
    using QPageNumberBar::pageButton;
};

} // namespace

// PageUp and PageDown in the paging bar's field, checked against the previous and next
// buttons they stand for.
class tst_PagingKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageKeysMatchButtons_data();
    void pageKeysMatchButtons();
};

void tst_PagingKeyboard::pageKeysMatchButtons_data()
{
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<uint>("expected");

    const int previous = QPageNumberBar::PreviousPageButton;
    const int next = QPageNumberBar::NextPageButton;
    QTest::newRow("page down") << 2u << "PgDown" << QList<int> { next } << 3u;
    QTest::newRow("page up") << 2u << "PgUp" << QList<int> { previous } << 1u;
    // With 45 records at 10 per page there are 5 pages, so both presses start on the last one and
    // must leave the page at 5.
    QTest::newRow("page down at the last page")
        << 5u << "PgDown, PgDown" << QList<int> { next, next } << 5u;
    QTest::newRow("page up at the first page") << 1u << "PgUp" << QList<int> { previous } << 1u;
    QTest::newRow("there and back")
        << 3u << "PgDown, PgUp, PgUp" << QList<int> { next, previous, previous } << 2u;
}

void tst_PagingKeyboard::pageKeysMatchButtons()
{
    QFETCH(uint, page);
    QFETCH(QString, keys);
    QFETCH(QList<int>, buttons);
    QFETCH(uint, expected);

    Bar keyed;
    Bar clicked;
    for (Bar *bar : { &keyed, &clicked }) {
        bar->setPageMaxItemCount(10);
        bar->setRecordCount(45);
        bar->setPageNum(page);
    }
    // The spies start after the setup, so they record just the moves made by keys and clicks.
    QSignalSpy keyMoves(&keyed, &QPageNumberBar::pageNumEditChanged);
    QSignalSpy clickMoves(&clicked, &QPageNumberBar::pageNumEditChanged);
    pressKeys(keyed.gotoPageNumberSpinBox(), keyPresses(keys));
    for (int button : std::as_const(buttons))
        clicked.pageButton(QPageNumberBar::PageButton(button))->click();

    QCOMPARE(keyed.pageNum(), expected);
    QCOMPARE(clicked.pageNum(), expected);
    // Compares the signals' number, order and arguments, so a detour that ends on the right page
    // still fails.
    QCOMPARE(keyMoves, clickMoves);
    // The field shows the page, not the spin box's own ten-step jump.
    QCOMPARE(keyed.gotoPageNumberSpinBox()->value(), int(expected));
}

QTEST_MAIN(tst_PagingKeyboard)
#include "tst_pagingkeyboard.moc"
