// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "democameralistpage.h"

#include "democamerasource.h"
#include "demopagenumberbar.h"
#include "demothumbnailitem.h"

#include <QGraphicsListPageLink>
#include <QGraphicsListView>
#include <QGraphicsSelectScene>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Fills four choosers and a thumbnail list, then lets the choosers steer the list. Each entry
// carries its enum value as item data and the handlers cast that data back, so an entry's position
// has no meaning. The start choices are made before the signals are connected, which is why the
// constructor ends by pushing the same state into the view itself. Later changes run through
// applyGeometry() or the selection mode handler, and the view's selectionChanged refreshes the
// label.
const QSizeF thumbnailSize(128, 96);

// Reads names and values from Qt's meta-object data, so the enum has to be registered there, for
// example with Q_ENUM. The entries show the untranslated enumerator names.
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
    // Looking the entry up by value keeps the start choice right if the enumerators are reordered.
    // The int cast matches the type that addEnumItems() stores.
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
    connect(m_pListView, &QGraphicsListView::selectionChanged, this,
            &DemoCameraListPage::showSelection);
    // The bar pages the view, and follows every change of the view's pages, a resize included.
    new QGraphicsListPageLink(m_pListView, m_pPageBar);

    // Has to name the same mode as the chooser's start entry, because that entry was selected
    // before its handler was connected.
    m_pListView->setSelectionMode(QGraphicsSelectScene::ExtendedSelection);
    applyGeometry();
    showSelection();
}

// Each source lives for one pass; the item gets a pixmap and a name made from it. The half-way
// time puts the vehicle in mid-frame: for camera 1, x = 1.0 - 0.5 * 1.18 = 0.41 with a width of
// 0.18, so it spans 0.41 to 0.59.
void DemoCameraListPage::fillList()
{
    for (int i = 1; i <= cameraCount; ++i) {
        const DemoCameraSource camera(i, QSize(160, 90));
        m_pListView->addItem(new DemoThumbnailItem(
            QPixmap::fromImage(camera.frame(camera.timeAt(0.5))), camera.name(), thumbnailSize));
    }
}

// Flow and corner go into one call, so a change of either chooser sends both again; the slot
// rereads all three boxes and needs no index from the signal.
void DemoCameraListPage::applyGeometry()
{
    m_pListView->setOrientation(Qt::Orientation(m_pOrientationBox->currentData().toInt()),
                                QGraphicsListView::RectPos(m_pCornerBox->currentData().toInt()));
    m_pListView->setResizeMode(
        QGraphicsListView::ResizeMode(m_pResizeModeBox->currentData().toInt()));
}

// The total is the constant that fillList() loops to, not a count taken from the view.
void DemoCameraListPage::showSelection()
{
    const int selected = m_pListView->scene()->selectedItems().size();
    m_pSelectionLabel->setText(tr("%1 of %2 cameras selected").arg(selected).arg(cameraCount));
}
