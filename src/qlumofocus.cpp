// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumofocus_p.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

// Keeps the keyboard-cue state of every window, seen from the events the application
// delivers. Qt marks a window only for Tab, Backtab and shortcut focus changes and never clears
// the mark, so the state is kept here.
class QLumoFocusCues : public QObject
{
public:
    explicit QLumoFocusCues(QObject *parent) : QObject(parent) { }

    bool showsCues(const QWidget *window) const { return m_setWindows.contains(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCues(QWidget *window, bool cues);

    QSet<const QObject *> m_setWindows;
};

QLumoFocusCues *focusCues = nullptr;

bool QLumoFocusCues::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        setCues(widget->window(), true);
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            setCues(widget->window(), true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setCues(widget->window(), false);
        break;
    case QEvent::Show:
        // A popup opened from the keyboard goes on showing the cues of the window it came from.
        if (widget->windowType() == Qt::Popup && widget->parentWidget())
            setCues(widget, showsCues(widget->parentWidget()->window()));
        break;
    default:
        break;
    }
    return false;
}

void QLumoFocusCues::setCues(QWidget *window, bool cues)
{
    if (showsCues(window) == cues)
        return;
    if (cues) {
        m_setWindows.insert(window);
        connect(window, &QObject::destroyed, this,
                [this](QObject *gone) { m_setWindows.remove(gone); });
    } else {
        m_setWindows.remove(window);
        disconnect(window, &QObject::destroyed, this, nullptr);
    }
    // The focus widget, and the parts it works by its keys, repaint their cue.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        return;
    focus->update();
    for (QWidget *part : focus->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        part->update();
}

void installFocusCues()
{
    focusCues = new QLumoFocusCues(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(focusCues);
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
qreal luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const qreal c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

qreal contrast(QRgb a, QRgb b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QStyleOptionFocusRect focusOption(const QWidget *widget, const QRect &rect,
                                  const QColor &background)
{
    QStyleOptionFocusRect option;
    option.initFrom(widget);
    option.rect = rect;
    option.backgroundColor = background;
    option.state |=
        QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_FocusAtBorder;
    return option;
}

// Draws the style's rectangle once on a small image of the background and looks for a pixel
// that stands out; the answer is kept for each style and pair of colours.
bool styleFrameShows(const QWidget *widget, const QColor &background)
{
    static QHash<const QStyle *, QHash<quint64, bool>> known;
    QStyle *style = widget->style();
    const QRgb opaque = background.rgb();
    const quint64 key =
        (quint64(opaque) << 32) | widget->palette().color(QPalette::Highlight).rgba();
    auto forStyle = known.find(style);
    if (forStyle == known.end()) {
        forStyle = known.insert(style, {});
        QObject::connect(style, &QObject::destroyed, [style] { known.remove(style); });
    }
    const auto found = forStyle->constFind(key);
    if (found != forStyle->constEnd())
        return *found;

    QImage probe(24, 24, QImage::Format_RGB32);
    probe.fill(opaque);
    {
        QPainter painter(&probe);
        const QStyleOptionFocusRect option = focusOption(widget, QRect(4, 4, 16, 16), background);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    }
    bool shows = false;
    for (int y = 0; y < probe.height() && !shows; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width() && !shows; ++x)
            shows = contrast(line[x], opaque) >= 3.0;
    }
    forStyle->insert(key, shows);
    return shows;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFocusCues)

namespace QLumoFocus {

bool showsKeyboardCues(const QWidget *widget)
{
    return focusCues && focusCues->showsCues(widget->window());
}

bool paintStyleFrame(QPainter *painter, const QWidget *widget, const QRect &rect,
                     const QColor &background)
{
    if (!styleFrameShows(widget, background))
        return false;
    const QStyleOptionFocusRect option = focusOption(widget, rect, background);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, painter, widget);
    return true;
}

// Four solid fills cost a fraction of a two-pixel stroke, which the list view pays on every
// paint while it shows the cue, and give the same pixels on any rectangle of four or more
// pixels a side.
void paintFocusFrame(QPainter *painter, const QWidget *widget, const QRect &rect,
                     const QColor &background, const QColor &color)
{
    if (paintStyleFrame(painter, widget, rect, background))
        return;
    const int across = qMin(2, rect.height());
    const int along = qMin(2, rect.width());
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), across), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - across + 1, rect.width(), across), color);
    painter->fillRect(QRect(rect.left(), rect.top(), along, rect.height()), color);
    painter->fillRect(QRect(rect.right() - along + 1, rect.top(), along, rect.height()), color);
}

} // namespace QLumoFocus
