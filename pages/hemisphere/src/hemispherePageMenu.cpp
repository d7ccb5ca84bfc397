#include "hemispherePageMenu.h"

#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"
#include "vorn-gui-hemisphere/hemisphereUiExtendedNavInfo.h"
#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-gui-hemisphere/hemisphereUiReceiverInformation.h"
#include "vorn-gui-hemisphere/hemisphereUiRestart.h"
#include "vorn-gui-hemisphere/hemisphereUiRtkStatus.h"
#include "vorn-gui-hemisphere/hemisphereUiSolutionControl.h"

namespace vorn_common_qt_gui {

namespace {

template <typename Page>
QWidget* makeHemispherePage(vorn_common_qt::remoteBramlet_t* proxy)
{
    return new Page(proxy);
}

} // namespace

// The settings pages, a separator, then the status pages.
const std::vector<hemispherePageEntry_t>& hemisphereTarselMenu()
{
    static const std::vector<hemispherePageEntry_t> entries = {
        {"Solution Control", "hemisphere/solution.html", makeHemispherePage<hemisphereUiSolutionControl_t>},
        {"Corrections Receiver", "hemisphere/sats.html", makeHemispherePage<hemisphereUiCorrectionsReceiver_t>},
        {"Base Station Configuration", "hemisphere/baseStation.html",
         makeHemispherePage<hemisphereUiBaseStationConfiguration_t>},
        {"Navigation Modes", "hemisphere/navModes.html", makeHemispherePage<hemisphereUiNavigationMode_t>},
        {"Restart", "hemisphere/restart.html", makeHemispherePage<hemisphereUiRestart_t>},
        {"", "", nullptr},
        {"Receiver Information", "hemisphere/receiverInformation.html",
         makeHemispherePage<hemisphereUiReceiverInformation_t>},
        {"RTK Status", "hemisphere/rtk.html", makeHemispherePage<hemisphereUiRtkStatus_t>},
        {"Extended Nav Info", "hemisphere/extendedNav.html", makeHemispherePage<hemisphereUiExtendedNavInfo_t>},
    };
    return entries;
}

const std::vector<hemispherePageEntry_t>& hemispherePelkoPages()
{
    static const std::vector<hemispherePageEntry_t> entries = {
        {"Receiver Information", "hemisphere/receiverInformation.html",
         makeHemispherePage<hemisphereUiReceiverInformation_t>},
        {"Extended Nav Info", "hemisphere/extendedNav.html", makeHemispherePage<hemisphereUiExtendedNavInfo_t>},
        {"Solution Control", "hemisphere/solution.html", makeHemispherePage<hemisphereUiSolutionControl_t>},
        {"Corrections Receiver", "hemisphere/sats.html", makeHemispherePage<hemisphereUiCorrectionsReceiver_t>},
        {"RTK Status", "hemisphere/rtk.html", makeHemispherePage<hemisphereUiRtkStatus_t>},
        {"Base Station Configuration", "hemisphere/baseStation.html",
         makeHemispherePage<hemisphereUiBaseStationConfiguration_t>},
        {"Navigation Modes", "hemisphere/navModes.html", makeHemispherePage<hemisphereUiNavigationMode_t>},
        {"Restart", "hemisphere/restart.html", makeHemispherePage<hemisphereUiRestart_t>},
    };
    return entries;
}

} // namespace vorn_common_qt_gui
