// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef CALENDARTESTSUPPORT_H
#define CALENDARTESTSUPPORT_H

#include <QGridWidget>

#include <QStringList>
#include <QTranslator>

// Marks every text with its translation context, so that the context in use shows.
class ContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QString::fromLatin1(context) + QLatin1Char(':') + QString::fromLatin1(sourceText);
    }
};

// The texts of a 3 x 4 page, row by row, with "<null>" for an unusable cell.
inline QStringList pageCellTexts(QGridWidget &page)
{
    QStringList texts;
    for (int i = 0; i < 12; ++i) {
        const QString text = page.cellText(i / 4, i % 4);
        texts.append(text.isNull() ? QStringLiteral("<null>") : text);
    }
    return texts;
}

#endif // CALENDARTESTSUPPORT_H
