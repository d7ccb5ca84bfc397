// Position and tracking frames: PVT1B (position, solution and the
// extended navigation message) and CHNLSTATUS1B (tracked satellites).

#include "dalrek_device.h"

#include "devengine/pvt_records.h"
#include "devengine/tracking_records.h"


namespace {

// The detail of a solution by navigation mode and source: the index of the
// correction-type name ("--", "None", "DGPS", "SBAS", "W1-SF1", "W2-SF1",
// "W1-SF2", "W2-SF2", "RTK-X", "RTK-F", "RTK-I"), correction class, fix
// quality. Sources not listed take the mode's last row.
constexpr devengine::diff_detail_row_t detail_rows[] = {
    {0, -1, {1, 0, 1}},  {1, 0, {3, 4, 2}},  {1, 1, {3, 4, 2}},  {1, 5, {3, 4, 2}},  {1, 6, {3, 4, 2}},
    {1, 7, {3, 4, 2}},   {1, 2, {6, 2, 2}},  {1, 8, {7, 2, 2}},  {1, -1, {2, 4, 2}}, {2, 2, {6, 2, 2}},
    {2, 8, {7, 2, 2}},   {2, -1, {2, 4, 2}}, {3, -1, {9, 3, 5}}, {4, -1, {8, 4, 2}}, {5, -1, {10, 3, 4}},
    {6, -1, {10, 3, 4}}, {7, -1, {10, 3, 4}}, {8, 2, {4, 2, 2}}, {8, 8, {5, 2, 2}}, {8, -1, {2, 4, 2}}};

// The raw-record type of a PVT1B frame.
constexpr unsigned raw_pvt1b = 28;

} // namespace

void dalrek_device_t::handle_dev_pvt1b(const dalrek::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(raw_pvt1b, m.data(), m.size()));
    const dalrek::msg_pvt1b_t v(m);
    if (!v.is_valid())
        return;
    devengine::pvt_context_t c;
    if (!devengine::pvt_time(v, c, nmea_parser, [this](unsigned week, double tow) { return utc_tstamp(week, tow); }))
        return;
    if (!devengine::pvt_position(*this, v, c, out, [&] { add_corr_look_angles(c.t, v.latitude(), v.longitude(), out); }))
        return;
    devengine::pvt_detail(v, detail_rows, deviceInfo(), c);
    bool automatic = false;
    if (received_valid(vorn::dalrek_type_t::vert_mode)) {
        automatic = cached<vorn::dalrek_vert_mode_t>().mode == vorn::dalrek_vert_mode_t::auto_mode;
        c.fix_automatic = &automatic;
    }
    devengine::pvt_solution<dalrek_traits_t>(v, c, constellation_used, csv_builder(), out);
    std::uint8_t add = 0;
    const bool rapid = v.get_add_nav_status(add) && dalrek::msg_pvt1b_t::add_nav_rapid_recovery(add);
    out.push_back(devengine::ext_nav_info<vorn::dalrek_ext_nav_info_t>(v, c, rapid));
}

void dalrek_device_t::handle_dev_chnlstatus1b(const dalrek::msg_t& m, list_t& out)
{
    devengine::channel_status<dalrek_traits_t>(
        dalrek::msg_chnlstatus1b_t(m), [this](unsigned week, double tow) { return utc_tstamp(week, tow); },
        nmea_parser, csv_builder(), out);
}
