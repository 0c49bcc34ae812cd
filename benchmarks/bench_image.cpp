// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// One repaint of a video cell: a 1920 x 1080 frame shown in a widget of a
// cell's size, against the QLabel a developer would otherwise feed with
// scaled pixmaps, and against the bare scaled drawImage that any path has to
// pay (the floor).

#include <qimagedrawwidget.h>

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace {

const QSize FrameSize(1920, 1080);

QImage makeFrame()
{
    QImage frame(FrameSize, QImage::Format_RGB32);
    QPainter painter(&frame);
    QLinearGradient gradient(0, 0, FrameSize.width(), FrameSize.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(frame.rect(), gradient);
    return frame;
}

// What a camera cell draws over its video: a detection box and a caption.
void paintCameraOverlay(QPainter *painter, const QSize &size)
{
    painter->setPen(Qt::green);
    painter->drawRect(size.width() / 4, size.height() / 4, size.width() / 3, size.height() / 3);
    painter->drawText(8, 16, QStringLiteral("CAM 01"));
}

class CameraCell : public QImageDrawWidget
{
protected:
    void paintOverlay(QPainter *painter) override { paintCameraOverlay(painter, size()); }
};

} // namespace

class BenchImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryRepaint_data() { addCellSizes(); }
    void libraryRepaint();
    void peerLabelRepaint_data() { addCellSizes(); }
    void peerLabelRepaint();
    void floorDrawImage_data();
    void floorDrawImage();

private:
    static void addCellSizes();

    QImage m_frame = makeFrame();
};

void BenchImage::addCellSizes()
{
    QTest::addColumn<QSize>("cellSize");
    QTest::newRow("960x540") << QSize(960, 540);
    QTest::newRow("480x270") << QSize(480, 270);
    QTest::newRow("240x135") << QSize(240, 135);
}

void BenchImage::libraryRepaint()
{
    QFETCH(QSize, cellSize);
    CameraCell cell;
    cell.setFixedSize(cellSize);
    cell.setSourceImage(m_frame);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell));

    QBENCHMARK
    {
        cell.repaint();
    }
}

void BenchImage::peerLabelRepaint()
{
    QFETCH(QSize, cellSize);
    QLabel label;
    label.setFixedSize(cellSize);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    QBENCHMARK
    {
        label.setPixmap(QPixmap::fromImage(m_frame).scaled(label.size()));
        label.repaint();
    }
}

// With the overlay, the floor paints what the library's cell paints: what is left over is
// the cost of the widget's repaint machinery.
void BenchImage::floorDrawImage_data()
{
    QTest::addColumn<QSize>("cellSize");
    QTest::addColumn<bool>("overlay");
    for (const QSize &size : { QSize(960, 540), QSize(480, 270), QSize(240, 135) }) {
        const QByteArray name =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(name.constData()) << size << false;
        QTest::newRow((name + " with overlay").constData()) << size << true;
    }
}

void BenchImage::floorDrawImage()
{
    QFETCH(QSize, cellSize);
    QFETCH(bool, overlay);
    QImage target(cellSize, QImage::Format_RGB32);

    QBENCHMARK
    {
        QPainter painter(&target);
        painter.drawImage(target.rect(), m_frame, m_frame.rect());
        if (overlay)
            paintCameraOverlay(&painter, target.size());
    }
}

QTEST_MAIN(BenchImage)
#include "bench_image.moc"
