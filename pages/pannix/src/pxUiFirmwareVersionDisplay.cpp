/*
 * One shared macro, given the class name and the page family, supplies the code.
 */
#include "vorn-gui-pannix/pxUiFirmwareVersionDisplay.h"

#include "pxPageFamily.h"

#include "vorn-page-binding/receiverInformationCore.h"

namespace vorn_common_qt_gui {

VORN_FIRMWARE_VERSION_DISPLAY_SHELL(PXQ_N(UiFirmwareVersionDisplay_t), pxPageFamily_t)

} // namespace vorn_common_qt_gui
