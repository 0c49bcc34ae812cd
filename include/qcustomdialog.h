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
*/
class QLUMOCONTROL_EXPORT QCustomDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QCustomDialog(QWidget *parent = nullptr);
    ~QCustomDialog() override;

    static void setCustomStyleSheet(QString styleSheet);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void setTitleWidget(QWidget *widget);

    // The drag area, normally the dialog's title bar; null means the window cannot be dragged.
    // Guarded, so that a title bar deleted before the dialog turns dragging off.
    QPointer<QWidget> m_pTitleWidget;

    static QString m_strCustomStyleSheet;

private:
    bool isInTitleWidget(const QPoint &pos) const;

    bool m_bDragging;
    QPoint m_pointLast;
};

#endif // QCUSTOMDIALOG_H
