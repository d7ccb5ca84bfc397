#include "tarselPxGui.h"

#include "vorn-gui-pannix/pxUiDifferentialConfiguration.h"
#include "vorn-gui-pannix/pxUiNavigationMode.h"
#include "vorn-gui-pannix/pxUiOutputMessages.h"
#include "vorn-gui-pannix/pxUiPortConfiguration.h"
#include "vorn-gui-pannix/pxUiPpsConfiguration.h"
#include "vorn-gui-pannix/pxUiSolutionControl.h"
#ifdef VORN_MESSAGE_TORVEL
#include "vorn-gui-torvel/torvelUiRtkConfiguration.h"
#include "vorn-gui-torvel/torvelUiVHDInfo.h"
#endif

namespace vorn_common_qt_gui {

using proxy_t = vorn_common_qt::PXQ_PROXY;

const char* const pxGuiFamily_t::monitorRateKey = PXG_STR(PXQ_WORD) "_monitor_data_rate";
const char* const pxGuiFamily_t::showDtmWarningKey = PXG_STR(PXQ_WORD) "_show_dtm_warning";

template <typename Page>
static QWidget* makePage(proxy_t* proxy)
{
    return makeMenuPage<Page>(proxy);
}

// The menu in order; an empty title is a separator. Torvel adds its RTK
// (antenna alignment) page and the VHD heading summary.
const std::vector<pageMenuEntry_t<proxy_t>>& pxGuiFamily_t::menuEntries()
{
    static const std::vector<pageMenuEntry_t<proxy_t>> entries = {
        {"Solution Control...", makePage<PXQ_N(UiSolutionControl_t)>},
        {"Output Configuration...", makePage<PXQ_N(UiOutputMessages_t)>},
        {"Port Configuration...", makePage<PXQ_N(UiPortConfiguration_t)>},
        {"1PPS Configuration...", makePage<PXQ_N(UiPpsConfiguration_t)>},
        PXQ_TORVEL_ONLY({"RTK Configuration...", makePage<torvelUiRtkConfiguration_t>},)
        {"Differential Configuration...", makePage<PXQ_N(UiDifferentialConfiguration_t)>},
        {"Navigation Modes...", makePage<PXQ_N(UiNavigationMode_t)>},
        PXQ_TORVEL_ONLY({"", nullptr}, {"VHD Summary...", makePage<torvelUiVHDInfo_t>},)
    };
    return entries;
}

} // namespace vorn_common_qt_gui
