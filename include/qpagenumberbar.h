// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPAGENUMBERBAR_H
#define QPAGENUMBERBAR_H

#include "qlumocontrol_global.h"

#include <QWidget>

class QAbstractButton;
class QSpinBox;
class QPageNumberBarPrivate;

/*!
    \class QPageNumberBar
    \brief A horizontal paging bar for record lists.

    From a record count and a maximum number of records per page the bar
    derives the page count and shows the record total, first, previous, next
    and last buttons and a page-number field that acts on Enter. The host
    sets the counts and the 1-based page through the properties and loads
    the page's records when pageNumEditChanged() reports that the user moved
    to another page; the setters never emit it. A subclass that overrides
    createPageButton() passes \c false as \a init and calls init() at the
    end of its own constructor.

    PageUp and PageDown in the page-number field act as the previous and
    next buttons. For assistive technology the buttons are named "First
    page", "Previous page", "Next page" and "Last page" and the field "Page
    number", unless a subclass has named them already.
*/
class QLUMOCONTROL_EXPORT QPageNumberBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint recordCount READ recordCount WRITE setRecordCount)
    Q_PROPERTY(uint pageMaxItemCount READ pageMaxItemCount WRITE setPageMaxItemCount)
    Q_PROPERTY(uint pageNum READ pageNum WRITE setPageNum)
    Q_PROPERTY(uint pageCount READ pageCount)

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    enum PageButton : int {
        FirstPageButton = 0,
        PreviousPageButton = 1,
        NextPageButton = 2,
        LastPageButton = 3
    };

    explicit QPageNumberBar(QWidget *parent = nullptr, bool init = true);
    ~QPageNumberBar() override;

    uint recordCount();
    void setRecordCount(uint count);
    uint pageMaxItemCount();
    void setPageMaxItemCount(uint count);
    uint pageNum();
    void setPageNum(uint num);
    uint pageCount();

    uint pageItemCount(uint page);

Q_SIGNALS:
    void pageNumEditChanged(uint num);

protected:
    void init();
    QAbstractButton *pageButton(PageButton button);
    QSpinBox *gotoPageNumberSpinBox();

    virtual QAbstractButton *createPageButton(PageButton button, QWidget *parent);

private:
    QPageNumberBarPrivate *const d;
};

#endif // QPAGENUMBERBAR_H
