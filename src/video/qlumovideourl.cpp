// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideourl_p.h"

#include <QRegularExpression>

#include <cstdio>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace {

// The authority's user information runs from "//" to the last "@" before the path; a password
// may itself contain "@" or ":".
const QRegularExpression &credentials()
{
    static const QRegularExpression expression(
        QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\\s]*@"));
    return expression;
}

// At least two letters: "C:" is a drive, not a scheme.
const QRegularExpression &scheme()
{
    static const QRegularExpression expression(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    return expression;
}

QString schemeOf(const QString &url)
{
    const QRegularExpressionMatch match = scheme().match(url);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

void maskingLog(void *context, int level, const char *format, va_list arguments)
{
    if (level > av_log_get_level())
        return;
    // A line may come in pieces; the prefix is printed at the start of a line only.
    thread_local int printPrefix = 1;
    char line[2048];
    av_log_format_line2(context, level, format, arguments, line, int(sizeof line), &printPrefix);
    const QByteArray text = QLumoVideoUrl::masked(QString::fromUtf8(line)).toUtf8();
    std::fputs(text.constData(), stderr);
}

} // namespace

QString QLumoVideoUrl::masked(const QString &text)
{
    QString result = text;
    return result.replace(credentials(), QStringLiteral("\\1***@"));
}

bool QLumoVideoUrl::isNetwork(const QString &url)
{
    const QString name = schemeOf(url);
    return !name.isEmpty() && name != QLatin1String("file");
}

bool QLumoVideoUrl::isRtsp(const QString &url)
{
    const QString name = schemeOf(url);
    return name == QLatin1String("rtsp") || name == QLatin1String("rtsps");
}

void QLumoVideoUrl::installMaskingLog()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(maskingLog); });
}
