// The device's snapshot after a connection with every handler's values
// reported, against the golden file (the "Current Values" cells masked).

#include "bramlet_fixture.h"

#include "snapshot_golden.h"

#include <cstring>
#include <sstream>

using namespace bramlet_test;

namespace {

using SnapshotTest = fixture_t;

// Feeds replies for the various handlers into one connected device, then compares the whole HTML
// page with the stored one. A changed heading, row or order therefore fails here even if each
// handler's own test passes.
TEST_F(SnapshotTest, ConnectedReceiverMatchesGolden)
{
    connect("PORTA");
    // The replies go in from top to bottom, and the flash drive's connected line comes before its
    // file name, as in a real listing. Some commands appear in more than one shape: $>JRTK,18 with
    // one value and with four, $>JGEO with and without AZ. The version text "1.2<b>&" and the
    // antenna name "HEM<A>&1" put HTML's special characters into the page's input.
    const char* const replies[] = {
        "$>JT,SX2g",
        "$>JI,311,42,7,01152026,0,0,1.2<b>&,3",
        "$>JSYSVER,17",
        "$>JVERSION,VS1000,2.1",
        "$>JSHOW,MASK,10",
        "$>JSHOW,AGE,1800",
        "$>JSHOW,BAUD,19200,PORTB",
        "$>JSHOW,ASC,GPGGA,1.0,PORTA",
        "$>JSHOW,BIN,94,1.0,PORTB",
        "$>JSHOW,ALT,SOMETIMES,3.5",
        "$>JTAU,COG,30",
        "$>JTAU,SPEED,30",
        "$>JRAIM,10,5,0.1",
        "$>JNMEA,BDSOFFSET,14",
        "$>JNMEA,GGAALLGNSS,YES",
        "$>JNMEA,PRECISION,8",
        "$>JMODE,TUNNEL,YES",
        "$>JMODE,BASE,NO",
        "$>JLBEAM,AUTO,SENT 1545.5,USED 1545.53,BAUD 1200,GEO -98",
        "$>JLBEAM,1545.5,-98,x,1200",
        "$>JSIGNAL,INCLUDE,L1CA,G1",
        "$>JFLASH,CONNECTED",
        "$>JFLASH,LOG00001.BIN",
        "$>JAIR,MAN,LOW",
        "$>JSMOOTH,LONG900",
        "$>JPRN,EXCLUDE,GPS,7,3,GLO,NONE",
        "$>JWAASPRN,135,138",
        "$>JGEO,SENT=1575.4200,USED=1575.4200,PRN=135",
        "$>JGEO,PRN=138,LON=-107.3,EL=32.1,AZ=220.5",
        "$>JGEO,PRN=133,LON=-129.0,EL=12.5",
        "$>JDIFF,LBAND,AUTO",
        "$>JDIFFX,AVAILABLE,ATLAS,RTCM3,CMR",
        "$>JDIFFX,INCLUDE,ATLAS,RTCM3",
        "$>JDIFFX,EXCLUDE,DFX",
        "$>JDIFFX,GNSSOUT,GPS,GLONASS",
        "$>JRTK,1,51.5,-0.125,45.5",
        "$>JRTK,5,1",
        "$>JRTK,6,12,5,0",
        "$>JRTK,17,51.25,-0.5,40.75",
        "$>JRTK,18,42.5",
        "$>JRTK,18,1250.75,920.10,847.30,-1.25",
        "$>JRTK,28,42",
        "$>JPHOENIX,X,SMARTLINK,0.25",
        "$PSAT,RTKPROG,1,0,12,1.5,2.5,3.5,3",
        "$PSAT,RTKSTAT,FIX,RTCM3,3,x,1.5,(,L1,L2,)(,9,7,)(,A,B,),0,1,0.020,1F,2",
        "$>JRTCM3,ANTNAME,HEM<A>&1",
        "$>JRTCM3,INCLUDE,1004,1005",
        "$>JRTCM3,EXCLUDE,MSM4",
    };
    for (const char* r : replies)
        reply(r);
    // This line starts with a colon instead of a dollar sign and brings its own CR LF, so it is
    // fed as raw text and not through reply().
    feed(text(":00FFE9  0006F-0123  0002\r\n"));
    std::ostringstream os;
    dev.save_snapshot("Port 1", "", os, true);
    // The comparison takes the complete page, so an intended change to the snapshot's layout needs
    // the golden file changed along with it.
    hobrak_test::expect_golden(os.str(), std::string(BRAMLET_GOLDEN_DIR) + "/snapshot_connected.html",
                               "BRAMLET_SNAPSHOT_GOLDEN_UPDATE");
}

} // namespace
