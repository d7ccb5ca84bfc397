// Requests for the receiver's network side: Ethernet virtual serial ports,
// the Wi-Fi client, radio and passkey, the Bluetooth module, and the NTRIP
// client and server. A value outside the listed ones sends nothing.

#include "patterns.h"

bool misket_device_t::handle_net_request(vorn::msg_t& msg, list_t& out)
{
    using namespace misket;
    using namespace vorn;
    using T = misket_type_t;
    switch (static_cast<T>(msg.type())) {
    case T::ethernet_vcom:
        handle_ui_ethernet_vcom(static_cast<misket_ethernet_vcom_t&>(msg), out);
        return true;
    case T::ntrip_cmd:
        handle_ui_ntrip_cmd(static_cast<misket_ntrip_cmd_t&>(msg), out);
        return true;
    case T::wifi_client:
        request<build_wifi_client_t>(row_wifi_client, true, out, [&](build_wifi_client_t& b) {
            using W = msg_wifi_client_t;
            static const std::string* const actions[] = {&W::action_scan,   &W::action_connect,    &W::action_disconnect,
                                                         &W::action_add,    &W::action_remove,     &W::action_remove_all,
                                                         &W::action_list};
            const auto& m = static_cast<misket_wifi_client_t&>(msg);
            const unsigned action = m.action;
            if (action >= 7)
                return false;
            b.set_action(*actions[action]);
            if (carries_ssid(m.action))
                b.set_ssid(m.ssid);
            if (carries_passkey(m.action))
                b.set_passkey(m.passkey);
            return true;
        });
        return true;
    case T::bluetooth_command: {
        static const std::string* const cmds[] = {&msg_btset_t::cmd_reset, &msg_btset_t::cmd_disconnect,
                                                  &msg_btset_t::cmd_clearmap};
        requests::bluetooth_command(*this, static_cast<misket_bluetooth_command_t&>(msg).cmd, cmds, row_btset_pin,
                                    row_btset_state, out);
        return true;
    }
    case T::bluetooth_pin:
        requests::bluetooth_pin(*this, static_cast<misket_bluetooth_pin_t&>(msg).pin, row_btset_pin, out);
        return true;
    case T::bluetooth_state:
        requests::bluetooth_state(*this, static_cast<misket_bluetooth_state_t&>(msg).on, row_btset_state, out);
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_ethernet_vcom(const vorn::misket_ethernet_vcom_t& m, list_t& out)
{
    // ports outside ETH1 to ETH8 have no row to ask again
    requests::ethvcom(*this, m, ethvcom_row(m.port), out);
}

void misket_device_t::handle_ui_ntrip_cmd(const vorn::misket_ntrip_cmd_t& m, list_t& out)
{
    const unsigned cmd = m.cmd;
    if (m.server) {
        using S = misket::msg_ntrip_server_t;
        static const std::string* const cmds[] = {&S::cmd_connect, &S::cmd_disconnect, &S::cmd_reconnect};
        request<misket::build_ntrip_server_t>(
            row_ntrip_server, false, out,
            devengine::keyword_setter<misket::build_ntrip_server_t>(cmd, cmds, [](auto& b, auto& k) { b.set_cmd(k); }));
        return;
    }
    // the client has no reconnect command
    using C = misket::msg_ntrip_client_t;
    static const std::string* const cmds[] = {&C::cmd_connect, &C::cmd_disconnect, nullptr, &C::cmd_srctbl,
                                              &C::cmd_newsrctbl};
    request<misket::build_ntrip_client_t>(
        row_ntrip_client, false, out,
        devengine::keyword_setter<misket::build_ntrip_client_t>(cmd, cmds, [](auto& b, auto& k) { b.set_cmd(k); }));
}
