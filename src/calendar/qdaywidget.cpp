// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qdaywidget.h"

QDayWidget::QDayWidget(QWidget *parent, bool init)
    : QCalendarWidget(parent), m_nSelectDisplayMode(0)
{
    if (init)
        this->init();
}

int QDayWidget::selectDisplayMode() const
{
    return m_nSelectDisplayMode;
}

void QDayWidget::setSelectDisplayMode(int mode)
{
    m_nSelectDisplayMode = mode;
    updateCells();
}

void QDayWidget::init()
{
    connect(this, &QCalendarWidget::currentPageChanged, this,
            &QDayWidget::handleCurrentPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QDayWidget::handleSelectionChanged);
}

void QDayWidget::handleCurrentPageChanged(int nYear, int nMonth)
{
    Q_UNUSED(nYear)
    Q_UNUSED(nMonth)
    showSelectedDate();
}

void QDayWidget::handleSelectionChanged()
{
    if (m_nSelectDisplayMode == 1)
        updateCells();
}
