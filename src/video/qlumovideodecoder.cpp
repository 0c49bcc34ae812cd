// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideodecoder_p.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

QLumoVideoDecoder::QLumoVideoDecoder()
    : m_pFrame(av_frame_alloc()), m_pPacket(av_packet_alloc()) { }

QLumoVideoDecoder::~QLumoVideoDecoder()
{
    sws_freeContext(m_pScaler);
    avcodec_free_context(&m_pCodec);
    avformat_close_input(&m_pFormat);
    av_packet_free(&m_pPacket);
    av_frame_free(&m_pFrame);
}

QString QLumoVideoDecoder::errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

int QLumoVideoDecoder::open(const QString &url, bool rtspOverUdp, int (*interrupt)(void *),
                            void *opaque, QString *error)
{
    if (!m_pFrame || !m_pPacket)
        return AVERROR(ENOMEM);
    m_pFormat = avformat_alloc_context();
    if (!m_pFormat)
        return AVERROR(ENOMEM);
    m_pFormat->interrupt_callback.callback = interrupt;
    m_pFormat->interrupt_callback.opaque = opaque;

    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", rtspOverUdp ? "udp" : "tcp", 0);
    // A file path may contain a colon; "file:" keeps it from being read as a protocol.
    QString input = url;
    if (url.startsWith(QLatin1Char('/')))
        input.prepend(QLatin1String("file:"));
    // avformat_open_input frees the context when it fails.
    int result = avformat_open_input(&m_pFormat, input.toUtf8().constData(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        *error = errorText(result);
        return result;
    }
    result = avformat_find_stream_info(m_pFormat, nullptr);
    if (result < 0) {
        *error = errorText(result);
        return result;
    }
    const AVCodec *codec = nullptr;
    m_nStream = av_find_best_stream(m_pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_nStream < 0) {
        *error = m_nStream == AVERROR_DECODER_NOT_FOUND
            ? QCoreApplication::translate("QLumoVideoSource", "no decoder for its video")
            : QCoreApplication::translate("QLumoVideoSource", "no video stream");
        return m_nStream;
    }
    m_pCodec = avcodec_alloc_context3(codec);
    if (!m_pCodec)
        return AVERROR(ENOMEM);
    result = avcodec_parameters_to_context(m_pCodec, m_pFormat->streams[m_nStream]->codecpar);
    if (result >= 0) {
        // One thread per stream: a wall decodes many streams at once, and frame threads would
        // add a frame of latency each.
        m_pCodec->thread_count = 1;
        result = avcodec_open2(m_pCodec, codec, nullptr);
    }
    if (result < 0)
        *error = errorText(result);
    return result;
}

bool QLumoVideoDecoder::isFinite() const
{
    return m_pFormat->duration != AV_NOPTS_VALUE && m_pFormat->duration > 0;
}

int QLumoVideoDecoder::decodeNext()
{
    for (;;) {
        int result = avcodec_receive_frame(m_pCodec, m_pFrame);
        if (result != AVERROR(EAGAIN))
            return result;
        result = av_read_frame(m_pFormat, m_pPacket);
        if (result == AVERROR_EOF) {
            if (m_bDraining)
                return AVERROR_EOF;
            // Flush the pictures the decoder still holds.
            m_bDraining = true;
            avcodec_send_packet(m_pCodec, nullptr);
            continue;
        }
        if (result < 0)
            return result;
        if (m_pPacket->stream_index == m_nStream)
            avcodec_send_packet(m_pCodec, m_pPacket);
        av_packet_unref(m_pPacket);
    }
}

double QLumoVideoDecoder::frameSeconds() const
{
    if (m_pFrame->best_effort_timestamp == AV_NOPTS_VALUE)
        return -1;
    return double(m_pFrame->best_effort_timestamp) *
        av_q2d(m_pFormat->streams[m_nStream]->time_base);
}

int QLumoVideoDecoder::rewind()
{
    const int result = av_seek_frame(m_pFormat, m_nStream, 0, AVSEEK_FLAG_BACKWARD);
    if (result >= 0) {
        avcodec_flush_buffers(m_pCodec);
        m_bDraining = false;
    }
    return result;
}

QImage QLumoVideoDecoder::convert(const QSize &size)
{
    const int width = size.isValid() ? size.width() : m_pFrame->width;
    const int height = size.isValid() ? size.height() : m_pFrame->height;
    // The scaler is made again only when the stream's or the target's size changes.
    m_pScaler = sws_getCachedContext(
        m_pScaler, m_pFrame->width, m_pFrame->height, AVPixelFormat(m_pFrame->format), width,
        height, AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pScaler)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    uint8_t *planes[4] = { image.bits(), nullptr, nullptr, nullptr };
    const int strides[4] = { int(image.bytesPerLine()), 0, 0, 0 };
    sws_scale(m_pScaler, m_pFrame->data, m_pFrame->linesize, 0, m_pFrame->height, planes, strides);
    return image;
}
