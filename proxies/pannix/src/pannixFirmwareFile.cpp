/*
 * Generates the family's firmware scan functions from one shared macro.
 */
#include "vorn-message-pannix/pannixFirmwareFile.h"

namespace vorn_common_qt {

FAMILY_FIRMWARE_SCAN_FUNCTIONS(PXQ_WORD)

} // namespace vorn_common_qt
