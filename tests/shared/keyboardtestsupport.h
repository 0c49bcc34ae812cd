// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef KEYBOARDTESTSUPPORT_H
#define KEYBOARDTESTSUPPORT_H

#include "activewindow.h"

#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QTest>
#include <QWidget>

// One key press of a table: a key with its modifiers, written as QKeySequence reads it.
struct KeyPress
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
Q_DECLARE_METATYPE(QList<KeyPress>)

// "Right, Shift+Down, PgUp" as a list of presses, of any length.
inline QList<KeyPress> keyPresses(const QString &text)
{
    QList<KeyPress> presses;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QKeySequence sequence = QKeySequence::fromString(part.trimmed());
        if (sequence.isEmpty())
            continue;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QKeyCombination combination = sequence[0];
        presses.append({ combination.key(), combination.keyboardModifiers() });
#else
        const int code = sequence[0];
        presses.append({ Qt::Key(code & ~Qt::KeyboardModifierMask),
                         Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask) });
#endif
    }
    return presses;
}

// The keys with Left and Right swapped: the same moves in right-to-left.
inline QString mirroredArrows(const QString &keys)
{
    QStringList names = keys.split(QStringLiteral(", "));
    for (QString &name : names) {
        if (name == QLatin1String("Left"))
            name = QStringLiteral("Right");
        else if (name == QLatin1String("Right"))
            name = QStringLiteral("Left");
    }
    return names.join(QStringLiteral(", "));
}

inline void pressKeys(QWidget *widget, const QList<KeyPress> &presses)
{
    for (const KeyPress &press : presses)
        QTest::keyClick(widget, press.key, press.modifiers);
}

inline QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

#endif // KEYBOARDTESTSUPPORT_H
