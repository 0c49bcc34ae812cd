// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef MONITORFIXTURES_H
#define MONITORFIXTURES_H

#include <qmonitorview.h>
#include <qmonitorwidget.h>

#include <QList>
#include <QSize>
#include <QWidget>

// A wall whose pool counts the factory calls, so that layout changes can be shown to neither
// create nor destroy cell widgets. Built empty (count 0) it waits for the host's init().
class CountingMonitorView : public QMonitorView
{
public:
    explicit CountingMonitorView(int count = 0)
    {
        if (count > 0)
            init(count);
    }

    using QMonitorView::init;

    // Every widget the factory made, in the order it made them.
    QList<QWidget *> createdWidgets;
    // A factory that fails to supply cells.
    bool supplyNothing = false;

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        QWidget *cell = supplyNothing ? nullptr : QMonitorView::createMonitorWidget(parent);
        createdWidgets.append(cell);
        return cell;
    }
};

// A camera cell: a 16:9 display surface that is a native window, as video sinks draw into.
class NativeSurfaceCell : public QMonitorWidget
{
public:
    explicit NativeSurfaceCell(QWidget *parent) : QMonitorWidget(parent)
    {
        init();
        setDisplaySize(QSize(16, 9));
    }

protected:
    QWidget *createDisplayWidget(QWidget *parent) override
    {
        auto *surface = new QWidget(parent);
        surface->setAttribute(Qt::WA_NativeWindow);
        return surface;
    }
};

// A wall of `count` cells of one class, as a host's subclass fills it.
template<typename Cell> class CellWall : public QMonitorView
{
public:
    explicit CellWall(int count) { init(count); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new Cell(parent); }
};

#endif // MONITORFIXTURES_H
