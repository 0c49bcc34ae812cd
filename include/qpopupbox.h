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
class QScreen;
class QStyleOptionComboBox;

/*!
    \class QPopupBox
    \brief A field-like widget, a label with an optional drop-down button, that opens a
    drop-down popup next to itself when pressed.

    The popup opens below the box, or above it near the bottom of the screen, and is kept
    inside the available area of the box's screen. A subclass returns the popup from
   createDropDownPopup(), may return a button from createDropDownButton(), shows its value in
   popupLabel() and calls init() from its own constructor.

    The box draws itself as a drop-down field: the style's combo-box frame (with its focus
    frame) and, without a drop-down button, its arrow. A label too narrow for its text draws it
    elided and shows the full text as its tooltip.

    Assistive technology sees a combo box whose value is the label's text and whose action
    opens the popup.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qpopupbox.cpp example
*/
class QLUMOCONTROL_EXPORT QPopupBox : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the box with the given \a parent. It has no label, button or popup until the
        subclass calls init().
    */
    explicit QPopupBox(QWidget *parent = nullptr);
    /*!
        Destroys the box, its private state and its children, the popup included.
    */
    ~QPopupBox() override;

    /*!
        Closes the popup if it is open, as a click outside it does, and keeps the value the user
        picked in it, as QComboBox::hidePopup() does. Does nothing while the popup is closed or
        before init(). Open it with showPopup(), which the date-time editors make public.
    */
    virtual void hidePopup();

    /*!
        Returns the size the style gives a combo box around the label's text and the drop-down
        button: the box is as high as a QComboBox in the same font and style. The size policy is
        Preferred horizontally and Fixed vertically, as a combo box's.
    */
    QSize sizeHint() const override;
    /*!
        Returns a combo box's height and the width of a few characters, to which the label
        shortens its text.
    */
    QSize minimumSizeHint() const override;

protected:
    /*!
        Builds the box: the label, the optional button from createDropDownButton() after it, and
        the popup from createDropDownPopup(), with the box as the popup's parent; the box then takes
        the keyboard focus by tab and click. Call it once, from the subclass's constructor, so that
        its overrides are used.
    */
    void init();
    /*!
        Returns the label in which the subclass shows the box's value, or null before init(). The
        box never sets its text itself. The box owns it.
    */
    QLabel *popupLabel() const;

    /*!
        Opens the popup through showPopup() on a press of any button inside the box. A press while
        the popup is open only closes it.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        Lets the style draw PE_Widget, so that a style sheet can give the box a background and
        border, then the frame of a drop-down field (the style's combo-box frame, with its focus
        frame while the box has the focus) and, when the box has no drop-down button, the
        style's drop-down arrow. A style sheet styles them as a combo box's frame and its
        \::drop-down and \::down-arrow sub-controls. While the box has the focus, a 1-pixel
        frame in the palette's highlight colour is drawn around it last.
    */
    void paintEvent(QPaintEvent *event) override;
    /*! Keeps the label inside the field's frame and clear of the arrow. */
    void resizeEvent(QResizeEvent *event) override;
    /*! Keeps the label inside the field's frame when the style or the font changes. */
    void changeEvent(QEvent *event) override;

    /*!
        Returns the drop-down button shown right of the label, with the given \a parent, or null
        for none (the base implementation; clicking anywhere on the box opens the popup then).
        init() calls it once; the box owns the button, takes its focus away and opens the popup
        when it is pressed.
    */
    virtual QAbstractButton *createDropDownButton(QWidget *parent);

private:
    /*!
        Returns the popup the box opens, with the box as \a parent; init() calls it once and the
        box owns the result. It must not be null.
    */
    virtual QDropDownPopup *createDropDownPopup(QWidget *parent) = 0;

protected Q_SLOTS:
    /*!
        Places the popup against the box and shows it, inside the available geometry of the screen
        that holds the box (the area that panels leave free), as QComboBox does: below the box, or
        above it when there is no room below but room above, else on the roomier side pushed
        inside the screen; aligned with the box's left edge, or its right edge in right-to-left,
        and shifted horizontally to stay on the screen. The
        popup keeps its own size (its size hint when larger); its width does not follow the box.
        A pressed drop-down button is shown released. Does nothing before init().
    */
    virtual void showPopup();

private:
    void initFieldOption(QStyleOptionComboBox *option) const;
    void updateLabelMargins();
    QSize fieldSize(int textWidth) const;
    int minimumTextWidth() const;
    QScreen *fieldScreen(const QPoint &centre) const;

    QPopupBoxPrivate *const d;

    friend class QPopupBoxAccessible;
};

#endif // QPOPUPBOX_H
