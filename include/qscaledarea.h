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

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qscaledarea.cpp example
*/
class QLUMOCONTROL_EXPORT QScaledArea : public QScrollArea
{
    Q_OBJECT

public:
    /*!
        Constructs the area with the given \a parent, without content: the subclass calls init().
    */
    explicit QScaledArea(QWidget *parent = nullptr);
    /*!
        Destroys the area and its content widget.
    */
    ~QScaledArea() override;

    /*!
        Returns the content's size hint (an image widget's image size), or the size of an empty
        QScrollArea when the content has none, bounded as QScrollArea bounds its hint. The
        content itself keeps the size the zoom gives it.
    */
    QSize sizeHint() const override;

    /*!
        Returns to the normal, unzoomed view: the content takes minimumScaledSize() and the cursor
        the arrow. Does nothing without content (before init(), or after setWidget() replaced it or
        takeWidget() took it).
    */
    void resetState();

protected:
    /*!
        Builds the area: the content widget from createScaledWidget(), centred when smaller than
        the viewport, no frame and no scroll bars. Call it once, from the subclass's constructor.
        The first resize event gives the content its normal size.
    */
    void init();
    /*!
        Compares two sizes: -1 when \a a is smaller than \a b in at least one dimension (even when
        larger in the other), 1 when it is at least as large in both and larger in one, 0 when they
        are equal.
    */
    int compareSize(const QSize &a, const QSize &b) const;
    /*!
        Returns true when \a size lies within minimumScaledSize() and maximumScaledSize() as
        compareSize() compares them.
    */
    bool isScaledSizeVaild(const QSize &size);

    /*!
        Starts panning on a left press while the content is larger than the viewport (closed-hand
        cursor); other presses go to QScrollArea.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        Ends panning on the left release (open-hand cursor while the content is larger than the
        viewport); other releases go to QScrollArea.
    */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        While panning with the left button alone, moves the content with the mouse, pixel for pixel,
        as far as the content reaches; other moves go to QScrollArea.
    */
    void mouseMoveEvent(QMouseEvent *event) override;
    /*!
        Zooms the content by 10 % per wheel notch (120 units, smaller deltas count as none), keeping
        its aspect ratio and the content point under the cursor in place as far as the content
        reaches. Zooming out to or below the normal size returns to the normal view; a step past
        maximumScaledSize() is refused whole. The wheel never scrolls.
    */
    void wheelEvent(QWheelEvent *event) override;
    /*!
        Zooms and pans from the keyboard, as image viewers do: QKeySequence::ZoomIn and ZoomOut
        (Ctrl++ or Ctrl+=, Ctrl+-) zoom one wheel notch about the viewport's centre, within the
        wheel's limits; Ctrl+0 returns to the normal view (resetState()). The arrows, PageUp and
        PageDown pan the zoomed content as QScrollArea scrolls. Other keys go to QScrollArea.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Reads the normal size anew from minimumScaledSize(): unzoomed content takes it, zoomed
        content that it has caught up with returns to the normal view.
    */
    void resizeEvent(QResizeEvent *event) override;

    /*!
        Returns the content widget with the given \a parent (the area); init() calls it once and
        the area owns the result. It should paint itself to fit its own size, as a
        QImageDrawWidget does.
    */
    virtual QWidget *createScaledWidget(QWidget *parent) = 0;
    /*!
        Returns the normal, unzoomed content size in pixels, the smallest the zoom goes. It is asked
        anew at every resize, reset and wheel step, so it may follow the area's size (for instance
        an image's size fitted into the viewport).
    */
    virtual QSize minimumScaledSize() = 0;
    /*!
        Returns the largest content size in pixels that zooming may reach.
    */
    virtual QSize maximumScaledSize() = 0;

private:
    bool isNeedScroll();
    void zoomBy(int notches, const QPoint &anchorGlobal);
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
