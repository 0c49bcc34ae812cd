// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef LUMOWIDGETINTERFACE_H
#define LUMOWIDGETINTERFACE_H

#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One widget class offered to Qt Designer. The collection describes each class with its
// name, header, group, tooltip and default size, and gives the function that creates it.
class LumoWidgetInterface : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    LumoWidgetInterface(const QString &className, const QString &group, const QString &toolTip,
                        const QSize &defaultSize, Factory factory, QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    QString m_strClassName;
    QString m_strGroup;
    QString m_strToolTip;
    QSize m_sizeDefault;
    Factory m_factory;
    bool m_bInitialized = false;
};

#endif // LUMOWIDGETINTERFACE_H
