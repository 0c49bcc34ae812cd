// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QIMAGEDRAWWIDGET_H
#define QIMAGEDRAWWIDGET_H

#include "qlumocontrol_global.h"

#include <QImage>
#include <QWidget>

class QPainter;

/*!
    \class QImageDrawWidget
    \brief An abstract widget that shows an image stretched over its whole area, with the
    subclass's own figures painted on top.

    A host derives from it, implements paintOverlay() to draw over the image with the painter
    of the paint event, and feeds frames with setSourceImage(). With setRealRefreshEnabled(true)
    the widget repaints itself every 20 ms while an image is set, so an overlay that changes on
    its own (a moving marker, a clock) stays current between frames. Without an image the
    widget paints nothing, not even a background.

    It lives on the GUI thread, as every widget does. A decoding thread hands it each frame by
    name, queued: QMetaObject::invokeMethod(widget, "setSourceImage", Qt::QueuedConnection,
    Q_ARG(QImage, frame)). The frame is shown from the GUI thread's next event-loop pass on;
    QImage is implicitly shared, with a thread-safe count, so the hand-over copies no pixels and
    the worker may go on writing into its own copy (which then detaches).

    \snippet docs/snippets/qimagedrawwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QImageDrawWidget : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the widget with the given \a parent, without an image and with real refresh off.
    */
    explicit QImageDrawWidget(QWidget *parent = nullptr);
    /*!
        Destroys the widget and stops its repaint timer.
    */
    ~QImageDrawWidget() override;

    /*!
        Shows \a image, stretched over the whole widget without keeping its aspect ratio, and
        repaints. The widget keeps a shallow copy; the caller keeps its own. A null image makes the
        widget paint nothing, not even the overlay, and stops the repaint timer; a non-null one
        starts it when real refresh is on. Invocable by name, so that a worker thread hands a frame
        over with a queued QMetaObject::invokeMethod() (see the class description).
    */
    Q_INVOKABLE void setSourceImage(const QImage &image);
    /*!
        Returns the image shown (a shallow copy), or a null image.
    */
    QImage sourceImage();
    /*!
        Turns the periodic repaint on or off; off by default. While it is on and an image is set
        the widget repaints every 20 ms (at most 50 times a second), so that an overlay that changes
        by itself stays current between frames; with a null image the timer waits for the next
        image. The call requests no repaint itself.
    */
    void setRealRefreshEnabled(bool enabled);

    /*!
        Returns the size of the image shown, as QLabel does for its pixmap, or QWidget's
        default without an image. The image is stretched over whatever size the widget gets.
    */
    QSize sizeHint() const override;
    /*!
        Returns the image's size scaled down, aspect ratio kept, to fit a 32 x 32 square: a
        thumbnail of the image, since any size shows it stretched. Without an image, QWidget's
        default.
    */
    QSize minimumSizeHint() const override;

protected:
    /*!
        Repaints on every tick of the 20 ms repaint timer; other timers are ignored.
    */
    void timerEvent(QTimerEvent *event) override;
    /*!
        Draws the image stretched over the whole widget, then calls paintOverlay() with the same
        painter. Without an image nothing is painted.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Repaints, so that the image is stretched to the new size.
    */
    void resizeEvent(QResizeEvent *event) override;

    /*!
        Paints the subclass's figures over the image with \a painter, the open painter of the
        current paint event, in widget coordinates (pixels). Called once per paint, after the
        image, and never while there is no image. The painter belongs to the widget: do not end
        it.
    */
    virtual void paintOverlay(QPainter *painter) = 0;

private:
    void updateRefreshTimer();

    QImage m_imageSource;
    bool m_bRealRefreshEnabled;
    int m_nTimerId;
};

#endif // QIMAGEDRAWWIDGET_H
