// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// The example of the QDropDownPopup reference page, compiled with the tests.
#include <QDropDownPopup>
#include <QSpinBox>
#include <QVBoxLayout>

//! [example]
// The drop-down of a speed field: it changes the value live, and Escape puts the old one back.
class SpeedPopup : public QDropDownPopup
{
public:
    explicit SpeedPopup(QWidget *parent = nullptr) : QDropDownPopup(parent) { init(); }

protected:
    void createUi(QWidget *background) override
    {
        m_pSpeed = new QSpinBox(background);
        m_pSpeed->setRange(1, 16);
        auto *layout = new QVBoxLayout(background);
        layout->addWidget(m_pSpeed);
    }
    void showEvent(QShowEvent *event) override
    {
        m_nOnOpen = m_pSpeed->value();
        QDropDownPopup::showEvent(event);
    }
    void revertValue() override { m_pSpeed->setValue(m_nOnOpen); }

private:
    QSpinBox *m_pSpeed = nullptr;
    int m_nOnOpen = 1;
};
//! [example]
