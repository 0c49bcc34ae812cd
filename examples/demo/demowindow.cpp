// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "demowindow.h"

#include "democameralistpage.h"
#include "demodialogspage.h"
#include "demomonitorpage.h"
#include "demoplaybackpage.h"
#include "demosnapshotpage.h"
#include "demotablespage.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

// Builds a window in which a sidebar row selects the stacked page of the same index, and can save
// a picture of the window for each page. The constructor registers the pages through addPage(),
// whose call order fixes the row, the page index and the file name together. saveScreenshots()
// later walks those names and drives the sidebar just as a click would.
DemoWindow::DemoWindow(QWidget *parent)
    : QMainWindow(parent), m_pSidebar(new QListWidget(this)), m_pPages(new QStackedWidget(this))
{
    setWindowTitle(tr("QLumoControl demo client"));

    addPage(QStringLiteral("monitor-wall"), tr("Monitor wall"), new DemoMonitorPage);
    addPage(QStringLiteral("camera-list"), tr("Camera list"), new DemoCameraListPage);
    addPage(QStringLiteral("playback-search"), tr("Playback search"), new DemoPlaybackPage);
    addPage(QStringLiteral("snapshot-viewer"), tr("Snapshot viewer"), new DemoSnapshotPage);
    addPage(QStringLiteral("dialogs"), tr("Dialogs"), new DemoDialogsPage);
    addPage(QStringLiteral("tables"), tr("Tables"), new DemoTablesPage);

    m_pSidebar->setFixedWidth(150);
    m_pSidebar->setCurrentRow(0);
    // Row 0 was selected before this connection; the stack needs no signal for it, since it
    // already shows the first page added to it.
    connect(m_pSidebar, &QListWidget::currentRowChanged, m_pPages,
            &QStackedWidget::setCurrentIndex);

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pSidebar);
    layout->addWidget(m_pPages, 1);
    setCentralWidget(central);
}

// The three appends must stay paired, or a row would open another page or save under another name.
// The stack takes ownership of the parentless page.
void DemoWindow::addPage(const QString &name, const QString &title, QWidget *page)
{
    m_listPageNames.append(name);
    m_pSidebar->addItem(title);
    m_pPages->addWidget(page);
}

QStringList DemoWindow::pageNames() const
{
    return m_listPageNames;
}

// Stops at the first failure, leaving pictures already written; error must not be null, as
// failures write through it.
bool DemoWindow::saveScreenshots(const QString &directory, QString *error)
{
    if (!QDir().mkpath(directory)) {
        *error = tr("Cannot create the directory %1").arg(directory);
        return false;
    }
    const QDir target(directory);
    for (int i = 0; i < m_listPageNames.size(); ++i) {
        // Switches the stack through currentRowChanged, so row 1 is saved as camera-list.png.
        m_pSidebar->setCurrentRow(i);
        // Let the page lay itself out and receive its first frames before it is rendered.
        QApplication::processEvents();
        const QString file = target.filePath(m_listPageNames.at(i) + QStringLiteral(".png"));
        if (!grab().save(file, "PNG")) {
            *error = tr("Cannot write %1").arg(file);
            return false;
        }
    }
    return true;
}
