// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QGRIDWIDGET_H
#define QGRIDWIDGET_H

#include "qlumocontrol_global.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QWidget>

class QPainter;

/*!
    \class QGridWidget
    \brief A self-painted grid of rows x columns text cells with one current cell.

    Each cell holds a display text and a data value. A left click on a usable cell (one whose
    text is not null) makes it current and is reported by selectionChanged() and clicked().
    A host fills the cells with setCell(), calls update() and reads the current cell through
    currentCell(); subclasses change the look of a cell by overriding paintCell().

    With a focus policy that takes the keys (a host sets one; the calendar pages keep none and
    their calendar takes the keys for them) the arrow keys move the current cell to the
    neighbouring usable cell (left and right run on across the rows), Home and End go to the
    first and last usable cell, and Enter, Return and Space act as a click on the current cell.
    The grid marks its current cell with a focus frame while it, or the parent that takes its
    keys, has the focus; assistive technology sees it as a table of its cells.
*/
class QLUMOCONTROL_EXPORT QGridWidget : public QWidget
{
    Q_OBJECT

public:
    QGridWidget(int rows, int columns, QWidget *parent);

    void setCell(int row, int column, QString text, QVariant data);
    QString cellText(int row, int column);
    QVariant cellData(int row, int column);

    void currentCell(int &row, int &column);
    void setCurrentCell(int row, int column);
    /*!
        Emits clicked() for the current cell, as a click on it does; the cell stays current,
        so selectionChanged() is not emitted. Does nothing while the current cell has no text.
    */
    void activateCurrentCell();

    void setBorderColor(QColor color);
    void setGridVisible(bool visible);

Q_SIGNALS:
    void selectionChanged();
    void clicked(int row, int column);

protected:
    bool isGridVaild(int row, int column);
    int index(int row, int column);
    QRectF cellRect(int row, int column);
    int rowAt(double y) const;
    int columnAt(double x) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        Moves the current cell with the arrow keys, Home and End (emitting selectionChanged()
        as a click would, but not clicked()), and emits clicked() for the current cell on
        Enter, Return or Space. A move onto a cell without text is refused. Other keys are
        passed on to QWidget.
    */
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    virtual void paintCell(QPainter *painter, int row, int column);

private:
    QSizeF cellSize();
    double lineWidth() const;
    void moveCurrentCellTo(int cell);
    void paintFocusFrame(QPainter *painter);

    friend class QGridWidgetAccessible;
    friend class QGridWidgetCellAccessible;

    int m_nRowCount;
    int m_nColumnCount;
    int m_nCellCount;
    bool m_bGridVisible;
    QColor m_colorBorder;
    QList<QPair<QString, QVariant>> m_listCells;
    QSizeF m_sizeCell;
    QList<QRectF> m_listCellRects;
    bool m_bPressed;
    int m_nCurrentRow;
    int m_nCurrentColumn;
};

#endif // QGRIDWIDGET_H
