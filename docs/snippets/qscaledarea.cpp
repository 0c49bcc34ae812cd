// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QScaledArea reference page, compiled with the tests.
#include <QImageDrawWidget>
#include <QScaledArea>

//! [example]
// A snapshot viewer: the wheel zooms from the view size up to four times the picture size.
class Snapshot : public QImageDrawWidget
{
public:
    using QImageDrawWidget::QImageDrawWidget;

protected:
    void paintOverlay(QPainter *) override { }
};

class SnapshotViewer : public QScaledArea
{
public:
    explicit SnapshotViewer(const QImage &image, QWidget *parent = nullptr)
        : QScaledArea(parent), m_image(image)
    {
        init();
    }

protected:
    QWidget *createScaledWidget(QWidget *parent) override
    {
        auto *picture = new Snapshot(parent);
        picture->setSourceImage(m_image);
        return picture;
    }
    QSize minimumScaledSize() override
    {
        return m_image.size().scaled(viewport()->size(), Qt::KeepAspectRatio);
    }
    QSize maximumScaledSize() override { return m_image.size() * 4; }

private:
    QImage m_image;
};
//! [example]
