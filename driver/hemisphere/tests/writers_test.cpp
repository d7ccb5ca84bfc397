// Command writers: the sentences they write, and refused texts.

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jatt_jrtk_writers.h"
#include "hemisphere/jatt_msgs.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/list_writers.h"
#include "hemisphere/output_writers.h"
#include "hemisphere/simple_replies.h"
#include "hemisphere_fixtures.h"

#include "vorn-decode/text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

using namespace hemisphere;

namespace {

using hemisphere_test::pi;
// Converts degrees to radians, because the angle setters tested below take radians while their
// sentences carry degrees. rad(1.5) is about 0.02618, and the JATT row using it expects "1.500000"
// back, so those rows check the writer's conversion as well as its layout. The fixed number of
// decimals hides the rounding of the round trip.
double rad(double degrees) { return degrees * pi / 180.0; }

// One table row: how to build a writer and the sentence it must give. The row holds a factory
// rather than a writer because a braced list copies its elements into the vector, and a unique_ptr
// cannot be copied while a std::function can.
struct writer_row_t {
    std::function<std::unique_ptr<msgWriter_t>()> make;
    // The whole text the writer streams, compared exactly. It has no checksum and no line end, so
    // a writer that started adding either would fail every row.
    std::string expected;
};

// Turns a setup function into a factory for a configured W. W is named by the caller and F is
// deduced, so a row can pass a lambda taking auto&. Nothing is built here: the writer is made and
// setup run on each call of the factory, so an EXPECT inside a setup is checked when its row runs,
// not when the table is built.
template <typename W, typename F> std::function<std::unique_ptr<msgWriter_t>()> writer(F setup)
{
    // Setup is captured by value because the parameter is gone by the time a row calls the
    // factory; a reference would dangle.
    return [setup]() {
        auto w = std::make_unique<W>();
        setup(*w);
        // Ownership passes to the caller through the base type, which lets one table mix writers
        // of different classes.
        return std::unique_ptr<msgWriter_t>(std::move(w));
    };
}

// Factory for a writer on which no setter has been called, used where the default text or the
// default answer of question() is what matters.
template <typename W> std::function<std::unique_ptr<msgWriter_t>()> fresh()
{
    // The empty setup takes W& rather than auto&, since the type is already known here.
    return writer<W>([](W&) {});
}

// Streams a writer into a new string stream and returns the text. The new stream matters because
// writers change the number format of the stream they are given, so a shared one would let one
// result influence the next. The check is not fatal: a writer that refuses is reported and the
// text is still returned for comparison.
std::string written(const msgWriter_t& w)
{
    std::ostringstream os;
    os << w;
    EXPECT_TRUE(os.good());
    return os.str();
}

// Checks each row in order. Rows have no names, so a failure gives the index, counted from 0, to
// find the row in the caller's list.
void runWriterRows(const std::vector<writer_row_t>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::unique_ptr<msgWriter_t> w = rows[i].make();
        EXPECT_EQ(written(*w), rows[i].expected) << "row " << i;
        // The same object is streamed a second time to show that writing uses nothing up: a list
        // or pending flag consumed by the first pass would make the second text differ.
        EXPECT_EQ(written(*w), rows[i].expected) << "row " << i << ", streamed again";
    }
}

} // namespace

// Pins the text of writers before any setter is called. Most give the bare command word, but some
// write their separators regardless: JASC and JBIN end in two commas, JRELAY and JTAU in one, and
// JPRN already carries EXCLUDE. Code that changes how empty fields are handled must keep these
// differences.
TEST(Writers, FreshWritersWriteTheirWord)
{
    // The factories have different writer types but the same std::function type, which is what
    // allows them into one list.
    runWriterRows({
        {fresh<jageWriter_t>(), "$JAGE"}, {fresh<jairWriter_t>(), "$JAIR"}, {fresh<jaltWriter_t>(), "$JALT"},
        {fresh<jascWriter_t>(), "$JASC,,"}, {fresh<jattWriter_t>(), "$JATT"}, {fresh<jbaudWriter_t>(), "$JBAUD"},
        {fresh<jbinWriter_t>(), "$JBIN,,"}, {fresh<jbootWriter_t>(), "$JBOOT"}, {fresh<jdiffWriter_t>(), "$JDIFF"},
        {fresh<jdiffxWriter_t>(), "$JDIFFX"}, {fresh<jflashWriter_t>(), "$JFLASH"}, {fresh<jfreqWriter_t>(), "$JFREQ"},
        {fresh<jgeoWriter_t>(), "$JGEO"}, {fresh<jiWriter_t>(), "$JI"}, {fresh<jlbeamWriter_t>(), "$JLBEAM"},
        {fresh<jmaskWriter_t>(), "$JMASK"}, {fresh<jmodeWriter_t>(), "$JMODE"}, {fresh<jnmeaWriter_t>(), "$JNMEA"},
        {fresh<joffWriter_t>(), "$JOFF"}, {fresh<jphoenixWriter_t>(), "$JPHOENIX"}, {fresh<jprnWriter_t>(), "$JPRN,EXCLUDE"},
        {fresh<jqueryWriter_t>(), "$JQUERY"}, {fresh<jraimWriter_t>(), "$JRAIM"}, {fresh<jrelayWriter_t>(), "$JRELAY,"},
        {fresh<jresetWriter_t>(), "$JRESET"}, {fresh<jrtcm3Writer_t>(), "$JRTCM3"}, {fresh<jrtkWriter_t>(), "$JRTK"},
        {fresh<jsaveWriter_t>(), "$JSAVE"}, {fresh<jshowWriter_t>(), "$JSHOW"}, {fresh<jsignalWriter_t>(), "$JSIGNAL"},
        {fresh<jsmoothWriter_t>(), "$JSMOOTH"}, {fresh<jsysverWriter_t>(), "$JSYSVER"}, {fresh<jtWriter_t>(), "$JT"},
        {fresh<jtauWriter_t>(), "$JTAU,"}, {fresh<jwaasprnWriter_t>(), "$JWAASPRN"},
    });
}

// Covers commands with a fixed order of fields. Setters that choose between forms replace one
// another, so setAlwaysGeoidal followed by setPdop leaves only the SOMETIMES form. A gap before a
// later field stays as an empty field: JRAIM with only the false alarm percentage gives
// "$JRAIM,,,1.000000". A JDIFF type or save flag without a source is left out altogether.
TEST(Writers, FixedFieldWriters)
{
    // Floating-point fields here have six decimals, integer fields none. JFREQ also changes the
    // unit: setManual(1545.5, 1200) multiplies the frequency by 1000 and writes
    // "1545500.000000,1200".
    runWriterRows({
        {writer<jageWriter_t>([](auto& w) { w.setMaxDiffAge(1800); }), "$JAGE,1800"},
        {writer<jairWriter_t>([](auto& w) { w.setTolerance(jairMsg_t::toleranceNORM); }), "$JAIR,NORM"},
        {writer<jaltWriter_t>([](auto& w) { w.setNever(); }), "$JALT,NEVER"},
        {writer<jaltWriter_t>([](auto& w) { w.setPdop(3); }), "$JALT,SOMETIMES,3.000000"},
        {writer<jaltWriter_t>([](auto& w) { w.setSatCount(4); }), "$JALT,SATS,4"},
        {writer<jaltWriter_t>([](auto& w) { w.setAlways(12.5); }), "$JALT,ALWAYS,12.500000"},
        {writer<jaltWriter_t>([](auto& w) { w.setAlwaysGeoidal(12.5); }), "$JALT,ALWAYS,12.500000,GEOID"},
        {writer<jaltWriter_t>([](auto& w) { w.setAlwaysGeoidal(12.5); w.setPdop(2); }), "$JALT,SOMETIMES,2.000000"},
        {writer<jbaudWriter_t>([](auto& w) { w.setBaudRate(19200); w.setPortName("PORTB"); w.setSave(true); }), "$JBAUD,19200,PORTB,SAVE"},
        {writer<jbaudWriter_t>([](auto& w) { w.setPortName("PORTA"); }), "$JBAUD,PORTA"},
        {writer<jbaudWriter_t>([](auto& w) { w.setBaudRate(9600); w.setSave(true); w.setSave(false); }), "$JBAUD,9600"},
        {writer<jbootWriter_t>([](auto& w) { w.setOmni(true); }), "$JBOOT,OMNI"},
        {writer<jdiffWriter_t>([](auto& w) { w.setSource(jdiffMsg_t::sourceBEACON); }), "$JDIFF,BEACON"},
        {writer<jdiffWriter_t>([](auto& w) { w.setSource("LBAND"); w.setType("ATLAS"); w.setSave(true); }), "$JDIFF,LBAND,ATLAS,SAVE"},
        {writer<jdiffWriter_t>([](auto& w) { w.setType("ATLAS"); w.setSave(true); }), "$JDIFF"},
        {writer<jfreqWriter_t>([](auto& w) { w.setManual(1545.5, 1200); }), "$JFREQ,1545500.000000,1200"},
        {writer<jfreqWriter_t>([](auto& w) { w.setAuto(); }), "$JFREQ,0"},
        {writer<jfreqWriter_t>([](auto& w) { w.setAuto(); w.setQuery(); }), "$JFREQ"},
        {writer<jgeoWriter_t>([](auto& w) { w.setQueryAll(true); }), "$JGEO,ALL"},
        {writer<jmaskWriter_t>([](auto& w) { w.setElevationMask(10); }), "$JMASK,10"},
        {writer<jmodeWriter_t>([](auto& w) { w.setModeName("SURETRACK"); w.setFlag(true); }), "$JMODE,SURETRACK,YES"},
        {writer<jmodeWriter_t>([](auto& w) { w.setModeName("SURETRACK"); }), "$JMODE,SURETRACK"},
        {writer<jmodeWriter_t>([](auto& w) { w.setFlag(true); }), "$JMODE,,YES"},
        {writer<jphoenixWriter_t>([](auto& w) { w.setModeName("SMARTLINK"); w.setTargetAccuracy(0.1); }), "$JPHOENIX,MODE,SMARTLINK,0.100000"},
        {writer<jphoenixWriter_t>([](auto& w) { w.setModeName("SMARTLINK"); }), "$JPHOENIX,MODE,SMARTLINK,"},
        {writer<jqueryWriter_t>([](auto& w) { w.queryGuideStatus(); }), "$JQUERY,GUIDE"},
        {writer<jqueryWriter_t>([](auto& w) { w.queryRtkFixProgress(); }), "$JQUERY,RTKPROG"},
        {writer<jqueryWriter_t>([](auto& w) { w.queryRtkStatus(); }), "$JQUERY,RTKSTAT"},
        {writer<jraimWriter_t>([](auto& w) { w.setHpr(10); w.setOutsideHprPercent(5); w.setFalseAlarmPercent(1); }), "$JRAIM,10.000000,5.000000,1.000000"},
        {writer<jraimWriter_t>([](auto& w) { w.setFalseAlarmPercent(1); }), "$JRAIM,,,1.000000"},
        {writer<jraimWriter_t>([](auto& w) { w.setHpr(10); w.setFalseAlarmPercent(1); }), "$JRAIM,10.000000,,1.000000"},
        {writer<jrelayWriter_t>([](auto& w) { w.setPortName("PORTB"); w.setText("HELLO THERE"); }), "$JRELAY,PORTB,HELLO THERE"},
        {writer<jresetWriter_t>([](auto& w) { w.setAll(); }), "$JRESET,ALL"},
        {writer<jresetWriter_t>([](auto& w) { w.setBoot(); }), "$JRESET,BOOT"},
        {writer<jshowWriter_t>([](auto& w) { w.setCommand("ASC"); }), "$JSHOW,ASC"},
        {writer<jsmoothWriter_t>([](auto& w) { w.setConstant(jsmoothMsg_t::constantLONG); }), "$JSMOOTH,LONG900"},
        {writer<jsmoothWriter_t>([](auto& w) { w.setSeconds(600); }), "$JSMOOTH,600"},
        {writer<jsmoothWriter_t>([](auto& w) { w.setSeconds(-5); }), "$JSMOOTH,-5"},
        {writer<jtauWriter_t>([](auto& w) { w.setCommand(jtauMsg_t::cmdCOG); }), "$JTAU,COG"},
        {writer<jtauWriter_t>([](auto& w) { w.setCommand("SPEED"); w.setInterval(2); }), "$JTAU,SPEED,2.000000"},
    });
}

// Covers the commands that turn receiver output on and off. A rate of 0 is a real value and is
// written, whereas a rate never set leaves an empty field when a port follows, as in
// "$JASC,GPGGA,,PORTB". An empty port name given to JOFF counts as no port.
TEST(Writers, OutputSelection)
{
    // Rates are written in the general notation, not with six decimals: 1 gives "1", 0.05 gives
    // "0.05" and 1e-05 keeps its exponent. The row that sets PSAT, then RTKPROG, then GPGGA shows
    // that changing the message id does not clear the sub id, so a writer reused for another
    // message still carries it.
    runWriterRows({
        {writer<jascWriter_t>([](auto& w) { w.setMsgId(jascWriter_t::msgIdGPGGA); w.setRate(1); }), "$JASC,GPGGA,1"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setRate(1); w.setPortName("PORTA"); }), "$JASC,GPGGA,1,PORTA"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGBS"); w.setRate(0.5); }), "$JASC,GPGBS,0.5"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId(jascWriter_t::msgIdPSAT); w.setSubId(jascWriter_t::subIdRTKSTAT); w.setRate(1); }), "$JASC,PSAT,RTKSTAT,1"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setRate(0); }), "$JASC,GPGGA,0"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setPortName("PORTB"); }), "$JASC,GPGGA,,PORTB"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setRate(0.05); }), "$JASC,GPGGA,0.05"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setRate(1e-05); }), "$JASC,GPGGA,1e-05"},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("PSAT"); w.setSubId("RTKPROG"); w.setMsgId("GPGGA"); w.setRate(1); }), "$JASC,GPGGA,RTKPROG,1"},
        {writer<jbinWriter_t>([](auto& w) { w.setMsgId(1); w.setRate(1); }), "$JBIN,1,1"},
        {writer<jbinWriter_t>([](auto& w) { w.setMsgId(209); w.setRate(0.2); w.setPortName("PORTA"); }), "$JBIN,209,0.2,PORTA"},
        {writer<jbinWriter_t>([](auto& w) { w.setMsgId(94); w.setRate(0); }), "$JBIN,94,0"},
        {writer<jbinWriter_t>([](auto& w) { w.setMsgId(1); }), "$JBIN,1,"},
        {writer<joffWriter_t>([](auto& w) { w.setPort("PORTB"); }), "$JOFF,PORTB"},
        {writer<joffWriter_t>([](auto& w) { w.setAllPorts(); }), "$JOFF,ALL"},
        {writer<joffWriter_t>([](auto& w) { w.setPort(""); }), "$JOFF"},
        {writer<jnmeaWriter_t>([](auto& w) { w.queryPrecision(); }), "$JNMEA,PRECISION"},
        {writer<jnmeaWriter_t>([](auto& w) { w.setPrecision(6); }), "$JNMEA,PRECISION,6"},
        {writer<jnmeaWriter_t>([](auto& w) { w.setPrecision(7); w.queryPrecision(); }), "$JNMEA,PRECISION"},
        {writer<jnmeaWriter_t>([](auto& w) { w.queryGgaAllGnss(); }), "$JNMEA,GGAALLGNSS"},
        {writer<jnmeaWriter_t>([](auto& w) { w.setGgaAllGnss(true); }), "$JNMEA,GGAALLGNSS,YES"},
        {writer<jnmeaWriter_t>([](auto& w) { w.setGgaAllGnss(false); }), "$JNMEA,GGAALLGNSS,NO"},
        {writer<jnmeaWriter_t>([](auto& w) { w.queryBdsOffset(); }), "$JNMEA,BDSOFFSET"},
        {writer<jnmeaWriter_t>([](auto& w) { w.setBdsOffset(100); }), "$JNMEA,BDSOFFSET,100"},
    });
    // The named constants hold the very words that are sent, which is why the rows above get the
    // same result from msgIdGPGGA as from the literal "GPGGA".
    EXPECT_EQ(jascWriter_t::msgIdGAGSA, "GAGSA");
    EXPECT_EQ(jascWriter_t::msgIdVIRTUAL, "VIRTUAL");
    EXPECT_EQ(jascWriter_t::subIdSMARTBASE, "SMARTBASE");
}

// Covers the attitude and RTK commands, where a query and its setting share a leading word or
// number and the setting adds fields: "$JRTK,28" asks and "$JRTK,28,7" sets. The last call decides
// the form, so query after setSmoothingInterval drops the interval again.
TEST(Writers, AttitudeAndRtk)
{
    // Angles go in as radians and come out as degrees, with six decimals for a JATT bias but eight
    // for JRTK latitude and longitude and three for height. A reference position of 0, 0, 0 is
    // written in full: zero is a position, not a sign that none was set. An empty JATT query word
    // leaves the bare command.
    runWriterRows({
        {writer<jattWriter_t>([](auto& w) { w.query("HTAU"); }), "$JATT,HTAU"},
        {writer<jattWriter_t>([](auto& w) { w.query(""); }), "$JATT"},
        {writer<jattWriter_t>([](auto& w) { w.setManualAntennaSep(0.5); }), "$JATT,MSEP,0.500000"},
        {writer<jattWriter_t>([](auto& w) { w.setSmoothingInterval("HTAU", 10); }), "$JATT,HTAU,10.000000"},
        {writer<jattWriter_t>([](auto& w) { w.setSmoothingInterval("HTAU", 10); w.query("HTAU"); }), "$JATT,HTAU"},
        {writer<jattWriter_t>([](auto& w) { w.setAngleBias("HBIAS", rad(1.5)); }), "$JATT,HBIAS,1.500000"},
        {writer<jattWriter_t>([](auto& w) { w.setAngleBias("PBIAS", rad(-0.5)); }), "$JATT,PBIAS,-0.500000"},
        {writer<jattWriter_t>([](auto& w) { w.setYesNoFlag("GYROAID", true); }), "$JATT,GYROAID,YES"},
        {writer<jattWriter_t>([](auto& w) { w.setYesNoFlag("GYROAID", false); }), "$JATT,GYROAID,NO"},
        {writer<jattWriter_t>([](auto& w) { w.forceHeadingSearch(); }), "$JATT,SEARCH"},
        {writer<jattWriter_t>([](auto& w) { w.forceTiltCalibration(); }), "$JATT,TILTCAL"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryRefPosition(); }), "$JRTK,1"},
        {writer<jrtkWriter_t>([](auto& w) { w.setRefPosition(rad(51.5), rad(-0.125), 45.5); }), "$JRTK,1,51.50000000,-0.12500000,45.500"},
        {writer<jrtkWriter_t>([](auto& w) { w.setRefPosition(0, 0, 0); }), "$JRTK,1,0.00000000,0.00000000,0.000"},
        {writer<jrtkWriter_t>([](auto& w) { w.setRefPosition(rad(1), rad(2), 3); w.setRefPositionToCurrent(); }), "$JRTK,1,P"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryTransmitEnabled(); }), "$JRTK,5"},
        {writer<jrtkWriter_t>([](auto& w) { w.setTransmitEnabled(true); }), "$JRTK,5,1"},
        {writer<jrtkWriter_t>([](auto& w) { w.setTransmitEnabled(false); }), "$JRTK,5,0"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryTransmitStatus(); }), "$JRTK,6"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryBasePosition(); }), "$JRTK,17"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryBearing(); }), "$JRTK,18,BEARING"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryDistances(); }), "$JRTK,18,NEU"},
        {writer<jrtkWriter_t>([](auto& w) { w.queryBaseStationId(); }), "$JRTK,28"},
        {writer<jrtkWriter_t>([](auto& w) { w.setBaseStationId(7); }), "$JRTK,28,7"},
    });
}

// Covers commands that end in a list of names or numbers. What an empty list means depends on the
// command: JDIFFX and JRTCM3 write just INCLUDE or EXCLUDE, the same text as the query, while JPRN
// writes the word NONE for that system. An empty antenna name likewise has its own form, NULLANT.
TEST(Writers, ArgumentLists)
{
    // JPRN keeps its GPS and GLONASS lists separately and writes only those that were set, whereas
    // the JWAASPRN setters replace each other. JSIGNAL keeps repeated signals and leaves an empty
    // field if no filter was given. The JFLASH row with "a,b" shows that choosing another action
    // clears an earlier refusal, so closeFile still gets through.
    runWriterRows({
        {writer<jdiffxWriter_t>([](auto& w) { w.querySource(); }), "$JDIFFX,SOURCE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setSource("LBAND"); }), "$JDIFFX,SOURCE,LBAND"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setSource("LBAND"); w.querySource(); }), "$JDIFFX,SOURCE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryType(); }), "$JDIFFX,TYPE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryTypesAvailable(); }), "$JDIFFX,AVAILABLE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryTypesIncluded(); }), "$JDIFFX,INCLUDE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesIncluded({"RTCM3", "CMR"}); }), "$JDIFFX,INCLUDE,RTCM3,CMR"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesIncluded({}); }), "$JDIFFX,INCLUDE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryTypesExcluded(); }), "$JDIFFX,EXCLUDE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesExcluded({"DFX", "EDIF", "UNUSED"}); }), "$JDIFFX,EXCLUDE,DFX,EDIF,UNUSED"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesExcluded({}); }), "$JDIFFX,EXCLUDE"},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryConstellations(); }), "$JDIFFX,GNSSOUT"},
        {writer<jdiffxWriter_t>([](auto& w) { w.setConstellationEnabled(jdiffxMsg_t::constelGLONASS, true); }), "$JDIFFX,GNSSOUT,GLONASS,YES"},
        {writer<jflashWriter_t>([](auto& w) { w.listDirectory(); }), "$JFLASH,DIR"},
        {writer<jflashWriter_t>([](auto& w) { w.queryFreeSpace(); }), "$JFLASH,FREESPACE"},
        {writer<jflashWriter_t>([](auto& w) { w.queryConnected(); }), "$JFLASH,QUERYCONNECT"},
        {writer<jflashWriter_t>([](auto& w) { w.setNotifyConnected(true); }), "$JFLASH,NOTIFY,CONNECT,1"},
        {writer<jflashWriter_t>([](auto& w) { w.setNotifyConnected(false); }), "$JFLASH,NOTIFY,CONNECT,0"},
        {writer<jflashWriter_t>([](auto& w) { w.queryOpenFile(); }), "$JFLASH,FILE,NAME"},
        {writer<jflashWriter_t>([](auto& w) { EXPECT_TRUE(w.openNamedFile("LOG01", false)); }), "$JFLASH,FILE,NAME,LOG01"},
        {writer<jflashWriter_t>([](auto& w) { EXPECT_TRUE(w.openNamedFile("LOG01.BIN", true)); }), "$JFLASH,FILE,NAME,LOG01.BIN,APPEND"},
        {writer<jflashWriter_t>([](auto& w) { w.openAutoFile(); }), "$JFLASH,FILE,OPEN"},
        {writer<jflashWriter_t>([](auto& w) { w.closeFile(); }), "$JFLASH,FILE,CLOSE"},
        {writer<jflashWriter_t>([](auto& w) { w.openNamedFile("a,b", false); w.closeFile(); }), "$JFLASH,FILE,CLOSE"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.queryAntennaName(); }), "$JRTCM3,ANTNAME"},
        {writer<jrtcm3Writer_t>([](auto& w) { EXPECT_TRUE(w.setAntennaName("ANT1")); }), "$JRTCM3,ANTNAME,ANT1"},
        {writer<jrtcm3Writer_t>([](auto& w) { EXPECT_TRUE(w.setAntennaName("TRM55971.00     NONE")); }), "$JRTCM3,ANTNAME,TRM55971.00     NONE"},
        {writer<jrtcm3Writer_t>([](auto& w) { EXPECT_TRUE(w.setAntennaName("")); }), "$JRTCM3,NULLANT"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.queryTypesIncluded(); }), "$JRTCM3,INCLUDE"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.setTypesIncluded({"1004", "1005", "1033"}); }), "$JRTCM3,INCLUDE,1004,1005,1033"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.setTypesIncluded({}); }), "$JRTCM3,INCLUDE"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.queryTypesExcluded(); }), "$JRTCM3,EXCLUDE"},
        {writer<jrtcm3Writer_t>([](auto& w) { w.setTypesExcluded({"MSM4"}); }), "$JRTCM3,EXCLUDE,MSM4"},
        {writer<jprnWriter_t>([](auto& w) { w.setGpsExcluded({3, 12}); }), "$JPRN,EXCLUDE,GPS,3,12"},
        {writer<jprnWriter_t>([](auto& w) { w.setGpsExcluded({3, 12}); w.setGlonassExcluded({}); }), "$JPRN,EXCLUDE,GPS,3,12,GLO,NONE"},
        {writer<jprnWriter_t>([](auto& w) { w.setGpsExcluded({}); w.setGlonassExcluded({}); }), "$JPRN,EXCLUDE,GPS,NONE,GLO,NONE"},
        {writer<jprnWriter_t>([](auto& w) { w.setGlonassExcluded({200}); }), "$JPRN,EXCLUDE,GLO,200"},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setAutoMode(); }), "$JWAASPRN,AUTO"},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setPrns({129, 138}); }), "$JWAASPRN,129,138"},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setPrns({129, 138}); w.setAutoMode(); }), "$JWAASPRN,AUTO"},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setAutoMode(); w.setQuery(); }), "$JWAASPRN"},
        {writer<jsignalWriter_t>([](auto& w) { w.setFilter("INCLUDE"); w.addSignal("L1CA"); w.addSignal("L2P"); }), "$JSIGNAL,INCLUDE,L1CA,L2P"},
        {writer<jsignalWriter_t>([](auto& w) { w.setFilter("EXCLUDE"); }), "$JSIGNAL,EXCLUDE"},
        {writer<jsignalWriter_t>([](auto& w) { w.addSignal("L5"); }), "$JSIGNAL,,L5"},
        {writer<jsignalWriter_t>([](auto& w) { w.addSignal("L1CA"); w.addSignal("L1CA"); }), "$JSIGNAL,,L1CA,L1CA"},
    });
}

// A question is a command that names no value to set: the receiver answers
// it with its own text and the value ("$JTAU,COG" with "$>JTAU,COG,2"), a
// setting and an action with the bare "$>". A setting whose text is a
// question's (an empty type list) is answered as one.
TEST(Writers, AQuestionIsACommandThatNamesNoValue)
{
    // Like writer_row_t, but pairs the factory with the expected answer of question() instead of a
    // text.
    struct row_t {
        std::function<std::unique_ptr<msgWriter_t>()> make;
        bool question;
    };
    // The answer depends on the current form, not on which setters were ever called: setPrecision
    // followed by queryBdsOffset is a question, and querySource followed by setSource is not.
    // Having a field is not enough to make a setting, as "$JGEO,ALL" and a JBAUD with only a port
    // are questions. JSAVE and JBOOT are actions even when fresh. An empty JPRN list is a setting
    // because NONE is written, while an empty JDIFFX or JRTCM3 list is a question.
    const row_t rows[] = {
        {fresh<jageWriter_t>(), true}, {writer<jageWriter_t>([](auto& w) { w.setMaxDiffAge(1800); }), false},
        {fresh<jairWriter_t>(), true}, {writer<jairWriter_t>([](auto& w) { w.setTolerance("NORM"); }), false},
        {fresh<jaltWriter_t>(), true}, {writer<jaltWriter_t>([](auto& w) { w.setNever(); }), false},
        {writer<jbaudWriter_t>([](auto& w) { w.setPortName("PORTC"); }), true},
        {writer<jbaudWriter_t>([](auto& w) { w.setBaudRate(19200); w.setPortName("PORTB"); }), false},
        {fresh<jdiffWriter_t>(), true}, {writer<jdiffWriter_t>([](auto& w) { w.setSource("LBAND"); }), false},
        {fresh<jfreqWriter_t>(), true}, {writer<jfreqWriter_t>([](auto& w) { w.setAuto(); }), false},
        {writer<jfreqWriter_t>([](auto& w) { w.setManual(1545.5, 1200); }), false},
        {fresh<jgeoWriter_t>(), true}, {writer<jgeoWriter_t>([](auto& w) { w.setQueryAll(true); }), true},
        {fresh<jiWriter_t>(), true}, {fresh<jtWriter_t>(), true}, {fresh<jsysverWriter_t>(), true},
        {fresh<jlbeamWriter_t>(), true}, {fresh<jsaveWriter_t>(), false},
        {fresh<jmaskWriter_t>(), true}, {writer<jmaskWriter_t>([](auto& w) { w.setElevationMask(10); }), false},
        {writer<jmodeWriter_t>([](auto& w) { w.setModeName("TUNNEL"); }), true},
        {writer<jmodeWriter_t>([](auto& w) { w.setModeName("TUNNEL"); w.setFlag(true); }), false},
        {fresh<jphoenixWriter_t>(), true}, {writer<jphoenixWriter_t>([](auto& w) { w.setModeName("SMARTLINK"); }), false},
        {writer<jqueryWriter_t>([](auto& w) { w.queryGuideStatus(); }), true},
        {fresh<jraimWriter_t>(), true}, {writer<jraimWriter_t>([](auto& w) { w.setHpr(10); }), false},
        {writer<jrelayWriter_t>([](auto& w) { w.setPortName("PORTC"); w.setText("$JVERSION"); }), false},
        {writer<jresetWriter_t>([](auto& w) { w.setAll(); }), false}, {fresh<jbootWriter_t>(), false},
        {fresh<jshowWriter_t>(), true}, {writer<jshowWriter_t>([](auto& w) { w.setCommand("CONF"); }), true},
        {fresh<jsmoothWriter_t>(), true}, {writer<jsmoothWriter_t>([](auto& w) { w.setSeconds(600); }), false},
        {writer<jtauWriter_t>([](auto& w) { w.setCommand("COG"); }), true},
        {writer<jtauWriter_t>([](auto& w) { w.setCommand("COG"); w.setInterval(2); }), false},
        {writer<jascWriter_t>([](auto& w) { w.setMsgId("GPGGA"); w.setRate(1); }), false},
        {writer<jbinWriter_t>([](auto& w) { w.setMsgId(1); w.setRate(1); }), false},
        {writer<joffWriter_t>([](auto& w) { w.setAllPorts(); }), false},
        {writer<jnmeaWriter_t>([](auto& w) { w.queryPrecision(); }), true},
        {writer<jnmeaWriter_t>([](auto& w) { w.setPrecision(7); }), false},
        {writer<jnmeaWriter_t>([](auto& w) { w.setPrecision(7); w.queryBdsOffset(); }), true},
        {writer<jattWriter_t>([](auto& w) { w.query("HTAU"); }), true},
        {writer<jattWriter_t>([](auto& w) { w.query("HTAU"); w.setSmoothingInterval("HTAU", 10); }), false},
        {writer<jattWriter_t>([](auto& w) { w.forceHeadingSearch(); }), false},
        {writer<jrtkWriter_t>([](auto& w) { w.queryRefPosition(); }), true},
        {writer<jrtkWriter_t>([](auto& w) { w.setRefPositionToCurrent(); }), false},
        {writer<jrtkWriter_t>([](auto& w) { w.queryBearing(); }), true},
        {writer<jrtkWriter_t>([](auto& w) { w.setTransmitEnabled(true); }), false},
        {writer<jdiffxWriter_t>([](auto& w) { w.queryTypesIncluded(); }), true},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesIncluded({"RTCM3"}); }), false},
        {writer<jdiffxWriter_t>([](auto& w) { w.setTypesIncluded({}); }), true},
        {writer<jdiffxWriter_t>([](auto& w) { w.querySource(); w.setSource("LBAND"); }), false},
        {writer<jflashWriter_t>([](auto& w) { w.queryOpenFile(); }), true},
        {writer<jflashWriter_t>([](auto& w) { w.listDirectory(); }), true},
        {writer<jflashWriter_t>([](auto& w) { w.closeFile(); }), false},
        {writer<jflashWriter_t>([](auto& w) { w.setNotifyConnected(true); }), false},
        {writer<jrtcm3Writer_t>([](auto& w) { w.queryAntennaName(); }), true},
        {writer<jrtcm3Writer_t>([](auto& w) { w.setAntennaName(""); }), false},
        {writer<jrtcm3Writer_t>([](auto& w) { w.setTypesExcluded({}); }), true},
        {fresh<jprnWriter_t>(), true}, {writer<jprnWriter_t>([](auto& w) { w.setGpsExcluded({}); }), false},
        {fresh<jwaasprnWriter_t>(), true}, {writer<jwaasprnWriter_t>([](auto& w) { w.setAutoMode(); }), false},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setPrns({135}); }), false},
        {writer<jwaasprnWriter_t>([](auto& w) { w.setPrns({135}); w.setQuery(); }), true},
        {writer<jsignalWriter_t>([](auto& w) { w.setFilter("INCLUDE"); }), true},
        {writer<jsignalWriter_t>([](auto& w) { w.setFilter("INCLUDE"); w.addSignal("L1CA"); }), false},
    };
    for (const row_t& row : rows) {
        const std::unique_ptr<msgWriter_t> w = row.make();
        // Rows have no names here, so the sentence identifies the one that failed. GoogleTest
        // evaluates the streamed message only on failure, so written() does not run for rows that
        // pass.
        EXPECT_EQ(w->question(), row.question) << written(*w);
    }
}

// Pins a side effect on the caller's stream: the number format in force after a writer is the one
// the writer left, not necessarily the one the caller had. Each case streams 2.0 after a writer to
// make that format visible.
TEST(Writers, StreamNotationIsLeftAsTheWriterSetIt)
{
    std::ostringstream os;
    jmaskWriter_t mask;
    // An untouched stream would print 2.0 as "2". The six decimals show that the writer switched
    // it to fixed notation, even though this sentence contains no number.
    os << mask << ' ' << 2.0;
    EXPECT_EQ(os.str(), "$JMASK 2.000000");

    std::ostringstream os2;
    jascWriter_t asc;
    asc.setMsgId("GPGGA");
    asc.setRate(1);
    // After JASC the stream is in general notation, the one its rate is written in, so 2.0 comes
    // out as "2".
    os2 << asc << ' ' << 2.0;
    EXPECT_EQ(os2.str(), "$JASC,GPGGA,1 2");

    std::ostringstream os3;
    jrtkWriter_t rtk;
    rtk.setRefPosition(0, 0, 1);
    // Height is the last field and has three decimals, and that precision stays behind: 2.0
    // follows as "2.000", not with the eight decimals used for the two angles.
    os3 << rtk << ' ' << 2.0;
    EXPECT_EQ(os3.str(), "$JRTK,1,0.00000000,0.00000000,1.000 2.000");
}

// Texts that would end the sentence, split its fields or fake a checksum
// are refused: the setter says so and the writer fails the stream, so the
// command is dropped rather than sent cut or changed.
TEST(Writers, UnsafeTextIsRefused)
{
    // The NUL case needs its explicit length of 3. Built from the literal alone, the string would
    // stop at the NUL and become "A", which is a perfectly good text.
    const std::string unsafe[] = {"A\r\n$JRESET", "A,B", "A*7F", std::string("A\0B", 3), "A\nB"};
    for (const std::string& text : unsafe) {
        jrelayWriter_t relay;
        relay.setPortName("PORTB");
        if (text == "A,B") {
            // a relayed sentence carries its own fields: commas pass
            EXPECT_TRUE(relay.setText(text));
            std::ostringstream os;
            os << relay;
            // The comma inside the text is copied as it is, so the receiver sees one more field
            // than the writer was given.
            EXPECT_EQ(os.str(), "$JRELAY,PORTB,A,B");
        } else {
            // Refusal is reported twice, by the setter's result and later by the stream. A caller
            // that ignores the first still meets the second when it writes the command.
            EXPECT_FALSE(relay.setText(text));
            std::ostringstream os;
            os << relay;
            EXPECT_TRUE(os.fail());
            // Looks for the whole refused text, so this does not speak about what else may have
            // reached the stream before it failed.
            EXPECT_EQ(os.str().find(text), std::string::npos);
        }
        // A safe text afterwards makes the writer usable again.
        EXPECT_TRUE(relay.setText("OK"));
        // A new stream is needed because os still has its fail bit set, and a failed stream
        // accepts no further output until it is cleared.
        std::ostringstream again;
        again << relay;
        // PORTB was set before the refusal and is still there: refusing the text affects only the
        // text, and the next accepted one lifts the failure.
        EXPECT_EQ(again.str(), "$JRELAY,PORTB,OK");

        jrtcm3Writer_t rtcm;
        // All five texts are refused here, "A,B" included. The exception for commas belongs to the
        // relayed text alone, because in an antenna name a comma would begin a new field.
        EXPECT_FALSE(rtcm.setAntennaName(text));
        std::ostringstream os2;
        os2 << rtcm;
        EXPECT_TRUE(os2.fail());

        jflashWriter_t flash;
        // The second argument only controls the APPEND field, so it has no bearing on whether the
        // name is accepted.
        EXPECT_FALSE(flash.openNamedFile(text, false));
        std::ostringstream os3;
        os3 << flash;
        EXPECT_TRUE(os3.fail());
    }
    jrelayWriter_t relay;
    // The port is a single field of the relay command, so it gets no exception for commas even
    // though the text after it does.
    EXPECT_FALSE(relay.setPortName("PORTB,X"));
    std::ostringstream os;
    os << relay;
    EXPECT_TRUE(os.fail());

    // File names follow the drive's short-name rule.
    const struct { const char* name; bool ok; } names[] = {
        {"LOG00001.BIN", true}, {"README", true}, {"A.B.TXT", true}, {"LOG000001.BIN", false}, {"LOG.DATA", false},
        {".BIN", false}, {"", false}, {"LOG 1.BIN", false}, {"..\\X", false}, {"A/B", false}, {"X:Y", false},
        // printable ASCII only
        {"LOG\t1.BIN", false}, {"LOG\x1b.BIN", false}, {"LOG\x7f.BIN", false}, {"CAF\xc3\x89.BIN", false},
        {"LOG~1.BIN", true},
    };
    // At most eight characters may stand before the last dot and three after it: "LOG00001.BIN"
    // has eight and passes, "LOG000001.BIN" has nine and fails, and "LOG.DATA" fails on its
    // four-letter extension. Extra dots inside the name are allowed, as in "A.B.TXT". An empty
    // name is refused, unlike an empty antenna name.
    for (const auto& n : names) {
        jflashWriter_t flash;
        EXPECT_EQ(flash.openNamedFile(n.name, false), n.ok) << n.name;
        std::ostringstream fos;
        fos << flash;
        // The stream must fail exactly when the setter said no, so a refusal cannot be lost and an
        // accepted name cannot fail later.
        EXPECT_EQ(fos.fail(), !n.ok) << n.name;
    }
}

// Every writer that takes outside text refuses what could start, split or
// end a command (a second "$J" command among them), control and non-ASCII
// bytes and text longer than its field: the setter says false, the stream
// fails and none of the text is written.
TEST(Writers, OutsideTextFollowsTheCommandTextRule)
{
    // Describes one way for outside text to enter a command, so that the same list of bad texts
    // can be run against each.
    struct writer_t {
        const char* what;
        // The longest text the field takes. It is used only to build a text one character longer,
        // so each row's limit must match that of its setter or the over-long case tests the wrong
        // length.
        std::size_t maxLength;
        // A text the writer must accept. Without it, a writer that refused everything would pass
        // all the bad cases.
        std::string fine;
        // Puts the text into a new writer, streams that writer to the given stream whatever the
        // setter said, and returns the setter's answer. Streaming after a refusal is deliberate,
        // as the caller checks that the stream fails too.
        std::function<bool(const std::string&, std::ostream&)> write;
    };
    const writer_t writers[] = {
        {"antenna name", 31, "HEMA45",
         [](const std::string& t, std::ostream& os) {
             jrtcm3Writer_t w;
             const bool ok = w.setAntennaName(t);
             os << w;
             return ok;
         }},
        {"file name", 12, "LOG1.BIN",
         [](const std::string& t, std::ostream& os) {
             jflashWriter_t w;
             // The limit of 12 is eight characters, a dot and three more, the longest name the
             // short-name rule allows.
             const bool ok = w.openNamedFile(t, false);
             os << w;
             return ok;
         }},
        {"relay port", 32, "PORTB",
         [](const std::string& t, std::ostream& os) {
             jrelayWriter_t w;
             // The && stops at a refused port, so setText is not called in that case and the
             // stream's failure comes from the port alone.
             const bool ok = w.setPortName(t) && w.setText("$JVERSION");
             os << w;
             return ok;
         }},
        {"output name", 32, "GPGGA",
         [](const std::string& t, std::ostream& os) {
             // This row uses no writer: it streams the text raw and asks isSafeField directly. The
             // stream therefore neither fails nor drops a bad text, and only the returned answer
             // means anything.
             os << "$JASC," << t;
             return msgWriter_t::isSafeField(t);
         }},
    };
    for (const writer_t& w : writers) {
        SCOPED_TRACE(w.what);
        std::ostringstream good;
        EXPECT_TRUE(w.write(w.fine, good));
        EXPECT_FALSE(good.fail());
        EXPECT_NE(good.str().find(w.fine), std::string::npos);
        // Built anew for each writer because the last entry depends on its limit: 32 letters for
        // the antenna name, 13 for the file name and 33 for the two others. That text holds only
        // harmless letters, so length is the sole reason to refuse it. The NUL entry again needs
        // an explicit length.
        const std::pair<const char*, std::string> bad[] = {
            {"second command", "A$JBOOT"}, {"sentence start", "$JBOOT"}, {"checksum star", "A*7F"},
            {"comma", "A,B"},             {"CR", "A\rB"},              {"LF", "A\nB"},
            {"tab", "A\tB"},              {"NUL", std::string("A\0B", 3)}, {"escape", "A\x1b"},
            {"DEL", "A\x7f"},             {"byte 0xFF", "A\xff"},      {"UTF-8", "CAF\xc3\x89"},
            {"quotation mark", "A\"B"},   {"hash", "A#B"},             {"backslash", "A\\B"},
            {"over-long", std::string(w.maxLength + 1, 'A')},
        };
        for (const auto& b : bad) {
            SCOPED_TRACE(b.first);
            std::ostringstream os;
            const bool ok = w.write(b.second, os);
            EXPECT_FALSE(ok);
            // Leaves out the row that streams its text raw, for which both checks would fail.
            // Wrapping the name in std::string makes this a comparison of contents; two plain char
            // pointers would be compared by address.
            if (std::string(w.what) != "output name") {
                EXPECT_TRUE(os.fail());
                EXPECT_EQ(os.str().find(b.second), std::string::npos);
            }
        }
    }
    // The relayed sentence keeps its own '$' and commas, nothing more.
    const struct { const char* text; bool ok; } relayed[] = {
        {"$JVERSION", true}, {"$MENUREPLY,A", true}, {"$JVERSION$JBOOT", false}, {"A$JBOOT", false},
        {"$J\tX", false},    {"$J\xff", false},      {"$JASC,GPGGA*1A", false},
    };
    // A '$' is accepted only as the first character: "$JVERSION" passes, while "$JVERSION$JBOOT"
    // and "A$JBOOT" do not. A '*' is refused even in an otherwise good sentence, so text that
    // already carries a checksum cannot be relayed.
    for (const auto& r : relayed) {
        // A new writer for each text keeps one refusal from influencing the next row.
        jrelayWriter_t relay;
        relay.setPortName("PORTB");
        EXPECT_EQ(relay.setText(r.text), r.ok) << r.text;
    }
}

// A number the receiver cannot read (NaN, infinity) refuses the command:
// the stream fails and no such text is written.
TEST(Writers, NonFiniteNumbersAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using make_t = std::function<std::unique_ptr<msgWriter_t>(double)>;
    // Each row takes the number under test and returns a finished writer. The inner lambda copies
    // v, and the trailing () calls the factory at once. Where a command has other fields they get
    // ordinary values, so the number under test is the only cause for refusal.
    const struct { const char* name; make_t make; } rows[] = {
        {"JALT pdop", [](double v) { return writer<jaltWriter_t>([=](jaltWriter_t& w) { w.setPdop(v); })(); }},
        {"JALT altitude", [](double v) { return writer<jaltWriter_t>([=](jaltWriter_t& w) { w.setAlways(v); })(); }},
        {"JALT geoidal", [](double v) { return writer<jaltWriter_t>([=](jaltWriter_t& w) { w.setAlwaysGeoidal(v); })(); }},
        {"JFREQ", [](double v) { return writer<jfreqWriter_t>([=](jfreqWriter_t& w) { w.setManual(v, 100); })(); }},
        {"JPHOENIX", [](double v) { return writer<jphoenixWriter_t>([=](jphoenixWriter_t& w) { w.setTargetAccuracy(v); })(); }},
        {"JRAIM", [](double v) { return writer<jraimWriter_t>([=](jraimWriter_t& w) { w.setFalseAlarmPercent(v); })(); }},
        {"JTAU", [](double v) { return writer<jtauWriter_t>([=](jtauWriter_t& w) { w.setInterval(v); })(); }},
        {"JASC", [](double v) {
             // The message id is set as well, so that the sentence is complete apart from the
             // rate.
             return writer<jascWriter_t>([=](jascWriter_t& w) { w.setMsgId("GPGGA"); w.setRate(v); })(); }},
        {"JBIN", [](double v) { return writer<jbinWriter_t>([=](jbinWriter_t& w) { w.setMsgId(1); w.setRate(v); })(); }},
        {"JATT MSEP", [](double v) { return writer<jattWriter_t>([=](jattWriter_t& w) { w.setManualAntennaSep(v); })(); }},
        {"JATT smoothing", [](double v) {
             return writer<jattWriter_t>([=](jattWriter_t& w) { w.setSmoothingInterval("HTAU", v); })(); }},
        {"JATT bias", [](double v) {
             // The value counts as radians here. Converting NaN or infinity to degrees leaves it
             // non-finite, so the unit change cannot hide it.
             return writer<jattWriter_t>([=](jattWriter_t& w) { w.setAngleBias("HBIAS", v); })(); }},
        {"JRTK latitude", [](double v) {
             // The three JRTK rows each put the value in one coordinate and keep the other two
             // finite, which shows that each coordinate is checked and not just the first.
             return writer<jrtkWriter_t>([=](jrtkWriter_t& w) { w.setRefPosition(v, 0.1, 10.0); })(); }},
        {"JRTK longitude", [](double v) {
             return writer<jrtkWriter_t>([=](jrtkWriter_t& w) { w.setRefPosition(0.1, v, 10.0); })(); }},
        {"JRTK height", [](double v) {
             return writer<jrtkWriter_t>([=](jrtkWriter_t& w) { w.setRefPosition(0.1, 0.1, v); })(); }},
    };
    for (const auto& row : rows) {
        // Runs every row with an ordinary number first, to prove that the refusals below are due
        // to the value. 1.5 suits the latitude too: as radians it is about 85.9 degrees, still
        // short of the pole. written() also checks that the stream stays good.
        EXPECT_FALSE(written(*row.make(1.5)).empty()) << row.name;
        for (double bad : {nan, inf, -inf}) {
            std::ostringstream os;
            // The temporary unique_ptr lives until the end of the full expression, so the writer
            // still exists while it is being streamed.
            os << *row.make(bad);
            EXPECT_TRUE(os.fail()) << row.name << " " << bad;
            EXPECT_EQ(os.str().find("nan"), std::string::npos) << row.name << ": " << os.str();
            // Searching for "inf" finds "-inf" as well. Standard streams print these values in
            // lower case by default, and the command words are in capitals, so neither search can
            // match a command word by accident.
            EXPECT_EQ(os.str().find("inf"), std::string::npos) << row.name << ": " << os.str();
        }
    }
    // A finite frequency that overflows once scaled to kHz is refused too.
    std::ostringstream os;
    // 1e308 is finite, but times 1000 it passes the largest double, about 1.8e308, and becomes
    // infinity. Testing only whether the argument is finite would let it through; the scaled value
    // has to be considered.
    os << *writer<jfreqWriter_t>([](jfreqWriter_t& w) { w.setManual(1e308, 100); })();
    EXPECT_TRUE(os.fail());
}

// The driver sends a command through a fixed buffer stream; a refused
// writer shows there as a failed stream too.
TEST(Writers, RefusalReachesTheDriversBufferStream)
{
    char buffer[1024];
    // The stream writes into the array above, so the array must outlive it and the size passed is
    // the limit for the whole command.
    vorn::bufferStream_t os(buffer, sizeof buffer);
    jrelayWriter_t relay;
    relay.setPortName("PORTA");
    // The text holds a line end followed by a second command, which the receiver could take as a
    // sentence of its own.
    EXPECT_FALSE(relay.setText("X\r\n$JRESET,ALL"));
    os << relay;
    EXPECT_TRUE(os.fail());

    // A second stream over the same array, because the first one has failed. It writes from the
    // start of the array again, as the comparison at the end relies on.
    vorn::bufferStream_t ok(buffer, sizeof buffer);
    // An accepted text lifts the earlier refusal, and the port set before it is still in place, so
    // the same writer can be sent again without being rebuilt.
    relay.setText("X");
    ok << relay;
    EXPECT_TRUE(ok.good());
    // The string is built from the count of valid bytes rather than up to a terminating NUL, so
    // the check does not depend on the stream adding one or on what the rest of the array holds.
    EXPECT_EQ(std::string(buffer, ok.bufferStreambuf().validLength()), "$JRELAY,PORTA,X");
}
