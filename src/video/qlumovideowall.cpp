// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "qlumovideowall.h"

#include "qlumovideosource.h"
#include "qlumovideosource_p.h"
#include "qlumovideowidget.h"

class QLumoVideoWallPrivate
{
public:
    QStringList m_listUrls;
};

QLumoVideoWall::QLumoVideoWall(int count, QWidget *parent)
    : QMonitorView(parent), d(std::make_unique<QLumoVideoWallPrivate>())
{
    init(count);
}

QLumoVideoWall::~QLumoVideoWall()
{
    // Every worker is told to stop before the first is waited for, so the wall goes in the time
    // of its slowest stream rather than the sum of them.
    const QList<QWidget *> cells = widgets();
    for (QWidget *cell : cells) {
        if (auto *video = qobject_cast<QLumoVideoWidget *>(cell))
            QLumoVideoSourcePrivate::get(video->source())->requestStop();
    }
}

void QLumoVideoWall::setUrls(const QStringList &urls)
{
    d->m_listUrls = urls;
    const QList<QWidget *> cells = widgets();
    for (int i = 0; i < cells.size(); ++i) {
        auto *video = qobject_cast<QLumoVideoWidget *>(cells.at(i));
        if (!video)
            continue;
        const QString url = urls.value(i);
        if (url.isEmpty()) {
            video->source()->stop();
            video->source()->setUrl(QString());
        } else {
            video->play(url);
        }
    }
}

QStringList QLumoVideoWall::urls() const
{
    return d->m_listUrls;
}

QLumoVideoWidget *QLumoVideoWall::videoWidget(int index)
{
    return qobject_cast<QLumoVideoWidget *>(widgets().value(index));
}

QWidget *QLumoVideoWall::createMonitorWidget(QWidget *parent)
{
    return new QLumoVideoWidget(parent);
}
