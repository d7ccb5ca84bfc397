#pragma once

// A device-GUI plug-in for the tests: two pages and one quality display.
#include <vorn_common_qt_gui/tarselDeviceGui.h>

#include <QObject>

namespace vorn_common_qt_gui {

class testDeviceGui_t : public tarselDeviceGui_t
{
    Q_OBJECT

public:
    explicit testDeviceGui_t(QObject *parent) : tarselDeviceGui_t(parent) {}

protected:
    void initUi() override;
};

class testDeviceGuiFactory_t : public QObject, public tarselDeviceGuiFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)

public:
    tarselDeviceGui_t *createDeviceGui(QObject *parent) override;
};

} // namespace vorn_common_qt_gui
