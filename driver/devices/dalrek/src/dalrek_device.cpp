// The dalrek device: construction, the family's steps of the life cycle
// (state of a new link, forwarding, profile save) and the identity slots.

#include "dalrek_device.h"

#include "devengine/device_identity.h"
#include "devengine/gps_time.h"
#include "devengine/nmea_records.h"
#include "devengine/port_framing.h"
#include "devengine/version_text.h"
#include "vorn/time.h"

dalrek_device_t::dalrek_device_t(vorn::dev_controller_t* controller) : family_device_t(controller, *this)
{
    devengine::setup_nmea_parser(nmea_parser);
    start_family(".dalrek");
}

dalrek_device_t::~dalrek_device_t() = default;

bool dalrek_device_t::get_firmware_version(std::string& out)
{
    return devengine::version_text(version_components, "NAV", vorn::dalrek_parse_version_string, out);
}

void dalrek_device_t::reset_family_state()
{
    profile_name.clear();
    stale_use_profile_replies = 0;
    clear_link_state();
    settings_clear_received();
}

void dalrek_device_t::handle_auto_comms(bool enable, list_t&) { serial_cycler.setEnabled(enable); }

// The PC side's serial settings, sent to the receiver's own serial port.
void dalrek_device_t::handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out)
{
    const unsigned port = serial_link_port();
    if (port != vorn::dalrek_com1 && port != vorn::dalrek_com2)
        return;
    dalrek::build_port_t b(this);
    devengine::set_port_framing<dalrek::msg_port_t>(b, cmd.cfg.baud, cmd.cfg.char_size, cmd.cfg.parity,
                                                    cmd.cfg.stop_bits);
    push_cmd_dev(b, out);
}

void dalrek_device_t::on_forward_tick(list_t& out) { devengine::forward_gps2utc(*this, gps2utc, out); }

void dalrek_device_t::request_almanacs(list_t& out) { output_setup::once_then_on_change(*this, "ALM1B", out); }

double dalrek_device_t::utc_tstamp(unsigned week, double tow) const { return devengine::utc_of(gps2utc, week, tow); }

// The receiver's settings are saved into its active profile, once its name
// is known; a change made before waits for the name.
bool dalrek_device_t::profile_save_command(dalrek::build_profile_t& b)
{
    if (profile_name.empty())
        return false;
    b.set_save(profile_name);
    return true;
}
