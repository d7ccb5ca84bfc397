/*
 * Defines the dalrek firmware version display entirely through a shared macro, given the class and
 * page family.
 */
#include "vorn-gui-dalrek/dalrekUiFirmwareVersionDisplay.h"

#include "dalrekPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

VORN_FIRMWARE_VERSION_DISPLAY_SHELL(dalrekUiFirmwareVersionDisplay_t, dalrekPageFamily_t)

} // namespace vorn_common_qt_gui
