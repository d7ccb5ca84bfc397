// The application's firmware update and web-interface upload: the engine's
// updater and uploader (device_jobs_t) own the port while they run.

#include "device.h"

// An update runs over COM1 to COM4, USB1 and USB2, and over ETH1 to ETH8
// when the PC's side of the link is a TCP Connect link; never before the
// receiver named its port.
bool FAM_DEVICE::firmware_port_ok()
{
    return port_allows_update(update_port(), vorn::PNX_N(port_t)::usb2, vorn::PNX_N(port_t)::eth1,
                              vorn::PNX_N(port_t)::eth8);
}

void FAM_DEVICE::handle_ui_firmware_update(const FAM_MSG(firmware_update)& m, list_t& out)
{
    start_firmware_update(m, firmware_port_ok(), out);
}

// Start (with the package path) or cancel; a start while an update or an
// upload runs is ignored.
void FAM_DEVICE::handle_ui_webui_upload_cmd(const FAM_MSG(webui_upload_cmd)& m, list_t& out)
{
    webui_upload_cmd(m, out);
}
