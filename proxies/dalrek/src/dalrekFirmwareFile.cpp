#include "vorn-message-dalrek/dalrekFirmwareFile.h"

#include "vorn-message-dalrek/dalrekTypes.h"

#include <cstring>

namespace vorn_common_qt {

// The type bytes are the family data's.
int dalrekFirmwareTraits_t::component(std::uint8_t typeByte)
{
    return dalrek_family::setting_values::fw_components::component_of_type_code(typeByte);
}

// The whole text up to its NUL: the record's last byte must be the NUL.
bool dalrekFirmwareTraits_t::marker(const std::uint8_t* data, int n)
{
    static const char identification[] = "ZOD SWINFO VER 001";
    return n == static_cast<int>(sizeof identification) &&
           std::memcmp(data, identification, sizeof identification) == 0;
}

FAMILY_FIRMWARE_SCAN_FUNCTIONS(dalrek)

} // namespace vorn_common_qt
