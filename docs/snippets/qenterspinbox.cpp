// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QEnterSpinBox reference page, compiled with the tests.
#include <QEnterSpinBox>
#include <QLabel>

//! [example]
// A zoom field: typing alone changes nothing, Enter applies the value.
QEnterSpinBox *createZoomField(QLabel *zoomShown, QWidget *parent)
{
    auto *field = new QEnterSpinBox(parent);
    field->setRange(10, 400);
    field->setCurValue(100);
    QObject::connect(field, &QEnterSpinBox::valueEntered, zoomShown,
                     qOverload<int>(&QLabel::setNum));
    return field;
}
//! [example]
