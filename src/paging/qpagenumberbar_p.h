// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPAGENUMBERBAR_P_H
#define QPAGENUMBERBAR_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the
// convenience of QPageNumberBar's implementation and its tests. It may
// change from version to version without notice, or even be removed.
//

#include <QObject>

class QAbstractButton;
class QEnterSpinBox;
class QLabel;
class QPageNumberBar;

class QPageNumberBarPrivate : public QObject
{
    Q_OBJECT

public:
    explicit QPageNumberBarPrivate(QPageNumberBar *owner);

    // The one path by which the numbers change: it keeps the page count and
    // the page number consistent with the counts and shows the result.
    void setNumbers(uint recordCount, uint pageMaxItemCount, uint pageNum);
    void updateUi();
    // Names the children for style sheets (qlumo_pagingbar_*), once init() has built them.
    void nameParts();

    QPageNumberBar *q;
    QLabel *m_pTotalLabel = nullptr;
    QLabel *m_pPagePrefixLabel = nullptr;
    QLabel *m_pPageCountLabel = nullptr;
    QAbstractButton *m_pFirstPageButton = nullptr;
    QAbstractButton *m_pPreviousPageButton = nullptr;
    QAbstractButton *m_pNextPageButton = nullptr;
    QAbstractButton *m_pLastPageButton = nullptr;
    QEnterSpinBox *m_pPageNumberSpinBox = nullptr;
    uint m_nRecordCount = 0;
    uint m_nPageMaxItemCount = 1;
    uint m_nPageCount = 0;
    uint m_nPageNum = 0;
    // Set by the first setter call; init() then shows the stored numbers.
    bool m_bNumbersSet = false;

protected:
    // PageUp and PageDown in the page-number field click the previous and next buttons.
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void firstPageButtonClicked();
    void previousPageButtonClicked();
    void nextPageButtonClicked();
    void lastPageButtonClicked();
    void gotoPageNumberEntered(int value);

private:
    void moveToPage(uint num);
    // Names for assistive technology that a subclass's own names take precedence over.
    void nameAccessibleParts();

    friend class QPageNumberBar;
};

#endif // QPAGENUMBERBAR_P_H
