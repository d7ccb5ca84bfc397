// The snapshot pieces every family shares: the frame of a table, rows valued
// under a condition, output items two to a row, and the family-independent
// value texts.

#include "devengine/snapshot.h"
#include "devengine/snapshot_words.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace {

namespace snap = devengine::snapshot;

// The expected texts are compared byte for byte, so a changed newline, attribute or tag in the
// table writer fails here even when a browser would show the same table.
TEST(SnapshotHelpers, ATableClosesWithTheDriversOwnTextsWhateverTheFlag)
{
    // The flag may change only the opening tag; title, rows and closing text must come out the
    // same for both values.
    for (bool flag : {true, false}) {
        // The stream is declared outside the inner block because the table writes its closing tag
        // when it is destroyed; reading the text before that brace would miss the end.
        std::ostringstream os;
        {
            // The angle brackets in the title check that it is escaped: <Interface> must arrive as
            // &lt;Interface&gt;.
            snap::table_t t(os, flag, "Web <Interface>");
            t << snap::row("Shown", true, 5u) << snap::row("Not shown", false, 5u) << snap::subheader("Sub");
        }
        const std::string start = flag ? "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n" : "<table>\n";
        // A row whose condition is false keeps its label and shows "-" in place of its value, so
        // the 5 given to the second row never appears. Title and subheader both span two columns
        // when no column count is given.
        EXPECT_EQ(os.str(), start + "<tr><th colspan=\"2\">Web &lt;Interface&gt;</th></tr>\n"
                                    "<tr><td>Shown</td><td>5</td></tr>\n"
                                    "<tr><td>Not shown</td><td>-</td></tr>\n"
                                    "<tr><td colspan=\"2\"><b>Sub</b></td></tr>\n"
                                    "</table>\n<br />\n\n");
    }
    // The fourth argument widens the title's span to 4, and a table without rows must still be
    // closed.
    std::ostringstream four;
    { snap::table_t t(four, false, "Output Control", 4); }
    EXPECT_EQ(four.str(), "<table>\n<tr><th colspan=\"4\">Output Control</th></tr>\n</table>\n<br />\n\n");
}

// An odd number of items leaves a row half full, and only the end of the writer's life can close
// it. With 3 items, 0 and 1 share a row and 2 stands in a second one, closed without filler cells.
TEST(SnapshotHelpers, PairRowsOpenAndCloseEveryRowOnce)
{
    struct case_t {
        unsigned items;
        std::string want;
    } cases[] = {
        {0, ""},
        {1, "<tr><td>A0</td><td>v&amp;0</td></tr>\n"},
        {2, "<tr><td>A0</td><td>v&amp;0</td><td>A1</td><td>v&amp;1</td></tr>\n"},
        {3, "<tr><td>A0</td><td>v&amp;0</td><td>A1</td><td>v&amp;1</td></tr>\n<tr><td>A2</td><td>v&amp;2</td></tr>\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream os;
        {
            // The block ends the writer before the text is read; with 1 or 3 items the last
            // closing tag depends on it.
            snap::pair_rows_t pairs(os);
            for (unsigned i = 0; i < c.items; ++i)
                pairs.add("A" + std::to_string(i), "v&" + std::to_string(i));
        }
        EXPECT_EQ(os.str(), c.want) << c.items;
    }
}

TEST(SnapshotHelpers, ValueTexts)
{
    // Three entries with a gap at 1: index 3 is the first past the end, and both must read as
    // unknown, not reach a null or foreign pointer.
    static const char* const texts[] = {"zero", nullptr, "two"};
    EXPECT_STREQ(snap::enum_text(texts, 0), "zero");
    EXPECT_STREQ(snap::enum_text(texts, 1), vorn::Unknown_str);  // a gap in the table
    EXPECT_STREQ(snap::enum_text(texts, 3), vorn::Unknown_str);

    const snap::output_methods_t methods{5, 6, 7};  // a family numbering its methods its own way
    EXPECT_EQ(snap::output_schedule_text(5, 1, methods), "Disabled");
    EXPECT_EQ(snap::output_schedule_text(6, 1, methods), "On Change");
    // The rate is the inverse of the period: 1 / 0.1 s gives 10Hz, and the period is printed with
    // two decimals.
    EXPECT_EQ(snap::output_schedule_text(7, 0.1, methods), "Interval 0.10(10Hz)");
    // 0 is none of the three numbers given above, so it must not fall through to one of the known
    // schedules.
    EXPECT_EQ(snap::output_schedule_text(0, 1, methods), vorn::Unknown_str);
    EXPECT_EQ(snap::interval_to_rate(std::numeric_limits<double>::quiet_NaN()), 0u);

    // a receiver's time of any value becomes a whole count without overflow
    EXPECT_EQ(snap::whole_seconds(1700000000.9), 1700000000u);
    // A negative time clamps to 0; converting it straight to an unsigned integer would be
    // undefined in C++.
    EXPECT_EQ(snap::whole_seconds(-5.5), 0u);
    EXPECT_EQ(snap::whole_seconds(std::numeric_limits<double>::quiet_NaN()), 0u);
    // A value beyond 64 bits stops at the largest count, which the next check shows as unknown,
    // not as a date.
    EXPECT_EQ(snap::whole_seconds(1e300), UINT64_MAX);
    EXPECT_EQ(vorn::time_string(UINT64_MAX), vorn::Unknown_str);

    // Two characters give eight stars, so the text does not reveal the secret's length.
    EXPECT_EQ(snap::secret_text("pw"), "********");
    EXPECT_EQ(snap::secret_text(""), "");
    EXPECT_EQ(snap::hh_mm_text(7, 3), "07:03");
    // The first text is replaced by "NAK" when it equals the second; any other text is kept as it
    // is.
    EXPECT_EQ(snap::nak_label("??", "??"), "NAK");
    EXPECT_EQ(snap::nak_label("NAK?", "??"), "NAK?");
}

// The words the families share: each table's values, the first value past
// it and the holes a table leaves on purpose; a plain number or any
// enumeration reads the same.
TEST(SnapshotWords, EveryTableReadsByValueAndUnknownPastIt)
{
    // The enumeration is scoped and one byte wide, so it does not convert to a number by itself; c
    // has the value 2 and must pick the same entry as 2u.
    enum class some_mode_t : unsigned char { a, b, c };
    const std::string unknown = vorn::Unknown_str;
    const struct {
        const char* got;
        std::string want;
    } cases[] = {
        {snap::corr_type_string(2u), "WQL"},
        {snap::corr_type_string(3u), unknown},
        {snap::vert_mode_string(some_mode_t::c), "2D"},
        {snap::dyn_mode_string(3u), "High"},
        {snap::dyn_mode_string(4u), unknown},
        {snap::rtk_multipath_string(0u), "Open Sky"},
        {snap::rtk_fix_mode_string(1u), "Float"},
        {snap::ant_align_string(2u), "User-specified"},
        {snap::gga_mode_string(1u), "Standard"},
        {snap::gga_quality_string(0u), unknown},
        {snap::gga_quality_string(1u), "2"},
        {snap::gga_quality_string(2u), "5"},
        {snap::force_talker_string(0u), vorn::No_str},
        {snap::force_talker_string(2u), "GL"},
        {snap::nmea_std_string(1u), "4.10"},
        {snap::rtcm_version_string(0u), "2.2"},
        {snap::rtg_use_string(2u), "Both"},
        {snap::ntrip_auto_conn_string(2u), "Server"},
        {snap::ntrip_auth_string(1u), "Digest"},
        {snap::ntrip_auth_string(2u), unknown},
        {snap::sf_alm_switch_mode_string(0u), "Automatic"},
        {snap::rtk_glonass_state_string(2u), "Auto"},
        {snap::rtk_glonass_type_string(4u), "Leica"},
        {snap::rtk_glonass_type_string(5u), unknown},
        {snap::output_datum_string(0u), "Default"},
        {snap::output_datum_string(3u), "User-Defined"},
        {snap::net_priority_string(1u), "Net1"},
        {snap::net_priority_string(255u), unknown},
    };
    // The text is wrapped in a string so that contents are compared, not the addresses of two
    // literals.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(c.got), c.want) << c.want;
}

} // namespace
