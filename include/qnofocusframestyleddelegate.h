// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QNOFOCUSFRAMESTYLEDDELEGATE_H
#define QNOFOCUSFRAMESTYLEDDELEGATE_H

#include "qlumocontrol_global.h"

#include <QStyledItemDelegate>

/*!
    \class QNoFocusFrameStyledDelegate
    \brief A QStyledItemDelegate that paints items without the focus frame.

    The style paints every item as one without keyboard focus; selection,
    hover and all other states look as with QStyledItemDelegate. A host
    installs it with QAbstractItemView::setItemDelegate() or its per-row
    and per-column relatives.

    Like the views it paints for, it lives on the GUI thread.

    \snippet docs/snippets/qnofocusframestyleddelegate.cpp example
*/
class QLUMOCONTROL_EXPORT QNoFocusFrameStyledDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /*!
        Constructs the delegate with the given \a parent, normally the view that uses it.
    */
    explicit QNoFocusFrameStyledDelegate(QObject *parent = nullptr);
    /*!
        Destroys the delegate.
    */
    ~QNoFocusFrameStyledDelegate() override;

    /*!
        Paints the item at \a index as QStyledItemDelegate::paint() does with \a painter, with
        QStyle::State_HasFocus removed from \a option, so that the style draws no focus frame;
        selection, hover and all other states stay.
    */
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // QNOFOCUSFRAMESTYLEDDELEGATE_H
