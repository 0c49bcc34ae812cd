// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "hostilevalues.h"
#include "widgetfactories.h"

#include <qgraphicslistview.h>
#include <qgraphicsselectscene.h>
#include <qmonitorview.h>
#include <qmonitorwidget.h>
#include <qnofocusframedelegate.h>
#include <qnofocusframestyleddelegate.h>

#include <QDateTime>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <iterator>
#include <limits>

// Every public setter and operation called with values at and beyond the ends of its range:
// int limits, NaN and infinities, null and invalid dates and sizes, null pointers, enumeration
// values outside their tables. Each widget is then laid out, shown and painted, and the
// invariants its class states must still hold.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridPages();
    void selectCalendar();
    void pagingControls();
    void dateTimeEditors_data();
    void dateTimeEditors();
    void imageAndDialogs();
    void monitorWall();
    void graphicsList();
    void delegates();
};

namespace {

// 0 and 13 sit just outside the months 1 to 12. The same table also serves as rows, years, border
// widths and delays, where the int limits bring out overflow.
const int Ints[] = { std::numeric_limits<int>::min(), -1, 0, 1, 12, 13,
                     std::numeric_limits<int>::max() };

const QDate Dates[] = { QDate(),
                        QDate(1900, 1, 1),
                        QDate(2099, 12, 31),
                        QDate(2024, 2, 29),
                        QDate(2100, 2, 28),
                        QDate(1899, 12, 31),
                        QDate(-4713, 1, 2),
                        QDate(9999, 12, 31) };

// Yields ten values: a null date-time, one for each entry of Dates, and a leap day without a time.
// The entry made from the null date stays invalid although its time is valid.
QVector<QDateTime> dateTimes()
{
    QVector<QDateTime> values { QDateTime() };
    for (const QDate &date : Dates)
        values << QDateTime(date, QTime(23, 59, 59, 999), Qt::LocalTime);
    // Qt replaces an invalid time on a valid date with midnight, so this one is a valid date-time.
    values << QDateTime(QDate(2024, 2, 29), QTime(), Qt::LocalTime);
    return values;
}

// Serves select modes and edit modes alike. The calendar stress test draws 0 to 3 for the first
// and 0 to 6 for the second, so 3 and 4, and 6 and 7, stand on either side of each end.
const int Modes[] = {
    -5, -1, 0, 3, 4, 6, 7, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()
};

void showAndPaint(QWidget *widget)
{
    widget->show();
    Widgets::exercise(widget);
    widget->resize(400, 300);
    // Delivers queued events, layout requests among them, without running an event loop, so that
    // trouble they cause surfaces in this call and not in a later step.
    QCoreApplication::sendPostedEvents();
}

bool inDefaultLimits(const QDate &date)
{
    return date.isValid() && date >= QDate(1900, 1, 1) && date <= QDate(2099, 12, 31);
}

} // namespace

void tst_HostileInput::gridPages()
{
    for (int rows : { -1, 0, 1, 7 }) {
        // A count of -1 gets three columns; the others make a square grid. Only the diagonal cells
        // are filled below, and for -1 and 0 that loop does not run.
        QGridWidget grid(rows, rows < 0 ? 3 : rows, nullptr);
        // Cell contents are addressed unchecked (the caller's duty); the current cell is not.
        for (int row = 0; row < rows; ++row)
            grid.setCell(row, row, QStringLiteral("x"), QVariant(row));
        for (int row : Ints) {
            for (int column : Ints) {
                grid.setCurrentCell(row, column);
                int currentRow = 0;
                int currentColumn = 0;
                grid.currentCell(currentRow, currentColumn);
                // Contents exist on the diagonal alone, so equal numbers mean that no empty cell
                // became current: in the 7 by 7 grid a request for (0, 1) must not read back as
                // (0, 1).
                QVERIFY(currentRow == currentColumn);
            }
        }
        grid.setBorderColor(QColor());
        showAndPaint(&grid);
    }

    QYearWidget years;
    for (int year : Ints) {
        years.setMinimumYear(year);
        // Unlike a minus sign, ~ cannot overflow. For 12 it gives -13, a maximum below the
        // minimum; for a negative year the maximum ends up above it.
        years.setMaximumYear(~year); // the far end: INT_MIN pairs with INT_MAX
        years.setSelectedYear(year);
        // Paging directly after the limits were set makes the page arithmetic run at the ends of
        // int, where a plain addition would overflow.
        years.showNextPage();
        years.showPreviousPage();
        years.currentYearSection();
    }
    showAndPaint(&years);

    QMonthWidget months;
    for (const QDate &date : Dates) {
        months.setMinimumDate(date);
        // The maximum lies a year before the minimum, a contradiction the widget has to settle:
        // 1900-01-01 is paired with 1899-01-01. A null date stays null through addYears().
        months.setMaximumDate(date.addYears(-1));
        for (int month : Ints)
            months.setSelectedMonth(date.year(), month);
    }
    showAndPaint(&months);

    QDayWidget days;
    for (int mode : Modes)
        days.setSelectDisplayMode(mode);
    for (const QDate &date : Dates)
        days.setSelectedDate(date);
    showAndPaint(&days);
    // The last date given was 9999-12-31. Whether the widget takes it or keeps another day is left
    // open, but the null date must not have stuck.
    QVERIFY(days.selectedDate().isValid());
}

void tst_HostileInput::selectCalendar()
{
    QSelectCalendarWidget calendar;
    for (int mode : Modes) {
        calendar.setSelectMode(mode);
        for (const QDate &date : Dates)
            calendar.setSelectedDate(date);
        // The loop ends with 9999-12-31, so this fails if a date past the limits was taken as it
        // came. It is repeated for each mode, since the mode must not loosen the limits.
        QVERIFY(inDefaultLimits(calendar.selectedDate()));
        calendar.weekSelectedDayIn();
        showAndPaint(&calendar);
    }
    // Null limits are no limits: the calendar keeps the ones it has.
    calendar.setMinimumDate(QDate());
    calendar.setMaximumDate(QDate());
    QVERIFY(calendar.selectedDate().isValid());
    calendar.setMinimumDate(QDate(2024, 2, 29));
    // The order of these two calls decides the result. The limit set last wins and moves the
    // other, so both become 28 February; set the other way round they would meet on the 29th.
    calendar.setMaximumDate(QDate(2024, 2, 28));
    QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 28));
    // With both limits on one day, the week has to shrink to that day at either end.
    const QPair<QDate, QDate> week = calendar.weekSelectedDayIn();
    QCOMPARE(week.first, QDate(2024, 2, 28));
    QCOMPARE(week.second, QDate(2024, 2, 28));
    showAndPaint(&calendar);
}

void tst_HostileInput::pagingControls()
{
    QEnterSpinBox spin;
    spin.setRange(1, 10);
    for (int value : Ints) {
        spin.setCurValue(value);
        QVERIFY(spin.value() >= 1 && spin.value() <= 10);
    }
    showAndPaint(&spin);

    // The last two do not fit the int a QSpinBox works with or sit at its very end: the uint limit
    // turns into -1 when converted.
    const uint counts[] = { 0u, 1u, 7u, uint(std::numeric_limits<int>::max()),
                            std::numeric_limits<uint>::max() };
    QPageNumberBar bar;
    for (uint records : counts) {
        for (uint perPage : counts) {
            for (uint page : counts) {
                // The page is asked for last, so it is judged by the counts of this round. The two
                // calls before it also meet the page left over from the round before, which may
                // lie past the new end.
                bar.setRecordCount(records);
                bar.setPageMaxItemCount(perPage);
                bar.setPageNum(page);
                const uint pages = bar.pageCount();
                // Without records the page count may be 0; qMax() then allows page 0 or page 1.
                QVERIFY(bar.pageNum() <= qMax(pages, 1u));
                // Neither bound is tight, but it catches wrapped unsigned subtraction: with 7
                // records and 7 to a page, a result near 4294967295 fails.
                for (uint asked : counts)
                    QVERIFY(bar.pageItemCount(asked) <= qMax(bar.pageMaxItemCount(), records));
            }
        }
        showAndPaint(&bar);
    }
    QSpinBox *field = bar.findChild<QSpinBox *>();
    QVERIFY(field);
    // The number is far above 2147483647, so it cannot be read as an int. Enter commits whatever
    // the field accepted of it.
    QTest::keyClicks(field, QStringLiteral("99999999999"));
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(bar.pageNum() <= qMax(bar.pageCount(), 1u));
}

void tst_HostileInput::dateTimeEditors_data()
{
    QTest::addColumn<int>("maker");
    const QVector<Widgets::Maker> makers = Widgets::makers();
    // A row stores the index and not a widget, which the test creates itself. This relies on
    // makers() returning the same order at each call.
    for (int i = 0; i < makers.count(); ++i) {
        const QByteArray name(makers.at(i).name);
        // The prefix takes in the editors and the popups. A type added here needs a branch of its
        // own in dateTimeEditors(); a widget that matches none there is merely shown and painted.
        if (name.startsWith("QDateTime") || name == "QCalendarTimeWidget")
            QTest::newRow(name.constData()) << i;
    }
}

// The same hostile values through every editor's setters; the shown value must stay a valid
// date-time inside the popups' limits, and a range must stay ordered.
void tst_HostileInput::dateTimeEditors()
{
    QFETCH(int, maker);
    // One widget goes through all modes and values, so each call also meets the state left by the
    // one before it.
    QScopedPointer<QWidget> widget(Widgets::makers().at(maker).make());
    const QVector<QDateTime> values = dateTimes();
    const QDateTime lowest(QDate(1900, 1, 1), QTime(0, 0), Qt::LocalTime);
    // The last millisecond counts as inside, which matters because dateTimes() puts 23:59:59.999
    // on 2099-12-31.
    const QDateTime highest(QDate(2099, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime);
    auto within = [&](const QDateTime &value) {
        return value.isValid() && value >= lowest && value <= highest;
    };
    for (int mode : Modes) {
        for (const QDateTime &value : values) {
            // The hash picks a partner that may be earlier, later, equal or invalid, and the same
            // one in each mode. Hashes are unsigned, so the remainder is an index from 0 to 9.
            const QDateTime other = values.at(qHash(value) % values.count());
            if (auto edit = qobject_cast<QDateTimePointEdit *>(widget.data())) {
                edit->setEditMode(mode);
                // A format with the year alone cannot carry month, day or time; the point read
                // back must still be valid and within the limits.
                edit->setDisplayFormat(mode == 99 ? QString() : QStringLiteral("yyyy"));
                edit->setDateTimePoint(value);
                QVERIFY(within(edit->dateTimePoint()));
                edit->weekDayPointIn();
            } else if (auto popup = qobject_cast<QDateTimePointPopup *>(widget.data())) {
                popup->setEditMode(mode);
                popup->setDateTimePoint(value);
                QVERIFY(within(popup->dateTimePoint()));
                popup->weekDayPointIn();
            } else if (auto section = qobject_cast<QDateTimeSectionEdit *>(widget.data())) {
                section->setEditMode(mode);
                section->setDisplayFormat(QString());
                section->setDateTimeSection(value, other);
                QDateTime begin;
                QDateTime end;
                section->dateTimeSection(begin, end);
                QVERIFY(within(begin) && within(end));
                // The two ways of reading the begin must agree.
                QCOMPARE(begin, section->beginDateTime());
            } else if (auto popup = qobject_cast<QDateTimeSectionPopup *>(widget.data())) {
                popup->setEditMode(mode);
                popup->setDateTimeSection(value, other);
                QVERIFY(within(popup->beginDateTime()) && within(popup->endDateTime()));
            } else if (auto calendar = qobject_cast<QCalendarTimeWidget *>(widget.data())) {
                calendar->setEditMode(mode);
                calendar->setMinimumDateTime(value);
                calendar->setMaximumDateTime(other);
                calendar->setDateTime(other);
                // Only validity is asked here, not within(): the limits were just set to hostile
                // values themselves and may lie outside 1900 to 2099 or contradict each other.
                QVERIFY(calendar->dateTime().isValid());
                calendar->weekDayIn();
            }
        }
        showAndPaint(widget.data());
    }
}

void tst_HostileInput::imageAndDialogs()
{
    Widgets::Picture picture;
    // Rows of a QImage are padded to four bytes, so three one-byte pixels leave a gap at the end
    // of each row that code walking the bits must skip.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({ qRgb(0, 0, 0), qRgb(255, 0, 0) });
    indexed.fill(1);
    // Fitted into 300 pixels of height with its proportions kept, this image would be 0.075 pixels
    // wide, which rounds to nothing.
    QImage tall(1, 4000, QImage::Format_ARGB32);
    tall.fill(Qt::red);
    QImage mono(1, 1, QImage::Format_Mono);
    mono.fill(0);
    // The first and the last are both null images, as a width of 0 makes one whatever the height;
    // both report a size of 0 by 0.
    const QImage images[] = { QImage(), mono, tall, indexed, QImage(0, 5, QImage::Format_RGB32) };
    for (const QImage &image : images) {
        picture.setSourceImage(image);
        picture.setRealRefreshEnabled(true);
        showAndPaint(&picture);
        picture.setRealRefreshEnabled(false);
        // Painting at another size must leave the source as it was, so its size is compared after
        // the widget has been shown and resized.
        QCOMPARE(picture.sourceImage().size(), image.size());
    }

    Widgets::ZoomArea area;
    showAndPaint(&area);
    area.resetState();

    QCustomDialog::setCustomStyleSheet(QString());
    QCustomDialog::setCustomStyleSheet(QStringLiteral("QWidget { color: }}} broken"));
    Widgets::TitledDialog dialog;
    showAndPaint(&dialog);
    // The style sheet belongs to the class and outlives the dialog, so the broken one is replaced
    // before the message box below and later tests run.
    QCustomDialog::setCustomStyleSheet(QString());

    QStyleMessageBox box;
    box.setTitle(QString());
    // Without a space there is no place for a word wrap to break the line.
    box.setText(QString(100000, QLatin1Char('w')));
    // QMessageBox::Icon is not fixed to int: 5 to 7 are the values past its table it can hold.
    for (int icon : { 0, 4, 5, 7 }) {
        QStyleMessageBox::setIconStyle(QMessageBox::Icon(icon), QPixmap());
        box.setIcon(QMessageBox::Icon(icon));
    }
    // Sets every bit, including those without a button. The next call takes all buttons away, so
    // the default button is then asked for among none.
    box.setStandardButtons(QDialogButtonBox::StandardButtons(0xffffffff));
    box.setStandardButtons(QDialogButtonBox::NoButton);
    box.setDefaultButton(QDialogButtonBox::Ok);
    // The named buttons start at 0x400, so 0x7 matches none of them.
    box.setDefaultButton(QDialogButtonBox::StandardButton(0x7));
    showAndPaint(&box);
    // Icon styles are static and outlive the box too. The loop leaves the named icons, Information
    // to Question, each with a null pixmap.
    for (int icon : { 1, 2, 3, 4 })
        QStyleMessageBox::setIconStyle(QMessageBox::Icon(icon), QPixmap());
}

namespace {

class Wall : public QMonitorView
{
public:
    // init() runs here because a virtual call from the base constructor would not reach
    // createMonitorWidget() below; Cell calls its own init() for the same reason.
    explicit Wall(int count) { init(count); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override
    {
        auto cell = new Cell(parent);
        return cell;
    }

    class Cell : public QMonitorWidget
    {
    public:
        explicit Cell(QWidget *parent) : QMonitorWidget(parent) { init(); }
    };
};

} // namespace

void tst_HostileInput::monitorWall()
{
    Wall wall(9);
    // A copy to compare with at the end: modes, rectangles and borders may show or hide cells, but
    // not create, drop or reorder them.
    const QList<QWidget *> pool = wall.widgets();
    for (int mode : { 2, 7, 1000, 0, -1, std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max(), 16, 64 }) {
        // Each value in the list, 2 as well as 1000 or the int limits, must end with four of the
        // nine cells showing.
        wall.setWidgetGridMode(QMonitorView::GridMode(mode));
        QCOMPARE(wall.visibleWidgets().count(), 4);
    }
    // In turn: no rectangle, empty and negative sizes, one across the origin, one at the int
    // minimum, and two on the same place with a third far off.
    const QList<QRect> hostile[] = { {},
                                     { QRect(0, 0, 0, 0), QRect(0, 0, -3, -3) },
                                     { QRect(-1, -1, 2, 2) },
                                     { QRect(std::numeric_limits<int>::min(), 0, 1, 1) },
                                     { QRect(0, 0, 1, 1), QRect(0, 0, 1, 1), QRect(5, 5, 1, 1) } };
    for (const QList<QRect> &rects : hostile) {
        wall.setWidgetGridRects(rects);
        // Holds for the empty list too, so some cell has to stay visible and the current one has
        // to be among those shown.
        QVERIFY(wall.visibleWidgets().contains(wall.currentWidget()));
        showAndPaint(&wall);
    }
    for (int width : Ints) {
        // The division keeps the widths large but within 16 bits: the int limits become -32768 and
        // 32767, and the small values all become 0.
        wall.setBorderWidth(width / 65536);
        wall.setBorderColor(QColor(), QColor(Qt::transparent));
        showAndPaint(&wall);
    }
    wall.setBorderWidth(1);
    wall.setCurrentWidget(nullptr);
    QWidget foreign;
    // This widget was never a cell and lives on the stack, so the wall must neither make it
    // current nor take ownership of it.
    wall.setCurrentWidget(&foreign);
    QVERIFY(wall.visibleWidgets().contains(wall.currentWidget()));
    QCOMPARE(wall.widgets(), pool);

    // The cast holds because createMonitorWidget() makes nothing but Cell objects.
    auto cell = static_cast<QMonitorWidget *>(pool.first());
    for (int value : Ints) {
        cell->setDisplaySize(QSize(value, value));
        // The most extreme proportions, up to 2147483647 to 1, where a product of two ints would
        // overflow.
        cell->setDisplaySize(QSize(value, 1));
        cell->setToolBarPopupDelay(value);
    }
    cell->setDisplaySize(QSize());
    cell->setAnimated(true);
    cell->setToolBarVisible(true);
    showAndPaint(cell);
    QVERIFY(cell->displayWidget());
}

void tst_HostileInput::graphicsList()
{
    QGraphicsListView view;
    view.resize(800, 600);
    view.show();
    for (int i = 0; i < 30; ++i)
        view.addItem(new QGraphicsRectItem(0, 0, 50, 50));
    view.addItem(nullptr);
    view.insertItem(0, nullptr);
    view.removeItem(nullptr);
    QGraphicsProxyWidget *proxy = view.addWidget(nullptr, {});
    // A proxy comes back even for a null widget, and it counts as an entry of the view.
    QVERIFY(proxy);
    view.insertWidget(0, nullptr, {});
    view.setSelectScene(nullptr);
    QVERIFY(view.scene());
    view.setWidgetStyleSheet(QString());
    for (int i = 0; i < 12; ++i) {
        const double a = Stress::hostileDouble(i);
        // The shift by 5 pairs each position with another one, 0 with 5 and 11 with 16, so the two
        // directions do not simply get equal numbers.
        const double b = Stress::hostileDouble(i + 5);
        view.setItemSize(a, b);
        view.setSpacing(b, a);
        view.setPadding(a, b, a, b);
        view.setBorder(b, a, b, a);
        for (int mode : { -1, 0, 2, 5, 6, 99 }) {
            view.setResizeMode(QGraphicsListView::ResizeMode(mode));
            // The low bit of pos alternates the orientation: 0 and 4 give 1, Qt::Horizontal, while
            // 3 and 99 give 2, Qt::Vertical.
            for (int pos : { 0, 3, 4, 99 })
                view.setOrientation(Qt::Orientation(1 + (pos & 1)),
                                    QGraphicsListView::RectPos(pos));
        }
        for (int value : Ints) {
            view.setResizeInfo(value, value, value, value);
            view.gotoPage(value);
            QVERIFY(view.currentPageNum() >= 0);
            QVERIFY(view.pageCount() >= 0);
        }
        for (int mode : { -5, 0, 3, 4, 99 })
            view.setSelectionMode(QGraphicsSelectScene::SelectionMode(mode));
        // A cell of INT_MAX pixels raises the minimum size to Qt's limit (16777215 square),
        // for which Qt cannot allocate the view's background cache; a host keeps its view on
        // the screen (see docs/reliability.md).
        view.setMinimumSize(qMin(view.minimumWidth(), 4000), qMin(view.minimumHeight(), 4000));
        Widgets::exercise(&view);
        view.resize(800, 600);
    }
    // From here on each hostile setting that affects the layout is overwritten with an ordinary
    // one. One left out would upset the counts checked at the end.
    view.setItemSize(120, 130);
    view.setSpacing(30, 20);
    view.setPadding(20, 10, 20, 10);
    view.setBorder(0, 0, 0, 0);
    view.setResizeMode(QGraphicsListView::FitToView);
    view.setResizeInfo(1, 1, 1, 1);
    view.resize(800, 600);
    // The first page is full, while the second would hold only 12 of the 32 entries.
    view.gotoPage(0);
    // removeItem(nullptr) took out both null entries; the two proxies stay.
    QCOMPARE(view.count(), 32);
    // Five columns take 5 * 120 + 4 * 30 + 2 * 20 = 760 pixels and four rows 4 * 130 + 3 * 20 + 2
    // * 10 = 600, so 20 entries fit a page and 32 need two.
    QCOMPARE(view.pageCount(), 2);
    // Only the entries of the current page are in the scene, so it holds 20 and not 32.
    QCOMPARE(view.scene()->items().count(), 20);
}

void tst_HostileInput::delegates()
{
    const QVariant values[] = { QString(10000, QLatin1Char('x')),
                                QVariant(),
                                QString(),
                                QString(QLatin1Char('\n')).repeated(500),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<int>::min(),
                                QDate(),
                                QDateTime(),
                                QPixmap(),
                                QColor() };
    const int rows = int(std::size(values));
    QStandardItemModel model(rows, 2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Without a role this sets the edit role, which QStandardItem shares with the display
            // role. Each value thus serves as text, decoration and check state, whether or not its
            // type suits the role.
            model.setData(model.index(row, column), values[row]);
            model.setData(model.index(row, column), values[row], Qt::DecorationRole);
            model.setData(model.index(row, column), values[row], Qt::CheckStateRole);
        }
    }
    QTableView table;
    table.setModel(&model);
    QNoFocusFrameDelegate plain;
    QNoFocusFrameStyledDelegate styled;
    // The view does not take ownership of a delegate, so both can live on the stack.
    table.setItemDelegateForColumn(0, &plain);
    table.setItemDelegateForColumn(1, &styled);
    table.setCurrentIndex(model.index(0, 0));
    showAndPaint(&table);
    // Moves the current cell to the second column, so that the other delegate paints it as well.
    table.setCurrentIndex(model.index(1, 1));
    showAndPaint(&table);

    // Whatever the data, a cell is painted the same with and without the focus, and its size
    // hint is a size; cells of no size or of a negative size paint nothing.
    const auto paint = [&table](QAbstractItemDelegate *delegate, const QModelIndex &index,
                                const QRect &rect, QStyle::State state) {
        QStyleOptionViewItem option;
        // initFrom() fills in rectangle and state from the table, so the two assignments have to
        // follow it.
        option.initFrom(&table);
        option.rect = rect;
        option.state = state;
        QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate->paint(&painter, option, index);
        return image;
    };
    // Some styles draw the focus frame only with State_KeyboardFocusChange set. Without it both
    // images could match simply because no frame was due in either.
    const QStyle::State state =
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_KeyboardFocusChange;
    QImage blank(120, 24, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::white);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            QAbstractItemDelegate *delegate = table.itemDelegateForColumn(column);
            const QModelIndex index = model.index(row, column);
            const QRect cell(0, 0, 120, 24);
            QCOMPARE(paint(delegate, index, cell, state | QStyle::State_HasFocus),
                     paint(delegate, index, cell, state));
            QStyleOptionViewItem option;
            option.initFrom(&table);
            option.rect = cell;
            const QSize hint = delegate->sizeHint(option, index);
            QVERIFY2(hint.width() >= 0 && hint.height() >= 0, qPrintable(QString::number(row)));
            // Untouched pixels keep the white fill, so equality with blank shows that nothing was
            // painted for an empty cell, even with the focus.
            QCOMPARE(paint(delegate, index, QRect(0, 0, 0, 0), state | QStyle::State_HasFocus),
                     blank);
        }
    }
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"
