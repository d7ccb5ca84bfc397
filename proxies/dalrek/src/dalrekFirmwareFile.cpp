#include "vorn-message-dalrek/dalrekFirmwareFile.h"

#include "vorn-message-dalrek/dalrekTypes.h"

#include <cstring>

namespace vorn_common_qt {

int dalrekFirmwareTraits_t::component(std::uint8_t typeByte)
{
    switch (typeByte) {
    case 0: return dalrekFirmwareComponent_t::boot1;
    case 1: return dalrekFirmwareComponent_t::boot2;
    case 2: return dalrekFirmwareComponent_t::nav;
    case 10: return dalrekFirmwareComponent_t::pioboot;
    case 11: return dalrekFirmwareComponent_t::pioapp;
    default: return -1;
    }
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
