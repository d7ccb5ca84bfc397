// The device: construction, the family's steps of the life cycle (state of
// a new link, init, connection, forwarding, log-file hooks) and the
// identity slots.

#include "device.h"

#include "devengine/device_identity.h"
#include "devengine/nmea_records.h"
#include "devengine/port_framing.h"
#include "devengine/version_text.h"
#include "vorn/time.h"

FAM_DEVICE::FAM_DEVICE(vorn::dev_controller_t* controller) : family_device_t(controller, *this)
{
    devengine::setup_nmea_parser(nmea_parser, nmea_extras);
    start_family(family_texts.raw_log_extension);
}

FAM_DEVICE::~FAM_DEVICE() = default;

bool FAM_DEVICE::get_firmware_version(std::string& out)
{
    return devengine::version_text(version_components, "NAV", vorn::PNX_N(parse_version_string), out);
}

void FAM_DEVICE::reset_family_state()
{
    profile_switch_pending = false;
    ant_list_wanted = false;
    nmea_parser.clearDate();
    nmea_parser.clearTimestamp();
    gps2utc = vorn::data_gps2utc_t();
    gps2utc_known = false;
    version_components.clear();
    settings_clear_received();
}

void FAM_DEVICE::on_init(list_t& out)
{
    serial_cycler.trySettings(out);
    ant_list_wanted = true;
}

// First answer to the ping: the Iridium antenna counts as missing until an
// IRDMSTAT reply names the modem's IMEI.
void FAM_DEVICE::on_connected(list_t& out)
{
    serial_cycler.succeed(out);
    device_alarm_flag(alarm_iridium, true);
}

void FAM_DEVICE::handle_auto_comms(bool enable, list_t&) { serial_cycler.setEnabled(enable); }

// The PC side's serial settings, sent to the receiver's serial port that
// carries the link.
void FAM_DEVICE::handle_port_cfg(vorn::cmd_port_cfg_t& cmd, list_t& out)
{
    if (serial_link_port() > 3)
        return;
    fam::build_port_t b(this);
    devengine::set_port_framing<fam::msg_port_t>(b, cmd.cfg.baud, cmd.cfg.parity, cmd.cfg.stop_bits);
    push_cmd_dev(b, out);
}

// Once a second: the GPS-to-UTC parameters, or the almanacs that carry
// them asked for until a GPS almanac came.
void FAM_DEVICE::on_forward_tick(list_t& out)
{
    if (gps2utc.timestamp != 0)
        out.push_back(new vorn::data_gps2utc_t(gps2utc));
    else
        request_almanacs(out);
}

void FAM_DEVICE::request_almanacs(list_t& out) { output_setup::once_then_on_change(*this, "ALM1B", out); }

void FAM_DEVICE::on_new_log_files_family(list_t& out) { output_setup::new_log_files(*this, out); }

double FAM_DEVICE::utc_tstamp(unsigned week, double tow) const
{
    return gps2utc_known ? vorn::gpsTimeToUnix(week, tow, gps2utc.gps2utc) : 0.0;
}
