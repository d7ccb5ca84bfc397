// The application's requests of the pannix device (and, built from the same
// source, the torvel device): every request that changes a setting as its
// receiver command byte for byte, the rows it asks again and the profile
// save it makes due; the values outside the listed ones; the port rules of
// the serial requests; the one-off commands; the query request.

#include "device.h"
#include "driver_fixture.h"
#include "family_test.h"
#include "profile_change_checks.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace driver_test;
using D = FAM_DEVICE;
using fixture = device_fixture_t<D>;

using family_test::torvel;
// Turns application requests into messages, sends them through a connected device, and compares
// three results: the exact commands, the query rows armed for reading the setting back, and
// whether a save of the receiver's profile is now due. The tables hold small factories instead of
// finished messages, and the fixture's check builds and sends one message per case. The cases of a
// table share one device, so the traces of the previous case are cleared before the next request.
// Separate tests cover what one request cannot show: saving before a halt, waiting for the link's
// port, stored settings and queries.
constexpr unsigned no_row = D::query_rows;

using make_t = std::function<std::unique_ptr<vorn::msg_t>()>;

// Wraps a function that fills a message into a factory without arguments. Each call builds a new
// message and applies the function to it, so fields that a case does not mention keep their
// defaults. The message type has to be named at the call, since it cannot be deduced from a
// lambda.
template <class M>
make_t req(std::function<void(M&)> fill)
{
    // Captures by copy, because the factory outlives this call: the tables keep it until their
    // test runs.
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<vorn::msg_t>(std::move(m));
    };
}

// One request with the outcome expected of it. The three results are independent: a request can
// save without a row to ask, arm a row without saving, or arm a row without sending a command.
struct request_case_t {
    // Printed with a failure, since the loop over the table would otherwise not tell which case
    // failed.
    const char* what;
    make_t make;
    // The complete commands in sending order. Empty means that nothing may be sent.
    std::vector<std::string> cmds;
    // Compared without sorting, so several rows must be listed in the order in which
    // pending_rows() returns them.
    std::vector<unsigned> rows;
    // Whether the request must leave a profile save due; the save command itself is not among the
    // commands above.
    bool save;
};

// Connects over USB1 before each test. The cases about the link's own port depend on it, as they
// expect port 4 to be refused for that reason.
struct requests_fixture : fixture {
    void SetUp() override
    {
        connect();  // on USB1
        // Drops what connecting produced, so a test that reads the list sees its own messages.
        out.clear_and_delete();
    }
    // Runs one case. The request has to come between clearing and comparing: the rows and the save
    // flag are state of the device, and would otherwise still show the case before.
    void check(const request_case_t& c)
    {
        clear_rows();
        // The message made here lives until the end of this statement, so it exists while the
        // request is handled and is gone when the two checks below read the device.
        EXPECT_EQ(request_commands(dev, *c.make()), c.cmds) << c.what;
        EXPECT_EQ(pending_rows(), c.rows) << c.what;
        EXPECT_EQ(acc::profile_save_pending(dev), c.save) << c.what;
    }
};

using datum_t = FAM_MSG(datum);
using geoid_t = FAM_MSG(geoidal_model);
using gga_t = FAM_MSG(gga_mode);
using ppp_t = FAM_MSG(ntrip_ppp);
using lte_t = FAM_MSG(lte_modem);
using rtg_t = FAM_MSG(rtg_use_mode);
using cen_t = FAM_MSG(correction_enable);
using cage_t = FAM_MSG(correction_max_age);
using eth_t = FAM_MSG(ethernet_config);
using vcom_t = FAM_MSG(ethernet_vcom);
using serial_t = FAM_MSG(serial_port_config);
using rs232_t = FAM_MSG(serial_rs232_mode);
using incline_t = FAM_MSG(mbrtk_incline);
using corr = famv::corr_t;

// Makes an enumerator from a number, which lets the tables pass values outside the listed ones,
// such as mode 4 where the modes end at 3.
template <class E>
E as(unsigned v)
{
    return static_cast<E>(v);
}

// Fills an enabled virtual port. Ports are numbered 0 to 3 for COM1 to COM4, 4 and 5 for USB1 and
// USB2, and 6 to 13 for ETH1 to ETH8; 14 has no name. Mode 0 is sent as UDP2 and 1 as TCP1.
void vcom(vcom_t& m, unsigned port, unsigned mode)
{
    m.port = as<famv::port_t>(port), m.mode = as<vcom_t::mode_t>(mode), m.enabled = true;
    m.remote_ip_addr = 0xC0A80114;  // 192.168.1.20
    // Two different numbers, so swapping the remote and the local port would show in the command.
    m.remote_port = 5017, m.local_port = 5018;
}

// Fills a serial setting at 38400 baud. The character size stays at its default, which the
// commands show as 8 data bits.
void serial(serial_t& m, unsigned port, unsigned parity, unsigned stop_bits)
{
    m.port = as<famv::port_t>(port), m.baud = 38400;
    // Parity 0, 1 and 2 are NONE, ODD and EVEN. The stop bits are an enumerator and not a count: 0
    // means one stop bit and 1 means two.
    m.parity = as<vorn::parity_t>(parity), m.stop_bits = as<vorn::stop_bits_t>(stop_bits);
}

// The family's own settings (the settings the table generates have their
// rows in the table's own tests).
const request_case_t own_settings[] = {
    {"datum WGS84", req<datum_t>([](datum_t& m) { m.output_datum = datum_t::wgs84; }), {"[DATUM]WGS84\r\n"}, {row_datum}, true},
    {"datum user with its parameters", req<datum_t>([](datum_t& m) {
         // The parameters are sent only with this flag; the user datum without it is the refused
         // case that follows.
         m.output_datum = datum_t::user, m.user_defined = true;
         // The second ellipsoid value is printed as an integer, the other two with six decimals.
         m.ellipsoid_1 = 6378137.5, m.ellipsoid_2 = 298, m.ellipsoid_3 = 0.25;
         // These land in fields 4, 9, 10 and 17 of the 17, so a shift anywhere along the list
         // shows up. A scale of 1.000002 also needs all six decimals; with fewer it would be sent
         // as 1.
         m.translation_x = 1.5, m.rotation_z = 0.3, m.translation_scale = 1.000002, m.rotation_rate_scale = 0.5;
     }),
     {"[DATUM]USERDATUM,6378137.500000,298,0.250000,1.500000,0.000000,0.000000,0.000000,0.000000,0.300000,1.000002,"
      "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.500000\r\n"},
     {row_datum}, true},
    // without them the receiver's user datum would become zeros
    {"datum user without parameters", req<datum_t>([](datum_t& m) { m.output_datum = datum_t::user, m.user_defined = false; }), {}, {}, false},
    {"datum 4", req<datum_t>([](datum_t& m) { m.output_datum = as<datum_t::output_datum_t>(4); }), {}, {}, false},
    {"geoidal model EGM84", req<geoid_t>([](geoid_t& m) { m.model = as<geoid_t::model_t>(1); }), {"[GEOIDALMODEL]EGM84\r\n"}, {row_geoidal_model}, true},
    {"geoidal model default", req<geoid_t>([](geoid_t& m) { m.model = as<geoid_t::model_t>(2); }), {"[GEOIDALMODEL]DEFAULT\r\n"}, {row_geoidal_model}, true},
    {"geoidal model 3", req<geoid_t>([](geoid_t& m) { m.model = as<geoid_t::model_t>(3); }), {}, {}, false},
    {"gga all three", req<gga_t>([](gga_t& m) { m.mode = gga_t::low, m.quality = gga_t::rtk, m.scaling = gga_t::super_scaled; }),
     {"[GGAMODE]LP,RTK,SUPERSCALE\r\n"}, {row_gga_mode}, true},
    {"gga quality and scaling left out", req<gga_t>([](gga_t& m) { m.mode = gga_t::high, m.quality = gga_t::unknown, m.scaling = as<gga_t::corrections_scaling_t>(3); }),
     {"[GGAMODE]HP,,\r\n"}, {row_gga_mode}, true},
    {"gga mode 2", req<gga_t>([](gga_t& m) { m.mode = as<gga_t::mode_t>(2); }), {}, {}, false},
    {"ntrip ppp on https", req<ppp_t>([](ppp_t& m) { m.mode = ppp_t::on, m.protocol = ppp_t::https; }), {"[NTRIP_PPP]ON,HTTPS\r\n"}, {row_ntrip_ppp}, true},
    {"ntrip ppp off", req<ppp_t>([](ppp_t& m) { m.mode = ppp_t::off; }), {"[NTRIP_PPP]OFF\r\n"}, {row_ntrip_ppp}, true},
    {"ntrip ppp protocol 2", req<ppp_t>([](ppp_t& m) { m.mode = ppp_t::on, m.protocol = as<ppp_t::protocol_t>(2); }), {}, {}, false},
    {"ntrip ppp mode 2", req<ppp_t>([](ppp_t& m) { m.mode = as<ppp_t::mode_t>(2); }), {}, {}, false},
    {"lte modem on", req<lte_t>([](lte_t& m) { m.modem_on = true, m.modem_status = "ignored"; }), {"[LTEMODEM]ON\r\n"}, {row_lte_modem}, false},
    {"lte modem off", req<lte_t>([](lte_t& m) { m.modem_on = false; }), {"[LTEMODEM]OFF\r\n"}, {row_lte_modem}, false},
    {"rtg gnss", req<rtg_t>([](rtg_t& m) { m.mode = rtg_t::gnss; }), {"[STARFIREMODE]GNSS\r\n"}, {}, true},
    {"rtg 3", req<rtg_t>([](rtg_t& m) { m.mode = as<rtg_t::mode_t>(3); }), {}, {}, false},
    {"correction enable sbas", req<cen_t>([](cen_t& m) { m.corr = corr::sbas, m.enabled = true; }),
     {"[PRDGPSMODE]WAASEGNOS,ON\r\n"}, {row_pr_dgps_mode_waas_egnos}, true},
    {"correction enable starfire, its source not sent", req<cen_t>([](cen_t& m) { m.corr = corr::starfire, m.sf_source = cen_t::external; }),
     {"[PRDGPSMODE]SF,OFF\r\n"}, {row_pr_dgps_mode_sf}, true},
    {"correction enable source 3", req<cen_t>([](cen_t& m) { m.corr = as<corr>(3), m.enabled = true; }), {}, {}, false},
    {"correction age rtcm", req<cage_t>([](cage_t& m) { m.corr = corr::rtcm, m.max_age = 30; }),
     {"[PRDGPSTIMEOUT]RTCM1,30\r\n"}, {row_pr_dgps_timeout_rtcm1}, true},
    {"correction age starfire", req<cage_t>([](cage_t& m) { m.corr = corr::starfire, m.max_age = 1200; }),
     {"[PRDGPSTIMEOUT]SF,1200\r\n"}, {row_pr_dgps_timeout_sf}, true},
    {"correction age source 3", req<cage_t>([](cage_t& m) { m.corr = as<corr>(3); }), {}, {}, false},
    // the application does not set the correction satellite (a stored setting only)
    {"correction satellite", req<FAM_MSG(correction_sat_select)>([](auto& m) { m.manual = true, m.sat_id = 3; }), {}, {}, false},
    {"ethernet automatic", req<eth_t>([](eth_t& m) { m.source = eth_t::ethernet, m.use_dhcp = true; }),
     {"[ETHCONFIG]AUTO\r\n"}, {row_ethconfig_cable}, true},
    {"ethernet manual", req<eth_t>([](eth_t& m) {
         m.source = eth_t::ethernet, m.use_dhcp = false;
         // The first octet is in the top byte: 0xC0A80102 is sent as 192.168.1.2.
         m.config.address = 0xC0A80102, m.config.netmask = 0xFFFFFF00, m.config.gateway = 0xC0A80101;
         // Two different servers, so exchanging them would change the command.
         m.config.dns1 = 0x08080808, m.config.dns2 = 0x01010101;
     }),
     {"[ETHCONFIG]MANUAL,192.168.1.2,255.255.255.0,192.168.1.1,8.8.8.8,1.1.1.1\r\n"}, {row_ethconfig_cable}, true},
    // Wi-Fi has no command here; the profile save follows all the same
    {"ethernet wifi", req<eth_t>([](eth_t& m) { m.source = eth_t::wifi; }), {}, {}, true},
    {"virtual port ETH3 TCP", req<vcom_t>([](vcom_t& m) { vcom(m, 8, 1); }),
     {"[ETHVCOM]ON,192.168.1.20,5017,TCP1,5018,ETH3\r\n"}, {row_ethvcom_eth3}, true},
    {"virtual port ETH8 UDP", req<vcom_t>([](vcom_t& m) { vcom(m, 13, 0); }),
     {"[ETHVCOM]ON,192.168.1.20,5017,UDP2,5018,ETH8\r\n"}, {row_ethvcom_eth8}, true},
    {"virtual port on COM2 has no row", req<vcom_t>([](vcom_t& m) { vcom(m, 1, 0); }),
     {"[ETHVCOM]ON,192.168.1.20,5017,UDP2,5018,2\r\n"}, {}, true},
    {"virtual port mode 2", req<vcom_t>([](vcom_t& m) { vcom(m, 8, 2); }), {}, {}, false},
    {"virtual port without a name", req<vcom_t>([](vcom_t& m) { vcom(m, 14, 0); }), {}, {}, false},
    {"serial COM2 odd, two stop bits", req<serial_t>([](serial_t& m) { serial(m, 1, 1, 1); }),
     {"[PORT]2,38400,8,2,ODD\r\n"}, {row_port_com2}, true},
    {"serial COM4 even, one stop bit", req<serial_t>([](serial_t& m) { serial(m, 3, 2, 0); }),
     {"[PORT]4,38400,8,1,EVEN\r\n"}, {row_port_com4}, true},
    {"serial COM1 parity none", req<serial_t>([](serial_t& m) { serial(m, 0, 0, 0); }),
     {"[PORT]1,38400,8,1,NONE\r\n"}, {row_port_com1}, true},
    {"serial USB2", req<serial_t>([](serial_t& m) { serial(m, 5, 0, 0); }), {}, {}, false},
    {"serial link's own port USB1", req<serial_t>([](serial_t& m) { serial(m, 4, 0, 0); }), {}, {}, false},
    {"rs232 COM2", req<rs232_t>([](rs232_t& m) { m.port = as<famv::port_t>(1), m.rs232 = true; }), {"[SERIALMODE]RS232,2\r\n"}, {}, true},
    {"rs422 COM4", req<rs232_t>([](rs232_t& m) { m.port = as<famv::port_t>(3), m.rs232 = false; }), {"[SERIALMODE]RS422,4\r\n"}, {}, true},
    {"rs232 COM1", req<rs232_t>([](rs232_t& m) { m.port = as<famv::port_t>(0), m.rs232 = true; }), {}, {}, false},
    {"rs232 COM3", req<rs232_t>([](rs232_t& m) { m.port = as<famv::port_t>(2), m.rs232 = true; }), {}, {}, false},
};

// Some expectations in the table look odd but are rules. The modem setting is read back but not
// saved in the profile. The serial mode and the RTG mode are saved but have no row to ask. The
// serial mode exists for COM2 and COM4 alone. A PORT request is refused for a USB port and for the
// port the link itself uses. Unknown optional GGA fields are sent empty, whereas an unknown mode
// stops the command.
TEST_F(requests_fixture, OwnSettingsSendTheirExactCommandReArmTheirRowsAndMarkAProfileSave)
{
    for (const auto& c : own_settings)
        check(c);
}

using dyn_t = FAM_MSG(dynamics);
using vmode_t = FAM_MSG(vertical_mode);
using sbas_t = FAM_MSG(sbas_prns);
using talk_t = FAM_MSG(talker_id);
using usb_t = FAM_MSG(usb_mode);
using rtcm_t = FAM_MSG(rtcm_version);
using diff_t = FAM_MSG(diff_mode);
using out_t = FAM_MSG(output);
using profile_t = FAM_MSG(profile);

// Fills a differential mode for site 7, static and with automatic scheduling. Port 14 has no name:
// a rover leaves the port field empty and is sent all the same, while a base needs a port and is
// refused.
void diff(diff_t& m, unsigned mode, unsigned port)
{
    m.mode = as<diff_t::mode_t>(mode), m.site_id = 7, m.base_output = as<famv::port_t>(port);
    // The schedule appears as AUTO in the base command. The rover command ends with that field
    // empty, although the flag is set there too.
    m.base_dynamic = false, m.auto_schedule = true;
}

// The settings both families share, one request each, with the values
// that have no receiver word; then the differential mode, the outputs and
// the profiles.
const request_case_t shared_settings[] = {
    {"base name", req<FAM_MSG(base_name)>([](auto& m) { m.name = "BASE1"; }), {"[REFNAME]\"BASE1\"\r\n"}, {row_ref_name}, true},
    {"base position", req<FAM_MSG(base_position)>([](auto& m) { m.latitude = 0.9, m.longitude = -0.004, m.height = 45.5; }),
     {"[REFSTNPOS]51,33,58.325622,-0,13,45.059225,45.500000\r\n"}, {row_ref_stn_pos}, true},
    // a latitude past the pole is refused; the row brings the receiver's back
    {"base position off the globe", req<FAM_MSG(base_position)>([](auto& m) { m.latitude = 2.0; }), {}, {row_ref_stn_pos}, false},
    {"measurement use, a signal the family does not have", req<FAM_MSG(meas_use)>([](auto& m) { m.blocks = {{"L2C", true}}; }),
     {}, {row_nav_meas_use}, false},
    {"dynamics overall", req<dyn_t>([](dyn_t& m) { m.user_specified = false, m.overall = dyn_t::high; }),
     {"[DYNAMICS]HIGH\r\n"}, {row_dynamics}, true},
    {"dynamics user", req<dyn_t>([](dyn_t& m) { m.user_specified = true, m.rtk = dyn_t::low, m.rtg = dyn_t::medium, m.vel_smooth = true; }),
     {"[DYNAMICS]USER,LOW,MEDIUM,ON\r\n"}, {row_dynamics}, true},
    {"dynamics mode 4", req<dyn_t>([](dyn_t& m) { m.user_specified = false, m.overall = as<dyn_t::mode_t>(4); }), {}, {}, false},
    {"elevation mask", req<FAM_MSG(elevation_mask)>([](auto& m) { m.mask = 12.5; }), {"[NAVELEVMASK]12.500000\r\n"}, {row_nav_elev_mask}, true},
    {"measurement use", req<FAM_MSG(meas_use)>([](auto& m) { m.blocks = {{"GPS", true}, {"GLO", false}}; }),
     {"[CONSTCTL]GPS,ON,GLO,OFF\r\n"}, {row_nav_meas_use}, true},
    {"pdop limit", req<FAM_MSG(pdop_limit)>([](auto& m) { m.limit = 6.5; }), {"[PDOPLIMIT]6.500000\r\n"}, {row_pdop_limit}, true},
    {"pulse output", req<FAM_MSG(pps_config)>([](auto& m) { m.positive = true, m.width = 1000, m.interval = 1000, m.delay_ms = 2, m.delay_ns = 3; }),
     {"[1PPS]POSITIVE,1000,1000,2,3\r\n"}, {row_1pps}, true},
    {"rapid recovery on", req<FAM_MSG(rapid_recovery)>([](auto& m) { m.enabled = true, m.fom = 15; }),
     {"[RAPIDRECOVERY]ENABLE,15\r\n"}, {row_rapid_recovery}, true},
    {"rtcm 2.3", req<rtcm_t>([](rtcm_t& m) { m.mode = rtcm_t::rtcm23; }), {"[ENABLERTCM2.3]ON\r\n"}, {row_enable_rtcm23}, true},
    {"rtcm 2", req<rtcm_t>([](rtcm_t& m) { m.mode = as<rtcm_t::mode_t>(2); }), {}, {}, false},
    {"sbas geofence", req<FAM_MSG(sbas_geofence)>([](auto& m) { m.enabled = false; }), {"[ENABLEGEOFENCE]OFF\r\n"}, {row_enable_geofence}, true},
    {"sbas prns, the first four", req<sbas_t>([](sbas_t& m) { m.auto_prns = false, m.prns = {120, 124, 126, 127, 129, 133}; }),
     {"[SBASLIST]USER,120,124,126,127\r\n"}, {row_sbas_list}, true},
    {"solid earth tide", req<FAM_MSG(solid_earth_tide)>([](auto& m) { m.use_set = true; }), {"[SOLIDEARTHTIDE]ON\r\n"}, {row_solid_earth_tide}, true},
    {"talker id GL", req<talk_t>([](talk_t& m) { m.mode = talk_t::gl; }), {"[FORCETALKERID]GL\r\n"}, {row_force_talker_id}, true},
    {"talker id 3", req<talk_t>([](talk_t& m) { m.mode = as<talk_t::mode_t>(3); }), {}, {}, false},
    {"usb mass storage", req<usb_t>([](usb_t& m) { m.mode = usb_t::drive; }), {"[USBMODE]DEVICE,MASSSTORAGE\r\n"}, {row_usb_mode}, true},
    {"usb mode 2", req<usb_t>([](usb_t& m) { m.mode = as<usb_t::mode_t>(2); }), {}, {}, false},
    {"vertical mode with height", req<vmode_t>([](vmode_t& m) { m.mode = vmode_t::mode_2d, m.use_2d_height = true, m.height_2d = 12.5; }),
     {"[2DNAVMODE]ALWAYS,12.500000\r\n"}, {row_2dnavmode}, true},
    {"vertical mode 3", req<vmode_t>([](vmode_t& m) { m.mode = as<vmode_t::mode_t>(3); }), {}, {}, false},
    {"rover", req<diff_t>([](diff_t& m) { diff(m, 0, 14); }), {"[RTKMODE]ROVER,RTCM,7,,STATIC,\r\n"}, {row_rtk_mode}, true},
    {"base RTCM 9 on COM2", req<diff_t>([](diff_t& m) { diff(m, 2, 1); }),
     {"[RTKMODE]BASERTCM9,,7,2,STATIC,AUTO\r\n"}, {row_output_com2, row_rtk_mode}, true},
    {"base without a port name", req<diff_t>([](diff_t& m) { diff(m, 1, 14); }), {}, {}, false},
    // modes the receiver may report but the driver never sets
    {"base RTCM 1003", req<diff_t>([](diff_t& m) { diff(m, 3, 1); }), {}, {}, false},
    {"base MSM4", req<diff_t>([](diff_t& m) { diff(m, 6, 1); }), {}, {}, false},
    {"outputs of COM2: on time, unknown method, off",
     req<out_t>([](out_t& m) {
         m.port = as<famv::port_t>(1);
         // Method 1 is on time and 0 is off. Method 2 has no word, so its block is skipped without
         // stopping the one after it: three blocks give two commands. A block that is off leaves
         // the interval empty.
         m.blocks = {{as<out_t::method_t>(1), "NMEAGGA", 0.5}, {as<out_t::method_t>(2), "NMEAGSA", 1}, {as<out_t::method_t>(0), "NMEARMC", 0}};
     }),
     {"[OUTPUT]NMEAGGA,ONTIME,0.500000,2\r\n", "[OUTPUT]NMEARMC,OFF,,2\r\n"}, {row_output_com2}, true},
    {"outputs of the link's own port", req<out_t>([](out_t& m) { m.port = as<famv::port_t>(4), m.blocks = {{as<out_t::method_t>(0), "NMEAGGA", 0}}; }), {}, {}, false},
    {"outputs off ETH2", req<FAM_MSG(output_off)>([](auto& m) { m.port = as<famv::port_t>(7); }), {"[OUTPUT]NONE,,,ETH2\r\n"}, {row_output_eth2}, true},
    {"profile delete", req<profile_t>([](profile_t& m) { m.cmd = profile_t::delete_profile, m.name = "P1"; }),
     {"[PROFILE]DELETE,\"P1\"\r\n"}, {row_profile, row_use_profile}, false},
    {"profile list all", req<profile_t>([](profile_t& m) { m.cmd = profile_t::list; }), {}, {row_profile, row_use_profile}, false},
    {"profile use", req<profile_t>([](profile_t& m) { m.cmd = profile_t::use, m.name = "P2"; }),
     {"[USEPROFILE]\"P2\"\r\n"}, {row_profile, row_use_profile}, false},
    {"profile command 6", req<profile_t>([](profile_t& m) { m.cmd = as<profile_t::cmd_t>(6); }), {}, {}, false},
};

// Angles arrive in radians and go out as degrees, minutes and seconds: 0.9 is 51.5662 degrees, or
// 51,33,58.325622. For -0.004 the degrees are zero and the sign survives as "-0". A latitude of
// 2.0 lies beyond a quarter turn, about 1.5708. Of six SBAS satellites the first four are sent. A
// base mode also asks again for the outputs of its port, and listing the profiles sends no command
// itself but arms the two profile rows.
TEST_F(requests_fixture, SharedSettingsOutputsAndProfiles)
{
    for (const auto& c : shared_settings)
        check(c);
}

// A monitor rate the driver takes is kept as a server-side setting and set
// up at once; any other rate changes nothing.
TEST_F(requests_fixture, MonitorRate)
{
    FAM_MSG(monitor_rate) m;
    // A rate outside the accepted ones. It must leave the save flag checked below untouched.
    m.rate = as<FAM_MSG(monitor_rate)::rate_t>(4);
    EXPECT_TRUE(request_commands(dev, m).empty());
    EXPECT_FALSE(dev.require_save());
    m.rate = FAM_MSG(monitor_rate)::hz25;
    const auto cmds = request_commands(dev, m);
    // 25 Hz is an interval of 1 / 25 = 0.04 seconds. The test looks for this command among those
    // sent and does not fix the rest; on failure the first command is printed, or nothing if there
    // was none.
    EXPECT_TRUE(has(cmds, "[OUTPUT]PVT1B,ONTIME,0.040000,\r\n")) << (cmds.empty() ? "" : cmds[0]);
    // Two different saves: the server has to store its settings, whereas the receiver's own
    // profile has not changed.
    EXPECT_TRUE(dev.require_save());
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// The multi-base incline: torvel reports it in a row of its own; neither
// family saves the profile after it.
TEST_F(requests_fixture, InclineConstraintOfBothFamilies)
{
    // Both arms of the conditional are compiled for either family, so the torvel row is named
    // through the macro and not directly.
    const std::vector<unsigned> rows = torvel ? std::vector<unsigned>{FAM_TORVEL_ONLY(row_incline_constr)}
                                              : std::vector<unsigned>{};
    check({"incline on", req<incline_t>([](incline_t& m) { m.limit = true, m.max_incline = 12.5; }),
           {"[INCLINECONSTR]ON,12.500000\r\n"}, rows, false});
    // Without a limit the angle field is empty, but its comma stays.
    check({"incline off", req<incline_t>([](incline_t& m) { m.limit = false; }), {"[INCLINECONSTR]OFF,\r\n"}, rows, false});
}

// The requests only torvel takes; pannix drops them.
TEST_F(requests_fixture, TorvelOnlyRequests)
{
    using align_t = FAM_MSG(ant_align);
    using fixb_t = FAM_MSG(mbrtk_fix_baseline);
    using extr_t = FAM_MSG(mbrtk_extrapolate);
    // The three requests are built once, outside the conditional part, so both families are tested
    // with the same input and differ just in what they expect. 30.5 has an exact float value and
    // prints without rounding digits.
    const auto align = req<align_t>([](align_t& m) { m.mode = align_t::user, m.user_angle = 30.5f; });
    const auto fixed = req<fixb_t>([](fixb_t& m) { m.fix = false; });
    const auto extrap = req<extr_t>([](extr_t& m) { m.enabled = true; });
#if FAM_IS_TORVEL
    check({"antenna alignment user", align, {"[ANTALIGN]USER,30.500000\r\n"}, {row_ant_align}, true});
    check({"antenna alignment 3", req<align_t>([](align_t& m) { m.mode = as<align_t::mode_t>(3); }), {}, {}, false});
    // Switched off, the command still carries two commas for the fields left empty.
    check({"fixed baseline off", fixed, {"[FIXBASELINE]OFF,,\r\n"}, {row_fix_baseline}, true});
    // Read back like the others but without a profile save, unlike the antenna alignment and the
    // fixed baseline.
    check({"extrapolate base", extrap, {"[EXTRAPBASE]ON\r\n"}, {row_extrap_base}, false});
#else
    // The other family must show no effect at all: no command, no row to ask and no profile save.
    check({"antenna alignment", align, {}, {}, false});
    check({"fixed baseline", fixed, {}, {}, false});
    check({"extrapolate base", extrap, {}, {}, false});
#endif
}

// Text from the application ends up inside a receiver command: one that
// would close its field or start a command of its own is refused by the
// builder, and nothing reaches the receiver.
TEST_F(requests_fixture, TextThatWouldBreakACommandSendsNothing)
{
    // The line break would end the command the text is put into, and the bracketed word would then
    // begin a second one.
    const std::string bad = "X\r\n[SHUTDOWN]HALT";
    using name_t = FAM_MSG(base_name);
    using profile_t = FAM_MSG(profile);
    // The lambdas refer to the text above instead of copying it, which works because the table is
    // used within the same function. In the last case a comma would split the name into two
    // fields.
    const make_t cases[] = {
        req<name_t>([&](name_t& m) { m.name = bad; }),
        req<profile_t>([&](profile_t& m) { m.cmd = profile_t::save_as, m.name = bad; }),
        req<profile_t>([&](profile_t& m) { m.cmd = profile_t::use, m.name = "A,B"; }),
    };
    for (const auto& make : cases) {
        clear_rows();
        for (const auto& cmd : request_commands(dev, *make()))
            EXPECT_EQ(cmd.find("SHUTDOWN"), std::string::npos) << cmd;
        // A refused name changed nothing on the receiver, so there is nothing to save in its
        // profile.
        EXPECT_FALSE(acc::profile_save_pending(dev));
    }
}

// The correction satellite comes back only from the stored settings.
TEST_F(requests_fixture, CorrectionSatelliteIsReplayedFromTheStoredSettings)
{
    FAM_MSG(correction_sat_select) m;
    m.manual = true, m.sat_id = 3;
    clear_rows();
    // Goes through apply_request, the path for stored settings. The same message sent as an
    // application request gives no command, as the settings table expects.
    acc::apply_request(dev, m, out);
    // The satellite number stays 3 in the message, yet the OFF command does not carry it.
    m.manual = false;
    acc::apply_request(dev, m, out);
    // Both calls append to the same list, so this also fixes their order.
    EXPECT_EQ(commands(out), (std::vector<std::string>{"[STARFIREALTSAT]ON,3\r\n", "[STARFIREALTSAT]OFF\r\n"}));
    EXPECT_TRUE(acc::profile_save_pending(dev));
    // No row reads this setting back, even though it is part of the profile save.
    EXPECT_EQ(pending_rows(), std::vector<unsigned>{});
}

// A save-as or a delete of a profile goes out once per request: the
// listing names no command, so its read-back cannot close the request; the
// receiver's report of its profiles decides it.
TEST(ProfileChange, GoesOutOncePerRequestAndTheListingFollows)
{
    // The shared helper runs the cases; what this file adds is the way to build the family's own
    // profile message from a flag and a name.
    for (const profile_change_case_t& c : profile_change_cases)
        expect_profile_change_sent_once<D>(c, [](bool save_as, const std::string& name) {
            auto m = std::make_shared<profile_t>();
            m->cmd = save_as ? profile_t::save_as : profile_t::delete_profile, m->name = name;
            return m;
        });
}

// ---- one-off commands: no row, no profile save ----
TEST_F(requests_fixture, OneOffCommands)
{
    using restart_t = FAM_MSG(restart);
    using shutdown_t = FAM_MSG(shutdown);
    using survey_t = FAM_MSG(self_survey_command);
    // Starting a self-survey also switches its status report on at one-second intervals, and
    // stopping switches it off again, so both need two commands in this order. The reboot case
    // sets no delay, and the default goes out as 0. Numbers outside the listed commands send
    // nothing.
    const request_case_t cases[] = {
        {"warm start", req<restart_t>([](restart_t& m) { m.cold = false; }), {"[WARMSTART]\r\n"}, {}, false},
        {"cold start", req<restart_t>([](restart_t& m) { m.cold = true; }), {"[COLDSTART]\r\n"}, {}, false},
        {"cold start, default almanac", req<restart_t>([](restart_t& m) { m.cold = true, m.default_alm = true; }),
         {"[COLDSTART]DEFAULTALM\r\n"}, {}, false},
        {"halt", req<shutdown_t>([](shutdown_t& m) { m.cmd = shutdown_t::halt, m.delay = 5; }), {"[SHUTDOWN]HALT,5\r\n"}, {}, false},
        {"reboot", req<shutdown_t>([](shutdown_t& m) { m.cmd = shutdown_t::reboot; }), {"[SHUTDOWN]REBOOT,0\r\n"}, {}, false},
        {"shutdown 2", req<shutdown_t>([](shutdown_t& m) { m.cmd = as<shutdown_t::cmd_t>(2); }), {}, {}, false},
        {"self-survey start", req<survey_t>([](survey_t& m) { m.cmd = survey_t::quick_start; }),
         {"[SELFSURVEY]QUICK-START\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,ONTIME,1.000000,\r\n"}, {}, false},
        {"self-survey stop", req<survey_t>([](survey_t& m) { m.cmd = survey_t::stop; }),
         {"[SELFSURVEY]STOP\r\n", "[OUTPUT]SELFSURVEYSTATUS1A,OFF,,\r\n"}, {}, false},
        {"self-survey 2", req<survey_t>([](survey_t& m) { m.cmd = as<survey_t::cmd_t>(2); }), {}, {}, false},
        {"new correction almanac", req<FAM_MSG(use_new_sf_alm)>([](auto&) {}), {"[SFALMENABLENEW]\r\n"}, {}, false},
    };
    for (const auto& c : cases)
        check(c);
}

// A halt while a profile save is due: the save reaches the receiver first.
TEST_F(requests_fixture, HaltSendsADueProfileSaveFirst)
{
    FAM_MSG(shutdown) m;
    m.cmd = FAM_MSG(shutdown)::halt, m.delay = 3;
    // Sets the flag directly, so the test does not depend on some setting to make the save due.
    acc::profile_save_pending(dev) = true;
    // Discards what was sent while connecting, so the count below covers this request alone.
    ctl.sent.clear();
    request(m);
    ASSERT_EQ(ctl.sent.size(), 1u);
    // The save has already gone out through the controller, while the halt is still a message in
    // the list. That puts the save first, before the receiver stops taking commands.
    EXPECT_EQ(ctl.sent[0], "[PROFILE]SAVE\r\n");
    EXPECT_EQ(commands(out), std::vector<std::string>{"[SHUTDOWN]HALT,3\r\n"});
    // Cleared along with the sending, so the same save is not sent a second time.
    EXPECT_FALSE(acc::profile_save_pending(dev));
}

// ---- serial port requests before the port of the link is known ----
// They wait, the last one per port, and go once the receiver names its
// port: those for other ports are sent, the one for the link's own port is
// dropped.
TEST_F(fixture, SerialRequestsWaitForThePortAndSkipTheLinksOwn)
{
    // Initialises without connecting, so the device does not yet know which port the link uses.
    dev.init(out);
    out.clear_and_delete();
    serial_t first, com2, com3;
    // The first two requests are for the same port, COM2, and differ in parity and stop bits, so
    // the commands tell which of them was kept.
    serial(first, 1, 0, 0);
    serial(com2, 1, 1, 1);
    // Port 2 is COM3, the port the ping answer will name as the link's own.
    serial(com3, 2, 2, 0);
    rs232_t rs;
    // COM4 takes a serial mode and is not the link's port, so this request must go out once the
    // port is known.
    rs.port = as<famv::port_t>(3), rs.rs232 = false;
    for (const vorn::msg_t* m : std::initializer_list<const vorn::msg_t*>{&first, &com2, &com3, &rs})
        EXPECT_TRUE(request_commands(dev, *m).empty());
    feed(fixtures::ascii_frame("PING", "3"));  // the link is on COM3
    // The ping answer alone releases the waiting requests, with no further request from the
    // application. Other commands may be in the list too, so the checks look for single ones.
    const auto cmds = commands(out);
    EXPECT_TRUE(has(cmds, "[PORT]2,38400,8,2,ODD\r\n"));
    EXPECT_FALSE(has(cmds, "[PORT]2,38400,8,1,NONE\r\n"));  // replaced by the later one
    EXPECT_FALSE(has(cmds, "[PORT]3,38400,8,1,EVEN\r\n"));  // the link's own port
    EXPECT_TRUE(has(cmds, "[SERIALMODE]RS422,4\r\n"));
    // applied once: a second ping answer sends none of them again
    out.clear_and_delete();
    feed(fixtures::ascii_frame("PING", "3"));
    // The first six characters are the bracketed name, which leaves out other commands a ping
    // answer may cause.
    for (const auto& c : commands(out))
        EXPECT_NE(c.substr(0, 6), "[PORT]") << c;
}

// ---- the query request ----
TEST_F(requests_fixture, QueryReArmsTheRowsOfTheRequestedType)
{
    // A requested type by its number, with the rows it must arm; the order of the rows does not
    // matter here.
    struct query_case_t {
        unsigned type;
        std::vector<unsigned> rows;
    };
    // A type kept per key arms the rows of all its keys: 34 gives the eight virtual ports, 80 the
    // four COM ports and 22 the three correction sources. Types without a row expect an empty
    // list. The families differ: 12 and 13 have rows in pannix and none in torvel, while 3 and 51
    // are the other way round.
    const query_case_t cases[] = {
        {29, {row_datum}},
        {22, {row_pr_dgps_mode_rtcm1, row_pr_dgps_mode_waas_egnos, row_pr_dgps_mode_sf}},
        {34, {row_ethvcom_eth1, row_ethvcom_eth2, row_ethvcom_eth3, row_ethvcom_eth4, row_ethvcom_eth5, row_ethvcom_eth6,
              row_ethvcom_eth7, row_ethvcom_eth8}},
        {56, {row_output_com1, row_output_com2, row_output_com3, row_output_com4, row_output_eth1, row_output_eth2,
              row_output_eth3, row_output_eth4, row_output_eth5, row_output_eth6, row_output_eth7, row_output_eth8}},
        {80, {row_port_com1, row_port_com2, row_port_com3, row_port_com4}},
        {91, {row_2dnavmode}},
        {92, {}},
        {2, {}},
#if FAM_IS_TORVEL
        {3, {row_ant_align}},
        {49, {row_extrap_base}},
        {50, {row_fix_baseline}},
        {51, {row_incline_constr}},
        {12, {}},
        {13, {}},
#else
        {12, {row_ref_name}},
        {13, {row_ref_stn_pos}},
        {3, {}},
        {51, {}},
#endif
    };
    for (const auto& c : cases) {
        // Without this the rows of the previous type would still be pending and be counted for
        // this one.
        clear_rows();
        FAM_MSG(query) q;
        q.requested = as<famv::type_t>(c.type);
        const auto cmds = request_commands(dev, q);
        std::vector<unsigned> rows = pending_rows();
        // The table lists rows by topic and the device reports them in its own order, so both
        // sides are sorted before comparing.
        std::sort(rows.begin(), rows.end());
        std::vector<unsigned> want = c.rows;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(rows, want) << c.type;
        // Arming a row sends nothing by itself; its command follows when the queries are stepped.
        // Type 2 has no row and is answered with an immediate ping instead.
        EXPECT_EQ(cmds, c.type == 2 ? std::vector<std::string>{"[PING]\r\n"} : std::vector<std::string>{}) << c.type;
    }
}

} // namespace
