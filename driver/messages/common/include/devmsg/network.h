/*
 * Pairs a wire walk in fields() with, for stored settings, a second walk in settings() that names
 * the keys. Both walks serve writing and reading, so a run-time test inside them looks at a value
 * that an earlier step has already read. The messages with settings() start from reset(), which
 * the default constructor reaches through init(); the decoding constructor skips it and relies on
 * the {} initialisers for whatever the wire leaves out.
 */
#ifndef DEVMSG_NETWORK_H
#define DEVMSG_NETWORK_H

// Network, wireless, Bluetooth and NTRIP messages.

#include "msg_base.h"

#include <devmsg/shared_setting_values.h>

#include <vorn-wire/ntrip_types.h>
#include <vorn/net_types.h>

#include <string>

namespace devmsg {

template <class F>
struct ethernet_config_msg : message_t<ethernet_config_msg<F>, F, F::type_t::ethernet_config>, ethernet_sources<F> {
    using ethernet_config_source_t = typename ethernet_sources<F>::ethernet_config_source_t;
    ethernet_config_source_t source{};
    bool use_dhcp{};
    vorn::ethernet_cfg_t config{};
    DEVMSG_CONSTRUCTORS(ethernet_config_msg)
    void init() { reset(); }
    // Leaves the addresses in config as they are. With DHCP on, settings() does not touch them,
    // while fields() walks config in either case.
    void reset()
    {
        source = ethernet_config_source_t::ethernet;
        use_dhcp = true;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        // Decided at compile time: a family without a source has a wire layout one field shorter,
        // beginning with use_dhcp, so both ends must use the same family. A decoded message of
        // such a family keeps source at the enumeration's zero value.
        if constexpr (F::eth_config_has_source)
            v.e8("source", m.source);
        v.field("use_dhcp", m.use_dhcp);
        v.field("config", m.config);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        // The source is kept under a key of its own, so that a Wi-Fi
        // configuration loads back as one; a store without it keeps the source
        // the message has.
        if constexpr (F::eth_config_has_source)
            s.optional(keys::KEY_ETH_SOURCE, m.source, m.source);
        s.key(keys::KEY_ETH_USE_DHCP, m.use_dhcp);
        // use_dhcp has to be handled before this test, because on loading the test sees the value
        // just read. With DHCP on, the five address keys are neither written nor read, and a
        // loaded message keeps the config it had.
        if (!m.use_dhcp) {
            s.ipv4(keys::KEY_ETH_IP_ADDR, m.config.address);
            s.ipv4(keys::KEY_ETH_NETMASK, m.config.netmask);
            s.ipv4(keys::KEY_ETH_GATEWAY, m.config.gateway);
            s.ipv4(keys::KEY_ETH_DNS1, m.config.dns1);
            s.ipv4(keys::KEY_ETH_DNS2, m.config.dns2);
        }
    }
};

template <class F>
struct ethernet_vcom_msg : message_t<ethernet_vcom_msg<F>, F, F::type_t::ethernet_vcom> {
    using mode_t = typename F::vcom_mode_t;
    typename F::port_t port{};
    bool enabled{};
    mode_t mode{};
    unsigned remote_ip_addr{};
    unsigned short remote_port{};
    unsigned short local_port{};
    DEVMSG_CONSTRUCTORS(ethernet_vcom_msg)
    void init() { reset(); }
    // port is left alone, since it says which port the message configures. The default mode is the
    // zero value of the family's enumeration.
    void reset()
    {
        enabled = false;
        mode = mode_t{};
        remote_ip_addr = 0;
        remote_port = 0;
        local_port = 0;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("port", m.port);
        v.field("enabled", m.enabled);
        v.e8("mode", m.mode);
        v.field("remote_ip_addr", m.remote_ip_addr);
        v.field("remote_port", m.remote_port);
        v.field("local_port", m.local_port);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_ETH_VCOM_PORT, m.port);
        s.key(keys::KEY_ETH_VCOM_ENABLED, m.enabled);
        s.key(keys::KEY_ETH_VCOM_MODE, m.mode);
        s.ipv4(keys::KEY_ETH_VCOM_REMOTE_IP_ADDR, m.remote_ip_addr);
        s.port16(keys::KEY_ETH_VCOM_REMOTE_PORT, m.remote_port);
        s.port16(keys::KEY_ETH_VCOM_LOCAL_PORT, m.local_port);
    }
};

// Of these five, the two reported values, the address and the version, get only the wire walk. The
// PIN goes to the store through the secret operation, not through key as the two flags do.
DEVMSG_ONE_VALUE(web_control, bool, web_ui_enabled, false, key, KEY_WEB_UI_ENABLED)
DEVMSG_REPORT_VALUE(bluetooth_address, std::string, address)
DEVMSG_ONE_VALUE(bluetooth_pin, std::string, pin, std::string{}, secret, KEY_BLUETOOTH_PIN)
DEVMSG_ONE_VALUE(bluetooth_state, bool, on, false, key, KEY_BLUETOOTH_ON)
DEVMSG_REPORT_VALUE(wifi_version, std::string, version)

template <class F>
struct bluetooth_command_msg : message_t<bluetooth_command_msg<F>, F, F::type_t::bluetooth_command>,
                               bluetooth_commands<F> {
    using cmd_t = typename bluetooth_commands<F>::cmd_t;
    cmd_t cmd{};
    DEVMSG_CONSTRUCTORS(bluetooth_command_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("cmd", m.cmd);
    }
};

template <class F>
struct wifi_control_msg : message_t<wifi_control_msg<F>, F, F::type_t::wifi_control>, wifi_controls<F> {
    using state_t = typename wifi_controls<F>::state_t;
    using role_t = typename wifi_controls<F>::role_t;
    state_t state{};
    role_t role{};
    double band{};
    DEVMSG_CONSTRUCTORS(wifi_control_msg)
    void init() { reset(); }
    // Gives an enabled client on band 2.4. The {} initialisers alone leave zeros, which is what
    // the decoding constructor starts from before fields() overwrites all three members.
    void reset()
    {
        state = state_t::enable;
        role = role_t::client;
        band = 2.4;
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("state", m.state);
        v.e8("role", m.role);
        v.field("band", m.band);
    }
};

template <class F>
struct wifi_passkey_msg : message_t<wifi_passkey_msg<F>, F, F::type_t::wifi_passkey> {
    typename F::security_type_t security{};
    std::string passkey;
    DEVMSG_CONSTRUCTORS(wifi_passkey_msg)
    void init() { reset(); }
    void reset()
    {
        security = typename F::security_type_t{};
        passkey.clear();
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("security", m.security);
        // security comes first because it decides whether a passkey follows. For a type without
        // one, a passkey the sender has set is not written and the receiver's stays empty.
        if (carries_passkey(m.security))
            v.field("passkey", m.passkey);
    }
};

template <class F>
struct wifi_client_msg : message_t<wifi_client_msg<F>, F, F::type_t::wifi_client>, wifi_client_actions<F> {
    using action_t = typename wifi_client_actions<F>::action_t;
    action_t action{};
    std::string ssid;
    std::string passkey;
    DEVMSG_CONSTRUCTORS(wifi_client_msg)
    void init() {}
    // init() does not call this, so a default-built message starts with the zero value of action;
    // scan is chosen by name only here.
    void reset()
    {
        action = action_t::scan;
        ssid.clear();
        passkey.clear();
    }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("action", m.action);
        if (carries_ssid(m.action))
            v.field("ssid", m.ssid);
        // The argument's type picks the overload for actions here, and the one for security types
        // in the passkey message. This test is independent of the ssid test, but when both texts
        // travel the ssid comes first.
        if (carries_passkey(m.action))
            v.field("passkey", m.passkey);
    }
};

template <class F>
struct wifi_client_status_msg : message_t<wifi_client_status_msg<F>, F, F::type_t::wifi_client_status> {
    bool connected{};
    std::string ssid;
    DEVMSG_CONSTRUCTORS(wifi_client_status_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("connected", m.connected);
        // Without a connection the message ends after one field, and the decoding constructor
        // leaves ssid empty.
        if (m.connected)
            v.field("ssid", m.ssid);
    }
};

// The identifier is the whole message. The class derives from vorn::msg_t directly, so it has no
// set_cfg() or load_cfg().
template <class F>
using wifi_client_ap_start_msg = empty_message_t<F, F::type_t::wifi_client_ap_start>;

template <class F>
struct wifi_client_ap_msg : message_t<wifi_client_ap_msg<F>, F, F::type_t::wifi_client_ap> {
    std::string ssid;
    typename F::security_type_t security{};
    int channel{};
    int rss{};
    DEVMSG_CONSTRUCTORS(wifi_client_ap_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("ssid", m.ssid);
        v.e8("security", m.security);
        v.field("channel", m.channel);
        v.field("rss", m.rss);
    }
};

// The link devices are the family's (F::ntrip_devices, the enumeration device_t).
template <class F>
struct ntrip_config_msg : message_t<ntrip_config_msg<F>, F, F::type_t::ntrip_config>, F::ntrip_devices,
                          ntrip_settings<F> {
    using auto_conn_t = typename ntrip_settings<F>::auto_conn_t;
    using device_t = typename F::ntrip_devices::device_t;
    using authentication_t = typename ntrip_settings<F>::authentication_t;
    std::string host;
    unsigned short port{};
    std::string mount_point;
    std::string username;
    std::string password;
    bool require_gga{};
    auto_conn_t auto_conn{};
    device_t device{};
    authentication_t authentication{};
    DEVMSG_CONSTRUCTORS(ntrip_config_msg)
    void init() { reset(); }
    // Assigns a fresh object whose members have their {} values: empty texts, port 0, require_gga
    // false and zero enumerations. It must use the tagged constructor: the default one runs
    // init(), which calls reset() again, and the recursion would never end. A member added later
    // is covered as long as it has an initialiser.
    void reset() { *this = ntrip_config_msg(value_init{}); }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("host", m.host);
        v.field("port", m.port);
        v.field("mount_point", m.mount_point);
        v.field("username", m.username);
        v.field("password", m.password);
        v.field("require_gga", m.require_gga);
        v.e8("auto_conn", m.auto_conn);
        v.e8("device", m.device);
        v.e8("authentication", m.authentication);
    }
    template <class S, class M>
    static void settings(S& s, M& m)
    {
        s.key(keys::KEY_NTRIP_HOST, m.host);
        s.port16(keys::KEY_NTRIP_PORT, m.port);
        s.key(keys::KEY_NTRIP_MOUNT_POINT, m.mount_point);
        s.key(keys::KEY_NTRIP_USERNAME, m.username);
        s.secret(keys::KEY_NTRIP_PASSWORD, m.password);
        s.key(keys::KEY_NTRIP_REQUIRE_GGA, m.require_gga);
        s.key(keys::KEY_NTRIP_AUTO_CONN, m.auto_conn);
        s.key(keys::KEY_NTRIP_DEVICE, m.device);
        s.key(keys::KEY_NTRIP_AUTH, m.authentication);
    }

private:
    struct value_init {};
    // The empty body matters: it runs neither init() nor a read, and the private tag type keeps it
    // for reset().
    explicit ntrip_config_msg(value_init) {}
};

// The commands are the family's (F::ntrip_cmds, the enumeration cmd_t).
template <class F>
struct ntrip_cmd_msg : message_t<ntrip_cmd_msg<F>, F, F::type_t::ntrip_cmd>, F::ntrip_cmds {
    using cmd_t = typename F::ntrip_cmds::cmd_t;
    bool server{};
    cmd_t cmd{};
    DEVMSG_CONSTRUCTORS(ntrip_cmd_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("server", m.server);
        v.e8("cmd", m.cmd);
    }
};

template <class F>
struct ntrip_state_msg : message_t<ntrip_state_msg<F>, F, F::type_t::ntrip_state>, ntrip_state_modes<F> {
    using mode_t = typename ntrip_state_modes<F>::mode_t;
    mode_t mode{};
    double tstamp{};
    std::string text;
    DEVMSG_CONSTRUCTORS(ntrip_state_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.e8("mode", m.mode);
        v.field("tstamp", m.tstamp);
        v.field("text", m.text);
    }
};

template <class F>
struct ntrip_activity_msg : message_t<ntrip_activity_msg<F>, F, F::type_t::ntrip_activity> {
    double tstamp{};
    std::string message;
    DEVMSG_CONSTRUCTORS(ntrip_activity_msg)
    void init() {}
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.field("tstamp", m.tstamp);
        v.field("message", m.message);
    }
};

template <class F>
using ntrip_table_msg = empty_message_t<F, F::type_t::ntrip_table>;

// Describes one stream, with a bit mask telling which of its seventeen optional fields are
// present. mount_point and valid_mask are walked unconditionally. For example, valid_mask 0x181
// has bits 0, 7 and 8 set, so identifier, latitude and longitude follow and nothing else.
template <class F>
struct ntrip_stream_msg : message_t<ntrip_stream_msg<F>, F, F::type_t::ntrip_stream> {
    static constexpr unsigned last_bit = 16;
    std::string mount_point;
    unsigned valid_mask{};
    std::string identifier;
    std::string format;
    std::string format_detail;
    vorn::ntripCarrierType_t carrier_type{};
    std::string nav_system;
    std::string network;
    std::string country;
    float latitude{};
    float longitude{};
    bool gga_required{};
    vorn::ntripSolutionType_t solution_type{};
    std::string generator;
    std::string encoding;
    vorn::ntripAuthType_t auth_type{};
    bool fee{};
    unsigned bitrate{};
    std::string misc;
    DEVMSG_CONSTRUCTORS(ntrip_stream_msg)
    void init() {}
    // The range test comes first, as shifting by the width of unsigned or more is undefined. Bits
    // above 16 count as absent even if set. With valid_mask 0x200, is_valid(9) shifts to 1 and
    // gives true, while is_valid(8) shifts to 2, whose low bit is 0.
    bool is_valid(unsigned i) const { return i <= last_bit && (valid_mask >> i & 1u) != 0; }
    template <class V, class M>
    static void fields(V& v, M& m)
    {
        v.str80("mount_point", m.mount_point);
        // Must be walked before the tests below, which on reading use the mask just received. The
        // sender has to set the bit of each value it fills in; a value without its bit is not
        // written, so a decoded latitude of 0 with bit 7 clear means absent, not the equator.
        v.field("valid_mask", m.valid_mask);
        if (m.is_valid(0))
            v.str80("identifier", m.identifier);
        if (m.is_valid(1))
            v.str80("format", m.format);
        if (m.is_valid(2))
            v.str80("format_detail", m.format_detail);
        if (m.is_valid(3))
            v.field("carrier_type", m.carrier_type);
        if (m.is_valid(4))
            v.str80("nav_system", m.nav_system);
        if (m.is_valid(5))
            v.str80("network", m.network);
        if (m.is_valid(6))
            v.str80("country", m.country);
        if (m.is_valid(7))
            v.field("latitude", m.latitude);
        if (m.is_valid(8))
            v.field("longitude", m.longitude);
        if (m.is_valid(9))
            v.field("gga_required", m.gga_required);
        if (m.is_valid(10))
            v.field("solution_type", m.solution_type);
        if (m.is_valid(11))
            v.str80("generator", m.generator);
        if (m.is_valid(12))
            v.str80("encoding", m.encoding);
        if (m.is_valid(13))
            v.field("auth_type", m.auth_type);
        if (m.is_valid(14))
            v.field("fee", m.fee);
        if (m.is_valid(15))
            v.field("bitrate", m.bitrate);
        // Bit 16 is last_bit. A further field at bit 17 would need last_bit raised, or
        // is_valid(17) would be false whatever the mask holds.
        if (m.is_valid(16))
            v.str80("misc", m.misc);
    }
};

} // namespace devmsg

#endif
