// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "videofixtures.h"

#include "video/qlumovideodecoder_p.h"

#include <QTest>

#include <cstdlib>

// The worker's FFmpeg session on its own: what it makes of every picture of a clip, without a
// thread or a clock between the pictures and the test.
class tst_QLumoVideoDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void convertsToTheSize_data();
    void convertsToTheSize();
    void keepsFramesThatAreHeld();
    void reducedDeblocking();

private:
    VideoClips m_clips;
};

namespace {

int neverInterrupt(void *)
{
    return 0;
}

bool open(QLumoVideoDecoder *decoder, const QString &path, bool deblockingReduced = false)
{
    QString error;
    if (decoder->open(path, false, deblockingReduced, &neverInterrupt, nullptr, &error) == 0)
        return true;
    qWarning("cannot open %s: %s", qPrintable(path), qPrintable(error));
    return false;
}

// The mean difference of the colour channels of two images of one size, over the lines
// [top, bottom).
double difference(const QImage &a, const QImage &b, int top, int bottom)
{
    qint64 sum = 0;
    for (int y = top; y < bottom; ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(lineA[x]) - qRed(lineB[x])) +
                std::abs(qGreen(lineA[x]) - qGreen(lineB[x])) +
                std::abs(qBlue(lineA[x]) - qBlue(lineB[x]));
    }
    return double(sum) / (3.0 * a.width() * (bottom - top));
}

} // namespace

void tst_QLumoVideoDecoder::initTestCase()
{
    QVERIFY(m_clips.generate());
}

void tst_QLumoVideoDecoder::convertsToTheSize_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("a quarter, odd") << QSize(159, 89);
    QTest::newRow("half, odd height") << QSize(160, 89);
    QTest::newRow("half, odd width") << QSize(159, 90);
    QTest::newRow("a third") << QSize(107, 60);
    QTest::newRow("almost the picture") << QSize(319, 179);
    QTest::newRow("the picture") << QSize(320, 180);
    QTest::newRow("larger, odd") << QSize(641, 361);
    QTest::newRow("a strip") << QSize(320, 45);
    QTest::newRow("a pixel") << QSize(1, 1);
}

// The frame has the size asked for and shows the picture scaled to it, down to its last line
// and column (which come from the scaled picture, not from the padding the converter works in).
void tst_QLumoVideoDecoder::convertsToTheSize()
{
    QFETCH(QSize, size);

    QLumoVideoDecoder decoder;
    QVERIFY(open(&decoder, m_clips.clip()));
    QCOMPARE(decoder.decodeNext(), 0);
    const QImage whole = decoder.convert(QSize());
    QCOMPARE(whole.size(), QSize(320, 180));
    const QImage frame = decoder.convert(size);
    QCOMPARE(frame.size(), size);
    QCOMPARE(frame.format(), QImage::Format_RGB32);

    const QImage expected = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage lastColumn = frame.copy(size.width() - 1, 0, 1, size.height());
    const QImage expectedColumn = expected.copy(size.width() - 1, 0, 1, size.height());
    // The scalers differ in their filters, and the test picture is all sharp edges.
    QVERIFY2(difference(frame, expected, 0, size.height()) < 24,
             qPrintable(QString::number(difference(frame, expected, 0, size.height()))));
    QVERIFY2(
        difference(frame, expected, size.height() - 1, size.height()) < 48,
        qPrintable(QString::number(difference(frame, expected, size.height() - 1, size.height()))));
    QVERIFY2(difference(lastColumn, expectedColumn, 0, size.height()) < 48,
             qPrintable(QString::number(difference(lastColumn, expectedColumn, 0, size.height()))));
}

// A frame that the GUI thread or a host still holds keeps its pixels while the decoder goes on;
// only a frame let go of gives its memory to a later one.
void tst_QLumoVideoDecoder::keepsFramesThatAreHeld()
{
    QLumoVideoDecoder decoder;
    QVERIFY(open(&decoder, m_clips.clip()));
    const QSize size(159, 89);
    QCOMPARE(decoder.decodeNext(), 0);
    const QImage held = decoder.convert(size);
    const QImage pixels = held.copy();
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(decoder.decodeNext(), 0);
        QVERIFY(!decoder.convert(size).isNull());
    }
    QCOMPARE(held, pixels);

    QCOMPARE(decoder.decodeNext(), 0);
    QImage released = decoder.convert(size);
    const uchar *memory = released.constBits();
    released = QImage();
    QCOMPARE(decoder.decodeNext(), 0);
    QCOMPARE(decoder.convert(size).constBits(), memory);
}

// With the deblocking filter reduced every picture is still decoded; the reference pictures
// (the key frame first) come out as they do in full, some others differ. The clip's moving
// texture keeps blocks in its B-frames, where the filter has work.
void tst_QLumoVideoDecoder::reducedDeblocking()
{
    const QTemporaryDir dir;
    const QString textured = dir.filePath(QStringLiteral("textured.mp4"));
    QVERIFY(VideoClips::encode(QStringLiteral("testsrc2"), textured));
    QList<QImage> pictures[2];
    for (bool reduced : { false, true }) {
        QLumoVideoDecoder decoder;
        QVERIFY(open(&decoder, textured, reduced));
        while (decoder.decodeNext() == 0)
            pictures[reduced].append(decoder.convert(QSize()));
    }
    QCOMPARE(pictures[false].size(), VideoClips::clipFrames);
    QCOMPARE(pictures[true].size(), VideoClips::clipFrames);
    QCOMPARE(pictures[true].first(), pictures[false].first());
    int differing = 0;
    for (int i = 0; i < VideoClips::clipFrames; ++i)
        differing += pictures[true].at(i) != pictures[false].at(i);
    QVERIFY2(differing > 0 && differing < VideoClips::clipFrames,
             qPrintable(QString::number(differing)));
}

QTEST_GUILESS_MAIN(tst_QLumoVideoDecoder)
#include "tst_qlumovideodecoder.moc"
