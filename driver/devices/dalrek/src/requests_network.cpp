// Requests for the receiver's network side: the NTRIP client and server
// commands, the Bluetooth module, the Ethernet virtual ports and the
// receiver's web interface. Texts from the application (the PIN) go
// through the builders' checks: one that would change the command sends
// nothing.

#include "dalrek_device.h"

namespace {

using D = dalrek_device_t;

// The row of a virtual port ETH1 to ETH4 (ports 4 to 7); none for another.
unsigned ethvcom_row(unsigned port)
{
    return port >= vorn::dalrek_eth1 && port <= vorn::dalrek_eth4 ? D::row_ethvcom_eth1 + (port - vorn::dalrek_eth1)
                                                                   : D::query_rows;
}

} // namespace

// The server connects or disconnects; the client also asks for the
// caster's source table, the one it holds or a new one.
void dalrek_device_t::handle_ui_ntrip_cmd(const vorn::dalrek_ntrip_cmd_t& m, list_t& out)
{
    const unsigned cmd = m.cmd;
    auto set_cmd = [](auto& b, const std::string& k) { b.set_cmd(k); };
    if (m.server) {
        using S = dalrek::msg_ntrip_server_t;
        static const std::string* const cmds[] = {&S::cmd_connect, &S::cmd_disconnect};
        request<dalrek::build_ntrip_server_t>(row_ntrip_server, false, out,
                                              devengine::keyword_setter<dalrek::build_ntrip_server_t>(cmd, cmds, set_cmd));
        return;
    }
    using C = dalrek::msg_ntrip_client_t;
    static const std::string* const cmds[] = {&C::cmd_connect, &C::cmd_disconnect, &C::cmd_srctbl, &C::cmd_newsrctbl};
    request<dalrek::build_ntrip_client_t>(row_ntrip_client, false, out,
                                          devengine::keyword_setter<dalrek::build_ntrip_client_t>(cmd, cmds, set_cmd));
}

// Reset, disconnect or clear the link key.
void dalrek_device_t::handle_ui_bluetooth_cmd(const vorn::dalrek_bluetooth_cmd_t& m, list_t& out)
{
    using W = dalrek::msg_btset_t;
    static const std::string* const cmds[] = {&W::cmd_reset, &W::cmd_disconnect, &W::cmd_clrkey};
    requests::bluetooth_command(*this, m.cmd, cmds, row_btset_pin, row_btset_state, out);
}

void dalrek_device_t::handle_ui_eth_vcom(const vorn::dalrek_eth_vcom_t& m, list_t& out)
{
    requests::ethvcom(*this, m, ethvcom_row(m.port), out);
}
