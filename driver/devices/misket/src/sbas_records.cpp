#include "sbas_records.h"

#include "vorn/corr_sat_set.h"

namespace {

// Code types whose C/N0 is the satellite's signal level.
bool signal_code(unsigned code)
{
    return code == 0 || code == 3 || code == 11 || code == 13 || code == 15 || code == 17;
}

} // namespace

void misket_sbas_records_t::add(const sat_iter_t& sat)
{
    const vorn::corr_sat_def_t* def = vorn::corrSatSet_t::instance().findSbasSatById(sat.prn());
    if (!def)
        return;
    if (!angles_) {
        angles_ = std::make_unique<vorn::data_csv_ea_t>();
        angles_->set_time(utc_);
    }
    vorn::data_csv_ea_t::sat_info_t a;
    a.name = def->name;
    a.id = def->id;
    a.azimuth = static_cast<float>(sat.azimuth());
    a.elevation = static_cast<float>(sat.elevation());
    angles_->sats.push_back(a);

    misket::msg_chnlstatus1b_t::channel_iter_t ch(sat);
    for (ch.start(); ch.is_valid(); ch.next()) {
        if (!signal_code(ch.code_type()))
            continue;
        if (!signals_) {
            signals_ = std::make_unique<vorn::data_csv_snr_t>();
            signals_->set_time(utc_);
        }
        vorn::data_csv_snr_t::sat_info_t s;
        s.name = def->name;
        s.id = def->id;
        s.snr = static_cast<float>(ch.cn0());
        signals_->sats.push_back(s);
        return;
    }
}

void misket_sbas_records_t::append(vorn::msg_list_t& out)
{
    if (angles_)
        out.push_back(angles_.release());
    if (signals_)
        out.push_back(signals_.release());
}
