// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QEnterSpinBox>

#include "activewindow.h"

#include <QSignalSpy>

// Tests a spin box that tells a committed value from an edit in progress: Enter commits and emits
// valueEntered, while leaving the field restores the last committed value. init() puts the spin
// box beside a line edit that starts with the focus, so a test can move focus in, type through
// typeOver(), and move it out again. The tests set the committed value with setCurValue(), edit,
// then confirm or leave, and check both the value and the signal count.
class tst_QEnterSpinBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void construction();
    void confirmCommits_data();
    void confirmCommits();
    void leavingDiscards_data();
    void leavingDiscards();
    void confirmWithoutEditEmitsEachTime();
    void setCurValueCommitsClampedValue();
    void setCurValueReplacesEdit();
    void focusInCommitsShownValue();

private:
    // Gives the spin box the keyboard focus and types over its text.
    void typeOver(const QString &text);

    QWidget *m_pWindow = nullptr;
    QEnterSpinBox *m_pSpinBox = nullptr;
    QLineEdit *m_pOther = nullptr;
};

void tst_QEnterSpinBox::init()
{
    m_pWindow = new QWidget;
    m_pSpinBox = new QEnterSpinBox(m_pWindow);
    m_pOther = showBesideLineEdit(m_pWindow, m_pSpinBox);
    QVERIFY(m_pOther);
    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
}

void tst_QEnterSpinBox::cleanup()
{
    // The spin box is a child of the window and goes with it, so deleting it separately would be
    // wrong.
    delete m_pWindow;
    m_pWindow = nullptr;
}

void tst_QEnterSpinBox::typeOver(const QString &text)
{
    m_pSpinBox->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_pSpinBox->hasFocus());
    // Without the selection the typed digits would join the shown text: 7 typed at the end of 3
    // would give 37.
    m_pSpinBox->selectAll();
    QTest::keyClicks(m_pSpinBox, text);
}

void tst_QEnterSpinBox::construction()
{
    QEnterSpinBox spinBox;
    QCOMPARE(spinBox.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(spinBox.minimum(), 0);
    QCOMPARE(spinBox.maximum(), 99);
    QCOMPARE(spinBox.singleStep(), 1);
    QCOMPARE(spinBox.value(), 0);
    // With tracking on, value() follows the text while it is typed, which is why leavingDiscards()
    // can read 7 before anything is confirmed.
    QVERIFY(spinBox.keyboardTracking());
}

void tst_QEnterSpinBox::confirmCommits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void tst_QEnterSpinBox::confirmCommits()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    m_pSpinBox->setCurValue(3);
    QSignalSpy entered(m_pSpinBox, &QEnterSpinBox::valueEntered);

    typeOver(QStringLiteral("7"));
    // Typing has changed the value by now, but it must not count as an entry until the key press
    // below.
    QCOMPARE(entered.count(), 0);
    QTest::keyClick(m_pSpinBox, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.at(0).at(0).toInt(), 7);

    // The confirmed value survives leaving the field.
    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
    QCOMPARE(m_pSpinBox->value(), 7);
    QCOMPARE(entered.count(), 1);
}

void tst_QEnterSpinBox::leavingDiscards_data()
{
    QTest::addColumn<bool>("typeText");
    QTest::addColumn<bool>("leaveByTab");

    QTest::newRow("typed, click elsewhere") << true << false;
    QTest::newRow("typed, tab away") << true << true;
    // Stepping is an unconfirmed edit too: Up takes 3 to 4, and leaving brings back 3.
    QTest::newRow("arrow up, click elsewhere") << false << false;
}

void tst_QEnterSpinBox::leavingDiscards()
{
    QFETCH(bool, typeText);
    QFETCH(bool, leaveByTab);

    m_pSpinBox->setCurValue(3);
    QSignalSpy entered(m_pSpinBox, &QEnterSpinBox::valueEntered);

    if (typeText) {
        typeOver(QStringLiteral("7"));
        QCOMPARE(m_pSpinBox->value(), 7);
    } else {
        m_pSpinBox->setFocus();
        QTRY_VERIFY(m_pSpinBox->hasFocus());
        QTest::keyClick(m_pSpinBox, Qt::Key_Up);
        QCOMPARE(m_pSpinBox->value(), 4);
    }

    if (leaveByTab)
        QTest::keyClick(m_pSpinBox, Qt::Key_Tab);
    else
        QTest::mouseClick(m_pOther, Qt::LeftButton);
    QTRY_VERIFY(m_pOther->hasFocus());

    QCOMPARE(m_pSpinBox->value(), 3);
    // The text is checked beside the value, since a restored number with the typed 7 still on show
    // would mislead the user.
    QCOMPARE(m_pSpinBox->text(), QStringLiteral("3"));
    QCOMPARE(entered.count(), 0);
}

// Confirming reports the value even when it has not changed, so two presses on 5 give two signals.
// A receiver that cares about real changes has to compare for itself.
void tst_QEnterSpinBox::confirmWithoutEditEmitsEachTime()
{
    m_pSpinBox->setCurValue(5);
    m_pSpinBox->setFocus();
    QTRY_VERIFY(m_pSpinBox->hasFocus());
    QSignalSpy entered(m_pSpinBox, &QEnterSpinBox::valueEntered);

    QTest::keyClick(m_pSpinBox, Qt::Key_Return);
    QTest::keyClick(m_pSpinBox, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(entered.count(), 2);
    QCOMPARE(entered.at(0).at(0).toInt(), 5);
    QCOMPARE(entered.at(1).at(0).toInt(), 5);
}

void tst_QEnterSpinBox::setCurValueCommitsClampedValue()
{
    m_pSpinBox->setRange(1, 5);
    // The spies come after setRange(), because raising the minimum to 1 already moves the value
    // from 0 and would add a valueChanged. What remains is the single step from 1 to 5.
    QSignalSpy entered(m_pSpinBox, &QEnterSpinBox::valueEntered);
    QSignalSpy changed(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged));

    m_pSpinBox->setCurValue(9);
    QCOMPARE(m_pSpinBox->value(), 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(entered.count(), 0);

    // The clamped value is the committed one an unconfirmed edit falls back to.
    typeOver(QStringLiteral("2"));
    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
    QCOMPARE(m_pSpinBox->value(), 5);
    QCOMPARE(entered.count(), 0);
}

// A value set by code wins over a pending edit: 4 replaces the typed 7 at once, and leaving the
// field brings back neither 7 nor the earlier 3.
void tst_QEnterSpinBox::setCurValueReplacesEdit()
{
    m_pSpinBox->setCurValue(3);
    typeOver(QStringLiteral("7"));

    m_pSpinBox->setCurValue(4);
    QCOMPARE(m_pSpinBox->value(), 4);
    QCOMPARE(m_pSpinBox->text(), QStringLiteral("4"));

    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
    QCOMPARE(m_pSpinBox->value(), 4);
}

// The three numbers tell the outcomes apart: 2 would mean the edit was kept, 3 that gaining focus
// committed nothing, and 8 that the value shown on focus-in is the one restored.
void tst_QEnterSpinBox::focusInCommitsShownValue()
{
    m_pSpinBox->setCurValue(3);
    // A value set through the plain QSpinBox setter becomes the committed
    // one once the field gains focus.
    m_pSpinBox->setValue(8);
    typeOver(QStringLiteral("2"));

    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
    QCOMPARE(m_pSpinBox->value(), 8);
}

QTEST_MAIN(tst_QEnterSpinBox)
#include "tst_qenterspinbox.moc"
