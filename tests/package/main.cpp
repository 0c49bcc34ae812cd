// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Builds a four-cell monitor wall against the installed headers and library and checks that
// it lays its cells out as it should.
#include <QApplication>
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
    return 0;
}
