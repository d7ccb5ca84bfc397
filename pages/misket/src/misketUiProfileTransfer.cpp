/*
 * Expands one macro into the profile dumper, loader and USB list shells for the Misket family.
 */
#include "vorn-gui-misket/misketUiProfileTransfer.h"

#include "misketPageFamily.h"
#include "ui_misketUiProfileDumpDialog.h"
#include "ui_misketUiProfileLoadDialog.h"
#include "ui_misketUiUsbProfileListDialog.h"

#include "vorn-page-binding/profileTransferShells.h"

namespace vorn_common_qt_gui {

// Classes and forms are matched by position, dumper, loader, then list, so a new order in one
// group must be repeated in the other.
VORN_PROFILE_TRANSFER_SHELLS(misketUiProfileDumper_t, misketUiProfileLoader_t, misketUiUsbProfileListDialog_t,
                             misketPageFamily_t, Ui_misketUiProfileDumpDialog, Ui_misketUiProfileLoadDialog,
                             Ui_misketUiUsbProfileListDialog, "misketUiUsbProfileListDialog")

} // namespace vorn_common_qt_gui
