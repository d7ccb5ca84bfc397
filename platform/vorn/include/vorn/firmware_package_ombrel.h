#ifndef VORN_FIRMWARE_PACKAGE_OMBREL_H
#define VORN_FIRMWARE_PACKAGE_OMBREL_H

// Readers of the firmware packages of the dalrek receivers' platform: the
// S-record files the application lists for them. A component starts with
// the identification record holding exactly "ZOD SWINFO VER 001" and its
// NUL (19 bytes), its data records are S3 records (32-bit addresses) ended
// by an S7 record, and its type is byte 7 of its 64-byte header, coded as
// the family data gives (dalrek_family::setting_values::fw_components). The
// loader counts records: the update's progress through a component is
// records loaded / records.

#include "vorn/srec_package.h"

#include "dalrek_family/setting_values.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Firmware component types of the older platform: the dalrek family data's
// values (as the firmware messages carry them), their names and their type
// bytes. The reader's type is wider: a type byte of no component reads as
// 0x100 + the byte.
using ombrel_fw_components = dalrek_family::setting_values::fw_components;
enum ombrel_fw_component_t : std::uint32_t {
    OMBREL_FW_BOOT1 = ombrel_fw_components::boot1,
    OMBREL_FW_BOOT2 = ombrel_fw_components::boot2,
    OMBREL_FW_NAV = ombrel_fw_components::nav,
    OMBREL_FW_PIOBOOT = ombrel_fw_components::pioboot,
    OMBREL_FW_PIOAPP = ombrel_fw_components::pioapp,
};
static_assert(OMBREL_FW_PIOAPP + 1 == ombrel_fw_components::count, "the reader names every component of the family data");

// The family data's names, "BOOT1", "BOOT2", "NAV", "PIOBOOT", "PIOAPP";
// "Unknown" for other values.
const char* ombrel_fw_component_string(ombrel_fw_component_t t);

// The component of a header's type byte; a byte of no component gives
// 0x100 + the byte, which no component has.
ombrel_fw_component_t ombrel_fw_component_of_code(std::uint8_t code);
// The type byte of a component (its inverse on the five components).
std::uint8_t ombrel_fw_component_code(ombrel_fw_component_t t);
std::ostream& operator<<(std::ostream& os, ombrel_fw_component_t t);

class ombrel_fw_header_t : public vorn::fw_header_words_t {
public:
    // Byte 7 of the header: the component type.
    ombrel_fw_component_t type() const { return ombrel_fw_component_of_code(words[1] & 0xff); }
};

struct ombrel_fw_comp_info_t {
    ombrel_fw_component_t type = OMBREL_FW_BOOT1;
    std::uint32_t offset = 0;      // file offset of the component's first record
    std::uint32_t records = 0;     // its S3 data records
    std::uint32_t length = 0;      // bytes from offset to the end of its S7 record
    ombrel_fw_header_t header;
    std::uint32_t setup_addr = 0;  // lowest data address
    std::uint32_t setup_arg = 0;   // bytes from the lowest to past the highest address
};

// Lists a file's components (records: their data records).
class ombrel_fw_scan_t : public vorn::srec_fw_scan_t<ombrel_fw_comp_info_t> {
public:
    ombrel_fw_scan_t();
};

// Reads one component's S3 records; load counts records.
class ombrel_fw_comp_loader_t : public vorn::srec_fw_loader_t {
public:
    ombrel_fw_comp_loader_t();
};

#endif
