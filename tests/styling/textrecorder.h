// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TEXTRECORDER_H
#define TEXTRECORDER_H

#include "recordingpaintdevice.h"

#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

// Keeps, for every text a widget tree draws into it, the text, its extent and the clip it was
// drawn under, all in the device's coordinates: a text wider than its clip is a text that the
// user sees cut.
class TextRecordingEngine : public QPaintEngine
{
public:
    struct Text
    {
        QString text;
        QRectF extent;
        QRectF clip;
    };

    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    // Only texts are of interest; everything else is dropped.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawRects(const QRectF *, int) override { }
    void drawRects(const QRect *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawEllipse(const QRect &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawPoints(const QPoint *, int) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF &position, const QTextItem &item) override
    {
        const QTransform transform = painter()->transform();
        const QRectF extent(position.x(), position.y() - item.ascent(), item.width(),
                            item.ascent() + item.descent());
        const QRectF clip =
            painter()->hasClipping() ? painter()->clipBoundingRect() : QRectF(-1e6, -1e6, 2e6, 2e6);
        texts.append({ item.text(), transform.mapRect(extent), transform.mapRect(clip) });
    }

    QList<Text> texts;
};

class TextRecorder
{
public:
    using Text = TextRecordingEngine::Text;

    static QList<Text> record(QWidget *widget)
    {
        RecordingPaintDevice<TextRecordingEngine> device(widget->size());
        widget->render(&device);
        return device.engine().texts;
    }
};

#endif // TEXTRECORDER_H
