// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The grid widget's and the wall's lines on a scaled screen (the test runs under the
// QT_SCALE_FACTOR its CTest entry gives): every line covers whole device pixels in its own
// colour, with no antialiased blend of it left on either side, as the day page's lines do.

#include "monitorfixtures.h"

#include <QGridWidget>

#include <QPainter>
#include <QtTest>

namespace {

const QRgb Line = qRgb(255, 0, 0);
const QRgb Frame = qRgb(0, 255, 0);
const QRgb Cell = qRgb(0, 0, 255);

// A cell that paints itself solidly, as a video surface does.
class SolidCell : public QWidget
{
public:
    explicit SolidCell(QWidget *parent) : QWidget(parent) { }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(Cell)); }
};

// Whether the pixel holds some of the colour without being it: an antialiased edge.
bool blendOf(QRgb pixel, QRgb colour)
{
    if (pixel == colour)
        return false;
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (colour == Line)
        return r > g + 8 && r > b + 8;
    return g > r + 8 && g > b + 8;
}

// The runs of the colour along one device row (or column) of the image: their widths.
QList<int> runs(const QImage &image, bool alongRow, int at, QRgb colour)
{
    QList<int> widths;
    int run = 0;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i <= length; ++i) {
        const bool inside =
            i < length && (alongRow ? image.pixel(i, at) : image.pixel(at, i)) == colour;
        if (inside) {
            ++run;
        } else if (run > 0) {
            widths.append(run);
            run = 0;
        }
    }
    return widths;
}

QString blends(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (blendOf(image.pixel(x, y), colour))
                return QStringLiteral("blend %1 at device pixel %2,%3")
                    .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(x)
                    .arg(y);
        }
    }
    return QString();
}

// Checks for count lines of the given width in device pixels. The frame lines lie on the
// widget's edges, which its own area may cut inside a device pixel where its origin falls
// inside one; they keep at least one whole pixel.
void checkLineWidths(const QList<int> &widths, int count, int width)
{
    QCOMPARE(int(widths.size()), count);
    for (int i = 0; i < widths.size(); ++i) {
        const bool frame = i == 0 || i == widths.size() - 1;
        if (frame)
            QVERIFY2(widths.at(i) >= 1 && widths.at(i) <= width, qPrintable(QString::number(i)));
        else
            QCOMPARE(widths.at(i), width);
    }
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_ScaledGridLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void gridWidgetLines_data();
    void gridWidgetLines();
    void wallLines_data();
    void wallLines();
};

void tst_ScaledGridLines::initTestCase()
{
    QWidget probe;
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    const qreal expected = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(expected > 0, "QT_SCALE_FACTOR sets the scale under test");
    QCOMPARE(probe.devicePixelRatioF(), expected);
}

void tst_ScaledGridLines::gridWidgetLines_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("offset");
    // The calendar's pages, and sizes whose cells end on every fraction of a pixel; each as a
    // window and as a child at an odd place, whose origin may fall inside a device pixel.
    const struct
    {
        const char *name;
        int rows;
        int columns;
        QSize size;
    } grids[] = {
        { "year and month page", 3, 4, QSize(196, 168) },
        { "seven by six", 6, 7, QSize(211, 150) },
        { "five by three", 5, 3, QSize(101, 97) },
    };
    for (const auto &grid : grids) {
        for (const QPoint &offset : { QPoint(0, 0), QPoint(1, 3) }) {
            QTest::addRow("%s at %d,%d", grid.name, offset.x(), offset.y())
                << grid.rows << grid.columns << grid.size << offset;
        }
    }
}

void tst_ScaledGridLines::gridWidgetLines()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, size);
    QFETCH(QPoint, offset);

    QWidget host;
    host.resize(size + QSize(2 * offset.x(), 2 * offset.y()));
    auto *grid = new QGridWidget(rows, columns, &host);
    grid->setGridVisible(true);
    grid->setBorderColor(QColor(Line));
    grid->setGeometry(QRect(offset, size));
    // The focus frame is a cue of its own, not a grid line.
    grid->setFocusPolicy(Qt::NoFocus);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QImage image = grabbed(&host);
    const QString blend = blends(image, Line);
    QVERIFY2(blend.isEmpty(), qPrintable(blend));

    // Every line is there, as wide as the scale rounded to whole device pixels: through the
    // middle of the last row and column, which are not current.
    const qreal ratio = grid->devicePixelRatioF();
    const int width = qMax(1, qRound(ratio));
    const QRectF last =
        QRectF(grid->geometry())
            .adjusted(0, size.height() * (1 - 1.0 / rows), -size.width() / (2.0 * columns), 0);
    const QList<int> across = runs(image, true, qRound(last.center().y() * ratio), Line);
    checkLineWidths(across, columns + 1, width);
    const QRectF right =
        QRectF(grid->geometry())
            .adjusted(size.width() * (1 - 1.0 / columns), 0, 0, -size.height() / (2.0 * rows));
    const QList<int> down = runs(image, false, qRound(right.center().x() * ratio), Line);
    checkLineWidths(down, rows + 1, width);
}

void tst_ScaledGridLines::wallLines_data()
{
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("mode");
    QTest::newRow("four, 1-pixel gaps") << 1 << int(QMonitorView::FourGrid);
    QTest::newRow("nine, 2-pixel gaps") << 2 << int(QMonitorView::NineGrid);
    QTest::newRow("thirteen, 3-pixel gaps") << 3 << int(QMonitorView::ThirteenGrid);
}

// The cells cover whatever of a line falls on their pixels; what shows of the lines and of the
// current cell's frame is in their own colours only, and every gap shows its line.
void tst_ScaledGridLines::wallLines()
{
    QFETCH(int, borderWidth);
    QFETCH(int, mode);

    CellWall<SolidCell> wall(16);
    wall.setBorderColor(QColor(Line), QColor(Frame));
    wall.setBorderWidth(borderWidth);
    wall.setWidgetGridMode(QMonitorView::GridMode(mode));
    wall.resize(333, 251);
    wall.setFocusPolicy(Qt::NoFocus);
    wall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wall));
    wall.setCurrentWidget(wall.visibleWidgets().last());
    const QImage image = grabbed(&wall);
    for (QRgb colour : { Line, Frame }) {
        const QString blend = blends(image, colour);
        QVERIFY2(blend.isEmpty(), qPrintable(blend));
    }
    // Across the first cell's row, each gap shows some of its line.
    const qreal ratio = wall.devicePixelRatioF();
    const QWidget *first = wall.visibleWidgets().first();
    const int y = qRound(first->geometry().center().y() * ratio);
    int gaps = 0;
    for (QWidget *cell : wall.visibleWidgets()) {
        if (cell->geometry().top() <= first->geometry().center().y() &&
            cell->geometry().bottom() >= first->geometry().center().y())
            ++gaps;
    }
    QCOMPARE(int(runs(image, true, y, Line).size()), gaps + 1);
}

QTEST_MAIN(tst_ScaledGridLines)
#include "tst_scaledgridlines.moc"
