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
*/
class QLUMOCONTROL_EXPORT QStyleMessageBox : public QCustomDialog
{
public:
    explicit QStyleMessageBox(QWidget *parent = nullptr);
    ~QStyleMessageBox() override;

    void setTitle(const QString &title);
    void setText(const QString &text);
    void setIcon(QMessageBox::Icon icon);
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    void setDefaultButton(QDialogButtonBox::StandardButton button);

    static void setIconStyle(QMessageBox::Icon icon, const QPixmap &pixmap);

protected:
    QLabel *m_pTitleLabel;
    QLabel *m_pIconLabel;
    QLabel *m_pTextLabel;
    QDialogButtonBox *m_pButtonBox;

private:
    QPixmap getIconStyle(QMessageBox::Icon icon);

    static QMap<QMessageBox::Icon, QPixmap> m_mapIconStyle;
};

#endif // QSTYLEMESSAGEBOX_H
