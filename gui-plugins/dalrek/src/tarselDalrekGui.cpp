/*
 * Supplies what the shared familyDeviceGui_t template needs to serve dalrek receivers: two
 * settings keys and the table of menu pages. When the window's menu is built, initUi walks the
 * table in order and calls each entry's maker with the current proxy. The pages are therefore made
 * anew for each build, while the table itself stays the same.
 */
#include "tarselDalrekGui.h"

#include "vorn-gui-dalrek/dalrekUiAntennaIdentification.h"
#include "vorn-gui-dalrek/dalrekUiBluetoothConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiCorrectionsReceiver.h"
#include "vorn-gui-dalrek/dalrekUiDifferentialConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiEthernetConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiExtendedNavInfo.h"
#include "vorn-gui-dalrek/dalrekUiFirmwareUpdate.h"
#include "vorn-gui-dalrek/dalrekUiHardwareSettings.h"
#include "vorn-gui-dalrek/dalrekUiNavigationMode.h"
#include "vorn-gui-dalrek/dalrekUiNtripSettings.h"
#include "vorn-gui-dalrek/dalrekUiOutputMessages.h"
#include "vorn-gui-dalrek/dalrekUiPortConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiPpsConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiReceiverInformation.h"
#include "vorn-gui-dalrek/dalrekUiRestart.h"
#include "vorn-gui-dalrek/dalrekUiRtkConfiguration.h"
#include "vorn-gui-dalrek/dalrekUiSettingsProfiles.h"
#include "vorn-gui-dalrek/dalrekUiSolutionControl.h"
#include "vorn-gui-dalrek/dalrekUiWebInterface.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

namespace vorn_common_qt_gui {

using vorn_common_qt::remoteDalrekDevice_t;

// outputKey puts the device's prefix before this, so port 3 stores its rate under
// "port_3_dalrek_monitor_data_rate". With another text here, rates already saved would no longer
// be found, and loadSettings would leave the receiver's rate as it is.
const char* const dalrekGuiFamily_t::monitorRateKey = "dalrek_monitor_data_rate";
const char* const dalrekGuiFamily_t::showDtmWarningKey = "dalrek_show_dtm_warning";

// Fixes the proxy type, so that makePage<Page> names one complete function. makeMenuPage<Page>
// could not stand in the table by itself, because std::function gives nothing to deduce its Proxy
// from.
template <typename Page>
static QWidget* makePage(remoteDalrekDevice_t* proxy)
{
    return makeMenuPage<Page>(proxy);
}

// The menu in order; an empty title is a separator.
const std::vector<pageMenuEntry_t<remoteDalrekDevice_t>>& dalrekGuiFamily_t::menuEntries()
{
    // initUi reads the first character of each title before it touches the maker, so a title must
    // not be null, and a separator's empty maker is not called. The solution control page has to
    // stay first: openEveryPage looks for the elevation mask label on the first page. A page added
    // or moved here needs the same change in familyMenus.h.
    static const std::vector<pageMenuEntry_t<remoteDalrekDevice_t>> entries = {
        {"Solution Control...", makePage<dalrekUiSolutionControl_t>},
        {"Corrections Receiver...", makePage<dalrekUiCorrectionsReceiver_t>},
        {"Output Configuration...", makePage<dalrekUiOutputMessages_t>},
        {"Port Configuration...", makePage<dalrekUiPortConfiguration_t>},
        {"1PPS Configuration...", makePage<dalrekUiPpsConfiguration_t>},
        {"RTK Configuration...", makePage<dalrekUiRtkConfiguration_t>},
        {"Differential Configuration...", makePage<dalrekUiDifferentialConfiguration_t>},
        {"Navigation Modes...", makePage<dalrekUiNavigationMode_t>},
        {"Antenna Information...", makePage<dalrekUiAntennaIdentification_t>},
        {"Settings Profiles...", makePage<dalrekUiSettingsProfiles_t>},
        {"Hardware Settings...", makePage<dalrekUiHardwareSettings_t>},
        {"Ethernet Settings...", makePage<dalrekUiEthernetConfiguration_t>},
        {"NTRIP (WQL OTI) Settings...", makePage<dalrekUiNtripSettings_t>},
        {"Web Interface Settings...", makePage<dalrekUiWebInterface_t>},
        {"Bluetooth Settings...", makePage<dalrekUiBluetoothConfiguration_t>},
        {"Restart...", makePage<dalrekUiRestart_t>},
        {"", nullptr},
        {"Firmware Update...", makePage<dalrekUiFirmwareUpdate_t>},
        {"", nullptr},
        {"Receiver Information...", makePage<dalrekUiReceiverInformation_t>},
        {"Extended Nav Info...", makePage<dalrekUiExtendedNavInfo_t>},
    };
    return entries;
}

} // namespace vorn_common_qt_gui
