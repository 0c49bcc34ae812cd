// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDateTimeSectionEdit reference page, compiled with the tests.
#include <QDateTime>
#include <QDateTimeSectionEdit>

//! [example]
// A field that picks the begin and end of an export, to the minute.
QDateTimeSectionEdit *createExportRange(QWidget *parent)
{
    auto *field = new QDateTimeSectionEdit(parent);
    field->setEditMode(5);
    field->setDateTimeSection(QDateTime(QDate(2024, 5, 15), QTime(8, 0)),
                              QDateTime(QDate(2024, 5, 15), QTime(9, 30)));
    QObject::connect(field, &QDateTimeSectionEdit::dateTimeSectionChanged, field, [field] {
        const qint64 seconds = field->beginDateTime().secsTo(field->endDateTime());
        field->setToolTip(QString::number(seconds / 60));
    });
    return field;
}
//! [example]
