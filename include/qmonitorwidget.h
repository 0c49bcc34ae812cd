// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORWIDGET_H
#define QMONITORWIDGET_H

#include "qlumocontrol_global.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QSize>
#include <QWidget>

/*!
    \class QMonitorWidget
    \brief One cell of a monitor wall: a letter-boxed display surface and a sliding toolbar.

    A host subclasses QMonitorWidget, overrides createDisplayWidget() to supply the surface its
    picture is shown on and createToolBar() to supply an optional toolbar, and calls init() from
    its constructor. The display widget keeps the aspect ratio given to setDisplaySize(),
    centred in the cell; the toolbar is parked above the cell's top edge and slides down when
    the mouse rests over the cell for the popup delay, and back up when it leaves; while parked
    it is disabled, so that Tab does not reach it. Mouse
    presses, moves and double-clicks pass on to the parent, so a QMonitorView hosting the
    widget sees clicks, drags and double-clicks on the whole cell.

    It lives on the GUI thread, as every widget does. A worker that learns a stream's frame size
    hands it over by name, queued: QMetaObject::invokeMethod(cell, "setDisplaySize",
    Qt::QueuedConnection, Q_ARG(QSize, size)). Frames go to the display widget: a native
    surface that the host's video sink draws into, or a widget (a QImageDrawWidget, say) fed by
    queued calls in the same way.

    \snippet docs/snippets/qmonitorwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    /*!
        Constructs the cell with the given \a parent. It has no display widget and no toolbar until
        the subclass calls init().
    */
    explicit QMonitorWidget(QWidget *parent = nullptr);
    /*!
        Destroys the cell together with its display widget and toolbar, which are its children.
    */
    ~QMonitorWidget() override;

    /*!
        Returns the display widget, the surface the host shows its picture on, or null before
        init(). The cell keeps ownership.
    */
    QWidget *displayWidget();
    /*!
        Sets the size whose aspect ratio the display widget keeps, and resizes it at once: it gets
        the largest size of that ratio that fits the cell, centred, with equal bands (up to one
        pixel) on both sides. Only the ratio of \a size counts, so QSize(16, 9) letter-boxes at
        16:9; a 400 x 400 cell then shows the display at (0, 87, 400, 225). A size with a zero
        width or height, the default, makes the display fill the cell. Before init() the size is
        only stored. Invocable by name, so that a worker thread hands it over with a queued
        QMetaObject::invokeMethod() (see the class description).
    */
    Q_INVOKABLE void setDisplaySize(QSize size);
    /*!
        Sets how long, in milliseconds, the mouse must rest over the cell before the toolbar slides
        in; the default is 800. Zero or less shows it as soon as the mouse enters. Applies from the
        next time the mouse enters.
    */
    void setToolBarPopupDelay(int delay);
    /*!
        Sets whether the toolbar slides in and out over 300 ms (the default, true) or jumps to its
        end position at once (false). Switching it off during a slide completes that slide at once
        in its direction.
    */
    void setAnimated(bool animated);
    /*!
        Sets whether the toolbar comes into view on hover; the default is true. false hides a
        toolbar that is shown or moving at once, without animation, and cancels a pending hover
        delay; while false, the mouse entering starts nothing. true while the mouse is over the
        cell and the toolbar is out of sight starts the hover delay as if the mouse had just
        entered.
    */
    void setToolBarVisible(bool visible);

protected:
    /*!
        Builds the children: the display widget from createDisplayWidget() and the toolbar from
        createToolBar(), parked just above the cell's top edge, out of sight, and the slide
        animation. Call it once, from the subclass's constructor, so that the subclass's factories
        are used; later calls are ignored.
    */
    void init();

    /*!
        Ends the hover delay: the toolbar slides in. Timers other than the hover timer are ignored.
    */
    void timerEvent(QTimerEvent *event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 hands widgets their enter events as QEnterEvent.
    /*!
        Starts the hover delay (see setToolBarPopupDelay()), or shows the toolbar at once when the
        delay is zero or less or when the toolbar is sliding out, which then reverses. Does nothing
        without a toolbar or while setToolBarVisible(false) holds. \a event is not used and may be
        null.
    */
    void enterEvent(QEnterEvent *event) override;
#else
    /*!
        Starts the hover delay (see setToolBarPopupDelay()), or shows the toolbar at once when the
        delay is zero or less or when the toolbar is sliding out, which then reverses. Does nothing
        without a toolbar or while setToolBarVisible(false) holds. \a event is not used and may be
        null.
    */
    void enterEvent(QEvent *event) override;
#endif
    /*!
        Cancels a pending hover delay and slides a shown or incoming toolbar back out of sight.
    */
    void leaveEvent(QEvent *event) override;
    /*!
        Lets the style draw the widget's background (QStyle::PE_Widget), so that a style sheet's
        background and border apply, for instance to the bands around the display widget. Nothing
        else is painted.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Keeps the display widget letter-boxed (see setDisplaySize()) and the toolbar as wide as the
        cell.
    */
    void resizeEvent(QResizeEvent *event) override;

    /*!
        Returns the display widget with the given \a parent; called once by init(). The base
        implementation returns a plain QWidget; a null result is replaced by one. The cell owns it.
        The widget is only moved and resized afterwards, never re-created.
    */
    virtual QWidget *createDisplayWidget(QWidget *parent);
    /*!
        Returns the toolbar with the given \a parent, or null for none (the base implementation);
        called once by init(). The cell owns it and keeps it as wide as the cell at its own height;
        without a toolbar, entering and leaving the cell do nothing.
    */
    virtual QWidget *createToolBar(QWidget *parent);

private:
    friend class QMonitorWidgetAccessible;

    void createUi();
    void createToolBarAnimation();
    void resizeDisplayWidget();
    void resizeToolBar();
    void showToolBar();
    void hideToolBar();
    void killHoverTimer();
    void parkToolBar(bool parked);

    // Guarded: the host may delete the display widget it reads through displayWidget(), or the
    // toolbar its factory made.
    QPointer<QWidget> m_pDisplayWidget;
    QPointer<QWidget> m_pToolBar;
    QSize m_sizeDisplay;
    int m_nToolBarPopupDelay;
    bool m_bAnimated;
    bool m_bToolBarVisible;
    int m_nTimerId;
    QPropertyAnimation m_animationToolBar;
    bool m_bToolBarParkDisabled = false;
};

#endif // QMONITORWIDGET_H
