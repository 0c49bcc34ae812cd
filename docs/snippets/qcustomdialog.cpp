// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QCustomDialog reference page, compiled with the tests.
#include <QCustomDialog>
#include <QLabel>
#include <QVBoxLayout>

//! [example]
// A frameless dialog that the user moves by its own title bar.
class ExportDialog : public QCustomDialog
{
public:
    explicit ExportDialog(QWidget *parent = nullptr) : QCustomDialog(parent)
    {
        auto *title = new QLabel(tr("Export"), this);
        setTitleWidget(title); // dragging it moves the dialog
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(title);
        layout->addWidget(new QLabel(tr("Exporting 3 clips"), this));
        setStyleSheet(m_strCustomStyleSheet); // the host's sheet for all such dialogs
    }
};
//! [example]
