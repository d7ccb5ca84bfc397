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

#include "devmsg/shared_setting_values.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

class quintar_fw_header_t;

// The component values and names are the family data's
// (devmsg::quintar_firmware_components, as the firmware messages carry
// them); the reader's type holds any byte a header gives, named or not.
using quintar_fw_components = devmsg::quintar_firmware_components<quintar_fw_header_t>;
enum quintar_firmware_component_t : std::uint32_t {
    QUINTAR_FW_BOOT1 = quintar_fw_components::fw_boot1,
    QUINTAR_FW_BOOT2 = quintar_fw_components::fw_boot2,
    QUINTAR_FW_NAV = quintar_fw_components::fw_nav,
    QUINTAR_FW_MTEST = quintar_fw_components::fw_mtest,
    QUINTAR_FW_PIOBOOT1 = quintar_fw_components::fw_pioboot1,
    QUINTAR_FW_PIOBOOT2 = quintar_fw_components::fw_pioboot2,
    QUINTAR_FW_PIOAPP = quintar_fw_components::fw_pioapp,
    QUINTAR_FW_BLUETOOTH = quintar_fw_components::fw_bluetooth,
    QUINTAR_FW_STM8 = quintar_fw_components::fw_stm8,
    QUINTAR_FW_MFG_PIOB = quintar_fw_components::fw_mfg_piob,
    QUINTAR_FW_MFG_GNSS = quintar_fw_components::fw_mfg_gnss,
    QUINTAR_FW_OCEAN_TIDE = quintar_fw_components::fw_ocean_tide,
    QUINTAR_FW_GLOBAL_GEOID_GRID = quintar_fw_components::fw_global_geoid_grid,
    QUINTAR_FW_GPB = quintar_fw_components::fw_gpb,
    QUINTAR_FW_GEOID99 = quintar_fw_components::fw_geoid99,
    QUINTAR_FW_GGM02 = quintar_fw_components::fw_ggm02,
    QUINTAR_FW_ALL = quintar_fw_components::fw_all,
};
static_assert(QUINTAR_FW_ALL + 1 == quintar_fw_components::count, "the reader names every component of the family data");

// The family data's names, "BOOT1", "BOOT2", "NAV", ... "ALL"; "Unknown"
// for other values.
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
