// Reply sentences: the root factory, the family factories and every reply
// class's accessors, from sentences as the receiver sends them.

#include "hemisphere/jatt_msgs.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/jflash_msgs.h"
#include "hemisphere/jlbeam_msgs.h"
#include "hemisphere/jnmea_msgs.h"
#include "hemisphere/jrtcm3_msgs.h"
#include "hemisphere/jrtk_msgs.h"
#include "hemisphere/jshow_msgs.h"
#include "hemisphere/psat_msgs.h"
#include "hemisphere/simple_replies.h"
#include "hemisphere_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace hemisphere;
using hemisphere_test::sentence;

namespace {

std::string replyText(const std::string& s) { return s; }
std::string replyText(bool b) { return b ? "1" : "0"; }
std::string replyText(const vorn::timeOfDay_t& t)
{
    std::ostringstream os;
    os << t.hour << ":" << t.minute << ":" << t.second;
    return os.str();
}
template <typename T> std::string replyText(const T& v)
{
    std::ostringstream os;
    os.precision(6);
    os << v;
    return os.str();
}
std::string join(const std::vector<std::string>& v)
{
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + v[i];
    return out;
}

// One accessor's result as text: "-" when it fails, "<class>" for a reply
// of another class.
template <typename C, typename B, typename T>
std::string show(const commandMsg_t& m, bool (B::*accessor)(T&) const)
{
    const C* c = dynamic_cast<const C*>(&m);
    if (!c)
        return "<class>";
    T out{};
    return (c->*accessor)(out) ? replyText(out) : "-";
}

template <typename C, typename B, typename T>
std::string showAt(const commandMsg_t& m, bool (B::*accessor)(unsigned, T&) const, unsigned index)
{
    const C* c = dynamic_cast<const C*>(&m);
    if (!c)
        return "<class>";
    T out{};
    return (c->*accessor)(index, out) ? replyText(out) : "-";
}

template <typename C> const C& as(const commandMsg_t& m)
{
    const C* c = dynamic_cast<const C*>(&m);
    if (!c)
        throw std::runtime_error("wrong reply class");
    return *c;
}

#define S(C, fn) show<C>(m, &C::fn)
#define SAT(C, fn, i) showAt<C>(m, &C::fn, i)

struct reply_row_t {
    std::string line;   // the sentence without its line end
    int kind;           // 0: no reply
    std::function<std::string(const commandMsg_t&)> read;
    std::string expected;
};

void runReplyRows(const std::vector<reply_row_t>& rows)
{
    for (const reply_row_t& row : rows) {
        const std::string s = sentence(row.line, false);
        const vorn::nmeaFormat_t format(s.data(), static_cast<unsigned>(s.size()));
        ASSERT_TRUE(format.isValid()) << row.line;
        std::unique_ptr<commandMsg_t> msg(commandMsgFactory_t::instance()->createMsg(format));
        if (row.kind == 0) {
            EXPECT_EQ(msg, nullptr) << row.line;
            continue;
        }
        ASSERT_NE(msg, nullptr) << row.line;
        EXPECT_EQ(msg->commandMsgType(), row.kind) << row.line;
        if (row.read) {
            EXPECT_EQ(row.read(*msg), row.expected) << row.line;
        }
    }
}

} // namespace

TEST(Replies, RootFactory)
{
    auto* factory = commandMsgFactory_t::instance();
    EXPECT_EQ(factory, commandMsgFactory_t::instance());

    // A sentence whose checksum failed is not valid: no reply, even for a known address.
    const std::string bad = "$>JMODE,SURETRACK*00\r\n";
    const vorn::nmeaFormat_t badFormat(bad.data(), static_cast<unsigned>(bad.size()));
    EXPECT_EQ(factory->createMsg(badFormat), nullptr);
    EXPECT_EQ(factory->createMsg(vorn::nmeaFormat_t()), nullptr);

    // With a checksum the reply is read the same.
    const std::string good = sentence("$>JMODE,SURETRACK,YES");
    const vorn::nmeaFormat_t goodFormat(good.data(), static_cast<unsigned>(good.size()));
    std::unique_ptr<commandMsg_t> msg(factory->createMsg(goodFormat));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->commandMsgType(), typeJmode);
    EXPECT_EQ(msg->capabilities(), 0);
    vorn::timeOfDay_t t;
    EXPECT_FALSE(msg->decodeTimeOfDay(t));

    // Addresses match exactly: one cut short, run on, in other case or
    // without its '>' is no reply; nor is a family's unknown first word.
    runReplyRows({
        {"$>JMOD,SURETRACK,YES", 0, nullptr, ""},
        {"$>JMODES,SURETRACK,YES", 0, nullptr, ""},
        {"$>jmode,SURETRACK,YES", 0, nullptr, ""},
        {"$JMODE,SURETRACK,YES", 0, nullptr, ""},
        {"$>J,X", 0, nullptr, ""},
        {"$>,X", 0, nullptr, ""},
        {"$>JSHOW,THISPOR,PORTA", 0, nullptr, ""},
        {"$>JSHOW,thisport,PORTA", 0, nullptr, ""},
        {"$>JSHOW,THISPORTS,PORTA", 0, nullptr, ""},
        {"$>JSHOW,THISPORT,PORTA", typeJshowThisPort, nullptr, ""},
        {"$>JT,10", typeJt, nullptr, ""},
        {"$>JI,1,2", typeJi, nullptr, ""},
    });
}

TEST(Replies, SharedDecoders)
{
    const std::string s = sentence("$>JMODE,x", false);
    const vorn::nmeaFormat_t format(s.data(), static_cast<unsigned>(s.size()));
    const jmodeMsg_t m(format);
    const struct { const char* field; bool yesNoOk, yesNo, oneZeroOk, oneZero; } rows[] = {
        {"YES", true, true, false, false},
        {"NO", true, false, false, false},
        {"yes", false, false, false, false},
        {"1", false, false, true, true},
        {"0", false, false, true, false},
        {"2", false, false, false, false},
        {"", false, false, false, false},
        {"1 ", false, false, false, false},
    };
    for (const auto& row : rows) {
        const vorn::nmeaField_t f(std::string(row.field));
        bool out = !row.yesNo;
        EXPECT_EQ(m.decodeYesNo(f, out), row.yesNoOk) << row.field;
        EXPECT_EQ(out, row.yesNoOk ? row.yesNo : !row.yesNo) << row.field;   // unchanged on failure
        out = !row.oneZero;
        EXPECT_EQ(m.decodeOneZero(f, out), row.oneZeroOk) << row.field;
        EXPECT_EQ(out, row.oneZeroOk ? row.oneZero : !row.oneZero) << row.field;
    }
}

TEST(Replies, SimpleReplies)
{
    runReplyRows({
        {"$>JMODE,SURETRACK,YES", 47, [](auto& m) { return S(jmodeMsg_t, decodeMode) + "|" + S(jmodeMsg_t, decodeFlag); }, "SURETRACK|1"},
        {"$>JMODE,SURETRACK,MAYBE", 47, [](auto& m) { return S(jmodeMsg_t, decodeFlag); }, "-"},
        {"$>jmode,SURETRACK", 0, {}, ""},
        {"$JMODE,SURETRACK", 0, {}, ""},
        {"$JQUERY,GUIDE,YES", 54, [](auto& m) { return S(jqueryMsg_t, decodeCommand) + "|" + S(jqueryMsg_t, decodeGuideStatus); }, "GUIDE|1"},
        {"$>JQUERY,GUIDE", 0, {}, ""},
        {"$>JPHOENIX,X,SMARTLINK,0.10", 52, [](auto& m) { return S(jphoenixMsg_t, decodeField1) + "|" + S(jphoenixMsg_t, decodeMode) + "|" + S(jphoenixMsg_t, decodeTargetAccuracy); }, "X|SMARTLINK|0.1"},
        {"$>JAIR,AUTO,NORM", 1, [](auto& m) { return S(jairMsg_t, decodeMode) + "|" + S(jairMsg_t, decodeTolerance); }, "AUTO|NORM"},
        {"$>JBAUD,,PORTA", 23, [](auto& m) { return S(jbaudMsg_t, decodeBaudRate) + "|" + S(jbaudMsg_t, decodePort); }, "-|PORTA"},
        {"$>JBAUD,19200,", 23, [](auto& m) { return S(jbaudMsg_t, decodeBaudRate) + "|" + S(jbaudMsg_t, decodePort); }, "19200|"},
        {"$>JBAUD,19200", 23, [](auto& m) { return S(jbaudMsg_t, decodePort); }, "-"},
        {"$>JDIFF,BEACON,RTCM2", 24, [](auto& m) { return S(jdiffMsg_t, decodeSource) + "|" + S(jdiffMsg_t, decodeType); }, "BEACON|RTCM2"},
        {"$>JGEO,sent=1545.5,Prn=135,LON=-97.6,AZ,used=x", 41, [](auto& m) {
             return S(jgeoMsg_t, decodeFreqRequested) + "|" + S(jgeoMsg_t, decodeFreqUsed) + "|" + S(jgeoMsg_t, decodePrn) + "|" +
                    S(jgeoMsg_t, decodeLongitude) + "|" + S(jgeoMsg_t, decodeElevation) + "|" + S(jgeoMsg_t, decodeAzimuth);
         }, "1545.5|-|135|-1.70344|-|-"},
        {"$>JGEO,EL=45,AZ=90", 41, [](auto& m) { return S(jgeoMsg_t, decodeElevation) + "|" + S(jgeoMsg_t, decodeAzimuth); }, "0.785398|1.5708"},
        {"$>JI,311,1,7,0912,x,y,3.7,42", 42, [](auto& m) {
             return S(jiMsg_t, decodeSerialNumber) + "|" + S(jiMsg_t, decodeFleetNumber) + "|" + S(jiMsg_t, decodeHardwareVersion) + "|" +
                    S(jiMsg_t, decodeProductionDateCode) + "|" + S(jiMsg_t, decodeAppSoftwareVersion) + "|" + S(jiMsg_t, decodeDspVersion);
         }, "311|1|7|0912|3.7|42"},
        {"$>JRAIM,10,5,1", 55, [](auto& m) { return S(jraimMsg_t, decodeHpr) + "|" + S(jraimMsg_t, decodeOutsideHprPercent) + "|" + S(jraimMsg_t, decodeFalseAlarmPercent); }, "10|5|1"},
        {"$>JSMOOTH,LONG900,900", 82, [](auto& m) { return S(jsmoothMsg_t, decodeConstant) + "|" + S(jsmoothMsg_t, decodeSeconds); }, "LONG900|900"},
        {"$>JSYSVER,5", 83, [](auto& m) { return S(jsysverMsg_t, decodeVersion); }, "5"},
        {"$>JT,VS1", 84, [](auto& m) { return S(jtMsg_t, decodeTypeCode); }, "VS1"},
        {"$>JTAU,COG,2.0", 85, [](auto& m) { return S(jtauMsg_t, decodeCommand) + "|" + S(jtauMsg_t, decodeInterval); }, "COG|2"},
        {"$>JVERSION,V500,1.2", 86, [](auto& m) { return S(jversionMsg_t, decodeModelName) + "|" + S(jversionMsg_t, decodeMenuVersion); }, "V500|1.2"},
        {"$>JWAASPRN,AUTO,135,138", 87, [](auto& m) {
             std::string s = replyText(as<jwaasprnMsg_t>(m).decodeAutoMode());
             for (unsigned p : as<jwaasprnMsg_t>(m).decodePrns())
                 s += "," + replyText(p);
             return s;
         }, "1,135,138"},
        {"$>JWAASPRN,135", 87, [](auto& m) { return replyText(as<jwaasprnMsg_t>(m).decodeAutoMode()); }, "0"},
        {"$>JSIGNAL,INCLUDE,L1CA,L2P", 81, [](auto& m) {
             std::vector<std::string> v;
             const bool ok = as<jsignalMsg_t>(m).decodeSignals(v);
             return S(jsignalMsg_t, decodeFilter) + "|" + replyText(ok) + "|" + join(v);
         }, "INCLUDE|1|L1CA,L2P"},
        {"$>JSIGNAL,INCLUDE", 81, [](auto& m) {
             std::vector<std::string> v{"stale"};
             const bool ok = as<jsignalMsg_t>(m).decodeSignals(v);
             return replyText(ok) + "|" + join(v);
         }, "0|"},
    });
}

TEST(Replies, ExcludedSatellites)
{
    auto excluded = [](const commandMsg_t& m) {
        std::string s;
        for (const auto& entry : as<jprnMsg_t>(m).decodeExcluded()) {
            s += (entry.first == jprnMsg_t::constelGps ? "GPS:" : "GLO:");
            for (unsigned p : entry.second)
                s += replyText(p) + " ";
            s += ";";
        }
        return s;
    };
    runReplyRows({
        {"$>JPRN,EXCLUDE,GPS,3,17,GLO,NONE", 53, excluded, "GPS:3 17 ;GLO:;"},
        {"$>JPRN,INCLUDE,GPS,3", 53, excluded, ""},
        {"$>JPRN,EXCLUDE,GPS,3,GPS,5,x,GLO,2", 53, excluded, "GPS:5 ;GLO:2 ;"},
        {"$>JPRN", 53, excluded, ""},
    });
}

TEST(Replies, Rd1StatusLine)
{
    runReplyRows({
        {"$RD1,1.5,2250,1545.5,1,12-345,200,0.5,300,1F,A0,2,1A2B3C4", 93, [](auto& m) {
             const rd1Msg_t& r = as<rd1Msg_t>(m);
             unsigned b1 = 0, b2 = 0;
             const rd1Msg_t::bers_t bers = r.decodeBers();
             const rd1Msg_t::navcon_t n = r.decodeNavcon();
             return S(rd1Msg_t, decodeGpsWeekSeconds) + "|" + S(rd1Msg_t, decodeGpsWeek) + "|" + S(rd1Msg_t, decodeFrequency) + "|" +
                    S(rd1Msg_t, decodeDspLock) + "|" + (bers.ber1(b1) ? replyText(b1) : "-") + "|" + (bers.ber2(b2) ? replyText(b2) : "-") + "|" +
                    S(rd1Msg_t, decodeAgc) + "|" + S(rd1Msg_t, decodeDds) + "|" + S(rd1Msg_t, decodeDoppler) + "|" +
                    S(rd1Msg_t, decodeDspStatus) + "|" + S(rd1Msg_t, decodeArmStatus) + "|" + S(rd1Msg_t, decodeDiffStatus) + "|" +
                    replyText(n.isValid()) + ":" + replyText(n.satTrackCount()) + "," + replyText(n.satEphemerisCount()) + "," +
                    replyText(n.satHealthyCount()) + "," + replyText(n.satGoodCount()) + "," + replyText(n.satUnmaskedCount()) + "," +
                    replyText(n.satDiffCount()) + "," + replyText(n.satNoDiffCount());
         }, "1.5|2250|1545.5|1|12|345|200|0.5|300|31|160|2|1:4,12,3,11,2,10,1"},
        {"$RD1,1.5,2250,1545.5,1,12", 93, [](auto& m) {
             unsigned b = 0;
             const rd1Msg_t::bers_t bers = as<rd1Msg_t>(m).decodeBers();
             return replyText(bers.ber1(b)) + replyText(bers.ber2(b)) + replyText(as<rd1Msg_t>(m).decodeNavcon().isValid());
         }, "000"},
        {"$RD1,1.5,2250,1545.5,1,x-7,1,1,1,1,1,2,ZZ", 93, [](auto& m) {
             unsigned b = 0;
             const rd1Msg_t::bers_t bers = as<rd1Msg_t>(m).decodeBers();
             const bool ok1 = bers.ber1(b);
             const bool ok2 = bers.ber2(b);
             return replyText(ok1) + replyText(ok2) + replyText(b) + replyText(as<rd1Msg_t>(m).decodeNavcon().isValid());
         }, "0170"},
        // the BERs split at the first '-': an empty side or a second '-' reads nothing
        {"$RD1,1.5,2250,1545.5,1,12-", 93, [](auto& m) {
             unsigned b = 0;
             const rd1Msg_t::bers_t bers = as<rd1Msg_t>(m).decodeBers();
             const bool ok1 = bers.ber1(b);
             const bool ok2 = bers.ber2(b);
             return replyText(ok1) + replyText(b) + replyText(ok2);
         }, "1120"},
        {"$RD1,1.5,2250,1545.5,1,-7-8", 93, [](auto& m) {
             unsigned b = 0;
             const rd1Msg_t::bers_t bers = as<rd1Msg_t>(m).decodeBers();
             return replyText(bers.ber1(b)) + replyText(bers.ber2(b)) + replyText(b);
         }, "000"},
    });
}

TEST(Replies, AttitudeFamily)
{
    const struct { const char* word; int kind; } kinds[] = {
        {"COGTAU", 3}, {"CSEP", 4}, {"EXACT", 5}, {"FLIPBRD", 6}, {"GYROAID", 7}, {"HBIAS", 8}, {"HIGHMP", 9},
        {"HRTAU", 10}, {"HTAU", 11}, {"LEVEL", 12}, {"MSEP", 13}, {"MOVEBAS", 14}, {"NEGTILT", 15}, {"NMEAHE", 16},
        {"PBIAS", 17}, {"PTAU", 18}, {"ROLL", 19}, {"SPDTAU", 21}, {"TILTAID", 22},
        {"SEARCH", 0}, {"TILTCAL", 0}, {"htau", 0}, {"FOO", 0},
    };
    std::vector<reply_row_t> rows;
    for (const auto& k : kinds)
        rows.push_back({std::string("$>JATT,") + k.word + ",1", k.kind, {}, ""});
    runReplyRows(rows);
    EXPECT_EQ(jattMsgFactory_t::instance(), jattMsgFactory_t::instance());

    runReplyRows({
        {"$>JATT", 0, {}, ""},
        {"$>JATT,HTAU,2.5", 11, [](auto& m) { return S(jattHTauMsg_t, decodeSmoothingInterval) + "|" + S(jattMsg_t, decodeCommand); }, "2.5|HTAU"},
        {"$>JATT,HBIAS,90", 8, [](auto& m) { return S(jattHBiasMsg_t, decodeAngleBias); }, "1.5708"},
        {"$>JATT,PBIAS,-45,extra", 17, [](auto& m) { return S(jattPBiasMsg_t, decodeAngleBias); }, "-0.785398"},
        {"$>JATT,GYROAID,YES", 7, [](auto& m) { return S(jattGyroAidMsg_t, decodeFlag); }, "1"},
        {"$>JATT,GYROAID,NO", 7, [](auto& m) { return S(jattGyroAidMsg_t, decodeFlag); }, "0"},
        {"$>JATT,GYROAID,yes", 7, [](auto& m) { return S(jattGyroAidMsg_t, decodeFlag); }, "-"},
        {"$>JATT,ROLL", 19, [](auto& m) { return S(jattRollMsg_t, decodeFlag); }, "-"},
        {"$>JATT,MSEP,0.5x", 13, [](auto& m) { return S(jattMsepMsg_t, decodeAntennaSeparation); }, "-"},
        {"$>JATT,MSEP,0.5 ", 13, [](auto& m) { return S(jattMsepMsg_t, decodeAntennaSeparation); }, "-"},
        {"$>JATT,MSEP,", 13, [](auto& m) { return S(jattMsepMsg_t, decodeAntennaSeparation); }, "-"},
        {"$>JATT,MSEP", 13, [](auto& m) { return S(jattMsepMsg_t, decodeAntennaSeparation); }, "-"},
        {"$>JATT,CSEP, 0.5", 4, [](auto& m) { return S(jattCsepMsg_t, decodeAntennaSeparation); }, "0.5"},
        {"$>JATT,SPDTAU,3", 21, [](auto& m) { return S(jattSpdTauMsg_t, decodeSmoothingInterval); }, "3"},
    });
}

TEST(Replies, DifferentialFamily)
{
    auto types = [](const commandMsg_t& m) { return join(as<jdiffxTypesMsg_t>(m).decodeTypes()); };
    runReplyRows({
        {"$>JDIFFX,AVAILABLE,RTCM3,CMR,ROX", 28, types, "RTCM3,CMR,ROX"},
        {"$>JDIFFX,AVAILABLE", 28, types, ""},
        {"$>JDIFFX,INCLUDE,RTCM3,", 29, types, "RTCM3,"},   // a final comma ends an empty field
        {"$>JDIFFX,EXCLUDE,,CMR", 30, types, ",CMR"},
        {"$>JDIFFX,SOURCE,LBAND", 26, [](auto& m) { return S(jdiffxSourceMsg_t, decodeSource); }, "LBAND"},
        {"$>JDIFFX,SOURCE", 26, [](auto& m) { return S(jdiffxSourceMsg_t, decodeSource); }, "-"},
        {"$>JDIFFX,TYPE,ATLAS", 27, [](auto& m) { return S(jdiffxTypeMsg_t, decodeType); }, "ATLAS"},
        {"$>JDIFFX,GNSSOUT,GPS,YES", 31, [](auto& m) {
             return S(jdiffxGnssOutMsg_t, decodeEnabled) + "|" + S(jdiffxGnssOutMsg_t, decodeSingleConstellation) + "|" +
                    join(as<jdiffxGnssOutMsg_t>(m).decodeAllConstellations());
         }, "1|GPS|GPS,YES"},
        {"$>JDIFFX,GNSSOUT,GPS,GLONASS", 31, [](auto& m) {
             return S(jdiffxGnssOutMsg_t, decodeEnabled) + "|" + join(as<jdiffxGnssOutMsg_t>(m).decodeAllConstellations());
         }, "-|GPS,GLONASS"},
        {"$>JDIFFX,GNSSOUT,GPS", 31, [](auto& m) {
             return S(jdiffxGnssOutMsg_t, decodeEnabled) + "|" + join(as<jdiffxGnssOutMsg_t>(m).decodeAllConstellations());
         }, "-|GPS"},
        {"$>JDIFFX,source,LBAND", 0, {}, ""},
        {"$>JDIFFX,FOO", 0, {}, ""},
        {"$>JDIFFX", 0, {}, ""},
    });
}

TEST(Replies, FlashDriveFamily)
{
    auto name = [](const commandMsg_t& m) { return S(jflashFilenameMsg_t, decodeOpenFilename); };
    auto space = [](const commandMsg_t& m) { return S(jflashFreeSpaceMsg_t, decodeFreeSpace); };
    runReplyRows({
        {"$>JFLASH,CONNECTED", 39, {}, ""},
        {"$>JFLASH,CONNECTED ", 0, {}, ""},
        {"$>JFLASH,DISCONNECTED", 40, {}, ""},
        {"$>JFLASH,connected", 0, {}, ""},
        {"$>JFLASH,disconnected", 0, {}, ""},
        {"$>JFLASH,freespace", 0, {}, ""},
        {"$>JFLASH,CLOSE mass_storage:\\LOG\\A.BIN", 34, {}, ""},
        {"$>JFLASH,OPEN mass_storage:\\LOG\\LOG01.BIN", 35, name, "LOG01.BIN"},
        {"$>JFLASH,mass_storage:\\DIR\\X.TXT", 36, name, "X.TXT"},
        {"$>JFLASH,mass_storage:\\", 36, name, ""},
        {"$>JFLASH,mass_storage:", 36, name, "-"},
        {"$>JFLASH,NO FILE OPEN", 37, {}, ""},
        {"$>JFLASH,LOG00001.BIN", 33, [](auto& m) { return S(jflashDirFilenameMsg_t, decodeDirFilename); }, "LOG00001.BIN"},
        {"$>JFLASH,README", 33, {}, ""},
        {"$>JFLASH,A.B.TXT", 33, {}, ""},
        {"$>JFLASH,LOG000001.BIN", 0, {}, ""},
        {"$>JFLASH,LOG.DATA", 0, {}, ""},
        {"$>JFLASH,.BIN", 0, {}, ""},
        {"$>JFLASH,", 0, {}, ""},
        {"$>JFLASH,LOG 1.BIN", 0, {}, ""},
        {"$>JFLASH", 0, {}, ""},
        {"$>JFLASH,FREESPACE,1024 bytes", 38, space, "1024"},
        {"$>JFLASH,FREESPACE,1024bytes", 38, space, "1024"},
        {"$>JFLASH,FREESPACE, +7 bytes free", 38, space, "7"},
        {"$>JFLASH,FREESPACE,18446744073709551615 bytes", 38, space, "18446744073709551615"},
        {"$>JFLASH,FREESPACE,18446744073709551616 bytes", 38, space, "-"},
        {"$>JFLASH,FREESPACE,1024 Bytes", 38, space, "-"},
        {"$>JFLASH,FREESPACE,1024", 38, space, "-"},
        {"$>JFLASH,FREESPACE,abc bytes", 38, space, "-"},
        {"$>JFLASH,FREESPACE,-5 bytes", 38, space, "-"},   // not wrapped to a huge number
        {"$>JFLASH,FREESPACE", 38, space, "-"},
    });
}

TEST(Replies, LBandFamily)
{
    runReplyRows({
        {"$>JLBEAM,1545.5,-98,x,1200", 46, [](auto& m) {
             return S(jlbeamSatInfoMsg_t, decodeFreq) + "|" + S(jlbeamSatInfoMsg_t, decodeLongitude) + "|" + S(jlbeamSatInfoMsg_t, decodeBaudRate);
         }, "1545.5|-1.71042|1200"},
        {"$>JLBEAM,1545.5,-98,x,1200.0", 46, [](auto& m) { return S(jlbeamSatInfoMsg_t, decodeBaudRate); }, "-"},
        {"$>JLBEAM,AUTO,SENT 1545.5,USED 1545.53,BAUD 1200,GEO -101", 45, [](auto& m) {
             return S(jlbeamSelectedSatMsg_t, decodeFreqRequested) + "|" + S(jlbeamSelectedSatMsg_t, decodeFreqUsed) + "|" +
                    S(jlbeamSelectedSatMsg_t, decodeBaudRate) + "|" + S(jlbeamSelectedSatMsg_t, decodeLongitude) + "|" +
                    replyText(as<jlbeamSelectedSatMsg_t>(m).decodeAutoMode());
         }, "1545.5|1545.53|1200|-1.76278|1"},
        {"$>JLBEAM,sent 1545.5,auto", 45, [](auto& m) {
             return S(jlbeamSelectedSatMsg_t, decodeFreqRequested) + "|" + S(jlbeamSelectedSatMsg_t, decodeFreqUsed) + "|" +
                    replyText(as<jlbeamSelectedSatMsg_t>(m).decodeAutoMode());
         }, "1545.5|-|0"},
        {"$>JLBEAM,SENT,SENT 1545.5MHz,USED 1,USED x", 45, [](auto& m) {
             return S(jlbeamSelectedSatMsg_t, decodeFreqRequested) + "|" + S(jlbeamSelectedSatMsg_t, decodeFreqUsed);
         }, "-|1"},
        {"$>JLBEAM", 45, [](auto& m) {
             return S(jlbeamSelectedSatMsg_t, decodeFreqRequested) + "|" + S(jlbeamSelectedSatMsg_t, decodeBaudRate) + "|" +
                    S(jlbeamSelectedSatMsg_t, decodeLongitude) + "|" + replyText(as<jlbeamSelectedSatMsg_t>(m).decodeAutoMode());
         }, "-|-|-|0"},
        // a key with nothing after its blank, a value after two blanks, a
        // number that does not fit, an upper-case key in mixed case
        {"$>JLBEAM,BAUD ,SENT  1545.5,USED 1 2,GEO -,Baud 4294967296", 45, [](auto& m) {
             return S(jlbeamSelectedSatMsg_t, decodeBaudRate) + "|" + S(jlbeamSelectedSatMsg_t, decodeFreqRequested) + "|" +
                    S(jlbeamSelectedSatMsg_t, decodeFreqUsed) + "|" + S(jlbeamSelectedSatMsg_t, decodeLongitude);
         }, "-|1545.5|-|-"},
        {"$>JLBEAM,bAuD 4294967295", 45, [](auto& m) { return S(jlbeamSelectedSatMsg_t, decodeBaudRate); }, "4294967295"},
    });
}

TEST(Replies, ShowFamily)
{
    runReplyRows({
        {"$>JSHOW,MASK,10", 78, [](auto& m) { return S(jshowMaskMsg_t, decodeElevationMask); }, "10"},
        {"$>JSHOW,mask,10", 0, {}, ""},
        {"$>JSHOW", 0, {}, ""},
        {"$>JSHOW,FOO,1", 0, {}, ""},
        {"$>JSHOW,AGE,30", 68, [](auto& m) { return S(jshowAgeMsg_t, decodeMaxDiffAge); }, "30"},
        {"$>JSHOW,AIR,AUTO,NORM", 69, [](auto& m) { return S(jshowAirMsg_t, decodeAirAutoMode) + "|" + S(jshowAirMsg_t, decodeAirTrackMode); }, "AUTO|NORM"},
        {"$>JSHOW,ALT,NEVER", 70, [](auto& m) {
             return S(jshowAltMsg_t, decodeMode) + "|" + S(jshowAltMsg_t, decodePdopThreshold) + "|" + S(jshowAltMsg_t, decodeSatCount) + "|" +
                    S(jshowAltMsg_t, decodeFixedHeight);
         }, "NEVER|-|-|-"},
        {"$>JSHOW,ALT,SATS,4", 70, [](auto& m) { return S(jshowAltMsg_t, decodeSatCount) + "|" + S(jshowAltMsg_t, decodeFixedHeight); }, "4|4"},
        {"$>JSHOW,ASC,GPGGA,1.0,PORTA", 71, [](auto& m) {
             return S(jshowAscMsg_t, decodeMessage) + "|" + S(jshowAscMsg_t, decodeRate) + "|" + S(jshowAscMsg_t, decodePort);
         }, "GPGGA|1|PORTA"},
        {"$>JSHOW,BAUD,abc,PORTA", 72, [](auto& m) { return S(jshowBaudMsg_t, decodeRate) + "|" + S(jshowBaudMsg_t, decodePort); }, "-|PORTA"},
        {"$>JSHOW,BIN,209,0.2,PORTB", 73, [](auto& m) {
             return S(jshowBinMsg_t, decodeMessage) + "|" + S(jshowBinMsg_t, decodeRate) + "|" + S(jshowBinMsg_t, decodePort);
         }, "209|0.2|PORTB"},
        {"$>JSHOW,CONF,Y,12.5,10,5", 74, [](auto& m) {
             return S(jshowConfMsg_t, decodeAltIndicator) + "|" + S(jshowConfMsg_t, decodeAltValue) + "|" + S(jshowConfMsg_t, decodeResidualLimit) + "|" +
                    S(jshowConfMsg_t, decodeElevationMask) + "|" + S(jshowConfMsg_t, decodeAirModeType) + "|" + S(jshowConfMsg_t, decodeAirMode) + "|" +
                    S(jshowConfMsg_t, decodeMaxDiffAge) + "|" + S(jshowConfMsg_t, decodeDiffMode);
         }, "Y|12.5|10|5|-|-|-|-"},
        {"$>JSHOW,CONF,Y,12.5,10,5,AIR,NORM,30,SBAS", 74, [](auto& m) {
             return S(jshowConfMsg_t, decodeAirModeType) + "|" + S(jshowConfMsg_t, decodeAirMode) + "|" + S(jshowConfMsg_t, decodeMaxDiffAge) + "|" +
                    S(jshowConfMsg_t, decodeDiffMode);
         }, "AIR|NORM|30|SBAS"},
        {"$>JSHOW,DIFF,SBAS", 75, [](auto& m) { return S(jshowDiffMsg_t, decodeDiffMode); }, "SBAS"},
        {"$>JSHOW,FREQ,1545.5,1200,AUTO", 76, [](auto& m) {
             return S(jshowFreqMsg_t, decodeFrequency) + "|" + S(jshowFreqMsg_t, decodeBitRate) + "|" + replyText(as<jshowFreqMsg_t>(m).decodeAutoMode());
         }, "1545.5|1200|1"},
        {"$>JSHOW,FREQ,1545.5,1200", 76, [](auto& m) { return replyText(as<jshowFreqMsg_t>(m).decodeAutoMode()); }, "0"},
        {"$>JSHOW,LIMIT,10.5", 77, [](auto& m) { return S(jshowLimitMsg_t, decodeResidualLimit); }, "10.5"},
        {"$>JSHOW,POS,90,-45", 79, [](auto& m) { return S(jshowPosMsg_t, decodeLatitude) + "|" + S(jshowPosMsg_t, decodeLongitude); }, "1.5708|-0.785398"},
        {"$>JSHOW,THISPORT,", 80, [](auto& m) { return "[" + S(jshowThisPortMsg_t, decodePort) + "]"; }, "[]"},
        {"$>JSHOW,THISPORT", 80, [](auto& m) { return S(jshowThisPortMsg_t, decodePort); }, "-"},
    });
}

TEST(Replies, RtkFamily)
{
    runReplyRows({
        {"$>JRTK,1,FAILED,no base", 61, [](auto& m) { return S(jrtkMsg_t, decodeErrorMessage) + "|" + S(jrtk1Msg_t, decodeRefLatitude); }, "no base|-"},
        {"$>JRTK,1,FAILED", 61, [](auto& m) { return S(jrtkMsg_t, decodeErrorMessage); }, "-"},
        {"$>JRTK,1,45,-90,12.5", 61, [](auto& m) {
             return S(jrtk1Msg_t, decodeRefLatitude) + "|" + S(jrtk1Msg_t, decodeRefLongitude) + "|" + S(jrtk1Msg_t, decodeRefHeight) + "|" +
                    S(jrtkMsg_t, decodeErrorMessage) + "|" + S(jrtkMsg_t, decodeCommand);
         }, "0.785398|-1.5708|12.5|-|1"},
        {"$>JRTK,01,45", 61, {}, ""},
        {"$>JRTK,2", 0, {}, ""},
        {"$>JRTK,29", 0, {}, ""},
        {"$>JRTK,X", 0, {}, ""},
        {"$>JRTK", 0, {}, ""},
        {"$>JRTK,5,1", 62, [](auto& m) { return S(jrtk5Msg_t, decodeTransmitEnabled); }, "1"},
        {"$>JRTK,5,0", 62, [](auto& m) { return S(jrtk5Msg_t, decodeTransmitEnabled); }, "0"},
        {"$>JRTK,5,2", 62, [](auto& m) { return S(jrtk5Msg_t, decodeTransmitEnabled); }, "-"},
        {"$>JRTK,5,YES", 62, [](auto& m) { return S(jrtk5Msg_t, decodeTransmitEnabled); }, "-"},
        {"$>JRTK,6,10,3,1", 63, [](auto& m) {
             return S(jrtk6Msg_t, decodeSecondsUntilTransmit) + "|" + S(jrtk6Msg_t, decodePortsReadyMask) + "|" + S(jrtk6Msg_t, decodePortsTransmittingMask);
         }, "10|3|1"},
        {"$>JRTK,17,-45,90,100", 64, [](auto& m) {
             return S(jrtk17Msg_t, decodeBaseLatitude) + "|" + S(jrtk17Msg_t, decodeBaseLongitude) + "|" + S(jrtk17Msg_t, decodeBaseHeight);
         }, "-0.785398|1.5708|100"},
        {"$>JRTK,18,30", 65, [](auto& m) {
             return S(jrtk18Msg_t, decodeBearing) + "|" + S(jrtk18Msg_t, decodeRange) + "|" + S(jrtk18Msg_t, decodeDeltaNorth) + "|" +
                    S(jrtk18Msg_t, decodeDeltaEast) + "|" + S(jrtk18Msg_t, decodeDeltaUp);
         }, "0.523599|30|-|-|-"},
        {"$>JRTK,18,100,1,2,3", 65, [](auto& m) {
             return S(jrtk18Msg_t, decodeRange) + "|" + S(jrtk18Msg_t, decodeDeltaNorth) + "|" + S(jrtk18Msg_t, decodeDeltaEast) + "|" +
                    S(jrtk18Msg_t, decodeDeltaUp) + "|" + S(jrtk18Msg_t, decodeBearing);
         }, "100|1|2|3|1.74533"},
        {"$>JRTK,28,7", 66, [](auto& m) { return S(jrtk28Msg_t, decodeBaseStationId); }, "7"},
    });
}

TEST(Replies, Rtcm3AndNmeaFamilies)
{
    auto types = [](const commandMsg_t& m) { return join(as<jrtcm3TypesMsg_t>(m).msgTypes()); };
    runReplyRows({
        {"$>JRTCM3,INCLUDE,1004,1005,MSM4", 58, types, "1004,1005,MSM4"},
        {"$>JRTCM3,EXCLUDE", 59, types, ""},
        {"$>JRTCM3,ANTNAME,", 57, [](auto& m) { return "[" + S(jrtcm3AntNameMsg_t, decodeAntennaName) + "]"; }, "[]"},
        {"$>JRTCM3,ANTNAME,TRM55971.00 NONE", 57, [](auto& m) { return S(jrtcm3AntNameMsg_t, decodeAntennaName); }, "TRM55971.00 NONE"},
        {"$>JRTCM3,ANTNAME", 57, [](auto& m) { return S(jrtcm3AntNameMsg_t, decodeAntennaName); }, "-"},
        {"$>JRTCM3,NULLANT", 0, {}, ""},
        {"$>JRTCM3,include,1004", 0, {}, ""},
        {"$>JRTCM3", 0, {}, ""},
        {"$>JNMEA,GGAALLGNSS,YES", 50, [](auto& m) { return S(jnmeaGgaAllGnssMsg_t, decodeGgaAllGnss); }, "1"},
        {"$>JNMEA,GGAALLGNSS,NO", 50, [](auto& m) { return S(jnmeaGgaAllGnssMsg_t, decodeGgaAllGnss); }, "0"},
        {"$>JNMEA,GGAALLGNSS,yes", 50, [](auto& m) { return S(jnmeaGgaAllGnssMsg_t, decodeGgaAllGnss); }, "-"},
        {"$>JNMEA,GGAALLGNSS,1", 50, [](auto& m) { return S(jnmeaGgaAllGnssMsg_t, decodeGgaAllGnss); }, "-"},
        {"$>JNMEA,PRECISION,6", 51, [](auto& m) { return S(jnmeaPrecisionMsg_t, decodePrecision); }, "6"},
        {"$>JNMEA,PRECISION,6.0", 51, [](auto& m) { return S(jnmeaPrecisionMsg_t, decodePrecision); }, "-"},
        {"$>JNMEA,PRECISION,", 51, [](auto& m) { return S(jnmeaPrecisionMsg_t, decodePrecision); }, "-"},
        {"$>JNMEA,BDSOFFSET", 49, [](auto& m) { return S(jnmeaBdsOffsetMsg_t, decodeBdsOffset); }, "-"},
        {"$>JNMEA,BDSOFFSET,100", 49, [](auto& m) { return S(jnmeaBdsOffsetMsg_t, decodeBdsOffset) + "|" + S(jnmeaMsg_t, decodeCommand); }, "100|BDSOFFSET"},
        {"$>JNMEA,precision,6", 0, {}, ""},
        {"$>JNMEA", 0, {}, ""},
    });
}

TEST(Replies, PsatFamily)
{
    auto rtkstat = [](const commandMsg_t& m) {
        std::string s = S(psatRtkStatMsg_t, decodeFixMode) + "|" + S(psatRtkStatMsg_t, decodeDiffType) + "|" +
                        S(psatRtkStatMsg_t, decodeDiffAge) + "|" + S(psatRtkStatMsg_t, decodeDistanceToBase);
        for (unsigned i = 0; i < 3; ++i)
            s += "|" + SAT(psatRtkStatMsg_t, decodeSignalId, i);
        for (unsigned i = 0; i < 2; ++i)
            s += "|" + SAT(psatRtkStatMsg_t, decodeSignalSatCount, i);
        for (unsigned i = 0; i < 2; ++i)
            s += "|" + SAT(psatRtkStatMsg_t, decodeSignalQuality, i);
        return s + "|" + S(psatRtkStatMsg_t, decodeRoverSlipFlag) + "|" + S(psatRtkStatMsg_t, decodeBaseSlipFlag) + "|" +
               S(psatRtkStatMsg_t, decodeHorizontalAccuracy) + "|" + S(psatRtkStatMsg_t, decodeAccuracyStatusMask) + "|" +
               S(psatRtkStatMsg_t, decodeScintillation);
    };
    runReplyRows({
        {"$PSAT,RTKSTAT,FIX,RTK,3,x,1.5,(,L1,L2,)(,9,7,)(,GOOD,FAIR,),0,1,0.020,1F,2", 91, rtkstat,
         "FIX|RTK|3|1500|L1|L2|-|9|7|GOOD|FAIR|0|1|0.02|31|2"},
        {"$PSAT,RTKSTAT,FIX,RTK,3,x,1.5,(,L1,L2,)(,9,7,)(,GOOD,FAIR,)", 91, rtkstat,
         "FIX|RTK|3|1500|L1|L2|-|9|7|GOOD|FAIR|-|-|-|-|-"},
        {"$PSAT,RTKSTAT,FLT,RTK,3,x,1.5,L1,9", 91, rtkstat, "FLT|RTK|3|1500|-|-|-|-|-|-|-|-|-|-|-|-"},
        {"$PSAT,RTKSTAT,FLT,RTK,3,x,1.5,(,L1,)(,9,7", 91, rtkstat, "FLT|RTK|3|1500|L1|-|-|-|-|-|-|-|-|-|-|-"},
        {"$PSAT,RTKSTAT,FIX,RTK,3,x,1.5,(,)(,)(,)", 91, rtkstat, "FIX|RTK|3|1500|-|-|-|-|-|-|-|-|-|-|-|-"},
        {"$PSAT,GBS,123519.50,1.5,2.5,3.5,17,0.1,0.2,0.3,1,2,3", 89, [](auto& m) {
             return S(psatGbsMsg_t, decodeTimeOfDay) + "|" + S(psatGbsMsg_t, decodeLatitudeError) + "|" + S(psatGbsMsg_t, decodeLongitudeError) + "|" +
                    S(psatGbsMsg_t, decodeAltitudeError) + "|" + S(psatGbsMsg_t, decodePrn) + "|" + S(psatGbsMsg_t, decodeHprFaultProbability) + "|" +
                    S(psatGbsMsg_t, decodeRangeBiasEstimate) + "|" + S(psatGbsMsg_t, decodeStdDevRangeBiasEstimate) + "|" +
                    S(psatGbsMsg_t, decodeHorizontalStatus) + "|" + S(psatGbsMsg_t, decodeSystemId) + "|" + S(psatGbsMsg_t, decodeSignalId) + "|" +
                    replyText(m.capabilities());
         }, "12:35:19.5|1.5|2.5|3.5|17|0.1|0.2|0.3|1|2|3|2"},
        {"$PSAT,GBS,,1.5", 89, [](auto& m) { return S(psatGbsMsg_t, decodeTimeOfDay) + "|" + replyText(m.capabilities()); }, "-|2"},
        {"$PSAT,GBS,123", 89, [](auto& m) { return S(psatGbsMsg_t, decodeTimeOfDay); }, "-"},
        {"$PSAT,SMARTBASE,1.5,2,1,0.5,0.25,60,45,-90,100,0", 92, [](auto& m) {
             return S(psatSmartBaseMsg_t, decodeGpsWeekSeconds) + "|" + S(psatSmartBaseMsg_t, decodeMode) + "|" + S(psatSmartBaseMsg_t, decodeConverged) + "|" +
                    S(psatSmartBaseMsg_t, decodeThreshold) + "|" + S(psatSmartBaseMsg_t, decodeAccuracy) + "|" +
                    S(psatSmartBaseMsg_t, decodeConvergenceTime) + "|" + S(psatSmartBaseMsg_t, decodeLatitude) + "|" +
                    S(psatSmartBaseMsg_t, decodeLongitude) + "|" + S(psatSmartBaseMsg_t, decodeHeight) + "|" + S(psatSmartBaseMsg_t, decodeTransmitting);
         }, "1.5|2|1|0.5|0.25|60|0.785398|-1.5708|100|0"},
        {"$PSAT,SMARTBASE,1.5,2,2", 92, [](auto& m) { return S(psatSmartBaseMsg_t, decodeConverged); }, "-"},
        {"$PSAT,RTKPROG,1,0,12,1.5,2.5,3.5,5", 90, [](auto& m) {
             return S(psatRtkProgMsg_t, decodeFixReady) + "|" + S(psatRtkProgMsg_t, decodeFixRunning) + "|" + S(psatRtkProgMsg_t, decodeSatCount) + "|" +
                    S(psatRtkProgMsg_t, decodeSum1) + "|" + S(psatRtkProgMsg_t, decodeSum2) + "|" + S(psatRtkProgMsg_t, decodeSum3) + "|" +
                    S(psatRtkProgMsg_t, decodeBaseConstellationMask);
         }, "1|0|12|1.5|2.5|3.5|5"},
        {"$PSAT,HPR,1,2,3", 0, {}, ""},
        {"$PSAT,INTLT,1", 0, {}, ""},
        {"$PSAT,gbs,1", 0, {}, ""},
        {"$PSAT", 0, {}, ""},
    });
}

#undef S
#undef SAT
