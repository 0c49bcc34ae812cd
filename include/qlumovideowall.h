// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEOWALL_H
#define QLUMOVIDEOWALL_H

#include "qlumocontrolvideo_export.h"

#include <QMonitorView>
#include <QStringList>

#include <memory>

class QLumoVideoWidget;
class QLumoVideoWallPrivate;

/*!
    \class QLumoVideoWall
    \brief A monitor wall whose every cell is a QLumoVideoWidget with a stream of its own.

    Two lines give a host a wall of cameras:

    \code
    QLumoVideoWall wall(16);
    wall.setUrls(urls);
    \endcode

    The wall is a QMonitorView with a pool of cells made at construction: selection, dragging
    cells onto each other, double-click enlarging and the grid modes work as there. Cell i plays
    the i-th URL; it keeps its stream when it is moved. Hidden cells go on decoding (a live
    stream cannot skip pictures) but convert no frames. Destroying the wall stops every stream
    at once. GUI thread only.
*/
class QLUMOCONTROLVIDEO_EXPORT QLumoVideoWall : public QMonitorView
{
    Q_OBJECT

public:
    /*!
        Constructs a wall with a pool of \a count cells (at least four), as a child of
        \a parent, showing the four-cell grid.
    */
    explicit QLumoVideoWall(int count = 16, QWidget *parent = nullptr);
    /*!
        Stops every cell's stream at once, then destroys the cells.
    */
    ~QLumoVideoWall() override;

    /*!
        Plays \a urls[i] in cell i, in the pool's order; cells without a URL (or with an empty
        one) stop. URLs beyond the pool are ignored.
    */
    void setUrls(const QStringList &urls);
    /*!
        Returns the URLs given to setUrls(), credentials included.
    */
    QStringList urls() const;
    /*!
        Returns the video widget of cell \a index in the pool's order, or null when there is no
        such cell.
    */
    QLumoVideoWidget *videoWidget(int index);

protected:
    /*!
        Returns a new QLumoVideoWidget child of \a parent for the pool.
    */
    QWidget *createMonitorWidget(QWidget *parent) override;

private:
    std::unique_ptr<QLumoVideoWallPrivate> d;
};

#endif // QLUMOVIDEOWALL_H
