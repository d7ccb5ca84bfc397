// Position, tracking and almanac frames: PVT1B (position, solution and the
// extended navigation message), CHNLSTATUS1B (tracked satellites) and
// ALM1B (almanacs and the GPS-to-UTC parameters).

#include "device.h"

#include "devengine/alm1b_records.h"
#include "devengine/pvt_records.h"
#include "devengine/tracking_records.h"

namespace {

// The detail of a solution by navigation mode and source: the index of the
// correction-type name ("--", "None", "DGPS", "SBAS", "W1-SF1", "LEO",
// "W1-SF2", "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X", "RTK-F",
// "RTK-I"), correction class, fix quality. Sources not listed take the
// mode's last row; modes not listed give no detail.
constexpr devengine::diff_detail_row_t detail_rows[] = {
    {0, -1, {1, 0, 1}},   {1, 0, {3, 4, 2}},   {1, 1, {3, 4, 2}},   {1, 5, {3, 4, 2}},  {1, 6, {3, 4, 2}},
    {1, 7, {3, 4, 2}},    {1, 2, {6, 2, 2}},   {1, 8, {5, 2, 2}},   {1, -1, {2, 4, 2}}, {2, 2, {6, 2, 2}},
    {2, 8, {5, 2, 2}},    {2, -1, {2, 4, 2}},  {3, -1, {12, 3, 5}}, {4, -1, {11, 4, 2}}, {5, -1, {13, 3, 4}},
    {6, -1, {13, 3, 4}},  {7, -1, {13, 3, 4}}, {8, 2, {4, 2, 2}},   {8, 8, {8, 2, 2}},  {8, -1, {2, 4, 2}}};

} // namespace

void FAM_DEVICE::handle_dev_pvt1b(const fam::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(family_texts.raw_pvt1b, m.data(), m.size()));
    const fam::msg_pvt1b_t v(m);
    if (!v.is_valid())
        return;
    devengine::pvt_context_t c;
    if (!devengine::pvt_time(v, c, nmea_parser, [this](unsigned week, double tow) { return utc_tstamp(week, tow); }))
        return;
    if (!devengine::pvt_position(*this, v, c, out, [] {}))
        return;
    devengine::pvt_detail(v, detail_rows, deviceInfo(), c);
    bool automatic = false;
    if (received_valid(famv::type_t::vertical_mode)) {
        automatic = static_cast<unsigned>(cached<FAM_MSG(vertical_mode)>().mode) == 0;
        c.fix_automatic = &automatic;
    }
    devengine::pvt_solution<family_traits_t>(v, c, constellation_used, csv_builder(), out);
    // datum code 1: ITRF; geoid code 1: EGM84
    out.push_back(devengine::ext_nav_info<FAM_MSG(extended_nav_info)>(v, c, false, v.is_datum_itrf() ? 1 : 0,
                                                                      v.is_geoid_egm84() ? 1 : 0));
}

void FAM_DEVICE::handle_dev_chnlstatus1b(const fam::msg_t& m, list_t& out)
{
    devengine::channel_status<family_traits_t>(
        fam::msg_chnlstatus1b_t(m), [this](unsigned week, double tow) { return utc_tstamp(week, tow); },
        nmea_parser, csv_builder(), out);
}

// Every almanac frame: a GPS almanac gives the GPS-to-UTC parameters, the
// others go to their almanac managers.
void FAM_DEVICE::handle_dev_alm1b(const fam::msg_t& m, list_t& out)
{
    using records_t = devengine::alm1b_records_t<fam::msg_alm1b_t>;
    const fam::msg_alm1b_t v(m);
    rxp::constel_t c;
    if (!v.get_constellation(c))
        return;
    if (c != rxp::constel_gps)
        records_t::others(get_parent(), v, out);
    else if (records_t::gps(get_parent(), v, gps2utc, out))
        gps2utc_known = true;
}
