// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QStyleMessageBox reference page, compiled with the tests.
#include <QStyleMessageBox>

//! [example]
// Asks before a recording is deleted; true when the user says yes.
bool confirmDelete(QWidget *parent)
{
    QStyleMessageBox box(parent);
    box.setTitle(QStyleMessageBox::tr("Delete recording"));
    box.setText(QStyleMessageBox::tr("Delete the recording of camera 3?"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    box.setDefaultButton(QDialogButtonBox::No);
    return box.exec() == QDialogButtonBox::Yes;
}
//! [example]
