// The replay of the stored settings never changes the link the driver talks
// through: the USB mode over USB, the Bluetooth adapter over Bluetooth, the
// Ethernet interface and the link's own virtual port over Ethernet, a
// serial port's RS-232/RS-422 mode over that port. Over another link each
// of them is replayed.

#include "device_fixture.h"

#include "devengine/keyed_settings.h"

namespace misket_test {
namespace {

using devengine::numbered;
using devengine::serial_port_prefixes;

TEST(MisketLinkReplay, SettingsThatChangeTheLinkAreNotReplayedOverIt)
{
    const auto usb_drive = [](ZQConfig& cfg) {
        vorn::misket_usb_mode_t m;
        m.mode = vorn::misket_usb_mode_t::drive;
        m.set_cfg(cfg, "");
    };
    const auto bluetooth_off = [](ZQConfig& cfg) {
        vorn::misket_bluetooth_state_t m;
        m.on = false;
        m.set_cfg(cfg, "");
    };
    const auto manual_ethernet = [](ZQConfig& cfg) {
        vorn::misket_ethernet_config_t m;
        m.source = m.ethernet;
        m.use_dhcp = false;
        m.config = {0xC0A80514u, 0xFFFFFF00u, 0xC0A80501u, 0x08080808u, 0x08080404u};
        m.set_cfg(cfg, numbered("ethernet_config", 0));
    };
    const auto eth1_off = [](ZQConfig& cfg) {
        vorn::misket_ethernet_vcom_t m;
        m.port = vorn::misket_eth1;
        m.enabled = false;
        m.remote_ip_addr = 0x0A000001u;
        m.remote_port = 2000;
        m.local_port = 2001;
        m.set_cfg(cfg, numbered("ethernet_vcom", 0));
    };
    const auto com2_rs422 = [](ZQConfig& cfg) {
        vorn::misket_serial_rs232_mode_t m;
        m.port = vorn::misket_com2;
        m.rs232 = false;
        m.set_cfg(cfg, serial_port_prefixes[1]);
    };
    const link_setting_case_t cases[] = {
        {"USB1", usb_drive, "[USBMODE]"},
        {"USB2", usb_drive, "[USBMODE]"},
        {"BT", bluetooth_off, "[BTSET]OFF"},
        {"ETH1", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH5", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH1", eth1_off, "[ETHVCOM]OFF"},
        {"2", com2_rs422, "[SERIALMODE]RS422,2"},
    };
    for (const auto& c : cases)
        expect_link_setting_kept_off_its_link<misket_device_t>(c);
}

TEST(MisketLinkReplay, AUsersOutputsDuringTheReplayTakeThePlaceOfThePortsStoredOnes)
{
    expect_user_outputs_take_the_place_of_the_stored_ones<misket_device_t, vorn::misket_output_t,
                                                          vorn::misket_output_off_t>(vorn::misket_com1, vorn::misket_com2);
}

} // namespace
} // namespace misket_test

namespace misket_test {
namespace {

// The replies the family's own handlers read (datum, serial framing, line
// mode): one they cannot read is logged, and its row not asked for ever.
TEST(MisketUnreadableReplies, AreLoggedAndTheirRowsBounded)
{
    using D = misket_device_t;
    const unreadable_reply_case_t cases[] = {
        {"DATUM", "USERDATUM", D::row_datum},  // a user datum without its ellipsoid
        {"PORT", "2,9600,9,1,EVEN", D::row_port_com1 + 1},
        {"PORT", "9,9600,8,1,EVEN", -1},
        {"SERIALMODE", "RS485,2", D::row_serial_mode_com2},
        {"SERIALMODE", "RS422,3", -1},
    };
    for (const auto& c : cases)
        expect_unreadable_reply_logged_and_bounded<D>(c);
}

} // namespace
} // namespace misket_test
