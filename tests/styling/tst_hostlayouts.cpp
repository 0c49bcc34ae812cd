// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Every widget placed in a host's own layouts: nothing collapses below its minimum size hint,
// and what keeps its size (the calendar, the fields, the bars) does not stretch past its hint.

#include "../stress/widgetfactories.h"
#include "monitorfixtures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The values must run without gaps from Form to Grid: sizeInLayout_data() loops over them as ints
// and uses them as indexes into its kinds array. A new layout needs a name at the same position
// there and a case in placeIn().
enum LayoutKind { Form, Box, Grid };

// Fixed: the orientations in which the widget must keep its size hint, as the nearest Qt
// widget does (QComboBox and QSpinBox are Fixed vertically).
struct Case
{
    const char *name;
    std::function<QWidget *()> make;
    Qt::Orientations fixed;
    // Whether the widget must end up exactly as high as a QComboBox placed in the same layout.
    bool comboHeight;
};

// Builds the table anew at each call, always in the same order, so a data row can carry a plain
// index that sizeInLayout() looks up again.
QVector<Case> cases()
{
    const QVector<Widgets::Maker> makers = Widgets::makers();
    const auto make = [&makers](const char *name) {
        for (const Widgets::Maker &maker : makers) {
            if (qstrcmp(maker.name, name) == 0)
                return maker.make;
        }
        // qFatal() ends the program, so a misspelt name stops the run here instead of leaving a
        // case with an empty function to call.
        qFatal("no maker for %s", name);
        return std::function<QWidget *()>();
    };
    const Qt::Orientations both = Qt::Horizontal | Qt::Vertical;
    return {
        { "QGridWidget", make("QGridWidget"), {}, false },
        { "QYearWidget", make("QYearWidget"), {}, false },
        { "QMonthWidget", make("QMonthWidget"), {}, false },
        { "QDayWidget", make("QDayWidget"), {}, false },
        { "QSelectCalendarWidget", make("QSelectCalendarWidget"), both, false },
        { "QCalendarTimeWidget", make("QCalendarTimeWidget"), both, false },
        { "QEnterSpinBox", make("QEnterSpinBox"), Qt::Vertical, false },
        { "QPageNumberBar", make("QPageNumberBar"), Qt::Vertical, false },
        { "QDateTimePointEdit", make("QDateTimePointEdit"), Qt::Vertical, true },
        { "QDateTimeSectionEdit", make("QDateTimeSectionEdit"), Qt::Vertical, true },
        { "QImageDrawWidget",
          [] {
              auto *picture = new Widgets::Picture;
              QImage image(64, 48, QImage::Format_RGB32);
              // A QImage made from a size and a format holds uninitialised pixels until it is
              // filled.
              image.fill(Qt::gray);
              picture->setSourceImage(image);
              return picture;
          },
          {},
          false },
        { "QScaledArea", make("QScaledArea"), {}, false },
        { "QMonitorView", [] { return new CellWall<QWidget>(16); }, {}, false },
    };
}

// The layout's constructor installs it on the host and adding the widget reparents it, so the host
// owns both and deletes them with itself.
QLayout *placeIn(LayoutKind kind, QWidget *host, QWidget *widget)
{
    switch (kind) {
    case Form: {
        auto *form = new QFormLayout(host);
        form->addRow(QStringLiteral("Label"), widget);
        return form;
    }
    case Box: {
        auto *box = new QVBoxLayout(host);
        box->addWidget(widget);
        return box;
    }
    case Grid: {
        auto *grid = new QGridLayout(host);
        grid->addWidget(widget, 0, 0);
        return grid;
    }
    }
    return nullptr;
}

} // namespace

class tst_HostLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeInLayout_data();
    void sizeInLayout();
};

void tst_HostLayouts::sizeInLayout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("hostSize");
    const char *const kinds[] = { "QFormLayout", "QVBoxLayout", "QGridLayout" };
    const QVector<Case> all = cases();
    for (int i = 0; i < all.size(); ++i) {
        // Three layouts in two window sizes give six rows a case, the first being "QGridWidget in
        // QFormLayout, 700x700".
        for (int kind = Form; kind <= Grid; ++kind) {
            // A roomy window that may stretch what it holds, and a tiny one that may squeeze it.
            for (const QSize &host : { QSize(700, 700), QSize(10, 10) }) {
                QTest::addRow("%s in %s, %dx%d", all[i].name, kinds[kind], host.width(),
                              host.height())
                    << i << kind << host;
            }
        }
    }
}

void tst_HostLayouts::sizeInLayout()
{
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(QSize, hostSize);
    // A copy, because at() returns a reference into a temporary vector that is gone after this
    // statement.
    const Case c = cases().at(index);

    QWidget host;
    QWidget *widget = c.make();
    QLayout *layout = placeIn(LayoutKind(kind), &host, widget);
    QComboBox *combo = nullptr;
    if (c.comboHeight) {
        combo = new QComboBox(&host);
        // The combo box gets a row of its own below the widget. With form and grid ruled out the
        // layout can only be the box, which makes the static_cast valid.
        if (auto *form = qobject_cast<QFormLayout *>(layout))
            form->addRow(QStringLiteral("Combo"), combo);
        else if (auto *grid = qobject_cast<QGridLayout *>(layout))
            grid->addWidget(combo, 1, 0);
        else
            static_cast<QVBoxLayout *>(layout)->addWidget(combo);
    }
    host.resize(hostSize);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Carries out any pending layout work now, so that the sizes read below are final.
    layout->activate();

    const QSize minimum = widget->minimumSizeHint();
    const QSize hint = widget->sizeHint();
    // A widget without a hint of its own reports -1x-1, which fails here; so does a hint with one
    // side at zero, such as 80x0.
    QVERIFY2(minimum.isValid() && !minimum.isEmpty(), "no usable minimum size hint");
    // A widget smaller than a line of its font either way shows nothing a user can use.
    const int line = widget->fontMetrics().height();
    QVERIFY2(minimum.width() >= line && minimum.height() >= line,
             qPrintable(QStringLiteral("minimum size hint %1x%2 below a line of %3 pixels")
                            .arg(minimum.width())
                            .arg(minimum.height())
                            .arg(line)));
    QVERIFY2(hint.isValid() && !hint.isEmpty(), "no usable size hint");
    QVERIFY(hint.width() >= minimum.width() && hint.height() >= minimum.height());

    const QSize size = widget->size();
    QVERIFY2(size.width() >= minimum.width() && size.height() >= minimum.height(),
             qPrintable(QStringLiteral("collapsed to %1x%2 below %3x%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(minimum.width())
                            .arg(minimum.height())));
    // Only the orientations named in the case are compared. In the 700x700 window a spin box may
    // grow wide but must keep its hinted height, while the calendar must keep both.
    if (c.fixed & Qt::Horizontal)
        QCOMPARE(size.width(), hint.width());
    if (c.fixed & Qt::Vertical)
        QCOMPARE(size.height(), hint.height());
    // Compared with a live combo box rather than a number, so the check holds for whatever style
    // and font the test runs under.
    if (combo)
        QCOMPARE(size.height(), combo->height());
}

QTEST_MAIN(tst_HostLayouts)
#include "tst_hostlayouts.moc"
