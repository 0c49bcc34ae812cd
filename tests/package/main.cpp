// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Builds a four-cell monitor wall against the installed headers and library and checks that
// it lays its cells out as it should, and that the theme and the catalogues compiled into the
// installed library are found.
#include <QApplication>
#include <QLumoTheme>
#include <QLumoTranslator>
#include <QMonitorView>
#include <QRect>
#include <QTextStream>
#include <qmonitorview.h>
#include <qmonitorwidget.h>

namespace {

class Cell : public QMonitorWidget
{
public:
    explicit Cell(QWidget *parent) : QMonitorWidget(parent) { init(); }
};

class Wall : public QMonitorView
{
public:
    // Has to be called from here: during the base constructor the virtual createMonitorWidget()
    // would not yet reach the override below.
    Wall() { init(4); }

protected:
    QWidget *createMonitorWidget(QWidget *parent) override { return new Cell(parent); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    Wall wall;
    wall.resize(403, 303);
    wall.show();
    QApplication::processEvents();

    const QList<QRect> expected { QRect(1, 1, 200, 150), QRect(202, 1, 200, 150),
                                  QRect(1, 152, 200, 150), QRect(202, 152, 200, 150) };
    QList<QRect> actual;
    for (QWidget *cell : wall.visibleWidgets())
        actual.append(cell->geometry());
    const bool cellsFromFactory = dynamic_cast<Cell *>(wall.currentWidget()) != nullptr &&
        wall.currentWidget() == wall.widgets().first();

    QTextStream out(stdout);
    if (actual != expected || !cellsFromFactory) {
        out << "unexpected monitor wall:";
        for (const QRect &r : actual)
            out << ' ' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
        out << '\n';
        return 1;
    }
    out << "monitor wall laid out as expected\n";

    if (!QLumoTheme::styleSheet(QApplication::palette()).contains(QLatin1String("qlumo_")) ||
        !QLumoTranslator::install(QLocale(QLocale::Chinese, QLocale::China))) {
        out << "the installed library has no theme or no catalogue\n";
        return 1;
    }
    out << "theme and catalogues found in the installed library\n";
    return 0;
}
