// The handlers of receiver replies and application requests, one pair per
// area of settings. A reply or request that no handler takes is dropped.

#include "misket_device.h"

namespace {

using reply_fn = bool (misket_device_t::*)(const misket::msg_t&, misket_device_t::list_t&);
using request_fn = bool (misket_device_t::*)(vorn::msg_t&, misket_device_t::list_t&);

const reply_fn reply_areas[] = {
    &misket_device_t::handle_setting_reply,
    &misket_device_t::handle_ports_reply,
    &misket_device_t::handle_corr_reply,
    &misket_device_t::handle_net_reply,
    &misket_device_t::handle_alm_reply,
};

const request_fn request_areas[] = {
    &misket_device_t::handle_setting_request,
    &misket_device_t::handle_ports_request,
    &misket_device_t::handle_corr_request,
    &misket_device_t::handle_net_request,
    &misket_device_t::handle_alm_request,
};

} // namespace

bool misket_device_t::handle_area_reply(const misket::msg_t& m, list_t& out)
{
    for (auto fn : reply_areas)
        if ((this->*fn)(m, out))
            return true;
    return false;
}

bool misket_device_t::handle_area_request(vorn::msg_t& m, list_t& out)
{
    for (auto fn : request_areas)
        if ((this->*fn)(m, out))
            return true;
    return false;
}
