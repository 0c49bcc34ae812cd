// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QLUMOSTYLEBACKGROUND_P_H
#define QLUMOSTYLEBACKGROUND_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It is shared by the library's container
// widgets and may change without notice.
//

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace QLumoStyleBackground {

// A plain container draws nothing of its own; letting the style draw PE_Widget is what gives a
// host's style sheet a background and border to paint on it.
inline void paint(QWidget *widget, QPainter *painter)
{
    QStyleOption option(1, QStyleOption::SO_Default);
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}

inline void paint(QWidget *widget)
{
    QPainter painter(widget);
    paint(widget, &painter);
}

} // namespace QLumoStyleBackground

#endif // QLUMOSTYLEBACKGROUND_P_H
