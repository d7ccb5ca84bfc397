// The look-angle and signal records of the SBAS satellites of one
// CHNLSTATUS1B frame, for the satellites the server's correction-satellite
// set knows.

#ifndef MISKET_SBAS_RECORDS_H
#define MISKET_SBAS_RECORDS_H

#include "misket/messages.h"
#include "vorn/data_sat.h"
#include "vorn/msg.h"

#include <memory>

class misket_sbas_records_t {
public:
    using sat_iter_t = misket::msg_chnlstatus1b_t::sat_iter_t;

    explicit misket_sbas_records_t(double utc) : utc_(utc) {}

    static bool is_sbas(unsigned prn) { return prn >= 120 && prn <= 138; }
    // Adds the satellite of the iterator's block (an SBAS PRN).
    void add(const sat_iter_t& sat);
    // Appends the look-angle record, then the signal record, each if made.
    void append(vorn::msg_list_t& out);

private:
    double utc_;
    std::unique_ptr<vorn::data_csv_ea_t> angles_;
    std::unique_ptr<vorn::data_csv_snr_t> signals_;
};

#endif
