#include "vorn/firmware_package_ombrel.h"

#include "vorn/str_consts.h"

#include <cstring>
#include <ostream>

namespace {

// Identification exactly "ZOD SWINFO VER 001" and its NUL; S3 data, S7
// end; the component type in header byte 7.
const vorn::srec_dialect_t ombrel_dialect = {"ZOD SWINFO VER 001", 19, 3, 7, 7, true};

} // namespace

const char* ombrel_fw_component_string(ombrel_fw_component_t t)
{
    return t < ombrel_fw_components::count ? ombrel_fw_components::component_names[t] : vorn::Unknown_str;
}

ombrel_fw_component_t ombrel_fw_component_of_code(std::uint8_t code)
{
    const int t = ombrel_fw_components::component_of_type_code(code);
    return static_cast<ombrel_fw_component_t>(t >= 0 ? unsigned(t) : 0x100u + code);
}

std::uint8_t ombrel_fw_component_code(ombrel_fw_component_t t)
{
    return t < ombrel_fw_components::count ? ombrel_fw_components::type_codes[t] : static_cast<std::uint8_t>(t & 0xff);
}

std::ostream& operator<<(std::ostream& os, ombrel_fw_component_t t) { return os << ombrel_fw_component_string(t); }

ombrel_fw_scan_t::ombrel_fw_scan_t()
    : vorn::srec_fw_scan_t<ombrel_fw_comp_info_t>(ombrel_dialect, [](auto& i, const vorn::srec_component_t& c) { i.records = c.records; })
{
}

ombrel_fw_comp_loader_t::ombrel_fw_comp_loader_t() : vorn::srec_fw_loader_t(ombrel_dialect, vorn::srec_fw_loader_t::records) {}
