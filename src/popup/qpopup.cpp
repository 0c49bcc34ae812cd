// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qpopup.h"

#include "popup/qpopupbackground_p.h"

#include <QGridLayout>

// Sets up a frameless, translucent popup window whose single layout cell is filled by a background
// widget. The constructor sets only the window traits; backgroundWidget() returns null until
// init() has run.
QPopup::QPopup(QWidget *parent) : QWidget(parent), m_pBackground(nullptr)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void QPopup::init()
{
    m_pBackground = createBackground(this);

    QGridLayout *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    layout->addWidget(m_pBackground, 0, 0, 1, 1);

    // The content comes last because it is handed the background created above.
    createUi(m_pBackground);
}

QWidget *QPopup::backgroundWidget() const
{
    return m_pBackground;
}

QWidget *QPopup::createBackground(QWidget *parent)
{
    return new QPopupBackground(parent);
}
