#ifndef VORN_FIRMWARE_PACKAGE_OMBREL_H
#define VORN_FIRMWARE_PACKAGE_OMBREL_H

// Readers of the older receiver firmware packages (the dalrek receivers'
// platform): S-record files as in firmware_package.h, but a component starts
// with the 16-byte identification "ZOD FWINFO " and five version characters,
// its data records are S2 records (24-bit addresses) ended by an S8 record,
// and its type is byte 3 of its 64-byte header. The loader counts records:
// the update's progress through a component is records loaded / records.

#include "vorn/srec_package.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Firmware component types of the older platform; they travel as one byte.
enum ombrel_fw_component_t : std::uint32_t {
    OMBREL_FW_BOOT1 = 0,
    OMBREL_FW_BOOT2 = 1,
    OMBREL_FW_NAV = 2,
    OMBREL_FW_PIOBOOT = 3,
    OMBREL_FW_PIOAPP = 4,
};

// "BOOT1", "BOOT2", "NAV", "PIOBOOT", "PIOAPP"; "Unknown" for other values.
const char* ombrel_fw_component_string(ombrel_fw_component_t t);
std::ostream& operator<<(std::ostream& os, ombrel_fw_component_t t);

class ombrel_fw_header_t : public vorn::fw_header_words_t {
public:
    // Byte 3 of the header: the component type.
    ombrel_fw_component_t type() const { return static_cast<ombrel_fw_component_t>(words[0] & 0xff); }
};

struct ombrel_fw_comp_info_t {
    ombrel_fw_component_t type = OMBREL_FW_BOOT1;
    std::uint32_t offset = 0;      // file offset of the component's first record
    std::uint32_t records = 0;     // its S2 data records
    std::uint32_t length = 0;      // bytes from offset to the end of its S8 record
    ombrel_fw_header_t header;
    std::uint32_t setup_addr = 0;  // lowest data address
    std::uint32_t setup_arg = 0;   // bytes from the lowest to past the highest address
};

// Lists a file's components (records: their data records).
class ombrel_fw_scan_t : public vorn::srec_fw_scan_t<ombrel_fw_comp_info_t> {
public:
    ombrel_fw_scan_t();
};

// Reads one component's S2 records; load counts records.
class ombrel_fw_comp_loader_t : public vorn::srec_fw_loader_t {
public:
    ombrel_fw_comp_loader_t();
};

#endif
