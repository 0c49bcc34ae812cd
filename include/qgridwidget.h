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

class QFontMetrics;
class QPainter;

/*!
    \class QGridWidget
    \brief A self-painted grid of rows x columns text cells with one current cell.

    Each cell holds a display text and a data value. A left click on a usable cell (one whose
    text is not null) makes it current and is reported by selectionChanged() and clicked().
    A host fills the cells with setCell(), calls update() and reads the current cell through
    currentCell(); subclasses change the look of a cell by overriding paintCell().
*/
class QLUMOCONTROL_EXPORT QGridWidget : public QWidget
{
    Q_OBJECT
    /*!
        \property QGridWidget::cellColor
        \brief The fill of the cells that are not current; white by default.

        Like the other colour properties, a style sheet can set it, e.g.
        \c{qproperty-cellColor: palette(base);}. Setting it repaints the grid.
    */
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)
    /*! \property QGridWidget::cellTextColor \brief The text colour of the cells that are not
        current; black by default. */
    Q_PROPERTY(QColor cellTextColor READ cellTextColor WRITE setCellTextColor)
    /*! \property QGridWidget::currentCellColor \brief The fill of the current cell; black by
        default. */
    Q_PROPERTY(QColor currentCellColor READ currentCellColor WRITE setCurrentCellColor)
    /*! \property QGridWidget::currentCellTextColor \brief The text colour of the current cell;
        white by default. */
    Q_PROPERTY(QColor currentCellTextColor READ currentCellTextColor WRITE setCurrentCellTextColor)
    /*! \property QGridWidget::borderColor \brief The colour of the grid lines, as given to
        setBorderColor(); invalid by default, which paints black. Setting it does not repaint. */
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)

public:
    QGridWidget(int rows, int columns, QWidget *parent);

    void setCell(int row, int column, QString text, QVariant data);
    /*!
        Gives the cell at \a row, \a column a shorter form of its text, drawn when the text is
        wider than the cell (the month page gives "Sep" for "September"). cellText() keeps the
        full text, which the cell then shows as its tooltip. setCell() clears the shorter form.
        Neither repaints nor checks the cell address, as setCell().
    */
    void setCellShortText(int row, int column, const QString &text);
    /*!
        Returns the form of the cell's text that paintCell() draws in a cell \a width pixels
        wide with \a metrics: the text, its shorter form or an elided text, whichever fits
        first. The cell address is not checked.
    */
    QString cellDisplayText(int row, int column, const QFontMetrics &metrics, int width);
    QString cellText(int row, int column);
    QVariant cellData(int row, int column);

    void currentCell(int &row, int &column);
    void setCurrentCell(int row, int column);

    void setBorderColor(QColor color);
    /*! Returns the grid lines' colour as set by setBorderColor(). */
    QColor borderColor() const;

    /*! Returns the fill of the cells that are not current. */
    QColor cellColor() const;
    /*! Sets the fill of the cells that are not current to \a color and repaints. */
    void setCellColor(const QColor &color);
    /*! Returns the text colour of the cells that are not current. */
    QColor cellTextColor() const;
    /*! Sets the text colour of the cells that are not current to \a color and repaints. */
    void setCellTextColor(const QColor &color);
    /*! Returns the fill of the current cell. */
    QColor currentCellColor() const;
    /*! Sets the fill of the current cell to \a color and repaints. */
    void setCurrentCellColor(const QColor &color);
    /*! Returns the text colour of the current cell. */
    QColor currentCellTextColor() const;
    /*! Sets the text colour of the current cell to \a color and repaints. */
    void setCurrentCellTextColor(const QColor &color);
    void setGridVisible(bool visible);

Q_SIGNALS:
    void selectionChanged();
    void clicked(int row, int column);

protected:
    /*!
        Returns the data value of the current cell, or an invalid QVariant when the current
        cell is not usable (outside the grid, or its text is null). Reads only; emits nothing.
        The calendar pages read their selected year or month through it.
    */
    QVariant currentCellData();

    bool isGridVaild(int row, int column);
    int index(int row, int column);
    QRectF cellRect(int row, int column);
    int rowAt(double y) const;
    int columnAt(double x) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    /*!
        Shows the full text of a cell that draws a shorter form as the tooltip; other events
        go to QWidget::event().
    */
    bool event(QEvent *event) override;

    virtual void paintCell(QPainter *painter, int row, int column);

private:
    QSizeF cellSize();
    double lineWidth() const;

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
    QList<QString> m_listCellShortTexts;
    QColor m_colorCell;
    QColor m_colorCellText;
    QColor m_colorCurrentCell;
    QColor m_colorCurrentCellText;
};

#endif // QGRIDWIDGET_H
