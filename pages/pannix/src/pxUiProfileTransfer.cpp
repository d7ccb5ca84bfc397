#include "vorn-gui-pannix/pxUiProfileTransfer.h"

#include "pxPageFamily.h"
#include "ui_misketUiProfileDumpDialog.h"
#include "ui_misketUiProfileLoadDialog.h"
#include "ui_misketUiUsbProfileListDialog.h"

#include "vorn-page-binding/profileTransferShells.h"

namespace vorn_common_qt_gui {

// The misket dialogs' forms; the titles are the family's (its tables).
VORN_PROFILE_TRANSFER_SHELLS(PXQ_N(UiProfileDumper_t), PXQ_N(UiProfileLoader_t), PXQ_N(UiUsbProfileListDialog_t),
                             pxPageFamily_t, Ui_misketUiProfileDumpDialog, Ui_misketUiProfileLoadDialog,
                             Ui_misketUiUsbProfileListDialog, PXG_OBJECT_NAME(UiUsbProfileListDialog))

} // namespace vorn_common_qt_gui
