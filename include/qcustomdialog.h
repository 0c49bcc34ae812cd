// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QCUSTOMDIALOG_H
#define QCUSTOMDIALOG_H

#include "qlumocontrol_global.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

/*!
    \class QCustomDialog
    \brief The base of the library's dialogs: a modal window without the system frame that the
    user moves by dragging its drag area with the left mouse button.

    A subclass builds the dialog's content, including its own title bar, and names that title
    bar as the drag area (setTitleWidget(), or m_pTitleWidget directly). The host may keep one
    style sheet text for all custom dialogs of the process with setCustomStyleSheet(); the call
    applies nothing by itself, subclasses read m_strCustomStyleSheet when they build their
    content.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qcustomdialog.cpp example
*/
class QLUMOCONTROL_EXPORT QCustomDialog : public QDialog
{
    Q_OBJECT

public:
    /*!
        Constructs an empty modal dialog with the given \a parent, without the system frame and
        title bar, and without a drag area: until the subclass sets one, the window cannot be moved
        with the mouse.
    */
    explicit QCustomDialog(QWidget *parent = nullptr);
    /*!
        Destroys the dialog and its content.
    */
    ~QCustomDialog() override;

    /*!
        Stores \a styleSheet as the one style sheet text of every custom dialog of the process,
        replacing the previous one. Nothing is applied by this call, also not to open dialogs:
        subclasses read m_strCustomStyleSheet when they build their content. Call it from the GUI
        thread.
    */
    static void setCustomStyleSheet(QString styleSheet);

protected:
    /*!
        Starts moving the window on a left press inside the drag area; other presses are
        ignored.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        Ends a window drag on the release of the left button.
    */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        While a drag runs and the left button alone is held, moves the window by the mouse's
        motion in screen pixels.
    */
    void mouseMoveEvent(QMouseEvent *event) override;

    /*!
        Makes \a widget, a descendant of the dialog such as its title bar, the drag area; null
        turns dragging off. The dialog does not take ownership; a widget deleted later, or one that
        is not inside the dialog, starts no drag.
    */
    void setTitleWidget(QWidget *widget);

    // The drag area, normally the dialog's title bar; null means the window cannot be dragged.
    // Guarded, so that a title bar deleted before the dialog turns dragging off.
    /*!
        The drag area, as setTitleWidget() sets it; subclasses may also assign it directly. Null
        (the default) means the window cannot be dragged.
    */
    QPointer<QWidget> m_pTitleWidget;

    /*!
        The style sheet text of setCustomStyleSheet(), null until it is first called; one value for
        the process, for subclasses to apply to their content. No class of the library reads it.
    */
    static QString m_strCustomStyleSheet;

private:
    bool isInTitleWidget(const QPoint &pos) const;

    bool m_bDragging;
    QPoint m_pointLast;
};

#endif // QCUSTOMDIALOG_H
