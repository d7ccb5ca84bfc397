#ifndef DEVENGINE_FW_PACKAGE_H
#define DEVENGINE_FW_PACKAGE_H

// The firmware package generations the updater reads, as its traits name
// them (`using package_t = ...`): the reader, the loader, the component
// description and type, and the unit in which a component's load advances
// (the loader's `load` result counts the same unit), and what the receivers
// that take the generation need while they load: the baud rate, the 1 s
// ticks a programming step may go without a reply, and which component
// types go through the PIO processor's bootloader.

#include "vorn/firmware_package.h"
#include "vorn/firmware_package_ombrel.h"

#include <cstdint>

namespace devengine::fwu {

template <class Component, class Info, class Scan, class Loader, unsigned Last>
struct package_of_t {
    using component_t = Component;
    using info_t = Info;
    using scan_t = Scan;
    using loader_t = Loader;
    static constexpr unsigned last_type = Last;
};

// The current packages: progress by data bytes.
struct quintar_package_t : package_of_t<quintar_firmware_component_t, quintar_fw_comp_info_t, quintar_fw_scan_t,
                                        quintar_fw_comp_loader_t, QUINTAR_FW_ALL> {
    static std::uint64_t weight(const info_t& i) { return i.size; }
    static constexpr unsigned loading_baud = 115200;
    static constexpr unsigned prog_timeout_ticks = 45;
    static bool is_pio(unsigned type)
    {
        return type == QUINTAR_FW_PIOBOOT1 || type == QUINTAR_FW_PIOBOOT2 || type == QUINTAR_FW_PIOAPP;
    }
};

// The older packages of the dalrek receivers: progress by data records.
struct ombrel_package_t : package_of_t<ombrel_fw_component_t, ombrel_fw_comp_info_t, ombrel_fw_scan_t,
                                       ombrel_fw_comp_loader_t, OMBREL_FW_PIOAPP> {
    static std::uint64_t weight(const info_t& i) { return i.records; }
    static constexpr unsigned loading_baud = 57600;
    static constexpr unsigned prog_timeout_ticks = 15;
    static bool is_pio(unsigned type) { return type == OMBREL_FW_PIOBOOT || type == OMBREL_FW_PIOAPP; }
};

} // namespace devengine::fwu

#endif
