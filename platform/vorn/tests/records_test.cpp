// Every data record: encode -> decode -> the same record, and every cut of
// its bytes fails cleanly.

#include "msg_bytes.h"
#include "record_filler.h"
#include "vorn/data_records.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorn;

namespace {

template <typename R>
class RecordTest : public ::testing::Test {};

using all_records_t = ::testing::Types<
    data_device_raw_t, data_cog_t, data_diff_t, data_diff_detail_t, data_fix_mode_t, data_fix_type_t,
    data_fom_t, data_gps2utc_t, data_h_dop_t, data_height_t, data_pos_t, data_pr_stats_t, data_pv_dop_t,
    data_sat_track_t, data_sat_count_t, data_sat_use_t, data_sog_t, data_dual_freq_t, data_rxq_t,
    data_sat_health_t, data_csv_ea_t, data_csv_snr_t, data_mbrtk_heading_t, data_mbrtk_baseline_t,
    data_vhd_info_t, data_qc_t, data_qc_mde_t, data_qc_gbs_t, data_ext_nav_mode_t, data_rot_t,
    data_heading_t, data_range_bearing_t, data_wind_speed_t, data_wind_direction_t, data_depth_t,
    data_datum_t, data_pos_offset_vessel_t, data_pos_offset_cardinal_t, data_pos_target_accuracy_t,
    data_pos_target_depth_t, data_pos_target_status_t, data_motion_t>;
TYPED_TEST_SUITE(RecordTest, all_records_t);

using vorn_test::encode;

} // namespace

TYPED_TEST(RecordTest, RoundTripAndCleanCuts)
{
    TypeParam rec;
    vorn_test::filler_t fill;
    TypeParam::fields(rec, fill);
    rec.set_time(1.7e9 + 0.125, 2300, 345600.5);
    rec.set_reserved(7);  // the server puts the source port here

    const std::vector<std::uint8_t> bytes = encode(rec);
    msg_decoder_t dec(bytes.data(), bytes.size());
    EXPECT_EQ(dec.category(), 3u);
    EXPECT_EQ(dec.type(), static_cast<std::uint32_t>(TypeParam::TYPE));
    std::unique_ptr<data_msg_t> back = decode_data_msg(dec);
    ASSERT_NE(dynamic_cast<TypeParam*>(back.get()), nullptr);
    EXPECT_EQ(back->reserved(), 7u);
    EXPECT_EQ(back->timestamp, 1.7e9 + 0.125);
    EXPECT_TRUE(back->time_valid);
    EXPECT_EQ(back->gps_week, 2300u);
    EXPECT_EQ(back->gps_tow, 345600.5);
    EXPECT_EQ(encode(*back), bytes);

    std::unique_ptr<data_msg_t> copy(back->clone());
    EXPECT_EQ(encode(*copy), bytes);

    for (std::size_t cut = 12; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        msg_decoder_t d(part.data(), part.size());
        EXPECT_THROW(decode_data_msg(d), decode_error) << "cut at " << cut;
    }
    // a byte too many is refused as well
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    msg_decoder_t d(longer.data(), longer.size());
    EXPECT_THROW(decode_data_msg(d), decode_error);
}

TEST(Records, FactoryCoversEveryTypeOnceWithItsName)
{
    std::set<std::string> names;
    unsigned made = 0;
    for (std::uint32_t t = 0; t < DATA_TYPE_COUNT + 5; ++t) {
        std::unique_ptr<data_msg_t> r = create_data_msg(t);
        if (!r) {
            EXPECT_STREQ(data_type_name(t), "unknown");
            continue;
        }
        ++made;
        EXPECT_LT(t, DATA_TYPE_COUNT);
        EXPECT_EQ(r->type(), t);
        EXPECT_EQ(r->category(), 3u);
        EXPECT_TRUE(names.insert(data_type_name(t)).second);
    }
    EXPECT_EQ(made, 42u);
}

TEST(Records, TypeNumbersOfTheSentenceDecoders)
{
    // the numbers the NMEA parser's generate switches use
    EXPECT_EQ(data_cog_t::TYPE, 1u);
    EXPECT_EQ(data_diff_t::TYPE, 2u);
    EXPECT_EQ(data_fix_mode_t::TYPE, 4u);
    EXPECT_EQ(data_pos_t::TYPE, 10u);
    EXPECT_EQ(data_sat_track_t::TYPE, 13u);
    EXPECT_EQ(data_sog_t::TYPE, 16u);
    EXPECT_EQ(data_qc_t::TYPE, 27u);
    EXPECT_EQ(data_qc_mde_t::TYPE, 28u);
    EXPECT_EQ(data_qc_gbs_t::TYPE, 29u);
    EXPECT_EQ(data_ext_nav_mode_t::TYPE, 30u);
    EXPECT_EQ(data_rot_t::TYPE, 34u);
    EXPECT_EQ(data_heading_t::TYPE, 35u);
    EXPECT_EQ(data_datum_t::TYPE, 41u);
    EXPECT_EQ(data_pos_target_status_t::TYPE, 46u);
}

TEST(Records, DecodeRefusesOtherCategoriesAndUnknownTypes)
{
    for (auto key : {vorn_wire::msg_key_t{4, 10, 255}, vorn_wire::msg_key_t{3, 25, 255},
                     vorn_wire::msg_key_t{3, 1000, 255}}) {
        std::vector<std::uint8_t> bytes(64, 0);
        msg_decoder_t d(key, bytes.data(), bytes.size());
        EXPECT_THROW(decode_data_msg(d), decode_error);
    }
}

TEST(Records, RawRecordCopiesItsBytes)
{
    unsigned char frame[] = {1, 2, 3};
    data_device_raw_t raw(33, frame, sizeof frame);
    frame[0] = 9;
    EXPECT_EQ(raw.raw_type, 33u);
    EXPECT_EQ(raw.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}
