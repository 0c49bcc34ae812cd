// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideodecoder_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// The buffers of the converted frames. A fresh buffer for every frame cost an allocation on the
// worker and, on the GUI thread that released the frame, a free large enough to make the
// allocator consolidate its heap; so an image gives its buffer back here when its last copy
// goes, on whichever thread that is, and the worker reuses it. The mutex also orders the GUI
// thread's last read of a buffer before the worker's next write to it.
class QLumoVideoDecoder::FrameBuffers : public std::enable_shared_from_this<FrameBuffers>
{
public:
    ~FrameBuffers()
    {
        for (uchar *buffer : m_listFree)
            av_free(buffer);
    }

    // An image of width × height over a buffer of bytesPerLine × lines, given back when the
    // image's last copy is destroyed; null when memory runs out.
    QImage image(int width, int height, int bytesPerLine, int lines)
    {
        const size_t size = size_t(bytesPerLine) * size_t(lines);
        uchar *buffer = nullptr;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (size != m_nSize) {
                // The cell was resized: the old buffers fit no more.
                for (uchar *old : m_listFree)
                    av_free(old);
                m_listFree.clear();
                m_nSize = size;
            }
            if (!m_listFree.empty()) {
                buffer = m_listFree.back();
                m_listFree.pop_back();
            }
        }
        if (!buffer)
            buffer = static_cast<uchar *>(av_malloc(size));
        if (!buffer)
            return QImage();
        auto *lease = new Lease { shared_from_this(), buffer, size };
        return QImage(buffer, width, height, bytesPerLine, QImage::Format_RGB32, &giveBack, lease);
    }

private:
    struct Lease
    {
        std::shared_ptr<FrameBuffers> owner;
        uchar *buffer;
        size_t size;
    };

    static void giveBack(void *info)
    {
        std::unique_ptr<Lease> lease(static_cast<Lease *>(info));
        // The last reference may be this one: the buffers go after the lock is released.
        const std::shared_ptr<FrameBuffers> owner = std::move(lease->owner);
        {
            const std::lock_guard<std::mutex> lock(owner->m_mutex);
            // One frame is painted, one waits and one is converted; more are copies a host
            // keeps, whose buffers are not worth keeping when they come back.
            if (lease->size == owner->m_nSize && owner->m_listFree.size() < 3) {
                owner->m_listFree.push_back(lease->buffer);
                return;
            }
        }
        av_free(lease->buffer);
    }

    std::mutex m_mutex;
    std::vector<uchar *> m_listFree;
    size_t m_nSize = 0;
};

QLumoVideoDecoder::QLumoVideoDecoder()
    : m_pFrame(av_frame_alloc()),
      m_pPacket(av_packet_alloc()),
      m_pBuffers(std::make_shared<FrameBuffers>())
{
}

QLumoVideoDecoder::~QLumoVideoDecoder()
{
    sws_freeContext(m_pScaler);
    sws_freeContext(m_pConverter);
    av_frame_free(&m_pScaled);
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

int QLumoVideoDecoder::open(const QString &url, bool rtspOverUdp, bool deblockingReduced,
                            int (*interrupt)(void *), void *opaque, QString *error)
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
        // add a frame of latency each and cost more CPU time in all (about 30 % more per
        // picture of a 360p stream with two of them).
        m_pCodec->thread_count = 1;
        if (deblockingReduced)
            m_pCodec->skip_loop_filter = AVDISCARD_NONREF;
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
    // A cell is mostly far smaller than the picture. The scaler's cost grows with the lines it
    // reads, so it is given every step-th line only (each plane's line size times step), as
    // many as the cell has or more, and scales the rest of the way itself.
    const int step = std::max(1, m_pFrame->height / std::max(1, height));
    const int sourceHeight = m_pFrame->height / step;
    int strides[AV_NUM_DATA_POINTERS] = {};
    for (int plane = 0; plane < AV_NUM_DATA_POINTERS; ++plane)
        strides[plane] = m_pFrame->linesize[plane] * step;
    // Scaling stays in the picture's own format, where the scaler's planar paths are fast; the
    // colour conversion then runs unscaled at the cell's size. That conversion has its fast
    // path only for widths in multiples of 16 and even heights (otherwise it falls back to the
    // general scaler, at twice the cost), so it converts a few columns and a line more, from
    // the padding of the scaled picture into the padding of the image.
    const AVPixelFormat format = AVPixelFormat(m_pFrame->format);
    const int paddedWidth = (width + 15) & ~15;
    const int paddedHeight = (height + 1) & ~1;
    m_pScaler = sws_getCachedContext(m_pScaler, m_pFrame->width, sourceHeight, format, width,
                                     height, format, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    m_pConverter =
        sws_getCachedContext(m_pConverter, paddedWidth, paddedHeight, format, paddedWidth,
                             paddedHeight, AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_pScaler || !m_pConverter || !scaledFrame(paddedWidth, paddedHeight, format))
        return QImage();
    sws_scale(m_pScaler, m_pFrame->data, strides, 0, sourceHeight, m_pScaled->data,
              m_pScaled->linesize);
    // The image shows the cell's part of the padded lines.
    QImage image = m_pBuffers->image(width, height, paddedWidth * 4, paddedHeight);
    if (image.isNull())
        return QImage();
    uint8_t *planes[4] = { image.bits(), nullptr, nullptr, nullptr };
    const int imageStrides[4] = { int(image.bytesPerLine()), 0, 0, 0 };
    sws_scale(m_pConverter, m_pScaled->data, m_pScaled->linesize, 0, paddedHeight, planes,
              imageStrides);
    return image;
}

bool QLumoVideoDecoder::scaledFrame(int width, int height, AVPixelFormat format)
{
    if (m_pScaled && m_pScaled->width == width && m_pScaled->height == height &&
        m_pScaled->format == format)
        return true;
    av_frame_free(&m_pScaled);
    m_pScaled = av_frame_alloc();
    if (!m_pScaled)
        return false;
    m_pScaled->width = width;
    m_pScaled->height = height;
    m_pScaled->format = format;
    if (av_frame_get_buffer(m_pScaled, 0) < 0) {
        av_frame_free(&m_pScaled);
        return false;
    }
    // The padding is converted too: it holds black, not whatever memory held.
    ptrdiff_t linesizes[4] = {};
    for (int plane = 0; plane < 4; ++plane)
        linesizes[plane] = m_pScaled->linesize[plane];
    av_image_fill_black(m_pScaled->data, linesizes, format, AVCOL_RANGE_MPEG, width, height);
    return true;
}
