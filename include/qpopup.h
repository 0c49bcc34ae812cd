// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUP_H
#define QPOPUP_H

#include "qlumocontrol_global.h"

#include <QWidget>

/*!
    \class QPopup
    \brief A frameless popup window whose content a subclass builds on a background widget.

    The popup lays a background widget out edge to edge and asks the subclass, through the
    pure virtual createUi(), for the content inside it. A subclass calls init() from its own
    constructor once its fields are set; createBackground() may be overridden to give the
    content a different background widget.

    The popup window is translucent, so that a style sheet can round its corners. The default
    background, a plain QWidget named \c qlumo_popup_background, therefore fills itself with
    the palette's window colour unless a style sheet draws a background for it: without a host
    theme the popup is opaque, also on X11 without a compositor.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qpopup.cpp example
*/
class QLUMOCONTROL_EXPORT QPopup : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the popup with the given \a parent as a frameless Qt::Popup window with a
        translucent background, hidden and still empty: the subclass calls init().
    */
    explicit QPopup(QWidget *parent = nullptr);

protected:
    /*!
        Builds the popup: the background from createBackground(), laid out edge to edge without
        margins, then the subclass's content through createUi(). Call it once, from the subclass's
        constructor after its own fields are set, so that its overrides are used.
    */
    void init();
    /*!
        Returns the background widget that holds the content, or null before init(). The popup owns
        it.
    */
    QWidget *backgroundWidget() const;

    /*!
        Returns the background widget with the given \a parent; init() calls it once. The base
        implementation returns a plain QWidget, which a style sheet can give a background and
        border; the popup draws nothing of its own. The popup owns the result.
    */
    virtual QWidget *createBackground(QWidget *parent);

private:
    /*!
        Creates the popup's content, its child widgets and their layout, inside \a background;
        init() calls it once, after the background is laid out.
    */
    virtual void createUi(QWidget *background) = 0;

    QWidget *m_pBackground;
};

#endif // QPOPUP_H
