// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSLISTPAGELINK_H
#define QGRAPHICSLISTPAGELINK_H

#include "qlumocontrol_global.h"

#include <QObject>
#include <QPointer>

class QGraphicsListView;
class QPageNumberBar;

/*!
    \class QGraphicsListPageLink
    \brief Pages a QGraphicsListView with a QPageNumberBar and keeps the bar in step with it.

    One call links the two: `new QGraphicsListPageLink(list, bar)`. From then on the bar shows
    the list's item count as its record count, the list's items per page and the list's current
    page, and a page the user picks in the bar becomes the list's current page. The list counts
    its pages from 0 and the bar from 1; the link translates. While the list's layout holds no
    page (items per page 0, as before the list is first laid out), the bar shows no records and
    no page. Neither class knows of the other; the link stops when either is destroyed.

    It lives on the GUI thread with the list and the bar it links.

    \snippet docs/snippets/qgraphicslistpagelink.cpp example
*/
class QLUMOCONTROL_EXPORT QGraphicsListPageLink : public QObject
{
    Q_OBJECT

public:
    /*!
        Links \a list and \a bar and shows the list's numbers in the bar at once. The link is a
        child of \a list and is deleted with it; deleting it earlier ends the link, and both
        sides keep their current numbers. Neither pointer may be null.
    */
    QGraphicsListPageLink(QGraphicsListView *list, QPageNumberBar *bar);

    /*!
        Ends the link; the list and the bar are left as they are.
    */
    ~QGraphicsListPageLink() override;

    /*!
        Returns the linked list view, or null once it has been destroyed.
    */
    QGraphicsListView *listView() const;

    /*!
        Returns the linked paging bar, or null once it has been destroyed.
    */
    QPageNumberBar *pageNumberBar() const;

private:
    void showListInBar();
    void gotoBarPage(uint num);

    QPointer<QGraphicsListView> m_pListView;
    QPointer<QPageNumberBar> m_pPageNumberBar;
};

#endif // QGRAPHICSLISTPAGELINK_H
