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
*/
class QLUMOCONTROL_EXPORT QPopup : public QWidget
{
    Q_OBJECT

public:
    explicit QPopup(QWidget *parent = nullptr);

protected:
    void init();
    QWidget *backgroundWidget() const;

    virtual QWidget *createBackground(QWidget *parent);

private:
    virtual void createUi(QWidget *background) = 0;

    QWidget *m_pBackground;
};

#endif // QPOPUP_H
