#ifndef DEVENGINE_TRACKING_RECORDS_H
#define DEVENGINE_TRACKING_RECORDS_H

// The satellites of one channel-status frame (CHNLSTATUS1B of the maker's
// families) as tracking records: one per group of the family's PRN ranges,
// each satellite with its look angles and signal slots, and for SBAS
// satellites the data logger's look-angle and signal records.
//
// View: sat_iter_t (prn, azimuth, elevation) and channel_iter_t (code_type,
// cn0), num_sats_tracked.

#include "devengine/sat_tracking.h"

#include "vorn/commands.h"
#include "vorn/corr_sat_set.h"
#include "vorn/data_sat.h"

#include <memory>

namespace devengine {

// The look-angle and signal records of the SBAS satellites of one frame,
// for the satellites the server's correction-satellite set knows.
template <class View>
class sbas_records_t {
public:
    using sat_iter_t = typename View::sat_iter_t;
    explicit sbas_records_t(double utc) : utc_(utc) {}

    static bool is_sbas(unsigned prn) { return prn >= 120 && prn <= 138; }

    // Adds the satellite of the iterator's block (an SBAS PRN).
    void add(const sat_iter_t& sat)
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
        typename View::channel_iter_t ch(sat);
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

    // Appends the look-angle record, then the signal record, each if made.
    template <class List>
    void append(List& out)
    {
        if (angles_)
            out.push_back(angles_.release());
        if (signals_)
            out.push_back(signals_.release());
    }

private:
    // Code types whose C/N0 is the satellite's signal level.
    static bool signal_code(unsigned code)
    {
        return code == 0 || code == 3 || code == 11 || code == 13 || code == 15 || code == 17;
    }

    double utc_;
    std::unique_ptr<vorn::data_csv_ea_t> angles_;
    std::unique_ptr<vorn::data_csv_snr_t> signals_;
};

// The records of one channel-status frame at time t.
template <class Traits, class View, class List>
void tracking_records(const View& v, double t, List& out)
{
    using tracking = sat_tracking_t<Traits>;
    typename tracking::template records_t<vorn::data_sat_track_t> groups(t);
    sbas_records_t<View> sbas(t);
    typename View::sat_iter_t it(v);
    for (it.start(); it.is_valid(); it.next()) {
        unsigned group = 0, id = 0;
        if (!tracking::group_of(it.prn(), group, id))
            continue;
        auto& record = groups.group(group);
        if (record.sats.empty())
            record.sats.reserve(v.num_sats_tracked());  // one allocation per group, not one per doubling
        if (sbas_records_t<View>::is_sbas(it.prn()))
            sbas.add(it);
        vorn::data_sat_track_t::sat_info_t s;
        s.id = static_cast<std::uint8_t>(id);
        s.azimuth = static_cast<float>(it.azimuth());
        s.elevation = static_cast<float>(it.elevation());
        typename View::channel_iter_t ch(it);
        for (ch.start(); ch.is_valid(); ch.next())
            tracking::add_signal(s, ch.code_type(), static_cast<float>(ch.cn0()));
        record.sats.push_back(s);
    }
    groups.append(out);
    sbas.append(out);
}

// A channel-status frame at a known time (`utc`, 0 while the GPS-to-UTC
// parameters are unknown): a time of good quality synchronises the
// server's clock and the sentence parser; then the tracking records and the
// logger's count of tracked satellites.
template <class Traits, class View, class Parser, class Csv, class List, class Utc>
void channel_status(const View& v, Utc utc, Parser& parser, Csv& csv, List& out)
{
    if (!v.is_valid())
        return;
    const double t = utc(v.gps_week(), v.gps_week_sec());
    if (t == 0)
        return;
    if (v.time_qual() != 0) {
        out.push_back(new vorn::cmd_time_sync_t(t));
        parser.setTimestamp(t);
    }
    tracking_records<Traits>(v, t, out);
    if (csv.wanted())
        csv.set_sats_tracked(v.num_sats_tracked(), t);
}

} // namespace devengine

#endif
