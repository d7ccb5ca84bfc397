// Fuzz target: the correction-satellite definitions file (vorn-wire's
// parse_satdefs, which the server's corrSatSet_t and the application read
// it with). A text that parses writes out as a file that reads back the
// same and holds only printable names and longitudes in range; one that
// does not leaves the result as it was; what the set holds is found by its
// identifier.

#include "fuzz_input.h"

#include "vorn-wire/satdefs.h"
#include "vorn/corr_sat_set.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string satdefs_text(const vorn_wire::satdefs_t& d)
{
    std::string out = "config_id=" + d.config_id + "\n";
    char lon[64];
    for (const auto& s : d.wql) {
        std::snprintf(lon, sizeof lon, "%.17g", s.longitude);
        out += "wql=" + std::to_string(s.id) + "," + lon + "," + (s.net1 ? "1" : "0") + "," + (s.net2 ? "1" : "0")
               + "," + s.name + "\n";
    }
    for (const auto& s : d.sbas) {
        std::snprintf(lon, sizeof lon, "%.17g", s.longitude);
        out += "sbas=" + std::to_string(s.id) + "," + lon + "," + s.name + "\n";
    }
    return out;
}

void check_taken(const vorn_wire::corr_sat_def_t& s)
{
    if (!vorn_wire::printable_ascii(s.name))
        fuzz::fail("a name that is not printable ASCII was taken");
    if (!(s.longitude >= -360.0 && s.longitude <= 360.0))
        fuzz::fail("a longitude outside -360..360 was taken");
}

bool same(const vorn_wire::satdefs_t& a, const vorn_wire::satdefs_t& b)
{
    return a.config_id == b.config_id && a.wql == b.wql && a.sbas == b.sbas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vorn_wire::satdefs_t defs;
    defs.config_id = "kept";
    std::string error;
    if (!vorn_wire::parse_satdefs(text, defs, &error)) {
        if (defs.config_id != "kept" || !defs.wql.empty() || !defs.sbas.empty())
            fuzz::fail("a file that does not parse changed the result");
        if (error.empty())
            fuzz::fail("a file that does not parse gives no reason");
        return 0;
    }
    if (!vorn_wire::printable_ascii(defs.config_id))
        fuzz::fail("a config_id that is not printable ASCII was taken");
    for (const auto& s : defs.wql)
        check_taken(s);
    for (const auto& s : defs.sbas)
        check_taken(s);
    vorn_wire::satdefs_t again;
    if (!vorn_wire::parse_satdefs(satdefs_text(defs), again, &error))
        fuzz::fail("the definitions read do not write out readably: " + error);
    if (!same(defs, again))
        fuzz::fail("the definitions read back different");
    vorn::corrSatSet_t& set = vorn::corrSatSet_t::instance();
    set.set(defs);
    for (const auto& s : defs.wql)
        if (!set.findWqlSatById(s.id))
            fuzz::fail("a wql satellite of the set is not found");
    for (const auto& s : defs.sbas)
        if (!set.findSbasSatById(s.id))
            fuzz::fail("an SBAS satellite of the set is not found");
    if (set.configId() != defs.config_id)
        fuzz::fail("the set's config_id is not the file's");
    set.clear();
    return 0;
}
