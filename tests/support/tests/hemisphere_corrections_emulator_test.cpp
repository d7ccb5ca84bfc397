// The stateful Hemisphere receiver's correction, RTK, SBAS and RTCM 3
// commands: each answered with the reply kind the driver registers for, a
// set read back by its query, the refusals, and the "$PSAT" streams.

#include "hemisphere_test_rig.h"

#include "hemisphere/psat_msgs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using hobrak_test::hemisphere_rig_t;
using hobrak_test::hemisphere_stateful_receiver_t;
using hobrak_test::scan_frames;
using hobrak_test::typed_reply;
using namespace hemisphere;

namespace hemisphere_corrections_cases {

// The first complete frame starting with prefix among the frames heard.
std::string frame_of(const std::string& heard, const std::string& prefix)
{
    for (const auto& f : scan_frames(heard))
        if (f.type == deviceMsgNmea && f.state == deviceMsgComplete && f.bytes.compare(0, prefix.size(), prefix) == 0)
            return f.bytes;
    return {};
}

TEST(HemisphereCorrectionsEmulator, EachCommandIsAnsweredWithItsReplyKind)
{
    const struct {
        const char* command;
        const char* reply;  // how the answer starts
        commandMsgType_t kind;
    } rows[] = {
        {"$JDIFF", "$>JDIFF,SBAS", typeJdiff},
        {"$JDIFFX,INCLUDE", "$>JDIFFX,INCLUDE,ATLAS,RTCM3", typeJdiffxInclude},
        {"$JDIFFX,EXCLUDE", "$>JDIFFX,EXCLUDE,CMR,ROX", typeJdiffxExclude},
        {"$JDIFFX,GNSSOUT", "$>JDIFFX,GNSSOUT,GPS,GLONASS*", typeJdiffxGnssOut},
        {"$JRTK,5", "$>JRTK,5,0", typeJrtk5},
        {"$JRTK,6", "$>JRTK,6,30,1,0", typeJrtk6},
        {"$JRTK,17", "$>JRTK,17,51.5", typeJrtk17},
        {"$JRTK,18,BEARING", "$>JRTK,18,", typeJrtk18},
        {"$JRTK,18,NEU", "$>JRTK,18,", typeJrtk18},
        {"$JRTK,28", "$>JRTK,28,0", typeJrtk28},
        {"$JPHOENIX", "$>JPHOENIX,MODE,", typeJphoenix},
        {"$JGEO", "$>JGEO,SENT=", typeJgeo},
        {"$JGEO,ALL", "$>JGEO,PRN=", typeJgeo},
        {"$JRTCM3,ANTNAME", "$>JRTCM3,ANTNAME,", typeJrtcm3AntName},
        {"$JRTCM3,EXCLUDE", "$>JRTCM3,EXCLUDE,MSM4", typeJrtcm3Exclude},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        const std::string reply = frame_of(rig.ask(row.command, row.reply), row.reply);
        ASSERT_FALSE(reply.empty());
        const auto typed = typed_reply(reply);
        ASSERT_TRUE(typed) << reply;
        EXPECT_EQ(typed->commandMsgType(), row.kind) << reply;
    }
}

TEST(HemisphereCorrectionsEmulator, SetThenQueryReturnsTheNewValue)
{
    const struct {
        const char* set;
        const char* query;
        const char* answer;
        const char* key;
        const char* value;
    } rows[] = {
        {"$JDIFF,LBAND,AUTO,SAVE", "$JDIFF", "$>JDIFF,LBAND,ATLAS*", "JDIFF", "LBAND"},
        {"$JDIFFX,INCLUDE,CMR", "$JDIFFX,EXCLUDE", "$>JDIFFX,EXCLUDE,ROX*", "JDIFFX,INCLUDE", "ATLAS,RTCM3,CMR"},
        {"$JDIFFX,EXCLUDE,ATLAS", "$JDIFFX,INCLUDE", "$>JDIFFX,INCLUDE,RTCM3*", "JDIFFX,EXCLUDE", "CMR,ROX,ATLAS"},
        {"$JDIFFX,GNSSOUT,BEIDOU,YES", "$JDIFFX,GNSSOUT", "$>JDIFFX,GNSSOUT,GPS,GLONASS,BEIDOU*", "JDIFFX,GNSSOUT",
         "GPS,GLONASS,BEIDOU"},
        {"$JDIFFX,GNSSOUT,GPS,NO", "$JDIFFX,GNSSOUT", "$>JDIFFX,GNSSOUT,GLONASS*", "JDIFFX,GNSSOUT", "GLONASS"},
        {"$JRTK,1,10.50000000,20.25000000,5.000", "$JRTK,17", "$>JRTK,17,10.50000000,20.25000000,5.000*", "JRTK,1",
         "10.50000000,20.25000000,5.000"},
        {"$JRTK,5,1", "$JRTK,6", "$>JRTK,6,0,1,1*", "JRTK,5", "1"},
        {"$JRTK,28,617", "$JRTK,28", "$>JRTK,28,617*", "JRTK,28", "617"},
        {"$JPHOENIX,MODE,SMARTLINK,0.250000", "$JPHOENIX", "$>JPHOENIX,MODE,SMARTLINK,0.250000*", "JPHOENIX",
         "SMARTLINK,0.250000"},
        {"$JWAASPRN,133,138", "$JGEO", "$>JGEO,SENT=1575.4200,USED=1575.4200,PRN=133*", "JWAASPRN", "133,138"},
        {"$JRTCM3,ANTNAME,HEMA45", "$JRTCM3,ANTNAME", "$>JRTCM3,ANTNAME,HEMA45*", "JRTCM3,ANTNAME", "HEMA45"},
        {"$JRTCM3,NULLANT", "$JRTCM3,ANTNAME", "$>JRTCM3,ANTNAME,*", "JRTCM3,ANTNAME", ""},
        {"$JRTCM3,EXCLUDE,1004", "$JRTCM3,INCLUDE", "$>JRTCM3,INCLUDE,1005,1033*", "JRTCM3,EXCLUDE", "MSM4,1004"},
        {"$JRTCM3,INCLUDE,MSM4", "$JRTCM3,EXCLUDE", "$>JRTCM3,EXCLUDE,*", "JRTCM3,INCLUDE", "1004,1005,1033,MSM4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        rig.say(row.set, 100);
        EXPECT_NE(rig.ask(row.query, row.answer).find(row.answer), std::string::npos);
        const std::string* value = rig.rx.setting(row.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, row.value);
    }
}

// The differential source and type are one setting, whichever command
// reads it: "$JDIFFX,SOURCE" gives "$JDIFF"'s source, and the type
// reported is the one in use: a type left to the receiver (AUTO) is
// reported as the one its source delivers, never as AUTO, while AUTO stays
// what is set.
TEST(HemisphereCorrectionsEmulator, DifferentialTypeReportedIsTheOneInUse)
{
    const struct {
        const char* set;  // empty: the factory setting
        const char* query;
        const char* answer;
        const char* type_kept;  // the type setting afterwards, or empty for none
    } rows[] = {
        {"", "$JDIFFX,SOURCE", "$>JDIFFX,SOURCE,SBAS*", ""},
        {"", "$JDIFFX,TYPE", "$>JDIFFX,TYPE,SBAS*", ""},
        {"$JDIFF,LBAND,AUTO,SAVE", "$JDIFF", "$>JDIFF,LBAND,ATLAS*", "AUTO"},
        {"$JDIFF,LBAND,AUTO", "$JDIFFX,TYPE", "$>JDIFFX,TYPE,ATLAS*", "AUTO"},
        {"$JDIFF,SBAS,AUTO", "$JDIFF", "$>JDIFF,SBAS,SBAS*", "AUTO"},
        {"$JDIFF,BEACON,AUTO", "$JDIFF", "$>JDIFF,BEACON,RTCM2*", "AUTO"},
        {"$JDIFF,THIS PORT,RTCM3,SAVE", "$JDIFF", "$>JDIFF,THIS PORT,RTCM3*", "RTCM3"},
        {"$JDIFF,BEACON", "$JDIFFX,SOURCE", "$>JDIFFX,SOURCE,BEACON*", ""},
        {"$JDIFFX,SOURCE,LBAND", "$JDIFF", "$>JDIFF,LBAND*", ""},
        {"$JDIFFX,TYPE,ROX", "$JDIFF", "$>JDIFF,SBAS,ROX*", "ROX"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.set) + " / " + row.query);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        if (*row.set)
            rig.say(row.set, 100);
        EXPECT_NE(rig.ask(row.query, row.answer).find(row.answer), std::string::npos);
        const std::string* type = rig.rx.setting("JDIFF,TYPE");
        EXPECT_EQ(type ? *type : std::string(), row.type_kept);
    }
}

// The RTK status names the differential type in use, the one $JDIFF
// reports: the source's own under AUTO (L-band Atlas, SBAS), or the one set.
TEST(HemisphereCorrectionsEmulator, RtkStatusNamesTheDifferentialTypeInUse)
{
    const struct {
        const char* set;  // empty: the factory setting
        const char* type;
    } rows[] = {{"", "SBAS"}, {"$JDIFF,LBAND,AUTO", "ATLAS"}, {"$JDIFF,THIS PORT,RTCM3", "RTCM3"},
                {"$JDIFFX,TYPE,ROX", "ROX"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        if (*row.set)
            rig.say(row.set, 100);
        const std::string frame = frame_of(rig.ask("$JASC,PSAT,RTKSTAT,1", "$PSAT,RTKSTAT,"), "$PSAT,RTKSTAT,");
        const auto typed = typed_reply(frame);
        ASSERT_TRUE(typed) << frame;
        const auto* status = dynamic_cast<const psatRtkStatMsg_t*>(typed.msg.get());
        ASSERT_NE(status, nullptr) << frame;
        std::string type;
        ASSERT_TRUE(status->decodeDiffType(type));
        EXPECT_EQ(type, row.type) << frame;
        const std::string jdiff = rig.ask("$JDIFFX,TYPE", "$>JDIFFX,TYPE,");
        EXPECT_NE(jdiff.find(std::string("$>JDIFFX,TYPE,") + row.type + "*"), std::string::npos) << jdiff;
    }
}

// A setting the receiver will not take is answered FAILED with its text.
TEST(HemisphereCorrectionsEmulator, RefusedSettingsAnswerFailed)
{
    const struct {
        const char* refused;  // a word refused first, or empty
        const char* set;
        const char* answer;
        const char* key;
        const char* kept;
    } rows[] = {
        {"", "$JRTK,1,95.0,10.0,5.0", "$>JRTK,1,FAILED,INVALID POSITION*", "JRTK,1", "51.50000000,-0.12500000,45.500"},
        {"", "$JRTK,28,4000", "$>JRTK,28,FAILED,INVALID ID*", "JRTK,28", "0"},
        {"JRTK", "$JRTK,1,P", "$>JRTK,1,FAILED,NOT ALLOWED*", "JRTK,1", "51.50000000,-0.12500000,45.500"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        if (*row.refused)
            rig.rx.refuse(row.refused);
        EXPECT_NE(rig.ask(row.set, "FAILED").find(row.answer), std::string::npos);
        EXPECT_EQ(*rig.rx.setting(row.key), row.kept);
    }
}

// "$JASC,PSAT,..." and "$JASC,GPGBS" stream the status sentences the RTK
// handler reads; rate 0 stops them.
TEST(HemisphereCorrectionsEmulator, StatusStreams)
{
    const struct {
        const char* on;
        const char* key;
        const char* frame;
        commandMsgType_t kind;
    } rows[] = {
        {"$JASC,GPGBS,1", "ASC,PORTA,GPGBS", "$PSAT,GBS,", typePsatGbs},
        {"$JASC,PSAT,RTKPROG,1", "ASC,PORTA,PSAT,RTKPROG", "$PSAT,RTKPROG,", typePsatRtkProg},
        {"$JASC,PSAT,RTKSTAT,1", "ASC,PORTA,PSAT,RTKSTAT", "$PSAT,RTKSTAT,", typePsatRtkStat},
        {"$JASC,PSAT,SMARTBASE,1", "ASC,PORTA,PSAT,SMARTBASE", "$PSAT,SMARTBASE,", typePsatSmartBase},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.on);
        hemisphere_rig_t rig;
        ASSERT_EQ(rig.error, "");
        const std::string frame = frame_of(rig.ask(row.on, row.frame), row.frame);
        ASSERT_FALSE(frame.empty());
        const auto typed = typed_reply(frame);
        ASSERT_TRUE(typed) << frame;
        EXPECT_EQ(typed->commandMsgType(), row.kind) << frame;
        ASSERT_NE(rig.rx.setting(row.key), nullptr);

        std::string off = row.on;
        off.replace(off.rfind(',') + 1, std::string::npos, "0");
        rig.say(off, 100);
        EXPECT_EQ(rig.rx.setting(row.key), nullptr);
        const std::size_t from = rig.mark();
        rig.run_for(400);
        EXPECT_EQ(rig.heard_since(from).find(row.frame), std::string::npos);
    }
}

// The RTK status agrees with itself: a fixed RTK solution raises none of
// the accuracy warnings (among them "Not in RTK Mode").
TEST(HemisphereCorrectionsEmulator, AFixedRtkStatusWarnsOfNothing)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    const std::string frame = frame_of(rig.ask("$JASC,PSAT,RTKSTAT,1", "$PSAT,RTKSTAT,"), "$PSAT,RTKSTAT,");
    const auto typed = typed_reply(frame);
    ASSERT_TRUE(typed) << frame;
    const auto* status = dynamic_cast<const psatRtkStatMsg_t*>(typed.msg.get());
    ASSERT_NE(status, nullptr) << frame;
    std::string mode;
    unsigned warnings = 0xffffffffu;
    ASSERT_TRUE(status->decodeFixMode(mode));
    ASSERT_TRUE(status->decodeAccuracyStatusMask(warnings));
    EXPECT_EQ(mode, psatRtkStatMsg_t::modeFIX);
    EXPECT_EQ(warnings, 0u) << frame;
}

} // namespace hemisphere_corrections_cases

namespace hemisphere_corrections_cases {

// GGA and the RTK status tell of one solution: GGA's quality is the RTK
// status's fix mode (4 "FIX", 5 "FLT", 2 "DIF") and both give the same age
// of the corrections.
TEST(HemisphereCorrectionsEmulator, GgaAndTheRtkStatusAgree)
{
    hemisphere_rig_t rig;
    ASSERT_EQ(rig.error, "");
    const std::string gga = frame_of(rig.ask("$JASC,GPGGA,1", "$GPGGA,"), "$GPGGA,");
    const std::string rtk = frame_of(rig.ask("$JASC,PSAT,RTKSTAT,1", "$PSAT,RTKSTAT,"), "$PSAT,RTKSTAT,");
    std::vector<std::string> f;
    std::string field;
    for (char c : gga.substr(0, gga.find('*'))) {
        if (c == ',') {
            f.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    f.push_back(field);
    ASSERT_GE(f.size(), 14u) << gga;
    const auto typed = typed_reply(rtk);
    ASSERT_TRUE(typed) << rtk;
    const auto* status = dynamic_cast<const psatRtkStatMsg_t*>(typed.msg.get());
    ASSERT_NE(status, nullptr) << rtk;
    std::string mode;
    unsigned age = 0;
    ASSERT_TRUE(status->decodeFixMode(mode));
    ASSERT_TRUE(status->decodeDiffAge(age));
    const std::string expected = f[6] == "4" ? psatRtkStatMsg_t::modeFIX
                               : f[6] == "5" ? psatRtkStatMsg_t::modeFLT
                               : f[6] == "2" ? psatRtkStatMsg_t::modeDIF
                                             : psatRtkStatMsg_t::modeNO;
    EXPECT_EQ(mode, expected) << gga << rtk;
    EXPECT_EQ(std::lround(std::stod(f[13])), long(age)) << gga << rtk;
}

} // namespace hemisphere_corrections_cases
