// The application's firmware update: the engine's updater (device_jobs_t)
// over the ports that can carry one.

#include "dalrek_device.h"

// An update runs over COM1, COM2 and USB, and over an Ethernet port whose
// PC side is a TCP Connect link; never over Bluetooth, the radio ports or
// the NTRIP port.
void dalrek_device_t::handle_ui_fw_update(const vorn::dalrek_fw_update_t& m, list_t& out)
{
    start_firmware_update(m, port_allows_update(update_port(), 2, 4, 7), out);
}
