#ifndef VORN_GUI_DALREK_DALREKPAGEFAMILY_H
#define VORN_GUI_DALREK_DALREKPAGEFAMILY_H

// The dalrek family as the page cores (vorn-page-binding/*Core.h) see it:
// the proxy, the message types the pages build and read, the enumeration
// values a page acts on, and the family's tables. Each page group keeps its
// own block.

#include "dalrekPageTables.h"
#include "dalrekServicePageFamily.h"

#include "vorn-gui-dalrek/dalrekUiBasePositionDialog.h"
#include "vorn-message-dalrek/remoteDalrekDevice.h"

namespace vorn_common_qt_gui {

struct dalrekPageFamily_t : dalrekServicePageFamily_t {
    using device_t = vorn_common_qt::remoteDalrekDevice_t;
    using tables = dalrekPageTables_t;

    // Differential configuration and the base position.
    using port_t = vorn_common_qt::dalrekPort_t;
    using diffMode_t = vorn_common_qt::dalrekDiffMode_t;
    using diffConfig_t = vorn_common_qt::dalrekDiffConfig_t;
    using rtcmVersion_t = vorn_common_qt::dalrekRtcmVersion_t;
    using selfSurveyStatus_t = vorn_common_qt::dalrekSelfSurveyStatus_t;
    using basePosition_t = vorn_common_qt::dalrekBasePosition_t;
    using basePositionDialog_t = dalrekUiBasePositionDialog_t;
    // The dialog sends only a position the receiver reported or the
    // operator typed in whole, never the zeros it starts with.
    static constexpr bool basePositionMustBeKnown = true;
    static QString portName(port_t port) { return vorn_common_qt::dalrekPortName(port); }
    static bool diffModeIsBase(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsBase(mode); }
    static bool diffModeIsDynamic(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsDynamic(mode); }
    static bool diffModeIsRtkXEnabled(diffMode_t mode) { return vorn_common_qt::dalrekDiffModeIsRtkXEnabled(mode); }
};

} // namespace vorn_common_qt_gui

#endif
