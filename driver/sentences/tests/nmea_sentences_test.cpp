/*
 * Checks the message classes that read values out of a framed NMEA sentence, and the set that
 * joins GSV sentences into one satellite list. A body is framed into an nmeaFormat_t, the factory
 * picks a message class by its type, and the decoders of that class turn fields into metric units,
 * radians or dates, answering false for a missing or unreadable field. The message refers to the
 * format and does not copy it, so the tests keep a named format alive next to the message.
 */
#include "vorn-decode/gsv_set.h"
#include "vorn-decode/nmea_sentences.h"
#include "sentence_helper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vorn;
using vorn_test::framed;

namespace {
using vorn_test::deg;

// The caller owns the result. A sentence that makes another class than T gives null, and the
// message is deleted here, since the failed cast would otherwise lose the last pointer to it.
template <typename T>
std::unique_ptr<T> make(const nmeaFormat_t& f)
{
    nmeaMsg_t* msg = nmeaMsg_t::create(f);
    T* typed = dynamic_cast<T*>(msg);
    if (!typed)
        delete msg;
    return std::unique_ptr<T>(typed);
}
} // namespace

TEST(SentenceFactory, ClassesByType)
{
    // Null has three causes here: a format with no sentence, a type that is known but has no
    // message class, as ALM and VDM, and an address that is not known at all.
    EXPECT_EQ(nmeaMsg_t::create(nmeaFormat_t()), nullptr);
    EXPECT_EQ(nmeaMsg_t::create(framed("$GPALM,1")), nullptr);
    EXPECT_EQ(nmeaMsg_t::create(framed("!AIVDM,1")), nullptr);
    EXPECT_EQ(nmeaMsg_t::create(framed("$GPXYZ,1")), nullptr);

    const nmeaFormat_t gga = framed("$GPGGA,1");
    auto g = make<ggaMsg_t>(gga);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->capabilities(), 2);
    const nmeaFormat_t rmc = framed("$GPRMC,1");
    auto r = make<rmcMsg_t>(rmc);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->capabilities(), 3);

    const char* bodies[] = {"$SDDBT", "$SDDPT", "$GPDTM", "$GPGBS", "$GPGLL", "$GPGSA", "$GPGST", "$GPGSV",
        "$HEHDT", "$WIMWD", "$WIMWV", "$HEROT", "$HETHS", "$GPVTG", "$GPZDA", "$PNCTGGA", "$PNCTGST", "$PNCTMDE",
        "$PSIMLBP", "$PSIMSSB", "$PTPSR"};
    for (const char* body : bodies) {
        const nmeaFormat_t f = framed(body);
        std::unique_ptr<nmeaMsg_t> msg(nmeaMsg_t::create(f));
        ASSERT_TRUE(msg) << body;
        EXPECT_EQ(msg->type(), f.type()) << body;
        // Compares addresses: the message holds on to the caller's format, so the format has to
        // outlive it.
        EXPECT_EQ(&msg->format(), &f);
    }
}

TEST(SentenceBase, FieldHelpers)
{
    const nmeaFormat_t f = framed("$GPGGA,a,b,a,c");
    auto msg = make<ggaMsg_t>(f);
    ASSERT_TRUE(msg);
    // Fields 1 to 4 are a, b, a and c. The second argument of findField is the index to start
    // from, and 0xFFFFFFFF means not found. getFields takes a first index and a count that is cut
    // at the end of the sentence, so 3 and 9 give a and c.
    EXPECT_EQ(msg->findField("a", 0), 1u);
    EXPECT_EQ(msg->findField("a", 2), 3u);
    EXPECT_EQ(msg->findField("x", 0), 0xFFFFFFFFu);
    EXPECT_EQ(msg->getFields(2, 2), (std::vector<std::string> {"b", "a"}));
    EXPECT_EQ(msg->getFields(3, 9), (std::vector<std::string> {"a", "c"}));
    EXPECT_EQ(msg->getFields(1).size(), 4u);
    EXPECT_TRUE(msg->getFields(5).empty());
    EXPECT_EQ(msg->addressField()->toString(), "$GPGGA");
}

TEST(Sentences, GgaReadsEveryField)
{
    const nmeaFormat_t f = framed("$GPGGA,123519.25,4807.038,N,01131.000,W,4,08,0.9,545.4,M,46.9,M,1.5,0123");
    auto gga = make<ggaMsg_t>(f);
    ASSERT_TRUE(gga);
    timeOfDay_t t;
    ASSERT_TRUE(gga->decodeTimeOfDay(t));
    EXPECT_EQ(t.hour, 12u);
    EXPECT_DOUBLE_EQ(t.second, 19.25);
    double v = 0;
    unsigned u = 0;
    ASSERT_TRUE(gga->decodeLatitude(v));
    EXPECT_NEAR(v, (48 + 7.038 / 60) * deg, 1e-12);
    ASSERT_TRUE(gga->decodeLongitude(v));
    EXPECT_NEAR(v, -(11 + 31.0 / 60) * deg, 1e-12);
    ASSERT_TRUE(gga->decodeQuality(u));
    EXPECT_EQ(u, 4u);
    ASSERT_TRUE(gga->decodeSatCount(u));
    EXPECT_EQ(u, 8u);
    ASSERT_TRUE(gga->decodeHdop(v));
    EXPECT_DOUBLE_EQ(v, 0.9);
    ASSERT_TRUE(gga->decodeGeoidalHeight(v));
    EXPECT_DOUBLE_EQ(v, 545.4);
    ASSERT_TRUE(gga->decodeGeoidalSeparation(v));
    EXPECT_DOUBLE_EQ(v, 46.9);
    ASSERT_TRUE(gga->decodeDiffAge(v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    ASSERT_TRUE(gga->decodeRefStationId(u));
    // Read in base 10: the leading zero does not make 0123 octal, which would be 83.
    EXPECT_EQ(u, 123u);

    // A short sentence: the missing fields fail, the present ones still read.
    const nmeaFormat_t shortGga = framed("$GPGGA,123519,4807.038,N");
    auto s = make<ggaMsg_t>(shortGga);
    EXPECT_TRUE(s->decodeLatitude(v));
    EXPECT_FALSE(s->decodeLongitude(v));
    EXPECT_FALSE(s->decodeRefStationId(u));
}

TEST(Sentences, RmcDatesAndUnits)
{
    const nmeaFormat_t f = framed("$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,230394,020.3,E,D");
    auto rmc = make<rmcMsg_t>(f);
    ASSERT_TRUE(rmc);
    date_t d;
    ASSERT_TRUE(rmc->decodeDate(d));
    EXPECT_EQ(d.year, currentCentury() - 100 + 94);
    EXPECT_EQ(d.month, 3u);
    EXPECT_EQ(d.day, 23u);
    double v = 0;
    char c = 0;
    ASSERT_TRUE(rmc->decodeSpeedOverGround(v));
    EXPECT_DOUBLE_EQ(v, 0.5 * 0.514444);
    ASSERT_TRUE(rmc->decodeCourseOverGround(v));
    EXPECT_DOUBLE_EQ(v, 54.7 * deg);
    ASSERT_TRUE(rmc->decodeMagneticVariation(v));
    EXPECT_DOUBLE_EQ(v, 20.3 * deg);
    ASSERT_TRUE(rmc->decodeLongitude(v));
    EXPECT_NEAR(v, -2.149990, 1e-6);
    ASSERT_TRUE(rmc->decodeValidity(c));
    EXPECT_EQ(c, 'A');
    ASSERT_TRUE(rmc->decodeFixMode(c));
    EXPECT_EQ(c, 'D');

    // 69 falls into the current century, while 94 above falls into the one before. The body also
    // ends at field 11, so the mode in field 12 is missing.
    const nmeaFormat_t f69 = framed("$GPRMC,225446,A,,,,,,,230369,,");
    EXPECT_TRUE(make<rmcMsg_t>(f69)->decodeDate(d));
    EXPECT_EQ(d.year, currentCentury() + 69);
    EXPECT_FALSE(make<rmcMsg_t>(f69)->decodeFixMode(c));
}

TEST(Sentences, DepthWindTurnAndSpeedUnits)
{
    double v = 0;
    // Feet are preferred, then metres, then fathoms. 10 feet give 3.048006 although the metres say
    // 3.0; without feet the 3.0 is taken as it stands, and 2 fathoms are 12 feet or 3.657607
    // metres.
    const nmeaFormat_t dbt = framed("$SDDBT,10.0,f,3.0,M,1.6,F");
    ASSERT_TRUE(make<dbtMsg_t>(dbt)->decodeDepth(v));
    EXPECT_NEAR(v, 3.048006, 1e-6);
    const nmeaFormat_t dbtNoFeet = framed("$SDDBT,,f,3.0,M,1.6,F");
    ASSERT_TRUE(make<dbtMsg_t>(dbtNoFeet)->decodeDepth(v));
    EXPECT_DOUBLE_EQ(v, 3.0);
    const nmeaFormat_t dbtFathoms = framed("$SDDBT,,,,,2,F");
    ASSERT_TRUE(make<dbtMsg_t>(dbtFathoms)->decodeDepth(v));
    EXPECT_NEAR(v, 3.657607, 1e-6);
    const nmeaFormat_t dbtNone = framed("$SDDBT,1,x");
    EXPECT_FALSE(make<dbtMsg_t>(dbtNone)->decodeDepth(v));

    struct mwvRow_t {
        const char* body;
        bool ok;
        double speed;
    };
    // The unit letter picks the factor to metres per second: N times 0.514444, K divided by 3.6, S
    // times 0.44704, and M as it is. An unknown letter or an empty speed fails.
    const mwvRow_t rows[] = {
        {"$WIMWV,90,R,10,N,A", true, 5.14444}, {"$WIMWV,90,R,36,K,A", true, 10.0},
        {"$WIMWV,90,R,10,S,A", true, 4.4704},  {"$WIMWV,90,R,7,M,A", true, 7.0},
        {"$WIMWV,90,R,10,X,A", false, 0},      {"$WIMWV,90,R,,N,A", false, 0},
    };
    for (const mwvRow_t& row : rows) {
        const nmeaFormat_t f = framed(row.body);
        EXPECT_EQ(make<mwvMsg_t>(f)->decodeWindSpeed(v), row.ok) << row.body;
        if (row.ok) {
            EXPECT_NEAR(v, row.speed, 1e-9) << row.body;
        }
    }

    // Degrees per minute become radians per second: 60 is one degree a second, or 0.0174533.
    const nmeaFormat_t rot = framed("$HEROT,60.0,A");
    ASSERT_TRUE(make<rotMsg_t>(rot)->decodeRateOfTurn(v));
    EXPECT_NEAR(v, 0.0174533, 1e-7);

    const nmeaFormat_t mwd = framed("$WIMWD,270,T,268,M,,N,5.5,M");
    auto m = make<mwdMsg_t>(mwd);
    ASSERT_TRUE(m->decodeWindSpeed(v));
    EXPECT_DOUBLE_EQ(v, 5.5);
    ASSERT_TRUE(m->decodeMagneticWindDirection(v));
    EXPECT_DOUBLE_EQ(v, 268 * deg);

    // The knots are empty, so the km/h are used: 36 / 3.6 = 10. Where both are given, as in the
    // sentence below, knots win.
    const nmeaFormat_t vtg = framed("$GPVTG,054.7,T,034.4,M,,N,36.0,K");
    auto t = make<vtgMsg_t>(vtg);
    ASSERT_TRUE(t->decodeSpeedOverGround(v));
    EXPECT_NEAR(v, 10.0, 1e-12);
    EXPECT_FALSE(t->hasFixMode());
    const nmeaFormat_t vtgMode = framed("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A");
    EXPECT_TRUE(make<vtgMsg_t>(vtgMode)->hasFixMode());
    ASSERT_TRUE(make<vtgMsg_t>(vtgMode)->decodeSpeedOverGround(v));
    EXPECT_DOUBLE_EQ(v, 5.5 * 0.514444);

    // The offsets are minutes of arc signed by their letter: 0.6 S is -0.01 degrees and 1.2 E is
    // 0.02 degrees.
    const nmeaFormat_t dtm = framed("$GPDTM,W84,,0.6,S,1.2,E,3.5,W84");
    auto dt = make<dtmMsg_t>(dtm);
    ASSERT_TRUE(dt->decodeLatitudeOffset(v));
    EXPECT_DOUBLE_EQ(v, -0.6 / 60 * deg);
    ASSERT_TRUE(dt->decodeLongitudeOffset(v));
    EXPECT_DOUBLE_EQ(v, 1.2 / 60 * deg);
    std::string s;
    ASSERT_TRUE(dt->decodeLocalDatumSubdivision(s));
    EXPECT_EQ(s, "");
}

TEST(Sentences, ZdaOffsetsAndDate)
{
    struct row_t {
        const char* body;
        bool ok;
        int minutes;
    };
    // The sign of the hours covers the minutes too: -03,30 is -(3 * 60 + 30) = -210, not -150.
    // 35791393 hours and 59 minutes come to 2147483639, just below the int limit of 2147483647.
    // One hour more could reach 2147483699 and is refused even with 0 minutes.
    const row_t rows[] = {
        {"$GPZDA,201530.00,04,07,2002,-03,30", true, -210},
        {"$GPZDA,201530.00,04,07,2002,05,45", true, 345},
        {"$GPZDA,201530.00,04,07,2002,05,60", false, 0},
        {"$GPZDA,201530.00,04,07,2002,,", false, 0},
        // Hours whose minutes do not fit the result.
        {"$GPZDA,,,,,39439000,9", false, 0},
        {"$GPZDA,,,,,-39439000,9", false, 0},
        {"$GPZDA,,,,,35791394,0", false, 0},
        {"$GPZDA,,,,,35791393,59", true, 35791393 * 60 + 59},
        {"$GPZDA,,,,,-35791393,59", true, -35791393 * 60 - 59},
    };
    for (const row_t& row : rows) {
        const nmeaFormat_t f = framed(row.body);
        int out = 0;
        EXPECT_EQ(make<zdaMsg_t>(f)->decodeLocalOffset(out), row.ok) << row.body;
        if (row.ok) {
            EXPECT_EQ(out, row.minutes);
        }
    }
    const nmeaFormat_t f = framed("$GPZDA,201530.00,04,07,2002,00,00");
    date_t d;
    ASSERT_TRUE(make<zdaMsg_t>(f)->decodeDate(d));
    EXPECT_EQ(d.year, 2002u);
    EXPECT_EQ(d.month, 7u);
    EXPECT_EQ(d.day, 4u);
}

TEST(Sentences, GsaAndGsvFieldCounts)
{
    const nmeaFormat_t gsa = framed("$GPGSA,A,3,05,12,,,,,,,,,,,1.5,0.9,1.2,1");
    auto g = make<gsaMsg_t>(gsa);
    std::vector<unsigned> ids {99};
    // Ids are appended after what the vector holds, so the 99 stays, and empty places are skipped.
    ASSERT_TRUE(g->decodeSatIds(ids));
    EXPECT_EQ(ids, (std::vector<unsigned> {99, 5, 12}));
    unsigned u = 0;
    ASSERT_TRUE(g->decodeSignalId(u));
    EXPECT_EQ(u, 1u);
    const nmeaFormat_t gsaBad = framed("$GPGSA,A,3,05,x1,,,,,,,,,,,1.5,0.9,1.2");
    ids.clear();
    EXPECT_FALSE(make<gsaMsg_t>(gsaBad)->decodeSatIds(ids));
    EXPECT_EQ(ids, (std::vector<unsigned> {5}));
    // A missing place fails the call; the numbers before it stay appended.
    const struct {
        const char* body;
        std::vector<unsigned> ids;
    } shortRows[] = {
        {"$GPGSA,A,3,05,12,17", {7, 5, 12, 17}},
        {"$GPGSA,A,3,05", {7, 5}},
        {"$GPGSA,A,3,05,,,,,,,,,,", {7, 5}},
        {"$GPGSA,A,3", {7}},
        {"$GPGSA,A,3,", {7}},
    };
    // An empty place inside the sentence is skipped, but a place beyond its end fails the call. A
    // false result can therefore come with usable ids.
    for (const auto& row : shortRows) {
        const nmeaFormat_t gsaShort = framed(row.body);
        std::vector<unsigned> appended {7};
        EXPECT_FALSE(make<gsaMsg_t>(gsaShort)->decodeSatIds(appended)) << row.body;
        EXPECT_EQ(appended, row.ids) << row.body;
    }

    // Four head fields and four blocks of four make 20 fields. One field more is the signal id;
    // with two more the satellite count is refused.
    std::string body = "$GPGSV,1,1,04";
    for (int i = 0; i < 4; ++i)
        body += ",01,10,200,40";
    struct row_t {
        std::string body;
        bool ok;
        unsigned count;
        bool signal;
    };
    const row_t rows[] = {
        {body, true, 4, false}, {body + ",1", true, 4, true}, {body + ",1,2", false, 0, false},
        {"$GPGSV,1,1", false, 0, false},
    };
    for (const row_t& row : rows) {
        const nmeaFormat_t f = framed(row.body);
        auto gsv = make<gsvMsg_t>(f);
        EXPECT_EQ(gsv->decodeSatCount(u), row.ok) << row.body;
        if (row.ok) {
            EXPECT_EQ(u, row.count);
        }
        EXPECT_EQ(gsv->decodeSignalId(u), row.signal) << row.body;
    }
}

namespace {
// The head gives the number of sentences in the group, the place of this one and the satellites in
// all. A block is id, elevation, azimuth and SNR.
std::string gsvBody(unsigned count, unsigned number, unsigned total, const std::vector<std::string>& blocks)
{
    std::string body = "$GPGSV," + std::to_string(count) + "," + std::to_string(number) + "," + std::to_string(total);
    for (const std::string& b : blocks)
        body += "," + b;
    return body;
}

// Format and message are gone on return, so the set has to keep its own values.
bool addTo(gsvSet_t& set, const std::string& body)
{
    const nmeaFormat_t f = framed(body);
    gsvMsg_t msg(f);
    return set.decode(msg);
}
} // namespace

TEST(GsvSet, AssemblesGroupsAndRejectsGaps)
{
    gsvSet_t set;
    EXPECT_FALSE(addTo(set, gsvBody(2, 2, 7, {"01,10,10,30"})));
    EXPECT_FALSE(set.isComplete());

    ASSERT_TRUE(addTo(set, gsvBody(2, 1, 7, {"01,10,10,30", "02,20,20,", "03,30,30,35", "04,40,40,36"})));
    EXPECT_FALSE(set.isComplete());
    // Out of sequence and mismatched sentences leave the group as it was.
    EXPECT_FALSE(addTo(set, gsvBody(2, 3, 7, {"09,10,10,30"})));
    EXPECT_FALSE(addTo(set, gsvBody(3, 2, 7, {"09,10,10,30"})));
    EXPECT_FALSE(addTo(set, gsvBody(2, 2, 8, {"09,10,10,30"})));
    EXPECT_EQ(set.sats().size(), 4u);
    ASSERT_TRUE(addTo(set, gsvBody(2, 2, 7, {"05,50,50,30", "06,60,60,30", "07,70,359,30"})));
    EXPECT_TRUE(set.isComplete());
    ASSERT_EQ(set.sats().size(), 7u);
    // Satellites are looked up by id. Number 2 came with an empty SNR: it is kept and counted, and
    // just its SNR is marked unusable.
    EXPECT_FALSE(set.sats().at(2).snrValid);
    EXPECT_TRUE(set.sats().at(3).snrValid);
    EXPECT_DOUBLE_EQ(set.sats().at(3).snr, 35.0);
    EXPECT_DOUBLE_EQ(set.sats().at(7).azimuth, 359 * deg);

    // An elevation of 95 degrees leaves the satellite out, and the group incomplete.
    ASSERT_TRUE(addTo(set, gsvBody(1, 1, 2, {"01,95,10,30", "02,20,20,30"})));
    // Sentence 1 began a new group, so the seven earlier satellites are gone. decode answered true
    // although one satellite was left out, so isComplete has to be asked: it sees 1 of 2.
    EXPECT_EQ(set.sats().size(), 1u);
    EXPECT_FALSE(set.isComplete());

    set.resetState();
    EXPECT_TRUE(set.sats().empty());
    EXPECT_FALSE(set.isComplete());
}
