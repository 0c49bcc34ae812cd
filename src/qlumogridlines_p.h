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
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cmath>

// The separators of a grid of cells, shared by the monitor view and the calendar's grid widget:
// one antialiased path of 1-pixel lines along the right and bottom edges of every cell grown by
// a margin, and the left and top edges of the widget's rectangle shrunk by it, so that each line
// runs through the middle of a gap or of the outer margin.
namespace QLumoGridLines {

// Where 1-pixel lines fall on the device the painter paints on: the screen while a widget
// paints itself, the target when it is rendered elsewhere (an image, a printer). At a device
// ratio of 1 every line keeps its geometry, so that each pixel stays as it always was. At any
// other ratio (a scaled screen) a line gets the whole number of device pixels nearest its
// scaled width, at least one, and moves onto them, counted from the device's origin, which a
// child widget may have at a fraction of its own pixel: an antialiased line between device
// pixels would blur over two or three of them, grey, where the day page's lines stay crisp. A
// painter that rotates or stretches unevenly keeps the lines as they are.
class DeviceSnap
{
public:
    explicit DeviceSnap(const QPainter &painter)
        : m_transform(painter.deviceTransform()),
          m_ratio(uniform(m_transform) ? m_transform.m11() : 1.0),
          m_width(qMax(1.0, std::round(m_ratio))),
          m_bExact(qFuzzyCompare(m_ratio, 1.0))
    {
    }

    bool exact() const { return m_bExact; }

    // The middle of the device pixels that a line through the point covers.
    QPointF at(const QPointF &point) const
    {
        if (exact())
            return point;
        return QPointF(snapped(point.x(), m_transform.dx()), snapped(point.y(), m_transform.dy()));
    }
    QRectF at(const QRectF &rect) const
    {
        if (exact())
            return rect;
        return QRectF(at(rect.topLeft()), at(rect.bottomRight()));
    }

    // Draws the lines, open sub-paths of horizontal and vertical lines through points of at(),
    // in the colour (black when invalid, as QPainter's pen makes it). At ratio 1 with QPainter's
    // own 1-pixel pen; otherwise as the union of the rectangles they cover, square caps
    // included, whose edges lie on device pixel boundaries: the stroker would cut the corner
    // pixels of lines one device pixel wide.
    void draw(QPainter *painter, const QPainterPath &lines, const QColor &color) const
    {
        if (exact()) {
            painter->setPen(color);
            painter->drawPath(lines);
            return;
        }
        const qreal half = 0.5 * m_width / m_ratio;
        QPainterPath covered;
        covered.setFillRule(Qt::WindingFill);
        for (int i = 1; i < lines.elementCount(); ++i) {
            const QPainterPath::Element to = lines.elementAt(i);
            if (!to.isLineTo())
                continue;
            const QPainterPath::Element from = lines.elementAt(i - 1);
            covered.addRect(QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y))
                                .normalized()
                                .adjusted(-half, -half, half, half));
        }
        painter->fillPath(covered, color.isValid() ? color : QColor(Qt::black));
    }

    // Draws the frame, a rectangle through points of at(), as draw() draws lines.
    void drawFrame(QPainter *painter, const QRectF &frame, const QColor &color) const
    {
        if (exact()) {
            painter->setPen(color);
            painter->drawRects(&frame, 1);
            return;
        }
        QPainterPath lines;
        lines.addRect(frame);
        draw(painter, lines, color);
    }

private:
    static bool uniform(const QTransform &transform)
    {
        return transform.m11() > 0.0 && qFuzzyIsNull(transform.m12()) &&
            qFuzzyIsNull(transform.m21()) && qFuzzyCompare(transform.m11(), transform.m22());
    }

    qreal snapped(qreal v, qreal offset) const
    {
        const qreal first = std::round(v * m_ratio + offset - 0.5 * m_width);
        return (first + 0.5 * m_width - offset) / m_ratio;
    }

    QTransform m_transform;
    qreal m_ratio;
    qreal m_width;
    bool m_bExact;
};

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
                      const QPointF &last, const Exposed &exposed, const DeviceSnap &snap)
{
    if (!reaches(QRectF(first, corner), exposed) && !reaches(QRectF(corner, last), exposed))
        return;
    path.moveTo(snap.at(first));
    path.lineTo(snap.at(corner));
    path.lineTo(snap.at(last));
}

// The grid path of the cells (in widget coordinates, in cell order) inside bounds, the widget's
// rectangle, with lines margin away from the cells' edges, placed on device pixels by snap;
// only the sub-paths that reach the exposed area are built.
template<typename Exposed>
inline QPainterPath path(const QList<QRectF> &cells, const QRectF &bounds, qreal margin,
                         const Exposed &exposed, const DeviceSnap &snap)
{
    QPainterPath lines;
    for (const QRectF &cell : cells) {
        const QRectF line = cell.adjusted(-margin, -margin, margin, margin);
        addCorner(lines, line.topRight(), line.bottomRight(), line.bottomLeft(), exposed, snap);
    }
    const QRectF frame = bounds.adjusted(margin, margin, -margin, -margin);
    addCorner(lines, frame.bottomLeft(), frame.topLeft(), frame.topRight(), exposed, snap);
    return lines;
}

} // namespace QLumoGridLines

#endif // QLUMOGRIDLINES_P_H
