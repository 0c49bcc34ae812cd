// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEOWIDGET_H
#define QLUMOVIDEOWIDGET_H

#include "qlumocontrolvideo_export.h"

#include <QImageDrawWidget>

#include <memory>

class QLumoVideoSource;
class QLumoVideoWidgetPrivate;

/*!
    \class QLumoVideoWidget
    \brief The display of a monitor cell: the pictures of its own QLumoVideoSource, under the
    overlay of a subclass.

    The widget owns a source (source()) and keeps the source's frame size at its own size in
    device pixels while it is visible (0 × 0 while hidden, so a hidden cell decodes but converts
    nothing), so every frame arrives at the size it is painted at. play() sets a URL and starts
    it. Without a frame the widget shows what the source is doing: "Connecting..." or the error
    text, whose URL has its credentials masked; the accessible name is the masked URL too.

    It is a QImageDrawWidget: a subclass draws its own figures over the video in paintOverlay().
    Return it from QMonitorWidget::createDisplayWidget() for a letter-boxed cell with a toolbar,
    or use QLumoVideoWall for a whole wall of them. GUI thread only; the source hands frames
    over from its worker thread by itself.

    \snippet docs/snippets/qlumovideowidget.cpp example
*/
class QLUMOCONTROLVIDEO_EXPORT QLumoVideoWidget : public QImageDrawWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the widget with a stopped source of its own, as a child of \a parent.
    */
    explicit QLumoVideoWidget(QWidget *parent = nullptr);
    /*!
        Destroys the widget; its source stops and joins its thread.
    */
    ~QLumoVideoWidget() override;

    /*!
        Returns the widget's source, for its settings, state and counters. It lives as long as
        the widget.
    */
    QLumoVideoSource *source() const;
    /*!
        Plays \a url: sets it on the source and starts the source.
    */
    void play(const QString &url);

    /*!
        Returns QWidget's default: the frames follow the widget's size, so their size is no
        hint of the size the widget wants (QImageDrawWidget would return it, and a layout
        would then chase its own frames).
    */
    QSize sizeHint() const override;
    /*!
        Returns QWidget's default, for the same reason as sizeHint().
    */
    QSize minimumSizeHint() const override;

protected:
    /*!
        Draws the frame through QImageDrawWidget, or, without a frame, the source's state text
        centred in the widget's text colour.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Keeps the source's frame size at the widget's new size in device pixels.
    */
    void resizeEvent(QResizeEvent *event) override;
    /*!
        Gives the source the widget's size in device pixels again, so that frames are converted.
    */
    void showEvent(QShowEvent *event) override;
    /*!
        Sets the source's frame size to 0 × 0: a hidden widget needs no converted frames.
    */
    void hideEvent(QHideEvent *event) override;
    /*!
        Draws nothing over the video; a subclass draws its overlay with \a painter here.
    */
    void paintOverlay(QPainter *painter) override;

private:
    friend class QLumoVideoWidgetPrivate;
    std::unique_ptr<QLumoVideoWidgetPrivate> d;
};

#endif // QLUMOVIDEOWIDGET_H
