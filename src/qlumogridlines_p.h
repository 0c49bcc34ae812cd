// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOGRIDLINES_P_H
#define QLUMOGRIDLINES_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version
// without notice, or even be removed.
//

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>

// The separators of a grid of cells, shared by the monitor view and the calendar's grid widget:
// one antialiased path of 1-pixel lines along the right and bottom edges of every cell grown by
// a margin, and the left and top edges of the widget's rectangle shrunk by it, so that each line
// runs through the middle of a gap or of the outer margin.
namespace QLumoGridLines {

// How far a 1-pixel antialiased line with square caps can change pixels beyond its geometry:
// half the pen, the cap, and a pixel of antialiasing to spare.
constexpr qreal LineReach = 2.0;

// Whether 1-pixel lines within the bounding box can change a pixel of the exposed area, a QRect
// or a QRegion.
template<typename Exposed> inline bool reaches(const QRectF &box, const Exposed &exposed)
{
    const QRectF reach = box.normalized().adjusted(-LineReach, -LineReach, LineReach, LineReach);
    return exposed.intersects(reach.toAlignedRect());
}

// An open two-line sub-path from first through corner to last, left out when neither line can
// change a pixel of the exposed area. Leaving it out keeps every exposed pixel as it would be
// with the whole path, and the stroker does not walk lines that end up clipped away.
template<typename Exposed>
inline void addCorner(QPainterPath &path, const QPointF &first, const QPointF &corner,
                      const QPointF &last, const Exposed &exposed)
{
    if (!reaches(QRectF(first, corner), exposed) && !reaches(QRectF(corner, last), exposed))
        return;
    path.moveTo(first);
    path.lineTo(corner);
    path.lineTo(last);
}

// The grid path of the cells (in widget coordinates, in cell order) inside bounds, the widget's
// rectangle, with lines margin away from the cells' edges; only the sub-paths that reach the
// exposed area are built.
template<typename Exposed>
inline QPainterPath path(const QList<QRectF> &cells, const QRectF &bounds, qreal margin,
                         const Exposed &exposed)
{
    QPainterPath lines;
    for (const QRectF &cell : cells) {
        const QRectF line = cell.adjusted(-margin, -margin, margin, margin);
        addCorner(lines, line.topRight(), line.bottomRight(), line.bottomLeft(), exposed);
    }
    const QRectF frame = bounds.adjusted(margin, margin, -margin, -margin);
    addCorner(lines, frame.bottomLeft(), frame.topLeft(), frame.topRight(), exposed);
    return lines;
}

} // namespace QLumoGridLines

#endif // QLUMOGRIDLINES_P_H
