// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QMONITORWIDGET_H
#define QMONITORWIDGET_H

#include "qlumocontrol_global.h"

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
*/
class QLUMOCONTROL_EXPORT QMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QMonitorWidget(QWidget *parent = nullptr);
    ~QMonitorWidget() override;

    QWidget *displayWidget();
    void setDisplaySize(QSize size);
    void setToolBarPopupDelay(int delay);
    void setAnimated(bool animated);
    void setToolBarVisible(bool visible);

protected:
    void init();

    void timerEvent(QTimerEvent *event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 hands widgets their enter events as QEnterEvent.
    void enterEvent(QEnterEvent *event) override;
#else
    void enterEvent(QEvent *event) override;
#endif
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    virtual QWidget *createDisplayWidget(QWidget *parent);
    virtual QWidget *createToolBar(QWidget *parent);

private:
    void createUi();
    void createToolBarAnimation();
    void resizeDisplayWidget();
    void resizeToolBar();
    void showToolBar();
    void hideToolBar();
    void killHoverTimer();
    void parkToolBar(bool parked);

    QWidget *m_pDisplayWidget;
    QWidget *m_pToolBar;
    QSize m_sizeDisplay;
    int m_nToolBarPopupDelay;
    bool m_bAnimated;
    bool m_bToolBarVisible;
    int m_nTimerId;
    QPropertyAnimation m_animationToolBar;
    bool m_bToolBarParkDisabled = false;
};

#endif // QMONITORWIDGET_H
