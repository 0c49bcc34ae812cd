// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qnofocusframedelegate.h"

QNoFocusFrameDelegate::QNoFocusFrameDelegate(QObject *parent) : QItemDelegate(parent) { }

QNoFocusFrameDelegate::~QNoFocusFrameDelegate() = default;

void QNoFocusFrameDelegate::drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QRect &rect) const
{
    // QItemDelegate::paint() draws the focus frame only through this hook.
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(rect)
}
