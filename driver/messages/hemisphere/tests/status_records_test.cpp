// Comparison of L-band satellites and the differential-type cache.

#include "hemisphere_uimsg/status_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace hemi = vorn::hemisphere;

namespace {

hemi::lbandSatInfo_t lband_sat(std::uint8_t mask, double f, std::uint32_t baud, double lon, std::uint16_t id)
{
    hemi::lbandSatInfo_t s;
    s.mask = mask;
    s.frequency = f;
    s.baudRate = baud;
    s.longitude = lon;
    s.satId = id;
    return s;
}

TEST(HemisphereStatusRecords, LbandSatInfoEquality)
{
    struct row_t {
        const char* name;
        hemi::lbandSatInfo_t a;
        hemi::lbandSatInfo_t b;
        bool equal;
    };
    const row_t rows[] = {
        {"identifier not compared", lband_sat(0x0F, 1545.9, 1200, 0.5, 1), lband_sat(0x0F, 1545.9, 1200, 0.5, 2), true},
        {"masks differ", lband_sat(0x07, 1545.9, 1200, 0.5, 1), lband_sat(0x0F, 1545.9, 1200, 0.5, 1), false},
        {"frequency differs", lband_sat(0x01, 1545.9, 1200, 0.5, 1), lband_sat(0x01, 1545.8, 1200, 0.5, 1), false},
        {"baud differs", lband_sat(0x02, 1545.9, 1200, 0.5, 1), lband_sat(0x02, 1545.9, 2400, 0.5, 1), false},
        {"longitude differs", lband_sat(0x04, 1545.9, 1200, 0.5, 1), lband_sat(0x04, 1545.9, 1200, 0.6, 1), false},
        {"absent fields not compared", lband_sat(0x01, 1545.9, 1200, 0.5, 1), lband_sat(0x01, 1545.9, 2400, 0.7, 3),
         true},
        {"nothing present", lband_sat(0, 1, 2, 3, 4), lband_sat(0, 5, 6, 7, 8), true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.a == r.b, r.equal) << r.name;
        EXPECT_EQ(r.a != r.b, !r.equal) << r.name;
    }
}

TEST(HemisphereStatusRecords, DiffTypeCache)
{
    hemi::diffTypeCache_t cache;
    EXPECT_EQ(cache.info(hemi::DIFF_TYPE_SBAS), nullptr);

    // An empty list creates nothing.
    cache.setAvailableTypes({});
    EXPECT_TRUE(cache.types().empty());

    cache.setAvailableTypes({hemi::DIFF_TYPE_SBAS, hemi::DIFF_TYPE_RTCM3});
    ASSERT_NE(cache.info(hemi::DIFF_TYPE_SBAS), nullptr);
    EXPECT_TRUE(cache.info(hemi::DIFF_TYPE_SBAS)->available());
    EXPECT_FALSE(cache.info(hemi::DIFF_TYPE_SBAS)->enabledValid());
    cache[hemi::DIFF_TYPE_RTCM3].setEnabled(false);
    cache[hemi::DIFF_TYPE_CMR].setEnabled(true);

    // A later list: entries stay, availability follows the list, enabled
    // states are kept.
    cache.setAvailableTypes({hemi::DIFF_TYPE_CMR});
    struct row_t {
        hemi::diffType_t type;
        bool available;
        bool enabled_valid;
        bool enabled;
    };
    const row_t rows[] = {
        {hemi::DIFF_TYPE_SBAS, false, false, false},
        {hemi::DIFF_TYPE_RTCM3, false, true, false},
        {hemi::DIFF_TYPE_CMR, true, true, true},
    };
    EXPECT_EQ(cache.types().size(), 3u);
    for (const auto& r : rows) {
        const auto* i = cache.info(r.type);
        ASSERT_NE(i, nullptr) << hemi::toString(r.type);
        EXPECT_EQ(i->available(), r.available) << hemi::toString(r.type);
        EXPECT_EQ(i->enabledValid(), r.enabled_valid) << hemi::toString(r.type);
        EXPECT_EQ(i->enabled(), r.enabled) << hemi::toString(r.type);
    }

    cache.setAvailableTypes({});
    for (const auto& e : cache.types())
        EXPECT_FALSE(e.second.available());
    EXPECT_EQ(cache.types().size(), 3u);
}

TEST(HemisphereStatusRecords, Defaults)
{
    const hemi::receiverTypeInfo_t t;
    EXPECT_EQ(t.engine, 6);
    EXPECT_EQ(t.mode, 8);
    hemi::rtkStats_t s;
    s.mask = 0x1FF;
    s.signals.push_back({});
    s.reset();
    EXPECT_EQ(s.mask, 0);
    EXPECT_TRUE(s.signals.empty());
}

} // namespace
