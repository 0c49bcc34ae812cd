// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QSTYLEMESSAGEBOX_H
#define QSTYLEMESSAGEBOX_H

#include "qlumocontrol_global.h"

#include "qcustomdialog.h"

#include <QDialogButtonBox>
#include <QMap>
#include <QMessageBox>
#include <QPixmap>

class QLabel;

/*!
    \class QStyleMessageBox
    \brief A frameless, draggable message box whose icons can be replaced for the whole
    process.

    The constructor builds the box: a title bar at the top, which is the drag area and holds
    the title label; below it the icon left of the message text; the button box at the bottom
    right. A host configures it with setTitle(), setText(), setIcon(), setStandardButtons() and
    setDefaultButton() and runs it with exec(): a click on a standard button ends the dialog,
    and exec() returns that button's QDialogButtonBox::StandardButton value, as with
    QMessageBox (closing it with Escape returns 0, QDialogButtonBox::NoButton).
    setIconStyle() replaces the icon shown for a QMessageBox::Icon in every later setIcon() of
    every box; icons without a replacement are the style's standard ones, rendered at the icon
    label's size.

    The class has no meta-object of its own: metaObject() reports QCustomDialog.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qstylemessagebox.cpp example
*/
class QLUMOCONTROL_EXPORT QStyleMessageBox : public QCustomDialog
{
public:
    /*!
        Constructs the message box with the given \a parent: the title bar, which is its drag area,
        the hidden icon label at the style's message-box icon size, the word-wrapped text label and
        an empty button box. A click on a standard button ends the dialog with that button's
        QDialogButtonBox::StandardButton value.
    */
    explicit QStyleMessageBox(QWidget *parent = nullptr);
    /*!
        Destroys the message box and its content.
    */
    ~QStyleMessageBox() override;

    /*!
        Shows \a title in the title bar. The window title (QWidget::windowTitle) is not touched.
    */
    void setTitle(const QString &title);
    /*!
        Shows the message \a text, word-wrapped.
    */
    void setText(const QString &text);
    /*!
        Shows the pixmap for \a icon left of the text: the one given to setIconStyle(), at its own
        size, or else the style's standard message-box icon at the icon label's size.
        QMessageBox::NoIcon hides the icon; other values without a pixmap show none. The pixmap is
        taken now: later setIconStyle() calls do not change an open box.
    */
    void setIcon(QMessageBox::Icon icon);
    /*!
        Replaces the buttons with the standard \a buttons, with their standard texts.
    */
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    /*!
        Makes \a button the default button and gives it the keyboard focus. Nothing happens when
        the box does not hold that button.
    */
    void setDefaultButton(QDialogButtonBox::StandardButton button);

    /*!
        Replaces the pixmap shown for \a icon by every later setIcon() of every message box in the
        process; a second call for the same icon replaces the first pixmap. There is no way to
        remove an entry; a null \a pixmap makes the icon show nothing. Call it from the GUI thread.
    */
    static void setIconStyle(QMessageBox::Icon icon, const QPixmap &pixmap);

protected:
    /*!
        The title bar's label, which setTitle() fills; a child of the box.
    */
    QLabel *m_pTitleLabel;
    /*!
        The icon label, which setIcon() fills; its size is the size at which standard icons are
        rendered. A child of the box.
    */
    QLabel *m_pIconLabel;
    /*!
        The message label, which setText() fills; a child of the box.
    */
    QLabel *m_pTextLabel;
    /*!
        The button box, which setStandardButtons() and setDefaultButton() fill; a child of the box.
    */
    QDialogButtonBox *m_pButtonBox;

private:
    QPixmap getIconStyle(QMessageBox::Icon icon);

    static QMap<QMessageBox::Icon, QPixmap> m_mapIconStyle;
};

#endif // QSTYLEMESSAGEBOX_H
