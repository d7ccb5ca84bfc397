/*
 * Lists the Hemisphere pages for two host applications, each entry holding a title, a help page, a
 * factory function and a flag. Both lists offer the same pages in a different order, and some
 * titles differ. Nothing is built when a list is fetched: a page comes into being when the caller
 * runs its factory with a proxy. The factories are instances of one template, which ties each page
 * to the life of its proxy.
 */
#include "hemispherePageMenu.h"

#include "vorn-gui-hemisphere/hemisphereUiBaseStationConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiCorrectionsReceiver.h"
#include "vorn-gui-hemisphere/hemisphereUiExtendedNavInfo.h"
#include "vorn-gui-hemisphere/hemisphereUiNavigationMode.h"
#include "vorn-gui-hemisphere/hemisphereUiOutputMessages.h"
#include "vorn-gui-hemisphere/hemisphereUiPortConfiguration.h"
#include "vorn-gui-hemisphere/hemisphereUiUsbLogging.h"
#include "vorn-gui-hemisphere/hemisphereUiReceiverInformation.h"
#include "vorn-gui-hemisphere/hemisphereUiRestart.h"
#include "vorn-gui-hemisphere/hemisphereUiRtkStatus.h"
#include "vorn-gui-hemisphere/hemisphereUiSolutionControl.h"
#include "vorn-gui-hemisphere/hemisphereUiVectorConfiguration.h"
#include "vorn-message-hemisphere/remoteBramlet.h"

#include "vorn-page-binding/proxyLifetime.h"

namespace vorn_common_qt_gui {

namespace {

// A page of either menu; it and the dialogs it opens end their work with
// the proxy.
template <typename Page>
QWidget* makeHemispherePage(vorn_common_qt::remoteBramlet_t* proxy)
{
    // The page type must be constructible from the proxy alone. Every instance of the template has
    // the same signature, which lets pages of different types sit in one table as plain function
    // pointers.
    auto* page = new Page(proxy);
    // Done before the page is returned, so no caller receives one that is not yet tied to the
    // proxy. The factory keeps no pointer to the page itself.
    closeWithProxy(page, proxy);
    return page;
}

} // namespace

// The settings pages, a separator, then the status pages.
const std::vector<hemispherePageEntry_t>& hemisphereTarselMenu()
{
    // The entry with empty texts is the separator. Its factory is null, so code walking this list
    // must test for that before calling it. The list is built at the first call and the returned
    // reference stays valid afterwards.
    static const std::vector<hemispherePageEntry_t> entries = {
        {"Solution Control", "hemisphere/solution.html", makeHemispherePage<hemisphereUiSolutionControl_t>, false},
        {"Corrections Receiver", "hemisphere/sats.html", makeHemispherePage<hemisphereUiCorrectionsReceiver_t>, false},
        {"Vector Configuration", "hemisphere/vectorConfiguration.html", makeHemispherePage<hemisphereUiVectorConfiguration_t>, true},
        {"Output Configuration", "hemisphere/output.html", makeHemispherePage<hemisphereUiOutputMessages_t>, false},
        {"Port Configuration", "hemisphere/auxPort.html", makeHemispherePage<hemisphereUiPortConfiguration_t>, false},
        {"Base Station Configuration", "hemisphere/baseStation.html", makeHemispherePage<hemisphereUiBaseStationConfiguration_t>, false},
        {"Navigation Modes", "hemisphere/navModes.html", makeHemispherePage<hemisphereUiNavigationMode_t>, false},
        {"USB Logging", "hemisphere/usbLogging.html", makeHemispherePage<hemisphereUiUsbLogging_t>, false},
        {"Restart", "hemisphere/restart.html", makeHemispherePage<hemisphereUiRestart_t>, false},
        {"", "", nullptr, false},
        {"Receiver Information", "hemisphere/receiverInformation.html", makeHemispherePage<hemisphereUiReceiverInformation_t>, false},
        {"RTK Status", "hemisphere/rtk.html", makeHemispherePage<hemisphereUiRtkStatus_t>, false},
        {"Extended Nav Info", "hemisphere/extendedNav.html", makeHemispherePage<hemisphereUiExtendedNavInfo_t>, false},
    };
    return entries;
}

const std::vector<hemispherePageEntry_t>& hemispherePelkoPages()
{
    // Has no separator, so each entry here has a factory. A page added to one list does not appear
    // in the other; it needs an entry in both, with the same help page and flag if it is to behave
    // alike.
    static const std::vector<hemispherePageEntry_t> entries = {
        {"Receiver Information", "hemisphere/receiverInformation.html", makeHemispherePage<hemisphereUiReceiverInformation_t>, false},
        {"Extended Nav Info", "hemisphere/extendedNav.html", makeHemispherePage<hemisphereUiExtendedNavInfo_t>, false},
        {"Solution Control", "hemisphere/solution.html", makeHemispherePage<hemisphereUiSolutionControl_t>, false},
        {"Vector Configuration", "hemisphere/vectorConfiguration.html", makeHemispherePage<hemisphereUiVectorConfiguration_t>, true},
        {"Corrections Receiver", "hemisphere/sats.html", makeHemispherePage<hemisphereUiCorrectionsReceiver_t>, false},
        {"Output Configuration", "hemisphere/output.html", makeHemispherePage<hemisphereUiOutputMessages_t>, false},
        {"Receiver Port Configuration", "hemisphere/auxPort.html", makeHemispherePage<hemisphereUiPortConfiguration_t>, false},
        {"RTK Status", "hemisphere/rtk.html", makeHemispherePage<hemisphereUiRtkStatus_t>, false},
        {"Base Station Configuration", "hemisphere/baseStation.html", makeHemispherePage<hemisphereUiBaseStationConfiguration_t>, false},
        {"Navigation Modes", "hemisphere/navModes.html", makeHemispherePage<hemisphereUiNavigationMode_t>, false},
        {"USB Logging", "hemisphere/usbLogging.html", makeHemispherePage<hemisphereUiUsbLogging_t>, false},
        {"Restart", "hemisphere/restart.html", makeHemispherePage<hemisphereUiRestart_t>, false},
    };
    return entries;
}

} // namespace vorn_common_qt_gui
