// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumotheme.h"

#include "application/qlumotheme_p.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {

// The widgets the theme dresses: they call dressNew() once built, and apply() and remove() find
// them among the application's widgets.
const char *const DressedClasses[] = { "QPageNumberBar",       "QSelectCalendarWidget",
                                       "QYearWidget",          "QMonthWidget",
                                       "QMonitorWidget",       "QStyleMessageBox",
                                       "QDateTimeSectionPopup" };

// The dynamic property in which a dressed part keeps the values the theme replaced.
const char UndressProperty[] = "_qlumo_theme_undress";

struct ThemeState
{
    bool applied = false;
    QString icons;
    // One icon object for each file, shared by every widget that shows it.
    QHash<QString, QIcon> loadedIcons;
};

ThemeState &themeState()
{
    static ThemeState state;
    return state;
}

// Released with the application, not after it, like every other pixmap.
void releaseIcons()
{
    themeState().loadedIcons.clear();
}

bool isDressed(const QWidget *widget)
{
    for (const char *name : DressedClasses) {
        if (widget->inherits(name))
            return true;
    }
    return false;
}

QString iconSet(const QPalette &palette)
{
    // Icons cannot take their colour from the palette, so there is a set for each kind.
    return palette.color(QPalette::Window).lightness() < 128
        ? QStringLiteral(":/qlumocontrol/theme/icons/dark")
        : QStringLiteral(":/qlumocontrol/theme/icons/light");
}

// Sets a property of a part, keeping the value it replaces the first time.
void dressProperty(QWidget *part, const char *name, const QVariant &value)
{
    QVariantMap undress = part->property(UndressProperty).toMap();
    const QString key = QString::fromLatin1(name);
    if (!undress.contains(key)) {
        undress.insert(key, part->property(name));
        part->setProperty(UndressProperty, undress);
    }
    part->setProperty(name, value);
}

void dressIcon(QWidget *part, const QString &file)
{
    ThemeState &state = themeState();
    auto icon = state.loadedIcons.find(file);
    if (icon == state.loadedIcons.end())
        icon = state.loadedIcons.insert(file, QIcon(state.icons + QLatin1Char('/') + file));
    dressProperty(part, "icon", *icon);
}

void dressBold(QWidget *part)
{
    QFont font = part->font();
    font.setBold(true);
    dressProperty(part, "font", font);
}

// A background of a palette colour, filled by Qt before the part paints.
void dressBackground(QWidget *part, const QColor &color)
{
    QPalette palette = part->palette();
    palette.setColor(QPalette::Window, color);
    dressProperty(part, "palette", palette);
    dressProperty(part, "autoFillBackground", true);
}

void dressForeground(QWidget *part, const QColor &color)
{
    QPalette palette = part->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    dressProperty(part, "palette", palette);
}

// The parts by the names docs/reference/objectnames.md lists, in the palette's colours.
void dressPart(QWidget *part)
{
    const QString name = part->objectName();
    const bool page = part->inherits("QYearWidget") || part->inherits("QMonthWidget");
    if (!name.startsWith(QLatin1String("qlumo_")) && !page &&
        !part->inherits("QSelectCalendarWidget"))
        return;
    const QPalette palette = part->palette();
    static const QHash<QString, QString> partIcons {
        { QStringLiteral("qlumo_pagingbar_first"), QStringLiteral("first.svg") },
        { QStringLiteral("qlumo_pagingbar_previous"), QStringLiteral("previous.svg") },
        { QStringLiteral("qlumo_pagingbar_next"), QStringLiteral("next.svg") },
        { QStringLiteral("qlumo_pagingbar_last"), QStringLiteral("last.svg") },
        { QStringLiteral("qlumo_calendar_previous"), QStringLiteral("left.svg") },
        { QStringLiteral("qlumo_calendar_next"), QStringLiteral("right.svg") },
    };
    if (partIcons.contains(name))
        dressIcon(part, partIcons.value(name));
    if (name.startsWith(QLatin1String("qlumo_calendar_")) && part->inherits("QPushButton")) {
        dressProperty(part, "flat", true);
        if (!partIcons.contains(name))
            dressBold(part);
    } else if (part->inherits("QSelectCalendarWidget")) {
        dressBackground(part, palette.color(QPalette::Base));
    } else if (name == QLatin1String("qlumo_calendar_weekdays")) {
        dressBackground(part, palette.color(QPalette::AlternateBase));
    } else if (page) {
        dressProperty(part, "cellColor", palette.color(QPalette::Base));
        dressProperty(part, "cellTextColor", palette.color(QPalette::Text));
        dressProperty(part, "currentCellColor", palette.color(QPalette::Highlight));
        dressProperty(part, "currentCellTextColor", palette.color(QPalette::HighlightedText));
        dressProperty(part, "borderColor", palette.color(QPalette::Mid));
    } else if (name == QLatin1String("qlumo_monitor_toolbar")) {
        dressBackground(part, QColor(0, 0, 0, 160));
        dressForeground(part, Qt::white);
    } else if (name == QLatin1String("qlumo_messagebox_titlebar")) {
        dressBackground(part, palette.color(QPalette::Highlight));
    } else if (name == QLatin1String("qlumo_messagebox_title")) {
        dressForeground(part, palette.color(QPalette::HighlightedText));
        dressBold(part);
    } else if (name == QLatin1String("qlumo_sectionpopup_begincaption") ||
               name == QLatin1String("qlumo_sectionpopup_endcaption")) {
        dressBold(part);
    }
}

void undressPart(QWidget *part)
{
    const QVariantMap undress = part->property(UndressProperty).toMap();
    if (undress.isEmpty())
        return;
    part->setProperty(UndressProperty, QVariant());
    for (auto it = undress.cbegin(); it != undress.cend(); ++it)
        part->setProperty(it.key().toLatin1().constData(), it.value());
}

// A host's style sheet sets its qproperty- values as a widget is polished: polished again, the
// widget takes them over what the theme has just set.
void repolish(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_StyleSheet))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void forEachPart(QWidget *widget, void (*action)(QWidget *))
{
    action(widget);
    const QList<QWidget *> parts = widget->findChildren<QWidget *>();
    for (QWidget *part : parts)
        action(part);
}

void dressAll(QWidget *widget)
{
    forEachPart(widget, dressPart);
    forEachPart(widget, repolish);
}

void forEachDressedWidget(void (*action)(QWidget *))
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // A dressed widget inside another (the calendars of a section popup) goes with it.
        bool inner = false;
        for (QWidget *parent = widget->parentWidget(); parent && !inner;
             parent = parent->parentWidget())
            inner = isDressed(parent);
        if (isDressed(widget) && !inner)
            action(widget);
    }
}

} // namespace

void QLumoThemePrivate::dressNew(QWidget *widget)
{
    if (themeState().applied)
        forEachPart(widget, dressPart);
}

QString QLumoTheme::styleSheet(const QPalette &palette)
{
    QFile file(QStringLiteral(":/qlumocontrol/theme/qlumotheme.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    sheet.replace(QStringLiteral("@icons@"), iconSet(palette));
    return sheet;
}

void QLumoTheme::apply()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Applied again, the theme first gives back what it replaced, so that the parts take the
    // new palette's colours and icons rather than keep the old ones.
    forEachDressedWidget([](QWidget *widget) { forEachPart(widget, undressPart); });
    themeState().applied = true;
    themeState().icons = iconSet(QApplication::palette());
    releaseIcons();
    qRemovePostRoutine(releaseIcons);
    qAddPostRoutine(releaseIcons);
    forEachDressedWidget(dressAll);
}

void QLumoTheme::remove()
{
    if (!themeState().applied)
        return;
    themeState().applied = false;
    releaseIcons();
    forEachDressedWidget([](QWidget *widget) {
        forEachPart(widget, undressPart);
        forEachPart(widget, repolish);
    });
}
