// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QDROPDOWNPOPUP_H
#define QDROPDOWNPOPUP_H

#include "qlumocontrol_global.h"
#include "qpopup.h"

class QMouseEvent;

/*!
    \class QDropDownPopup
    \brief A popup that drops down from the QPopupBox that is its parent.

    A press on the owning box while the popup is open closes the popup without reopening
    it. Subclasses supply the content through createUi() and return the popup from their
    box's createDropDownPopup().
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
};

#endif // QDROPDOWNPOPUP_H
