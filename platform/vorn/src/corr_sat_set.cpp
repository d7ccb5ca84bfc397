/*
 * Keeps one process-wide set of correction satellite definitions, read from a text file and looked
 * up by id in separate SBAS and WQL lists.
 */
#include "vorn/corr_sat_set.h"

#include "vorn-wire/regular_file.h"

namespace vorn {

corrSatSet_t& corrSatSet_t::instance()
{
    static corrSatSet_t set;
    return set;
}

// The current set is replaced only after both reading and parsing succeed, so a failed load leaves
// it as it was.
bool corrSatSet_t::load(const std::string& path, std::string* error)
{
    std::string text, why;
    if (!vorn_wire::read_regular_file(path, max_file_size, text, why)) {
        if (error)
            *error = path + ": " + why;
        return false;
    }
    vorn_wire::satdefs_t defs;
    if (!vorn_wire::parse_satdefs(text, defs, &why)) {
        if (error)
            *error = path + ": " + why;
        return false;
    }
    set(defs);
    return true;
}

void corrSatSet_t::set(const vorn_wire::satdefs_t& defs) { defs_ = defs; }

void corrSatSet_t::clear() { defs_ = vorn_wire::satdefs_t(); }

namespace {
const corr_sat_def_t* find(const std::vector<corr_sat_def_t>& list, unsigned id)
{
    for (const corr_sat_def_t& s : list)
        if (s.id == id)
            return &s;
    return nullptr;
}
} // namespace

// The pointer leads into defs_, so do not keep it across set, clear or load; an unknown id gives
// null.
const corr_sat_def_t* corrSatSet_t::findSbasSatById(unsigned id) const { return find(defs_.sbas, id); }
const corr_sat_def_t* corrSatSet_t::findWqlSatById(unsigned id) const { return find(defs_.wql, id); }
std::string corrSatSet_t::configId() const { return defs_.config_id; }

} // namespace vorn
