// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QPopup reference page, compiled with the tests.
#include <QLabel>
#include <QPopup>
#include <QVBoxLayout>

//! [example]
// A frameless popup window with a note; the background widget takes the style sheet.
class NotePopup : public QPopup
{
public:
    explicit NotePopup(QWidget *parent = nullptr) : QPopup(parent) { init(); }

protected:
    void createUi(QWidget *background) override
    {
        auto *layout = new QVBoxLayout(background);
        layout->addWidget(new QLabel(tr("Recording paused"), background));
    }
};
//! [example]
