// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QPopupBox reference page, compiled with the tests.
#include <QDropDownPopup>
#include <QLabel>
#include <QListWidget>
#include <QPopupBox>
#include <QVBoxLayout>

//! [example]
// A field that picks a camera group from a list in its drop-down.
class GroupPopup : public QDropDownPopup
{
public:
    explicit GroupPopup(QWidget *parent) : QDropDownPopup(parent) { init(); }

    QListWidget *list = nullptr;

protected:
    void createUi(QWidget *background) override
    {
        list = new QListWidget(background);
        list->addItems({ QStringLiteral("Entrances"), QStringLiteral("Parking") });
        auto *layout = new QVBoxLayout(background);
        layout->addWidget(list);
    }
};

class GroupBox : public QPopupBox
{
public:
    explicit GroupBox(QWidget *parent = nullptr) : QPopupBox(parent) { init(); }

protected:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override
    {
        auto *popup = new GroupPopup(parent);
        connect(popup->list, &QListWidget::currentTextChanged, popupLabel(), &QLabel::setText);
        return popup;
    }
};
//! [example]
