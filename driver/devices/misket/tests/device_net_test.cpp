// The receiver's network side through the misket device: NTRIP, Ethernet
// virtual ports, Wi-Fi, Bluetooth and the web interface; replies become
// device messages, requests become exact commands, and the reported
// settings survive save and load without their secrets in the plain file.

#include "device_fixture.h"

#include "vorn/msg_codec.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

using namespace misket_test;
using fixtures::ascii_frame;
using T = vorn::misket_type_t;

using misket_test::device_category;

// The list holds commands for the receiver as well as device messages, as commands(out) in the web
// interface test shows. The category is therefore compared along with the type number: a bare
// number could match a message of another kind.
bool reported(const vorn::msg_list_t& l, T type)
{
    for (auto* m : l)
        if (m->category() == device_category && m->type() == static_cast<std::uint32_t>(type))
            return true;
    return false;
}

// The type number comes from M::id, so a test names the message once and cannot pair a struct with
// the wrong number. The pointers refer to messages the list holds: after out.clear_and_delete() a
// test has to call this again, not reuse the old vector.
template <class M>
std::vector<const M*> reports(const vorn::msg_list_t& l)
{
    return of<M>(l, device_category, static_cast<std::uint32_t>(M::id));
}

// Gives the tests a known starting point and an exact reading of the query rows: clear_rows()
// first, then one reply or request, then pending_rows() compared with a full list. Comparing the
// whole list also catches a row that was armed or cleared by mistake, which a check of one row
// would miss.
struct net_fixture : device_fixture {
    // Every row this area re-arms, cleared, so a test sees exactly which a
    // request or reply touches.
    void clear_rows()
    {
        // The rows by the replies that clear them: 11 to 13 Bluetooth address, PIN and state; 21
        // to 28 the virtual ports ETH1 to ETH8; 41 to 43 NTRIP client, settings and server; 101
        // web interface; 102 to 105 Wi-Fi client, control, passkey and version.
        for (unsigned r : {11u, 12u, 13u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 41u, 42u, 43u, 101u, 102u, 103u, 104u, 105u})
            dev.remove_query(r);
    }
    // Rows come out in the ascending order of the list below, so the expected vectors in the tests
    // have to be written in ascending order too.
    std::vector<unsigned> pending_rows() const
    {
        std::vector<unsigned> p;
        // Must name the same rows as clear_rows(). A row only listed here could stay pending from
        // earlier traffic and spoil each comparison; a row only listed there would be cleared but
        // its re-arming would go unseen.
        for (unsigned r : {11u, 12u, 13u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 41u, 42u, 43u, 101u, 102u, 103u, 104u, 105u})
            if (acc::queries(dev).pending(r))
                p.push_back(r);
        return p;
    }
};

// A complete, valid body shared by the acceptance, cut-short, field and save tests. Its values are
// repeated as literals there, among them the password that the save test looks for in the plain
// file, so a change here has to be made in those places as well.
const char* const ntrip_config_body = "\"caster.example.net\",2101,\"MP1\",\"rover\",\"s3cret\",ON,CLIENT,WIFI,DIGEST";

// ---- replies ---------------------------------------------------------------

// Accepted replies give their device message and clear their row; a missing
// field or a keyword outside the list gives nothing and the row stays.
TEST_F(net_fixture, RepliesGiveTheirDeviceMessageOrLeaveTheRowPending)
{
    // For a rejected body, row is the query a good reply would have cleared. The rejected ETHVCOM
    // bodies each change one field of the accepted ETH3 one, so a failure points at one check: an
    // unknown mode, port name or switch word, or 70000, which is above the largest port number,
    // 65535. Port 0 is accepted, as the ETH8 case shows.
    struct case_t {
        const char* frame;
        const char* body;
        T type;
        unsigned row;  // 0: the reply answers no query
        bool accepted;
    } cases[] = {
        {"NTRIPCONFIG", ntrip_config_body, T::ntrip_config, 42, true},
        {"NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"p\",OFF,OFF,ETH,BASIC", T::ntrip_config, 42, true},
        {"NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"p\",OFF,SERVER,MOBILE,AUTO", T::ntrip_config, 42, false},
        {"NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"p\",OFF,ALWAYS,ETH,BASIC", T::ntrip_config, 42, false},
        {"NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"p\",OFF,OFF,USB,BASIC", T::ntrip_config, 42, false},
        {"NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"p\",YES,OFF,ETH,BASIC", T::ntrip_config, 42, false},
        {"NTRIPCONFIG", "\"h\",70000,\"MP1\",\"u\",\"p\",OFF,OFF,ETH,BASIC", T::ntrip_config, 42, false},
        {"NTRIPCLIENT", "CONNECTED", T::ntrip_state, 41, true},
        {"NTRIPSERVER", "DISCONNECTED", T::ntrip_state, 43, true},
        {"NTRIPCLIENT", "", T::ntrip_state, 41, false},
        {"NTRIP", "2100,345600.5,Connected to caster", T::ntrip_state, 0, true},
        {"NTRIP", "2100,345600.5", T::ntrip_state, 0, false},
        {"NTRIPSTAT", "2100,345600.5,Bytes received 1024", T::ntrip_activity, 0, true},
        {"NTRIPSTAT", "2100,x,Bytes received 1024", T::ntrip_activity, 0, false},
        {"ETHVCOM", "ON,192.168.1.20,5017,TCP1,5018,ETH3", T::ethernet_vcom, 23, true},
        {"ETHVCOM", "OFF,10.0.0.1,0,UDP2,0,ETH8", T::ethernet_vcom, 28, true},
        {"ETHVCOM", "ON,192.168.1.20,5017,TCP3,5018,ETH3", T::ethernet_vcom, 23, false},
        {"ETHVCOM", "ON,192.168.1.20,5017,TCP1,5018,ETH9", T::ethernet_vcom, 23, false},
        {"ETHVCOM", "ON,192.168.1.20,70000,TCP1,5018,ETH3", T::ethernet_vcom, 23, false},
        {"ETHVCOM", "MAYBE,192.168.1.20,5017,TCP1,5018,ETH3", T::ethernet_vcom, 23, false},
        {"WIFICONTROL", "ENABLE,ACCESSPOINT,5.0", T::wifi_control, 103, true},
        {"WIFICONTROL", "RESET,CLIENT,2.4", T::wifi_control, 103, true},
        {"WIFICONTROL", "ENABLE,ROUTER,5.0", T::wifi_control, 103, false},
        {"WIFICONTROL", "SLEEP,CLIENT,5.0", T::wifi_control, 103, false},
        {"WIFICONTROL", "ENABLE,CLIENT", T::wifi_control, 103, false},
        {"WIFIPASSKEY", "OPEN", T::wifi_passkey, 104, true},
        {"WIFIPASSKEY", "WPA2,\"pass,word\"", T::wifi_passkey, 104, true},
        {"WIFIPASSKEY", "WPA1", T::wifi_passkey, 104, false},
        {"WIFIPASSKEY", "WEP,\"abc\"", T::wifi_passkey, 104, false},
        {"WIFIVERSION", "2.1.7", T::wifi_version, 105, true},
        {"BTSET", "BT AUTH # 4321", T::bluetooth_pin, 12, true},
        {"BTSET", "No Pin", T::bluetooth_pin, 12, true},
        {"BTSET", "BT BDADDR 00:11:22:33:44:55", T::bluetooth_address, 11, true},
        {"BTSET", "OFF", T::bluetooth_state, 13, true},
        {"BTSET", "MAYBE", T::bluetooth_state, 13, false},
        {"WEBCONTROL", "DISABLE,OEM", T::web_control, 101, true},
        {"WEBCONTROL", "DISABLE", T::web_control, 101, false},
        {"WEBCONTROL", "OFF,OEM", T::web_control, 101, false},
        {"WIFICLIENT", "Connected    MyNet  ", T::wifi_client_status, 102, true},
        {"WIFICLIENT", "Connected", T::wifi_client_status, 102, false},
    };
    // The device itself lives on through all the cases; only its output and the rows of this area
    // are reset, so what a case reports cannot come from the one before it.
    for (const auto& c : cases) {
        out.clear_and_delete();
        clear_rows();
        // The row is armed before the reply arrives. Otherwise "not pending" would hold for an
        // accepted reply even if the handler never touched the row.
        if (c.row)
            dev.add_query(c.row);
        feed(ascii_frame(c.frame, c.body));
        EXPECT_EQ(reported(out, c.type), c.accepted) << c.frame << " " << c.body;
        if (c.row) {
            EXPECT_EQ(acc::queries(dev).pending(c.row), !c.accepted) << c.frame << " " << c.body;
        }
        // reported() looks for one type only. A rejected body must leave the output completely
        // empty, so a message of another type or a command to the receiver fails here too.
        if (!c.accepted) {
            EXPECT_TRUE(out.empty()) << c.frame << " " << c.body;
        }
    }
}

// A reply cut short at any field boundary is dropped: no message, the row
// stays pending, the cache keeps what it had.
TEST_F(net_fixture, RepliesCutShortAtAnyFieldAreDropped)
{
    // Each body has at least one comma, since the cuts are made at commas; a body without one
    // would be skipped silently. None has a comma inside quotes, so each cut falls on a field
    // boundary.
    const std::pair<const char*, std::string> whole[] = {
        {"NTRIPCONFIG", ntrip_config_body},
        {"ETHVCOM", "ON,192.168.1.20,5017,TCP1,5018,ETH3"},
        {"WIFICONTROL", "ENABLE,CLIENT,2.4"},
        {"WIFIPASSKEY", "WPA2,\"s3cret\""},
        {"NTRIP", "2100,345600.5,Connected"},
        {"NTRIPSTAT", "2100,345600.5,Connected"},
        {"WEBCONTROL", "ENABLE,OEM"},
    };
    // Feeds the text before each comma in turn: "ENABLE,CLIENT,2.4" is sent as "ENABLE" and then
    // as "ENABLE,CLIENT". The whole body is never sent, because the search finds no comma after
    // the last field and the loop ends.
    for (const auto& [frame, body] : whole)
        for (std::size_t cut = body.find(','); cut != std::string::npos; cut = body.find(',', cut + 1)) {
            out.clear_and_delete();
            // All five rows are armed for each frame, not just the one it answers, so a cut reply
            // that clears a row belonging to another reply is caught as well.
            dev.add_query(42), dev.add_query(23), dev.add_query(103), dev.add_query(104), dev.add_query(101);
            feed(ascii_frame(frame, body.substr(0, cut)));
            EXPECT_TRUE(out.empty()) << frame << " " << body.substr(0, cut);
            for (unsigned r : {42u, 23u, 103u, 104u, 101u})
                EXPECT_TRUE(acc::queries(dev).pending(r)) << frame << " " << body.substr(0, cut);
        }
    // Checked once after all the cuts: the device started with nothing received, so a single cut
    // reply that reached the cache would leave its mark here.
    EXPECT_FALSE(dev.received_valid(T::ntrip_config));
    EXPECT_FALSE(dev.received_valid(T::web_control));
    EXPECT_TRUE(acc::ethernet_vcoms(dev).empty());
}

// Follows NTRIP replies from text to message fields, then repeats a timed reply after the
// GPS-to-UTC parameters have arrived. The order matters: the zero times can only be checked before
// the almanac is fed.
TEST_F(net_fixture, NtripRepliesCarryTheirFields)
{
    feed(ascii_frame("NTRIPCONFIG", ntrip_config_body));
    auto cfg = reports<vorn::misket_ntrip_config_t>(out);
    ASSERT_EQ(cfg.size(), 1u);
    EXPECT_EQ(cfg[0]->host, "caster.example.net");
    EXPECT_EQ(cfg[0]->port, 2101);
    EXPECT_EQ(cfg[0]->mount_point, "MP1");
    EXPECT_EQ(cfg[0]->username, "rover");
    EXPECT_EQ(cfg[0]->password, "s3cret");
    EXPECT_TRUE(cfg[0]->require_gga);
    EXPECT_EQ(cfg[0]->auto_conn, vorn::misket_ntrip_config_t::client);
    EXPECT_EQ(cfg[0]->device, vorn::misket_ntrip_config_t::wifi);
    EXPECT_EQ(cfg[0]->authentication, vorn::misket_ntrip_config_t::digest);
    EXPECT_TRUE(dev.received_valid(T::ntrip_config));
    // The cache keeps the password in clear, because a later save and replay has to send it back
    // to the receiver.
    EXPECT_EQ(dev.cached<vorn::misket_ntrip_config_t>().password, "s3cret");

    // The state replies pass the text on unchanged with their source; the
    // client and server states carry no time, and the NTRIP message keeps a
    // time of 0 while the GPS-to-UTC parameters are unknown.
    out.clear_and_delete();
    feed(ascii_frame("NTRIPCLIENT", "CONNECTED"));
    feed(ascii_frame("NTRIPSERVER", "Waiting for caster"));
    feed(ascii_frame("NTRIP", "2100,345600.5,Mount point not found"));
    feed(ascii_frame("NTRIPSTAT", "2100,345600.5,Sent 512 bytes"));
    // Four frames give three state messages and one activity message: NTRIPSTAT has a type of its
    // own. The states are expected in the order they were fed, which is why the indexes below can
    // be tied to a frame.
    auto st = reports<vorn::misket_ntrip_state_t>(out);
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(st[0]->mode, vorn::misket_ntrip_state_t::client_state);
    EXPECT_EQ(st[0]->text, "CONNECTED");
    EXPECT_EQ(st[0]->tstamp, 0.0);
    EXPECT_EQ(st[1]->mode, vorn::misket_ntrip_state_t::server_state);
    EXPECT_EQ(st[1]->text, "Waiting for caster");
    EXPECT_EQ(st[2]->mode, vorn::misket_ntrip_state_t::message);
    EXPECT_EQ(st[2]->text, "Mount point not found");
    // Unlike the client state above, this reply did carry a week and seconds (2100, 345600.5). The
    // time is 0 only because it cannot be converted yet.
    EXPECT_EQ(st[2]->tstamp, 0.0);
    auto act = reports<vorn::misket_ntrip_activity_t>(out);
    ASSERT_EQ(act.size(), 1u);
    EXPECT_EQ(act[0]->message, "Sent 512 bytes");
    EXPECT_EQ(act[0]->tstamp, 0.0);
    // States are passed on but not marked as received, in contrast to the settings reply above.
    EXPECT_FALSE(dev.received_valid(T::ntrip_state));

    // once the parameters are known the time is the receiver's UTC time
    feed(gps_alm1b(18));
    // Drops whatever the almanac frame itself produced, and with it the messages that st and act
    // point to; st is filled again below before it is read.
    out.clear_and_delete();
    feed(ascii_frame("NTRIP", "2100,345600.5,Connected"));
    st = reports<vorn::misket_ntrip_state_t>(out);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_DOUBLE_EQ(st[0]->tstamp, dev.utc_tstamp(2100, 345600.5));
    // Needed beside the equality: if the parameters were still unknown, both sides of the line
    // above could be 0 and it would pass without proving a conversion.
    EXPECT_GT(st[0]->tstamp, 0.0);
}

// Virtual port replies share one frame name but answer eight queries, so the handler picks the row
// from the port name at the end: ETH1 is row 21, ETH3 is 23 and ETH8 is 28.
TEST_F(net_fixture, VirtualPortRepliesAreKeptByPortAndClearOnlyTheirOwnRow)
{
    clear_rows();
    // All eight rows are armed, so that clearing the wrong one, or more than one, shows in the
    // lists compared below.
    for (unsigned r = 21; r <= 28; ++r)
        dev.add_query(r);
    feed(ascii_frame("ETHVCOM", "ON,192.168.1.20,5017,TCP1,5018,ETH3"));
    auto v = reports<vorn::misket_ethernet_vcom_t>(out);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->port, vorn::misket_eth3);
    EXPECT_TRUE(v[0]->enabled);
    EXPECT_EQ(v[0]->mode, vorn::misket_family_t::tcp_regular);
    // The first part of the address sits in the highest byte: 192 is C0, 168 is A8, 1 is 01 and 20
    // is 14.
    EXPECT_EQ(v[0]->remote_ip_addr, 0xC0A80114u);  // 192.168.1.20
    EXPECT_EQ(v[0]->remote_port, 5017);
    EXPECT_EQ(v[0]->local_port, 5018);
    EXPECT_EQ(pending_rows(), (std::vector<unsigned>{21, 22, 24, 25, 26, 27, 28}));

    // the serial port COM1 (named "1") is stored and reported, clearing no row
    out.clear_and_delete();
    // A serial port is a valid port for this reply although it has no row among 21 to 28. The
    // handler must not work out a row number from it.
    feed(ascii_frame("ETHVCOM", "OFF,10.0.0.1,2000,UDP1,2001,1"));
    ASSERT_EQ(reports<vorn::misket_ethernet_vcom_t>(out).size(), 1u);
    EXPECT_EQ(pending_rows(), (std::vector<unsigned>{21, 22, 24, 25, 26, 27, 28}));
    // One entry per port: the reply for COM1 adds to the one for ETH3 and does not replace it. The
    // local port 5018 checked below shows that the earlier entry was left as it was.
    ASSERT_EQ(acc::ethernet_vcoms(dev).size(), 2u);
    EXPECT_EQ(acc::ethernet_vcoms(dev).at(vorn::misket_com1).mode, vorn::misket_family_t::udp_any);
    EXPECT_EQ(acc::ethernet_vcoms(dev).at(vorn::misket_eth3).local_port, 5018);
    // The settings of these ports live in the map by port, not under the single "received" mark of
    // their type. Code that wants to know whether a port was reported has to look in the map.
    EXPECT_FALSE(dev.received_valid(T::ethernet_vcom));

    // cleared settings forget the reported ports
    dev.settings_reset();
    EXPECT_TRUE(acc::ethernet_vcoms(dev).empty());
}

// Covers the single-value replies of the Wi-Fi and Bluetooth parts, and how the Bluetooth state
// reply arms the rows of two other replies.
TEST_F(net_fixture, WifiAndBluetoothRepliesCarryTheirFields)
{
    feed(ascii_frame("WIFICONTROL", "ENABLE,ACCESSPOINT,5.0"));
    // The comma inside the quotes belongs to the passkey. A plain split at commas would give
    // "pass" with a stray quotation mark, not "pass,word".
    feed(ascii_frame("WIFIPASSKEY", "WPA1,\"pass,word\""));
    feed(ascii_frame("WIFIVERSION", "2.1.7"));
    auto wc = reports<vorn::misket_wifi_control_t>(out);
    ASSERT_EQ(wc.size(), 1u);
    EXPECT_EQ(wc[0]->state, vorn::misket_wifi_control_t::enable);
    EXPECT_EQ(wc[0]->role, vorn::misket_wifi_control_t::access_point);
    EXPECT_DOUBLE_EQ(wc[0]->band, 5.0);
    auto pk = reports<vorn::misket_wifi_passkey_t>(out);
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_EQ(pk[0]->security, vorn::misket_security_type_t::wpa1);
    EXPECT_EQ(pk[0]->passkey, "pass,word");
    auto ver = reports<vorn::misket_wifi_version_t>(out);
    ASSERT_EQ(ver.size(), 1u);
    EXPECT_EQ(ver[0]->version, "2.1.7");
    EXPECT_TRUE(dev.received_valid(T::wifi_control));

    // An open network has no passkey, even when one follows.
    out.clear_and_delete();
    // The text after OPEN must not reach the message: the security type decides whether there is a
    // passkey, not the presence of a second field.
    feed(ascii_frame("WIFIPASSKEY", "OPEN,\"left\""));
    pk = reports<vorn::misket_wifi_passkey_t>(out);
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_EQ(pk[0]->passkey, "");

    // Bluetooth: the PIN and address are the text after their prefixes; the
    // module switched on asks for both again, switched off it does not.
    out.clear_and_delete();
    feed(ascii_frame("BTSET", "BT AUTH # 4321"));
    feed(ascii_frame("BTSET", "BT BDADDR 00:11:22:33:44:55"));
    ASSERT_EQ(reports<vorn::misket_bluetooth_pin_t>(out).size(), 1u);
    EXPECT_EQ(reports<vorn::misket_bluetooth_pin_t>(out)[0]->pin, "4321");
    ASSERT_EQ(reports<vorn::misket_bluetooth_address_t>(out).size(), 1u);
    EXPECT_EQ(reports<vorn::misket_bluetooth_address_t>(out)[0]->address, "00:11:22:33:44:55");
    // The PIN is a setting that is saved and replayed, so it is marked as received. The address is
    // reported but not marked.
    EXPECT_TRUE(dev.received_valid(T::bluetooth_pin));
    EXPECT_FALSE(dev.received_valid(T::bluetooth_address));

    // The replies above may have touched rows of this area. Starting from none pending makes the
    // two exact lists below show just what OFF and ON do.
    clear_rows();
    dev.add_query(13);
    feed(ascii_frame("BTSET", "OFF"));
    EXPECT_EQ(pending_rows(), std::vector<unsigned>{});
    dev.add_query(13);
    feed(ascii_frame("BTSET", "ON"));
    // Row 13 is answered and gone, while 11 (address) and 12 (PIN) are newly armed. After OFF the
    // list was empty, so the re-arming depends on the state in the reply and not on the reply as
    // such.
    EXPECT_EQ(pending_rows(), (std::vector<unsigned>{11, 12}));
    EXPECT_TRUE(dev.cached<vorn::misket_bluetooth_state_t>().on);
    EXPECT_TRUE(dev.received_valid(T::bluetooth_state));
}

// The web interface served from another source is switched to the
// receiver's own pages and asked again; only the reply with "OEM" is
// reported.
TEST_F(net_fixture, WebInterfaceFromAnotherSourceIsSwitchedBeforeItIsReported)
{
    // Row 101 is armed once for the whole test. It has to stay pending through both replies from
    // other sources and be cleared only by the last reply, so do not arm it again between the
    // steps.
    clear_rows();
    dev.add_query(101);
    feed(ascii_frame("WEBCONTROL", "ENABLE,ZOD"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[WEBCONTROL]ENABLE,OEM\r\n"});
    EXPECT_FALSE(reported(out, T::web_control));
    // The row stays armed so that the interface is asked about again after the switch; clearing it
    // here would leave the setting unreported.
    EXPECT_TRUE(acc::queries(dev).pending(101));
    EXPECT_FALSE(dev.received_valid(T::web_control));

    // any source but the receiver's own is switched, the flag kept
    out.clear_and_delete();
    feed(ascii_frame("WEBCONTROL", "DISABLE,USERPAGES"));
    EXPECT_EQ(commands(out), std::vector<std::string>{"[WEBCONTROL]DISABLE,OEM\r\n"});
    EXPECT_FALSE(reported(out, T::web_control));

    // Removes the command of the previous step, since the next check requires that a reply with
    // "OEM" causes no command at all. Without that the device and the receiver could go on
    // switching for ever.
    out.clear_and_delete();
    feed(ascii_frame("WEBCONTROL", "ENABLE,OEM"));
    EXPECT_TRUE(commands(out).empty());
    auto w = reports<vorn::misket_web_control_t>(out);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(w[0]->web_ui_enabled);
    EXPECT_FALSE(acc::queries(dev).pending(101));
    EXPECT_TRUE(dev.received_valid(T::web_control));
}

// ---- the Wi-Fi module's text output ----------------------------------------

TEST_F(net_fixture, WifiClientLinesGiveTheScanListOrTheStatus)
{
    // The one WIFICLIENT frame carries free text of several kinds. The kind a line is expected to
    // have decides how many messages it gives, which type they are and whether row 102 is cleared.
    enum kind_t { none, start, ap, status };
    // Security counts 0 open, 1 WPA1, 2 WPA2, 3 WEP. Empty cells are skipped, so "OPEN||11|40"
    // still gives channel 11 and signal 40. The heading row is dropped for its security cell, not
    // its name: a network called "Name" is kept. A status takes its last word as the network name,
    // hence "Net" from "Connected to Home Net", and a bare "Connected" gives nothing.
    struct case_t {
        const char* line;
        kind_t kind;
        const char* name;
        int security, channel, signal;  // access point; security 1 means connected for a status
    } cases[] = {
        {"Scan Result", start, "", 0, 0, 0},
        {"Scan Results: 3 networks", start, "", 0, 0, 0},
        {"|------------------------------------|", none, "", 0, 0, 0},
        {"|--------------+-------+------+------|", none, "", 0, 0, 0},
        {"| HomeNet | WPA2 | 6 | 78 |", ap, "HomeNet", 2, 6, 78},
        {"|   Cafe Guest  |OPEN||11|40", ap, "Cafe Guest", 0, 11, 40},
        {"| Office | WEP | 1 | 20 |", ap, "Office", 3, 1, 20},
        {"| Lab | WPA1 | 13 | 5 |", ap, "Lab", 1, 13, 5},
        {"| Name | Security | Ch | Signal |", none, "", 0, 0, 0},
        {"| Name | WPA2 | 1 | 9 |", ap, "Name", 2, 1, 9},
        {"| a | b | c |", none, "", 0, 0, 0},
        {"| Connected | b | c |", none, "", 0, 0, 0},
        {"Connected    MyNet  ", status, "MyNet", 1, 0, 0},
        {"Connected to Home Net", status, "Net", 1, 0, 0},
        {"Not Connected", status, "", 0, 0, 0},
        {"Connected", none, "", 0, 0, 0},
        {"Scanning...", none, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        out.clear_and_delete();
        clear_rows();
        // Row 102 asks for the connection status, so scan lines must not clear it, even though
        // they arrive under the same frame name.
        dev.add_query(102);
        feed(ascii_frame("WIFICLIENT", c.line));
        const std::size_t n = c.kind == none ? 0 : 1;
        // Counts everything in the output, so an unexpected command or a second message fails too.
        // ASSERT ends the test at the first bad line, which keeps the indexing below within
        // bounds.
        ASSERT_EQ(out.size(), n) << c.line;
        EXPECT_EQ(reports<vorn::misket_wifi_client_ap_start_t>(out).size(), c.kind == start ? 1u : 0u) << c.line;
        EXPECT_EQ(acc::queries(dev).pending(102), c.kind != status) << c.line;
        if (c.kind == ap) {
            auto a = reports<vorn::misket_wifi_client_ap_t>(out);
            ASSERT_EQ(a.size(), 1u) << c.line;
            EXPECT_EQ(a[0]->ssid, c.name) << c.line;
            EXPECT_EQ(static_cast<int>(a[0]->security), c.security) << c.line;
            EXPECT_EQ(a[0]->channel, c.channel) << c.line;
            EXPECT_EQ(a[0]->rss, c.signal) << c.line;
        }
        if (c.kind == status) {
            auto s = reports<vorn::misket_wifi_client_status_t>(out);
            ASSERT_EQ(s.size(), 1u) << c.line;
            // For a status the security column is reused as the connected flag: 1 for "Connected
            // MyNet  ", 0 for "Not Connected", which also has an empty network name.
            EXPECT_EQ(s[0]->connected, c.security == 1) << c.line;
            EXPECT_EQ(s[0]->ssid, c.name) << c.line;
            // The latest status is cached as well as reported, so "Not Connected" has to replace
            // the earlier name with an empty one.
            EXPECT_EQ(dev.cached<vorn::misket_wifi_client_status_t>().ssid, c.name) << c.line;
        }
    }
}

// Random bodies for every reply of this area: each gives at most one device
// message or one command, and never reads past its frame.
TEST_F(net_fixture, RandomRepliesGiveAtMostOneResult)
{
    const char* const frames[] = {"NTRIPCONFIG", "NTRIP", "NTRIPSTAT", "NTRIPCLIENT", "NTRIPSERVER", "ETHVCOM",
                                  "WIFICONTROL", "WIFIPASSKEY", "WIFIVERSION", "WIFICLIENT", "BTSET", "WEBCONTROL"};
    // Separators, quotation marks and spaces are repeated to make them more frequent, and the rest
    // are mostly letters and digits of the real keywords. Random bodies therefore get past the
    // first split more often than evenly chosen bytes would.
    const std::string alphabet = "|||,,,\"  ConectdNtScanRslu-+.0123456789ONFFTCPUDENABLEOEMWPA#";
    // A fixed seed makes a failure repeatable. The output of mt19937 is laid down by the C++
    // standard, and the plain remainders below keep it the same across libraries, which the
    // standard distributions do not promise.
    std::mt19937 rng(20261213);
    for (int i = 0; i < 3000; ++i) {
        std::string body;
        // Lengths run from 0 to 47, so empty bodies are tried too.
        const int n = static_cast<int>(rng() % 48);
        for (int k = 0; k < n; ++k)
            body += alphabet[rng() % alphabet.size()];
        out.clear_and_delete();
        feed(ascii_frame(frames[rng() % std::size(frames)], body));
        // The device is kept across all 3000 rounds, so replies also meet the state that earlier
        // ones left behind. One is the most allowed: a web interface reply, for example, gives
        // either its message or the switching command, not both.
        EXPECT_LE(out.size(), 1u) << body;
    }
}

// ---- requests ----------------------------------------------------------------

struct request_case_t {
    // One request and all it may cause. The test compares cmds and rows in full, so an extra
    // command or row fails just as a missing one does.
    const char* what;
    std::function<std::unique_ptr<vorn::msg_t>()> make;
    std::vector<std::string> cmds;  // empty: refused, nothing changes
    std::vector<unsigned> rows;
    bool save;
};

// Turns a function that fills an M into a maker of a fresh message for each call. fill is copied
// into the result because the makers in the table are called long after req() has returned; a
// reference to the parameter would dangle.
template <class M, class Fill>
std::function<std::unique_ptr<vorn::msg_t>()> req(Fill fill)
{
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<vorn::msg_t>(std::move(m));
    };
}

using vcom_t = vorn::misket_ethernet_vcom_t;
using wclient_t = vorn::misket_wifi_client_t;
using wctl_t = vorn::misket_wifi_control_t;
using wkey_t = vorn::misket_wifi_passkey_t;
using btcmd_t = vorn::misket_bluetooth_command_t;
using btpin_t = vorn::misket_bluetooth_pin_t;
using btstate_t = vorn::misket_bluetooth_state_t;
using ncfg_t = vorn::misket_ntrip_config_t;
using ncmd_t = vorn::misket_ntrip_cmd_t;

// mode is a plain number so that a case can pass one outside the enumeration. In the table 0 gives
// UDP1, 1 gives UDP2 and 2 gives TCP1, while 4 has to be refused.
void vcom(vcom_t& m, vorn::misket_port_t port, unsigned mode)
{
    m.port = port, m.enabled = true, m.mode = static_cast<vcom_t::mode_t>(mode);
    m.remote_ip_addr = 0xC0A80114;  // 192.168.1.20
    m.remote_port = 5017, m.local_port = 5018;
}

// Plain numbers again let cases go out of range. conn: 0 OFF, 1 CLIENT, 2 SERVER; device: 0 ETH, 1
// WIFI, 2 MOBILE; auth: 0 BASIC, 1 DIGEST. The next number after each of these is a refused case
// in the table.
void ntrip(ncfg_t& m, unsigned conn, unsigned device, unsigned auth)
{
    // The same values as in ntrip_config_body: with 1, 1, 1 the command sent is that body behind
    // its [NTRIPCONFIG] tag, so what is written and what is read back have the same form.
    m.host = "caster.example.net", m.port = 2101, m.mount_point = "MP1", m.username = "rover", m.password = "s3cret";
    m.require_gga = true;
    m.auto_conn = static_cast<ncfg_t::auto_conn_t>(conn);
    m.device = static_cast<ncfg_t::device_t>(device);
    m.authentication = static_cast<ncfg_t::authentication_t>(auth);
}

// Some rules are easy to break here. An empty mount point is sent as a quoted space but an empty
// password as empty quotes. Switching the radio off sends neither role nor band. A scan ignores a
// name and passkey left in the message. Reconnect exists for the NTRIP server only, the source
// tables for the client only. A refused value arms no row and marks no save, and one-time actions
// such as NTRIP connect or a Bluetooth reset mark no save either.
const request_case_t request_cases[] = {
    {"virtual port ETH3", req<vcom_t>([](vcom_t& m) { vcom(m, vorn::misket_eth3, 2); }),
     {"[ETHVCOM]ON,192.168.1.20,5017,TCP1,5018,ETH3\r\n"}, {23}, true},
    {"virtual port ETH8 UDP", req<vcom_t>([](vcom_t& m) { vcom(m, vorn::misket_eth8, 1); }),
     {"[ETHVCOM]ON,192.168.1.20,5017,UDP2,5018,ETH8\r\n"}, {28}, true},
    {"virtual port COM1", req<vcom_t>([](vcom_t& m) { vcom(m, vorn::misket_com1, 0); m.enabled = false; }),
     {"[ETHVCOM]OFF,192.168.1.20,5017,UDP1,5018,1\r\n"}, {}, true},
    {"virtual port mode 4", req<vcom_t>([](vcom_t& m) { vcom(m, vorn::misket_eth1, 4); }), {}, {}, false},
    {"virtual port without a name", req<vcom_t>([](vcom_t& m) { vcom(m, vorn::misket_no_port, 3); }), {}, {}, false},

    {"wifi scan", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::scan, m.ssid = "x", m.passkey = "y"; }),
     {"[WIFICLIENT]SCAN\r\n"}, {102}, true},
    {"wifi connect", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::connect, m.ssid = "HomeNet", m.passkey = "pass-word"; }),
     {"[WIFICLIENT]CONNECT,\"HomeNet\",\"pass-word\"\r\n"}, {102}, true},
    {"wifi add", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::add, m.ssid = "Lab", m.passkey = "k"; }),
     {"[WIFICLIENT]ADD,\"Lab\",\"k\"\r\n"}, {102}, true},
    {"wifi remove", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::remove, m.ssid = "HomeNet"; }),
     {"[WIFICLIENT]REMOVE,\"HomeNet\"\r\n"}, {102}, true},
    {"wifi disconnect", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::disconnect; }),
     {"[WIFICLIENT]DISCONNECT\r\n"}, {102}, true},
    {"wifi remove all", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::remove_all; }),
     {"[WIFICLIENT]REMOVEALL\r\n"}, {102}, true},
    {"wifi list", req<wclient_t>([](wclient_t& m) { m.action = wclient_t::list; }), {"[WIFICLIENT]LIST\r\n"}, {102}, true},
    {"wifi action 7", req<wclient_t>([](wclient_t& m) { m.action = static_cast<wclient_t::action_t>(7); }), {}, {}, false},

    {"wifi radio on", req<wctl_t>([](wctl_t& m) { m.state = wctl_t::enable, m.role = wctl_t::access_point, m.band = 5.0; }),
     {"[WIFICONTROL]ENABLE,ACCESSPOINT,5.0\r\n"}, {103}, true},
    {"wifi radio off", req<wctl_t>([](wctl_t& m) { m.state = wctl_t::disable, m.role = wctl_t::client, m.band = 2.4; }),
     {"[WIFICONTROL]DISABLE\r\n"}, {103}, true},
    {"wifi band 2.5", req<wctl_t>([](wctl_t& m) { m.state = wctl_t::enable, m.role = wctl_t::client, m.band = 2.5; }), {}, {}, false},
    {"wifi role 2", req<wctl_t>([](wctl_t& m) { m.role = static_cast<wctl_t::role_t>(2), m.band = 2.4; }), {}, {}, false},
    {"wifi state 3", req<wctl_t>([](wctl_t& m) { m.state = static_cast<wctl_t::state_t>(3), m.band = 2.4; }), {}, {}, false},

    {"passkey open", req<wkey_t>([](wkey_t& m) { m.security = vorn::misket_security_type_t::open; }),
     {"[WIFIPASSKEY]OPEN,\r\n"}, {104}, true},
    {"passkey wpa2", req<wkey_t>([](wkey_t& m) { m.security = vorn::misket_security_type_t::wpa2, m.passkey = "s3cret"; }),
     {"[WIFIPASSKEY]WPA2,\"s3cret\"\r\n"}, {104}, true},
    {"passkey type 3", req<wkey_t>([](wkey_t& m) { m.security = static_cast<vorn::misket_security_type_t>(3), m.passkey = "k"; }),
     {}, {}, false},

    {"bluetooth reset", req<btcmd_t>([](btcmd_t& m) { m.cmd = btcmd_t::reset_module; }), {"[BTSET]RESET\r\n"}, {12, 13}, false},
    {"bluetooth clear map", req<btcmd_t>([](btcmd_t& m) { m.cmd = btcmd_t::clear_map; }), {"[BTSET]CLEARMAP\r\n"}, {12, 13}, false},
    {"bluetooth command 3", req<btcmd_t>([](btcmd_t& m) { m.cmd = static_cast<btcmd_t::cmd_t>(3); }), {}, {}, false},
    {"bluetooth pin", req<btpin_t>([](btpin_t& m) { m.pin = "4321"; }), {"[BTSET]SETPIN,\"4321\"\r\n"}, {12}, false},
    {"bluetooth pin deleted", req<btpin_t>([](btpin_t& m) { m.pin.clear(); }), {"[BTSET]DELPIN\r\n"}, {12}, false},
    {"bluetooth on", req<btstate_t>([](btstate_t& m) { m.on = true; }), {"[BTSET]ON\r\n"}, {13}, true},
    {"bluetooth off", req<btstate_t>([](btstate_t& m) { m.on = false; }), {"[BTSET]OFF\r\n"}, {13}, true},

    {"ntrip settings", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 1, 1, 1); }),
     {"[NTRIPCONFIG]\"caster.example.net\",2101,\"MP1\",\"rover\",\"s3cret\",ON,CLIENT,WIFI,DIGEST\r\n"}, {42}, true},
    {"ntrip settings off, empty texts", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 0, 2, 0); m.require_gga = false, m.mount_point.clear(), m.password.clear(); }),
     {"[NTRIPCONFIG]\"caster.example.net\",2101,\" \",\"rover\",\"\",OFF,OFF,MOBILE,BASIC\r\n"}, {42}, true},
    {"ntrip server mode", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 2, 0, 0); }),
     {"[NTRIPCONFIG]\"caster.example.net\",2101,\"MP1\",\"rover\",\"s3cret\",ON,SERVER,ETH,BASIC\r\n"}, {42}, true},
    {"ntrip device 3", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 1, 3, 0); }), {}, {}, false},
    {"ntrip connection 3", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 3, 0, 0); }), {}, {}, false},
    {"ntrip authentication 2", req<ncfg_t>([](ncfg_t& m) { ntrip(m, 0, 0, 2); }), {}, {}, false},

    {"ntrip server connect", req<ncmd_t>([](ncmd_t& m) { m.server = true, m.cmd = ncmd_t::connect; }), {"[NTRIPSERVER]CONNECT\r\n"}, {43}, false},
    {"ntrip server disconnect", req<ncmd_t>([](ncmd_t& m) { m.server = true, m.cmd = ncmd_t::disconnect; }), {"[NTRIPSERVER]DISCONNECT\r\n"}, {43}, false},
    {"ntrip server reconnect", req<ncmd_t>([](ncmd_t& m) { m.server = true, m.cmd = ncmd_t::reconnect; }), {"[NTRIPSERVER]RECONNECT\r\n"}, {43}, false},
    {"ntrip server source table", req<ncmd_t>([](ncmd_t& m) { m.server = true, m.cmd = ncmd_t::source_table; }), {}, {}, false},
    {"ntrip client connect", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = ncmd_t::connect; }), {"[NTRIPCLIENT]CONNECT\r\n"}, {41}, false},
    {"ntrip client disconnect", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = ncmd_t::disconnect; }), {"[NTRIPCLIENT]DISCONNECT\r\n"}, {41}, false},
    {"ntrip client reconnect", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = ncmd_t::reconnect; }), {}, {}, false},
    {"ntrip client source table", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = ncmd_t::source_table; }), {"[NTRIPCLIENT]SRCTBL\r\n"}, {41}, false},
    {"ntrip client new source table", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = ncmd_t::new_source_table; }), {"[NTRIPCLIENT]NEWSRCTBL\r\n"}, {41}, false},
    {"ntrip client command 5", req<ncmd_t>([](ncmd_t& m) { m.server = false, m.cmd = static_cast<ncmd_t::cmd_t>(5); }), {}, {}, false},
};

TEST_F(net_fixture, RequestsSendTheirExactCommandReArmTheirRowsAndMarkAProfileSave)
{
    connect();  // a request on a link that is not up waits for the link
    for (const auto& c : request_cases) {
        clear_rows();
        // The accessor gives a reference to the device's own flag. It is reset for each case,
        // since otherwise one saving request would make the following ones appear to save too.
        acc::profile_save_pending(dev) = false;
        EXPECT_EQ(request_commands(dev, *c.make()), c.cmds) << c.what;
        // Armed rows mean the device asks the receiver for the setting again after changing it.
        // For a refused request the expected list is empty.
        EXPECT_EQ(pending_rows(), c.rows) << c.what;
        EXPECT_EQ(acc::profile_save_pending(dev), c.save) << c.what;
    }
}

// Text with a quotation mark or a line break would end its field and start a
// command of its own: the builder refuses it, nothing of it reaches the
// receiver, the setting is asked for again, and the secret is not logged.
TEST_F(net_fixture, TextThatWouldBreakTheCommandIsRefusedAndNeverLogged)
{
    // The quotation mark closes the text field, the line break ends the command, and the rest
    // would be read as a new one. "pw" and "SHUTDOWN" lie on either side of the break, so the log
    // is searched for both halves.
    const std::string bad = "pw\"\r\n[SHUTDOWN]HALT";
    // The maker stands beside the case and not inside it, because these fill functions refer to
    // the local text bad; the case's own maker stays null and must not be called. Unlike an
    // out-of-range value in request_cases, a refused text does re-arm its row, so the device's
    // idea of the setting is brought back in line with the receiver.
    const std::pair<request_case_t, std::function<std::unique_ptr<vorn::msg_t>()>> cases[] = {
        {{"ntrip password", nullptr, {}, {42}, true}, req<ncfg_t>([&](ncfg_t& m) { ntrip(m, 1, 0, 0); m.password = bad; })},
        {{"ntrip host", nullptr, {}, {42}, true}, req<ncfg_t>([&](ncfg_t& m) { ntrip(m, 1, 0, 0); m.host = bad; })},
        {{"wifi passkey", nullptr, {}, {104}, true},
         req<wkey_t>([&](wkey_t& m) { m.security = vorn::misket_security_type_t::wpa2, m.passkey = bad; })},
        {{"wifi client passkey", nullptr, {}, {102}, true},
         req<wclient_t>([&](wclient_t& m) { m.action = wclient_t::connect, m.ssid = "HomeNet", m.passkey = bad; })},
        {{"wifi network name", nullptr, {}, {102}, true},
         req<wclient_t>([&](wclient_t& m) { m.action = wclient_t::remove, m.ssid = bad; })},
        {{"bluetooth pin", nullptr, {}, {12}, false}, req<btpin_t>([&](btpin_t& m) { m.pin = bad; })},
    };
    for (const auto& [c, make] : cases) {
        clear_rows();
        // Capture starts just before the request and ends before the checks, so the log holds only
        // what this request wrote and not the test's own failure messages.
        testing::internal::CaptureStderr();
        const auto cmds = request_commands(dev, *make());
        const std::string log = testing::internal::GetCapturedStderr();
        // An empty string is tolerated as the result of a refused build. What counts is that no
        // text at all goes out, not even the harmless part before the bad field.
        for (const auto& cmd : cmds)
            EXPECT_TRUE(cmd.empty()) << c.what << ": " << cmd;
        EXPECT_EQ(pending_rows(), c.rows) << c.what;
        EXPECT_EQ(log.find("pw"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.find("SHUTDOWN"), std::string::npos) << c.what << ": " << log;
    }
}

// A reply holding a secret is not logged either, even when it is dropped.
TEST_F(net_fixture, RepliesWithSecretsLeaveNoTraceInTheLog)
{
    // Takes in replies on both paths: the NTRIP one is dropped for its AUTO keyword, and the Wi-Fi
    // line has only two of the four cells a network row needs, while the passkey and PIN replies
    // are accepted. A message about a dropped reply must not quote its body.
    testing::internal::CaptureStderr();
    feed(ascii_frame("NTRIPCONFIG", "\"h\",2101,\"MP1\",\"u\",\"pw-secret\",OFF,OFF,ETH,AUTO"));
    feed(ascii_frame("WIFIPASSKEY", "WPA2,\"pw-secret\""));
    feed(ascii_frame("BTSET", "BT AUTH # pw-secret"));
    feed(ascii_frame("WIFICLIENT", "| pw-secret | WPA2 |"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("pw-secret"), std::string::npos) << log;
}

// ---- save and load -----------------------------------------------------------

std::string read_all(const std::string& path)
{
    // A file that cannot be opened gives an empty string, in which no secret would be found. The
    // save test therefore also requires that known keys are present in the text.
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A directory of its own for each use, so parallel runs do not share files. It is removed with all
// its contents when the object goes out of scope.
struct temp_dir_t {
    std::string path;
    temp_dir_t()
    {
        // mkdtemp() replaces the six X characters in place, so it needs a writable buffer; that is
        // why the name is built in a string of its own and not passed as a literal.
        std::string tmpl = ::testing::TempDir() + "misket_net_XXXXXX";
        path = ::mkdtemp(tmpl.data());
    }
    ~temp_dir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
};

// The network settings the receiver reported are saved (PIN and password in
// the side file only) and replayed in order into a freshly connected
// receiver: the single settings first, then the virtual ports by port.
TEST_F(net_fixture, ReportedNetworkSettingsAreSavedWithoutSecretsAndReplayedInOrder)
{
    // ETH3 is fed before COM1 on purpose for the check at the end: the replay expects COM1 first,
    // which proves that the order comes from the port and not from arrival.
    feed(ascii_frame("BTSET", "BT AUTH # 4321"));
    feed(ascii_frame("BTSET", "ON"));
    feed(ascii_frame("NTRIPCONFIG", ntrip_config_body));
    feed(ascii_frame("ETHVCOM", "ON,192.168.1.20,5017,TCP1,5018,ETH3"));
    feed(ascii_frame("ETHVCOM", "OFF,10.0.0.1,2000,UDP1,2001,1"));
    // reported but not a stored setting
    feed(ascii_frame("WIFIPASSKEY", "WPA2,\"wifi-key\""));

    // Declared before the configuration objects that use its path, so it is destroyed after them
    // and the directory is still there as long as they are.
    temp_dir_t dir;
    const std::string path = dir.path + "/device.cfg";
    {
        ZQConfig cfg(path);
        // Two ports are saved, under the numbers 0 and 1. A leftover key with number 5 would be
        // loaded later as a third port, so saving has to remove old entries and not just overwrite
        // the first ones.
        cfg.set("ethernet_vcom5_port", 9u);  // left by an older save
        // Two separate steps: the device writes its settings into the configuration object, and
        // only save() on that object writes the files. Both have to succeed before the files are
        // read.
        ASSERT_TRUE(dev.settings_save(cfg));
        ASSERT_TRUE(cfg.save());
    }
    const std::string plain = read_all(path);
    for (const char* secret : {"s3cret", "4321", "wifi-key"})
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
    // Also shows that the file was really written, without which the search for secrets above
    // would prove nothing.
    EXPECT_NE(plain.find("ethernet_vcom0_"), std::string::npos);
    EXPECT_NE(plain.find("ethernet_vcom1_"), std::string::npos);
    EXPECT_EQ(plain.find("ethernet_vcom5_"), std::string::npos);

    // A new object reads the files back, so nothing can come from the memory of the one that
    // saved. The PIN and password expected in the replay can then only have come through the
    // stored files.
    ZQConfig cfg(path);
    ASSERT_TRUE(cfg.load());
    restarted_t fresh(cfg);
    ASSERT_TRUE(fresh.loaded);
    // The PIN goes before the switch-on, then NTRIP, then the ports, COM1 before ETH3. The list
    // serves both as the expected order and as the filter for the commands collected below.
    const std::vector<std::string> replay = {
        "[BTSET]SETPIN,\"4321\"\r\n",
        "[BTSET]ON\r\n",
        "[NTRIPCONFIG]\"caster.example.net\",2101,\"MP1\",\"rover\",\"s3cret\",ON,CLIENT,WIFI,DIGEST\r\n",
        "[ETHVCOM]OFF,10.0.0.1,2000,UDP1,2001,1\r\n",
        "[ETHVCOM]ON,192.168.1.20,5017,TCP1,5018,ETH3\r\n",
    };
    // Waits for the last expected command. If it never arrives the test stops here, before
    // comparing a half-finished replay.
    ASSERT_TRUE(fresh.replay_until(replay.back()));
    std::vector<std::string> seen;
    // Goes through the commands in the order they were sent: those in first, then those in
    // ctl.sent. Commands not in the expected list, such as queries, are left out, but a repeated
    // one is added twice, so the comparison also fails if a setting is sent more than once.
    for (const auto* sent : {&fresh.first, &fresh.ctl.sent})
        for (const auto& c : *sent)
            if (has(replay, c))
                seen.push_back(c);
    EXPECT_EQ(seen, replay);
}

} // namespace
