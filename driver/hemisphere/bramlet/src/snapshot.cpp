// The device part of a Hemisphere device's snapshot: the latest navigation
// and motion values, then every handler's tables.

#include "bramlet/bramlet.h"
#include "bramlet/msg_handler.h"

#include "devengine/snapshot.h"

#include "vorn/data_marine.h"
#include "vorn/snapshot.h"

#include <ostream>

namespace vorn::hemisphere::device {

namespace {
// Writes the same rows whether or not the cache holds a motion record. Without one m is null,
// set_angle is not called, and each plain row gets false as its flag, with 0.0 or a blank only
// filling the value argument.
void motionRows(std::ostream& os, const vorn::data_cache_t& cache)
{
    namespace snap = devengine::snapshot;
    const vorn::data_motion_t* m = cache.get<vorn::data_motion_t>();
    vorn::snapshot_def_t roll("Roll", 0), pitch("Pitch", 0);
    if (m) {
        roll.set_angle(m->roll, 2);
        pitch.set_angle(m->pitch, 2);
    }
    // The status is a single character, so it is made a string of length one; a number put there
    // would print as digits.
    os << roll << pitch << snap::row("Heave", m != nullptr, m ? m->heave : 0.0, 2)
       << snap::row("Motion Status", m != nullptr, std::string(1, m ? static_cast<char>(m->status) : ' '))
       << snap::row("Horizontal Acceleration", m != nullptr, m ? m->h_accel : 0.0, 4)
       << snap::row("Vertical Acceleration", m != nullptr, m ? m->v_accel : 0.0, 4);
}
} // namespace

void bramlet_t::save_snapshot(const std::string& name, const std::string&, std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    os << vorn::snapshot_device_table_t(name + " - " + deviceInfo().name) << snap::section_gap;
    {
        // The inner block ends t's lifetime before any handler writes its own table to the same
        // stream.
        snap::table_t t(os, html, "Current Values");
        t << vorn::snapshot_latitude_t(data_cache) << vorn::snapshot_longitude_t(data_cache)
          << vorn::snapshot_heading_t(data_cache) << vorn::snapshot_height_t(data_cache)
          << vorn::snapshot_speed_t(data_cache) << vorn::snapshot_course_t(data_cache)
          << vorn::snapshot_hdop_t(data_cache) << vorn::snapshot_pdop_t(data_cache)
          << vorn::snapshot_vdop_t(data_cache) << vorn::snapshot_num_sats_t(data_cache)
          << vorn::snapshot_fom_t(data_cache) << vorn::snapshot_dual_freq_t(data_cache)
          << vorn::snapshot_diff_name_t(data_cache) << vorn::snapshot_fix_mode_t(data_cache)
          << vorn::snapshot_diff_age_t(data_cache);
        t << snap::subheader("Current Motion Values");
        // The motion rows need a plain ostream, so they go through t.stream() and follow the
        // subheader inside this table.
        motionRows(t.stream(), data_cache);
    }
    // Tables come out in the order of handlers, each handler writing its own.
    for (msgHandler_t* h : handlers)
        h->takeSnapshot(os, html);
}

} // namespace vorn::hemisphere::device
