// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgraphicslistpagelink.h"

#include "qgraphicslistview.h"
#include "qpagenumberbar.h"

#include <QPointer>

#include <climits>

QGraphicsListPageLink::QGraphicsListPageLink(QGraphicsListView *list, QPageNumberBar *bar)
    : QObject(list), m_pListView(list), m_pPageNumberBar(bar)
{
    if (!list || !bar)
        return;
    for (auto signal :
         { &QGraphicsListView::countChanged, &QGraphicsListView::itemsPerPageChanged,
           &QGraphicsListView::pageCountChanged, &QGraphicsListView::currentPageChanged })
        connect(list, signal, this, &QGraphicsListPageLink::showListInBar);
    connect(bar, &QPageNumberBar::pageNumEditChanged, this, &QGraphicsListPageLink::gotoBarPage);
    showListInBar();
}

QGraphicsListPageLink::~QGraphicsListPageLink() = default;

QGraphicsListView *QGraphicsListPageLink::listView() const
{
    return m_pListView;
}

QPageNumberBar *QGraphicsListPageLink::pageNumberBar() const
{
    return m_pPageNumberBar;
}

void QGraphicsListPageLink::showListInBar()
{
    if (!m_pListView || !m_pPageNumberBar)
        return;
    // The bar derives its pages from the records and the items per page, so a list without a
    // page shows no records: the bar then has no page either.
    const uint itemsPerPage = uint(m_pListView->itemsPerPage());
    const uint records = m_pListView->pageCount() > 0 ? uint(m_pListView->count()) : 0u;
    const uint pageNum = uint(m_pListView->currentPageNum()) + 1;
    // Only what differs: each setter redraws the whole bar, and a host may fill a long list.
    if (itemsPerPage > 0 && m_pPageNumberBar->pageMaxItemCount() != itemsPerPage)
        m_pPageNumberBar->setPageMaxItemCount(itemsPerPage);
    if (m_pPageNumberBar->recordCount() != records)
        m_pPageNumberBar->setRecordCount(records);
    if (m_pPageNumberBar->pageNum() != qMin(pageNum, m_pPageNumberBar->pageCount()))
        m_pPageNumberBar->setPageNum(pageNum);
}

void QGraphicsListPageLink::gotoBarPage(uint num)
{
    if (!m_pListView)
        return;
    // The list reports its move to the host, which may delete the list and with it this link.
    const QPointer<QGraphicsListPageLink> alive(this);
    // The bar's page 1 is the list's page 0.
    m_pListView->gotoPage(int(qMin(num, uint(INT_MAX))) - 1);
    // The list may have kept its page (and told nothing): the bar shows the list's page again.
    if (alive)
        showListInBar();
}
