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
#include <QStringList>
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

    With a focus policy that takes the keys (a host sets one; the calendar pages keep none and
    their calendar takes the keys for them) the arrow keys move the current cell to the
    neighbouring usable cell (left and right run on across the rows), Home and End go to the
    first and last usable cell, and Enter, Return and Space act as a click on the current cell.
    The grid marks its current cell with a focus frame while it, or the parent that takes its
    keys, has the focus; assistive technology sees it as a table of its cells.

    It lives on the GUI thread, as every widget does, and is called from there only; a worker
    thread reaches it through a queued call: a signal connected with Qt::QueuedConnection, or
    QMetaObject::invokeMethod() with Qt::QueuedConnection.

    \snippet docs/snippets/qgridwidget.cpp example
*/
class QLUMOCONTROL_EXPORT QGridWidget : public QWidget
{
    Q_OBJECT
    /*!
        \property QGridWidget::cellColor
        \brief The fill of the cells that are not current; white by default.

        Like the other colour properties, a style sheet can set it, e.g.
        `qproperty-cellColor: palette(base);`. Setting it repaints the grid.
    */
    Q_PROPERTY(QColor cellColor READ cellColor WRITE setCellColor)
    /*!
        \property QGridWidget::cellTextColor
        \brief The text colour of the cells that are not current; black by default.
    */
    Q_PROPERTY(QColor cellTextColor READ cellTextColor WRITE setCellTextColor)
    /*!
        \property QGridWidget::currentCellColor
        \brief The fill of the current cell; black by default.
    */
    Q_PROPERTY(QColor currentCellColor READ currentCellColor WRITE setCurrentCellColor)
    /*!
        \property QGridWidget::currentCellTextColor
        \brief The text colour of the current cell; white by default.
    */
    Q_PROPERTY(QColor currentCellTextColor READ currentCellTextColor WRITE setCurrentCellTextColor)
    /*!
        \property QGridWidget::borderColor
        \brief The colour of the grid lines, as given to setBorderColor(); invalid by default, which
        paints black. Setting it does not repaint.
    */
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    /*!
        \property QGridWidget::markColor
        \brief The colour of the mark on a marked cell that is not current; invalid by default,
        which paints the palette's highlight colour. The current cell's mark takes its text
        colour. A style sheet sets it as `qproperty-markColor`. Setting it repaints the grid.
    */
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor)

public:
    /*!
        Constructs a grid of \a rows x \a columns cells with the given \a parent; counts below 1
        become 1, and the grid never changes its size afterwards. Every cell starts unusable (null
        text, invalid data); the current cell is (0, 0), the grid lines are hidden and black.
    */
    QGridWidget(int rows, int columns, QWidget *parent);

    /*!
        Stores the display \a text and the \a data of the cell at \a row, \a column (counted from
        0). A null \a text (a default-constructed QString) makes the cell unusable: it shows nothing
        and ignores clicks; an empty but non-null text is usable. Does not repaint: call update()
        after filling the cells. The address is not checked and must lie inside the grid.
    */
    void setCell(int row, int column, QString text, QVariant data);
    /*!
        Gives the cell at \a row, \a column a shorter form of its text (the month page gives
        "Sept" for "September"). cellText() keeps the full text, which the cell shows as its
        tooltip while a shorter form is drawn. setCell() clears the shorter forms. Neither
        repaints nor checks the cell address, as setCell().
    */
    void setCellShortText(int row, int column, const QString &text);
    /*!
        Gives the cell at \a row, \a column its narrowest form (the month page gives "S" for
        "September"), drawn when not even the short forms fit. A cell without one draws its short
        form, or its text, in its place. setCell() clears it; neither repaints nor checks the cell
        address, as setCell().
    */
    void setCellNarrowText(int row, int column, const QString &text);
    /*!
        Returns the form of the cell's text that paintCell() draws in a cell \a width pixels
        wide with \a metrics. The page draws one form in all its cells: the texts where every
        usable cell's text fits, otherwise the short forms where all of them fit, otherwise the
        narrow forms, elided where even those are too wide. The cell address is not checked.
    */
    QString cellDisplayText(int row, int column, const QFontMetrics &metrics, int width);
    /*!
        Returns the text of the cell at \a row, \a column; the address must lie inside the grid.
    */
    QString cellText(int row, int column);
    /*!
        Marks the cell at \a row, \a column when \a marked is true, or takes its mark away: a
        small triangle in the cell's top trailing corner (top right, top left from right to left)
        that leaves the centred text clear. A cell without text shows no mark. Only that cell is
        repainted, and only when its mark changes; assistive technology reads "Marked" as the
        cell's description. The address is not checked, as setCell(). No cell is marked at
        first; setCell() leaves the mark alone.
    */
    void setCellMarked(int row, int column, bool marked);
    /*!
        Returns whether the cell at \a row, \a column is marked (see setCellMarked()). The
        address is not checked.
    */
    bool isCellMarked(int row, int column);
    /*!
        Returns the data of the cell at \a row, \a column; the address must lie inside the grid.
    */
    QVariant cellData(int row, int column);

    /*!
        Writes the row and column of the current cell into \a row and \a column.
    */
    void currentCell(int &row, int &column);
    /*!
        Makes the cell at \a row, \a column current, emits selectionChanged() and repaints. Nothing
        happens, and nothing is emitted, for the current cell, an unusable cell or an address
        outside the grid.
    */
    void setCurrentCell(int row, int column);
    /*!
        Emits clicked() for the current cell, as a click on it does; the cell stays current,
        so selectionChanged() is not emitted. Does nothing while the current cell has no text.
    */
    void activateCurrentCell();

    /*!
        Sets the colour of the grid lines; the default (an invalid colour) paints black. Takes
        effect at the next repaint; the call requests none.
    */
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
    /*! Returns the colour of the marks on cells that are not current, as set. */
    QColor markColor() const;
    /*!
        Sets the colour of the marks on cells that are not current to \a color and repaints; an
        invalid colour paints the palette's highlight colour.
    */
    void setMarkColor(const QColor &color);
    /*!
        Shows or hides the 1-pixel lines between and around the cells; hidden by default. The cell
        geometry follows at the next resize event, so set it before the widget is first shown. No
        repaint is requested.
    */
    void setGridVisible(bool visible);

    /*!
        Returns a size at which every cell shows its widest text with room around it, with the
        grid lines when they are visible.
    */
    QSize sizeHint() const override;
    /*!
        Returns the smallest useful size: every cell one line of the widget's font high and as
        wide, which still holds the shortened form of a text.
    */
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /*!
        Emitted when the current cell moves to another cell, by setCurrentCell() or by a click;
        read the new cell with currentCell().
    */
    void selectionChanged();
    /*!
        Emitted when the user clicks (presses and releases the left button over) the usable cell at
        \a row, \a column, also when it is current already; after selectionChanged() when the
        click moved the current cell. Clicks on unusable cells emit nothing.
    */
    void clicked(int row, int column);

protected:
    /*!
        Returns the data value of the current cell, or an invalid QVariant when the current
        cell is not usable (outside the grid, or its text is null). Reads only; emits nothing.
        The calendar pages read their selected year or month through it.
    */
    QVariant currentCellData();

    /*!
        Returns true when \a row, \a column lies inside the grid and the cell's text is not null,
        that is when the cell can become current.
    */
    bool isGridVaild(int row, int column);
    /*!
        Returns the list position of the cell at \a row, \a column, row by row: row x columns +
        column. The address is not checked.
    */
    int index(int row, int column);
    /*!
        Returns the rectangle of the cell at \a row, \a column in widget coordinates (pixels, with
        fractions), as computed at the last resize event. The address must lie inside the grid.
    */
    QRectF cellRect(int row, int column);
    /*!
        Returns the row under the widget y coordinate \a y (pixels), or -1 when \a y lies above 0 or
        below the widget's height. A grid line belongs to the cell below it; the bottom frame line
        to the last row.
    */
    int rowAt(double y) const;
    /*!
        Returns the column under the widget x coordinate \a x (pixels), or -1 when \a x lies left of
        0 or right of the widget's width. A grid line belongs to the cell right of it; the right
        frame line to the last column.
    */
    int columnAt(double x) const;

    /*!
        Notes whether the left button is held; the cell is taken at the release.
    */
    void mousePressEvent(QMouseEvent *event) override;
    /*!
        On the release of the left button after a left press: makes the usable cell under the
        pointer current and emits clicked() for it (see setCurrentCell()). Other buttons are
        ignored.
    */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        Moves the current cell with the arrow keys, Home and End (emitting selectionChanged()
        as a click would, but not clicked()), and emits clicked() for the current cell on
        Enter, Return or Space. A move onto a cell without text is refused. Other keys are
        passed on to QWidget.
    */
    void keyPressEvent(QKeyEvent *event) override;
    /*!
        Draws the grid lines in the border colour with one antialiased path, then every cell
        through paintCell(), row by row.
    */
    void paintEvent(QPaintEvent *event) override;
    /*!
        Divides the widget into equal cells, less the 1-pixel lines when they are visible, and
        caches the cell rectangles that cellRect(), hit testing and painting use.
    */
    void resizeEvent(QResizeEvent *event) override;
    /*!
        Shows the full text of a cell that draws a shorter form as the tooltip; other events
        go to QWidget::event().
    */
    bool event(QEvent *event) override;

    /*!
        Paints the cell at \a row, \a column with \a painter, after the grid lines. The base
        implementation fills the current cell black with white text and the others white with
        black text, centred in the widget's font, and a marked usable cell's mark; an unusable
        cell thus shows blank. Override it
        for another look; cellRect() gives the area.
    */
    virtual void paintCell(QPainter *painter, int row, int column);

private:
    QSizeF cellSize();
    double lineWidth() const;
    QSize gridSize(const QSize &cell) const;
    void moveCurrentCellTo(int cell);
    void paintFocusFrame(QPainter *painter);
    QString cellForm(int cell, int form) const;
    int pageForm(const QFontMetrics &metrics, int width) const;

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
    // Per cell: its short and its narrow form, empty where it has none.
    QList<QStringList> m_listCellShortTexts;
    QColor m_colorCell;
    QColor m_colorCellText;
    QColor m_colorCurrentCell;
    QColor m_colorCurrentCellText;
    QList<bool> m_listCellMarks;
    QColor m_colorMark;
};

#endif // QGRIDWIDGET_H
