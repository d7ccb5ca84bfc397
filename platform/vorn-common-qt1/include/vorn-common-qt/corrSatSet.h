#ifndef VORN_COMMON_QT_CORRSATSET_H
#define VORN_COMMON_QT_CORRSATSET_H

// The application's set of correction satellites, read from the
// satellite-definition file with the same reader as the device server.

#include <QObject>

#include "vorn-wire/satdefs.h"

#include <string>
#include <vector>

namespace vorn_common_qt {

using corrSatDef_t = vorn_wire::corr_sat_def_t;

class corrSatSet_t : public QObject {
    Q_OBJECT
public:
    static corrSatSet_t& instance();

    // Reads the file; on success replaces the set and emits corrSatsUpdated.
    // A missing or malformed file changes nothing and gives false.
    bool load(const std::string& path);
    const std::string& configId() const { return defs_.config_id; }
    const std::vector<corrSatDef_t>& wqlSats() const { return defs_.wql; }
    const std::vector<corrSatDef_t>& sbasSats() const { return defs_.sbas; }
    const corrSatDef_t* findSbasSatById(unsigned prn) const;
    const corrSatDef_t* findWqlSatById(unsigned id) const;

signals:
    void corrSatsUpdated();

private:
    corrSatSet_t() = default;
    vorn_wire::satdefs_t defs_;
};

} // namespace vorn_common_qt

#endif
