// The misket device: construction, the family's steps of the life cycle
// (state of a new link, init, connection, forwarding, log-file hooks).

#include "misket_device.h"

#include "devengine/device_identity.h"
#include "devengine/gps_time.h"
#include "devengine/version_text.h"
#include "vorn/time.h"

// The base receives *this before this class's own members are constructed, so its constructor must
// not use them through it. Setup that may need them runs in the body.
misket_device_t::misket_device_t(vorn::dev_controller_t* controller) : family_device_t(controller, *this)
{
    setup_nmea_parser();
    start_family(".misket");
}

misket_device_t::~misket_device_t() = default;

bool misket_device_t::get_firmware_version(std::string& out)
{
    return devengine::version_text(version_components, "NAV", vorn::misket_parse_version_string, out);
}

void misket_device_t::reset_family_state()
{
    // A new link starts without a pending requery, link state or settings reported over the
    // previous one.
    requery_pending = false;
    clear_link_state();
    settings_clear_received();
}

// These maps sit beside the cache and are not covered by clear_received, so a new map of reported
// settings has to be cleared here as well.
void misket_device_t::settings_clear_received()
{
    cache.clear_received();
    outputs.clear();
    ethernet_configs.clear();
    serial_port_configs.clear();
    serial_rs232_modes.clear();
    correction_enables.clear();
    correction_max_ages.clear();
    ethernet_vcoms.clear();
}

void misket_device_t::on_init(list_t& out)
{
    serial_cycler.trySettings(out);
    // Each init expects a fresh antenna list, even if one was received before.
    ant_list_expected = true;
    ant_list_received = false;
}

// Ends the search for working serial settings that on_init began with trySettings.
void misket_device_t::on_connected(list_t& out) { serial_cycler.succeed(out); }

void misket_device_t::handle_auto_comms(bool enable, list_t&) { serial_cycler.setEnabled(enable); }

void misket_device_t::on_forward_tick(list_t& out) { devengine::forward_gps2utc(*this, gps2utc, out); }

void misket_device_t::request_almanacs(list_t& out) { output_setup::once_then_on_change(*this, "ALM1B", out); }

void misket_device_t::on_new_log_files_family(list_t& out) { output_setup::new_log_files(*this, out); }

// Reads the same gps2utc that on_forward_tick hands on; handle_dev_pvt1b treats a result of 0 as
// no time.
double misket_device_t::utc_tstamp(unsigned week, double tow) const { return devengine::utc_of(gps2utc, week, tow); }
