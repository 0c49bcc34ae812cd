// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumotheme.h"

#include <QApplication>
#include <QFile>

namespace {

// What the last apply() put in front of the application's sheet, to be replaced next time.
QString &appliedSheet()
{
    static QString sheet;
    return sheet;
}

} // namespace

QString QLumoTheme::styleSheet(const QPalette &palette)
{
    QFile file(QStringLiteral(":/qlumocontrol/theme/qlumotheme.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // Icons cannot take their colour from the palette, so there is a set for each kind.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    sheet.replace(QStringLiteral("@icons@"),
                  dark ? QStringLiteral(":/qlumocontrol/theme/icons/dark")
                       : QStringLiteral(":/qlumocontrol/theme/icons/light"));
    return sheet;
}

void QLumoTheme::apply()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    QString hostSheet = application->styleSheet();
    // The host may have put rules of its own in front of the theme since: the theme is taken
    // out wherever it stands, and the new one goes in front of everything the host has.
    const int applied = appliedSheet().isEmpty() ? -1 : hostSheet.indexOf(appliedSheet());
    if (applied >= 0)
        hostSheet.remove(applied, appliedSheet().size());
    appliedSheet() = styleSheet(QApplication::palette()) + QLatin1Char('\n');
    application->setStyleSheet(appliedSheet() + hostSheet);
}
