// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democustomdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds a settings form under a title bar of its own and wires the ways to close it. The bar is
// both placed in the layout and registered through setTitleWidget(). The cross and Cancel end in
// reject(), OK in accept(). The field values are kept in no member, so a caller learns from exec()
// just whether the dialog was accepted.
DemoCustomDialog::DemoCustomDialog(QWidget *parent) : QCustomDialog(parent)
{
    // Takes what the shared string holds at this moment, so the sheet has to be set before the
    // dialog is constructed.
    setStyleSheet(m_strCustomStyleSheet);

    auto *titleBar = new QWidget(this);
    // The name is what the sheet's #titleBar selector matches.
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(10, 6, 6, 6);
    titleLayout->addWidget(new QLabel(tr("Camera settings (drag me by this bar)"), titleBar));
    titleLayout->addStretch();
    auto *close = new QPushButton(QStringLiteral("\u2715"), titleBar);
    close->setObjectName(QStringLiteral("closeButton"));
    // Push buttons in a dialog are auto-default, so without this the Return key could trigger the
    // cross and reject the dialog.
    close->setAutoDefault(false);
    titleLayout->addWidget(close);
    setTitleWidget(titleBar);

    auto *form = new QFormLayout;
    form->setContentsMargins(16, 12, 16, 4);
    form->addRow(tr("Name"), new QLineEdit(QStringLiteral("Camera 07"), this));
    auto *stream = new QComboBox(this);
    stream->addItems({ tr("Main stream 1920 x 1080"), tr("Sub stream 640 x 360") });
    form->addRow(tr("Stream"), stream);
    auto *frameRate = new QSpinBox(this);
    frameRate->setRange(1, 30);
    frameRate->setValue(25);
    form->addRow(tr("Frame rate"), frameRate);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setContentsMargins(16, 4, 16, 12);

    auto *layout = new QVBoxLayout(this);
    // No outer margin, so that the title bar reaches the dialog's edges; the form and the buttons
    // bring their own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(380, 220);
}
