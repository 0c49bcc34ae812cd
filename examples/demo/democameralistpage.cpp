// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democameralistpage.h"

#include "democamerasource.h"
#include "demopagenumberbar.h"
#include "demothumbnailitem.h"

#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const QSizeF thumbnailSize(128, 96);

template<typename Enum> void addEnumItems(QComboBox *box)
{
    const QMetaEnum values = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < values.keyCount(); ++i)
        box->addItem(QString::fromLatin1(values.key(i)), values.value(i));
}

} // namespace

DemoCameraListPage::DemoCameraListPage(QWidget *parent)
    : QWidget(parent),
      m_pListView(new QGraphicsListView(this)),
      m_pPageBar(new DemoPageNumberBar(this)),
      m_pSelectionModeBox(new QComboBox(this)),
      m_pOrientationBox(new QComboBox(this)),
      m_pCornerBox(new QComboBox(this)),
      m_pResizeModeBox(new QComboBox(this)),
      m_pSelectionLabel(new QLabel(this))
{
    addEnumItems<QGraphicsSelectScene::SelectionMode>(m_pSelectionModeBox);
    m_pOrientationBox->addItem(tr("Horizontal"), int(Qt::Horizontal));
    m_pOrientationBox->addItem(tr("Vertical"), int(Qt::Vertical));
    addEnumItems<QGraphicsListView::RectPos>(m_pCornerBox);
    addEnumItems<QGraphicsListView::ResizeMode>(m_pResizeModeBox);
    m_pSelectionModeBox->setCurrentIndex(
        m_pSelectionModeBox->findData(int(QGraphicsSelectScene::ExtendedSelection)));
    m_pResizeModeBox->setCurrentIndex(
        m_pResizeModeBox->findData(int(QGraphicsListView::FitToView)));

    m_pListView->setBackgroundBrush(QColor(24, 28, 34));
    m_pListView->setItemSize(thumbnailSize.width(), thumbnailSize.height());
    m_pListView->setSpacing(12, 12);
    // Used by the fixed modes: 4 per line, 3 lines, and 12 per page for the page modes.
    m_pListView->setResizeInfo(4, 3, 1, 12);
    fillList();

    auto *controls = new QHBoxLayout;
    const QList<QPair<QString, QComboBox *>> choosers = {
        { tr("Selection"), m_pSelectionModeBox },
        { tr("Flow"), m_pOrientationBox },
        { tr("From"), m_pCornerBox },
        { tr("Resize"), m_pResizeModeBox },
    };
    for (const auto &chooser : choosers) {
        controls->addWidget(new QLabel(chooser.first, this));
        controls->addWidget(chooser.second);
    }
    controls->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_pSelectionLabel);
    bottom->addWidget(m_pPageBar, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_pListView, 1);
    layout->addLayout(bottom);

    connect(m_pSelectionModeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        m_pListView->setSelectionMode(
            QGraphicsSelectScene::SelectionMode(m_pSelectionModeBox->currentData().toInt()));
    });
    for (QComboBox *box : { m_pOrientationBox, m_pCornerBox, m_pResizeModeBox })
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DemoCameraListPage::applyGeometry);
    // Bar to view: the bar's page 1 is the view's page 0.
    connect(m_pPageBar, &QPageNumberBar::pageNumEditChanged, this, [this](uint num) {
        m_pListView->gotoPage(int(num) - 1);
        showPageInBar();
    });
    connect(m_pListView, &QGraphicsListView::selectionChanged, this,
            &DemoCameraListPage::showSelection);
    // View to bar: every resize lays the view out anew, which may change the page count and
    // lower the current page.
    m_pListView->installEventFilter(this);

    m_pListView->setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    applyGeometry();
    showSelection();
}

void DemoCameraListPage::fillList()
{
    for (int i = 1; i <= cameraCount; ++i) {
        const DemoCameraSource camera(i, QSize(160, 90));
        m_pListView->addItem(new DemoThumbnailItem(
            QPixmap::fromImage(camera.frame(camera.timeAt(0.5))), camera.name(), thumbnailSize));
    }
}

bool DemoCameraListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pListView && event->type() == QEvent::Resize) {
        // The view lays itself out when it handles the event, after this filter.
        QMetaObject::invokeMethod(this, &DemoCameraListPage::showPageInBar, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void DemoCameraListPage::applyGeometry()
{
    m_pListView->setOrientation(Qt::Orientation(m_pOrientationBox->currentData().toInt()),
                                QGraphicsListView::RectPos(m_pCornerBox->currentData().toInt()));
    m_pListView->setResizeMode(
        QGraphicsListView::ResizeMode(m_pResizeModeBox->currentData().toInt()));
    showPageInBar();
}

void DemoCameraListPage::showPageInBar()
{
    // The view tells its pages but not their size: the current page's items are the ones in
    // the scene, and every page before it is full.
    const int page = m_pListView->currentPageNum();
    int first = -1;
    int shown = 0;
    for (int i = 0; i < m_pListView->count(); ++i) {
        if (m_pListView->item(i)->scene() != m_pListView->scene())
            continue;
        if (first < 0)
            first = i;
        ++shown;
    }
    const int perPage = page > 0 ? first / page : shown;
    m_pPageBar->setPageMaxItemCount(uint(qMax(perPage, 1)));
    // A layout without room for items shows no page at all.
    m_pPageBar->setRecordCount(m_pListView->pageCount() > 0 ? uint(m_pListView->count()) : 0u);
    m_pPageBar->setPageNum(uint(page + 1));
}

void DemoCameraListPage::showSelection()
{
    const int selected = m_pListView->scene()->selectedItems().size();
    m_pSelectionLabel->setText(tr("%1 of %2 cameras selected").arg(selected).arg(cameraCount));
}
