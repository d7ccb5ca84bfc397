#include "vorn/serial_cycler.h"

#include "vorn/commands.h"
#include "vorn/device.h"
#include "vorn/time.h"

#include <algorithm>

namespace vorn {

serialConfigCycler_t::serialConfigCycler_t(device_t* device) : device_(device) {}

void serialConfigCycler_t::trySettings(msg_list_t& out)
{
    port_cfg_t cur;
    if (!enabled_ || !device_ || !device_->get_port_cfg(cur))
        return;
    const double now = gettstamp_sys();
    if (attempts_ == 0) {
        ++attempts_;
        last_change_ = now;
        return;  // first try: the settings the port has now
    }
    if (now - last_change_ < timeout_)
        return;  // the current setting has not had its time yet
    ++attempts_;
    last_change_ = now;
    const deviceInfo_t& info = device_->deviceInfo();
    const std::vector<std::uint32_t>& rates = info.baud_rates;
    if (rates.empty())
        return;
    // the rate after the current one in the type's list, wrapping
    auto it = std::find(rates.begin(), rates.end(), cur.baud);
    std::uint32_t next = (it == rates.end() || it + 1 == rates.end()) ? rates.front() : *(it + 1);
    port_cfg_t cfg = cur;
    cfg.baud = next;
    cfg.char_size = info.default_char_size;
    cfg.parity = info.default_parity;
    cfg.stop_bits = info.default_stop_bits;
    if (cfg == cur)
        return;
    auto* cmd = new cmd_port_cfg_t(device_->get_port_id(), cfg);
    cmd->set_reserved(device_->get_port_id());
    out.push_back(cmd);
}

void serialConfigCycler_t::succeed(msg_list_t&) { attempts_ = 0; }

} // namespace vorn
