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
    // The calendar's pages, and sizes whose cells end on every fraction of a pixel.
    QTest::newRow("year and month page") << 3 << 4 << QSize(196, 168);
    QTest::newRow("seven by six") << 6 << 7 << QSize(211, 150);
    QTest::newRow("five by three") << 5 << 3 << QSize(101, 97);
}

void tst_ScaledGridLines::gridWidgetLines()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, size);

    QGridWidget grid(rows, columns, nullptr);
    grid.setGridVisible(true);
    grid.setBorderColor(QColor(Line));
    grid.resize(size);
    // The focus frame is a cue of its own, not a grid line.
    grid.setFocusPolicy(Qt::NoFocus);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QImage image = grabbed(&grid);
    const QString blend = blends(image, Line);
    QVERIFY2(blend.isEmpty(), qPrintable(blend));

    // Every line is there, as wide as the scale rounded to whole device pixels: through the
    // middle of the last row and column, which are not current.
    const int width = qMax(1, qRound(grid.devicePixelRatioF()));
    const QList<int> across = runs(image, true, image.height() - image.height() / (2 * rows), Line);
    QCOMPARE(across, QVector<int>(columns + 1, width).toList());
    const QList<int> down = runs(image, false, image.width() - image.width() / (2 * columns), Line);
    QCOMPARE(down, QVector<int>(rows + 1, width).toList());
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
