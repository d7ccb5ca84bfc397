// Snapshot blocks render their markup; values are escaped; cache rows find
// their values.

#include "vorn/data_cache.h"
#include "vorn/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

using namespace vorn;

namespace {
// Works for any block that has a stream output operator, so one helper serves rows, headers and
// tables alike.
template <typename T>
std::string render(const T& block)
{
    std::ostringstream os;
    os << block;
    return os.str();
}
} // namespace

TEST(Snapshot, RowsAndHeaders)
{
    // Each case pairs a rendered block with its exact text, so a change in attribute order,
    // escaping or line ends shows up here.
    struct case_t {
        std::string got, want;
    } cases[] = {
        {render(snapshot_def_t("Baud Rate", 0)), "<tr><td>Baud Rate</td><td>-</td></tr>\n"},
        {render(snapshot_def_t("Model", "A<B> & \"C\"", 0)),
         "<tr><td>Model</td><td>A&lt;B&gt; &amp; &quot;C&quot;</td></tr>\n"},
        {render(snapshot_header_t("Current Values", 2)), "<tr><th colspan=\"2\">Current Values</th></tr>\n"},
        {render(snapshot_subheader_t("COM1 Settings", 4)),
         "<tr><td colspan=\"4\"><b>COM1 Settings</b></td></tr>\n"},
        {render(snapshot_none_row_t(None_str, 4)), "<tr><td colspan=\"4\">None</td></tr>\n"},
        {render(snapshot_two_column_table_start_t(true)),
         "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"},
        {render(snapshot_four_column_table_start_t(false)), "<table>\n"},
        {render(snapshot_device_table_t("Port 3 - Misket")),
         "<table>\n<tr><th>Port 3 - Misket</th></tr>\n</table>\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);

    // With 2 as the second argument the label and value come out as bare cells, without the tr
    // tags and newline that the rows built with 0 have. The column span applies to both cells.
    snapshot_def_t cell("GGA", 2);
    cell.set_colspan(2);
    cell.set(static_cast<unsigned>(5));
    EXPECT_EQ(render(cell), "<td colspan=\"2\">GGA</td><td colspan=\"2\">5</td>");
}

TEST(Snapshot, ValueSetters)
{
    // Applies one setter to a fresh row, checks that it marked the value as set, and returns the
    // resulting text for comparison.
    auto value = [](const std::function<void(snapshot_def_t&)>& f) {
        snapshot_def_t r("x", 0);
        f(r);
        EXPECT_TRUE(r.value_set);
        return r.value;
    };
    EXPECT_EQ(value([](auto& r) { r.set(true); }), "Yes");
    EXPECT_EQ(value([](auto& r) { r.set(false); }), "No");
    EXPECT_EQ(value([](auto& r) { r.set(static_cast<unsigned short>(65535)); }), "65535");
    EXPECT_EQ(value([](auto& r) { r.set(1.25, 1); }), "1.2");  // round half to even of the binary value
    EXPECT_EQ(value([](auto& r) { r.set(2.5f, 3); }), "2.500");
    // Angles go in as radians and are shown in degrees, so a quarter turn of pi/2 gives 90.0.
    EXPECT_EQ(value([](auto& r) { r.set_angle(M_PI / 2, 1); }), "90.0");
    // The highest byte comes first: c0, a8, 01, 01 is 192.168.1.1.
    EXPECT_EQ(value([](auto& r) { r.set_ip_addr(0xc0a80101); }), "192.168.1.1");
    EXPECT_EQ(value([](auto& r) { r.set_distance(12.345, DIST_METRES, 2); }), "12.35 m");
    // The distance is given in metres whatever the display unit: 0.3048 m is exactly one foot.
    EXPECT_EQ(value([](auto& r) { r.set_distance(0.3048, DIST_FEET, 1); }), "1.0 ft");
    EXPECT_EQ(value([](auto& r) { r.set(std::string("text")); }), "text");
    EXPECT_EQ(time_string(0), "1970-01-01 00:00:00 UTC");
    EXPECT_EQ(time_string(1700000000), "2023-11-14 22:13:20 UTC");
    // This is the last second with a four-digit year; one second more must give the unknown text
    // instead of a longer date.
    EXPECT_EQ(time_string(253402300799), "9999-12-31 23:59:59 UTC");
    EXPECT_EQ(time_string(253402300800), Unknown_str);
}

TEST(Snapshot, CacheRowsAndQualitySummary)
{
    data_cache_t cache;
    // With an empty cache a row stays unset, while the quality summary still renders and shows
    // None.
    EXPECT_FALSE(snapshot_latitude_t(cache).value_set);
    EXPECT_NE(render(snapshot_qc_summary_t(cache)).find("<td colspan=\"2\">None</td>"), std::string::npos);

    data_pos_t p;
    p.lat_valid = p.lon_valid = true;
    // Positions are held in radians. The sign becomes a hemisphere letter, so -pi/4 shows as 45
    // degrees S and +pi/2 as 90 degrees E.
    p.lat = -M_PI / 4;
    p.lon = M_PI / 2;
    cache.add(p);
    data_fix_mode_t fm;
    fm.mode = 4;
    cache.add(fm);
    data_pv_dop_t dop;
    // Only the PDOP is marked valid, so the VDOP row below must stay unset although its record is
    // in the cache.
    dop.pdop_valid = true;
    dop.pdop = 1.5f;
    cache.add(dop);
    data_qc_t qc;
    qc.range_rms = 0.5f;
    qc.f_test_passed = true;
    cache.add(qc);

    EXPECT_EQ(snapshot_latitude_t(cache).value, "45.000000000 S");
    EXPECT_EQ(snapshot_longitude_t(cache).value, "90.000000000 E");
    EXPECT_EQ(snapshot_fix_mode_t(cache).value, "RTK Fixed");
    EXPECT_EQ(snapshot_pdop_t(cache).value, "1.50");
    EXPECT_FALSE(snapshot_vdop_t(cache).value_set);
    // A row can also be built from a label without a cache, and that label replaces the default
    // one.
    EXPECT_EQ(snapshot_latitude_t("Base Latitude").label, "Base Latitude");
    // The summary is searched for single rows, so this test does not depend on their order or on
    // what else the summary contains.
    std::string qc_text = render(snapshot_qc_summary_t(cache));
    EXPECT_NE(qc_text.find("<tr><td>Range RMS</td><td>0.500</td></tr>"), std::string::npos);
    EXPECT_NE(qc_text.find("<tr><td>F-Test</td><td>Passed</td></tr>"), std::string::npos);
}
