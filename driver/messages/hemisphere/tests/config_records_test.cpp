// Settings text form of the Hemisphere configuration records: which keys
// each record writes, and what loading accepts.

#include "hemisphere_uimsg/config_records.h"

#include <ZQConfig.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hemi = vorn::hemisphere;

namespace {

// Keeps the order in which the configuration lists its entries. The tests compare whole vectors,
// so a changed order fails just as a missing or extra key does.
std::vector<std::string> keys_of(const ZQConfig& cfg)
{
    std::vector<std::string> keys;
    for (const auto& e : cfg.entries())
        keys.push_back(e.key);
    return keys;
}

// findText gives a null pointer for an absent key; the marker text turns that into a readable
// mismatch instead of a null dereference.
std::string text_of(const ZQConfig& cfg, const std::string& key)
{
    const std::string* t = cfg.findText(key);
    return t ? *t : "<missing>";
}

using keys_t = std::vector<std::string>;

// What setCfg writes under the prefix "p_".
TEST(HemisphereConfigRecords, StoredKeys)
{
    // A row fills a configuration through its store function and lists the exact keys that must
    // result.
    struct row_t {
        const char* name;
        std::function<void(ZQConfig&)> store;
        keys_t keys;
    };
    const row_t rows[] = {
        {"altitude aiding never",
         [](ZQConfig& c) {
             // The mode stays at its default here. A threshold is set all the same, to show that
             // it is not stored when the mode does not use it.
             hemi::altitudeAidingConfig_t r;
             r.pdopThreshold = 3.0;
             r.setCfg(c, "p_");
         },
         {"p_mode"}},
        {"altitude aiding PDOP",
         [](ZQConfig& c) {
             hemi::altitudeAidingConfig_t r;
             r.mode = hemi::ALT_AID_PDOP;
             r.setCfg(c, "p_");
         },
         {"p_mode", "p_pdop"}},
        {"altitude aiding sat count",
         [](ZQConfig& c) {
             hemi::altitudeAidingConfig_t r;
             r.mode = hemi::ALT_AID_SAT_COUNT;
             r.satCountThreshold = 7;
             r.setCfg(c, "p_");
         },
         {"p_mode", "p_sat_count"}},
        {"altitude aiding ellipsoidal",
         [](ZQConfig& c) {
             // This mode and the geoidal one store their height under the same key,
             // p_fixed_height, so it is p_mode that tells them apart.
             hemi::altitudeAidingConfig_t r;
             r.mode = hemi::ALT_AID_ELLIPSOIDAL;
             r.setCfg(c, "p_");
         },
         {"p_mode", "p_fixed_height"}},
        {"altitude aiding geoidal",
         [](ZQConfig& c) {
             hemi::altitudeAidingConfig_t r;
             r.mode = hemi::ALT_AID_GEOIDAL;
             r.setCfg(c, "p_");
         },
         {"p_mode", "p_fixed_height"}},
        {"dynamic mode", [](ZQConfig& c) { hemi::dynamicModeConfig_t().setCfg(c, "p_"); },
         {"p_Mode", "p_Is Vector Device"}},
        {"RAIM mask 5",
         [](ZQConfig& c) {
             // 5 is binary 101: two bits set, two keys expected. The next row has mask 0 and
             // expects no keys, so this record can leave the configuration empty.
             hemi::raimSettings_t r;
             r.mask = 5;
             r.setCfg(c, "p_");
         },
         {"p_hpr", "p_false_alarm"}},
        {"RAIM mask 0", [](ZQConfig& c) { hemi::raimSettings_t().setCfg(c, "p_"); }, {}},
        {"L-band selection all bits",
         [](ZQConfig& c) {
             hemi::lbandSelectedSatInfo_t r;
             r.mask = 0x3F;
             r.setCfg(c, "p_");
         },
         {"p_freq", "p_baud_rate", "p_auto_mode"}},
        {"L-band selection without stored fields",
         [](ZQConfig& c) {
             hemi::lbandSelectedSatInfo_t r;
             // 0x2E is 0x3F without 0x11. Compared with the row above, losing those two bits loses
             // p_freq and p_auto_mode, while p_baud_rate remains.
             r.mask = 0x2E;
             r.setCfg(c, "p_");
         },
         {"p_baud_rate"}},
        {"SmartLink", [](ZQConfig& c) { hemi::smartLinkConfig_t().setCfg(c, "p_"); }, {"p_fom"}},
        {"RTK position", [](ZQConfig& c) { hemi::rtkPosition_t().setCfg(c, "p_"); },
         {"p_latitude", "p_longitude", "p_height"}},
    };
    for (const auto& r : rows) {
        // A fresh configuration per row, so keys stored by an earlier row cannot hide a missing
        // one.
        ZQConfig cfg;
        r.store(cfg);
        EXPECT_EQ(keys_of(cfg), r.keys) << r.name;
    }
}

TEST(HemisphereConfigRecords, StoredValues)
{
    ZQConfig cfg;
    hemi::altitudeAidingConfig_t a;
    a.mode = hemi::ALT_AID_SAT_COUNT;
    a.satCountThreshold = 7;
    a.setCfg(cfg, "alt_");
    // The stored word differs from the display text, which for this mode is "Sat Count Threshold".
    EXPECT_EQ(text_of(cfg, "alt_mode"), "sat_count");
    EXPECT_EQ(text_of(cfg, "alt_sat_count"), "7");

    hemi::dynamicModeConfig_t d;
    d.mode = hemi::DYN_MODE_HIGH;
    d.isVector = true;
    d.setCfg(cfg, "dyn_");
    // Likewise the short word is stored and not "High (Vehicle or Aircraft)", so rewording a
    // display text does not affect saved settings.
    EXPECT_EQ(text_of(cfg, "dyn_Mode"), "High");
    EXPECT_EQ(text_of(cfg, "dyn_Is Vector Device"), "true");
}

// Every record stored and loaded again gives the same record.
TEST(HemisphereConfigRecords, StoreAndLoad)
{
    // One configuration holds all six records; the prefixes keep their keys apart.
    ZQConfig cfg;
    hemi::altitudeAidingConfig_t a;
    a.mode = hemi::ALT_AID_GEOIDAL;
    a.fixedHeight = -12.75;
    a.setCfg(cfg, "a_");
    hemi::altitudeAidingConfig_t a2;
    EXPECT_TRUE(a2.loadCfg(cfg, "a_"));
    EXPECT_EQ(a2.mode, hemi::ALT_AID_GEOIDAL);
    EXPECT_EQ(a2.fixedHeight, -12.75);

    hemi::dynamicModeConfig_t d;
    d.mode = hemi::DYN_MODE_SURVEY;
    d.isVector = true;
    d.setCfg(cfg, "d_");
    hemi::dynamicModeConfig_t d2;
    EXPECT_TRUE(d2.loadCfg(cfg, "d_"));
    EXPECT_EQ(d2.mode, hemi::DYN_MODE_SURVEY);
    EXPECT_TRUE(d2.isVector);

    hemi::raimSettings_t r;
    r.mask = 6;
    // The probabilities are compared with EXPECT_EQ, so the stored text must carry enough digits
    // to give back the identical double. 0.125 is exact in binary, but 1e-5 is not.
    r.outsideHprProbability = 0.125;
    r.falseAlarmProbability = 1e-5;
    r.setCfg(cfg, "r_");
    hemi::raimSettings_t r2;
    // Starts with a bit that was not stored. Loading must rebuild the mask from the keys present:
    // merging into the old one would give 1 | 6 = 7, and not the expected 6.
    r2.mask = 1;
    EXPECT_TRUE(r2.loadCfg(cfg, "r_"));
    EXPECT_EQ(r2.mask, 6);
    EXPECT_EQ(r2.outsideHprProbability, 0.125);
    EXPECT_EQ(r2.falseAlarmProbability, 1e-5);

    hemi::lbandSelectedSatInfo_t l;
    // 0x15 sets bits 0, 2 and 4, matching the three fields that have keys, so the mask can be
    // rebuilt in full.
    l.mask = 0x15;
    l.requestedFrequency = 1545.845;
    l.baudRate = 1200;
    l.autoMode = true;
    l.setCfg(cfg, "l_");
    hemi::lbandSelectedSatInfo_t l2;
    EXPECT_TRUE(l2.loadCfg(cfg, "l_"));
    EXPECT_EQ(l2.mask, 0x15);
    EXPECT_EQ(l2.requestedFrequency, 1545.845);
    EXPECT_EQ(l2.baudRate, 1200u);
    EXPECT_TRUE(l2.autoMode);

    hemi::smartLinkConfig_t s;
    s.fom = 0.3;
    s.setCfg(cfg, "s_");
    hemi::smartLinkConfig_t s2;
    EXPECT_TRUE(s2.loadCfg(cfg, "s_"));
    EXPECT_EQ(s2.fom, 0.3);

    hemi::rtkPosition_t p{0.7, -2.1, 55.5};
    p.setCfg(cfg, "p_");
    hemi::rtkPosition_t p2;
    EXPECT_TRUE(p2.loadCfg(cfg, "p_"));
    EXPECT_EQ(p2.latitude, 0.7);
    EXPECT_EQ(p2.longitude, -2.1);
    EXPECT_EQ(p2.height, 55.5);
}

TEST(HemisphereConfigRecords, AltitudeAidingLoad)
{
    struct row_t {
        const char* name;
        std::vector<ConfigEntry> stored;
        bool ok;
        hemi::altitudeAidingMode_t mode;
        std::uint8_t sat_count;
    };
    // An absent or unknown mode word leaves the record alone. A valid word is kept even when the
    // threshold it needs is missing or bad, so a failed load can still change the mode. The count
    // 300 does not fit in a byte; truncated it would be 44, but the row expects a failure and the
    // old 3.
    const row_t rows[] = {
        {"display text is not a word", {{"mode", "Never"}}, false, hemi::ALT_AID_GEOIDAL, 3},
        {"never, whatever else is stored", {{"mode", "never"}, {"pdop", "x"}}, true, hemi::ALT_AID_NEVER, 3},
        {"no mode", {{"sat_count", "5"}}, false, hemi::ALT_AID_GEOIDAL, 3},
        {"sat count", {{"mode", "sat_count"}, {"sat_count", "9"}}, true, hemi::ALT_AID_SAT_COUNT, 9},
        {"sat count missing", {{"mode", "sat_count"}}, false, hemi::ALT_AID_SAT_COUNT, 3},
        {"sat count beyond a byte", {{"mode", "sat_count"}, {"sat_count", "300"}}, false, hemi::ALT_AID_SAT_COUNT,
         3},
        {"PDOP missing", {{"mode", "pdop"}}, false, hemi::ALT_AID_PDOP, 3},
    };
    for (const auto& r : rows) {
        ZQConfig cfg;
        for (const auto& e : r.stored)
            cfg.setText(e.key, e.value);
        // No row stores geoidal or a count of 3, so finding these values afterwards shows that
        // loading did not touch them.
        hemi::altitudeAidingConfig_t a;
        a.mode = hemi::ALT_AID_GEOIDAL;
        a.satCountThreshold = 3;
        EXPECT_EQ(a.loadCfg(cfg, ""), r.ok) << r.name;
        EXPECT_EQ(a.mode, r.mode) << r.name;
        EXPECT_EQ(a.satCountThreshold, r.sat_count) << r.name;
    }
}

TEST(HemisphereConfigRecords, DynamicModeLoad)
{
    struct row_t {
        std::vector<ConfigEntry> stored;
        bool ok;
    };
    // Both keys are required, the mode word must match in case, and the longer display text is not
    // accepted in its place.
    const row_t rows[] = {
        {{{"Mode", "Transit"}, {"Is Vector Device", "false"}}, true},
        {{{"Mode", "Transit"}}, false},
        {{{"Is Vector Device", "true"}}, false},
        {{{"Mode", "transit"}, {"Is Vector Device", "true"}}, false},
        {{{"Mode", "Transit (> 7 knots)"}, {"Is Vector Device", "true"}}, false},
    };
    for (const auto& r : rows) {
        ZQConfig cfg;
        for (const auto& e : r.stored)
            cfg.setText(e.key, e.value);
        hemi::dynamicModeConfig_t d;
        EXPECT_EQ(d.loadCfg(cfg, ""), r.ok) << (r.stored.empty() ? "" : r.stored[0].value);
    }
}

// Latitude within -pi..pi, longitude within -2pi..2pi, all three present.
TEST(HemisphereConfigRecords, RtkPositionLoad)
{
    struct row_t {
        double latitude;
        double longitude;
        bool with_height;
        bool ok;
    };
    // Pi is about 3.1416 and 2pi about 6.2832, so 3.2 and 6.3 fall just outside while 6.2 is
    // inside. 1.6 is accepted although it is more than pi/2 (about 1.5708). The last row has good
    // angles and fails for want of a height.
    const row_t rows[] = {
        {1.6, 0.0, true, true},   {3.2, 0.0, true, false},  {-3.2, 0.0, true, false},
        {0.1, 6.2, true, true},   {0.1, 6.3, true, false},  {0.1, -6.3, true, false},
        {-3.14, -6.28, true, true}, {0.1, 0.2, false, false},
    };
    for (const auto& r : rows) {
        ZQConfig cfg;
        cfg.set("latitude", r.latitude);
        cfg.set("longitude", r.longitude);
        if (r.with_height)
            cfg.set("height", 10.0);
        hemi::rtkPosition_t p;
        EXPECT_EQ(p.loadCfg(cfg, ""), r.ok) << r.latitude << " " << r.longitude << " " << r.with_height;
    }
}

TEST(HemisphereConfigRecords, MissingKeysLoad)
{
    // The records treat absent keys differently. SmartLink needs its key, so loading fails and the
    // old fom stays.
    ZQConfig empty;
    hemi::smartLinkConfig_t s;
    s.fom = 2.0;
    EXPECT_FALSE(s.loadCfg(empty, "x_"));
    EXPECT_EQ(s.fom, 2.0);
    hemi::raimSettings_t r;
    // For the masked records an absent key means a clear bit, so loading from nothing succeeds and
    // must wipe the mask set here.
    r.mask = 7;
    EXPECT_TRUE(r.loadCfg(empty, "x_"));
    EXPECT_EQ(r.mask, 0);
    hemi::lbandSelectedSatInfo_t l;
    l.mask = 0x3F;
    EXPECT_TRUE(l.loadCfg(empty, "x_"));
    EXPECT_EQ(l.mask, 0);
}

} // namespace
