// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QSCALEDAREA_H
#define QSCALEDAREA_H

#include "qlumocontrol_global.h"

#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QSize>

/*!
    \class QScaledArea
    \brief An abstract scroll area that zooms its content widget with the mouse wheel and pans
    it by dragging with the left mouse button.

    A host derives from it, returns the content widget from createScaledWidget() (typically a
    widget that paints itself to fit its own size, such as a QImageDrawWidget subclass), gives
    the normal and the largest content size through minimumScaledSize() and
    maximumScaledSize(), and calls init() from its constructor. Each wheel notch scales the
    content by 10 % around the point under the cursor; zooming back to the normal size returns
    the area to its unzoomed state, which resetState() also does on demand. Scroll bars are
    never shown. Without content (init() not called, or the content replaced through
    setWidget() or taken with takeWidget()) the wheel and resetState() do nothing.
*/
class QLUMOCONTROL_EXPORT QScaledArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit QScaledArea(QWidget *parent = nullptr);
    ~QScaledArea() override;

    void resetState();

protected:
    void init();
    int compareSize(const QSize &a, const QSize &b) const;
    bool isScaledSizeVaild(const QSize &size);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    virtual QWidget *createScaledWidget(QWidget *parent) = 0;
    // The normal, unzoomed content size; asked anew at every resize, reset and wheel step.
    virtual QSize minimumScaledSize() = 0;
    virtual QSize maximumScaledSize() = 0;

private:
    bool isNeedScroll();
    void scrollByVector(const QPoint &vector);
    void createUi();

    // Guarded: QScrollArea::setWidget() deletes it and takeWidget() hands it to the host.
    QPointer<QWidget> m_pScaledWidget;
    bool m_bScaled;
    QSize m_sizeNormal;
    bool m_bDragging;
    QPoint m_pointLast;
};

#endif // QSCALEDAREA_H
