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
class QResizeEvent;
class QStyleOptionComboBox;

/*!
    \class QPopupBox
    \brief A field-like widget, a label with an optional drop-down button, that opens a
    drop-down popup next to itself when pressed.

    The popup opens below the box, or above it near the bottom of the screen, and is kept
    on the screen horizontally. A subclass returns the popup from createDropDownPopup(),
    may return a button from createDropDownButton(), shows its value in popupLabel() and
    calls init() from its own constructor.

    The box draws itself as a drop-down field: the style's combo-box frame (with its focus
    frame) and, without a drop-down button, its arrow. A label too narrow for its text draws it
    elided and shows the full text as its tooltip.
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
    /*!
        Lets the style draw PE_Widget, so that a style sheet can give the box a background and
        border, then the frame of a drop-down field (the style's combo-box frame, with its focus
        frame while the box has the focus) and, when the box has no drop-down button, the
        style's drop-down arrow. A style sheet styles them as a combo box's frame and its
        ::drop-down and ::down-arrow sub-controls.
    */
    void paintEvent(QPaintEvent *event) override;
    /*! Keeps the label inside the field's frame and clear of the arrow. */
    void resizeEvent(QResizeEvent *event) override;
    /*! Keeps the label inside the field's frame when the style or the font changes. */
    void changeEvent(QEvent *event) override;

    virtual QAbstractButton *createDropDownButton(QWidget *parent);

private:
    virtual QDropDownPopup *createDropDownPopup(QWidget *parent) = 0;

protected Q_SLOTS:
    virtual void showPopup();

private:
    void initFieldOption(QStyleOptionComboBox *option) const;
    void updateLabelMargins();

    QPopupBoxPrivate *const d;
};

#endif // QPOPUPBOX_H
