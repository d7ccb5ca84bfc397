/*
 * Describes the misket receivers to the shared familyDeviceGui_t template, which does the work of
 * building the menu and of saving and loading settings. This side gives only data: the keys under
 * which the rate and the warning flag are kept, and an ordered table that pairs each menu title
 * with a function making its page. The table differs from dalrek's in having no hardware page and
 * in an Ethernet title that also names WiFi.
 */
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

namespace vorn_common_qt_gui {

using vorn_common_qt::remoteMisketDevice_t;

// The family word inside the key keeps misket values apart from another family's on the same port:
// port 3 gives "port_3_misket_monitor_data_rate" here and "port_3_dalrek_monitor_data_rate" there.
// saveSettings writes it once the proxy holds a valid rate.
const char* const misketGuiFamily_t::monitorRateKey = "misket_monitor_data_rate";
// Unlike the rate, the flag is written at every save made with a bound proxy that has a port.
const char* const misketGuiFamily_t::showDtmWarningKey = "misket_show_dtm_warning";

template <typename Page>
static QWidget* makePage(remoteMisketDevice_t* proxy)
{
    // The page gets no parent here. initUi ties it to the proxy with closeWithProxy and then hands
    // it to a tarselPage_t.
    return makeMenuPage<Page>(proxy);
}

// The menu in order; an empty title is a separator.
const std::vector<pageMenuEntry_t<remoteMisketDevice_t>>& misketGuiFamily_t::menuEntries()
{
    // The 20 entries give 18 pages and 2 separators. Titles are read as Latin-1, so other
    // characters would come out wrong in the menu. Their three dots are part of the text that the
    // "misket" row of familyMenus.h repeats, while openEveryPage expects the window title without
    // them.
    static const std::vector<pageMenuEntry_t<remoteMisketDevice_t>> entries = {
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
    // The table outlives the call, so initUi can loop over the reference without a copy.
    return entries;
}

} // namespace vorn_common_qt_gui
