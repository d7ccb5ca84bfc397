#include "vorn/firmware_package.h"

#include "vorn/str_consts.h"

#include <cstring>
#include <ostream>

namespace {

// Identification "ZOD SWINFO VER " and four more bytes; S3 data, S7 end;
// the component type in header byte 7.
const vorn::srec_dialect_t quintar_dialect = {"ZOD SWINFO VER ", 19, 3, 7, 7};

} // namespace

const char* quintar_firmware_component_string(quintar_firmware_component_t t)
{
    const auto& names = devmsg::quintar_firmware_component_names;
    return t < sizeof names / sizeof names[0] ? names[t] : vorn::Unknown_str;
}

std::ostream& operator<<(std::ostream& os, quintar_firmware_component_t t)
{
    return os << quintar_firmware_component_string(t);
}

quintar_firmware_component_t quintar_fw_header_t::type() const
{
    return static_cast<quintar_firmware_component_t>(words[1] & 0xff);
}

quintar_fw_scan_t::quintar_fw_scan_t()
    : vorn::srec_fw_scan_t<quintar_fw_comp_info_t>(quintar_dialect, [](auto& i, const vorn::srec_component_t& c) { i.size = c.size; })
{
}

quintar_fw_comp_loader_t::quintar_fw_comp_loader_t() : vorn::srec_fw_loader_t(quintar_dialect, vorn::srec_fw_loader_t::bytes) {}
