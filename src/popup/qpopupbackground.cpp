// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "popup/qpopupbackground_p.h"

#include "qlumostylebackground_p.h"

#include <QImage>
#include <QPainter>

QPopupBackground::QPopupBackground(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("qlumo_popup_background"));
}

bool QPopupBackground::styleDrawsBackground() const
{
    // A small probe is enough: a rounded border still covers its middle. Popups repaint
    // seldom, so it is drawn again at each paint rather than cached against style changes.
    QImage probe(16, 16, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        QStyleOption option(1, QStyleOption::SO_Default);
        option.initFrom(this);
        option.rect = probe.rect();
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    for (int y = 0; y < probe.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return true;
        }
    }
    return false;
}

void QPopupBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!styleDrawsBackground())
        painter.fillRect(rect(), palette().window());
    // A style sheet that draws on a plain QWidget makes Qt paint PE_Widget before this handler.
    if (!testAttribute(Qt::WA_StyledBackground))
        QLumoStyleBackground::paint(this, &painter);
}
