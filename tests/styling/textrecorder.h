// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TEXTRECORDER_H
#define TEXTRECORDER_H

#include <QGuiApplication>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QScreen>
#include <QString>
#include <QWidget>

// A paint device that keeps, for every text a widget tree draws into it, the text, its extent
// and the clip it was drawn under, all in the device's coordinates: a text wider than its clip
// is a text that the user sees cut.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QRectF extent;
        QRectF clip;
    };

    explicit TextRecorder(const QSize &size) : m_size(size) { }

    static QList<Text> record(QWidget *widget)
    {
        TextRecorder device(widget->size());
        widget->render(&device);
        return device.m_engine.texts;
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmWidthMM:
        case PdmHeightMM:
            return qRound((metric == PdmWidthMM ? m_size.width() : m_size.height()) * 25.4 /
                          QGuiApplication::primaryScreen()->logicalDotsPerInch());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // Widgets lay their text out at the screen's resolution; so is it measured here.
            return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        default:
            // The device pixel ratio (1) and what else a paint device reports of itself.
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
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
            const QRectF clip = painter()->hasClipping() ? painter()->clipBoundingRect()
                                                         : QRectF(-1e6, -1e6, 2e6, 2e6);
            texts.append({ item.text(), transform.mapRect(extent), transform.mapRect(clip) });
        }

        QList<Text> texts;
    };

    QSize m_size;
    mutable Engine m_engine;
};

#endif // TEXTRECORDER_H
