// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef WIDGETFACTORIES_H
#define WIDGETFACTORIES_H

#include <qcalendartimewidget.h>
#include <qcustomdialog.h>
#include <qdatetimepointedit.h>
#include <qdatetimepointpopup.h>
#include <qdatetimesectionedit.h>
#include <qdatetimesectionpopup.h>
#include <qdaywidget.h>
#include <qenterspinbox.h>
#include <qgridwidget.h>
#include <qimagedrawwidget.h>
#include <qmonthwidget.h>
#include <qpagenumberbar.h>
#include <qscaledarea.h>
#include <qselectcalendarwidget.h>
#include <qstylemessagebox.h>
#include <qyearwidget.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

// One maker per public widget class; the abstract ones through the smallest subclass a host
// would write.
namespace Widgets {

// Overrides the overlay hook with one corner-to-corner line. It is made on its own by makers() and
// also serves as the content of ZoomArea.
class Picture : public QImageDrawWidget
{
public:
    explicit Picture(QWidget *parent = nullptr) : QImageDrawWidget(parent) { }

protected:
    void paintOverlay(QPainter *painter) override { painter->drawLine(0, 0, width(), height()); }
};

class ZoomArea : public QScaledArea
{
public:
    // By the time this body runs the base part is built, so virtual calls made from init() reach
    // the overrides below; from the QScaledArea constructor they would not. Passing false leaves
    // the init() call to the caller.
    explicit ZoomArea(QWidget *parent = nullptr, bool build = true) : QScaledArea(parent)
    {
        if (build)
            init();
    }
    // The host's way to change the content: the area must not keep using the old one.
    using QScaledArea::init;

protected:
    QWidget *createScaledWidget(QWidget *parent) override { return new Picture(parent); }
    // Both limits follow the area's current size: at 640x480 they are 640x480 and 2560x1920, and
    // at 0x0 both are 0x0.
    QSize minimumScaledSize() override { return size(); }
    QSize maximumScaledSize() override { return size() * 4; }
};

class TitledDialog : public QCustomDialog
{
public:
    explicit TitledDialog(QWidget *parent = nullptr) : QCustomDialog(parent)
    {
        // The label starts as a child of the dialog, so Qt's parent ownership covers its deletion.
        setTitleWidget(new QLabel(QStringLiteral("Title"), this));
    }
    // Reads the base class's member on each call, so it gives what the base holds now, not
    // necessarily the label made above.
    QWidget *titleWidget() const { return m_pTitleWidget; }
};

struct Maker
{
    const char *name;
    // Each call creates a new widget without a parent, which the caller must delete.
    std::function<QWidget *()> make;
};

// Building the list creates no widgets; that happens only when make() is called, which needs a
// running QApplication.
inline QVector<Maker> makers()
{
    return {
        { "QGridWidget", [] { return new QGridWidget(3, 4, nullptr); } },
        { "QYearWidget", [] { return new QYearWidget; } },
        { "QMonthWidget", [] { return new QMonthWidget; } },
        { "QDayWidget", [] { return new QDayWidget; } },
        { "QSelectCalendarWidget", [] { return new QSelectCalendarWidget; } },
        { "QEnterSpinBox", [] { return new QEnterSpinBox; } },
        { "QPageNumberBar", [] { return new QPageNumberBar; } },
        { "QCalendarTimeWidget", [] { return new QCalendarTimeWidget; } },
        { "QDateTimePointPopup", [] { return new QDateTimePointPopup; } },
        { "QDateTimeSectionPopup", [] { return new QDateTimeSectionPopup; } },
        { "QDateTimePointEdit", [] { return new QDateTimePointEdit; } },
        { "QDateTimeSectionEdit", [] { return new QDateTimeSectionEdit; } },
        { "QImageDrawWidget", [] { return new Picture; } },
        { "QScaledArea", [] { return new ZoomArea; } },
        { "QCustomDialog", [] { return new TitledDialog; } },
        { "QStyleMessageBox", [] { return new QStyleMessageBox; } },
    };
}

// Lays a widget out at a few sizes, degenerate ones included, and paints it into an image.
inline void exercise(QWidget *widget)
{
    static const QSize sizes[] = { QSize(0, 0), QSize(1, 1), QSize(640, 480), QSize(3000, 17) };
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    for (const QSize &size : sizes) {
        widget->resize(size);
        // A new QImage has uninitialised pixels, and later rounds would otherwise paint over the
        // previous size's picture.
        image.fill(Qt::white);
        // Scoped to the loop body so that painting on the image ends before the next fill().
        QPainter painter(&image);
        // The region is in widget coordinates: at 3000x17 only the leftmost 320x17 strip is
        // painted.
        widget->render(&painter, QPoint(), QRegion(0, 0, 320, 240));
    }
}

} // namespace Widgets

#endif // WIDGETFACTORIES_H
