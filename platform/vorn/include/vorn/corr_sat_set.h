#ifndef VORN_CORR_SAT_SET_H
#define VORN_CORR_SAT_SET_H

// The server's correction-satellite definitions (correction-service and
// SBAS satellites), loaded from the file the application names.

#include "vorn-wire/satdefs.h"

#include <string>

namespace vorn {

using corr_sat_def_t = vorn_wire::corr_sat_def_t;

class corrSatSet_t {
public:
    static corrSatSet_t& instance();

    // Reads a definitions file; on failure (false, *error) the set keeps
    // what it held.
    bool load(const std::string& path, std::string* error = nullptr);
    // The largest definitions file load reads (larger ones are refused).
    static constexpr std::size_t max_file_size = 1u << 20;
    void set(const vorn_wire::satdefs_t& defs);
    void clear();

    // The satellite with that identifier (SBAS: PRN), or null. The pointer
    // is valid until the next load, set or clear.
    const corr_sat_def_t* findSbasSatById(unsigned id) const;
    const corr_sat_def_t* findWqlSatById(unsigned id) const;
    std::string configId() const;
    std::size_t sbasCount() const { return defs_.sbas.size(); }
    std::size_t wqlCount() const { return defs_.wql.size(); }

private:
    vorn_wire::satdefs_t defs_;
};

} // namespace vorn

#endif
