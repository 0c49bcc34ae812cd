// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// A small client for the accessibility bus walker: the library's widgets beside Qt's nearest
// ones, each named for the walker, and a line on standard input for each action the walker
// asks for ("key <widget> <key sequence>", "press <key sequence>" to the focus, "hover
// wall" for the mouse entering its first cell), answered by "done"
// once the events have gone out.

#include <qdatetimepointedit.h>
#include <qdatetimesectionedit.h>
#include <qgraphicslistview.h>
#include <qmonitorview.h>
#include <qmonitorwidget.h>
#include <qselectcalendarwidget.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEnterEvent>
#include <QGraphicsRectItem>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListView>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStringListModel>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// A cell whose toolbar of one button waits above it and slides in as soon as the mouse enters.
class Cell : public QMonitorWidget
{
public:
    explicit Cell(QWidget *parent) : QMonitorWidget(parent)
    {
        init();
        setToolBarPopupDelay(0);
        setAnimated(false);
    }

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        auto *bar = new QWidget(parent);
        bar->resize(100, 24);
        new QPushButton(QStringLiteral("Snapshot"), bar);
        return bar;
    }
};

class Wall : public QMonitorView
{
public:
    Wall() { init(4); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new Cell(parent); }
};

class List : public QGraphicsListView
{
public:
    List()
    {
        setItemSize(60, 20);
        setSpacing(4, 4);
        setResizeMode(FixedGrid);
        setResizeInfo(2, 2, 1, 4);
        for (int i = 0; i < 10; ++i) {
            auto *item = new QGraphicsRectItem(0, 0, 60, 20);
            item->setFlag(QGraphicsItem::ItemIsSelectable);
            addItem(item);
        }
        setSelectionMode(QGraphicsSelectScene::SingleSelection);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumoatspiclient"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("lumo client"));
    auto *layout = new QHBoxLayout(&window);
    const QDate day(2024, 5, 15);

    auto *calendar = new QSelectCalendarWidget;
    calendar->setSelectedDate(day);
    auto *qtCalendar = new QCalendarWidget;
    qtCalendar->setSelectedDate(day);
    auto *point = new QDateTimePointEdit;
    point->setEditMode(6);
    point->setDateTimePoint(QDateTime(day, QTime(10, 30)));
    auto *qtEdit = new QDateTimeEdit(QDateTime(day, QTime(10, 30)));
    // A range of one day: a day later in the begin calendar moves the end one.
    auto *section = new QDateTimeSectionEdit;
    section->setEditMode(3);
    section->setDateTimeSection(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)));
    auto *list = new List;
    list->setFixedSize(140, 60);
    auto *qtList = new QListView;
    qtList->setModel(new QStringListModel({ "a", "b", "c" }, qtList));
    auto *wall = new Wall;
    wall->setFixedSize(200, 160);

    const QList<QPair<QWidget *, const char *>> named = {
        { calendar, "select calendar" }, { qtCalendar, "qt calendar" },
        { point, "point field" },        { qtEdit, "qt edit" },
        { section, "section field" },    { list, "list" },
        { qtList, "qt list" },           { wall, "wall" }
    };
    QMap<QString, QWidget *> byName;
    for (const auto &entry : named) {
        // The walker finds the widgets by name; the select calendar names itself.
        if (entry.first != calendar)
            entry.first->setAccessibleName(QString::fromLatin1(entry.second));
        layout->addWidget(entry.first);
        byName.insert(QString::fromLatin1(entry.second), entry.first);
    }
    window.show();
    window.activateWindow();

    // The walker's actions, a line each.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[256];
        if (!std::fgets(line, sizeof line, stdin)) {
            QApplication::quit();
            return;
        }
        // Names are written with underscores for spaces.
        const QStringList words = QString::fromUtf8(line).trimmed().split(QLatin1Char(' '));
        auto widget = [&](int index) {
            QString name = words.value(index);
            return byName.value(name.replace(QLatin1Char('_'), QLatin1Char(' ')));
        };
        if (words.size() >= 3 && words.first() == QLatin1String("key")) {
            if (QWidget *target = widget(1)) {
                target->setFocus(Qt::OtherFocusReason);
                QWidget *receiver =
                    QApplication::focusWidget() ? QApplication::focusWidget() : target;
                QTest::keySequence(receiver, QKeySequence(words.at(2)));
            }
        } else if (words.size() >= 2 && words.first() == QLatin1String("press")) {
            // To whatever has the focus, an open popup's calendar for one.
            if (QWidget *receiver = QApplication::focusWidget())
                QTest::keySequence(receiver, QKeySequence(words.at(1)));
        } else if (words.size() >= 2 && words.first() == QLatin1String("hover")) {
            // The mouse entering the wall's first cell.
            if (auto *target = qobject_cast<QMonitorView *>(widget(1))) {
                QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                QApplication::sendEvent(target->visibleWidgets().value(0), &enter);
            }
        } else if (words.first() == QLatin1String("focus")) {
            if (QWidget *target = widget(1))
                target->setFocus(Qt::TabFocusReason);
        }
        // Qt hands the events to the bus from the event loop.
        QTimer::singleShot(300, &app, [] {
            std::fputs("done\n", stdout);
            std::fflush(stdout);
        });
    });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
