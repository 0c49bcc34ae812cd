// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qscaledarea.h"

#include "qlumoeventpos_p.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <limits>

namespace {
constexpr int WheelNotch = 120;
constexpr qreal ZoomStepPerNotch = 0.1;
} // namespace

QScaledArea::QScaledArea(QWidget *parent)
    : QScrollArea(parent), m_pScaledWidget(nullptr), m_bScaled(false), m_bDragging(false)
{
}

QScaledArea::~QScaledArea() = default;

void QScaledArea::init()
{
    createUi();
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize QScaledArea::sizeHint() const
{
    const int line = fontMetrics().height();
    QSize hint = m_pScaledWidget ? m_pScaledWidget->sizeHint() : QSize();
    if (!hint.isValid() || hint.isEmpty())
        hint = QSize(12 * line, 8 * line);
    const int frame = 2 * frameWidth();
    return (hint + QSize(frame, frame)).boundedTo(QSize(36 * line, 24 * line));
}

void QScaledArea::createUi()
{
    m_pScaledWidget = createScaledWidget(this);
    // Widget resizing stays off: the content keeps the size the zoom gives it.
    setWidget(m_pScaledWidget);
}

int QScaledArea::compareSize(const QSize &a, const QSize &b) const
{
    if (a.width() < b.width() || a.height() < b.height())
        return -1;
    if (a.width() > b.width() || a.height() > b.height())
        return 1;
    return 0;
}

bool QScaledArea::isScaledSizeVaild(const QSize &size)
{
    return compareSize(size, minimumScaledSize()) >= 0 &&
        compareSize(size, maximumScaledSize()) <= 0;
}

void QScaledArea::resetState()
{
    m_sizeNormal = minimumScaledSize();
    setCursor(Qt::ArrowCursor);
    if (m_pScaledWidget)
        m_pScaledWidget->resize(m_sizeNormal);
    m_bScaled = false;
}

bool QScaledArea::isNeedScroll()
{
    const QScrollBar *horizontal = horizontalScrollBar();
    const QScrollBar *vertical = verticalScrollBar();
    return (horizontal && horizontal->maximum() != horizontal->minimum()) ||
        (vertical && vertical->maximum() != vertical->minimum());
}

void QScaledArea::scrollByVector(const QPoint &vector)
{
    QScrollBar *horizontal = horizontalScrollBar();
    QScrollBar *vertical = verticalScrollBar();
    horizontal->setValue(horizontal->value() - vector.x());
    vertical->setValue(vertical->value() - vector.y());
}

void QScaledArea::resizeEvent(QResizeEvent *event)
{
    m_sizeNormal = minimumScaledSize();
    if (!m_pScaledWidget)
        m_bScaled = false;
    else if (!m_bScaled)
        m_pScaledWidget->resize(m_sizeNormal);
    else if (compareSize(m_pScaledWidget->size(), m_sizeNormal) <= 0)
        resetState();
    QScrollArea::resizeEvent(event);
}

// Whole notches only: the integer division truncates towards zero, so less than a notch in
// either direction leaves the size as it is.
void QScaledArea::wheelEvent(QWheelEvent *event)
{
    zoomBy(event->angleDelta().y() / WheelNotch, QCursor::pos());
}

// The keys of image viewers and browsers: Ctrl with plus (typed with or without Shift), equals
// or minus zooms a notch about the view's centre, Ctrl+0 returns to the normal view; arrows and
// PageUp/PageDown pan, as QAbstractScrollArea moves its scroll bars.
void QScaledArea::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool control = modifiers == Qt::ControlModifier;
    int notches = 0;
    if (event->matches(QKeySequence::ZoomIn) ||
        (control && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)))
        notches = 1;
    else if (event->matches(QKeySequence::ZoomOut) || (control && event->key() == Qt::Key_Minus))
        notches = -1;

    if (notches != 0 && m_pScaledWidget) {
        zoomBy(notches, viewport()->mapToGlobal(viewport()->rect().center()));
    } else if (control && event->key() == Qt::Key_0 && m_pScaledWidget) {
        resetState();
    } else {
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void QScaledArea::zoomBy(int notches, const QPoint &anchorGlobal)
{
    if (!m_pScaledWidget)
        return;
    const QSize size = m_pScaledWidget->size();
    // A zoom out past nothing ends at nothing, and a zoom in too large for an int size is past
    // any maximum: both are settled here before the product could overflow the conversion.
    const qreal factor = qMax(0.0, 1.0 + ZoomStepPerNotch * notches);
    if (qMax(size.width(), size.height()) * factor >= std::numeric_limits<int>::max())
        return;

    const QSize target = size * factor;
    const QSize scaled = size.scaled(target, Qt::KeepAspectRatio);
    if (compareSize(scaled, m_sizeNormal) <= 0) {
        resetState();
        return;
    }
    if (compareSize(scaled, minimumScaledSize()) < 0 ||
        compareSize(scaled, maximumScaledSize()) > 0)
        return;

    // The content point under the anchor, taken to the new size, goes back under the anchor.
    QPoint anchor = m_pScaledWidget->mapFromGlobal(anchorGlobal);
    m_pScaledWidget->resize(scaled);
    anchor *= factor;
    const QPoint anchorInArea = m_pScaledWidget->mapTo(this, anchor);
    const QPoint targetInArea = mapFromGlobal(anchorGlobal);
    scrollByVector(targetInArea - anchorInArea);

    m_bScaled = true;
    setCursor(isNeedScroll() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void QScaledArea::mousePressEvent(QMouseEvent *event)
{
    if (isNeedScroll() && event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_pointLast = QLumoEventPos::globalPos(event);
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void QScaledArea::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton && m_bDragging) {
        scrollByVector(QLumoEventPos::globalPos(event) - m_pointLast);
        m_pointLast = QLumoEventPos::globalPos(event);
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void QScaledArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bDragging && event->button() == Qt::LeftButton) {
        m_bDragging = false;
        // The content may have stopped exceeding the viewport during the pan.
        setCursor(isNeedScroll() ? Qt::OpenHandCursor : Qt::ArrowCursor);
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}
