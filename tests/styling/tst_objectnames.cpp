// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QDateTimePointEdit>
#include <QDateTimeSectionEdit>
#include <QDropDownPopup>
#include <QMonitorWidget>
#include <QPageNumberBar>
#include <QPopupBox>
#include <QSelectCalendarWidget>
#include <QStyleMessageBox>

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// The reference's object-name page is where hosts look the names up; this checks that it lists
// exactly the names the widgets carry.
class tst_ObjectNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one of each widget, collects the names found below them and compares that set with
    // the page's in both directions.
    void referenceListsTheWidgetsNames();
    void factoryPartsKeepTheirNames();
};

namespace {

class ButtonPopup : public QDropDownPopup
{
public:
    // Called from this class's own constructor, because virtual calls made while a base
    // constructor runs would not reach the createUi() below.
    explicit ButtonPopup(QWidget *parent) : QDropDownPopup(parent) { init(); }

private:
    void createUi(QWidget *) override { }
};

// A field with a drop-down button, which the editors do not have.
class ButtonBox : public QPopupBox
{
public:
    explicit ButtonBox(QWidget *parent, const QString &buttonName = QString())
        : QPopupBox(parent), m_strButtonName(buttonName)
    {
        // Has to come after the member is set: createDropDownButton() reads the name from it.
        init();
    }

protected:
    QAbstractButton *createDropDownButton(QWidget *parent) override
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(m_strButtonName);
        return button;
    }

private:
    QDropDownPopup *createDropDownPopup(QWidget *parent) override
    {
        return new ButtonPopup(parent);
    }

    QString m_strButtonName;
};

class ToolBarCell : public QMonitorWidget
{
public:
    ToolBarCell(QWidget *parent, const QString &toolBarName = QString())
        : QMonitorWidget(parent), m_strToolBarName(toolBarName)
    {
        // As in ButtonBox, the name must be stored before init() so that createToolBar() can read
        // it.
        init();
    }

protected:
    QWidget *createToolBar(QWidget *parent) override
    {
        auto *toolBar = new QWidget(parent);
        toolBar->setObjectName(m_strToolBarName);
        return toolBar;
    }

private:
    QString m_strToolBarName;
};

// Returns an empty set when the page can't be opened, which the caller turns into a failure.
QSet<QString> referenceNames()
{
    QFile page(QStringLiteral(QLUMOCONTROL_OBJECTNAMES_PAGE));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // Only the table's first column: the example sheet below it uses the names again.
    QSet<QString> names;
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    // Matches lower-case letters and underscores only; a name with a digit in it would not be
    // picked up. The capture leaves out the backticks.
    const QRegularExpression name(QStringLiteral("`(qlumo_[a-z_]+)`"));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("| `qlumo_")))
            continue;
        // Section 0 is the empty text before the leading bar, so the first column is section 1.
        // From "| `qlumo_a`, `qlumo_b` | text |" it takes both names and ignores the text.
        auto matches = name.globalMatch(line.section(QLatin1Char('|'), 1, 1));
        while (matches.hasNext())
            names.insert(matches.next().captured(1));
    }
    return names;
}

} // namespace

void tst_ObjectNames::referenceListsTheWidgetsNames()
{
    QWidget window;
    // The window owns these widgets and deletes them when it goes out of scope.
    new QSelectCalendarWidget(&window);
    new QDateTimePointEdit(&window);
    new QDateTimeSectionEdit(&window);
    new ButtonBox(&window);
    new QPageNumberBar(&window);
    new QStyleMessageBox(&window);
    new ToolBarCell(&window);

    QSet<QString> used;
    // The search is recursive and asks for QObject, so it reaches nested parts and objects that
    // are not widgets. The set folds names that occur more than once.
    const auto objects = window.findChildren<QObject *>();
    for (const QObject *object : objects) {
        if (object->objectName().startsWith(QLatin1String("qlumo_")))
            used.insert(object->objectName());
    }
    const QSet<QString> listed = referenceNames();
    QVERIFY(!listed.isEmpty());
    // Starts from every name in use and drops the listed ones, so what remains is missing from the
    // page. The next list does the reverse.
    QStringList missing = QStringList(used.begin(), used.end());
    missing.erase(std::remove_if(missing.begin(), missing.end(),
                                 [&](const QString &n) { return listed.contains(n); }),
                  missing.end());
    QStringList unused = QStringList(listed.begin(), listed.end());
    unused.erase(std::remove_if(unused.begin(), unused.end(),
                                [&](const QString &n) { return used.contains(n); }),
                 unused.end());
    // A failed check returns at once, so names missing from the page are reported before names
    // that no widget carries.
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("not on the object-name page: ") + missing.join(' ')));
    QVERIFY2(unused.isEmpty(), qPrintable(QStringLiteral("not on a widget: ") + unused.join(' ')));
}

// A name that a host's factory method gives its button or tool bar must survive construction.
void tst_ObjectNames::factoryPartsKeepTheirNames()
{
    QWidget window;
    auto *box = new ButtonBox(&window, QStringLiteral("hostButton"));
    auto *cell = new ToolBarCell(&window, QStringLiteral("hostToolBar"));
    QVERIFY(box->findChild<QPushButton *>(QStringLiteral("hostButton")));
    QVERIFY(cell->findChild<QWidget *>(QStringLiteral("hostToolBar")));
    // Finding the host's name is not enough on its own: no other widget inside the cell may carry
    // the library's name either.
    QVERIFY(!cell->findChild<QWidget *>(QStringLiteral("qlumo_monitor_toolbar")));
}

QTEST_MAIN(tst_ObjectNames)
#include "tst_objectnames.moc"
