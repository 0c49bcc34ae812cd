// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOCAMERALISTPAGE_H
#define DEMOCAMERALISTPAGE_H

#include <QWidget>

class DemoPageNumberBar;
class QComboBox;
class QGraphicsListView;
class QLabel;

// Camera list: a few hundred camera thumbnails in a paged graphics list view, linked to a
// paging bar that pages it and follows it, with choosers for selection mode, flow, starting
// corner and resize mode.
class DemoCameraListPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cameraCount = 300;

    explicit DemoCameraListPage(QWidget *parent = nullptr);

private:
    void fillList();
    void applyGeometry();
    void showSelection();

    QGraphicsListView *m_pListView;
    DemoPageNumberBar *m_pPageBar;
    QComboBox *m_pSelectionModeBox;
    QComboBox *m_pOrientationBox;
    QComboBox *m_pCornerBox;
    QComboBox *m_pResizeModeBox;
    QLabel *m_pSelectionLabel;
};

#endif // DEMOCAMERALISTPAGE_H
