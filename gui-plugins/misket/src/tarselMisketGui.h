#ifndef GUI_PLUGINS_MISKET_TARSELMISKETGUI_H
#define GUI_PLUGINS_MISKET_TARSELMISKETGUI_H

// The misket device GUI: the misket receiver pages in the device window's
// menu, the quality panels, and the monitoring rate and DTM-warning flag
// kept per device in the application's settings file.

#include <vorn_common_qt_gui/tarselDeviceGui.h>

namespace vorn_common_qt {
class remoteMisketDevice_t;
}

namespace vorn_common_qt_gui {

class tarselMisketGui_t : public tarselDeviceGui_t {
    Q_OBJECT
public:
    explicit tarselMisketGui_t(QObject* parent) : tarselDeviceGui_t(parent) {}

    void saveSettings(zqconfig::config_t& config) override;
    void loadSettings(zqconfig::config_t& config) override;
    void useDefaults() override;
    qcPanelBase_t* createQcPanel() override;
    qcConfigWidgetBase_t* createQcConfigWidget() override;
    qcGraphsView_t* createQcGraphsView() override;

    // The settings keys, before the device's prefix.
    static const char* const monitorRateKey;
    static const char* const showDtmWarningKey;

protected:
    void initUi() override;

private:
    // The device as a misket proxy with a port, else null.
    vorn_common_qt::remoteMisketDevice_t* misket() const;
};

class tarselMisketGuiFactory_t : public QObject, public tarselDeviceGuiFactory_t {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tarselDeviceGuiFactory_iid)
    Q_INTERFACES(vorn_common_qt_gui::tarselDeviceGuiFactory_t)
public:
    tarselDeviceGui_t* createDeviceGui(QObject* parent) override;
};

} // namespace vorn_common_qt_gui

#endif
