// The report of the pannix device (and, from the same source, the torvel
// device): the value texts, the order of the tables, and the rows whose
// value depends on what the receiver reported.

#include "device.h"
#include "driver_fixture.h"
#include "family_test.h"
#include "snapshot_texts.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace driver_test;
using namespace family_snapshot;
using D = FAM_DEVICE;
using fixture = device_fixture_t<D>;
using fixtures::ascii_frame;

using family_test::torvel;

// One row of the text table: a converter, the raw number given to it and the text it must return.
// The converters are templates instantiated for unsigned, so a row can pass a number outside the
// enumeration without a cast. The expected text is a std::string, so the comparison is by content
// and not by pointer.
struct word_case_t {
    const char* what;
    const char* (*fn)(unsigned);
    unsigned value;
    std::string text;
};

TEST(SnapshotTexts, EnumerationsByValueAndPastTheirTables)
{
    // A std::string and not a bare pointer, so that the conditional in the RTCM 9 row has one
    // common type for both of its branches.
    const std::string unknown = vorn::Unknown_str;
    // The numbers are positions in each converter's table, not the quantities in the text:
    // position 2 gives "5" for the GGA quality and "/60" for the scaling. Rows named "past" take
    // the first number after a table's end. The NMEA version is the exception to the unknown text,
    // since 7 still reads as 4.10.
    const word_case_t cases[] = {
        {"rover", diff_mode_string<unsigned>, 0, "Rover - RTCM"},
        {"base RTCM 1", diff_mode_string<unsigned>, 1, "Base - RTCM 1"},
        {"base RTCM 9: the torvel driver has no such mode", diff_mode_string<unsigned>, 2,
         torvel ? unknown : "Base - RTCM 9"},
        {"a receiver-set mode 3 (RTCM 1003)", diff_mode_string<unsigned>, 3, unknown},
        {"mode 6 (MSM4)", diff_mode_string<unsigned>, 6, unknown},
        {"geoid none", geoidal_model_string<unsigned>, 0, vorn::None_str},
        {"geoid EGM84", geoidal_model_string<unsigned>, 1, "EGM84"},
        {"geoid default", geoidal_model_string<unsigned>, 2, "Default"},
        {"geoid past", geoidal_model_string<unsigned>, 3, unknown},
        {"scaling /60", gga_scaling_string<unsigned>, 2, "Scaled (/60)"},
        {"scaling past", gga_scaling_string<unsigned>, 3, unknown},
        {"LEO OTI off", ntrip_ppp_mode_string<unsigned>, 0, vorn::Off_str},
        {"LEO OTI on", ntrip_ppp_mode_string<unsigned>, 1, vorn::On_str},
        {"LEO OTI past", ntrip_ppp_mode_string<unsigned>, 2, unknown},
        {"protocol HTTPS", ntrip_ppp_protocol_string<unsigned>, 1, "HTTPS"},
        {"protocol past", ntrip_ppp_protocol_string<unsigned>, 2, unknown},
        {"NMEA 3.0", nmea_std_string<unsigned>, 0, "3.0"},
        {"NMEA 4.10", nmea_std_string<unsigned>, 1, "4.10"},
        {"NMEA 7 reads as 4.10", nmea_std_string<unsigned>, 7, "4.10"},
        {"RTCM 3.2", rtcm_version_string<unsigned>, 0, "3.2"},
        {"RTCM 2.3", rtcm_version_string<unsigned>, 1, "2.3"},
        {"RTCM past", rtcm_version_string<unsigned>, 2, unknown},
        {"USB serial", usb_mode_string<unsigned>, 0, "Serial Port"},
        {"USB storage", usb_mode_string<unsigned>, 1, "Mass Storage"},
        {"USB past", usb_mode_string<unsigned>, 2, unknown},
        {"virtual port UDP", ethernet_vcom_mode_string<unsigned>, 0, "UDP (Restrict)"},
        {"virtual port TCP", ethernet_vcom_mode_string<unsigned>, 1, "TCP"},
        {"virtual port past", ethernet_vcom_mode_string<unsigned>, 2, unknown},
        {"Ethernet cable", ethernet_source_string<unsigned>, 0, "COM1 Cable"},
        {"Ethernet WiFi", ethernet_source_string<unsigned>, 1, "WiFi"},
        {"Ethernet past", ethernet_source_string<unsigned>, 2, unknown},
        {"GGA quality 0 has no word", devengine::snapshot::gga_quality_string<unsigned>, 0, unknown},
        {"GGA quality 5", devengine::snapshot::gga_quality_string<unsigned>, 2, "5"},
        {"talker off", devengine::snapshot::force_talker_string<unsigned>, 0, vorn::No_str},
        {"datum user", devengine::snapshot::output_datum_string<unsigned>, 3, "User-Defined"},
        {"vertical 2D", devengine::snapshot::vert_mode_string<unsigned>, 2, "2D"},
        {"dynamics high", devengine::snapshot::dyn_mode_string<unsigned>, 3, "High"},
    };
    // The row's name is printed on failure, because the two compared texts alone would not tell
    // which converter was called.
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.value), c.text) << c.what;
}

TEST(SnapshotTexts, OutputBlocksPortsAndRefusals)
{
    using block_t = FAM_MSG(output)::block_t;
    // Builds a block with just the method and the interval set. The cast to the member's own type
    // lets the test store a method, such as 2, for which there is no text.
    auto block = [](unsigned method, double interval) {
        block_t b;
        b.method = static_cast<decltype(b.method)>(method);
        b.interval = interval;
        return output_block_string(b);
    };
    // Method 0 wins over the interval: 0.2 is set here too, yet no interval is printed.
    EXPECT_EQ(block(0, 0.2), "Disabled");
    // The rate is added only when the inverse of the interval is a whole number: 1/0.2 gives 5Hz,
    // while 1/1.5 is about 0.67, so that interval is printed alone.
    EXPECT_EQ(block(1, 0.2), "Interval 0.20(5Hz)");
    EXPECT_EQ(block(1, 1.0), "Interval 1.00(1Hz)");
    EXPECT_EQ(block(1, 1.5), "Interval 1.50");
    EXPECT_EQ(block(1, 0.3), "Interval 0.30");        // 1/0.3 is not whole
    EXPECT_EQ(block(1, 0.0), "Interval 0.00");        // no rate of 0
    // Only the absence of a rate is checked here; the two-decimal text of 0.005 is left open.
    EXPECT_EQ(block(1, 0.005).find("Hz"), std::string::npos);  // 200 Hz is past 100
    EXPECT_EQ(block(2, 0.2), vorn::Unknown_str);
    EXPECT_EQ(convert_nak_string("??"), "NAK");
    EXPECT_EQ(convert_nak_string("NMEAGGA"), "NMEAGGA");
    // Ports are numbered from zero in one run: four COM ports from 0, two USB ports from 4 and
    // eight ETH ports from 6, so 13 is the last and 14 is already unknown.
    EXPECT_EQ(port_string(0), "COM1");
    EXPECT_EQ(port_string(4), "USB1");
    EXPECT_EQ(port_string(13), "ETH8");
    EXPECT_EQ(port_string(14), vorn::Unknown_str);
}

// ---- the report ----
struct report_fixture : fixture {
    // Renders the device's present state into memory, so a test can change the state and call it
    // again. The path given here is what the Device row of the port carrying the link shows.
    std::string report(bool html = true)
    {
        std::ostringstream os;
        dev.save_snapshot("Snap", "/dev/ttyX", os, html);
        return os.str();
    }
    // A two-column row as the core writes it.
    static std::string cell(const std::string& label, const std::string& value)
    {
        // The value goes in as it stands, so callers must pass it already escaped. There is no
        // line end either: tests join cells with "\n" to require that two rows follow each other
        // directly.
        return "<tr><td>" + label + "</td><td>" + value + "</td></tr>";
    }
};

// Runs without connecting or feeding anything, so it pins what the report shows from the device's
// initial state alone.
TEST_F(report_fixture, BeforeAnyAnswerEveryTableButEthernetInOrder)
{
    const std::string html = report();
    std::size_t at = html.find(torvel ? "Snap - Torvel" : "Snap - Pannix");
    ASSERT_NE(at, std::string::npos);
    for (const char* title :
         {"Current Values", "Receiver Information", "Firmware Versions", "LTE Modem", "Solution Control",
          "Vertical Navigation", "Measurement Use", "Dynamic Modes", "Physical Port Configuration",
          "Virtual Port Configuration", "Output Control", "Differential Configuration"}) {
        // Each search starts where the previous title was found, which is what checks the order;
        // searching from the start would only prove presence. The surrounding ">" and "</th>" keep
        // the same words elsewhere in the page from matching.
        const std::size_t next = html.find(std::string(">") + title + "</th>", at);
        ASSERT_NE(next, std::string::npos) << title;
        at = next;
    }
    // This table appears only once an Ethernet configuration is held, as the last test shows.
    EXPECT_EQ(html.find("Ethernet Configuration"), std::string::npos);
    // the report ends with the differential table's closing texts
    const std::string closing = "</table>\n<br />\n\n";
    // The subtraction is unsigned and would wrap on a page shorter than the closing text. The
    // assertions above have already found a dozen titles, so the page is longer than that.
    EXPECT_EQ(html.substr(html.size() - closing.size()), closing);
    // A dash marks a value that has not been reported; the row itself stays.
    EXPECT_NE(html.find(cell("Serial Number", "-")), std::string::npos);
    EXPECT_NE(html.find(cell("Iridium Antenna IMEI Number", "-")), std::string::npos);
    EXPECT_NE(html.find("<td colspan=\"2\">NMEA Standard Version</td><td colspan=\"2\">4.10</td>"), std::string::npos);
    // all fourteen ports, each without outputs
    for (const char* port : {"COM1", "COM4", "USB2", "ETH1", "ETH8"})
        EXPECT_NE(html.find(std::string("<b>") + port + "</b>"), std::string::npos) << port;
    // no antenna, RTK, moving-base, 1PPS, base or web sections
    for (const char* absent : {"Antenna Info", "RTK Config", "MBRTK Config", "1PPS", "Base Station", "Web Interface"})
        EXPECT_EQ(html.find(absent), std::string::npos) << absent;
    // the driver's own texts do not depend on the flag
    const std::string plain = report(false);
    // Occurrences are counted in both renderings instead of comparing whole pages, so only these
    // texts have to agree.
    for (const char* own : {"</table>\n", "<br />\n\n"}) {
        std::size_t a = 0, b = 0;
        for (std::size_t p = html.find(own); p != std::string::npos; p = html.find(own, p + 1))
            ++a;
        for (std::size_t p = plain.find(own); p != std::string::npos; p = plain.find(own, p + 1))
            ++b;
        EXPECT_EQ(a, b) << own;
    }
}

TEST_F(report_fixture, ReportedSettingsFillTheirRows)
{
    connect();
    // Each pair is a message name and its body; the frames go in one by one, and a single report
    // is taken after the last.
    for (const auto& [frame, body] : std::vector<std::pair<const char*, const char*>>{
             {"NAVELEVMASK", "10.5"},
             {"DYNAMICS", "USER,LOW,HIGH,ON"},
             {"SBASLIST", "USER,133,135,138"},
             {"2DNAVMODE", "ALWAYS,12.5"},
             {"RTKMODE", "BASERTCM1003,,7,2,DYNAMIC"},
             {"IRDMSTAT", "300234010753370,ACTIVE"},
             {"PRODUCTINFO", "MODEL<i>X</i>,SN&42"}})
        feed(ascii_frame(frame, body));
    const std::string html = report();
    EXPECT_NE(html.find(cell("Elevation mask", "10.5")), std::string::npos);
    // USER gives the overall mode and the closing ON gives the smoothing row; the joined cells
    // also require the two rows to be neighbours.
    EXPECT_NE(html.find(cell("Overall Mode", "User-specified") + "\n" + cell("Velocity Smoothing", "Yes")),
              std::string::npos);
    // Three satellites give exactly three rows: the LEO OTI row must follow the third at once, so
    // an empty row for an unused place would fail here.
    EXPECT_NE(html.find(cell("SBAS Geofence", "-") + "\n" + cell("SBAS PRN 1", "133") + "\n"
                        + cell("SBAS PRN 2", "135") + "\n" + cell("SBAS PRN 3", "138") + "\n"
                        + cell("LEO OTI Mode", "-")),
              std::string::npos);
    // ALWAYS reads as 2D, and the height is printed with three decimals, so 12.5 becomes 12.500.
    EXPECT_NE(html.find(cell("Vertical Navigation Mode", "2D") + "\n" + cell("2D Height", "12.500")), std::string::npos);
    // a receiver-set mode this driver cannot set: unknown, with its base port
    EXPECT_NE(html.find(cell("Mode", vorn::Unknown_str) + "\n" + cell("Site/Station ID", "7") + "\n"
                        + cell("Base Output Port", "COM2") + "\n" + cell("Dynamic Mode", "Dynamic")),
              std::string::npos);
    EXPECT_NE(html.find(cell("Iridium Antenna IMEI Number", "300234010753370")), std::string::npos);
    // the receiver's texts are escaped
    EXPECT_NE(html.find(cell("Serial Number", "SN&amp;42")), std::string::npos);
    // Searches the whole page, so the model's markup may not appear raw in any row.
    EXPECT_EQ(html.find("<i>X"), std::string::npos);
}

// Firmware versions by component name; a new link forgets the status
// items (versions, product, Iridium and LTE modems).
TEST_F(report_fixture, StatusItemsUntilTheLinkStartsAgain)
{
    connect();
    // NAV is stored before BOOT, but the report is expected to list BOOT first, in order of name.
    acc::version_components(dev)["NAV"] = "3.1";
    acc::version_components(dev)["BOOT"] = "1.0";
    feed(ascii_frame("LTEMODEM", "ON,-71,REGISTERED"));
    feed(ascii_frame("IRDMSTAT", "300234010753370,ACTIVE"));
    std::string html = report();
    EXPECT_NE(html.find(cell("BOOT", "1.0") + "\n" + cell("NAV", "3.1")), std::string::npos);
    // Shows that the modem status was filled without fixing its wording.
    EXPECT_EQ(html.find(cell("Modem Status", "-")), std::string::npos);
    EXPECT_NE(html.find(cell("Modem Enabled", "Yes")), std::string::npos);
    // Starts the link again with nothing fed afterwards, so whatever the next report shows has
    // survived the restart.
    dev.init(out);
    html = report();
    // The heading row is followed directly by the table's end, so no version row is left.
    EXPECT_NE(html.find(">Firmware Versions</th></tr>\n</table>"), std::string::npos);
    for (const char* label : {"Iridium Antenna IMEI Number", "Modem Status", "Modem Enabled", "Network Status", "RSSI"})
        EXPECT_NE(html.find(cell(label, "-")), std::string::npos) << label;
}

// Writes the state straight into the device through the accessors instead of feeding frames, then
// checks one report for all of it.
TEST_F(report_fixture, PortsOutputsUsageAndEthernet)
{
    // Ports count from zero, so 1 is COM2. Its Device row must show the path given to the report,
    // while COM1 shows "Auxiliary".
    acc::active_port(dev) = 1;  // the link is on COM2
    auto& serial = acc::serial_port_configs(dev);
    serial[0].baud = 115200;
    serial[1].baud = 9600;
    serial[3].baud = 38400;
    // Only COM4 is given a line mode. COM2 gets a baud rate but no mode, which is the case behind
    // the dash checked below.
    acc::serial_rs232_modes(dev)[3].rs232 = false;
    auto& out_lists = acc::outputs(dev);
    out_lists[0].port = static_cast<famv::port_t>(0);
    // An odd number of blocks, so the last line of the two-per-line layout is left half full. They
    // also cover a whole rate, a refused message and an interval without a rate.
    for (const auto& [msg, interval] : std::vector<std::pair<const char*, double>>{
             {"NMEAGGA", 0.2}, {"??", 1.0}, {"NMEAVTG", 0.3}}) {
        FAM_MSG(output)::block_t b;
        b.method = static_cast<decltype(b.method)>(1);
        b.msg = msg;
        b.interval = interval;
        out_lists[0].blocks.push_back(b);
    }
    // Only the transmit half is marked valid; the receive half keeps its defaults and must come
    // out as a dash.
    FAM_MSG(txrx_info) load;
    load.info[0].tx_valid = true;
    load.info[0].tx_percent = 12.5f;
    acc::cache(dev).store(load, false);
    acc::cache(dev).set_cache_valid(famv::type_t::txrx_info, true);
    FAM_MSG(ethernet_config) setup;
    setup.use_dhcp = false;
    // The highest byte is the first part of the address: C0, A8, 01, 14 are 192, 168, 1, 20.
    setup.config.address = 0xC0A80114;
    // The index is the Ethernet source: 0 is the cable, 1 is WiFi, and 7 lies past the named
    // sources, so its section is headed by the unknown text.
    acc::ethernet_configs(dev)[0] = setup;
    acc::ethernet_configs(dev)[1] = setup;
    acc::ethernet_configs(dev)[7] = setup;

    const std::string html = report();
    // COM1 and COM3 have no line mode; COM2 carries the link; COM4 is RS-422
    EXPECT_NE(html.find("<b>COM1 Settings</b></td></tr>\n" + cell("Device", "Auxiliary") + "\n" + cell("Baud Rate", "115200")),
              std::string::npos);
    EXPECT_NE(html.find("<b>COM2 Settings</b></td></tr>\n" + cell("Device", "/dev/ttyX")), std::string::npos);
    // The position is kept so that the RS-422 search starts at COM4 and cannot be met by an
    // earlier port.
    const std::size_t com4 = html.find("<b>COM4 Settings</b>");
    ASSERT_NE(com4, std::string::npos);
    EXPECT_NE(html.find(cell("Serial Mode", "RS-422"), com4), std::string::npos);
    EXPECT_NE(html.find(cell("Serial Mode", "-")), std::string::npos);  // COM2 reported no mode
    // three blocks: two to a line, the last line closed after one
    const std::string b0 = "<td>NMEAGGA</td><td>Interval 0.20(5Hz)</td>";
    const std::string b1 = "<td>NAK</td><td>Interval 1.00(1Hz)</td>";
    const std::string b2 = "<td>NMEAVTG</td><td>Interval 0.30</td>";
    EXPECT_NE(html.find("<tr>" + b0 + b1 + "</tr>\n<tr>" + b2 + "</tr>\n"), std::string::npos) << html;
    // only the transmit usage was reported: both rows, receive without a value
    EXPECT_NE(html.find(cell("Port Usage % (Tx)", "12.50") + "\n" + cell("Port Usage % (Rx)", "-")), std::string::npos);
    // Ethernet: its sources in order, an unknown one by the core's text
    const std::size_t eth = html.find(">Ethernet Configuration</th>");
    ASSERT_NE(eth, std::string::npos);
    // All three searches start at the Ethernet heading, so a match earlier in the page does not
    // count.
    const std::size_t cable = html.find("<b>COM1 Cable</b>", eth), wifi = html.find("<b>WiFi</b>", eth),
                      other = html.find(std::string("<b>") + vorn::Unknown_str + "</b>", eth);
    EXPECT_LT(cable, wifi);
    EXPECT_LT(wifi, other);
    // A failed search gives the largest possible position. A missing cable or WiFi section
    // therefore fails the comparisons above, but a missing last one would pass them, so it needs
    // this check of its own.
    EXPECT_NE(other, std::string::npos);
    EXPECT_NE(html.find(cell("Mode", "Manual") + "\n" + cell("IP Address", "192.168.1.20"), eth), std::string::npos);
}

} // namespace
