// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDateTimePointEdit reference page, compiled with the tests.
#include <QDateTime>
#include <QDateTimePointEdit>

//! [example]
// A field that picks the moment a playback starts from.
QDateTimePointEdit *createSeekField(QWidget *parent)
{
    auto *field = new QDateTimePointEdit(parent);
    field->setEditMode(6); // to the second
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    field->setDateTimePoint(QDateTime(QDate(2024, 5, 15), QTime(8, 30)));
    QObject::connect(field, &QDateTimePointEdit::dateTimePointChanged, field,
                     [field] { field->setToolTip(field->dateTimePoint().toString(Qt::ISODate)); });
    return field;
}
//! [example]
