/*
 * Each test feeds sentence bodies to a parser and checks which records land in the out-list, in
 * what order and with which values. Most tests use a feeder whose time stamp is fixed at 1000 s,
 * so records appear regardless of the time in the sentence. The out-list holds only the result of
 * the last sentence, but the parser lives on between feeds, which is what lets GSV groups build up
 * over several sentences. Tables drive the cases where a letter or digit selects a code, usually
 * with a new feeder per row so that no state carries over.
 */
#include "nmea_parse/gnss_decoders.h"
#include "parse_helper.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn;
using vorn_test::feeder_t;
using vorn_test::stamped_t;

namespace {
using vorn_test::deg;

// Builds a GGA body without a checksum, because feeding adds it. The defaults give a station and a
// geoid separation but no correction age, so a test blanks or sets just the field it is about.
std::string ggaFix(const char* quality, const char* age = "", const char* station = "0123", const char* sep = "46.9")
{
    return std::string("$GPGGA,123519,4807.038,N,01131.000,E,") + quality + ",08,0.9,545.4,M," + sep + ",M," + age
        + "," + station;
}
} // namespace

TEST(GgaDecoder, RecordsInOrder)
{
    stamped_t f;
    f.feed(ggaFix("4", "1.5"));
    // The order of the records is part of the contract, so the whole type list is compared and not
    // just its contents.
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_FIX_MODE, DATA_TYPE_DIFF_DETAIL, DATA_TYPE_POS,
                             DATA_TYPE_H_DOP, DATA_TYPE_HEIGHT, DATA_TYPE_DIFF, DATA_TYPE_SAT_COUNT}));
    EXPECT_EQ(f.one<data_fix_mode_t>()->mode, 4u);
    EXPECT_EQ(f.one<data_diff_detail_t>()->diff_type, 9);
    EXPECT_EQ(f.one<data_diff_detail_t>()->diff_class, 3u);
    EXPECT_FALSE(f.one<data_diff_detail_t>()->diff_type_name.empty());
    const data_pos_t* pos = f.one<data_pos_t>();
    EXPECT_TRUE(pos->lat_valid && pos->lon_valid);
    // The field 4807.038 packs degrees and minutes: 48 degrees and 7.038 minutes, so 48 + 7.038 /
    // 60 = 48.1173 degrees, stored in radians.
    EXPECT_NEAR(pos->lat, (48 + 7.038 / 60) * deg, 1e-12);
    EXPECT_FLOAT_EQ(f.one<data_h_dop_t>()->hdop, 0.9f);
    const data_height_t* h = f.one<data_height_t>();
    EXPECT_TRUE(h->height_valid && h->ellipsoidal_valid);
    // The height above the ellipsoid is the sum of altitude and geoid separation: 545.4 + 46.9 =
    // 592.3 m.
    EXPECT_DOUBLE_EQ(h->ellipsoidal_height, 545.4 + 46.9);
    const data_diff_t* diff = f.one<data_diff_t>();
    EXPECT_TRUE(diff->age_valid);
    EXPECT_FLOAT_EQ(diff->age, 1.5f);
    // The station "0123" is read as decimal in spite of its leading zero.
    EXPECT_EQ(diff->station_id, 123);
    EXPECT_EQ(f.one<data_sat_count_t>()->count, 8);
    // The stamp is the parser's 1000 s and not the sentence time 12:35:19, since the feeder has
    // automatic time updates turned off.
    EXPECT_DOUBLE_EQ(f.one<data_pos_t>()->timestamp, 1000.0);
}

TEST(GgaDecoder, QualityTableAndEdgeCases)
{
    struct row_t {
        const char* quality;
        unsigned type;
        unsigned cls;
    };
    // Columns are the quality digit, the expected differential type and its class. The type does
    // not follow the digit: quality 4 gives 9 but quality 5 gives 8, so a change to the mapping
    // has to be made digit by digit.
    const row_t rows[] = {{"0", 0, 0}, {"1", 5, 0}, {"2", 6, 1}, {"3", 7, 4}, {"4", 9, 3}, {"5", 8, 3},
        {"6", 2, 4}, {"7", 3, 4}, {"8", 4, 4}, {"9", 1, 4}};
    for (const row_t& row : rows) {
        stamped_t f;
        f.feed(ggaFix(row.quality));
        // A null here means that there was no such record or more than one. The assertion stops
        // the test before the pointer is used.
        ASSERT_NE(f.one<data_diff_detail_t>(), nullptr) << row.quality;
        EXPECT_EQ(f.one<data_diff_detail_t>()->diff_type, row.type) << row.quality;
        EXPECT_EQ(f.one<data_diff_detail_t>()->diff_class, row.cls) << row.quality;
    }
    stamped_t f;
    f.feed(ggaFix("0"));
    // Quality 0 still reports mode and detail, but nothing that depends on a fix, although
    // position, height and satellite count are filled in.
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_FIX_MODE, DATA_TYPE_DIFF_DETAIL}));
    // A blank quality differs from quality 0: the sentence then makes no record at all.
    EXPECT_TRUE(f.feed(ggaFix("")).out.empty());
    // The age is valid only when the field is filled and the quality is differential: quality 4
    // with a blank age fails the first condition, quality 1 with an age of 2.0 the second.
    EXPECT_FALSE(f.feed(ggaFix("4", "")).one<data_diff_t>()->age_valid);
    EXPECT_FALSE(f.feed(ggaFix("1", "2.0")).one<data_diff_t>()->age_valid);
    // Without a separation the plain height stays valid and only the ellipsoidal one is lost. The
    // blank station in the same sentence reads as 0.
    const data_height_t* h = f.feed(ggaFix("1", "", "", "")).one<data_height_t>();
    EXPECT_TRUE(h->height_valid);
    EXPECT_FALSE(h->ellipsoidal_valid);
    EXPECT_EQ(f.one<data_diff_t>()->station_id, 0);

    // This parser was never given a time stamp, so a GGA that is otherwise good makes nothing.
    feeder_t fresh;
    EXPECT_TRUE(fresh.feed(ggaFix("4")).out.empty());
}

TEST(GgaDecoder, ExtendedNavigationMode)
{
    stamped_t f;
    // Extended navigation mode is off by default, so the same station field gives no such record
    // until the decoder is told to read it.
    EXPECT_TRUE(f.feed(ggaFix("4", "", "1203")).all<data_ext_nav_mode_t>().empty());
    f.parser.ggaDecoder().decodeExtendedNavMode(true);
    EXPECT_TRUE(f.parser.ggaDecoder().decodesExtendedNavMode());
    f.feed(ggaFix("4", "", "1203"));
    ASSERT_NE(f.one<data_ext_nav_mode_t>(), nullptr);
    // Station 1203 splits into mode 12 and sub-mode 3, the part above the last two digits and
    // those two digits.
    EXPECT_EQ(f.one<data_ext_nav_mode_t>()->nav_mode, 12u);
    EXPECT_EQ(f.one<data_ext_nav_mode_t>()->nav_sub_mode, 3u);
    // Reading the mode does not consume the field: the station number is still reported whole, and
    // the extra record comes last.
    EXPECT_EQ(f.one<data_diff_t>()->station_id, 1203);
    EXPECT_EQ(f.types().back(), DATA_TYPE_EXT_NAV_MODE);
}

TEST(RmcGllVtgDecoders, ModeLetters)
{
    struct row_t {
        const char* status;
        const char* mode;
        unsigned rmc;
        unsigned gll;
        unsigned vtg;
    };
    // The last three columns are the modes expected from RMC, GLL and VTG. Status V turns A, D and
    // P into 0 for RMC and GLL but leaves E at 6. VTG has no status field, so its mode depends on
    // the letter alone. P with status A gives 3 for RMC and VTG but 0 for GLL.
    const row_t rows[] = {{"A", "A", 1, 1, 1}, {"V", "A", 0, 0, 1}, {"A", "D", 2, 2, 2}, {"V", "D", 0, 0, 2},
        {"A", "P", 3, 0, 3}, {"V", "P", 0, 0, 3}, {"V", "E", 6, 6, 6}, {"A", "M", 7, 7, 7}, {"A", "S", 8, 8, 8},
        {"A", "N", 0, 0, 0}};
    for (const row_t& row : rows) {
        stamped_t f;
        const std::string rmc = std::string("$GPRMC,225446,") + row.status
            + ",4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E," + row.mode;
        f.feed(rmc);
        ASSERT_NE(f.all<data_fix_mode_t>().size(), 0u) << rmc;
        EXPECT_EQ(f.one<data_fix_mode_t>()->mode, row.rmc) << rmc;
        // With a usable mode RMC makes mode, position, course and speed. With mode 0 only the mode
        // record remains.
        EXPECT_EQ(f.out.size(), row.rmc ? 4u : 1u) << rmc;

        f.feed(std::string("$GPGLL,4916.45,N,12311.12,W,225444,") + row.status + "," + row.mode);
        EXPECT_EQ(f.one<data_fix_mode_t>()->mode, row.gll) << row.mode;
        // GLL carries no course or speed, so a usable mode gives just mode and position.
        EXPECT_EQ(f.out.size(), row.gll ? 2u : 1u);

        f.feed(std::string("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,") + row.mode);
        EXPECT_EQ(f.one<data_fix_mode_t>()->mode, row.vtg) << row.mode;
        // VTG carries no position: a usable mode gives mode, course and speed.
        EXPECT_EQ(f.out.size(), row.vtg ? 3u : 1u);
    }
    stamped_t f;
    f.feed("$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E,E");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_FIX_MODE, DATA_TYPE_POS, DATA_TYPE_COG, DATA_TYPE_SOG}));
    // Speed is converted from knots to metres per second: 0.5 * 0.514444 = 0.257222. Course is
    // converted from degrees to radians.
    EXPECT_FLOAT_EQ(f.one<data_sog_t>()->speed, static_cast<float>(0.5 * 0.514444));
    EXPECT_FLOAT_EQ(f.one<data_cog_t>()->course, static_cast<float>(54.7 * deg));
    // Before NMEA 2.3 there is no mode field: no record.
    EXPECT_TRUE(f.feed("$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E").out.empty());
    // A status that is neither A nor V rejects the whole sentence, even with a good mode letter.
    EXPECT_TRUE(f.feed("$GPRMC,225446,X,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E,A").out.empty());
    // Blank speed and course still make their records, marked invalid, so a reader has to check
    // the flag and not just the presence of the record.
    f.feed("$GPRMC,225446,A,4916.45,N,12311.12,W,,,230394,020.3,E,A");
    EXPECT_FALSE(f.one<data_cog_t>()->valid);
    EXPECT_FALSE(f.one<data_sog_t>()->valid);
    // Unlike RMC, a VTG without the mode field is still decoded. It only lacks the fix mode
    // record.
    f.feed("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_COG, DATA_TYPE_SOG}));
}

TEST(GsaDecoder, FixTypeDopsAndSatelliteSystems)
{
    stamped_t f;
    // Fix type 1 means no fix: the type record alone is made, so that the loss of the fix is still
    // reported.
    f.feed("$GPGSA,A,1,,,,,,,,,,,,,,,");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_FIX_TYPE}));
    EXPECT_FALSE(f.one<data_fix_type_t>()->fix_valid);

    // The twelve satellite slots have to be there even when blank, because the DOP fields are
    // found by position after them: 1.5 is PDOP, 0.9 HDOP and 1.2 VDOP. Blank slots are left out
    // of the satellite list, so two remain.
    f.feed("$GPGSA,M,3,05,12,,,,,,,,,,,1.5,0.9,1.2");
    EXPECT_EQ(f.types(), (std::vector<std::uint32_t> {DATA_TYPE_FIX_TYPE, DATA_TYPE_H_DOP, DATA_TYPE_PV_DOP,
                             DATA_TYPE_SAT_USE}));
    const data_fix_type_t* type = f.one<data_fix_type_t>();
    EXPECT_FALSE(type->automatic);
    EXPECT_TRUE(type->fix_3d && type->fix_valid);
    EXPECT_FLOAT_EQ(f.one<data_pv_dop_t>()->pdop, 1.5f);
    EXPECT_FLOAT_EQ(f.one<data_pv_dop_t>()->vdop, 1.2f);
    EXPECT_EQ(f.one<data_sat_use_t>()->system, 0u);
    ASSERT_EQ(f.one<data_sat_use_t>()->sats.size(), 2u);
    EXPECT_EQ(f.one<data_sat_use_t>()->sats[1].id, 12);

    // The talker GN names no single system and this sentence has no system field, so no satellite
    // record is made.
    EXPECT_TRUE(f.feed("$GNGSA,A,3,05,12,70,,,,,,,,,,1.5,0.9,1.2").all<data_sat_use_t>().empty());

    struct row_t {
        const char* system;
        bool record;
        unsigned code;
        unsigned firstId;
    };
    // The system field 1 to 4 becomes code 0 to 3, and other values make no record. Satellite 11
    // keeps its number for the first two systems, but is moved by 173 to 184 for the third and by
    // 138 to 149 for the fourth.
    const row_t rows[] = {{"1", true, 0, 11}, {"2", true, 1, 11}, {"3", true, 2, 184}, {"4", true, 3, 149},
        {"5", false, 0, 0}, {"9", false, 0, 0}};
    for (const row_t& row : rows) {
        f.feed(std::string("$GNGSA,A,3,11,12,,,,,,,,,,,1.5,0.9,1.2,") + row.system);
        const data_sat_use_t* use = f.one<data_sat_use_t>();
        ASSERT_EQ(use != nullptr, row.record) << row.system;
        if (use) {
            EXPECT_EQ(use->system, row.code);
            // The talker is GN, but the system field narrows the sentence to one system, so the
            // record is not marked as mixed.
            EXPECT_FALSE(use->multi_system);
            EXPECT_EQ(use->sats[0].id, row.firstId);
        }
    }
    // With a fix but no satellite listed, no empty satellite record is made.
    EXPECT_TRUE(f.feed("$GPGSA,A,3,,,,,,,,,,,,,1.5,0.9,1.2").all<data_sat_use_t>().empty());
}

namespace {
// The arguments follow the sentence: how many sentences the group has, which one this is, and how
// many satellites the whole group announces.
std::string gsv(const char* talker, unsigned count, unsigned number, unsigned total, const std::string& blocks)
{
    return std::string("$") + talker + "GSV," + std::to_string(count) + "," + std::to_string(number) + ","
        + std::to_string(total) + "," + blocks;
}
} // namespace

TEST(GsvDecoder, GroupsWithGapsAndSystems)
{
    stamped_t f;
    // The three parts hold 4 + 4 + 2 = 10 satellites, matching the announced total. Numbers 70 and
    // 80 belong to another system than the rest, although the talker is GP.
    const std::string b1 = "01,10,10,30,02,20,20,31,70,30,30,32,04,40,40,33";
    const std::string b2 = "05,50,50,34,06,60,60,,07,70,70,36,80,80,80,37";
    const std::string b3 = "09,10,90,38,10,20,100,39";
    // Nothing is made until the last sentence of the group has arrived.
    EXPECT_TRUE(f.feed(gsv("GP", 3, 1, 10, b1)).out.empty());
    EXPECT_TRUE(f.feed(gsv("GP", 3, 2, 10, b2)).out.empty());
    f.feed(gsv("GP", 3, 3, 10, b3));
    ASSERT_EQ(f.out.size(), 2u);
    const auto tracks = f.all<data_sat_track_t>();
    EXPECT_EQ(tracks[0]->system, 0u);
    // The group is split by satellite number: eight go to system 0, and 70 and 80 go to system 1.
    EXPECT_EQ(tracks[0]->sats.size(), 8u);
    EXPECT_EQ(tracks[1]->system, 1u);
    EXPECT_EQ(tracks[1]->sats.size(), 2u);
    // Index 4 is satellite 06, since 70 has moved to the other record. Its blank signal clears
    // only the signal flag and keeps the satellite.
    EXPECT_FALSE(tracks[0]->sats[4].snr_valid);
    EXPECT_FLOAT_EQ(tracks[0]->sats[0].elevation, static_cast<float>(10 * deg));
    EXPECT_DOUBLE_EQ(tracks[0]->timestamp, 1000.0);

    // One block without an elevation: the whole group is dropped.
    f.feed(gsv("GP", 3, 1, 10, "01,,10,30,02,20,20,31,70,30,30,32,04,40,40,33"));
    f.feed(gsv("GP", 3, 2, 10, b2));
    EXPECT_TRUE(f.feed(gsv("GP", 3, 3, 10, b3)).out.empty());

    // A gap, a sentence 2 without 1, and a changed total close the group.
    f.feed(gsv("GP", 3, 1, 10, b1));
    // Sentence 3 straight after 1 ends the group, so the sentence 2 that follows has nothing to
    // join.
    f.feed(gsv("GP", 3, 3, 10, b3));
    EXPECT_TRUE(f.feed(gsv("GP", 3, 2, 10, b2)).out.empty());
    f.feed(gsv("GP", 2, 1, 4, "01,10,10,30,02,20,20,31"));
    // A total of 5 in a group opened with 4 ends that group. The matching sentence sent next comes
    // too late to finish it.
    f.feed(gsv("GP", 2, 2, 5, "03,10,10,30,04,20,20,31"));
    EXPECT_TRUE(f.feed(gsv("GP", 2, 2, 4, "03,10,10,30,04,20,20,31")).out.empty());

    f.feed(gsv("GA", 1, 1, 1, "05,10,10,30"));
    ASSERT_NE(f.one<data_sat_track_t>(), nullptr);
    EXPECT_EQ(f.one<data_sat_track_t>()->system, 2u);
    // The offsets are those used for GSA, so that the two records name a satellite alike: 5 + 173
    // = 178 here and 5 + 138 = 143 for GB below.
    EXPECT_EQ(f.one<data_sat_track_t>()->sats[0].id, 178);
    f.feed(gsv("GB", 1, 1, 1, "05,10,10,30"));
    EXPECT_EQ(f.one<data_sat_track_t>()->system, 3u);
    EXPECT_EQ(f.one<data_sat_track_t>()->sats[0].id, 143);

    f.parser.setGeneratesType(DATA_TYPE_SAT_TRACK, false);
    EXPECT_TRUE(f.feed(gsv("GP", 1, 1, 1, "05,10,10,30")).out.empty());
}

// Numbers of plain digits are read in place, any other form by the field
// rules: the records must not tell the two apart.
TEST(GsvGsaDecoders, NumbersInOtherFormsMakeTheSameRecords)
{
    struct row_t {
        const char* plain;
        const char* other;
    };
    // The other forms add leading zeros, decimal points or both: 05 becomes 0000000005, 090
    // becomes 90. and 30 becomes 30.0. The rows also cover the limits 90 and 360 degrees, a blank
    // signal and an extra field at the end.
    const row_t rows[] = {
        {"$GPGSV,1,1,2,05,10,090,30,12,45,270,", "$GPGSV,01,0000000001,002,0000000005,10.0,90.,30.0,12,45.,270.0,"},
        {"$GLGSV,1,1,1,70,0,359,99", "$GLGSV,1,1,1,070,0.0,0000000359,0000000099"},
        {"$GAGSV,1,1,1,301,80,10,40", "$GAGSV,1,1,1,0000000301,80.000,10,40."},
        {"$GPGSV,1,1,1,09,90,359,99", "$GPGSV,1,1,1,9,90.0,359.,099"},
        {"$GPGSV,1,1,1,05,90,360,30", "$GPGSV,1,1,1,5,90.,360.0,30"},
        // twelve bytes from the number to the signal, the angles split otherwise
        {"$GPGSV,1,1,1,05,01,090,30", "$GPGSV,1,1,1,05,1,0090,30"},
        {"$GPGSV,1,1,1,05,01,090,30", "$GPGSV,1,1,1,05,001,90,30"},
        {"$GBGSV,1,1,2,01,00,000,00,19,05,100,45,4", "$GBGSV,1,1,2,1,0,0,0,019,5,100.0,45.0,4"},
        {"$GPGSA,A,3,05,12,,,,,,,,,,,1.5,0.9,1.2", "$GPGSA,A,3,0000000005,012,,,,,,,,,,,1.5,0.9,1.2"},
        {"$GNGSA,A,3,11,12,,,,,,,,,,,1.5,0.9,1.2,3", "$GNGSA,A,3,0000000011,12,,,,,,,,,,,1.5,0.9,1.2,3"},
    };
    for (const row_t& row : rows) {
        // Two parsers keep the group state of one form from touching the other.
        stamped_t plain, other;
        plain.feed(row.plain);
        other.feed(row.other);
        EXPECT_EQ(other.types(), plain.types()) << row.other;
        const auto tracks = plain.all<data_sat_track_t>(), otherTracks = other.all<data_sat_track_t>();
        const auto uses = plain.all<data_sat_use_t>(), otherUses = other.all<data_sat_use_t>();
        // Exactly one record is required from the plain form. Otherwise two sentences that both
        // decode to nothing would count as equal.
        ASSERT_EQ(tracks.size() + uses.size(), 1u) << row.plain;
        ASSERT_EQ(otherTracks.size(), tracks.size()) << row.other;
        ASSERT_EQ(otherUses.size(), uses.size()) << row.other;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            ASSERT_EQ(otherTracks[i]->sats.size(), tracks[i]->sats.size()) << row.other;
            EXPECT_EQ(otherTracks[i]->system, tracks[i]->system) << row.other;
            for (std::size_t k = 0; k < tracks[i]->sats.size(); ++k) {
                // The signal is compared even where it is invalid, so the value left in the record
                // has to be the same too. It could not be NaN, which never equals itself.
                const auto& a = tracks[i]->sats[k];
                const auto& b = otherTracks[i]->sats[k];
                // exact: the same float, not a near one
                EXPECT_TRUE(a.id == b.id && a.elevation == b.elevation && a.azimuth == b.azimuth
                    && a.snr_valid == b.snr_valid && a.snr == b.snr)
                    << row.other << " satellite " << k;
            }
        }
        for (std::size_t i = 0; i < uses.size(); ++i) {
            EXPECT_EQ(otherUses[i]->system, uses[i]->system) << row.other;
            ASSERT_EQ(otherUses[i]->sats.size(), uses[i]->sats.size()) << row.other;
            for (std::size_t k = 0; k < uses[i]->sats.size(); ++k)
                EXPECT_EQ(otherUses[i]->sats[k].id, uses[i]->sats[k].id) << row.other;
        }
    }
}

// A satellite block of the common shape ("PP,EE,AAA,SS") with one byte that
// is no digit, or an angle out of range: the number, elevation or azimuth
// leaves the satellite out (its group no longer adds up, so nothing is
// made); a signal leaves only the signal invalid.
TEST(GsvDecoder, CommonBlockWithANonDigitOrOutOfRange)
{
    struct row_t {
        const char* block;
        bool kept;
    };
    // The block holds number, elevation, azimuth and signal. An elevation of 91 and an azimuth of
    // 361 lie just past the accepted limits of 90 and 360 degrees.
    const row_t rows[] = {
        {"0x,10,090,30", false}, {"x5,10,090,30", false}, {"05,1x,090,30", false}, {"05,x0,090,30", false},
        {"05,10,x90,30", false}, {"05,10,0x0,30", false}, {"05,10,09x,30", false}, {"05,10,090,x0", true},
        {"05,10,090,3x", true}, {"05,10,090,30", true}, {"05,91,090,30", false}, {"05,10,361,30", false},
    };
    for (const row_t& row : rows) {
        stamped_t f;
        f.feed(std::string("$GPGSV,1,1,1,") + row.block);
        const auto tracks = f.all<data_sat_track_t>();
        if (!row.kept) {
            EXPECT_TRUE(tracks.empty()) << row.block;
            continue;
        }
        ASSERT_EQ(tracks.size(), 1u) << row.block;
        ASSERT_EQ(tracks[0]->sats.size(), 1u) << row.block;
        const auto& sat = tracks[0]->sats[0];
        EXPECT_EQ(sat.id, 5u) << row.block;
        EXPECT_EQ(sat.elevation, static_cast<float>(10 * deg)) << row.block;
        EXPECT_EQ(sat.azimuth, static_cast<float>(90 * deg)) << row.block;
        // Three kept rows differ only in the signal field. Just the one with plain digits may
        // report a valid signal.
        const bool signal = std::string(row.block) == "05,10,090,30";
        EXPECT_EQ(sat.snr_valid, signal) << row.block;
        if (signal) {
            EXPECT_EQ(sat.snr, 30.0f) << row.block;
        }
    }
}

TEST(GstGbsDtmZdaDecoders, Records)
{
    stamped_t f;
    f.feed("$GLGST,172814.0,0.006,0.023,0.020,273.6,3.0,4.0,0.031");
    // The figure of merit combines the latitude and longitude deviations: sqrt(3.0² + 4.0²) = 5.0.
    // The height deviation 0.031 takes no part.
    EXPECT_FLOAT_EQ(f.one<data_fom_t>()->fom, 5.0f);
    const data_pr_stats_t* stats = f.one<data_pr_stats_t>();
    EXPECT_EQ(stats->system, 1u);
    EXPECT_FALSE(stats->multi_system);
    EXPECT_TRUE(stats->orientation_valid);
    EXPECT_FLOAT_EQ(stats->orientation, static_cast<float>(273.6 * deg));
    // Blank fields cost only what depends on them: without the longitude deviation the figure of
    // merit is invalid, and without the RMS only that value is, while the semi-major axis stays
    // valid.
    f.feed("$GNGST,172814.0,,0.023,0.020,273.6,3.0,,0.031");
    EXPECT_FALSE(f.one<data_fom_t>()->valid);
    EXPECT_TRUE(f.one<data_pr_stats_t>()->multi_system);
    EXPECT_FALSE(f.one<data_pr_stats_t>()->range_rms_valid);
    EXPECT_TRUE(f.one<data_pr_stats_t>()->semi_major_valid);

    f.feed("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972");
    ASSERT_NE(f.one<data_qc_gbs_t>(), nullptr);
    EXPECT_EQ(f.one<data_qc_gbs_t>()->failed_sat, 19);
    EXPECT_FLOAT_EQ(f.one<data_qc_gbs_t>()->bias_std_dev, 6.972f);
    f.feed("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,,6.972");
    ASSERT_NE(f.one<data_qc_gbs_t>(), nullptr);
    // A blank bias does not drop the record. It is stored as NaN, which has to be tested with
    // isnan because no equality comparison would match it.
    EXPECT_TRUE(std::isnan(f.one<data_qc_gbs_t>()->failed_bias));

    // The codes XYZ and ABC set no bit in the mask, and with no offset either there is nothing to
    // report.
    EXPECT_TRUE(f.feed("$GPDTM,XYZ,,,,,,,ABC").out.empty());
    f.feed("$GPDTM,XYZ,,0.6,S,,,,ABC");
    ASSERT_NE(f.one<data_datum_t>(), nullptr);
    // Only the latitude offset was usable, and its bit is 4. With all fields filled, the next
    // sentence sets six bits: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    EXPECT_EQ(f.one<data_datum_t>()->valid_mask, 4);
    f.feed("$GPDTM,W84,A,0.6,S,1.2,E,3.5,W84");
    EXPECT_EQ(f.one<data_datum_t>()->valid_mask, 63);
    EXPECT_EQ(f.one<data_datum_t>()->local_subdivision, "A");

    feeder_t fresh;
    // ZDA is switched on explicitly here. The parser has no time stamp, yet the time sync command
    // comes through, so it does not wait for one as a GGA does.
    fresh.parser.setDecodesType(nmeaTypeZDA, true);
    fresh.parser.setAutoUpdateTimestamp(false);
    fresh.feed("$GPZDA,201530.00,04,07,2002,00,00");
    ASSERT_EQ(fresh.out.size(), 1u);
    const auto* sync = dynamic_cast<const cmd_time_sync_t*>(fresh.out.front());
    ASSERT_NE(sync, nullptr);
    // This is 4 July 2002, 20:15:30 UTC, in seconds since 1970: 11872 days * 86400 + 72930 =
    // 1025813730.
    EXPECT_DOUBLE_EQ(sync->time, 1025813730.0);
    fresh.parser.zdaDecoder().setGeneratesTimeSync(false);
    EXPECT_FALSE(fresh.parser.zdaDecoder().generatesTimeSync());
    EXPECT_TRUE(fresh.feed("$GPZDA,201530.00,04,07,2002,00,00").out.empty());
}
