// Sentences as real receivers send them, which the decoder once lost or
// misfiled: RTK mode letters, GBS without a failed satellite, satellite
// numbers beyond the 8-bit ids, the "$BD" talker, time jumps and absurd times.
// Only the parser's own header is included: its decoder accessors must be
// usable from it alone.

#include "parse_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace vorn;
using vorn_test::feeder_t;
using vorn_test::stamped_t;

namespace {

// 2022-03-29 00:38:32 UTC
constexpr double receiverRmcTime = 1648514312.0;
const char* const receiverRmc = "$GNRMC,003832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A,V";

std::string receiverGga(const char* time)
{
    return std::string("$GNGGA,") + time + ",4404.1271,N,12118.8438,W,1,12,0.8,1093.2,M,-21.3,M,,";
}

// The records of the out-list in text form, one per line.
std::string text(const msg_list_t& out)
{
    std::ostringstream os;
    vorn_test::printRecords(out, os);
    return os.str();
}

std::vector<unsigned> ids(const data_sat_track_t& track)
{
    std::vector<unsigned> result;
    for (const auto& sat : track.sats)
        result.push_back(sat.id);
    return result;
}

std::vector<unsigned> ids(const data_sat_use_t& use)
{
    std::vector<unsigned> result;
    for (const auto& sat : use.sats)
        result.push_back(sat.id);
    return result;
}

} // namespace

TEST(ReceiverOutput, RtkModeLettersGiveAPosition)
{
    struct row_t {
        std::string sentence;
        unsigned code;
        std::size_t records;  // fix mode, then the rest of a valid fix
    };
    const row_t rows[] = {
        {"$GNRMC,003832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,R,V", 4, 4},
        {"$GNRMC,003832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,F,V", 5, 4},
        {"$GNRMC,003832.000,V,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,R,V", 0, 1},
        {"$GNRMC,003832.000,V,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,F,V", 0, 1},
        {"$GNGLL,4404.1271,N,12118.8438,W,003832.000,A,R", 4, 2},
        {"$GNGLL,4404.1271,N,12118.8438,W,003832.000,A,F", 5, 2},
        {"$GNGLL,4404.1271,N,12118.8438,W,003832.000,V,R", 0, 1},
        {"$GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,R", 4, 3},
        {"$GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,F", 5, 3},
        // Lower case is no mode letter.
        {"$GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,r", 0, 1},
    };
    for (const row_t& row : rows) {
        stamped_t f;
        f.feed(row.sentence);
        ASSERT_NE(f.one<data_fix_mode_t>(), nullptr) << row.sentence;
        EXPECT_EQ(f.one<data_fix_mode_t>()->mode, row.code) << row.sentence;
        EXPECT_EQ(f.out.size(), row.records) << row.sentence;
        if (row.code != 0 && row.sentence.find("VTG") == std::string::npos) {
            ASSERT_NE(f.one<data_pos_t>(), nullptr) << row.sentence;
            EXPECT_NEAR(f.one<data_pos_t>()->lat, (44 + 4.1271 / 60) * M_PI / 180, 1e-12);
        }
    }
}

TEST(ReceiverOutput, GbsWithoutAFailedSatelliteMakesARecord)
{
    const float none = std::nanf("");
    struct row_t {
        const char* sentence;
        bool record;
        unsigned sat;
        float probability = std::nanf("");  // NaN where absent
        float bias = std::nanf("");
        float stdDev = std::nanf("");
    };
    const row_t rows[] = {
        {"$GNGBS,181142.00,4.7,1.9,5.3,,,,", true, 0},
        // NMEA 0183 4.10 adds the system and signal IDs.
        {"$GNGBS,181142.00,4.7,1.9,5.3,,,,,,", true, 0},
        {"$GPGBS,181142.00,4.7,1.9,5.3,19,0.02,-3.1,6.972", true, 19, 0.02f, -3.1f, 6.972f},
        // A failed satellite with empty values keeps the errors; the empty
        // values are absent.
        {"$GPGBS,181142.00,4.7,1.9,5.3,19,,-3.1,6.972", true, 19, none, -3.1f, 6.972f},
        {"$GPGBS,181142.00,4.7,1.9,5.3,19,0.02,,6.972", true, 19, 0.02f, none, 6.972f},
        {"$GPGBS,181142.00,4.7,1.9,5.3,19,,,", true, 19},
        {"$GPGBS,181142.00,4.7,1.9,5.3,19", true, 19},
        // The satellite is filed as in GSV and GSA: never wrapped into 8 bits.
        {"$GPGBS,181142.00,4.7,1.9,5.3,301,0.02,-3.1,6.972", true, 0},
        {"$GPGBS,181142.00,4.7,1.9,5.3,257,0.02,-3.1,6.972", true, 0},
        {"$GAGBS,181142.00,4.7,1.9,5.3,301,0.02,-3.1,6.972", true, 174, 0.02f, -3.1f, 6.972f},
        {"$GBGBS,181142.00,4.7,1.9,5.3,201,0.02,-3.1,6.972", true, 139, 0.02f, -3.1f, 6.972f},
        {"$GNGBS,181142.00,4.7,1.9,5.3,05,0.02,-3.1,6.972,3,7", true, 178, 0.02f, -3.1f, 6.972f},
        {"$GNGBS,181142.00,4.7,1.9,5.3,70,0.02,-3.1,6.972", true, 70, 0.02f, -3.1f, 6.972f},
        // Values that are not numbers, or errors missing: nothing.
        {"$GPGBS,181142.00,4.7,1.9,5.3,19,0.02,x,6.972", false, 0},
        {"$GPGBS,181142.00,4.7,1.9,5.3,1x,0.02,-3.1,6.972", false, 0},
        {"$GPGBS,181142.00,4.7,,5.3,,,,", false, 0},
        {"$GPGBS,181142.00,4.7,1.9,5.3", false, 0},
    };
    auto same = [](float want, float got) { return std::isnan(want) ? std::isnan(got) : want == got; };
    for (const row_t& row : rows) {
        stamped_t f;
        f.feed(row.sentence);
        const data_qc_gbs_t* r = f.one<data_qc_gbs_t>();
        ASSERT_EQ(r != nullptr, row.record) << row.sentence;
        if (!r)
            continue;
        EXPECT_FLOAT_EQ(r->lat_error, 4.7f);
        EXPECT_FLOAT_EQ(r->lon_error, 1.9f);
        EXPECT_FLOAT_EQ(r->alt_error, 5.3f);
        EXPECT_EQ(r->failed_sat, row.sat) << row.sentence;
        EXPECT_TRUE(same(row.probability, r->failed_probability)) << row.sentence << ": " << r->failed_probability;
        EXPECT_TRUE(same(row.bias, r->failed_bias)) << row.sentence << ": " << r->failed_bias;
        EXPECT_TRUE(same(row.stdDev, r->bias_std_dev)) << row.sentence << ": " << r->bias_std_dev;
    }
}

TEST(ReceiverOutput, SatelliteNumbersAreNeverFiledUnderAnotherSystem)
{
    struct row_t {
        const char* what;
        std::vector<std::string> group;
        unsigned system;  // of the one track expected
        std::vector<unsigned> ids;
    };
    const row_t rows[] = {
        {"BeiDou counted from 201", {"$GBGSV,1,1,02,201,45,090,40,207,30,180,38"}, 3, {139, 145}},
        {"BeiDou number without an 8-bit id is left out, the rest stays",
            {"$GBGSV,1,1,03,150,45,090,40,05,30,180,38,300,10,10,30"}, 3, {143}},
        {"BeiDou as in NMEA 0183 4.10", {"$GBGSV,1,1,02,01,45,090,40,117,30,180,38"}, 3, {139, 255}},
        {"Galileo counted from 301", {"$GAGSV,1,1,02,301,45,090,40,336,30,180,38"}, 2, {174, 209}},
        {"Galileo number without an 8-bit id", {"$GAGSV,1,1,02,83,45,090,40,82,30,180,38"}, 2, {255}},
        {"talker before NMEA 0183 4.10", {"$BDGSV,2,1,05,01,45,090,40,02,30,180,38,03,10,10,30,04,10,10,30",
                                             "$BDGSV,2,2,05,63,45,090,40"},
            3, {139, 140, 141, 142, 201}},
        {"number beyond 8 bits without a talker", {"$GPGSV,1,1,02,05,45,090,40,261,30,180,38"}, 0, {5}},
    };
    for (const row_t& row : rows) {
        stamped_t f;
        for (const std::string& s : row.group)
            f.feed(s);
        const auto tracks = f.all<data_sat_track_t>();
        ASSERT_EQ(tracks.size(), 1u) << row.what << "\n" << text(f.out);
        EXPECT_EQ(tracks[0]->system, row.system) << row.what;
        EXPECT_EQ(ids(*tracks[0]), row.ids) << row.what;
    }
}

TEST(ReceiverOutput, SatellitesInUseKeepTheirSystem)
{
    struct row_t {
        const char* sentence;
        bool record;
        unsigned system;
        std::vector<unsigned> ids;
    };
    const row_t rows[] = {
        {"$BDGSA,A,3,01,02,63,,,,,,,,,,1.5,0.9,1.2", true, 3, {139, 140, 201}},
        {"$GBGSA,A,3,01,02,,,,,,,,,,,1.5,0.9,1.2", true, 3, {139, 140}},
        {"$GAGSA,A,3,05,,,,,,,,,,,,1.5,0.9,1.2", true, 2, {178}},
        {"$GNGSA,A,3,201,202,,,,,,,,,,,1.5,0.9,1.2,4", true, 3, {139, 140}},
        // BeiDou 150 has no 8-bit id: it is left out, its neighbours stay.
        {"$GNGSA,A,3,150,05,,,,,,,,,,,1.5,0.9,1.2,4", true, 3, {143}},
        {"$GNGSA,A,3,300,,,,,,,,,,,,1.5,0.9,1.2,1", false, 0, {}},
        {"$GNGSA,A,3,05,12,70,,,,,,,,,,1.5,0.9,1.2", false, 0, {}},
        {"$GPGSA,A,3,05,12,,,,,,,,,,,1.5,0.9,1.2", true, 0, {5, 12}},
        // Without a system ID or talker, a number outside 1-96 is left out.
        {"$GPGSA,A,3,05,12,120,,,,,,,,,,1.5,0.9,1.2", true, 0, {5, 12}},
        {"$GNGSA,A,3,300,05,12,,,,,,,,,,1.5,0.9,1.2", true, 0, {5, 12}},
        {"$GLGSA,A,3,70,71,200,,,,,,,,,,1.5,0.9,1.2", true, 1, {70, 71}},
    };
    for (const row_t& row : rows) {
        stamped_t f;
        f.feed(row.sentence);
        const data_sat_use_t* use = f.one<data_sat_use_t>();
        ASSERT_EQ(use != nullptr, row.record) << row.sentence;
        if (!use)
            continue;
        EXPECT_EQ(use->system, row.system) << row.sentence;
        EXPECT_EQ(ids(*use), row.ids) << row.sentence;
    }
}

TEST(ReceiverOutput, TimeJumpsKeepEverySentence)
{
    struct step_t {
        std::string sentence;
        double stamp;  // the records' time stamp, or 0 for no records
    };
    struct row_t {
        const char* what;
        std::vector<step_t> steps;
    };
    const row_t rows[] = {
        {"a dated jump is taken at once",
            {{receiverRmc, receiverRmcTime}, {"$GNRMC,013832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A,V", receiverRmcTime + 3600},
                {receiverGga("013833.000"), receiverRmcTime + 3601}}},
        {"a ZDA jump is taken at once",
            {{receiverRmc, receiverRmcTime}, {"$GNZDA,013832.00,29,03,2022,00,00", receiverRmcTime + 3600},
                {receiverGga("013833.000"), receiverRmcTime + 3601}}},
        // The held sentence comes out just before the one that confirms it.
        {"a time-only jump waits for the next time",
            {{receiverRmc, receiverRmcTime}, {receiverGga("013832.000"), 0}, {receiverGga("013833.000"), receiverRmcTime + 3601}}},
        {"a bogus time-only jump is dropped",
            {{receiverRmc, receiverRmcTime}, {receiverGga("013832.000"), 0}, {receiverGga("003833.000"), receiverRmcTime + 1},
                {receiverGga("003834.000"), receiverRmcTime + 2}}},
    };
    for (const row_t& row : rows) {
        feeder_t f;
        for (const step_t& step : row.steps) {
            f.feed(step.sentence);
            if (step.stamp == 0) {
                EXPECT_TRUE(f.out.empty()) << row.what << ": " << step.sentence << "\n" << text(f.out);
                continue;
            }
            ASSERT_FALSE(f.out.empty()) << row.what << ": " << step.sentence;
            EXPECT_DOUBLE_EQ(f.parser.timestamp(), step.stamp) << row.what << ": " << step.sentence;
        }
    }

    // The held GGA is decoded with its own time before the sentence that
    // confirms it, dated or not.
    const struct {
        const char* what;
        std::string confirming;
        double stamp;
        std::size_t positions;  // the held one's and the confirming one's
    } confirmations[] = {
        {"a later GGA", receiverGga("013833.000"), receiverRmcTime + 3601, 2},
        {"a dated RMC of the same time", "$GNRMC,013832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A,V",
            receiverRmcTime + 3600, 2},
        {"a later dated RMC", "$GNRMC,013833.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A,V", receiverRmcTime + 3601,
            2},
        {"a later ZDA", "$GNZDA,013833.00,29,03,2022,00,00", receiverRmcTime + 3601, 1},
    };
    for (const auto& c : confirmations) {
        feeder_t f;
        f.feed(receiverRmc);
        f.feed(receiverGga("013832.000"));
        EXPECT_TRUE(f.out.empty()) << c.what << "\n" << text(f.out);
        f.feed(c.confirming);
        const auto positions = f.all<data_pos_t>();
        ASSERT_EQ(positions.size(), c.positions) << c.what << "\n" << text(f.out);
        EXPECT_DOUBLE_EQ(positions[0]->timestamp, receiverRmcTime + 3600) << c.what;
        EXPECT_DOUBLE_EQ(f.parser.timestamp(), c.stamp) << c.what;
    }

    // A dated time far past the held one does not confirm it: the held
    // sentence is dropped, the dated one taken.
    feeder_t f;
    f.feed(receiverRmc);
    f.feed(receiverGga("013832.000"));
    f.feed("$GNRMC,023832.000,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A,V");
    const auto positions = f.all<data_pos_t>();
    ASSERT_EQ(positions.size(), 1u) << text(f.out);
    EXPECT_DOUBLE_EQ(positions[0]->timestamp, receiverRmcTime + 7200);
}

TEST(ReceiverOutput, BogusTimeAfterAClearedStampHoldsNothingBack)
{
    feeder_t f;
    f.feed(receiverRmc);
    f.parser.clearTimestamp();
    // The date is still known; a bogus time-only sentence comes first.
    EXPECT_TRUE(f.feed(receiverGga("203832.000")).out.empty());
    EXPECT_FALSE(f.parser.timestampSet());
    // Two real times: the first is held, the second confirms it.
    EXPECT_TRUE(f.feed(receiverGga("003833.000")).out.empty());
    f.feed(receiverGga("003834.000"));
    ASSERT_EQ(f.all<data_pos_t>().size(), 2u) << text(f.out);
    EXPECT_DOUBLE_EQ(f.all<data_pos_t>()[0]->timestamp, receiverRmcTime + 1);
    EXPECT_DOUBLE_EQ(f.parser.timestamp(), receiverRmcTime + 2);
    f.feed(receiverGga("003835.000"));
    EXPECT_DOUBLE_EQ(f.parser.timestamp(), receiverRmcTime + 3);
}

TEST(ReceiverOutput, TimesOutsideTheRepresentableRangeAreRefused)
{
    const char* const absurd[] = {
        "$GPRMC,000011111111111111111111111111.0,A,4404.1271,N,12118.8438,W,0.0,0.0,290322,,,A",
        "$GPZDA,003833.00,29,03,4294967295,00,00",
        "$GPZDA,003833.00,29,03,2147483700,00,00",
        "$GPZDA,003833.00,29,4294967295,2022,00,00",
        "$GPZDA,003833.00,4294967295,03,2022,00,00",
        "$GPZDA,003833.00,29,03,10000,00,00",
        "$GPZDA,000000.00,01,01,0000,00,00",
    };
    for (const char* sentence : absurd) {
        feeder_t f;
        f.feed(receiverRmc);
        f.feed(sentence);
        EXPECT_TRUE(f.out.empty()) << sentence << "\n" << text(f.out);
        EXPECT_DOUBLE_EQ(f.parser.timestamp(), receiverRmcTime) << sentence;
        // Later records carry their own times.
        f.feed(receiverGga("003833.000"));
        ASSERT_FALSE(f.out.empty()) << sentence;
        EXPECT_DOUBLE_EQ(f.parser.timestamp(), receiverRmcTime + 1) << sentence;

        // As the first time, too.
        feeder_t fresh;
        EXPECT_TRUE(fresh.feed(sentence).out.empty()) << sentence;
        EXPECT_FALSE(fresh.parser.timestampSet()) << sentence;
    }
    feeder_t f;
    f.parser.setTimestamp(1e25);
    f.parser.setTimestamp(std::nan(""));
    f.parser.setTimestamp(-1e300);
    EXPECT_FALSE(f.parser.timestampSet());
}

TEST(ReceiverOutput, DecoderSettingsReachableFromTheParserHeader)
{
    nmeaParser_t parser;
    parser.hdtDecoder().setGeneratesRot(3);
    parser.thsDecoder().setGeneratesRot(2);
    parser.ggaDecoder().decodeExtendedNavMode(true);
    parser.zdaDecoder().setGeneratesTimeSync(false);
    EXPECT_TRUE(parser.hdtDecoder().generatesRot());
    EXPECT_TRUE(parser.thsDecoder().generatesRot());
    EXPECT_TRUE(parser.ggaDecoder().decodesExtendedNavMode());
    EXPECT_FALSE(parser.zdaDecoder().generatesTimeSync());
}
