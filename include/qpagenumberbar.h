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

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qpagenumberbar.cpp example
*/
class QLUMOCONTROL_EXPORT QPageNumberBar : public QWidget
{
    Q_OBJECT
    /*!
        The number of records to page through; 0 by default. See setRecordCount().
    */
    Q_PROPERTY(uint recordCount READ recordCount WRITE setRecordCount)
    /*!
        The number of records per page, at least 1; 1 by default. See setPageMaxItemCount().
    */
    Q_PROPERTY(uint pageMaxItemCount READ pageMaxItemCount WRITE setPageMaxItemCount)
    /*!
        The current page, counted from 1; 0 only while there is no page. See setPageNum().
    */
    Q_PROPERTY(uint pageNum READ pageNum WRITE setPageNum)
    /*!
        The number of pages, the record count divided by the records per page, rounded up.
        Read-only.
    */
    Q_PROPERTY(uint pageCount READ pageCount)

public:
    // Fixed to int, so that a value outside the table, which the class ignores, is still a
    // valid value of the type.
    /*!
        The four paging buttons, as createPageButton() and pageButton() name them.
    */
    enum PageButton : int {
        /*!
            Goes to page 1; enabled while the page number is above 1.
        */
        FirstPageButton = 0,
        /*!
            Goes one page back; enabled while the page number is above 1.
        */
        PreviousPageButton = 1,
        /*!
            Goes one page forward; enabled while the page number is below the page count.
        */
        NextPageButton = 2,
        /*!
            Goes to the last page; enabled while the page number is below the page count.
        */
        LastPageButton = 3
    };

    /*!
        Constructs the bar with the given \a parent: 0 records, 1 record per page, no page.

        When \a init is true the constructor builds the bar's children through init(). A subclass
        that overrides createPageButton() passes false and calls init() at the end of its own
        constructor, because the base constructor cannot reach the override.
    */
    explicit QPageNumberBar(QWidget *parent = nullptr, bool init = true);
    /*!
        Destroys the bar, its private state and its children.
    */
    ~QPageNumberBar() override;

    /*!
        Returns the number of records; see the recordCount property.
    */
    uint recordCount();
    /*!
        Sets the number of records to \a count and recomputes the page count; the page number is
        lowered to the last page when it lies beyond it, becomes 1 when pages appear and 0 when
        none are left. Updates the labels, the field's range (1 to the page count, or 0 to 0) and
        the buttons. Never emits pageNumEditChanged(). Before init() the numbers are only stored,
        and init() shows them.
    */
    void setRecordCount(uint count);
    /*!
        Returns the number of records per page; see the pageMaxItemCount property.
    */
    uint pageMaxItemCount();
    /*!
        Sets the number of records per page to \a count, or 1 when \a count is 0, then recomputes
        the page count and the page number and updates the bar as setRecordCount() does. Never
        emits pageNumEditChanged().
    */
    void setPageMaxItemCount(uint count);
    /*!
        Returns the current page, counted from 1, or 0 while there is no page.
    */
    uint pageNum();
    /*!
        Shows page \a num: a number beyond the last page becomes the last page, 0 becomes 1 while
        pages exist. Updates the field and the buttons. Never emits pageNumEditChanged(), so a host
        may call it from its own paging code without a loop.
    */
    void setPageNum(uint num);
    /*!
        Returns the number of pages, 0 without records.
    */
    uint pageCount();

    /*!
        Returns how many records page \a page (counted from 1) holds: the records per page for
        every page before the last, the rest for the last page, 0 for page 0 or a page beyond the
        last.
    */
    uint pageItemCount(uint page);

Q_SIGNALS:
    /*!
        Emitted when the user moves to another page, with its number \a num counted from 1: by one
        of the four buttons or by a number confirmed with Enter in the page-number field. It is
        emitted after pageNum() has changed, and not when the user's action leaves the page as it
        is or when the host calls a setter.
    */
    void pageNumEditChanged(uint num);

protected:
    /*!
        Builds the bar: from left to right a stretch, the record total label, the first and
        previous buttons from createPageButton(), the page-number field between its labels, and
        the next and last buttons. Numbers set before are shown. The constructor calls it when its
        init argument is true; otherwise the subclass calls it once from its own constructor.
    */
    void init();
    /*!
        Returns the button \a button, or null before init() or for a value outside PageButton. The
        bar keeps ownership.
    */
    QAbstractButton *pageButton(PageButton button);
    /*!
        Returns the page-number field, a QEnterSpinBox, or null before init(). The bar keeps
        ownership.
    */
    QSpinBox *gotoPageNumberSpinBox();

    /*!
        Returns a new button for \a button; init() calls it once per button, in PageButton order,
        and connects its clicked() signal. The bar owns the result. The base implementation returns
        a QPushButton without text or icon that is not auto-default (so that Enter in the field
        does not also press it); \a button and \a parent are not used. A subclass gives the buttons
        text, icons or a style; its override is used only when the bar is constructed with
        init = false and the subclass calls init() itself. The result must not be null.
    */
    virtual QAbstractButton *createPageButton(PageButton button, QWidget *parent);

private:
    QPageNumberBarPrivate *const d;
};

#endif // QPAGENUMBERBAR_H
