// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qnofocusframestyleddelegate.h"

QNoFocusFrameStyledDelegate::QNoFocusFrameStyledDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QNoFocusFrameStyledDelegate::~QNoFocusFrameStyledDelegate() = default;

void QNoFocusFrameStyledDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // The style draws the frame as part of the item, so the item is painted
    // as one without focus.
    QStyleOptionViewItem withoutFocus(option);
    withoutFocus.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, withoutFocus, index);
}
