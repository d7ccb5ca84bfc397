#include "vorn-message-misket/misketFirmwareFile.h"

#include "vorn-message-misket/misketTypes.h"

namespace vorn_common_qt {

int misketFirmwareTraits_t::component(std::uint8_t typeByte)
{
    return typeByte < misketFirmwareComponentCount ? typeByte : -1;
}

bool misketFirmwareTraits_t::marker(const std::uint8_t* data, int n) { return zodMarkerPrefix(data, n); }

FAMILY_FIRMWARE_SCAN_FUNCTIONS(misket)

} // namespace vorn_common_qt
