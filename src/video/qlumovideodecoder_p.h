// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEODECODER_P_H
#define QLUMOVIDEODECODER_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version without
// notice, or even be removed.
//

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// One session of FFmpeg on one input: demuxer, decoder and scaler, used by the worker thread of
// a QLumoVideoSource only. Every call that may block checks the interrupt callback given to
// open(), so that a stop request or a deadline ends it.
class QLumoVideoDecoder
{
public:
    QLumoVideoDecoder();
    ~QLumoVideoDecoder();
    QLumoVideoDecoder(const QLumoVideoDecoder &) = delete;
    QLumoVideoDecoder &operator=(const QLumoVideoDecoder &) = delete;

    // Opens the input and its best video stream, the decoder leaving out the deblocking filter
    // on non-reference pictures when deblockingReduced is set. Returns 0, or an AVERROR with the
    // reason in *error (text without the URL).
    int open(const QString &url, bool rtspOverUdp, bool deblockingReduced, int (*interrupt)(void *),
             void *opaque, QString *error);
    // Whether the input has a known duration (a recording), rather than being live.
    bool isFinite() const;
    // Decodes the next picture into frame(). Returns 0, AVERROR_EOF at the end of the input, or
    // another AVERROR. Packets the decoder rejects are skipped, as a live stream's damaged
    // packets are.
    int decodeNext();
    // The time of the decoded picture in seconds from the start of the stream; negative when
    // the stream gives none.
    double frameSeconds() const;
    // Seeks back to the start, for looping.
    int rewind();
    // The decoded picture scaled to size (its own size when size is invalid), as RGB32.
    QImage convert(const QSize &size);

    static QString errorText(int error);

private:
    class FrameBuffers;

    // The picture scaled to the cell, in its own format, width columns wide with padding.
    bool scaledFrame(int width, int height, AVPixelFormat format);

    AVFormatContext *m_pFormat = nullptr;
    AVCodecContext *m_pCodec = nullptr;
    AVFrame *m_pFrame = nullptr;
    AVPacket *m_pPacket = nullptr;
    SwsContext *m_pScaler = nullptr;
    SwsContext *m_pConverter = nullptr;
    AVFrame *m_pScaled = nullptr;
    // Shared with the images handed out, which give their buffers back when the last copy goes.
    std::shared_ptr<FrameBuffers> m_pBuffers;
    int m_nStream = -1;
    bool m_bDraining = false;
};

#endif // QLUMOVIDEODECODER_P_H
