// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOVIDEOURL_P_H
#define QLUMOVIDEOURL_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It may change from version to version without
// notice, or even be removed.
//

#include <QString>

namespace QLumoVideoUrl {

// Every "scheme://user:password@" in text, with the user information replaced by "***": for
// error texts and for FFmpeg's log lines, which may quote a URL anywhere in a sentence.
QString masked(const QString &text);

// Whether the URL names a network stream (it has a scheme other than file:), which is
// reconnected when it is lost, as opposed to a file, which fails or ends.
bool isNetwork(const QString &url);

// Whether the URL is an RTSP stream, which takes the transport option.
bool isRtsp(const QString &url);

// Routes FFmpeg's log through a callback that masks credentials, once per process.
void installMaskingLog();

} // namespace QLumoVideoUrl

#endif // QLUMOVIDEOURL_P_H
