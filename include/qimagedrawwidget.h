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
*/
class QLUMOCONTROL_EXPORT QImageDrawWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QImageDrawWidget(QWidget *parent = nullptr);
    ~QImageDrawWidget() override;

    void setSourceImage(const QImage &image);
    QImage sourceImage();
    void setRealRefreshEnabled(bool enabled);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Called after the image has been drawn; the painter is open on this widget.
    virtual void paintOverlay(QPainter *painter) = 0;

private:
    void updateRefreshTimer();

    QImage m_imageSource;
    bool m_bRealRefreshEnabled;
    int m_nTimerId;
};

#endif // QIMAGEDRAWWIDGET_H
