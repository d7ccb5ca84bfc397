// Bounded random-input test of the decoder: mutated sentences of every type
// through one parser, with every switch combination the drivers use.

#include "nmea_parse/gnss_decoders.h"
#include "nmea_parse/marine_decoders.h"
#include "parse_helper.h"

#include <gtest/gtest.h>

#include <random>

using namespace vorn;

namespace {
// Written without checksums, which the test adds. There are 23 lines, and as 23, 3 and 4 share no
// factor, the round counter brings each line to each parser both intact and altered.
const char* const seeds[] = {
    "$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E,A",
    "$GPGGA,225446,4807.038,N,01131.000,W,4,08,0.9,545.4,M,46.9,M,1.5,0123",
    "$GPGSV,2,1,07,01,10,10,30,02,20,20,,03,30,30,35,04,40,40,36",
    "$GPGSV,2,2,07,05,10,10,30,06,20,20,,07,30,30,35",
    "$GNGSA,A,3,05,12,,,,,,,,,,,1.5,0.9,1.2,3",
    "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A",
    "$GPZDA,225446.00,23,03,1994,-03,30",
    "$GPGST,225446.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031",
    "$GPGBS,225446.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972",
    "$GPGLL,4916.45,N,12311.12,W,225446,A,A",
    "$GPDTM,W84,,0.6,S,1.2,E,3.5,W84",
    "$SDDBT,10.0,f,3.0,M,1.6,F",
    "$HEHDT,8.0,T",
    "$HETHS,8.0,A",
    "$HEROT,60.0,A",
    "$WIMWV,90,R,10,N,A",
    "$WIMWD,270,T,268,M,10,N,5.5,M",
    "$PNCTGGA,225446,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,305",
    "$PNCTGST,225446,1.0,2.0,1.5,45,0.1,0.2,0.3,1",
    "$PNCTMDE,225446,12,2,3.5,0.8,0.1,0.2,0.3",
    "$PSIMLBP,225446,,Ve,A,C,3,4,20,1,1,0,0.3",
    "$PSIMSSB,225446.5,B07,A,,P,H,F,10,20,,0.5,D,1,2",
    "$PTPSR,VHD,225446.5,A,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1",
};
// Includes the framing characters $, * and comma, so a change can break the structure and not just
// a value. sizeof counts the closing zero byte, hence the - 1 where a character is picked.
const char alphabet[] = "$*,.-+0123456789ACDEFGHKMNPRSTVW";
} // namespace

TEST(RandomInput, ParserTakesAnything)
{
    // The fixed start value gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 rng(42);
    nmeaParser_t parsers[3];
    parsers[1].setGeneratesAllTypes(false);
    for (data_type_t t : {DATA_TYPE_QC, DATA_TYPE_QC_GBS, DATA_TYPE_QC_MDE, DATA_TYPE_DIFF, DATA_TYPE_EXT_NAV_MODE,
             DATA_TYPE_DATUM})
        parsers[1].setGeneratesType(t, true);
    // Counts of 3 and 1 exercise both the averaged and the direct path of generateRot.
    parsers[2].hdtDecoder().setGeneratesRot(3);
    parsers[2].thsDecoder().setGeneratesRot(1);
    parsers[2].ggaDecoder().decodeExtendedNavMode(true);
    std::size_t records = 0;
    for (int round = 0; round < 30000; ++round) {
        std::string text = vorn_test::withChecksum(seeds[round % (sizeof seeds / sizeof seeds[0])]);
        if (round % 4 != 0) {
            const std::size_t pos = rng() % text.size();
            switch (rng() % 3) {
            case 0: text[pos] = alphabet[rng() % (sizeof alphabet - 1)]; break;
            case 1: text.erase(pos, 1); break;
            default: text.insert(pos, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
            }
            // Keep most lines well framed so that the decoders see the damage.
            if (rng() % 2)
                text = vorn_test::withChecksum(text.substr(0, text.find('*')));
        }
        nmeaParser_t& parser = parsers[round % 3];
        // 500 leaves 2 when divided by 3, so the parsers take this step in the order 0, 2, 1.
        if (round % 500 == 0)
            parser.setTimestamp(parser.timestamp() + 1.0);
        msg_list_t out;
        vorn_test::feedLine(parser, text, out);
        records += out.size();
    }
    // Without this, the test would also pass if the decoders turned every line away.
    EXPECT_GT(records, 10000u);
}
