// Requests for the receiver's network side: Ethernet virtual serial ports,
// the Wi-Fi client, radio and passkey, the Bluetooth module, and the NTRIP
// client and server. A value outside the listed ones sends nothing.

#include "patterns.h"

#include "devengine/maker_commands.h"
#include "vorn/net_types.h"

using namespace misket_patterns;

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
            using A = misket_wifi_client_t;
            if (m.action == A::connect || m.action == A::add || m.action == A::remove)
                b.set_ssid(m.ssid);
            if (m.action == A::connect || m.action == A::add)
                b.set_passkey(m.passkey);
            return true;
        });
        return true;
    case T::bluetooth_command: {
        static const std::string* const cmds[] = {&msg_btset_t::cmd_reset, &msg_btset_t::cmd_disconnect,
                                                  &msg_btset_t::cmd_clearmap};
        bool sent = false;
        const unsigned cmd = static_cast<misket_bluetooth_command_t&>(msg).cmd;
        request<build_btset_t>(row_btset_pin, false, out, keyword_setter<build_btset_t>(cmd, cmds, [&](auto& b, auto& k) {
            b.set_command(k);
            sent = true;
        }));
        if (sent)
            add_query(row_btset_state);
        return true;
    }
    case T::bluetooth_pin:
        request<build_btset_t>(row_btset_pin, false, out, [&](build_btset_t& b) {
            const std::string& pin = static_cast<misket_bluetooth_pin_t&>(msg).pin;
            if (pin.empty())
                b.set_command(msg_btset_t::cmd_delpin);
            else
                b.set_pin(pin);
            return true;
        });
        return true;
    case T::bluetooth_state:
        request<build_btset_t>(row_btset_state, true, out, [&](build_btset_t& b) {
            b.set_state(static_cast<misket_bluetooth_state_t&>(msg).on);
            return true;
        });
        return true;
    default:
        return false;
    }
}

void misket_device_t::handle_ui_ethernet_vcom(const vorn::misket_ethernet_vcom_t& m, list_t& out)
{
    using misket::msg_ethvcom_t;
    const std::string* name = port_to_string(m.port);
    if (!name)
        return;
    // ports outside ETH1 to ETH8 have no row to ask again
    request<misket::build_ethvcom_t>(ethvcom_row(m.port), true, out, [&](misket::build_ethvcom_t& b) {
        static const std::string* const modes[] = {&msg_ethvcom_t::mode_udp1, &msg_ethvcom_t::mode_udp2,
                                                   &msg_ethvcom_t::mode_tcp1, &msg_ethvcom_t::mode_tcp2};
        return devengine::write_vcom(b, m, *name, modes);
    });
}

void misket_device_t::handle_ui_ntrip_cmd(const vorn::misket_ntrip_cmd_t& m, list_t& out)
{
    const unsigned cmd = m.cmd;
    if (m.server) {
        using S = misket::msg_ntrip_server_t;
        static const std::string* const cmds[] = {&S::cmd_connect, &S::cmd_disconnect, &S::cmd_reconnect};
        request<misket::build_ntrip_server_t>(
            row_ntrip_server, false, out,
            keyword_setter<misket::build_ntrip_server_t>(cmd, cmds, [](auto& b, auto& k) { b.set_cmd(k); }));
        return;
    }
    // the client has no reconnect command
    using C = misket::msg_ntrip_client_t;
    static const std::string* const cmds[] = {&C::cmd_connect, &C::cmd_disconnect, nullptr, &C::cmd_srctbl,
                                              &C::cmd_newsrctbl};
    request<misket::build_ntrip_client_t>(row_ntrip_client, false, out, [&](misket::build_ntrip_client_t& b) {
        if (cmd >= 5 || !cmds[cmd])
            return false;
        b.set_cmd(*cmds[cmd]);
        return true;
    });
}
