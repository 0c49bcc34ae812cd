// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QPOPUPBACKGROUND_P_H
#define QPOPUPBACKGROUND_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the QLumoControl API. It exists for the convenience of QPopup's
// implementation and its white-box tests, and may change without notice.
//

#include <QWidget>

// The popup's default background. The popup window is translucent, so that a host's style sheet
// can round its corners; with nothing drawn on it, it would show black on X11 without a
// compositor. It therefore fills itself with the palette's window colour unless a style sheet
// draws a background for it. It declares no meta-object of its own: to findChild(), metaObject()
// and style-sheet selectors it is the plain QWidget that createBackground() returns.
class QPopupBackground : public QWidget
{
public:
    explicit QPopupBackground(QWidget *parent);

    // Whether the style draws a background of its own here (a style-sheet rule with a
    // background or border); the window colour is filled only where it does not.
    bool styleDrawsBackground() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // QPOPUPBACKGROUND_P_H
