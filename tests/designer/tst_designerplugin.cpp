// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QDir>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>

#include <utility>

// Loads the built Designer plugin as Designer does and checks every widget it offers.
class tst_DesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void offersTheWidgets();
    void widget_data();
    void widget();

private:
    QDesignerCustomWidgetInterface *find(const QString &name) const;

    // A member, so one loader and the plugin instance obtained through it serve every test
    // function.
    QPluginLoader m_loader;
    // Filled once by initTestCase() and only read afterwards; nothing here deletes these objects.
    QList<QDesignerCustomWidgetInterface *> m_listWidgets;
};

// Both the comparison in offersTheWidgets() and the rows of widget() come from this list, so a
// widget added to the plugin needs an entry here. The order is free.
static const QStringList expectedClasses = {
    QStringLiteral("QSelectCalendarWidget"),
    QStringLiteral("QCalendarTimeWidget"),
    QStringLiteral("QDateTimePointEdit"),
    QStringLiteral("QDateTimeSectionEdit"),
    QStringLiteral("QPageNumberBar"),
    QStringLiteral("QEnterSpinBox"),
    QStringLiteral("QYearWidget"),
    QStringLiteral("QMonthWidget"),
    QStringLiteral("QDayWidget"),
    QStringLiteral("QGraphicsListView"),
};

// Qt Test runs this before the other slots and skips them if it fails, so they can rely on a
// loaded plugin and a filled list.
void tst_DesignerPlugin::initTestCase()
{
    m_loader.setFileName(QStringLiteral(QLUMOCONTROL_DESIGNER_PLUGIN));
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
    // The cast gives null both when the plugin has no instance and when its root object lacks the
    // interface.
    auto *collection =
        qobject_cast<QDesignerCustomWidgetCollectionInterface *>(m_loader.instance());
    QVERIFY2(collection, "the plugin is not a custom widget collection");
    m_listWidgets = collection->customWidgets();
}

QDesignerCustomWidgetInterface *tst_DesignerPlugin::find(const QString &name) const
{
    for (QDesignerCustomWidgetInterface *widget : m_listWidgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

void tst_DesignerPlugin::offersTheWidgets()
{
    QStringList names;
    for (const QDesignerCustomWidgetInterface *widget : std::as_const(m_listWidgets))
        names.append(widget->name());
    // Sorting both lists ignores the plugin's order, while a missing, extra or duplicate name
    // still fails.
    names.sort();
    QStringList expected = expectedClasses;
    expected.sort();
    QCOMPARE(names, expected);
}

void tst_DesignerPlugin::widget_data()
{
    QTest::addColumn<QString>("className");
    // Rows come from the expected names, not from the plugin, so a widget it lacks fails in a row
    // of its own, where find() returns null.
    for (const QString &name : expectedClasses)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_DesignerPlugin::widget()
{
    QFETCH(QString, className);
    QDesignerCustomWidgetInterface *plugin = find(className);
    QVERIFY(plugin);

    QVERIFY(plugin->group().startsWith(QLatin1String("QLumoControl ")));
    QVERIFY(!plugin->toolTip().isEmpty());
    QVERIFY(!plugin->isContainer());
    QVERIFY(QDir(QStringLiteral(QLUMOCONTROL_INCLUDE_DIR)).exists(plugin->includeFile()));

    // The form template names the class and gives a usable default geometry.
    QXmlStreamReader xml(plugin->domXml());
    QString widgetClass;
    // Starts as (-1, -1), so a template without a width or height fails the size check below.
    QSize geometry;
    // A parse error also makes atEnd() true, so malformed XML ends the loop and shows up in
    // hasError().
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Only the first widget element counts; nested ones leave the class name alone.
        if (xml.name() == QLatin1String("widget") && widgetClass.isEmpty())
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
        else if (xml.name() == QLatin1String("width"))
            geometry.setWidth(xml.readElementText().toInt());
        else if (xml.name() == QLatin1String("height"))
            geometry.setHeight(xml.readElementText().toInt());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(widgetClass, className);
    QVERIFY2(geometry.width() >= 40 && geometry.height() >= 20, qPrintable(plugin->domXml()));

    // Designer creates the widget inside its form and resizes it to the default geometry.
    QWidget form;
    plugin->initialize(nullptr);
    QVERIFY(plugin->isInitialized());
    QWidget *widget = plugin->createWidget(&form);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    // A class without Q_OBJECT would report its base class's name here.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    widget->resize(geometry);
    form.resize(geometry);
    // grab() renders the widget without showing the form.
    QVERIFY(!widget->grab().isNull());
}

QTEST_MAIN(tst_DesignerPlugin)
#include "tst_designerplugin.moc"
