// Bounded random-input test: mutated and random lines through every reader of
// the sentence library. Inputs live in exact-size heap buffers so that the
// sanitizer build catches any read past their end.

#include "vorn-decode/ats_ascii.h"
#include "vorn-decode/gsv_set.h"
#include "vorn-decode/ntrip.h"
#include "vorn-decode/proprietary.h"
#include "vorn-decode/tss1.h"
#include "sentence_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using namespace vorn;

namespace {

const char* const seeds[] = {
    "$GPGGA,123519.25,4807.038,N,01131.000,W,4,08,0.9,545.4,M,46.9,M,1.5,0123",
    "$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E,D",
    "$GPGSV,2,1,07,01,10,10,30,02,20,20,,03,30,30,35,04,40,40,36",
    "$GPGSA,A,3,05,12,,,,,,,,,,,1.5,0.9,1.2,1",
    "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A",
    "$GPZDA,201530.00,04,07,2002,-03,30",
    "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031",
    "$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972",
    "$GPGLL,4916.45,N,12311.12,W,225444,A,A",
    "$GPDTM,W84,,0.6,S,1.2,E,3.5,W84",
    "$SDDBT,10.0,f,3.0,M,1.6,F",
    "$SDDPT,3.4,0.5",
    "$HEHDT,8.0,T",
    "$HETHS,8.0,A",
    "$HEROT,60.0,A",
    "$WIMWD,270,T,268,M,10,N,5.5,M",
    "$WIMWV,90,R,10,N,A",
    "$PNCTGGA,101010,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,305",
    "$PNCTGST,101010,1.0,2.0,1.5,45,0.1,0.2,0.3,1",
    "$PNCTMDE,101010,12,2,3.5,0.8,0.1,0.2,0.3",
    "$PSIMLBP,101010,,Ve,A,C,3,4,20,1,1,0,0.3",
    "$PSIMSSB,101010.5,B07,A,,P,H,F,10,20,12.5,0.5,I,1,2",
    "$PTPSR,VHD,101010.5,A,1,90,2.5,10.2,0.1,90,90,8,6,0,5,1",
};

const char alphabet[] = "$!*,.-+0123456789ABCDEFNSWEMKTVfx \r\n:;";

std::string mutate(std::string text, std::mt19937& rng)
{
    std::uniform_int_distribution<int> ops(0, 3);
    std::uniform_int_distribution<int> chars(0, sizeof alphabet - 2);
    const int count = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < count; ++i) {
        const std::size_t pos = text.empty() ? 0 : rng() % text.size();
        switch (ops(rng)) {
        case 0:
            if (!text.empty())
                text[pos] = alphabet[chars(rng)];
            break;
        case 1:
            text.insert(pos, 1, alphabet[chars(rng)]);
            break;
        case 2:
            if (!text.empty())
                text.erase(pos, 1 + rng() % 5);
            break;
        default:
            text = text.substr(0, pos);
            break;
        }
    }
    return text;
}


void exerciseFields(const nmeaFormat_t& f)
{
    for (unsigned i = 0; i < f.fieldCount(); ++i) {
        const nmeaField_t* field = f.field(i);
        double d;
        unsigned u;
        int n;
        char c;
        timeOfDay_t t;
        date_t dt;
        field->decodeLatitude(d);
        field->decodeLongitude(d);
        field->decodeAsRadians(d);
        field->decodeNS(d);
        field->decodeEW(d);
        field->decode(u, 16);
        field->decode(n, 10);
        field->decode(c);
        field->decodeHHMMSS(t);
        field->decodeDDMMYY(dt, 70);
        field->decodeIpv4Address(u);
    }
}

void exerciseMsg(const nmeaMsg_t& msg, gsvSet_t& gsvSet)
{
    double d;
    unsigned u;
    char c;
    std::string s;
    date_t dt;
    timeOfDay_t t;
    msg.capabilities();
    msg.decodeDate(dt);
    msg.decodeTimeOfDay(t);
    msg.getFields(0);
    if (auto m = dynamic_cast<const ggaMsgBase_t*>(&msg)) {
        m->decodeLatitude(d); m->decodeLongitude(d); m->decodeQuality(u); m->decodeSatCount(u);
        m->decodeHdop(d); m->decodeGeoidalHeight(d); m->decodeGeoidalSeparation(d); m->decodeDiffAge(d);
        m->decodeRefStationId(u);
    } else if (auto m = dynamic_cast<const rmcMsg_t*>(&msg)) {
        m->decodeValidity(c); m->decodeLatitude(d); m->decodeLongitude(d); m->decodeSpeedOverGround(d);
        m->decodeCourseOverGround(d); m->decodeMagneticVariation(d); m->decodeFixMode(c);
    } else if (auto m = dynamic_cast<const gsvMsg_t*>(&msg)) {
        m->decodeSatCount(u);
        for (unsigned i = 0; i < 6; ++i) {
            m->decodeSatPrn(i, u); m->decodeSatElevation(i, d); m->decodeSatAzimuth(i, d); m->decodeSatSnr(i, d);
        }
        m->decodeSignalId(u);
        gsvSet.decode(*m);
        gsvSet.isComplete();
    } else if (auto m = dynamic_cast<const gsaMsg_t*>(&msg)) {
        std::vector<unsigned> ids;
        m->decodeSatIds(ids); m->decodeManualMode(c); m->decodeFixMode(u); m->decodePdop(d); m->decodeSignalId(u);
    } else if (auto m = dynamic_cast<const vtgMsg_t*>(&msg)) {
        m->decodeSpeedOverGround(d); m->decodeTrueCourseOverGround(d); m->hasFixMode(); m->decodeFixMode(c);
    } else if (auto m = dynamic_cast<const zdaMsg_t*>(&msg)) {
        int n;
        m->decodeLocalOffset(n);
    } else if (auto m = dynamic_cast<const dbtMsg_t*>(&msg)) {
        m->decodeDepth(d);
    } else if (auto m = dynamic_cast<const dtmMsg_t*>(&msg)) {
        m->decodeLatitudeOffset(d); m->decodeLongitudeOffset(d); m->decodeLocalDatum(s); m->decodeAltitudeOffset(d);
    } else if (auto m = dynamic_cast<const mwdMsg_t*>(&msg)) {
        m->decodeWindSpeed(d); m->decodeTrueWindDirection(d);
    } else if (auto m = dynamic_cast<const mwvMsg_t*>(&msg)) {
        m->decodeWindSpeed(d); m->decodeWindDirection(d); m->decodeReference(c); m->decodeValidity(c);
    } else if (auto m = dynamic_cast<const rotMsg_t*>(&msg)) {
        m->decodeRateOfTurn(d);
    } else if (auto m = dynamic_cast<const psimSsbMsg_t*>(&msg)) {
        m->decodeBeaconNumber(u);
        const psimSsbMsg_t::coords_t coords(*m);
        coords.decodeRange(d); coords.decodeBearing(d); coords.decodeNorthOffset(d); coords.decodeLatitude(d);
        const psimSsbMsg_t::addInfo_t info(*m);
        info.decodeDepth(d); info.decodeRoll(d); info.decodePitch(d);
    } else if (auto m = dynamic_cast<const psimLbpMsg_t*>(&msg)) {
        const psimLbpMsg_t::coords_t coords(*m);
        coords.decodeNorthOffset(d); coords.decodeEastOffset(d); coords.decodeLatitude(d); coords.decodeUtmEasting(d);
    } else if (auto m = dynamic_cast<const ptpsrMsg_t*>(&msg)) {
        unsigned short n;
        m->decodeSentenceFormatter(s); m->decodeHeading(d); m->decodeAzimuthOffset(d); m->decodeNumOtherSatellites(n);
    } else if (auto m = dynamic_cast<const pnctGstMsg_t*>(&msg)) {
        m->decodeFtest(u); m->decodeOrientation(d);
    } else if (auto m = dynamic_cast<const pnctMdeMsg_t*>(&msg)) {
        m->decodePrn(u); m->decodeAltitudeError(d);
    }
}

} // namespace

TEST(RandomInput, SentencesFramingAndClasses)
{
    std::mt19937 rng(20261213);
    nmeaFormat_t format;
    gsvSet_t gsvSet;
    unsigned valid = 0;
    for (int round = 0; round < 60000; ++round) {
        std::string text = vorn_test::withChecksum(seeds[round % (sizeof seeds / sizeof seeds[0])]);
        if (round % 3 != 0)
            text = mutate(text, rng);
        const std::vector<char> buffer(text.begin(), text.end());
        const std::unique_ptr<char[]> exact(new char[buffer.size() + (buffer.empty() ? 1 : 0)]);
        std::copy(buffer.begin(), buffer.end(), exact.get());
        if (format.init(exact.get(), static_cast<unsigned>(buffer.size())))
            ++valid;
        exerciseFields(format);
        std::unique_ptr<nmeaMsg_t> msg(nmeaMsg_t::create(format));
        if (msg)
            exerciseMsg(*msg, gsvSet);
    }
    EXPECT_GT(valid, 20000u);
}

TEST(RandomInput, FixedRecords)
{
    std::mt19937 rng(7);
    const std::string tss = ":09FFF0 -0123U 0450 -0005\r\n";
    const std::string ats = "12 MAR 24 10:20:30:500 B:3 X:-12.5 Y:4 H:90 SQ:2 AP:1 CD:9*4F\r\n";
    const std::string str = "STR;MP1;Src;RTCM 3;1004(1);2;GPS;NET;DEU;50.10;8.60;1;0;gen;none;B;N;9600;x\r\n";
    for (int round = 0; round < 20000; ++round) {
        for (const std::string* seed : {&tss, &ats, &str}) {
            const std::string text = mutate(*seed, rng);
            const std::unique_ptr<char[]> exact(new char[text.empty() ? 1 : text.size()]);
            std::copy(text.begin(), text.end(), exact.get());
            const unsigned length = static_cast<unsigned>(text.size());
            double d;
            unsigned u;
            std::string s;
            if (seed == &tss) {
                const tss1Msg_t m(exact.get(), length);
                tss1Msg_t::status_t st;
                m.getRoll(d); m.getPitch(d); m.getHeave(d); m.getStatus(st);
            } else if (seed == &ats) {
                const atsAsciiMsg_t m(exact.get(), length);
                date_t dt;
                timeOfDay_t t;
                m.decodeDate(dt); m.decodeTimeOfDay(t); m.decodeBeaconNumber(u); m.decodeCurrentFlowDirection(d);
            } else {
                unsigned l = length;
                decodeNtripRecordType(exact.get(), l);
                EXPECT_LE(l, length);
                ntripStreamDecoder_t n;
                n.init(exact.get(), length);
                float f;
                ntripAuthType_t a;
                n.decodeLatitude(f); n.decodeAuthType(a); n.decodeMisc(s); n.decodeBitrate(u);
            }
        }
        // Builder with random values: a record is either exactly 27 bytes or empty.
        tss1MsgBuilder_t b;
        std::uniform_real_distribution<double> wide(-300.0, 300.0);
        b.setRoll(wide(rng)); b.setPitch(wide(rng) / 100); b.setHeave(wide(rng) / 2);
        b.setHorizontalAcceleration(wide(rng) / 20); b.setVerticalAcceleration(wide(rng) / 10);
        b.setStatus(static_cast<tss1Msg_t::status_t>(rng() % 8));
        const std::string record = b.build();
        EXPECT_TRUE(record.empty() || record.size() == 27u);
    }
}
