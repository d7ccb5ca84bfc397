// The correction-satellite definitions file: entries in file order, and a
// file with any malformed line or a text that is not printable ASCII
// refused whole, with the line that broke it.

#include "vorn-wire/satdefs.h"

#include <gtest/gtest.h>

using namespace vorn_wire;

TEST(Satdefs, AcceptedFile)
{
    // Mixes what a file from any editor may hold: a comment, CRLF and LF endings, and an empty
    // line. The name is the rest of its line, so the comma in "North America, west" belongs to it
    // and starts no sixth field.
    const std::string text = "# satellites\r\n"
                             "config_id=net-2026.1\r\n"
                             "\n"
                             "wql=3,-98.5,1,0,North America, west\n"
                             "sbas=131,-117,WAAS (PRN 131)\n";
    satdefs_t out;
    std::string error;
    ASSERT_TRUE(parse_satdefs(text, out, &error)) << error;
    EXPECT_EQ(out.config_id, "net-2026.1");
    ASSERT_EQ(out.wql.size(), 1u);
    EXPECT_EQ(out.wql[0], (corr_sat_def_t{3, -98.5, true, false, "North America, west"}));
    ASSERT_EQ(out.sbas.size(), 1u);
    // An sbas entry has only an id, a longitude and a name; the two flags that wql lines carry
    // stay false here.
    EXPECT_EQ(out.sbas[0], (corr_sat_def_t{131, -117.0, false, false, "WAAS (PRN 131)"}));
}

TEST(Satdefs, RefusedFiles)
{
    struct bad_case_t {
        const char* name;
        std::string text;
        std::string error;  // expected start of the error text
    };
    // Texts with a NUL give their length, 14 and 19, because a std::string made from a plain
    // literal would stop at the NUL and the bad byte would never reach the parser.
    const bad_case_t cases[] = {
        {"NUL in config_id", std::string("config_id=a\0b\n", 14), "line 1: config_id with"},
        {"CR inside config_id", "config_id=a\rb\n", "line 1: config_id with"},
        {"ESC in config_id", "config_id=a\x1b[31m\n", "line 1: config_id with"},
        {"byte over 0x7f in config_id", "config_id=caf\xc3\xa9\n", "line 1: config_id with"},
        {"tab in wql name", "config_id=a\nwql=1,10,1,1,East\tWest\n", "line 2: wql name with"},
        {"DEL in sbas name", "config_id=a\nsbas=120,15,EGNOS\x7f\n", "line 2: sbas name with"},
        {"NUL in sbas name", std::string("sbas=120,15,EG\0NOS\n", 19), "line 1: sbas name with"},
        {"id not a number", "wql=1a,10,1,1,x\n", "line 1: bad wql entry"},
        {"unknown key", "config_id=a\nglonass=1\n", "line 2: unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        satdefs_t out;
        out.config_id = "kept";
        std::string error;
        EXPECT_FALSE(parse_satdefs(c.text, out, &error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(out.config_id, "kept");
    }
}
