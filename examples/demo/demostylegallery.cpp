// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demostylegallery.h"

#include <QDateTimePointEdit>
#include <QDateTimePointPopup>
#include <QDateTimeSectionEdit>
#include <QDateTimeSectionPopup>
#include <QLumoTheme>
#include <QPageNumberBar>
#include <QSelectCalendarWidget>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

// Fixed values, so that the pictures change only when the look does.
const QDate shownDate(2024, 9, 13);
const QDateTime shownDateTime(shownDate, QTime(14, 30, 0));
// Space in logical pixels around and between the pieces of a picture.
const int gap = 16;
// Sunday, the library's default, unless the demo follows a language's locale.
Qt::DayOfWeek weekStart = Qt::Sunday;

// Days that hold recordings, marked on every calendar of the pictures.
QList<QDate> markedDays()
{
    QList<QDate> days;
    for (int day : { 2, 3, 5, 9, 10, 11, 16, 20, 24, 25, 26, 30 })
        days.append(QDate(2024, 9, day));
    // These two dates lie outside the shown September, one in another month of the same year and
    // one in another year, so marks are not confined to the shown day page.
    days.append(QDate(2024, 11, 4));
    days.append(QDate(2027, 6, 1));
    return days;
}

// One combination of theme and palette; name is the stem of the picture's file name.
struct Variant
{
    const char *name;
    bool themed;
    bool dark;
};

// Both names() and save() walk this table, so a new row adds a picture and its name together, and
// the row order is the order of writing.
const Variant variants[] = {
    { "styling-bare", false, false },
    { "styling-theme", true, false },
    { "styling-bare-dark", false, true },
    { "styling-theme-dark", true, true },
};

// A piece of the picture: a caption over a rendering.
struct Piece
{
    QString caption;
    QImage image;
};

// The widget shown at its current size, without the focus frame that showing it gives the
// first of its children that takes the focus.
QImage render(QWidget *widget)
{
    // The widget has to be shown and its pending events handled before the grab, so that layout
    // and focus have settled. The second round of events lets the widget react to losing the
    // focus.
    widget->show();
    QApplication::processEvents();
    if (QWidget *focus = widget->focusWidget())
        focus->clearFocus();
    QApplication::processEvents();
    return widget->grab().toImage();
}

// The size of a grab in the widgets' pixels, at any screen scale.
QSize logicalSize(const QImage &image)
{
    // A grab of 480 x 56 device pixels at ratio 2 gives 240 x 28.
    return (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
}

// An image of the given size in the widgets' pixels at the scale of their grabs.
QImage canvas(const QSize &size, qreal ratio, QImage::Format format)
{
    // The reverse of logicalSize(): 240 x 28 at ratio 2 allocates 480 x 56 pixels. With the ratio
    // set on the image, painters work in logical coordinates. The pixels are uninitialised, so
    // callers fill the image before drawing.
    QImage image((QSizeF(size) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The field over its open popup, as the user sees them.
template<typename Popup> QImage renderOpenEditor(QWidget *field)
{
    // The field is at least 240 wide, even where its size hint is narrower.
    field->resize(qMax(field->sizeHint().width(), 240), field->sizeHint().height());
    const QImage closed = render(field);
    // Popup must be the class of the popup that the field keeps among its children, as the search
    // goes by type.
    auto *popup = field->findChild<Popup *>();
    popup->show();
    QApplication::processEvents();
    const QImage open = popup->grab().toImage();
    popup->hide();
    const QSize top = logicalSize(closed);
    const QSize bottom = logicalSize(open);
    // As wide as the wider part and as high as both: a 240 x 28 field over a 300 x 220 popup gives
    // 300 x 248.
    QImage both = canvas(QSize(qMax(top.width(), bottom.width()), top.height() + bottom.height()),
                         closed.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    // The strip beside the narrower part stays transparent, so the background that compose()
    // paints shows through it.
    both.fill(Qt::transparent);
    QPainter painter(&both);
    painter.drawImage(0, 0, closed);
    painter.drawImage(0, top.height(), open);
    return both;
}

// Each select mode opens on its page: year, month, or the day page in week and day mode.
QImage renderCalendar(int selectMode)
{
    QSelectCalendarWidget calendar;
    calendar.setFirstDayOfWeek(weekStart);
    calendar.setSelectMode(selectMode);
    calendar.setSelectedDate(shownDate);
    calendar.setMarkedDates(markedDays());
    return render(&calendar);
}

// The position of each piece matters, because compose() lays them out by index: 0 and 1 are the
// editors, 2 to 5 the calendars and 6 the paging bar. Each widget lives in its own scope and is
// gone once its image is taken.
QList<Piece> pieces()
{
    QList<Piece> list;
    {
        QDateTimePointEdit point;
        point.setEditMode(6);
        point.setFirstDayOfWeek(weekStart);
        point.setDateTimePoint(shownDateTime);
        point.setMarkedDates(markedDays());
        point.setWeekNumbersVisible(true);
        list.append({ QStringLiteral("QDateTimePointEdit"),
                      renderOpenEditor<QDateTimePointPopup>(&point) });
    }
    {
        QDateTimeSectionEdit section;
        section.setFirstDayOfWeek(weekStart);
        // Six hours back from the fixed time, so the range runs from 08:30 to 14:30 on the same
        // day.
        section.setDateTimeSection(shownDateTime.addSecs(-3600 * 6), shownDateTime);
        section.setMarkedDates(markedDays());
        list.append({ QStringLiteral("QDateTimeSectionEdit"),
                      renderOpenEditor<QDateTimeSectionPopup>(&section) });
    }
    list.append({ QStringLiteral("Day page"), renderCalendar(3) });
    list.append({ QStringLiteral("Week mode"), renderCalendar(2) });
    list.append({ QStringLiteral("Month page"), renderCalendar(1) });
    list.append({ QStringLiteral("Year page"), renderCalendar(0) });
    {
        QPageNumberBar bar;
        // 300 records at 24 a page make 13 pages, the last holding 12. The counts are set first,
        // so that page 4 exists when it is chosen.
        bar.setPageMaxItemCount(24);
        bar.setRecordCount(300);
        bar.setPageNum(4);
        bar.resize(bar.sizeHint());
        list.append({ QStringLiteral("QPageNumberBar"), render(&bar) });
    }
    return list;
}

// Two editors side by side, then the four calendars, then the paging bar.
QImage compose(const QList<Piece> &list)
{
    const QFontMetrics metrics(QApplication::font());
    const int captionHeight = metrics.height() + 4;
    const QList<QList<int>> rows = { { 0, 1 }, { 2, 3, 4, 5 }, { 6 } };
    // The first pass only measures and the second draws; both must advance by the same steps or
    // pieces would fall outside the picture. Two images 240 and 320 wide need 16 + 240 + 16 + 320
    // + 16 = 608.
    int width = 0;
    int height = gap;
    for (const QList<int> &row : rows) {
        int rowWidth = gap;
        int rowHeight = 0;
        for (int index : row) {
            rowWidth += logicalSize(list.at(index).image).width() + gap;
            rowHeight = qMax(rowHeight, logicalSize(list.at(index).image).height());
        }
        width = qMax(width, rowWidth);
        height += captionHeight + rowHeight + gap;
    }
    // The scale of the first piece is used for the whole picture.
    QImage picture =
        canvas(QSize(width, height), list.first().image.devicePixelRatio(), QImage::Format_RGB32);
    // Colours come from the application's palette at this moment, so save() has to set the
    // variant's palette before composing.
    picture.fill(QApplication::palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    int y = gap;
    for (const QList<int> &row : rows) {
        int x = gap;
        int rowHeight = 0;
        for (int index : row) {
            const Piece &piece = list.at(index);
            const QSize size = logicalSize(piece.image);
            painter.drawText(QRect(x, y, size.width(), captionHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, piece.caption);
            painter.drawImage(x, y + captionHeight, piece.image);
            x += size.width() + gap;
            rowHeight = qMax(rowHeight, size.height());
        }
        y += captionHeight + rowHeight + gap;
    }
    return picture;
}

} // namespace

namespace DemoStyleGallery {

QStringList names()
{
    QStringList list;
    for (const Variant &variant : variants)
        list.append(QString::fromLatin1(variant.name));
    return list;
}

QPalette darkPalette()
{
    // The constructor derives a full palette from a button and a window colour; the calls below
    // then replace the roles that need exact values.
    QPalette palette(QColor(53, 56, 61), QColor(45, 48, 52));
    palette.setColor(QPalette::Window, QColor(45, 48, 52));
    palette.setColor(QPalette::WindowText, QColor(225, 228, 232));
    palette.setColor(QPalette::Base, QColor(30, 32, 35));
    palette.setColor(QPalette::AlternateBase, QColor(40, 43, 47));
    palette.setColor(QPalette::Text, QColor(225, 228, 232));
    palette.setColor(QPalette::Button, QColor(58, 61, 66));
    palette.setColor(QPalette::ButtonText, QColor(225, 228, 232));
    palette.setColor(QPalette::Highlight, QColor(47, 127, 216));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::ToolTipBase, QColor(30, 32, 35));
    palette.setColor(QPalette::ToolTipText, QColor(225, 228, 232));
    palette.setColor(QPalette::PlaceholderText, QColor(130, 134, 140));
    // Setting a role without a group covers the disabled group as well, so the dimmed text colours
    // have to come after the general ones.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, QColor(120, 124, 130));
    return palette;
}

// Shared by all later renderings; pictures already written are not affected.
void setFirstDayOfWeek(Qt::DayOfWeek day)
{
    weekStart = day;
}

void setThemed(bool themed)
{
    if (themed)
        QLumoTheme::apply();
    else
        QLumoTheme::remove();
}

// The themed argument is the state to return to afterwards, not a choice of variants. The
// directory is not created here, so a missing one makes the first write fail. On failure *error is
// set and the remaining variants are skipped; on success it is left untouched.
bool save(const QString &directory, bool themed, QString *error)
{
    const QPalette palette = QApplication::palette();
    const QDir target(directory);
    bool saved = true;
    for (const Variant &variant : variants) {
        // Variants that are not dark use the palette the application had on entry. The palette
        // goes before the theme, because the theme is applied for the current palette.
        QApplication::setPalette(variant.dark ? darkPalette() : palette);
        setThemed(variant.themed);
        const QString file = target.filePath(QString::fromLatin1(variant.name) + ".png");
        if (!compose(pieces()).save(file, "PNG")) {
            *error = QApplication::translate("DemoStyleGallery", "Cannot write %1").arg(file);
            saved = false;
            break;
        }
    }
    // Reached after a failed write too, since the loop is left by break rather than by return.
    QApplication::setPalette(palette);
    setThemed(themed);
    return saved;
}

} // namespace DemoStyleGallery
