// The snapshot: the value texts, the sections of a device that knows
// nothing, the rows that depend on what the receiver reported, and the
// receiver's own texts escaped on the page with secrets masked.

#include "device_fixture.h"
#include "snapshot_texts.h"

#include "devengine/snapshot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace misket_test;
using namespace misket_snapshot;
using vorn::misket_type_t;

// ---- value texts -----------------------------------------------------------

template <class E>
E e(unsigned v)
{
    // Turns a raw number into an enumerator, including numbers that have no named value, which is
    // what the rows expecting the unknown text need.
    return static_cast<E>(v);
}

// Most functions get two kinds of row: a number with a known text and the first number after the
// last known one. Giving that next number a text of its own therefore breaks a row here, for
// example dynamic mode 3 is "High" and 4 must still be unknown.
TEST(SnapshotTexts, EnumerationsAndTheirFirstValuePastTheTable)
{
    const std::string unknown = vorn::Unknown_str;
    // Both sides are std::string, so the rows compare characters and not pointers, whatever string
    // type a function returns.
    struct case_t {
        std::string got, want;
    } cases[] = {
        {antenna_align_string(e<vorn::misket_ant_align_t::mode_t>(2)), "User-specified"},
        {antenna_align_string(e<vorn::misket_ant_align_t::mode_t>(3)), unknown},
        {correction_type_string(vorn::misket_corr_t::starfire), "WQL"},
        {correction_type_string(e<vorn::misket_corr_t>(3)), unknown},
        {dynamic_mode_string(e<vorn::misket_dynamics_t::mode_t>(3)), "High"},
        {dynamic_mode_string(e<vorn::misket_dynamics_t::mode_t>(4)), unknown},
        {ethernet_source_string(e<vorn::misket_ethernet_config_t::ethernet_config_source_t>(0)), "COM1 Cable"},
        {ethernet_source_string(e<vorn::misket_ethernet_config_t::ethernet_config_source_t>(2)), unknown},
        {ethernet_vcom_mode_string(e<vorn::misket_ethernet_vcom_t::mode_t>(3)), "TCP (Keep-alive)"},
        {ethernet_vcom_mode_string(e<vorn::misket_ethernet_vcom_t::mode_t>(4)), unknown},
        {force_talker_string(e<vorn::misket_talker_id_t::mode_t>(0)), vorn::No_str},
        {force_talker_string(e<vorn::misket_talker_id_t::mode_t>(2)), "GL"},
        {force_talker_string(e<vorn::misket_talker_id_t::mode_t>(3)), unknown},
        {geoidal_model_string(e<vorn::misket_geoidal_model_t::model_t>(0)), vorn::None_str},
        {geoidal_model_string(e<vorn::misket_geoidal_model_t::model_t>(4)), "Default"},
        {geoidal_model_string(e<vorn::misket_geoidal_model_t::model_t>(5)), unknown},
        {gga_mode_string(e<vorn::misket_gga_mode_t::mode_t>(1)), "Standard"},
        {gga_mode_string(e<vorn::misket_gga_mode_t::mode_t>(2)), unknown},
        {gga_quality_string(e<vorn::misket_gga_mode_t::quality_t>(0)), unknown},
        {gga_quality_string(e<vorn::misket_gga_mode_t::quality_t>(1)), "2"},
        {gga_quality_string(e<vorn::misket_gga_mode_t::quality_t>(2)), "5"},
        {gga_quality_string(e<vorn::misket_gga_mode_t::quality_t>(3)), unknown},
        {net_priority_string(e<vorn::misket_correction_net_priority_t::priority_t>(0)), "Default"},
        {net_priority_string(e<vorn::misket_correction_net_priority_t::priority_t>(2)), "Net2"},
        {net_priority_string(e<vorn::misket_correction_net_priority_t::priority_t>(3)), unknown},
        {nmea_std_string(e<vorn::misket_nmea_standard_t::std_t>(1)), "4.10"},
        {nmea_std_string(e<vorn::misket_nmea_standard_t::std_t>(2)), unknown},
        {ntrip_auto_conn_string(e<vorn::misket_ntrip_config_t::auto_conn_t>(2)), "Server"},
        {ntrip_auto_conn_string(e<vorn::misket_ntrip_config_t::auto_conn_t>(3)), unknown},
        {ntrip_auth_string(e<vorn::misket_ntrip_config_t::authentication_t>(1)), "Digest"},
        {ntrip_auth_string(e<vorn::misket_ntrip_config_t::authentication_t>(2)), unknown},
        {output_datum_string(e<vorn::misket_datum_t::output_datum_t>(3)), "User-Defined"},
        {output_datum_string(e<vorn::misket_datum_t::output_datum_t>(4)), unknown},
        {rtg_use_mode_string(e<vorn::misket_rtg_use_mode_t::mode_t>(0)), "W1 (GPS Only)"},
        {rtg_use_mode_string(e<vorn::misket_rtg_use_mode_t::mode_t>(3)), unknown},
        {rtcm_version_string(e<vorn::misket_rtcm_version_t::mode_t>(1)), "2.3"},
        {rtcm_version_string(e<vorn::misket_rtcm_version_t::mode_t>(2)), unknown},
        {rtk_fix_mode_string(e<vorn::misket_rtk_fix_mode_t::mode_t>(1)), "Float"},
        {rtk_fix_mode_string(e<vorn::misket_rtk_fix_mode_t::mode_t>(2)), unknown},
        {rtk_multipath_string(e<vorn::misket_rtk_multipath_t::mode_t>(3)), "Urban Canyon"},
        {rtk_multipath_string(e<vorn::misket_rtk_multipath_t::mode_t>(4)), unknown},
        {rtk_glonass_state_string(e<vorn::misket_rtk_glonass_t::state_t>(2)), "Auto"},
        {rtk_glonass_state_string(e<vorn::misket_rtk_glonass_t::state_t>(3)), unknown},
        {rtk_glonass_type_string(e<vorn::misket_rtk_glonass_t::type_t>(4)), "Leica"},
        {rtk_glonass_type_string(e<vorn::misket_rtk_glonass_t::type_t>(5)), unknown},
        {sf_alm_switch_mode_string(e<vorn::misket_sf_alm_switch_mode_t::mode_t>(1)), "Manual"},
        {sf_alm_switch_mode_string(e<vorn::misket_sf_alm_switch_mode_t::mode_t>(2)), unknown},
        {usb_mode_string(e<vorn::misket_usb_mode_t::mode_t>(1)), "Mass Storage"},
        {usb_mode_string(e<vorn::misket_usb_mode_t::mode_t>(2)), unknown},
        {vertical_mode_string(e<vorn::misket_vertical_mode_t::mode_t>(1)), "3D"},
        {vertical_mode_string(e<vorn::misket_vertical_mode_t::mode_t>(2)), "2D"},
        {vertical_mode_string(e<vorn::misket_vertical_mode_t::mode_t>(3)), unknown},
        {correction_selection_string(e<vorn::misket_correction_selection_t::selection_t>(1)), "Secondary"},
        {correction_selection_string(e<vorn::misket_correction_selection_t::selection_t>(2)), unknown},
        {diff_mode_string(e<vorn::misket_diff_mode_t::mode_t>(0)), "Rover - RTCM"},
        {diff_mode_string(e<vorn::misket_diff_mode_t::mode_t>(4)), "Rover - RTCMv3"},
        {diff_mode_string(e<vorn::misket_diff_mode_t::mode_t>(5)), "Base - RTCM 1"},
        {diff_mode_string(e<vorn::misket_diff_mode_t::mode_t>(15)), "Base - ZOD 62"},
        {diff_mode_string(e<vorn::misket_diff_mode_t::mode_t>(16)), unknown},
        {correction_sat_stats_status_string(0), "Wait for power"},
        {correction_sat_stats_status_string(9), "Locked"},
        {correction_sat_stats_status_string(10), unknown},
        {correction_sat_stats_status_string(255), unknown},
    };
    // EXPECT and not ASSERT, so one run lists every row that differs.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// Builds an output block from a raw method number; the rows below use 0 for disabled, 1 for on
// change, 2 for interval and 3 as a number without a text. The message name is left unset, so a
// test that prints the block has to fill it in.
vorn::misket_output_t::block_t block(unsigned method, double interval)
{
    vorn::misket_output_t::block_t b;
    b.method = static_cast<vorn::misket_output_t::method_t>(method);
    b.interval = interval;
    return b;
}

// Covers texts put together from numbers. For interval blocks the rate in brackets is expected
// only where it is a whole number of hertz: 0.04 s gives 25Hz, while 0.03 s (33.3 per second) and
// 2 s (half per second) show the interval alone.
TEST(SnapshotTexts, ComposedTexts)
{
    struct case_t {
        std::string got, want;
    } cases[] = {
        {antenna_string(0), "Antenna 1"},
        {antenna_string(1), "Antenna 2"},
        {port_string(0), "COM1"},
        {port_string(6), "BLUETOOTH"},
        {port_string(14), "ETH8"},
        {port_string(18), "NTRIPS"},
        {port_string(19), vorn::Unknown_str},
        {convert_nak_string("??"), "NAK"},
        {convert_nak_string("???"), "???"},
        {convert_nak_string("?"), "?"},
        {convert_nak_string("GPGGA"), "GPGGA"},
        {output_block_string(block(0, 0)), "Disabled"},
        {output_block_string(block(1, 0)), "On Change"},
        {output_block_string(block(2, 0.2)), "Interval 0.20(5Hz)"},
        {output_block_string(block(2, 1)), "Interval 1.00(1Hz)"},
        {output_block_string(block(2, 2)), "Interval 2.00"},
        {output_block_string(block(2, 0)), "Interval 0.00"},
        {output_block_string(block(2, 0.04)), "Interval 0.04(25Hz)"},
        {output_block_string(block(2, 0.03)), "Interval 0.03"},
        {output_block_string(block(3, 1)), vorn::Unknown_str},
        {sf_alm_switch_time_string(5, 7), "05:07"},
        {sf_alm_switch_time_string(0, 0), "00:00"},
        {sf_alm_switch_time_string(23, 59), "23:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);

    // A result of 0 stands for "no whole rate". 0.3 and 2 do not divide one second evenly, 0 and
    // -1 are no usable intervals, and 0.005 gives 0 although it would be 200 Hz, so the upper
    // limit lies somewhere from 100 up to below 200.
    struct rate_t {
        double interval;
        unsigned hz;
    } rates[] = {{1, 1}, {0.2, 5}, {0.01, 100}, {0.005, 0}, {0.3, 0}, {2, 0}, {0, 0}, {-1, 0}, {0.5, 2}};
    // The interval is added to the failure message because the two rates alone would not tell
    // which row failed.
    for (const auto& r : rates)
        EXPECT_EQ(interval_to_rate(r.interval), r.hz) << r.interval;
}

// ---- the report ------------------------------------------------------------

// The text of one table of the report, from its header to its end; empty
// when there is no such table.
std::string table(const std::string& html, const std::string& title, int columns = 2)
{
    // The closing tag belongs to the searched text, so a title matches only as a whole. The column
    // count must match too: the output table is found only with 4.
    const std::string head = "<th colspan=\"" + std::to_string(columns) + "\">" + title + "</th>";
    const std::size_t head_at = html.find(head);
    // An empty result flows on harmlessly: value() then answers "absent" and count() answers 0, so
    // a missing table shows up in the caller's expectation.
    if (head_at == std::string::npos)
        return {};
    // Stepping back over the four characters of the row tag keeps the header row in the result.
    // Row counts in the tests therefore include the header: a table with a title and nothing else
    // counts 1.
    const std::size_t at = head_at - 4;  // from the header's "<tr>"
    return html.substr(at, html.find("</table>\n", at) - at);
}

// The value cell of the row `label` in a table ("-" without value); "absent"
// when the table has no such row.
std::string value(const std::string& tbl, const std::string& label, std::size_t from = 0)
{
    // The label has to fill its cell, so "Mode" does not match "Overall Mode". The second cell's
    // tag is left open at the end so that a value cell with attributes matches as well.
    const std::string cell = "<td>" + label + "</td><td";
    // The search runs from the given position to the end of the table, not to the end of a block.
    // If a block lacks the row, the same row of a later block is returned, so callers that look at
    // one port or antenna must know that the row is there or compare positions.
    const std::size_t at = tbl.find(cell, from);
    if (at == std::string::npos)
        return "absent";
    // Starts right behind the unfinished tag and skips to its closing bracket, which passes over
    // any attributes. The value begins one character later.
    const std::size_t open = tbl.find('>', at + cell.size()) + 1;
    return tbl.substr(open, tbl.find("</td>", open) - open);
}

// Counts by moving on one character after each hit, so overlapping hits would count separately.
// The tags and labels searched for here cannot overlap themselves.
std::size_t count(const std::string& s, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

// Ties the tests to the device's cached messages: received() hands out a reference into the cache,
// the test writes its values there, and the next render() reads them. The references are kept
// across renders, so a later write through them changes the next report.
struct snapshot_fixture : device_fixture {
    // The fixed device path is the name of the link. The report is expected to show it only at the
    // port that is the active one, which the port test uses to tell the active port from the
    // others.
    std::string render(const std::string& title = "Port 1", bool flag = true)
    {
        std::ostringstream os;
        dev.save_snapshot(title, "/dev/ttyS9", os, flag);
        return os.str();
    }
    // The cached message M, marked received.
    template <class M>
    M& received()
    {
        // Sets only the received mark. The cache mark is separate and set by message type with
        // set_cache_valid; some rows depend on that one instead, so choose the mark that the row
        // under test looks at.
        dev.set_received_valid(M::id, true);
        return dev.cached<M>();
    }
};

// Nothing is set before rendering, so this pins the difference between rows that are written with
// "-" and rows that are left out altogether.
TEST_F(snapshot_fixture, ADeviceThatKnowsNothingWritesEverySectionWithoutValues)
{
    const std::string html = render("");
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // page begins. The title table carries no border although the flag is on by default.
    EXPECT_EQ(html.rfind("<table>\n<tr><th> - Misket</th></tr>\n</table>\n<br />\n\n", 0), 0u);
    const char* const sections[] = {
        "Current Values", "Receiver Information", "Firmware Versions", "Solution Control", "Vertical Navigation",
        "Measurement Use", "Dynamic Modes", "Antenna Adjustments", "Antenna Info", "Antenna Remote", "RTK Config",
        "MBRTK Config", "Physical Port Configuration", "Virtual Port Configuration", "1PPS Configuration",
        "Differential Configuration", "Base Station Configuration", "Corrections Receiver", "NTRIP Configuration",
        "Web Interface Configuration"};
    // Zero works as the start because the title table comes first, so even the first section lies
    // at a position above 0.
    std::size_t last = 0;
    for (const char* s : sections) {
        const std::size_t at = html.find(std::string("<th colspan=\"2\">") + s + "</th>");
        // ASSERT stops here because a missing section would store npos as the last position and
        // make every following order check fail as well.
        ASSERT_NE(at, std::string::npos) << s;
        EXPECT_GT(at, last) << s << " out of order";
        last = at;
    }
    // This table exists only once there is an Ethernet configuration entry; the network test adds
    // one and finds it.
    EXPECT_EQ(table(html, "Ethernet Configuration"), "");
    // every table closed by the driver's own texts
    EXPECT_EQ(count(html, "<table"), 22u);
    // 22 is the twenty sections listed above plus the title table and "Output Control". Equal
    // numbers of starts and ends show that no section leaves its table open.
    EXPECT_EQ(count(html, "</table>\n<br />\n\n"), 22u);

    // fixed rows present without a value, list rows absent
    EXPECT_EQ(value(table(html, "Receiver Information"), "Serial Number"), "-");
    EXPECT_EQ(value(table(html, "Receiver Information"), "Uptime"), "-");
    // A single row is the header itself, so these sections appear with their title and no entries.
    for (const char* empty : {"Firmware Versions", "Measurement Use", "Antenna Adjustments", "Antenna Info",
                              "Virtual Port Configuration"})
        EXPECT_EQ(count(table(html, empty), "<tr>"), 1u) << empty;
    // "-" means the row is written without a value, "absent" that there is no row. The mask and
    // WQL mode rows are fixed, while PRN and input rows come only with reported entries.
    const std::string solution = table(html, "Solution Control");
    EXPECT_EQ(value(solution, "Elevation mask"), "-");
    EXPECT_EQ(value(solution, "WQL Mode"), "-");
    EXPECT_EQ(value(solution, "SBAS PRN 1"), "absent");
    EXPECT_EQ(value(solution, "RTCM Input"), "absent");
    const std::string physical = table(html, "Physical Port Configuration");
    EXPECT_EQ(count(physical, "<tr>"), 4u);  // header, "Port Settings", two rows
    const std::string corr = table(html, "Corrections Receiver");
    EXPECT_EQ(count(corr, "WQL Satellite"), 0u);
    EXPECT_EQ(value(corr, "Active Satellite"), "-");
    // Only the presence of the row is checked, not its text. The time row beneath it depends on
    // the switch policy and must be missing here.
    EXPECT_NE(value(corr, "WQL Almanac Switch Policy"), "absent");
    EXPECT_EQ(value(corr, "WQL Almanac Switch After (HH:MM)"), "absent");
    // all 19 ports, each with its none row
    const std::string output = table(html, "Output Control", 4);
    // The 19 ports are the numbers 0 to 18 that port_string knows; a new port changes this count,
    // the next one and the port_string rows above.
    EXPECT_EQ(count(output, "<td colspan=\"4\"><b>"), 19u);
    EXPECT_EQ(count(output, "<tr><td colspan=\"4\">None</td></tr>"), 19u);
    EXPECT_EQ(count(output, "Port Usage"), 0u);
    EXPECT_EQ(value(table(html, "NTRIP Configuration"), "Password"), "-");
}

// Renders the same unchanged device twice, so any difference left after the replacement comes from
// the flag.
TEST_F(snapshot_fixture, TheFlagChangesOnlyTheTableStarts)
{
    std::string framed = render("T", true), plain = render("T", false);
    const std::string framed_start = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n";
    // Searching from the start each time still ends, because the replacement does not contain the
    // bordered start and every pass removes one.
    for (std::size_t at = framed.find(framed_start); at != std::string::npos; at = framed.find(framed_start))
        framed.replace(at, framed_start.size(), "<table>\n");
    EXPECT_EQ(framed, plain);
}

// Renders twice: first with each condition in one state, then with the conditions flipped, so that
// each dependent row is seen both with and without its value.
TEST_F(snapshot_fixture, SolutionNavigationAndAntennaRowsFollowWhatWasReported)
{
    received<vorn::misket_rapid_recovery_t>().enabled = false;
    auto& sbas = received<vorn::misket_sbas_prns_t>();
    sbas.auto_prns = false;
    sbas.prns = {120, 124, 131};
    // Only RTCM and SBAS get an entry here. The starfire entry is held back until the second
    // render, which is why "WQL Mode" has no value in the first.
    acc::correction_enables(dev)[vorn::misket_corr_t::rtcm].enabled = true;
    acc::correction_enables(dev)[vorn::misket_corr_t::sbas].enabled = false;
    acc::correction_max_ages(dev)[vorn::misket_corr_t::rtcm].max_age = 60;
    // The height is filled in and its use enabled even though the mode is 3D, so the missing value
    // in the first report can only be due to the mode.
    auto& v = received<vorn::misket_vertical_mode_t>();
    v.mode = vorn::misket_vertical_mode_t::mode_3d;
    v.use_2d_height = true;
    v.height_2d = 12.3456;
    received<vorn::misket_dynamics_t>().user_specified = false;
    dev.cached<vorn::misket_dynamics_t>().overall = vorn::misket_dynamics_t::low;
    // With the state on, an unknown type must print the unknown text; once the state is off, the
    // same type must print "-". The two cases are easily confused when the condition is changed.
    auto& g = received<vorn::misket_rtk_glonass_t>();
    g.state = vorn::misket_rtk_glonass_t::on;
    g.type = vorn::misket_rtk_glonass_t::unknown;
    received<vorn::misket_ant_align_t>().mode = vorn::misket_ant_align_t::lat;
    // Index 1 is "Antenna 2". Index 0 keeps its defaults, so the first antenna must show "No". The
    // fractions test rounding to whole millimetres: 1234.6 becomes 1235 and 80.4 becomes 80.
    auto& heights = received<vorn::misket_ant_height_t>().heights;
    heights[1].use_height = true;
    heights[1].height = 1.5;
    heights[1].slant_range = 1234.6;
    heights[1].radius = 80.4;
    acc::uptime_text(dev) = "1 day";
    // Given with NAV before BOOT on purpose for the order check below, which expects the rows
    // sorted by name.
    acc::version_components(dev) = {{"NAV", "1.2"}, {"BOOT", "0.9"}};

    std::string html = render();
    std::string s = table(html, "Solution Control");
    EXPECT_EQ(value(s, "Rapid Recovery"), "No");
    EXPECT_EQ(value(s, "Rapid Recovery FOM"), "-");
    EXPECT_EQ(value(s, "SBAS Mode"), "Manual");
    // the PRN rows sit between the geofence and the correction inputs
    const std::size_t geofence = s.find("SBAS Geofence"), prn3 = s.find("<td>SBAS PRN 3</td><td>131</td>"),
                      rtcm = s.find("RTCM Input");
    EXPECT_LT(geofence, s.find("<td>SBAS PRN 1</td><td>120</td>"));
    EXPECT_LT(prn3, rtcm);
    EXPECT_EQ(value(s, "SBAS PRN 4"), "absent");
    EXPECT_EQ(value(s, "RTCM Input"), "Yes");
    EXPECT_EQ(value(s, "SBAS Input"), "No");
    // The missing starfire entry leaves the row in place but without a value.
    EXPECT_EQ(value(s, "WQL Mode"), "-");  // no WQL entry
    EXPECT_EQ(value(s, "RTCM Input Timeout"), "60");
    EXPECT_EQ(value(table(html, "Vertical Navigation"), "2D Height"), "-");  // 3D mode: no height
    const std::string dyn = table(html, "Dynamic Modes");
    EXPECT_EQ(value(dyn, "Overall Mode"), "Low");
    EXPECT_EQ(value(dyn, "RTK Mode"), "-");
    EXPECT_EQ(value(table(html, "RTK Config"), "GLONASS Rover Type"), vorn::Unknown_str);
    EXPECT_EQ(value(table(html, "MBRTK Config"), "User Angle"), "-");
    EXPECT_EQ(value(table(html, "Receiver Information"), "Uptime"), "1 day");
    // both antennas, the height itself not shown
    const std::string adj = table(html, "Antenna Adjustments");
    // Lookups for the second antenna start here; without this position value() would return the
    // first antenna's rows, which have the same labels.
    const std::size_t second = adj.find("<b>Antenna 2</b>");
    EXPECT_LT(adj.find("<b>Antenna 1</b>"), second);
    EXPECT_EQ(value(adj, "Use Adjustments"), "No");
    EXPECT_EQ(value(adj, "Use Adjustments", second), "Yes");
    EXPECT_EQ(value(adj, "Slant Range (mm)", second), "1235");
    EXPECT_EQ(value(adj, "Radius (mm)", second), "80");
    // Nine rows are the header plus four for each of the two antennas: the name, the use, the
    // slant range and the radius.
    EXPECT_EQ(count(adj, "<tr>"), 9u);
    const std::string fw = table(html, "Firmware Versions");
    EXPECT_LT(fw.find("<td>BOOT</td><td>0.9</td>"), fw.find("<td>NAV</td><td>1.2</td>"));

    // now the other side of each condition
    dev.cached<vorn::misket_rapid_recovery_t>().enabled = true;
    dev.cached<vorn::misket_rapid_recovery_t>().fom = 7;
    // sbas, v and g still refer to the cached messages from the first half, so these writes reach
    // the second report without marking anything as received again.
    sbas.auto_prns = true;
    // Naming the source creates the entry that was missing before, and with it the mode row gains
    // a value.
    acc::correction_enables(dev)[vorn::misket_corr_t::starfire].sf_source = vorn::misket_correction_enable_t::external;
    // The height set earlier now shows, rounded to three decimals: 12.3456 becomes 12.346.
    v.mode = vorn::misket_vertical_mode_t::mode_2d;
    // The flag replaces the overall mode's text with "User-specified" and makes the single modes
    // visible; before, "RTK Mode" was "-".
    dev.cached<vorn::misket_dynamics_t>().user_specified = true;
    dev.cached<vorn::misket_dynamics_t>().rtk = vorn::misket_dynamics_t::high;
    g.state = vorn::misket_rtk_glonass_t::off;
    auto& align = dev.cached<vorn::misket_ant_align_t>();
    align.mode = vorn::misket_ant_align_t::user;
    align.user_angle = 12.5f;
    html = render();
    s = table(html, "Solution Control");
    EXPECT_EQ(value(s, "Rapid Recovery FOM"), "7");
    EXPECT_EQ(value(s, "SBAS Mode"), "Auto");
    EXPECT_EQ(value(s, "SBAS PRN 1"), "absent");
    EXPECT_EQ(value(s, "WQL Mode"), "WQL OTI");
    // inputs, then WQL mode, then the time-outs
    EXPECT_LT(s.find("WQL Input"), s.find("WQL Mode"));
    EXPECT_LT(s.find("WQL Mode"), s.find("RTCM Input Timeout"));
    EXPECT_EQ(value(table(html, "Vertical Navigation"), "2D Height"), "12.346");
    const std::string user_dyn = table(html, "Dynamic Modes");
    EXPECT_EQ(value(user_dyn, "Overall Mode"), "User-specified");
    EXPECT_EQ(value(user_dyn, "RTK Mode"), "High");
    EXPECT_EQ(value(table(html, "RTK Config"), "GLONASS Rover Type"), "-");
    EXPECT_EQ(value(table(html, "MBRTK Config"), "User Angle"), "12.50");
}

// The entries are chosen so that ports differ: one active port, one with a serial mode entry, and
// outputs with three, two and no blocks.
TEST_F(snapshot_fixture, PortsOutputsAndLoad)
{
    acc::active_port(dev) = vorn::misket_com2;
    // Each port gets its own rate so that a mix-up of ports is noticed: port 1 (COM2) has 9600 * 2
    // = 19200.
    for (unsigned p : {0u, 1u, 2u, 3u})
        acc::serial_port_configs(dev)[p].baud = 9600 * (p + 1);
    acc::serial_rs232_modes(dev)[1].rs232 = false;
    vorn::misket_output_t o;
    o.blocks = {block(2, 0.2), block(0, 0), block(1, 0)};
    o.blocks[0].msg = "PVT1B";
    o.blocks[1].msg = "??";
    o.blocks[2].msg = "NMEAGGA";
    acc::outputs(dev)[0] = o;
    // Two blocks fill exactly one row, the case where closing the row twice or opening an empty
    // one would show.
    o.blocks.resize(2);
    acc::outputs(dev)[4] = o;
    // The index alone makes an entry without blocks for USB2, which has to print "None" just like
    // a port without an entry.
    acc::outputs(dev)[5];
    auto& load = dev.cached<vorn::misket_txrx_info_t>();
    dev.set_cache_valid(misket_type_t::txrx_info, true);
    load.info[0].rx_valid = true;
    // As a float this is slightly above 12.345, so two decimals give 12.35.
    load.info[0].rx_percent = 12.345f;

    const std::string html = render();
    const std::string phys = table(html, "Physical Port Configuration");
    // These positions mark where each port's block begins. COM4 is asserted first because the
    // later comparisons rely on it being found.
    const std::size_t com1 = phys.find("<b>COM1 Settings</b>"), com2 = phys.find("<b>COM2 Settings</b>"),
                      com3 = phys.find("<b>COM3 Settings</b>"), com4 = phys.find("<b>COM4 Settings</b>");
    ASSERT_NE(com4, std::string::npos);
    EXPECT_EQ(value(phys, "Device", com1), "Auxiliary");
    EXPECT_EQ(value(phys, "Device", com2), "/dev/ttyS9");
    EXPECT_EQ(value(phys, "Baud Rate", com2), "19200");
    // COM1 and COM3 have no serial mode; COM2 RS-422, COM4 without value
    EXPECT_GT(phys.find("Serial Mode", com1), com2);
    EXPECT_EQ(value(phys, "Serial Mode", com2), "RS-422");
    EXPECT_GT(phys.find("Serial Mode", com3), com4);
    EXPECT_EQ(value(phys, "Serial Mode", com4), "-");

    const std::string out = table(html, "Output Control", 4);
    // Cuts out one port's part, from its name to the name of the next port, so that rows of other
    // ports cannot satisfy the checks.
    const std::string com1_out = out.substr(out.find("<b>COM1</b>"), out.find("<b>COM2</b>") - out.find("<b>COM1</b>"));
    EXPECT_NE(com1_out.find("<tr><td>PVT1B</td><td>Interval 0.20(5Hz)</td><td>NAK</td><td>Disabled</td></tr>\n"
                            "<tr><td>NMEAGGA</td><td>On Change</td></tr>\n"),
              std::string::npos)
        << com1_out;
    // only a receive value: both rows, Tx without value
    EXPECT_EQ(value(com1_out, "Port Usage % (Tx)"), "-");
    EXPECT_EQ(value(com1_out, "Port Usage % (Rx)"), "12.35");
    // The cut ends just before the next port's name, so the expected text also contains the
    // opening of that port's heading row. This exact comparison catches a stray row end.
    const std::string usb1 = out.substr(out.find("<b>USB1</b>"), out.find("<b>USB2</b>") - out.find("<b>USB1</b>"));
    // two items: one row, closed once
    EXPECT_EQ(usb1, "<b>USB1</b></td></tr>\n<tr><td>PVT1B</td><td>Interval 0.20(5Hz)</td><td>NAK</td><td>Disabled</td></tr>\n"
                    "<tr><td colspan=\"4\">");
    EXPECT_EQ(count(usb1, "Port Usage"), 0u);
    const std::string usb2 = out.substr(out.find("<b>USB2</b>"), out.find("<b>BLUETOOTH</b>") - out.find("<b>USB2</b>"));
    EXPECT_NE(usb2.find("None"), std::string::npos);
    // Both cells of these rows span two of the four columns. value() looks for a label cell
    // without attributes and would miss them, hence the direct search.
    for (auto* row : {"GGA Precision", "Auto-schedule DTM output"})
        EXPECT_NE(out.find(std::string("<td colspan=\"2\">") + row + "</td><td colspan=\"2\">-</td>"), std::string::npos);

    // the port of the link unknown: every port is auxiliary
    acc::active_port(dev) = misket_traits_t::port_unknown;
    EXPECT_EQ(count(table(render(), "Physical Port Configuration"), "/dev/ttyS9"), 0u);
}

// Several values are set while the condition that shows them is off, so a row without its value
// proves the condition; the second half flips it and expects those same values.
TEST_F(snapshot_fixture, CorrectionAndDifferentialRows)
{
    auto& d = received<vorn::misket_diff_mode_t>();
    d.mode = vorn::misket_diff_mode_t::mode_t::rover_cmr;
    d.site_id = 42;
    d.base_output = vorn::misket_com3;
    // Disabled output must read "None" even though a port is set; enabling it later brings out
    // COM2.
    received<vorn::misket_wrapped_corr_output_t>().enabled = false;
    dev.cached<vorn::misket_wrapped_corr_output_t>().port = vorn::misket_com2;
    auto& stats = received<vorn::misket_correction_sat_stats_t>();
    // The active satellite is found by matching this number with a beam. Beam 7 occurs twice
    // below, with satellites 583 and 584.
    stats.extern_hub_id = 7;
    stats.stats.resize(3);
    stats.stats[0].beam = 3;
    stats.stats[0].sat_id = 446;
    stats.stats[1].beam = 7;
    stats.stats[1].sat_id = 583;
    // The report shows the bad share, 100 - 97.5 = 2.50.
    stats.stats[1].good_percent = 97.5f;
    stats.stats[1].tracking_status = 9;
    stats.stats[2].beam = 7;
    stats.stats[2].sat_id = 584;
    auto& sw = received<vorn::misket_sf_alm_switch_mode_t>();
    sw.mode = vorn::misket_sf_alm_switch_mode_t::auto_mode;
    // Single digits check the zero padding of the time: 6 and 5 become 06:05.
    sw.auto_hours = 6;
    sw.auto_minutes = 5;
    dev.set_cache_valid(misket_type_t::sf_alm_status, true);
    dev.cached<vorn::misket_sf_alm_status_t>().new_alm_ready = true;
    // The fraction has to be dropped, not rounded: 1700000000 is 22:13:20, and rounding up would
    // give 22:13:21.
    received<vorn::misket_wql_almanac_info_t>().tstamp = 1700000000.9;

    std::string html = render();
    std::string diff = table(html, "Differential Configuration");
    EXPECT_EQ(value(diff, "Mode"), "Rover - CMR");
    EXPECT_EQ(value(diff, "Site/Station ID"), "42");
    EXPECT_EQ(value(diff, "Base Output Port"), "-");
    EXPECT_EQ(value(diff, "Dynamic Mode"), "Static");
    EXPECT_EQ(value(diff, "Wrapped (PACKB) Output Port"), vorn::None_str);
    const std::string corr = table(html, "Corrections Receiver");
    EXPECT_EQ(count(corr, "<b>WQL Satellite "), 3u);
    EXPECT_EQ(value(corr, "Active Satellite"), "584");  // the later match wins
    // Satellites are numbered from 1 on the page, so "WQL Satellite 2" is stats[1]. The search
    // starts at its heading because all three blocks use the same labels.
    EXPECT_EQ(value(corr, "Packets Percent Bad", corr.find("WQL Satellite 2")), "2.50");
    EXPECT_EQ(value(corr, "Status", corr.find("WQL Satellite 2")), "Locked");
    EXPECT_EQ(value(corr, "New WQL Almanac Available"), "Yes");
    EXPECT_EQ(value(corr, "Auto-Select"), "-");  // cache valid only for the almanac status
    EXPECT_EQ(value(corr, "WQL Almanac Updated"), "2023-11-14 22:13:20 UTC");
    EXPECT_EQ(value(corr, "WQL Almanac Switch After (HH:MM)"), "06:05");
    EXPECT_LT(corr.find("<b>Settings</b>"), corr.find("Active Satellite"));

    // The base output port was set from the start, but only a base mode shows it.
    d.mode = vorn::misket_diff_mode_t::mode_t::base_rtcm1;
    dev.cached<vorn::misket_wrapped_corr_output_t>().enabled = true;
    // No beam has the number 1 (they are 3, 7 and 7), so there is no active satellite to show.
    stats.extern_hub_id = 1;
    sw.mode = vorn::misket_sf_alm_switch_mode_t::manual;
    html = render();
    diff = table(html, "Differential Configuration");
    EXPECT_EQ(value(diff, "Base Output Port"), "COM3");
    EXPECT_EQ(value(diff, "Wrapped (PACKB) Output Port"), "COM2");
    EXPECT_EQ(value(table(html, "Corrections Receiver"), "Active Satellite"), "-");
    EXPECT_EQ(value(table(html, "Corrections Receiver"), "WQL Almanac Switch After (HH:MM)"), "absent");
}

// Markup goes into texts of many sections at once, names as well as values, so that a section
// which writes its text unescaped is noticed.
TEST_F(snapshot_fixture, NetworkSectionsMaskThePasswordAndEscapeTheReceiversTexts)
{
    auto& n = received<vorn::misket_ntrip_config_t>();
    n.host = "caster<script>alert(1)</script>";
    n.port = 2101;
    n.mount_point = "M&P\"x\"";
    n.username = "user";
    n.password = "hunter2";
    dev.cached<vorn::misket_product_info_t>().serial = "<b>SN</b>";
    dev.set_cache_valid(misket_type_t::product_info, true);
    acc::version_components(dev)["<img src=x>"] = "<i>1</i>";
    received<vorn::misket_ant_info_t>().infos[1].name = "<script>ant</script>";
    received<vorn::misket_meas_use_t>().blocks = {{"<L1>", true}};
    vorn::misket_output_t o;
    o.blocks = {block(1, 0)};
    o.blocks[0].msg = "<OUT>";
    acc::outputs(dev)[3] = o;
    // This entry is what makes the Ethernet table appear.
    auto& eth = acc::ethernet_configs(dev)[1];
    eth.source = vorn::misket_ethernet_config_t::wifi;
    eth.use_dhcp = false;
    // The highest byte comes first in the address: c0, a8, 01, 02 read as 192.168.1.2.
    eth.config.address = 0xc0a80102;

    std::string html = render("<title>");
    const std::string ntrip = table(html, "NTRIP Configuration");
    // Eight stars for a password of seven characters: the mask does not follow the length. The
    // next check searches the whole page, so the password may not appear in another section
    // either.
    EXPECT_EQ(value(ntrip, "Password"), "********");
    EXPECT_EQ(html.find("hunter2"), std::string::npos);
    EXPECT_EQ(value(ntrip, "Host"), "caster&lt;script&gt;alert(1)&lt;/script&gt;");
    EXPECT_EQ(value(ntrip, "Mount Point"), "M&amp;P&quot;x&quot;");
    EXPECT_EQ(value(ntrip, "Port"), "2101");
    // none of the receiver's markup reaches the page as markup
    for (const char* raw : {"<script", "<b>SN", "<img", "<i>", "<L1>", "<OUT>", "<title>"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    EXPECT_NE(html.find("<th>&lt;title&gt; - Misket</th>"), std::string::npos);
    const std::string e = table(html, "Ethernet Configuration");
    EXPECT_NE(e.find("<b>WiFi</b>"), std::string::npos);
    EXPECT_EQ(value(e, "Mode"), "Manual");
    EXPECT_EQ(value(e, "IP Address"), "192.168.1.2");
    EXPECT_EQ(value(e, "DNS Server 2"), "0.0.0.0");

    // an empty password stays empty, not masked
    n.password.clear();
    // Empty differs from the "-" of a configuration that was not received, so the reader can tell
    // that no password is set.
    EXPECT_EQ(value(table(render(), "NTRIP Configuration"), "Password"), "");
}

} // namespace
