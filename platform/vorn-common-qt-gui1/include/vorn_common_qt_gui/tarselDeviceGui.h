#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtPlugin>
#include <string>

#include "vorn_common_qt_gui/qualityDisplayWidget.h"

class QMenu;

namespace zqconfig {
class config_t;
}
namespace vorn_common_qt {
class remoteDevice_t;
}

namespace vorn_common_qt_gui {

class deviceWidget_t;
class tarselPageGroup_t;
class qcPanelBase_t;
class qcConfigWidgetBase_t;
class qualityConfigWidget_t;
class deviceGraphSet_t;
class qcGraphsView_t;

// The device GUI that a device-GUI plug-in creates for one device window: the
// device's menu of pages, its page group, its device widget and its quality
// display widgets. The window hands it the device with setDevice; the base
// then runs initUi, where a subclass builds its pages.
class tarselDeviceGui_t : public QObject
{
    Q_OBJECT

public:
    explicit tarselDeviceGui_t(QObject *parent = nullptr);
    ~tarselDeviceGui_t() override;

    virtual void setDevice(vorn_common_qt::remoteDevice_t *device);
    // The base keeps the settings of the dialogs among its pages, under the
    // device's port prefix.
    virtual void saveSettings(zqconfig::config_t &config);
    virtual void loadSettings(zqconfig::config_t &config);
    virtual void useDefaults();
    // The quality-control and graph parts; the base offers none (null),
    // but for the graph set: the graphs of the figures every receiver
    // reports. The caller owns what a create operation returns.
    virtual qcPanelBase_t *createQcPanel();
    virtual qcConfigWidgetBase_t *createQcConfigWidget();
    virtual qualityConfigWidget_t *createQualityConfigWidget();
    virtual deviceGraphSet_t *createGraphSet();
    virtual qcGraphsView_t *createQcGraphsView();

    vorn_common_qt::remoteDevice_t *device() const;
    QMenu *menu() const;
    tarselPageGroup_t *pageGroup() const;
    deviceWidget_t *deviceWidget() const;
    // The widgets for the window's docks, in the order added.
    QList<qualityDisplayWidget_t *> qualityDisplayWidgets() const;
    // Takes over the widget; null is ignored.
    void addQualityDisplayWidget(qualityDisplayWidget_t *widget);

    // Made once on first use through the create operations, kept by the GUI.
    deviceGraphSet_t *graphSet();
    qcGraphsView_t *qcGraphsView();
    qcConfigWidgetBase_t *qcConfigWidget();
    qualityConfigWidget_t *qualityConfigWidget();

    // "port_<index>_" + key (negative index: the key unchanged).
    virtual std::string outputKey(const std::string &key, int index);
    // The device's port id, or -1 without device or port.
    int portId() const;

signals:
    void newDeviceColor(const QColor &color);

protected:
    // Builds the pages and the menu; run by setDevice when there is a device.
    virtual void initUi();
    // Replaces the device widget (the old one is deleted).
    void setDeviceWidget(deviceWidget_t *widget);

private:
    vorn_common_qt::remoteDevice_t *m_device = nullptr;
    QPointer<QObject> m_deviceGuard;
    QMenu *m_menu;
    tarselPageGroup_t *m_pageGroup;
    deviceWidget_t *m_deviceWidget;
    qualityWidgetList_t m_qualityWidgets;
    QPointer<QObject> m_graphSet;
    QPointer<QObject> m_qcGraphsView;
    QPointer<QObject> m_qcConfigWidget;
    QPointer<QObject> m_qualityConfigWidget;
};

// The interface of a device-GUI plug-in's root object.
class tarselDeviceGuiFactory_t
{
public:
    virtual ~tarselDeviceGuiFactory_t() = default;
    // A new device GUI with the given parent (the device window).
    virtual tarselDeviceGui_t *createDeviceGui(QObject *parent) = 0;
};

} // namespace vorn_common_qt_gui

#define tarselDeviceGuiFactory_iid "com.vorn.tarselDeviceGuiFactory/1.0"
Q_DECLARE_INTERFACE(vorn_common_qt_gui::tarselDeviceGuiFactory_t, tarselDeviceGuiFactory_iid)
