// Fuzz target: the dalrek frame scanner (see scanner_fuzz.h), and the views
// of the family's own ASCII messages on whatever frame it finds.

#include "scanner_fuzz.h"

#include "dalrek/messages.h"

namespace {

// The values read are thrown away: the point is that each accessor copes with whatever contents
// the fuzzer put in a frame with that identifier.
void read_views(const dalrek::msg_t& m)
{
    using namespace dalrek;
    std::string a, b;
    double d = 0;
    bool on = false;
    switch (m.msg_id()) {
    case msg_id_chkdsk:
        msg_chkdsk_t(m).get_state(a, b);
        break;
    case msg_id_logfile: {
        msg_logfile_t v(m);
        msg_logfile_t::iter_t it(v);
        // Ends only when get_state returns false, so the iterator has to run out on any contents
        // or the fuzz run hangs here.
        while (it.get_state(a, b)) {
        }
        break;
    }
    case msg_id_set_position:
        msg_set_position_t(m).get_latitude(d);
        break;
    case msg_id_ntrip_stat:
        msg_ntrip_stat_t(m).get_rest(d, a);
        break;
    case msg_id_new_sf_alm_ready:
        msg_new_sf_alm_ready_t(m).get_new_alm_ready(on);
        break;
    case msg_id_tracking_mode:
        // The index has no bound of its own; the first one get_signal refuses ends the loop.
        for (unsigned i = 0; msg_tracking_mode_t(m).get_signal(i, a, on); ++i) {
        }
        break;
    case msg_id_sfstatus1b: {
        msg_sfstatus1b_t v(m);
        (void)(v.sat_id() + v.extern_hub_id() + v.resync_count());
        break;
    }
    case msg_id_web_load_b:
        a = msg_web_load_b_t(m).error_msg();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::scan_stream<dalrek::family_t, dalrek::msgScanner_t>(data, size, [](const dalrek::msgScanner_t& s) {
        // A null message means there is nothing to view, and the null is still returned to
        // scan_stream.
        if (const dalrek::msg_t* m = s.dalrekMessage())
            read_views(*m);
        return s.dalrekMessage();
    });
}
