// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUPBOX_H
#define QPOPUPBOX_H

#include "qlumocontrol_global.h"

#include <QWidget>

class QAbstractButton;
class QDropDownPopup;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class QPopupBoxPrivate;

/*!
    \class QPopupBox
    \brief A field-like widget, a label with an optional drop-down button, that opens a
    drop-down popup next to itself when pressed.

    The popup opens below the box, or above it near the bottom of the screen, and is kept
    on the screen horizontally. A subclass returns the popup from createDropDownPopup(),
    may return a button from createDropDownButton(), shows its value in popupLabel() and
    calls init() from its own constructor.

    Assistive technology sees a combo box whose value is the label's text and whose action
    opens the popup.
*/
class QLUMOCONTROL_EXPORT QPopupBox : public QWidget
{
    Q_OBJECT

public:
    explicit QPopupBox(QWidget *parent = nullptr);
    ~QPopupBox() override;

protected:
    void init();
    QLabel *popupLabel() const;

    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    virtual QAbstractButton *createDropDownButton(QWidget *parent);

private:
    virtual QDropDownPopup *createDropDownPopup(QWidget *parent) = 0;

protected Q_SLOTS:
    virtual void showPopup();

private:
    QPopupBoxPrivate *const d;

    friend class QPopupBoxAccessible;
};

#endif // QPOPUPBOX_H
