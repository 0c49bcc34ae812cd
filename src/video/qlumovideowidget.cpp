// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideowidget.h"

#include "qlumovideosource.h"

#include <QPainter>

#include <cmath>

// Shows the frames of a video source in a widget, and the source's state as text while there is no
// image. The source is told how large a frame to deliver whenever the widget is resized, shown or
// hidden. Its frameChanged signal passes the current frame to setSourceImage(), and its
// stateChanged signal refreshes the accessible name and description. paintEvent() then picks the
// base class's image drawing or the same state text that the accessible description carries.
class QLumoVideoWidgetPrivate
{
public:
    explicit QLumoVideoWidgetPrivate(QLumoVideoWidget *owner);

    void updateFrameSize();
    void showFrame();
    void showState();
    QString stateText() const;

    QLumoVideoWidget *q;
    QLumoVideoSource *m_pSource;
};

QLumoVideoWidgetPrivate::QLumoVideoWidgetPrivate(QLumoVideoWidget *owner)
    : q(owner), m_pSource(new QLumoVideoSource(owner))
{
}

void QLumoVideoWidgetPrivate::updateFrameSize()
{
    // A hidden widget asks for an empty size. The constructor's call ends here too, as a new
    // widget is not visible yet, so the first real size comes with showEvent().
    if (!q->isVisible()) {
        m_pSource->setFrameSize(QSize(0, 0));
        return;
    }
    // Device pixels, so that the painter draws the frame 1:1 at any scale factor.
    const qreal ratio = q->devicePixelRatioF();
    // Rounded, not cut: 333 wide at a ratio of 1.5 is 499.5 and becomes 500.
    m_pSource->setFrameSize(
        QSize(int(std::lround(q->width() * ratio)), int(std::lround(q->height() * ratio))));
}

void QLumoVideoWidgetPrivate::showFrame()
{
    q->setSourceImage(m_pSource->currentFrame());
}

void QLumoVideoWidgetPrivate::showState()
{
    q->setAccessibleName(QLumoVideoSource::maskedUrl(m_pSource->url()));
    q->setAccessibleDescription(stateText());
    // The state text is painted only while there is no image, so with a frame on show a new state
    // needs no repaint.
    if (q->sourceImage().isNull())
        q->update();
}

QString QLumoVideoWidgetPrivate::stateText() const
{
    switch (m_pSource->state()) {
    case QLumoVideoSource::Connecting:
        // While connecting, an error text the source already holds takes the place of the plain
        // message.
        return m_pSource->errorString().isEmpty() ? QLumoVideoWidget::tr("Connecting...")
                                                  : m_pSource->errorString();
    case QLumoVideoSource::Stalled:
        return QLumoVideoWidget::tr("Stalled");
    case QLumoVideoSource::Ended:
        return QLumoVideoWidget::tr("Ended");
    case QLumoVideoSource::Failed:
        return m_pSource->errorString();
    case QLumoVideoSource::Stopped:
    case QLumoVideoSource::Playing:
        break;
    }
    return QString();
}

QLumoVideoWidget::QLumoVideoWidget(QWidget *parent)
    : QImageDrawWidget(parent), d(std::make_unique<QLumoVideoWidgetPrivate>(this))
{
    d->updateFrameSize();
    connect(d->m_pSource, &QLumoVideoSource::frameChanged, this, [this] { d->showFrame(); });
    connect(d->m_pSource, &QLumoVideoSource::stateChanged, this, [this] { d->showState(); });
}

QLumoVideoWidget::~QLumoVideoWidget()
{
    // The source goes first, while the widget it hands frames to is whole.
    delete d->m_pSource;
}

QLumoVideoSource *QLumoVideoWidget::source() const
{
    return d->m_pSource;
}

void QLumoVideoWidget::play(const QString &url)
{
    d->m_pSource->setUrl(url);
    d->m_pSource->start();
}

QSize QLumoVideoWidget::sizeHint() const
{
    return QWidget::sizeHint();
}

QSize QLumoVideoWidget::minimumSizeHint() const
{
    return QWidget::minimumSizeHint();
}

void QLumoVideoWidget::paintEvent(QPaintEvent *event)
{
    if (!sourceImage().isNull()) {
        QImageDrawWidget::paintEvent(event);
        return;
    }
    const QString text = d->stateText();
    // Stopped and Playing have no text, which leaves the area without a message.
    if (text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void QLumoVideoWidget::resizeEvent(QResizeEvent *event)
{
    d->updateFrameSize();
    QImageDrawWidget::resizeEvent(event);
}

void QLumoVideoWidget::showEvent(QShowEvent *event)
{
    d->updateFrameSize();
    QImageDrawWidget::showEvent(event);
}

void QLumoVideoWidget::hideEvent(QHideEvent *event)
{
    d->updateFrameSize();
    QImageDrawWidget::hideEvent(event);
}

void QLumoVideoWidget::paintOverlay(QPainter *) { }
