// Almanacs, GPS-to-UTC parameters and raw records. Every almanac frame is
// passed on raw; its almanacs go to the server's almanac manager of their
// constellation, and the GPS almanac brings the leap seconds that every
// UTC time stamp of the driver needs.

#include "misket_device.h"

#include "devengine/almanac_table.h"
#include "devengine/equipment_replies.h"

#include "vorn/almanac.h"
#include "vorn/dev_controller.h"

namespace {

using alm1b_t = misket::msg_alm1b_t;

// Raw-record types of the receiver's frames.
constexpr vorn::rawMsgType_t raw_alm1b = 29, raw_ephem1b = 30, raw_meas1b = 31, raw_meas3b = 32;

} // namespace

// The result tells handle_area_reply whether to stop looking: true means the frame was taken,
// false lets the search go on. Almanac frames have no case here, as handle_dev_alm1b deals with
// them.
bool misket_device_t::handle_alm_reply(const misket::msg_t& m, list_t& out)
{
    switch (m.msg_id()) {
    case misket::msg_id_ephem1b:
        // The frame's bytes and size go out undecoded under their own raw type. The new record is
        // handed over to the list; nothing here deletes it.
        out.push_back(new vorn::data_device_raw_t(raw_ephem1b, m.data(), m.size()));
        return true;
    case misket::msg_id_meas1b:
        out.push_back(new vorn::data_device_raw_t(raw_meas1b, m.data(), m.size()));
        return true;
    case misket::msg_id_meas3b:
        out.push_back(new vorn::data_device_raw_t(raw_meas3b, m.data(), m.size()));
        return true;
    // Unlike the cases above, this frame is read through its typed view and turned into a record
    // by the shared engine code.
    case misket::msg_id_packb:
        devengine::packb_record(misket::msg_packb_t(m), out);
        return true;
    default:
        return false;
    }
}

// The raw record is queued before anything is decoded, so the frame is passed on even when its
// constellation cannot be read or has no handler.
void misket_device_t::handle_dev_alm1b(const misket::msg_t& m, list_t& out)
{
    out.push_back(new vorn::data_device_raw_t(raw_alm1b, m.data(), m.size()));
    const alm1b_t v(m);
    rxp::constel_t c;
    if (!v.get_constellation(c))
        return;
    using fn_t = void (misket_device_t::*)(const misket::msg_alm1b_t&, list_t&);
    // One row per constellation, built once and shared by all calls. Supporting another
    // constellation takes a handler with this same signature and a row here.
    static const devengine::handler_row_t<rxp::constel_t, fn_t> handlers[] = {
        {rxp::constel_gps, &misket_device_t::handle_dev_alm1b_gps},
        {rxp::constel_galileo, &misket_device_t::handle_dev_alm1b_galileo},
        {rxp::constel_sbas, &misket_device_t::handle_dev_alm1b_sbas},
        {rxp::constel_glonass, &misket_device_t::handle_dev_alm1b_glonass},
        {rxp::constel_beidou, &misket_device_t::handle_dev_alm1b_beidou},
    };
    // A constellation without a row yields a null handler, and then the raw record is the frame's
    // whole output.
    if (fn_t fn = devengine::find_handler(handlers, c))
        (this->*fn)(v, out);
}

// Besides the almanac manager, this handler passes gps2utc, the driver's own time parameters,
// which the other constellations' handlers do not touch. Without a parent controller the manager
// is null, and the helper is still called with the output list.
void misket_device_t::handle_dev_alm1b_gps(const misket::msg_alm1b_t& v, list_t& out)
{
    devengine::take_gps_almanacs(v, gps2utc, get_parent() ? get_parent()->alm_mgr_gps() : nullptr, out);
}

void misket_device_t::handle_dev_alm1b_glonass(const misket::msg_alm1b_t& v, list_t& out)
{
    devengine::take_glonass_almanacs(v, get_parent() ? get_parent()->alm_mgr_glonass() : nullptr, out);
}

// The general frame is reread through its Galileo view, and the lambda tells the shared template
// how to ask one almanac of that view for its health. BeiDou below follows the same pattern with
// its own view and manager.
void misket_device_t::handle_dev_alm1b_galileo(const misket::msg_alm1b_t& v, list_t& out)
{
    devengine::publish_simple_almanacs<vorn::alm_data_simple_t>(
        alm1b_t::galileo_alm_t(v), get_parent() ? get_parent()->alm_mgr_galileo() : nullptr, out,
        [](const alm1b_t::galileo_alm_t::alm_t& a) { return a.healthy(); });
}

void misket_device_t::handle_dev_alm1b_beidou(const misket::msg_alm1b_t& v, list_t& out)
{
    devengine::publish_simple_almanacs<vorn::alm_data_simple_t>(
        alm1b_t::beidou_alm_t(v), get_parent() ? get_parent()->alm_mgr_beidou() : nullptr, out,
        [](const alm1b_t::beidou_alm_t::alm_t& a) { return a.healthy(); });
}

// SBAS goes through a helper of its own, as GPS and GLONASS do, and not through the simple-almanac
// template.
void misket_device_t::handle_dev_alm1b_sbas(const misket::msg_alm1b_t& v, list_t& out)
{
    devengine::take_sbas_almanacs(v, get_parent() ? get_parent()->alm_mgr_sbas() : nullptr, out);
}
