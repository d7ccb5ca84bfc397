/*
 * Expands the shared shell macro for the version display with the Misket family; no form class is
 * passed.
 */
#include "vorn-gui-misket/misketUiFirmwareVersionDisplay.h"

#include "misketPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

VORN_FIRMWARE_VERSION_DISPLAY_SHELL(misketUiFirmwareVersionDisplay_t, misketPageFamily_t)

} // namespace vorn_common_qt_gui
