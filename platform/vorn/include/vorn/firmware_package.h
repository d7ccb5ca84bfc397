#ifndef VORN_FIRMWARE_PACKAGE_H
#define VORN_FIRMWARE_PACKAGE_H

// Readers of receiver firmware packages: Motorola S-record files in which
// components follow one another. A component is: S0 records, among them the
// identification record (19 data bytes starting with the 15 characters
// "ZOD SWINFO VER "), S0 records carrying its 64-byte header, S3 data
// records at non-decreasing addresses, and one S7 end record.
//
// quintar_fw_scan_t lists the components of a file a step at a time (so a
// worker thread can report progress); quintar_fw_comp_loader_t then reads
// one component's data records for loading into the receiver.

#include "vorn/srec_package.h"
#include "vorn/thread.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

// Firmware component types; they travel as one byte.
enum quintar_firmware_component_t : std::uint32_t {
    QUINTAR_FW_BOOT1 = 0,
    QUINTAR_FW_BOOT2 = 1,
    QUINTAR_FW_NAV = 2,
    QUINTAR_FW_MTEST = 3,
    QUINTAR_FW_PIOBOOT1 = 4,
    QUINTAR_FW_PIOBOOT2 = 5,
    QUINTAR_FW_PIOAPP = 6,
    QUINTAR_FW_BLUETOOTH = 7,
    QUINTAR_FW_STM8 = 8,
    QUINTAR_FW_MFG_PIOB = 9,
    QUINTAR_FW_MFG_GNSS = 10,
    QUINTAR_FW_OCEAN_TIDE = 11,
    QUINTAR_FW_GLOBAL_GEOID_GRID = 12,
    QUINTAR_FW_GPB = 13,
    QUINTAR_FW_GEOID99 = 14,
    QUINTAR_FW_GGM02 = 15,
    QUINTAR_FW_ALL = 16,
};

// "BOOT1", "BOOT2", "NAV", ... "ALL"; "Unknown" for other values.
const char* quintar_firmware_component_string(quintar_firmware_component_t t);
std::ostream& operator<<(std::ostream& os, quintar_firmware_component_t t);

// The component's 64-byte header as sixteen big-endian 32-bit words.
class quintar_fw_header_t : public vorn::fw_header_words_t {
public:
    // Byte 7 of the header: the component type.
    quintar_firmware_component_t type() const;
};

struct quintar_fw_comp_info_t {
    quintar_firmware_component_t type = QUINTAR_FW_BOOT1;
    std::uint32_t offset = 0;      // file offset of the component's first record
    std::uint32_t size = 0;        // data bytes of its S3 records
    std::uint32_t length = 0;      // bytes from offset to the end of its S7 record
    quintar_fw_header_t header;
    std::uint32_t setup_addr = 0;  // lowest data address
    std::uint32_t setup_arg = 0;   // bytes from the lowest to past the highest address
};

// Lists a file's components (size: their data bytes).
class quintar_fw_scan_t : public vorn::srec_fw_scan_t<quintar_fw_comp_info_t> {
public:
    quintar_fw_scan_t();
};

// Reads one component's S3 records; load counts data bytes.
class quintar_fw_comp_loader_t : public vorn::srec_fw_loader_t {
public:
    quintar_fw_comp_loader_t();
};

#endif
