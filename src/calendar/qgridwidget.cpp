// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qgridwidget.h"

#include "calendar/qcalendarmarks_p.h"
#include "calendar/qgridwidgetaccessible_p.h"
#include "qlumoeventpos_p.h"
#include "qlumofocus_p.h"
#include "qlumogridlines_p.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <cmath>

namespace {

// Maps a coordinate to a row or column: -1 outside [0, extent], otherwise the cell whose
// leading grid line or body contains it, clamped to the last cell for the trailing frame line.
// The clamp is done in double precision so that no out-of-range value is converted to int.
int cellIndexAt(double pos, double extent, double step, int count)
{
    // Both ends of the extent count as inside, so a hit on the closing edge still finds a cell.
    // With extent 101, step 25 and 4 cells, 50 gives cell 2, and 101 gives floor(4.04) = 4,
    // clamped to 3.
    if (pos < 0.0 || pos > extent)
        return -1;
    // A widget narrower than its lines has a zero or negative step, which cannot be divided by
    // meaningfully. The negated test also catches NaN, which "step <= 0.0" would let through.
    if (!(step > 0.0))
        return 0;
    const double cell = std::floor(pos / step);
    return static_cast<int>(qBound(0.0, cell, double(count - 1)));
}

} // namespace

// Both counts are raised to at least 1 because cellSize() and moveCurrentCellTo() divide by them.
// m_nCellCount is computed from the raised members, so the class must declare those before it:
// members are initialised in declaration order.
QGridWidget::QGridWidget(int rows, int columns, QWidget *parent)
    : QWidget(parent),
      m_nRowCount(qMax(rows, 1)),
      m_nColumnCount(qMax(columns, 1)),
      m_nCellCount(m_nRowCount * m_nColumnCount),
      m_bGridVisible(false),
      m_bPressed(false),
      m_nCurrentRow(0),
      m_nCurrentColumn(0),
      m_colorCell(Qt::white),
      m_colorCellText(Qt::black),
      m_colorCurrentCell(Qt::black),
      m_colorCurrentCellText(Qt::white)
{
    m_listCells.reserve(m_nCellCount);
    m_listCellRects.reserve(m_nCellCount);
    // The four lists run in parallel, one entry per cell in the order of index(), and must keep
    // the same length. Each text starts as a null string, so no cell can be picked until setCell()
    // gives it a text.
    for (int i = 0; i < m_nCellCount; ++i) {
        m_listCells.append(qMakePair(QString(), QVariant()));
        m_listCellRects.append(QRectF());
        m_listCellShortTexts.append(QStringList({ QString(), QString() }));
        m_listCellMarks.append(false);
    }
}

void QGridWidget::setCell(int row, int column, QString text, QVariant data)
{
    QPair<QString, QVariant> &cell = m_listCells[index(row, column)];
    // QString compares null and empty as equal, but only a null text makes a cell unusable. The
    // isNull() comparison therefore reports a cell that turns usable or unusable without a visible
    // change of text.
    const bool renamed = cell.first != text || cell.first.isNull() != text.isNull();
    cell = qMakePair(text, data);
    // The shorter forms belong to the old text and are dropped with it, so setCellShortText() and
    // setCellNarrowText() must be called after setCell(). No repaint is requested here; a caller
    // that fills a page calls update() once at the end.
    m_listCellShortTexts[index(row, column)] = QStringList({ QString(), QString() });
    if (renamed)
        QGridWidgetAccessible::notifyCellText(this, row, column);
}

void QGridWidget::setCellShortText(int row, int column, const QString &text)
{
    m_listCellShortTexts[index(row, column)][0] = text;
}

void QGridWidget::setCellNarrowText(int row, int column, const QString &text)
{
    m_listCellShortTexts[index(row, column)][1] = text;
}

// Chooses the page's common form for this width, then elides the cell's own text if even that is
// too wide. Painting and the tool tip both use this result, so event() can tell from it whether
// the full text is on screen.
QString QGridWidget::cellDisplayText(int row, int column, const QFontMetrics &metrics, int width)
{
    const QString shown = cellForm(index(row, column), pageForm(metrics, width));
    return metrics.horizontalAdvance(shown) <= width
        ? shown
        : metrics.elidedText(shown, Qt::ElideRight, width);
}

// Form 0 is the text, 1 the short form, 2 the narrow form; a missing form is the one before.
QString QGridWidget::cellForm(int cell, int form) const
{
    // Form n is stored at list position n - 1, since form 0 is the cell's own text. For form 2
    // without a narrow text, the loop tries position 1, then position 0, and then falls through to
    // the full text.
    for (int i = form; i > 0; --i) {
        const QString &shorter = m_listCellShortTexts.at(cell).at(i - 1);
        if (!shorter.isEmpty())
            return shorter;
    }
    return m_listCells.at(cell).first;
}

// One form for the whole page, so that no page mixes long and short names: the longest form
// in which every usable cell fits.
int QGridWidget::pageForm(const QFontMetrics &metrics, int width) const
{
    // Only forms 0 and 1 are measured; form 2 is the answer when both fail, whether it fits or
    // not. At width 40, one name of 60 pixels moves the whole page to form 1, including names that
    // would have fitted in full.
    const int narrowest = 2;
    for (int form = 0; form < narrowest; ++form) {
        bool fits = true;
        for (int cell = 0; cell < m_nCellCount && fits; ++cell) {
            // Cells with a null text are skipped, so months outside the limits do not influence
            // the form.
            if (!m_listCells.at(cell).first.isNull())
                fits = metrics.horizontalAdvance(cellForm(cell, form)) <= width;
        }
        if (fits)
            return form;
    }
    return narrowest;
}

void QGridWidget::setCellMarked(int row, int column, bool marked)
{
    bool &mark = m_listCellMarks[index(row, column)];
    // An unchanged mark causes no repaint and no accessibility event, so a page may set all its
    // marks again at little cost.
    if (mark == marked)
        return;
    mark = marked;
    update(cellRect(row, column).toAlignedRect());
    QGridWidgetAccessible::notifyCellMark(this, row, column);
}

bool QGridWidget::isCellMarked(int row, int column)
{
    return m_listCellMarks.at(index(row, column));
}

QString QGridWidget::cellText(int row, int column)
{
    return m_listCells.at(index(row, column)).first;
}

QVariant QGridWidget::cellData(int row, int column)
{
    return m_listCells.at(index(row, column)).second;
}

void QGridWidget::currentCell(int &row, int &column)
{
    row = m_nCurrentRow;
    column = m_nCurrentColumn;
}

void QGridWidget::setCurrentCell(int row, int column)
{
    if (!isGridVaild(row, column))
        return;
    if (row == m_nCurrentRow && column == m_nCurrentColumn)
        return;
    // The new position is stored before anything is told of it, because the accessibility code
    // reads the current cell back from the grid.
    m_nCurrentRow = row;
    m_nCurrentColumn = column;
    QGridWidgetAccessible::notifyCurrentCell(this);
    update();
    // Last: a listener may delete the grid.
    Q_EMIT selectionChanged();
}

void QGridWidget::activateCurrentCell()
{
    // What a click on the current cell reports; the cell is current already.
    if (isGridVaild(m_nCurrentRow, m_nCurrentColumn))
        Q_EMIT clicked(m_nCurrentRow, m_nCurrentColumn);
}

void QGridWidget::setBorderColor(QColor color)
{
    m_colorBorder = color;
}

QColor QGridWidget::borderColor() const
{
    return m_colorBorder;
}

QColor QGridWidget::cellColor() const
{
    return m_colorCell;
}

void QGridWidget::setCellColor(const QColor &color)
{
    m_colorCell = color;
    update();
}

QColor QGridWidget::cellTextColor() const
{
    return m_colorCellText;
}

void QGridWidget::setCellTextColor(const QColor &color)
{
    m_colorCellText = color;
    update();
}

QColor QGridWidget::currentCellColor() const
{
    return m_colorCurrentCell;
}

void QGridWidget::setCurrentCellColor(const QColor &color)
{
    m_colorCurrentCell = color;
    update();
}

QColor QGridWidget::currentCellTextColor() const
{
    return m_colorCurrentCellText;
}

// This colour also draws the mark of the current cell, where the ordinary mark colour could vanish
// against the fill.
void QGridWidget::setCurrentCellTextColor(const QColor &color)
{
    m_colorCurrentCellText = color;
    update();
}

QColor QGridWidget::markColor() const
{
    return m_colorMark;
}

void QGridWidget::setMarkColor(const QColor &color)
{
    // An invalid colour is accepted and means the palette's highlight colour, which paintCell()
    // looks up at each paint.
    m_colorMark = color;
    update();
}

void QGridWidget::setGridVisible(bool visible)
{
    m_bGridVisible = visible;
}

// Gives an invalid QVariant while the current cell is unusable, which callers can convert to 0.
QVariant QGridWidget::currentCellData()
{
    return isGridVaild(m_nCurrentRow, m_nCurrentColumn) ? cellData(m_nCurrentRow, m_nCurrentColumn)
                                                        : QVariant();
}

bool QGridWidget::isGridVaild(int row, int column)
{
    // The range test comes first because cellText() indexes the list unchecked, and rowAt() and
    // columnAt() return -1 for a point outside. A cell is usable when its text is not null; an
    // empty but non-null text still counts.
    if (row < 0 || row >= m_nRowCount || column < 0 || column >= m_nColumnCount)
        return false;
    return !cellText(row, column).isNull();
}

int QGridWidget::index(int row, int column)
{
    // Cells are numbered row by row: with 4 columns, row 2, column 1 is 2 * 4 + 1 = 9. Nothing is
    // checked, so column 4 of row 0 would silently address the first cell of row 1.
    return row * m_nColumnCount + column;
}

QRectF QGridWidget::cellRect(int row, int column)
{
    return m_listCellRects.at(index(row, column));
}

int QGridWidget::rowAt(double y) const
{
    return cellIndexAt(y, height(), m_sizeCell.height() + lineWidth(), m_nRowCount);
}

int QGridWidget::columnAt(double x) const
{
    return cellIndexAt(x, width(), m_sizeCell.width() + lineWidth(), m_nColumnCount);
}

QSize QGridWidget::gridSize(const QSize &cell) const
{
    // Each cell brings one line and the frame adds a last one, the reverse of cellSize(). Three
    // columns of 20 pixels with 1-pixel lines need 3 * 21 + 1 = 64, and cellSize() gets (64 - 1) /
    // 3 - 1 = 20 back.
    const int b = qRound(lineWidth());
    return QSize(m_nColumnCount * (cell.width() + b) + b, m_nRowCount * (cell.height() + b) + b);
}

QSize QGridWidget::sizeHint() const
{
    // Measures the full texts, so that at this size pageForm() can stay with form 0.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QPair<QString, QVariant> &cell : m_listCells)
        widest = qMax(widest, metrics.horizontalAdvance(cell.first));
    const int line = metrics.height();
    return gridSize(QSize(widest + line, 2 * line));
}

QSize QGridWidget::minimumSizeHint() const
{
    // Room for about one character per cell; at this size the texts are shortened or elided.
    const int line = fontMetrics().height();
    return gridSize(QSize(line, line));
}

void QGridWidget::mousePressEvent(QMouseEvent *event)
{
    // Reads the buttons held, not the one just pressed: a right press while the left button is
    // down keeps the click alive, and a right press alone clears it.
    m_bPressed = event->buttons().testFlag(Qt::LeftButton);
}

void QGridWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bPressed || event->button() != Qt::LeftButton)
        return;
    m_bPressed = false;
    // The cell under the release counts, wherever the press was, so dragging to another cell picks
    // that one.
    const int row = rowAt(QLumoEventPos::localPos(event).y());
    const int column = columnAt(QLumoEventPos::localPos(event).x());
    if (!isGridVaild(row, column))
        return;
    // A listener of the new selection may delete the grid: then there is no click to report.
    const QPointer<QGridWidget> alive(this);
    setCurrentCell(row, column);
    if (alive)
        Q_EMIT clicked(row, column);
}

void QGridWidget::keyPressEvent(QKeyEvent *event)
{
    // The arrows move through the running cell number, so Left and Right wrap between rows: with 4
    // columns, Left from cell 4 reaches cell 3, the end of the row above. A target that is off the
    // grid or unusable is refused, not skipped.
    const int current = index(m_nCurrentRow, m_nCurrentColumn);
    switch (event->key()) {
    case Qt::Key_Left:
        moveCurrentCellTo(current - 1);
        break;
    case Qt::Key_Right:
        moveCurrentCellTo(current + 1);
        break;
    case Qt::Key_Up:
        moveCurrentCellTo(current - m_nColumnCount);
        break;
    case Qt::Key_Down:
        moveCurrentCellTo(current + m_nColumnCount);
        break;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = event->key() == Qt::Key_Home;
        const int step = home ? 1 : -1;
        // Scans inwards from the chosen end, since the outermost cells may lie outside the limits.
        // Without a usable cell the loop runs out and nothing moves.
        for (int cell = home ? 0 : m_nCellCount - 1; cell >= 0 && cell < m_nCellCount;
             cell += step) {
            if (isGridVaild(cell / m_nColumnCount, cell % m_nColumnCount)) {
                moveCurrentCellTo(cell);
                break;
            }
        }
        break;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Space:
        activateCurrentCell();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void QGridWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLumoGridLines::DeviceSnap snap(painter);
    const auto paintLines = [&] {
        snap.draw(&painter,
                  QLumoGridLines::path(m_listCellRects, QRectF(rect()), 0.5 * lineWidth(),
                                       event->region(), snap),
                  m_colorBorder);
    };
    // Lines snapped onto device pixels go after the cells, whose antialiased edges lie between
    // device pixels and would blur them again.
    if (snap.exact())
        paintLines();
    for (int row = 0; row < m_nRowCount; ++row) {
        for (int column = 0; column < m_nColumnCount; ++column)
            paintCell(&painter, row, column);
    }
    if (!snap.exact())
        paintLines();
    // Drawn last, so that neither cell fills nor grid lines cover it.
    paintFocusFrame(&painter);
}

void QGridWidget::resizeEvent(QResizeEvent *)
{
    m_sizeCell = cellSize();
    const double b = lineWidth();
    const double w = m_sizeCell.width();
    const double h = m_sizeCell.height();
    for (int row = 0; row < m_nRowCount; ++row) {
        for (int column = 0; column < m_nColumnCount; ++column) {
            // Column c has c + 1 lines and c cells before it. At width 101 with 4 columns and
            // 1-pixel lines, w is 24 and column 2 starts at 3 + 48 = 51. Painting, tool tips and
            // accessibility read the rectangles stored here.
            m_listCellRects[index(row, column)] =
                QRectF((column + 1) * b + column * w, (row + 1) * b + row * h, w, h);
        }
    }
}

void QGridWidget::paintCell(QPainter *painter, int row, int column)
{
    const QRectF rect = cellRect(row, column);
    const bool current = row == m_nCurrentRow && column == m_nCurrentColumn;
    painter->fillRect(rect, current ? m_colorCurrentCell : m_colorCell);
    painter->setPen(current ? m_colorCurrentCellText : m_colorCellText);
    const QString text = cellDisplayText(row, column, painter->fontMetrics(), int(rect.width()));
    painter->drawText(rect, Qt::AlignCenter, text);
    // A mark may be set on a cell without text; it is kept but not drawn.
    if (isCellMarked(row, column) && isGridVaild(row, column)) {
        const QColor mark =
            m_colorMark.isValid() ? m_colorMark : palette().color(QPalette::Highlight);
        QCalendarMarks::paint(painter, rect,
                              QCalendarMarks::textInk(QFontMetricsF(painter->font()), rect, text),
                              current ? m_colorCurrentCellText : mark, isRightToLeft());
    }
}

bool QGridWidget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const int row = rowAt(help->pos().y());
    const int column = columnAt(help->pos().x());
    if (isGridVaild(row, column)) {
        const QRectF rect = cellRect(row, column);
        const QString text = cellText(row, column);
        // The tool tip is for shortened or elided texts only. Otherwise the event goes on to
        // QWidget, which handles the widget's own tool tip.
        if (cellDisplayText(row, column, fontMetrics(), int(rect.width())) != text) {
            QToolTip::showText(help->globalPos(), text, this, rect.toAlignedRect());
            return true;
        }
    }
    return QWidget::event(event);
}

QSizeF QGridWidget::cellSize()
{
    const double b = lineWidth();
    // Takes off the closing line, divides, then takes off each cell's leading line. Sizes stay
    // fractional, so the cells fill the widget exactly instead of leaving a remainder at the edge.
    return QSizeF((width() - b) / m_nColumnCount - b, (height() - b) / m_nRowCount - b);
}

double QGridWidget::lineWidth() const
{
    // With the grid hidden the width is 0, and the same formulas then place the cells edge to
    // edge.
    return m_bGridVisible ? 1.0 : 0.0;
}

void QGridWidget::moveCurrentCellTo(int cell)
{
    if (cell < 0 || cell >= m_nCellCount)
        return;
    // setCurrentCell() refuses a cell without text, as a click would.
    setCurrentCell(cell / m_nColumnCount, cell % m_nColumnCount);
}

void QGridWidget::paintFocusFrame(QPainter *painter)
{
    if (!QLumoFocus::showsCue(this) || !isGridVaild(m_nCurrentRow, m_nCurrentColumn))
        return;
    const QRect cell = cellRect(m_nCurrentRow, m_nCurrentColumn).toAlignedRect();
    QLumoFocus::paintFocusFrame(painter, this, cell.adjusted(1, 1, -1, -1),
                                palette().color(backgroundRole()),
                                palette().color(QPalette::Highlight));
}
