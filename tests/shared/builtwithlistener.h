// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef BUILTWITHLISTENER_H
#define BUILTWITHLISTENER_H

// A widget of the (QWidget *parent, bool init) kind whose change signal has a listener before
// init() builds it, as a subclass may connect one in its constructor: building must emit
// nothing, so `emitted` stays 0 until the first real change.
template<typename Widget> class BuiltWithListener : public Widget
{
public:
    explicit BuiltWithListener(void (Widget::*changed)()) : Widget(nullptr, false)
    {
        Widget::connect(this, changed, this, [this] { ++emitted; });
        this->init();
    }

    int emitted = 0;
};

#endif // BUILTWITHLISTENER_H
