/*
 * Defines the profile dumper, the profile loader and the USB profile list dialog with one shared
 * macro.
 */
#include "vorn-gui-dalrek/dalrekUiProfileTransfer.h"

#include "dalrekPageFamily.h"
#include "ui_dalrekUiProfileDumpDialog.h"
#include "ui_dalrekUiProfileLoadDialog.h"
#include "ui_dalrekUiUsbProfileListDialog.h"

#include "vorn-page-binding/profileTransferShells.h"

namespace vorn_common_qt_gui {

// Arguments go by position: three classes, the page family, then the forms in the same order as
// the classes.
VORN_PROFILE_TRANSFER_SHELLS(dalrekUiProfileDumper_t, dalrekUiProfileLoader_t, dalrekUiUsbProfileListDialog_t,
                             dalrekPageFamily_t, Ui_dalrekUiProfileDumpDialog, Ui_dalrekUiProfileLoadDialog,
                             Ui_dalrekUiUsbProfileListDialog, "dalrekUiUsbProfileListDialog")

} // namespace vorn_common_qt_gui
