// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QEnterSpinBox>
#include <QPageNumberBar>

#include "activewindow.h"

#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QToolButton>
#include <QTranslator>

#include <climits>

// Opens the protected accessors to the tests.
class PageNumberBar : public QPageNumberBar
{
public:
    using QPageNumberBar::gotoPageNumberSpinBox;
    using QPageNumberBar::init;
    using QPageNumberBar::pageButton;
    using QPageNumberBar::QPageNumberBar;

    // Finds a label by its place in the bar's row, so a change of layout order must be carried
    // over to the indexes below. The bar has to be built first, as layout() is null before init().
    // An index holding another kind of widget gives null through the cast.
    QLabel *label(int layoutIndex) const
    {
        return qobject_cast<QLabel *>(layout()->itemAt(layoutIndex)->widget());
    }
    QLabel *totalLabel() const { return label(1); }
    QLabel *prefixLabel() const { return label(4); }
    QLabel *pageCountLabel() const { return label(6); }
};

// A host's bar with its own buttons, built the way the constructor asks for.
class ToolButtonBar : public PageNumberBar
{
public:
    // Passing false keeps the base constructor from building the row. init() then runs from this
    // constructor's body, where the virtual createPageButton() reaches the override; called from a
    // base constructor it would reach the base version instead.
    explicit ToolButtonBar(QWidget *parent = nullptr) : PageNumberBar(parent, false) { init(); }

    // These lists are filled while init() runs in the constructor. That works because members are
    // initialised before the constructor's body starts.
    QList<PageButton> created;
    QList<QWidget *> parents;

protected:
    QAbstractButton *createPageButton(PageButton button, QWidget *parent) override
    {
        created.append(button);
        parents.append(parent);
        auto *toolButton = new QToolButton(parent);
        // The enum number as text lets buttonFactory() tell which button was made for which role.
        toolButton->setText(QString::number(button));
        return toolButton;
    }
};

// Answers for the bar's context only, and remembers every context asked for.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        contexts.insert(QString::fromLatin1(context));
        // A null string tells Qt that this translator has no entry, so texts from other contexts
        // stay as they are.
        if (qstrcmp(context, "QPageNumberBarPrivate") != 0)
            return QString();
        // The brackets mark a text that came through here: "The" becomes "<The>", which an
        // untranslated label could not show.
        return QStringLiteral("<%1>").arg(QString::fromLatin1(sourceText));
    }
    // A translator with no file loaded counts as empty by default, and installTranslator() reports
    // failure for an empty one. Saying false here lets the test's check of that result pass.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class, yet has to record the contexts it
    // sees.
    mutable QSet<QString> contexts;
};

class tst_QPageNumberBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bareBar();
    void builtBarBeforeNumbers();
    void numbers_data();
    void numbers();
    void pageRuleAcrossSetters();
    void settersEmitNothing();
    void settersBeforeInit();
    void buttons_data();
    void buttons();
    void nextUntilLastPage();
    void enteredPage_data();
    void enteredPage();
    void entryBeforeAnyNumbersIsNoMove();
    void entryInDialogMovesOnce();
    void pageCountPastIntRange();
    void pageItemCount_data();
    void pageItemCount();
    void properties();
    void buttonFactory();
    void textsUseBarPrivateContext();
    void mirrorsInRightToLeft();

private:
    void enterInField(const QString &text);

    // Owns the bar as its child; cleanup() deletes the window and the bar with it.
    QWidget *m_pWindow = nullptr;
    PageNumberBar *m_pBar = nullptr;
    QLineEdit *m_pOther = nullptr;
};

using Button = QPageNumberBar::PageButton;

// Collects the enabled flags in the order first, previous, next, last. For example, { false,
// false, true, true } is what the first of several pages gives. The loop relies on the enum values
// being consecutive, and on a built bar, since pageButton() is null before init().
static QList<bool> enabledStates(PageNumberBar *bar)
{
    QList<bool> states;
    for (int button = QPageNumberBar::FirstPageButton; button <= QPageNumberBar::LastPageButton;
         ++button)
        states.append(bar->pageButton(Button(button))->isEnabled());
    return states;
}

// Each test starts with a new bar whose numbers have not been set. That matters to the tests which
// check the state before the first setter call.
void tst_QPageNumberBar::init()
{
    m_pWindow = new QWidget;
    m_pBar = new PageNumberBar(m_pWindow);
    m_pOther = showBesideLineEdit(m_pWindow, m_pBar);
    QVERIFY(m_pOther);
}

void tst_QPageNumberBar::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

// Goes through the real key path of a user: focus, replace the text, press Return. A null string
// skips the typing and confirms what the field already shows, which is how the tests ask for an
// unedited Enter.
void tst_QPageNumberBar::enterInField(const QString &text)
{
    QSpinBox *field = m_pBar->gotoPageNumberSpinBox();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    if (!text.isNull()) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

// A bar constructed with false has no child objects and no layout until init(), and its accessors
// return null. The numbers are readable all the same, with 1 rather than 0 as the starting page
// size.
void tst_QPageNumberBar::bareBar()
{
    PageNumberBar bar(nullptr, false);
    QVERIFY(bar.children().isEmpty());
    QVERIFY(!bar.layout());
    QVERIFY(!bar.gotoPageNumberSpinBox());
    for (int button = QPageNumberBar::FirstPageButton; button <= QPageNumberBar::LastPageButton;
         ++button)
        QVERIFY(!bar.pageButton(Button(button)));
    QCOMPARE(bar.recordCount(), 0u);
    QCOMPARE(bar.pageMaxItemCount(), 1u);
    QCOMPARE(bar.pageCount(), 0u);
    QCOMPARE(bar.pageNum(), 0u);
}

void tst_QPageNumberBar::builtBarBeforeNumbers()
{
    QLayout *layout = m_pBar->layout();
    QVERIFY(qobject_cast<QHBoxLayout *>(layout));
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    // One spacer at index 0 and eight widgets after it. The label indexes 1, 4 and 6 used by the
    // accessors depend on this row.
    QCOMPARE(layout->count(), 9);

    QSpacerItem *spacer = layout->itemAt(0)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), QSize(40, 20));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    const QList<QWidget *> expectedOrder = {
        m_pBar->totalLabel(),
        m_pBar->pageButton(QPageNumberBar::FirstPageButton),
        m_pBar->pageButton(QPageNumberBar::PreviousPageButton),
        m_pBar->prefixLabel(),
        m_pBar->gotoPageNumberSpinBox(),
        m_pBar->pageCountLabel(),
        m_pBar->pageButton(QPageNumberBar::NextPageButton),
        m_pBar->pageButton(QPageNumberBar::LastPageButton),
    };
    for (int i = 0; i < expectedOrder.size(); ++i) {
        QVERIFY(expectedOrder.at(i));
        // The offset of one steps over the spacer.
        QCOMPARE(layout->itemAt(i + 1)->widget(), expectedOrder.at(i));
        QCOMPARE(expectedOrder.at(i)->parentWidget(), m_pBar);
    }
    QVERIFY(qobject_cast<QEnterSpinBox *>(m_pBar->gotoPageNumberSpinBox()));
    // The valid values run from 0 to 3, so these two lie just outside on either side and must give
    // null instead of reading past the buttons.
    QVERIFY(!m_pBar->pageButton(Button(4)));
    QVERIFY(!m_pBar->pageButton(Button(-1)));

    auto *first = qobject_cast<QPushButton *>(m_pBar->pageButton(QPageNumberBar::FirstPageButton));
    QVERIFY(first);
    // The default buttons come without text or icon, so giving them a look is left to the host.
    QVERIFY(first->text().isEmpty());
    QVERIFY(first->icon().isNull());

    // Nothing is derived until the host sets the numbers.
    QCOMPARE(m_pBar->totalLabel()->text(), QStringLiteral("Total 0"));
    QCOMPARE(m_pBar->prefixLabel()->text(), QStringLiteral("The"));
    QCOMPARE(m_pBar->pageCountLabel()->text(), QStringLiteral("/ 0 Page"));
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->minimum(), 0);
    // These are QSpinBox's own defaults, so 99 here shows that no range has been applied yet.
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->maximum(), 99);
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->value(), 0);
    // The buttons are still enabled with a page count of 0. Once a setter has stored zero records
    // they are disabled, as pageRuleAcrossSetters() checks.
    QCOMPARE(enabledStates(m_pBar), QList<bool>({ true, true, true, true }));
}

void tst_QPageNumberBar::numbers_data()
{
    QTest::addColumn<uint>("maxItems");
    QTest::addColumn<uint>("records");
    QTest::addColumn<uint>("requestedPage");
    QTest::addColumn<uint>("storedMaxItems");
    QTest::addColumn<uint>("pageCount");
    QTest::addColumn<uint>("pageNum");
    QTest::addColumn<QList<bool>>("enabled");

    // The page count rounds up: 45 records by 20 fill two pages and leave 5 for a third. A
    // requested page 0 becomes page 1 as soon as there are records.
    QTest::newRow("45 by 20, first page")
        << 20u << 45u << 0u << 20u << 3u << 1u << QList<bool>({ false, false, true, true });
    QTest::newRow("45 by 20, middle page")
        << 20u << 45u << 2u << 20u << 3u << 2u << QList<bool>({ true, true, true, true });
    QTest::newRow("45 by 20, last page")
        << 20u << 45u << 3u << 20u << 3u << 3u << QList<bool>({ true, true, false, false });
    QTest::newRow("page past the end is lowered")
        << 20u << 45u << 7u << 20u << 3u << 3u << QList<bool>({ true, true, false, false });
    // An exact division adds no empty page: 40 by 20 is 2 pages, not 3.
    QTest::newRow("40 by 20") << 20u << 40u << 0u << 20u << 2u << 1u
                              << QList<bool>({ false, false, true, true });
    QTest::newRow("3 by 1") << 1u << 3u << 0u << 1u << 3u << 1u
                            << QList<bool>({ false, false, true, true });
    // A page size of 0 is stored as 1, which keeps the page count defined: 3 records give 3 pages.
    QTest::newRow("0 per page stores 1")
        << 0u << 3u << 0u << 1u << 3u << 1u << QList<bool>({ false, false, true, true });
    // On a single page the first and last page coincide, so both pairs of buttons are disabled.
    QTest::newRow("one page") << 20u << 1u << 5u << 20u << 1u << 1u
                              << QList<bool>({ false, false, false, false });
    // Page 0 stands for "no page" and goes with a page count of 0, whatever page was asked for.
    QTest::newRow("no records") << 20u << 0u << 4u << 20u << 0u << 0u
                                << QList<bool>({ false, false, false, false });
}

void tst_QPageNumberBar::numbers()
{
    QFETCH(uint, maxItems);
    QFETCH(uint, records);
    QFETCH(uint, requestedPage);
    QFETCH(uint, storedMaxItems);
    QFETCH(uint, pageCount);
    QFETCH(uint, pageNum);
    QFETCH(QList<bool>, enabled);

    m_pBar->setPageMaxItemCount(maxItems);
    m_pBar->setRecordCount(records);
    // The page comes last because a request is limited by the page count of that moment; 7 becomes
    // 3 here only once 45 records by 20 are in place.
    m_pBar->setPageNum(requestedPage);

    QCOMPARE(m_pBar->pageMaxItemCount(), storedMaxItems);
    QCOMPARE(m_pBar->recordCount(), records);
    QCOMPARE(m_pBar->pageCount(), pageCount);
    QCOMPARE(m_pBar->pageNum(), pageNum);

    QCOMPARE(m_pBar->totalLabel()->text(), QStringLiteral("Total %1").arg(records));
    QCOMPARE(m_pBar->pageCountLabel()->text(), QStringLiteral("/ %1 Page").arg(pageCount));
    QCOMPARE(m_pBar->prefixLabel()->text(), QStringLiteral("The"));
    QSpinBox *field = m_pBar->gotoPageNumberSpinBox();
    // With pages the field starts at 1, so 0 cannot be entered. Without pages its range shrinks to
    // 0 to 0.
    QCOMPARE(field->minimum(), pageCount > 0 ? 1 : 0);
    QCOMPARE(field->maximum(), int(pageCount));
    QCOMPARE(field->value(), int(pageNum));
    QCOMPARE(enabledStates(m_pBar), enabled);
}

// Walks one bar through a chain of changes, where each step starts from the state the step before
// left behind. This covers the adjustments to the current page that a single set of numbers cannot
// show.
void tst_QPageNumberBar::pageRuleAcrossSetters()
{
    m_pBar->setPageMaxItemCount(20);
    m_pBar->setRecordCount(45);
    m_pBar->setPageNum(3);

    m_pBar->setRecordCount(0);
    QCOMPARE(m_pBar->pageCount(), 0u);
    QCOMPARE(m_pBar->pageNum(), 0u);
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->maximum(), 0);
    QCOMPARE(m_pBar->pageCountLabel()->text(), QStringLiteral("/ 0 Page"));
    QCOMPARE(enabledStates(m_pBar), QList<bool>({ false, false, false, false }));

    m_pBar->setRecordCount(45);
    // The page was 3 before the records went away. It is not remembered: coming back from none
    // starts at page 1.
    QCOMPARE(m_pBar->pageNum(), 1u);

    // More records per page: the current page is lowered to the new last page.
    m_pBar->setPageNum(3);
    m_pBar->setPageMaxItemCount(30);
    // 45 records by 30 need 2 pages, so page 3 no longer exists.
    QCOMPARE(m_pBar->pageCount(), 2u);
    QCOMPARE(m_pBar->pageNum(), 2u);
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->value(), 2);
    QCOMPARE(enabledStates(m_pBar), QList<bool>({ true, true, false, false }));

    // Fewer records per page keep the page number.
    m_pBar->setPageMaxItemCount(5);
    // 45 by 5 gives 9 pages. The number 2 stays although the page now starts at record 6 instead
    // of record 31, so the setter does not follow the records that were on show.
    QCOMPARE(m_pBar->pageCount(), 9u);
    QCOMPARE(m_pBar->pageNum(), 2u);
}

// The signal reports moves by the user, not changes by the host. That holds even where a setter
// adjusts the page by itself: 7 is lowered to 3, 50 per page lowers 3 to 1, and no records gives
// 0. A host can therefore call the setters from its own slot without being called back.
void tst_QPageNumberBar::settersEmitNothing()
{
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);
    m_pBar->setPageMaxItemCount(20);
    m_pBar->setRecordCount(45);
    m_pBar->setPageNum(2);
    m_pBar->setPageNum(7);
    m_pBar->setPageMaxItemCount(50);
    m_pBar->setRecordCount(0);
    QCOMPARE(moved.count(), 0);
}

void tst_QPageNumberBar::settersBeforeInit()
{
    PageNumberBar bar(nullptr, false);
    // The setters must work with no widgets to update. They store the numbers, and init() shows
    // them later.
    bar.setPageMaxItemCount(20);
    bar.setRecordCount(45);
    bar.setPageNum(2);
    QCOMPARE(bar.pageCount(), 3u);
    QCOMPARE(bar.pageNum(), 2u);
    QVERIFY(bar.children().isEmpty());

    bar.init();
    QCOMPARE(bar.totalLabel()->text(), QStringLiteral("Total 45"));
    QCOMPARE(bar.pageCountLabel()->text(), QStringLiteral("/ 3 Page"));
    QCOMPARE(bar.gotoPageNumberSpinBox()->minimum(), 1);
    QCOMPARE(bar.gotoPageNumberSpinBox()->maximum(), 3);
    QCOMPARE(bar.gotoPageNumberSpinBox()->value(), 2);
    QCOMPARE(enabledStates(&bar), QList<bool>({ true, true, true, true }));

    // Stored zero counts are shown as well: nothing left enabled.
    PageNumberBar empty(nullptr, false);
    // Zero is already the stored count, yet the call makes a difference: after init() the field
    // ends at 0 and the buttons are disabled, while a bar that got no numbers keeps 99 and enabled
    // buttons.
    empty.setRecordCount(0);
    empty.init();
    QCOMPARE(empty.gotoPageNumberSpinBox()->maximum(), 0);
    QCOMPARE(enabledStates(&empty), QList<bool>({ false, false, false, false }));
}

// The bar has 5 pages in these rows. Starting at 3 tells a jump to the first page from a single
// step back, and starting at 1 does the same for last and next. The start pages leave the tested
// button enabled, as a disabled one would ignore the click.
void tst_QPageNumberBar::buttons_data()
{
    QTest::addColumn<uint>("startPage");
    QTest::addColumn<int>("button");
    QTest::addColumn<uint>("newPage");

    QTest::newRow("first from 3") << 3u << int(QPageNumberBar::FirstPageButton) << 1u;
    QTest::newRow("first from 2") << 2u << int(QPageNumberBar::FirstPageButton) << 1u;
    QTest::newRow("previous from 3") << 3u << int(QPageNumberBar::PreviousPageButton) << 2u;
    QTest::newRow("next from 1") << 1u << int(QPageNumberBar::NextPageButton) << 2u;
    QTest::newRow("next from 3") << 3u << int(QPageNumberBar::NextPageButton) << 4u;
    QTest::newRow("last from 1") << 1u << int(QPageNumberBar::LastPageButton) << 5u;
    QTest::newRow("last from 4") << 4u << int(QPageNumberBar::LastPageButton) << 5u;
}

void tst_QPageNumberBar::buttons()
{
    QFETCH(uint, startPage);
    QFETCH(int, button);
    QFETCH(uint, newPage);

    m_pBar->setPageMaxItemCount(10);
    m_pBar->setRecordCount(50);
    m_pBar->setPageNum(startPage);
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);

    QTest::mouseClick(m_pBar->pageButton(Button(button)), Qt::LeftButton);
    // One click must give one signal, although the move also updates the field's value.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toUInt(), newPage);
    QCOMPARE(m_pBar->pageNum(), newPage);
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->value(), int(newPage));
}

// Starts on page 1, which setRecordCount() chose by itself, and clicks through to page 3 of 3.
void tst_QPageNumberBar::nextUntilLastPage()
{
    m_pBar->setPageMaxItemCount(20);
    m_pBar->setRecordCount(45);
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);
    QAbstractButton *next = m_pBar->pageButton(QPageNumberBar::NextPageButton);

    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0).at(0).toUInt(), 2u);
    QCOMPARE(moved.at(1).at(0).toUInt(), 3u);
    QCOMPARE(enabledStates(m_pBar), QList<bool>({ true, true, false, false }));

    // Next and last are disabled by now, and disabled buttons take no clicks, so the count stays
    // at 2.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(m_pBar->pageButton(QPageNumberBar::LastPageButton), Qt::LeftButton);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(m_pBar->pageNum(), 3u);
}

void tst_QPageNumberBar::enteredPage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("moves");

    QTest::newRow("other page") << QStringLiteral("3") << true;
    QTest::newRow("current page typed") << QStringLiteral("2") << false;
    // A null string makes enterInField() press Return without typing.
    QTest::newRow("no edit") << QString() << false;
}

// Enter in the field moves the bar just when the entered page differs from the current one. The
// field's own valueEntered comes with each confirmation, so the bar has to drop repeats itself.
void tst_QPageNumberBar::enteredPage()
{
    QFETCH(QString, typed);
    QFETCH(bool, moves);

    m_pBar->setPageMaxItemCount(20);
    m_pBar->setRecordCount(45);
    m_pBar->setPageNum(2);
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);

    enterInField(typed);
    if (moves) {
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toUInt(), 3u);
        QCOMPARE(m_pBar->pageNum(), 3u);
        QCOMPARE(enabledStates(m_pBar), QList<bool>({ true, true, false, false }));
    } else {
        QCOMPARE(moved.count(), 0);
        QCOMPARE(m_pBar->pageNum(), 2u);
    }

    // Typing alone moves nothing; leaving the field shows the page again.
    QSpinBox *field = m_pBar->gotoPageNumberSpinBox();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1"));
    m_pOther->setFocus();
    QTRY_VERIFY(m_pOther->hasFocus());
    // The typed 1 was not confirmed, so the count is the one from the entry above, and the field
    // goes back to 3 or 2, whichever page the bar is on.
    QCOMPARE(moved.count(), moves ? 1 : 0);
    QCOMPARE(field->value(), int(m_pBar->pageNum()));
}

void tst_QPageNumberBar::entryBeforeAnyNumbersIsNoMove()
{
    // The field still has QSpinBox's own range, so 5 can be entered.
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);
    enterInField(QStringLiteral("5"));
    // With no pages the bar stays at page 0, so the entered 5 leads to no change and no signal.
    // The field must drop the 5 as well, or it would show a page that does not exist.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(m_pBar->pageNum(), 0u);
    QCOMPARE(m_pBar->gotoPageNumberSpinBox()->value(), 0);
}

// Inside a dialog, push buttons become candidates for the default button that Enter triggers. If
// one of the bar's took that role, the same key press would confirm page 3 and then also click the
// button, for instance jumping on to page 1.
void tst_QPageNumberBar::entryInDialogMovesOnce()
{
    QDialog dialog;
    auto *layout = new QHBoxLayout(&dialog);
    auto *bar = new PageNumberBar(&dialog);
    layout->addWidget(bar);
    bar->setPageMaxItemCount(10);
    bar->setRecordCount(100);
    bar->setPageNum(5);
    // The dialog has to be the active window before the field can gain the keyboard focus.
    QVERIFY(showActive(&dialog));

    QSpinBox *field = bar->gotoPageNumberSpinBox();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QSignalSpy moved(bar, &QPageNumberBar::pageNumEditChanged);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3"));
    QTest::keyClick(field, Qt::Key_Return);

    // The dialog passes the Enter on to its default button: none of the bar's.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toUInt(), 3u);
    QCOMPARE(bar->pageNum(), 3u);
    // The Enter must not close the dialog either.
    QVERIFY(dialog.isVisible());
}

// Page numbers are unsigned, but a QSpinBox holds an int. With the starting page size of 1, the
// largest record count gives 4294967295 pages, while the field stops at 2147483647. The bar has to
// keep the true page and treat the field as a limited display.
void tst_QPageNumberBar::pageCountPastIntRange()
{
    m_pBar->setRecordCount(UINT_MAX);
    QCOMPARE(m_pBar->pageCount(), UINT_MAX);
    QSpinBox *field = m_pBar->gotoPageNumberSpinBox();
    QCOMPARE(field->minimum(), 1);
    QCOMPARE(field->maximum(), INT_MAX);
    QCOMPARE(m_pBar->pageCountLabel()->text(), QStringLiteral("/ 4294967295 Page"));

    // One below the last page keeps next and last enabled, so the click further down still has
    // somewhere to go.
    m_pBar->setPageNum(UINT_MAX - 1);
    QCOMPARE(m_pBar->pageNum(), UINT_MAX - 1);
    QCOMPARE(field->value(), INT_MAX);
    QCOMPARE(enabledStates(m_pBar), QList<bool>({ true, true, true, true }));

    // Confirming the unedited field is no move, although it cannot show the page.
    QSignalSpy moved(m_pBar, &QPageNumberBar::pageNumEditChanged);
    enterInField(QString());
    // The field confirms 2147483647 while the page is 4294967294. Comparing those two numbers
    // alone would look like a move and throw the user back by half the range.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(m_pBar->pageNum(), UINT_MAX - 1);

    QTest::mouseClick(m_pBar->pageButton(QPageNumberBar::LastPageButton), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toUInt(), UINT_MAX);

    // An edited field moves as usual, since 5 is within its range.
    enterInField(QStringLiteral("5"));
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(1).at(0).toUInt(), 5u);
}

// Asks for the records on a given page, not on the current one. Page 3 of 45 by 20 holds the
// remaining 45 - 40 = 5, and pages outside 1 to 3 hold none.
void tst_QPageNumberBar::pageItemCount_data()
{
    QTest::addColumn<uint>("records");
    QTest::addColumn<uint>("maxItems");
    QTest::addColumn<uint>("page");
    QTest::addColumn<uint>("count");

    QTest::newRow("45/20 page 0") << 45u << 20u << 0u << 0u;
    QTest::newRow("45/20 page 1") << 45u << 20u << 1u << 20u;
    QTest::newRow("45/20 page 2") << 45u << 20u << 2u << 20u;
    QTest::newRow("45/20 page 3") << 45u << 20u << 3u << 5u;
    QTest::newRow("45/20 page 4") << 45u << 20u << 4u << 0u;
    // A last page that is exactly full must give 20, where the plain remainder of 40 by 20 would
    // give 0.
    QTest::newRow("40/20 page 2") << 40u << 20u << 2u << 20u;
    QTest::newRow("no records page 1") << 0u << 20u << 1u << 0u;
    // The page size 0 counts as 1, so the third of 3 records is alone on page 3.
    QTest::newRow("3/0 page 3") << 3u << 0u << 3u << 1u;
}

void tst_QPageNumberBar::pageItemCount()
{
    QFETCH(uint, records);
    QFETCH(uint, maxItems);
    QFETCH(uint, page);
    QFETCH(uint, count);

    m_pBar->setRecordCount(records);
    m_pBar->setPageMaxItemCount(maxItems);
    QCOMPARE(m_pBar->pageItemCount(page), count);
}

void tst_QPageNumberBar::properties()
{
    const QMetaObject *meta = m_pBar->metaObject();
    for (const char *name : { "recordCount", "pageMaxItemCount", "pageNum", "pageCount" }) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY2(property.isValid(), name);
        QCOMPARE(property.userType(), int(QMetaType::UInt));
        // The page count is derived from the other numbers and is read-only; the other three can
        // be written.
        QCOMPARE(property.isWritable(), qstrcmp(name, "pageCount") != 0);
        // Without notify signals, a host has to read the properties again after setting them. The
        // signal pageNumEditChanged is not tied to pageNum here, in line with its silence on
        // setters.
        QVERIFY(!property.hasNotifySignal());
    }

    QVERIFY(m_pBar->setProperty("pageMaxItemCount", 20u));
    QVERIFY(m_pBar->setProperty("recordCount", 45u));
    // Writing through the property follows the same limit as the setter: 9 is accepted and stored
    // as 3.
    QVERIFY(m_pBar->setProperty("pageNum", 9u));
    QVERIFY(!m_pBar->setProperty("pageCount", 1u));
    QCOMPARE(m_pBar->property("pageCount").toUInt(), 3u);
    QCOMPARE(m_pBar->property("pageNum").toUInt(), 3u);
    QCOMPARE(m_pBar->property("recordCount").toUInt(), 45u);
    QCOMPARE(m_pBar->property("pageMaxItemCount").toUInt(), 20u);
}

void tst_QPageNumberBar::buttonFactory()
{
    ToolButtonBar bar;
    QCOMPARE(bar.created,
             QList<Button>({ QPageNumberBar::FirstPageButton, QPageNumberBar::PreviousPageButton,
                             QPageNumberBar::NextPageButton, QPageNumberBar::LastPageButton }));
    // The bar hands itself to the factory as the parent, so the buttons an override makes belong
    // to it.
    QCOMPARE(bar.parents, QList<QWidget *>({ &bar, &bar, &bar, &bar }));
    for (int button = QPageNumberBar::FirstPageButton; button <= QPageNumberBar::LastPageButton;
         ++button) {
        auto *toolButton = qobject_cast<QToolButton *>(bar.pageButton(Button(button)));
        QVERIFY(toolButton);
        QCOMPARE(toolButton->text(), QString::number(button));
    }

    // The page size is still 1, so 3 records make 3 pages. The click then shows that the bar also
    // connects and handles buttons it did not create itself.
    bar.setRecordCount(3);
    QSignalSpy moved(&bar, &QPageNumberBar::pageNumEditChanged);
    QTest::mouseClick(bar.pageButton(QPageNumberBar::LastPageButton), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(bar.pageNum(), 3u);
}

void tst_QPageNumberBar::textsUseBarPrivateContext()
{
    RecordingTranslator translator;
    // Installed before the bar is built, so that the first texts already pass through the
    // translator.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    PageNumberBar bar;
    QCOMPARE(bar.totalLabel()->text(), QStringLiteral("<Total 0>"));
    QCOMPARE(bar.prefixLabel()->text(), QStringLiteral("<The>"));
    QCOMPARE(bar.pageCountLabel()->text(), QStringLiteral("</ 0 Page>"));
    bar.setRecordCount(45);
    // The setter's new text is translated too, and the number stands inside the brackets. The page
    // count is 45 because the page size is still 1.
    QCOMPARE(bar.totalLabel()->text(), QStringLiteral("<Total 45>"));
    QCOMPARE(bar.pageCountLabel()->text(), QStringLiteral("</ 45 Page>"));

    QCoreApplication::removeTranslator(&translator);
    // Looking texts up under the public class name would miss translations filed under the private
    // one.
    QVERIFY(!translator.contexts.contains(QStringLiteral("QPageNumberBar")));
}

// In right-to-left the bar's row runs from the right, and the arrows of the paging buttons
// point along it: an icon of the host's or the theme's is drawn mirrored.
void tst_QPageNumberBar::mirrorsInRightToLeft()
{
    QPixmap arrow(16, 16);
    arrow.fill(Qt::white);
    // The left half is black and the right half white, so a mirrored drawing has its black on the
    // right. The temporary painter ends with this statement, before the pixmap is used for an
    // icon.
    QPainter(&arrow).fillRect(0, 0, 8, 16, Qt::black);
    // Averages the x positions of the pure black pixels in a picture of the button: -1 means they
    // lie to the left of the middle, 1 to the right, and 0 that none were found. RGB32 gives
    // opaque pixels, so the exact comparison with black works.
    const auto inkSide = [](QAbstractButton *button) {
        const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        qint64 sum = 0;
        qint64 count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    sum += x;
                    ++count;
                }
            }
        }
        // The check for no black pixels comes first to avoid dividing by zero, and its 0 matches
        // neither expected side.
        return count == 0 ? 0 : (sum / count < image.width() / 2 ? -1 : 1);
    };
    QMap<Qt::LayoutDirection, int> sides;
    for (Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
        PageNumberBar bar;
        // Set on the bar itself, so the result does not depend on the application's direction; the
        // child buttons inherit it.
        bar.setLayoutDirection(direction);
        QAbstractButton *first = bar.pageButton(QPageNumberBar::FirstPageButton);
        QAbstractButton *last = bar.pageButton(QPageNumberBar::LastPageButton);
        first->setIcon(QIcon(arrow));
        bar.resize(bar.sizeHint());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The row itself must turn as well: the first-page button is left of the last-page one in
        // left-to-right, and right of it otherwise.
        QCOMPARE(first->x() < last->x(), direction == Qt::LeftToRight);
        sides[direction] = inkSide(first);
    }
    // Both directions are checked, because a drawing that was mirrored in either case would pass
    // the right-to-left check alone.
    QCOMPARE(sides.value(Qt::LeftToRight), -1);
    QCOMPARE(sides.value(Qt::RightToLeft), 1);
}

QTEST_MAIN(tst_QPageNumberBar)
#include "tst_qpagenumberbar.moc"
