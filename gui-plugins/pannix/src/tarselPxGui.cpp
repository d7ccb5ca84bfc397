/*
 * Supplies the family-specific data behind the device GUI class template: the two settings keys
 * and the ordered table of menu pages. Each entry pairs a title with a function that builds the
 * page on a given proxy, so the code that walks the table needs no page type. Page class names and
 * keys are formed by macros and VORN_MESSAGE_TORVEL picks the headers, which lets one source serve
 * both families.
 */
#include "tarselPxGui.h"

#include "vorn-gui-pannix/pxUiAntennaIdentification.h"
#include "vorn-gui-pannix/pxUiCorrectionsReceiver.h"
#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"
#include "vorn-gui-pannix/pxUiEthernetConfiguration.h"
#include "vorn-gui-pannix/pxUiExtendedNavInfo.h"
#include "vorn-gui-pannix/pxUiFirmwareUpdate.h"
#include "vorn-gui-pannix/pxUiNavigationMode.h"
#include "vorn-gui-pannix/pxUiOutputMessages.h"
#include "vorn-gui-pannix/pxUiPortConfiguration.h"
#include "vorn-gui-pannix/pxUiPpsConfiguration.h"
#include "vorn-gui-pannix/pxUiReceiverInformation.h"
#include "vorn-gui-pannix/pxUiRestart.h"
#include "vorn-gui-pannix/pxUiSettingsProfiles.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"
#include "vorn-gui-pannix/pxUiWebInterface.h"
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-gui-torvel/torvelUiRtkConfiguration.h"
#include "vorn-gui-torvel/torvelUiVHDInfo.h"
#else
#include "vorn-gui-pannix/pannixUiRtkConfiguration.h"
#endif

namespace vorn_common_qt_gui {

using proxy_t = vorn_common_qt::PXQ_PROXY;

// The word and the suffix join by literal concatenation, so PXG_STR has to yield a string literal.
// For torvel and the device prefix port_3_, the stored key is port_3_torvel_monitor_data_rate.
// Settings saved under an older spelling are no longer found once this text changes.
const char* const pxGuiFamily_t::monitorRateKey = PXG_STR(PXQ_WORD) "_monitor_data_rate";
const char* const pxGuiFamily_t::showDtmWarningKey = PXG_STR(PXQ_WORD) "_show_dtm_warning";

// Gives every page type a function of the same signature, so its address fits the table whatever
// Page is.
template <typename Page>
static QWidget* makePage(proxy_t* proxy)
{
    return makeMenuPage<Page>(proxy);
}

// The menu in order; an empty title is a separator. The RTK page is the
// family's own (torvel's sets only the antenna alignment); torvel adds the
// VHD heading summary.
const std::vector<pageMenuEntry_t<proxy_t>>& pxGuiFamily_t::menuEntries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The comma after the torvel entry sits inside the macro call, because it has to come
    // and go with that entry.
    static const std::vector<pageMenuEntry_t<proxy_t>> entries = {
        {"Solution Control...", makePage<PXQ_N(UiSolutionControl_t)>},
        {"Corrections Receiver...", makePage<PXQ_N(UiCorrectionsReceiver_t)>},
        {"Output Configuration...", makePage<PXQ_N(UiOutputMessages_t)>},
        {"Port Configuration...", makePage<PXQ_N(UiPortConfiguration_t)>},
        {"1PPS Configuration...", makePage<PXQ_N(UiPpsConfiguration_t)>},
        {"RTK Configuration...", makePage<PXQ_N(UiRtkConfiguration_t)>},
        {"Differential Configuration...", makePage<PXQ_N(UiDifferentialConfiguration_t)>},
        {"Navigation Modes...", makePage<PXQ_N(UiNavigationMode_t)>},
        {"Antenna Information...", makePage<PXQ_N(UiAntennaIdentification_t)>},
        {"Settings Profiles...", makePage<PXQ_N(UiSettingsProfiles_t)>},
        {"Ethernet Settings...", makePage<PXQ_N(UiEthernetConfiguration_t)>},
        {"Web Interface Settings...", makePage<PXQ_N(UiWebInterface_t)>},
        {"Restart...", makePage<PXQ_N(UiRestart_t)>},
        {"", nullptr},
        {"Firmware Update...", makePage<PXQ_N(UiFirmwareUpdate_t)>},
        {"", nullptr},
        {"Receiver Information...", makePage<PXQ_N(UiReceiverInformation_t)>},
        {"Extended Nav Info...", makePage<PXQ_N(UiExtendedNavInfo_t)>},
        PXQ_TORVEL_ONLY({"", nullptr}, {"VHD Summary...", makePage<torvelUiVHDInfo_t>},)
    };
    return entries;
}

} // namespace vorn_common_qt_gui
