// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

// Forms full of date-time pickers: building a form of point and range
// editors against the same number of QDateTimeEdits with a calendar popup,
// and opening an editor's popup for the first time against the first
// opening of QDateTimeEdit's calendar.

#include "benchmemory.h"

#include <qdatetimepointedit.h>
#include <qdatetimesectionedit.h>
#include <qdaywidget.h>
#include <qdropdownpopup.h>
#include <qlumotheme.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A form as a host builds it: a container with the editors in a layout.
std::unique_ptr<QWidget> buildLibraryForm(int pointEdits, int sectionEdits)
{
    auto form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(form.get());
    for (int i = 0; i < pointEdits; ++i) {
        auto *edit = new QDateTimePointEdit(form.get());
        edit->setEditMode(6);
        layout->addWidget(edit);
    }
    for (int i = 0; i < sectionEdits; ++i) {
        auto *edit = new QDateTimeSectionEdit(form.get());
        edit->setEditMode(6);
        layout->addWidget(edit);
    }
    return form;
}

void showAndWait(QWidget *widget)
{
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

// calendarsBuilt makes the peer build every calendar at once, as the library's editors do,
// instead of at the first opening.
std::unique_ptr<QWidget> buildPeerForm(int edits, bool calendarsBuilt = false)
{
    auto form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(form.get());
    for (int i = 0; i < edits; ++i) {
        auto *edit = new QDateTimeEdit(QDateTime::currentDateTime(), form.get());
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        edit->setCalendarPopup(true);
        if (calendarsBuilt)
            edit->calendarWidget();
        layout->addWidget(edit);
    }
    return form;
}

// Where a user clicks to open QDateTimeEdit's calendar: its drop-down arrow.
QPoint arrowCentre(QDateTimeEdit *edit)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return edit->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit)
        .center();
}

} // namespace

class BenchDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void libraryForm_data() { addFormSizes(); }
    void libraryForm();
    void peerForm_data() { addFormSizes(); }
    void peerForm();
    void peerFormWithCalendars_data() { addFormSizes(); }
    void peerFormWithCalendars();
    void libraryEditors_data() { addEditorKinds(); }
    void libraryEditors();
    void libraryFormDestruction_data() { addDestructionCases(); }
    void libraryFormDestruction();
    void peerFormDestruction_data() { addDestructionCases(); }
    void peerFormDestruction();
    void libraryFirstPopup_data();
    void libraryFirstPopup();
    void peerFirstPopup();
    void libraryEditorMemory_data() { addEditorKinds(); }
    void libraryEditorMemory();
    void peerEditorMemory();
    void libraryFormMemory_data();
    void libraryFormMemory();
    void libraryFormThemed_data() { addFormSizes(); }
    void libraryFormThemed();
    // These install the shared navigation icons for the rest of the process, so they come last.
    void libraryFormSharedIcons_data() { addFormSizes(); }
    void libraryFormSharedIcons();
    void libraryEditorsSharedIcons_data() { addEditorKinds(); }
    void libraryEditorsSharedIcons();
    void libraryEditorSharedIconsMemory_data() { addEditorKinds(); }
    void libraryEditorSharedIconsMemory();

private:
    static void addFormSizes();
    static void addEditorKinds();
    static void addDestructionCases();
    static void destroyForm(std::unique_ptr<QWidget> &form);
};

void BenchDateTime::addFormSizes()
{
    QTest::addColumn<int>("editors");
    QTest::newRow("4 editors") << 4;
    QTest::newRow("40 editors") << 40;
}

// Half point editors, half range editors, as in a search form.
void BenchDateTime::libraryForm()
{
    QFETCH(int, editors);
    std::unique_ptr<QWidget> form;
    QBENCHMARK_ONCE
    {
        form = buildLibraryForm(editors / 2, editors / 2);
    }
    QCOMPARE(form->findChildren<QPopupBox *>().size(), editors);
}

void BenchDateTime::peerForm()
{
    QFETCH(int, editors);
    std::unique_ptr<QWidget> form;
    QBENCHMARK_ONCE
    {
        form = buildPeerForm(editors);
    }
    QCOMPARE(form->findChildren<QDateTimeEdit *>().size(), editors);
}

void BenchDateTime::peerFormWithCalendars()
{
    QFETCH(int, editors);
    std::unique_ptr<QWidget> form;
    QBENCHMARK_ONCE
    {
        form = buildPeerForm(editors, true);
    }
    QCOMPARE(form->findChildren<QCalendarWidget *>().size(), editors);
}

// Every new widget has a polish request posted, and a widget destroyed with one still queued
// searches the whole queue for it. The event loop delivers them all in one pass; a form
// destroyed before the loop has run pays for each of its widgets.
void BenchDateTime::addDestructionCases()
{
    QTest::addColumn<bool>("eventLoopRan");
    QTest::newRow("before the event loop ran") << false;
    QTest::newRow("after the event loop ran") << true;
}

void BenchDateTime::destroyForm(std::unique_ptr<QWidget> &form)
{
    QFETCH(bool, eventLoopRan);
    if (eventLoopRan)
        QCoreApplication::processEvents();
    QBENCHMARK_ONCE
    {
        form.reset();
    }
}

void BenchDateTime::libraryFormDestruction()
{
    std::unique_ptr<QWidget> form = buildLibraryForm(20, 20);
    destroyForm(form);
}

void BenchDateTime::peerFormDestruction()
{
    std::unique_ptr<QWidget> form = buildPeerForm(40);
    destroyForm(form);
}

void BenchDateTime::libraryFirstPopup_data()
{
    QTest::addColumn<bool>("range");
    QTest::newRow("point editor") << false;
    QTest::newRow("range editor") << true;
}

void BenchDateTime::libraryFirstPopup()
{
    QFETCH(bool, range);
    std::unique_ptr<QWidget> form = buildLibraryForm(range ? 0 : 1, range ? 1 : 0);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QPopupBox *box = form->findChild<QPopupBox *>();
    QWidget *popup = box->findChild<QDropDownPopup *>();

    QBENCHMARK_ONCE
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
    }
    popup->close();
}

void BenchDateTime::peerFirstPopup()
{
    std::unique_ptr<QWidget> form = buildPeerForm(1);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto *edit = form->findChild<QDateTimeEdit *>();
    const QPoint arrow = arrowCentre(edit);

    QBENCHMARK_ONCE
    {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, arrow);
        QCalendarWidget *calendar = edit->calendarWidget();
        QVERIFY(QTest::qWaitForWindowExposed(calendar->window()));
    }
    edit->calendarWidget()->window()->close();
}

void BenchDateTime::addEditorKinds()
{
    QTest::addColumn<bool>("range");
    QTest::newRow("point editor") << false;
    QTest::newRow("range editor") << true;
}

// Ten editors of one kind, after a first one has paid the one-time costs: a tenth of the
// figure is the cost of one editor.
void BenchDateTime::libraryEditors()
{
    QFETCH(bool, range);
    constexpr int Editors = 10;
    buildLibraryForm(range ? 0 : 1, range ? 1 : 0);
    std::unique_ptr<QWidget> form;
    QBENCHMARK_ONCE
    {
        form = buildLibraryForm(range ? 0 : Editors, range ? Editors : 0);
    }
    QCOMPARE(form->findChildren<QPopupBox *>().size(), Editors);
}

// Heap in use per editor of a form of ten, after a first form has paid the one-time costs
// (translations, style resources, caches). Run alone.
void BenchDateTime::libraryEditorMemory()
{
    QFETCH(bool, range);
    constexpr int Editors = 10;
    buildLibraryForm(range ? 0 : 1, range ? 1 : 0);
    const qint64 before = heapInUse();
    std::unique_ptr<QWidget> form = buildLibraryForm(range ? 0 : Editors, range ? Editors : 0);
    qInfo("MEMORY %s heap-bytes-per-editor %lld", range ? "range editor" : "point editor",
          (heapInUse() - before) / Editors);
}

void BenchDateTime::peerEditorMemory()
{
    constexpr int Editors = 10;
    buildPeerForm(1);
    const qint64 before = heapInUse();
    std::unique_ptr<QWidget> form = buildPeerForm(Editors);
    qInfo("MEMORY QDateTimeEdit heap-bytes-per-editor %lld", (heapInUse() - before) / Editors);
}

void BenchDateTime::libraryFormMemory_data()
{
    QTest::addColumn<bool>("themed");
    QTest::newRow("40 editors") << false;
    QTest::newRow("40 editors, themed") << true;
}

// Heap in use by a shown form of 40 editors, half of each kind, without the theme and with it,
// after a first form has paid the one-time costs. Run alone.
void BenchDateTime::libraryFormMemory()
{
    QFETCH(bool, themed);
    if (themed)
        QLumoTheme::apply();
    constexpr int Editors = 40;
    showAndWait(buildLibraryForm(1, 1).get());
    const qint64 before = heapInUse();
    std::unique_ptr<QWidget> form = buildLibraryForm(Editors / 2, Editors / 2);
    showAndWait(form.get());
    qInfo("MEMORY form of %d editors%s heap-bytes %lld", Editors, themed ? ", themed" : "",
          heapInUse() - before);
    QLumoTheme::remove();
}

// libraryForm with the theme applied.
void BenchDateTime::libraryFormThemed()
{
    QLumoTheme::apply();
    buildLibraryForm(1, 1);
    libraryForm();
    QLumoTheme::remove();
}

// The form after the host's one call for cheap calendars.
void BenchDateTime::libraryFormSharedIcons()
{
    QFETCH(int, editors);
    QDayWidget::installSharedNavigationIcons();
    buildLibraryForm(1, 0);
    std::unique_ptr<QWidget> form;
    QBENCHMARK_ONCE
    {
        form = buildLibraryForm(editors / 2, editors / 2);
    }
    QCOMPARE(form->findChildren<QPopupBox *>().size(), editors);
}

void BenchDateTime::libraryEditorsSharedIcons()
{
    QDayWidget::installSharedNavigationIcons();
    libraryEditors();
}

void BenchDateTime::libraryEditorSharedIconsMemory()
{
    QDayWidget::installSharedNavigationIcons();
    libraryEditorMemory();
}

QTEST_MAIN(BenchDateTime)
#include "bench_datetime.moc"
