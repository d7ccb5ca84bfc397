#include "vorn/firmware_package_ombrel.h"

#include "vorn/str_consts.h"

#include <cstring>
#include <ostream>

namespace {

// Identification "ZOD FWINFO " and five version characters; S2 data, S8
// end; the component type in header byte 3.
const vorn::srec_dialect_t ombrel_dialect = {"ZOD FWINFO ", 16, 2, 8, 3};

} // namespace

const char* ombrel_fw_component_string(ombrel_fw_component_t t)
{
    static const char* const names[] = {"BOOT1", "BOOT2", "NAV", "PIOBOOT", "PIOAPP"};
    return t < sizeof names / sizeof names[0] ? names[t] : vorn::Unknown_str;
}

std::ostream& operator<<(std::ostream& os, ombrel_fw_component_t t) { return os << ombrel_fw_component_string(t); }

ombrel_fw_scan_t::ombrel_fw_scan_t()
    : vorn::srec_fw_scan_t<ombrel_fw_comp_info_t>(ombrel_dialect, [](auto& i, const vorn::srec_component_t& c) { i.records = c.records; })
{
}

ombrel_fw_comp_loader_t::ombrel_fw_comp_loader_t() : vorn::srec_fw_loader_t(ombrel_dialect, vorn::srec_fw_loader_t::records) {}
