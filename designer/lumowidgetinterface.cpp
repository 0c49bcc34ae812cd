// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#include "lumowidgetinterface.h"

#include <QIcon>

// Answers Designer's questions about one widget class from values stored at construction. The
// class name does the most work: the header name, the XML class and the initial object name all
// derive from it. Creation is left to the stored factory, and initialize() changes nothing but a
// flag.
LumoWidgetInterface::LumoWidgetInterface(const QString &className, const QString &group,
                                         const QString &toolTip, const QSize &defaultSize,
                                         Factory factory, QObject *parent)
    : QObject(parent),
      m_strClassName(className),
      m_strGroup(group),
      m_strToolTip(toolTip),
      m_sizeDefault(defaultSize),
      m_factory(std::move(factory))
{
}

QString LumoWidgetInterface::name() const
{
    return m_strClassName;
}

QString LumoWidgetInterface::group() const
{
    return m_strGroup;
}

QString LumoWidgetInterface::toolTip() const
{
    return m_strToolTip;
}

QString LumoWidgetInterface::whatsThis() const
{
    return m_strToolTip;
}

QString LumoWidgetInterface::includeFile() const
{
    // Forms compile against the installed lowercase headers, as hand-written code does.
    return m_strClassName.toLower() + QStringLiteral(".h");
}

QIcon LumoWidgetInterface::icon() const
{
    return QIcon();
}

// False tells Designer not to accept other widgets dropped into this one as children.
bool LumoWidgetInterface::isContainer() const
{
    return false;
}

QWidget *LumoWidgetInterface::createWidget(QWidget *parent)
{
    return m_factory(parent);
}

bool LumoWidgetInterface::isInitialized() const
{
    return m_bInitialized;
}

void LumoWidgetInterface::initialize(QDesignerFormEditorInterface *core)
{
    Q_UNUSED(core)
    m_bInitialized = true;
}

QString LumoWidgetInterface::domXml() const
{
    // Drops the first letter and lowercases the second, so QYearWidget gives yearWidget; the class
    // name therefore needs its one-letter prefix.
    const QString objectName = m_strClassName.mid(1, 1).toLower() + m_strClassName.mid(2);
    // Each later arg() fills the lowest marker left, so width must come before height.
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_strClassName, objectName)
        .arg(m_sizeDefault.width())
        .arg(m_sizeDefault.height());
}
