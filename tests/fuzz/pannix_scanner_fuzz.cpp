// Fuzz target: the pannix frame scanner (see scanner_fuzz.h), built once
// against the pannix and once against the torvel library, and the views of
// the family's own ASCII replies on whatever frame it finds.

#include "scanner_fuzz.h"

#include "pannix/messages.h"

namespace {

void read_views(const pnx::msg_t& m)
{
    using namespace pnx;
    std::string a;
    unsigned u = 0;
    bool on = false;
    switch (m.msg_id()) {
    case msg_id_irdmstat: {
        const msg_irdmstat_t v(m);
        v.get_modem_status(a), v.get_imei(a), v.get_provisioning_status(a);
        break;
    }
    case msg_id_lte_modem: {
        const msg_lte_modem_t v(m);
        v.get_modem_status(a), v.get_network_status(a), v.get_rssi(a);
        break;
    }
    case msg_id_leap_second: {
        const msg_leap_second_t v(m);
        v.get_current_leapseconds(u), v.get_future_leapseconds(u), v.get_gps_week(u), v.get_gps_day_of_week(u);
        break;
    }
    case msg_id_ntrip_ppp:
        msg_ntrip_ppp_t(m).get_protocol(a);
        break;
    case msg_id_gga_mode:
        msg_gga_mode_t(m).get_scaling(a);
        break;
    case msg_id_nav_meas_use:
        for (unsigned i = 0; msg_nav_meas_use_t(m).get_meas(i, a, on); ++i) {
        }
        break;
    case msg_id_pvt1b: {
        const msg_pvt1b_t v(m);
        (void)(v.is_datum_itrf() + v.is_geoid_egm84());
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::scan_stream<pnx::family_t, pnx::msgScanner_t>(data, size, [](const pnx::msgScanner_t& s) {
        if (const pnx::msg_t* m = s.PNX_MESSAGE())
            read_views(*m);
        return s.PNX_MESSAGE();
    });
}
