// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qcustomdialog.h"

#include "qlumoeventpos_p.h"

#include <QMouseEvent>
#include <QRect>

QString QCustomDialog::m_strCustomStyleSheet;

QCustomDialog::QCustomDialog(QWidget *parent)
    : QDialog(parent), m_pTitleWidget(nullptr), m_bDragging(false)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
}

QCustomDialog::~QCustomDialog() = default;

void QCustomDialog::setCustomStyleSheet(QString styleSheet)
{
    m_strCustomStyleSheet = std::move(styleSheet);
}

void QCustomDialog::setTitleWidget(QWidget *widget)
{
    m_pTitleWidget = widget;
}

// geometry() is in the parent's coordinates, which are the dialog's only for a direct child:
// the widget's own rectangle is mapped so that a title bar nested in a container works as well.
bool QCustomDialog::isInTitleWidget(const QPoint &pos) const
{
    if (!m_pTitleWidget || !isAncestorOf(m_pTitleWidget))
        return false;
    return QRect(m_pTitleWidget->mapTo(this, QPoint(0, 0)), m_pTitleWidget->size()).contains(pos);
}

void QCustomDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isInTitleWidget(event->pos())) {
        m_bDragging = true;
        m_pointLast = QLumoEventPos::globalPos(event);
        event->accept();
        return;
    }
    event->ignore();
}

void QCustomDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton && m_bDragging) {
        move(frameGeometry().topLeft() + (QLumoEventPos::globalPos(event) - m_pointLast));
        m_pointLast = QLumoEventPos::globalPos(event);
        event->accept();
    }
}

void QCustomDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bDragging && event->button() == Qt::LeftButton)
        m_bDragging = false;
}
