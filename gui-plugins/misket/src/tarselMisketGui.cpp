#include "tarselMisketGui.h"

#include "vorn-gui-misket/misketUiAntennaIdentification.h"
#include "vorn-gui-misket/misketUiBluetoothConfiguration.h"
#include "vorn-gui-misket/misketUiEthernetConfiguration.h"
#include "vorn-gui-misket/misketUiNtripSettings.h"
#include "vorn-gui-misket/misketUiPpsConfiguration.h"
#include "vorn-gui-misket/misketUiCorrectionsReceiver.h"
#include "vorn-gui-misket/misketUiDifferentialConfiguration.h"
#include "vorn-gui-misket/misketUiExtendedNavInfo.h"
#include "vorn-gui-misket/misketUiFirmwareUpdate.h"
#include "vorn-gui-misket/misketUiNavigationMode.h"
#include "vorn-gui-misket/misketUiOutputMessages.h"
#include "vorn-gui-misket/misketUiPortConfiguration.h"
#include "vorn-gui-misket/misketUiReceiverInformation.h"
#include "vorn-gui-misket/misketUiRestart.h"
#include "vorn-gui-misket/misketUiRtkConfiguration.h"
#include "vorn-gui-misket/misketUiSettingsProfiles.h"
#include "vorn-gui-misket/misketUiSolutionControl.h"
#include "vorn-gui-misket/misketUiWebInterface.h"
#include "vorn-message-misket/remoteMisketDevice.h"

#include <vorn-common-qt/remotePort.h>
#include <vorn_common_qt_gui/qcGraphsView.h>
#include <vorn_common_qt_gui/qualityConfigWidgets.h>
#include <vorn_common_qt_gui/qualityWidgets.h>
#include <vorn_common_qt_gui/tarselPage.h>
#include <zqconfig/config.h>

#include <QMenu>

#include <functional>

namespace vorn_common_qt_gui {

using vorn_common_qt::remoteMisketDevice_t;

const char* const tarselMisketGui_t::monitorRateKey = "misket_monitor_data_rate";
const char* const tarselMisketGui_t::showDtmWarningKey = "misket_show_dtm_warning";

namespace {

// The menu: a title and how to make the page on the proxy; an empty title
// is a separator. Pages join as the family's page library gains them.
struct menuEntry_t {
    const char* title;
    std::function<QWidget*(remoteMisketDevice_t*)> make;
};

template <typename Page>
QWidget* makePage(remoteMisketDevice_t* proxy)
{
    return new Page(proxy);
}

const std::vector<menuEntry_t>& menuEntries()
{
    static const std::vector<menuEntry_t> entries = {
        {"Solution Control...", makePage<misketUiSolutionControl_t>},
        {"Corrections Receiver...", makePage<misketUiCorrectionsReceiver_t>},
        {"Output Configuration...", makePage<misketUiOutputMessages_t>},
        {"Port Configuration...", makePage<misketUiPortConfiguration_t>},
        {"1PPS Configuration...", makePage<misketUiPpsConfiguration_t>},
        {"RTK Configuration...", makePage<misketUiRtkConfiguration_t>},
        {"Differential Configuration...", makePage<misketUiDifferentialConfiguration_t>},
        {"Navigation Modes...", makePage<misketUiNavigationMode_t>},
        {"Antenna Information...", makePage<misketUiAntennaIdentification_t>},
        // Status and maintenance, and the receiver's connections.
        {"Settings Profiles...", makePage<misketUiSettingsProfiles_t>},
        {"Ethernet/WiFi Settings...", makePage<misketUiEthernetConfiguration_t>},
        {"NTRIP (WQL OTI) Settings...", makePage<misketUiNtripSettings_t>},
        {"Web Interface Settings...", makePage<misketUiWebInterface_t>},
        {"Bluetooth Settings...", makePage<misketUiBluetoothConfiguration_t>},
        {"Restart...", makePage<misketUiRestart_t>},
        {"", nullptr},
        {"Firmware Update...", makePage<misketUiFirmwareUpdate_t>},
        {"", nullptr},
        {"Receiver Information...", makePage<misketUiReceiverInformation_t>},
        {"Extended Nav Info...", makePage<misketUiExtendedNavInfo_t>},
    };
    return entries;
}

} // namespace

remoteMisketDevice_t* tarselMisketGui_t::misket() const
{
    auto* proxy = qobject_cast<remoteMisketDevice_t*>(device());
    return proxy && proxy->port() ? proxy : nullptr;
}

void tarselMisketGui_t::initUi()
{
    auto* proxy = qobject_cast<remoteMisketDevice_t*>(device());
    menu()->clear();
    pageGroup()->closeAll();
    if (!proxy)
        return;
    for (const menuEntry_t& e : menuEntries()) {
        if (!*e.title) {
            menu()->addSeparator();
            continue;
        }
        auto* page = new tarselPage_t(QString::fromLatin1(e.title), e.make(proxy), nullptr);
        menu()->addAction(pageGroup()->addPage(page));
    }
    addQualityDisplayWidget(new qualityPanel_t);
}

void tarselMisketGui_t::saveSettings(zqconfig::config_t& config)
{
    tarselDeviceGui_t::saveSettings(config);
    auto* proxy = misket();
    if (!proxy)
        return;
    const int id = portId();
    if (proxy->monitorRateValid())
        config.set(outputKey(monitorRateKey, id), proxy->monitorRate());
    config.set(outputKey(showDtmWarningKey, id), proxy->showDtmWarning());
}

void tarselMisketGui_t::loadSettings(zqconfig::config_t& config)
{
    tarselDeviceGui_t::loadSettings(config);
    auto* proxy = misket();
    if (!proxy)
        return;
    const int id = portId();
    unsigned rate = 0;
    if (config.get(outputKey(monitorRateKey, id), rate))
        proxy->setMonitorRate(rate);
    bool show = true;
    if (config.get(outputKey(showDtmWarningKey, id), show))
        proxy->setShowDtmWarning(show);
}

void tarselMisketGui_t::useDefaults()
{
    auto* proxy = misket();
    if (!proxy)
        return;
    proxy->setMonitorRate(1);
    proxy->setShowDtmWarning(true);
}

qcPanelBase_t* tarselMisketGui_t::createQcPanel() { return new qcQualityPanel_t; }

qcConfigWidgetBase_t* tarselMisketGui_t::createQcConfigWidget() { return new qcSettingsWidget_t; }

qcGraphsView_t* tarselMisketGui_t::createQcGraphsView()
{
    return new stdQcGraphsView_t(qcGraphsView_t::defaultDuration);
}

tarselDeviceGui_t* tarselMisketGuiFactory_t::createDeviceGui(QObject* parent)
{
    return new tarselMisketGui_t(parent);
}

} // namespace vorn_common_qt_gui
