// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRAPHICSLISTVIEWACCESSIBLE_P_H
#define QGRAPHICSLISTVIEWACCESSIBLE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of
// QGraphicsListView's implementation and may change without notice.
//

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>

class QGraphicsItem;
class QGraphicsListView;
class QGraphicsSelectScene;

// The list view as a list whose children are the items of its current page.
class QGraphicsListViewAccessible : public QAccessibleWidget
{
    Q_DECLARE_TR_FUNCTIONS(QGraphicsListViewAccessible)

public:
    explicit QGraphicsListViewAccessible(QWidget *widget);
    ~QGraphicsListViewAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;

    // The current page's items in list order.
    static QList<QGraphicsItem *> pageItems(QGraphicsListView *view);
    // Sends the events of the scene's current item and selection on behalf of the view.
    static void watchScene(QGraphicsListView *view, QGraphicsSelectScene *scene);

private:
    QGraphicsListView *view() const;

    mutable QHash<int, QAccessible::Id> m_itemIds;
};

// The item at one place of the current page; it reads the view live, so a page flip
// shows the new page's item at that place.
class QGraphicsListItemAccessible : public QAccessibleInterface
{
public:
    QGraphicsListItemAccessible(QGraphicsListView *view, int position);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int position() const;

private:
    QGraphicsItem *item() const;

    QPointer<QGraphicsListView> m_pView;
    int m_nPosition;
};

#endif // QGRAPHICSLISTVIEWACCESSIBLE_P_H
