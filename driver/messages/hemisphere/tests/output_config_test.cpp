// Output configuration of the receiver's ports: rate sets, settings text
// form and snapshot rows.

#include "hemisphere_uimsg/output_config.h"

#include <vorn/str_consts.h>

#include <ZQConfig.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace hemi = vorn::hemisphere;

namespace {

std::vector<std::string> ascii_names(const hemi::portOutputConfig_t& c)
{
    std::vector<std::string> names;
    for (auto it = c.ascii.begin(); it != c.ascii.end(); ++it)
        names.push_back(it.msgId() + "@" + std::to_string(it.rate()));
    return names;
}

std::vector<std::string> binary_ids(const hemi::portOutputConfig_t& c)
{
    std::vector<std::string> ids;
    for (auto it = c.binary.begin(); it != c.binary.end(); ++it)
        ids.push_back(std::to_string(it.msgId()) + "@" + std::to_string(it.rate()));
    return ids;
}

TEST(HemisphereOutputConfig, SetRate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct row_t {
        double rate;
        bool kept;
    };
    const row_t rows[] = {{0.2, true}, {5.0, true}, {0.0, false}, {-1.0, false}, {nan, false}};
    for (const auto& r : rows) {
        hemi::outputMsgSet_t<std::string> s;
        s.setRate("GGA", 1.0);
        s.setRate("GGA", r.rate);
        EXPECT_EQ(!s.empty(), r.kept) << r.rate;
        if (r.kept) {
            EXPECT_EQ(s.rate("GGA"), r.rate);
        }
    }
}

TEST(HemisphereOutputConfig, KeyOrder)
{
    hemi::portOutputConfig_t c;
    c.ascii.setRate("ZDA", 1);
    c.ascii.setRate("GGA", 5);
    c.ascii.setRate("GSV", 1);
    c.binary.setRate(209, 1);
    c.binary.setRate(99, 2);
    c.binary.setRate(1, 10);
    EXPECT_EQ(ascii_names(c), (std::vector<std::string>{"GGA@5.000000", "GSV@1.000000", "ZDA@1.000000"}));
    EXPECT_EQ(binary_ids(c), (std::vector<std::string>{"1@10.000000", "99@2.000000", "209@1.000000"}));
    // The mutable walk changes rates in place.
    for (auto it = c.binary.begin(); it != c.binary.end(); ++it)
        it.rate() = 0.5;
    EXPECT_EQ(c.binary.rate(209), 0.5);
}

TEST(HemisphereOutputConfig, StoredKeys)
{
    hemi::portOutputConfig_t c;
    c.ascii.setRate("GSV", 1);
    c.ascii.setRate("GGA", 5);
    c.binary.setRate(2, 10);
    ZQConfig cfg;
    c.setCfg(cfg, "out_port_a_");
    const std::vector<ConfigEntry> expected{
        {"out_port_a_0_id", "GGA"},   {"out_port_a_0_rate", "5"},   {"out_port_a_0_type", "ascii"},
        {"out_port_a_1_id", "GSV"},   {"out_port_a_1_rate", "1"},   {"out_port_a_1_type", "ascii"},
        {"out_port_a_2_id", "Bin2"},  {"out_port_a_2_rate", "10"},  {"out_port_a_2_type", "binary"},
    };
    EXPECT_EQ(cfg.entries(), expected);

    hemi::portOutputConfig_t back;
    back.ascii.setRate("RMC", 1);
    EXPECT_TRUE(back.loadCfg(cfg, "out_port_a_"));
    EXPECT_EQ(back, c);

    ZQConfig none;
    hemi::portOutputConfig_t().setCfg(none, "out_");
    EXPECT_TRUE(none.empty());
}

TEST(HemisphereOutputConfig, Load)
{
    struct entry_t {
        unsigned index;
        const char* id;
        const char* rate;
        const char* type;
    };
    struct row_t {
        const char* name;
        std::vector<entry_t> stored;
        bool ok;
        std::vector<std::string> ascii;
        std::vector<std::string> binary;
    };
    const row_t rows[] = {
        {"nothing stored", {}, false, {}, {}},
        {"entries 0 and 2, no 1", {{0, "GGA", "1", "ascii"}, {2, "GSV", "1", "ascii"}}, true, {"GGA@1.000000"}, {}},
        // an entry that does not read leaves no list to send
        {"Bin alone", {{0, "Bin", "1", "binary"}, {1, "GGA", "2", "ascii"}}, false, {}, {}},
        {"Bin and a letter", {{0, "BinX", "1", "binary"}}, false, {}, {}},
        {"a type that names none", {{0, "GGA", "2", "ascii"}, {1, "Xyz12", "4", "blocks"}}, false, {}, {}},
        {"a rate that is no number", {{0, "GGA", "fast", "ascii"}}, false, {}, {}},
        {"binary after three letters", {{0, "Xyz12", "4", "binary"}}, true, {}, {"12@4.000000"}},
        {"rate 0 adds nothing", {{0, "GGA", "0", "ascii"}, {1, "Bin1", "-2", "binary"}}, true, {}, {}},
        {"number too large", {{0, "Bin99999999999", "1", "binary"}}, false, {}, {}},
    };
    for (const auto& r : rows) {
        ZQConfig cfg;
        for (const auto& e : r.stored) {
            const std::string p = "o_" + std::to_string(e.index) + "_";
            cfg.setText(p + "id", e.id);
            cfg.setText(p + "rate", e.rate);
            cfg.setText(p + "type", e.type);
        }
        hemi::portOutputConfig_t c;
        c.binary.setRate(7, 7);
        EXPECT_EQ(c.loadCfg(cfg, "o_"), r.ok) << r.name;
        EXPECT_EQ(ascii_names(c), r.ascii) << r.name;
        EXPECT_EQ(binary_ids(c), r.binary) << r.name;
    }
    // A missing rate or type ends the list.
    ZQConfig cfg;
    cfg.setText("o_0_id", "GGA");
    cfg.setText("o_0_type", "ascii");
    hemi::portOutputConfig_t c;
    EXPECT_FALSE(c.loadCfg(cfg, "o_"));
    EXPECT_TRUE(c.empty());
}

TEST(HemisphereOutputConfig, Snapshot)
{
    hemi::portOutputConfig_t c;
    std::ostringstream empty;
    c.takeSnapshot(empty, true);
    EXPECT_NE(empty.str().find(vorn::None_str), std::string::npos);

    c.ascii.setRate("GGA", 5);
    c.binary.setRate(99, 0.3);
    std::ostringstream os;
    c.takeSnapshot(os, false);
    const std::string s = os.str();
    const auto gga = s.find("GGA");
    const auto bin = s.find("Bin99");
    ASSERT_NE(gga, std::string::npos);
    ASSERT_NE(bin, std::string::npos);
    EXPECT_LT(gga, bin);
    EXPECT_NE(s.find("5.0"), std::string::npos);
    EXPECT_NE(s.find("0.3"), std::string::npos);
    EXPECT_EQ(s.find(vorn::None_str), std::string::npos);
}

TEST(HemisphereOutputConfig, Ports)
{
    hemi::outputConfig_t all;
    EXPECT_EQ(all.find(hemi::PORT_B), nullptr);
    all[hemi::PORT_B].ascii.setRate("GGA", 1);
    ASSERT_NE(all.find(hemi::PORT_B), nullptr);
    EXPECT_EQ(all.find(hemi::PORT_B)->ascii.rate("GGA"), 1.0);
    EXPECT_EQ(all.find(hemi::PORT_A), nullptr);
    all.clear();
    EXPECT_EQ(all.find(hemi::PORT_B), nullptr);
}

} // namespace
