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
#include <QVarLengthArray>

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

    // draw() and drawFrame() for a painter clipped to the rectangle `clip`: the same pixels,
    // but at ratio 1, in an opaque colour, with few lines and all through the middle of pixels,
    // filled but for the pixels at their ends (see fillThroughPixels()).
    void drawInPieces(QPainter *painter, const QPainterPath &lines, const QColor &color,
                      const QRect &clip) const
    {
        painter->setPen(color);
        if (!exact() || !fillThroughPixels(painter, lines, clip))
            draw(painter, lines, color);
    }
    void drawFrameInPieces(QPainter *painter, const QRectF &frame, const QColor &color,
                           const QRect &clip) const
    {
        if (exact()) {
            QPainterPath lines;
            lines.addRect(frame);
            painter->setPen(color);
            if (fillThroughPixels(painter, lines, clip))
                return;
        }
        drawFrame(painter, frame, color);
    }

private:
    // A line of a path through the middle of pixels: the pixels it covers, its ends and the
    // sub-path it belongs to.
    struct PixelLine
    {
        QRect pixels;
        QPointF from;
        QPointF to;
        int run;
    };
    // A sub-path: its lines, and whether it ends where it began (the stroker joins its ends).
    struct Run
    {
        int first;
        int count;
        bool closed;
    };
    static constexpr int MaxPieceLines = 32;
    using PixelLines = QVarLengthArray<PixelLine, MaxPieceLines>;
    using Runs = QVarLengthArray<Run, 16>;

    // The lines of the path, false when one of them does not run through the middle of pixels
    // (or runs askew, or nowhere), or when there are more than MaxPieceLines.
    static bool pixelLines(const QPainterPath &path, PixelLines *lines, Runs *runs)
    {
        const auto middle = [](qreal v) { return v - std::floor(v) == 0.5; };
        QPointF start;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF to(e.x, e.y);
            if (e.isMoveTo()) {
                runs->append({ int(lines->size()), 0, false });
                start = to;
                continue;
            }
            if (!e.isLineTo() || runs->isEmpty() || lines->size() == MaxPieceLines)
                return false;
            const QPainterPath::Element previous = path.elementAt(i - 1);
            const QPointF from(previous.x, previous.y);
            if (from == to || (from.x() != to.x() && from.y() != to.y()) || !middle(from.x()) ||
                !middle(from.y()) || !middle(to.x()) || !middle(to.y()))
                return false;
            // The pixel whose middle a point is has the point's whole part as its index.
            const QRect pixels(QPoint(int(std::floor(qMin(from.x(), to.x()))),
                                      int(std::floor(qMin(from.y(), to.y())))),
                               QPoint(int(std::floor(qMax(from.x(), to.x()))),
                                      int(std::floor(qMax(from.y(), to.y())))));
            lines->append({ pixels, from, to, int(runs->size()) - 1 });
            Run &run = runs->last();
            ++run.count;
            run.closed = to == start;
        }
        return true;
    }

    // QRect::contains(), inline: it runs for every line at every end.
    static bool covers(const QRect &rect, const QPoint &pixel)
    {
        return pixel.x() >= rect.left() && pixel.x() <= rect.right() && pixel.y() >= rect.top() &&
            pixel.y() <= rect.bottom();
    }

    // The lines of the run that cover the pixel, each cut to at most one pixel beyond it: as
    // the stroker meets them at the pixel, for the ends within that reach stay, and with them
    // the caps and joins that blend the pixel. Adds nothing when no line of the run covers
    // the pixel; false when those that do are not one stretch of the run.
    static bool addNearPixel(QPainterPath *near, const PixelLines &lines, const Run &run,
                             const QPoint &pixel)
    {
        int touching = 0;
        int first = -1;
        for (int i = 0; i < run.count; ++i) {
            if (!covers(lines.at(run.first + i).pixels, pixel))
                continue;
            ++touching;
            // A closed run's stretch may go on from its last line to its first.
            if (first < 0 || (first == 0 && i == run.count - 1 && run.closed))
                first = i;
        }
        if (touching == 0)
            return true;
        const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
        const auto cut = [&](const QPointF &point) {
            return QPointF(qBound(centre.x() - 1.0, point.x(), centre.x() + 1.0),
                           qBound(centre.y() - 1.0, point.y(), centre.y() + 1.0));
        };
        near->moveTo(cut(lines.at(run.first + first).from));
        for (int n = 0; n < touching; ++n) {
            const PixelLine &line = lines.at(run.first + (first + n) % run.count);
            if (!covers(line.pixels, pixel))
                return false;
            near->lineTo(cut(line.to));
        }
        return true;
    }

    // At ratio 1 a 1-pixel line of an opaque pen through the middle of pixels gives each pixel
    // it covers the whole colour, but for the pixels at its ends, where its caps and its joins
    // blend. The rest of each line is filled; the end pixels get the stroke of the lines
    // through them cut to a pixel around each, so each gets the blends the whole stroke would
    // give it, in the same order, at the stroker's cost of three pixels a line. The cut lines
    // also cover the pixels next to an end, with the whole colour they have anyway. False,
    // having drawn nothing, where that does not hold, where end pixels lie so near each other
    // that the cut lines of one would reach another, or where so many lines meet the clip that
    // finding the lines through each end would cost more than stroking them.
    static bool fillThroughPixels(QPainter *painter, const QPainterPath &path, const QRect &clip)
    {
        const QColor color = painter->pen().color();
        if (!color.isValid() || color.alpha() != 255 || painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        PixelLines lines;
        Runs runs;
        if (!pixelLines(path, &lines, &runs))
            return false;
        QVarLengthArray<QPoint, 32> ends;
        for (const PixelLine &line : lines) {
            for (const QPoint &end : { line.pixels.topLeft(), line.pixels.bottomRight() }) {
                if (!clip.isNull() && !covers(clip, end))
                    continue;
                bool known = false;
                for (const QPoint &other : std::as_const(ends)) {
                    if (other == end) {
                        known = true;
                        break;
                    }
                    if (qAbs(other.x() - end.x()) <= 2 && qAbs(other.y() - end.y()) <= 2)
                        return false;
                }
                if (!known)
                    ends.append(end);
            }
        }
        QPainterPath near;
        for (const QPoint &end : std::as_const(ends)) {
            for (const Run &run : std::as_const(runs)) {
                if (!addNearPixel(&near, lines, run, end))
                    return false;
            }
        }

        QVarLengthArray<QRect, MaxPieceLines> inner;
        for (const PixelLine &line : lines) {
            const bool across = line.pixels.height() == 1;
            const QRect rest =
                across ? line.pixels.adjusted(1, 0, -1, 0) : line.pixels.adjusted(0, 1, 0, -1);
            if (!rest.isEmpty())
                inner.append(rest);
        }
        // Whole pixels fill alike with and without antialiasing; without it, the raster engine
        // fills them as rectangles rather than as a path.
        const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
        const QBrush brush = painter->brush();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRects(inner.constData(), int(inner.size()));
        painter->setBrush(brush);
        painter->setPen(color);
        painter->setRenderHint(QPainter::Antialiasing, antialiased);
        painter->drawPath(near);
        return true;
    }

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

// The grid path of the cells (QRectF in widget coordinates, in cell order) inside bounds, the
// widget's rectangle, with lines margin away from the cells' edges, placed on device pixels by
// snap; only the sub-paths that reach the exposed area are built.
template<typename Cells, typename Exposed>
inline QPainterPath path(const Cells &cells, const QRectF &bounds, qreal margin,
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
