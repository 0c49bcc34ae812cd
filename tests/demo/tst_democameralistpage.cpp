// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democameralistpage.h"

#include <QGraphicsListView>
#include <QPageNumberBar>

#include <QComboBox>
#include <QSpinBox>
#include <QtTest>

// The camera list page pages its view with the bar and keeps the bar in step with the view:
// the view counts pages from 0, the bar from 1, and the view's page count follows its size.
class tst_DemoCameraListPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void barFollowsTheLayout();
    void barMovesTheView();
    void viewLowersTheBar();
    void resizeModeChangesThePages();

private:
    void enterPage(int page);

    DemoCameraListPage *m_pPage = nullptr;
    QGraphicsListView *m_pView = nullptr;
    QPageNumberBar *m_pBar = nullptr;
};

void tst_DemoCameraListPage::init()
{
    m_pPage = new DemoCameraListPage;
    m_pPage->resize(900, 600);
    m_pPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPage));
    m_pView = m_pPage->findChild<QGraphicsListView *>();
    m_pBar = m_pPage->findChild<QPageNumberBar *>();
    QVERIFY(m_pView && m_pBar);
    QTRY_VERIFY(m_pView->pageCount() > 2);
    QTRY_COMPARE(int(m_pBar->pageCount()), m_pView->pageCount());
}

void tst_DemoCameraListPage::cleanup()
{
    delete m_pPage;
    m_pPage = nullptr;
}

void tst_DemoCameraListPage::enterPage(int page)
{
    auto *field = m_pBar->findChild<QSpinBox *>();
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, QString::number(page));
    QTest::keyClick(field, Qt::Key_Return);
}

void tst_DemoCameraListPage::barFollowsTheLayout()
{
    QCOMPARE(m_pBar->recordCount(), uint(DemoCameraListPage::cameraCount));
    QCOMPARE(m_pBar->pageNum(), 1u);
    QCOMPARE(m_pView->currentPageNum(), 0);
}

void tst_DemoCameraListPage::barMovesTheView()
{
    enterPage(3);
    QCOMPARE(m_pView->currentPageNum(), 2);
    QCOMPARE(m_pBar->pageNum(), 3u);
    // The items per page seen from a later page give the same page count.
    QCOMPARE(int(m_pBar->pageCount()), m_pView->pageCount());
}

void tst_DemoCameraListPage::viewLowersTheBar()
{
    enterPage(int(m_pBar->pageCount()));
    const int lastPage = m_pView->pageCount() - 1;
    QCOMPARE(m_pView->currentPageNum(), lastPage);

    // A larger view holds more items per page: the view lowers its page to the new last one.
    m_pPage->resize(1600, 1100);
    QTRY_VERIFY(m_pView->pageCount() < lastPage + 1);
    QTRY_COMPARE(int(m_pBar->pageCount()), m_pView->pageCount());
    QCOMPARE(int(m_pBar->pageNum()), m_pView->currentPageNum() + 1);
    QCOMPARE(m_pView->currentPageNum(), m_pView->pageCount() - 1);
}

void tst_DemoCameraListPage::resizeModeChangesThePages()
{
    // FixedGrid uses the page's 4 x 3 grid: 12 cameras per page.
    QComboBox *resizeBox = nullptr;
    const auto boxes = m_pPage->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        if (box->findText(QStringLiteral("FixedGrid")) >= 0)
            resizeBox = box;
    }
    QVERIFY(resizeBox);
    resizeBox->setCurrentIndex(resizeBox->findText(QStringLiteral("FixedGrid")));
    const int expected = (DemoCameraListPage::cameraCount + 11) / 12;
    QCOMPARE(m_pView->pageCount(), expected);
    QCOMPARE(int(m_pBar->pageCount()), expected);
}

QTEST_MAIN(tst_DemoCameraListPage)
#include "tst_democameralistpage.moc"
