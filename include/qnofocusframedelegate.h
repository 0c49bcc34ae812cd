// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QNOFOCUSFRAMEDELEGATE_H
#define QNOFOCUSFRAMEDELEGATE_H

#include "qlumocontrol_global.h"

#include <QItemDelegate>

/*!
    \class QNoFocusFrameDelegate
    \brief A QItemDelegate that paints items without the focus frame.

    Background, decoration, text and check box are painted exactly as by
    QItemDelegate; only the rectangle around the item with the keyboard
    focus is left out. A host installs it with
    QAbstractItemView::setItemDelegate() or its per-row and per-column
    relatives.

    Like the views it paints for, it lives on the GUI thread.

    \snippet docs/snippets/qnofocusframedelegate.cpp example
*/
class QLUMOCONTROL_EXPORT QNoFocusFrameDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    /*!
        Constructs the delegate with the given \a parent, normally the view that uses it.
    */
    explicit QNoFocusFrameDelegate(QObject *parent = nullptr);
    /*!
        Destroys the delegate.
    */
    ~QNoFocusFrameDelegate() override;

protected:
    /*!
        Paints nothing: the item with the keyboard focus gets no focus rectangle. Everything else
        is painted by QItemDelegate::paint() as usual.
    */
    void drawFocus(QPainter *painter, const QStyleOptionViewItem &option,
                   const QRect &rect) const override;
};

#endif // QNOFOCUSFRAMEDELEGATE_H
