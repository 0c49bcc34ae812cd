// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDROPDOWNPOPUP_H
#define QDROPDOWNPOPUP_H

#include "qlumocontrol_global.h"
#include "qpopup.h"

class QKeyEvent;
class QMouseEvent;
class QShowEvent;

/*!
    \class QDropDownPopup
    \brief A popup that drops down from the QPopupBox that is its parent.

    A press on the owning box while the popup is open closes the popup without reopening
    it. Subclasses supply the content through createUi() and return the popup from their
    box's createDropDownPopup().

    When the popup opens, the first widget of its content that takes Tab focus gets the focus;
    Tab moves between its widgets. Enter or Return that the content leaves alone closes the
    popup and keeps what was picked; Escape closes it and first calls revertValue(), so that a
    subclass whose content changes its value live can put back the value it had on opening.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qdropdownpopup.cpp example
*/
class QLUMOCONTROL_EXPORT QDropDownPopup : public QPopup
{
    Q_OBJECT

public:
    /*!
        Constructs the popup with the given \a parent, normally the QPopupBox it drops down from
        (the box's createDropDownPopup() receives the box as parent). The subclass calls init().
    */
    explicit QDropDownPopup(QWidget *parent = nullptr);

protected:
    /*!
        Closes the popup on a press outside it, as Qt does for popups; a press on the owning box
        is not passed on to the box, so that it does not open the popup again.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        Closes the popup on Enter or Return; on Escape calls revertValue() and closes it.
        Other keys are passed on to QPopup.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Gives the focus to the first widget of the content that takes Tab focus.
    */
    void showEvent(QShowEvent *event) override;

    /*!
        Called on Escape before the popup closes. The default does nothing; a subclass puts
        back the value that its content had when the popup opened (emitting its own change
        signals as the setters do).
    */
    virtual void revertValue();
};

#endif // QDROPDOWNPOPUP_H
