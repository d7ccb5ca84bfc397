// Data records and feedback as the core writes them reach the base proxy's
// items: the bytes come from the driver end's own classes.

#include "vorn-common-qt/almanac.h"
#include "vorn-common-qt/remoteController.h"
#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/testSeam.h"

#include "vorn/almanac.h"
#include "vorn/data_nav.h"
#include "vorn/data_sat.h"
#include "vorn/feedback.h"
#include "vorn/msg_codec.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vorn_common_qt;

namespace {
// Encodes m with the core's own encoder, wraps the bytes in a frame under the message's key and
// hands it straight to the controller, with no link between. The callers check items and signal
// counts right after the call, so they rely on handleFrame finishing its work before it returns.
// The route is a port number for records of one device and route_server for almanacs.
void deliver(remoteController_t& c, unsigned port, const vorn::msg_t& m)
{
    vorn::msg_encoder_t e;
    m.encodeContents(e);
    vorn_wire::frame_t f;
    f.route = port;
    f.key = m.key();
    f.contents = e.buffer();
    c.handleFrame(f);
}
} // namespace

// Each slot builds its own controller, so ports, stores and signal counts do not carry over from
// one test to the next.
class recordParityTest : public QObject {
    Q_OBJECT
private slots:
    void navigationRecords()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        // The port comes before the device lookup, since the pointer from device(1) is used below
        // without a null check. The same number is the route given to deliver.
        seam.addPort(1, "pty0", portKindSerial, "sim");
        remoteDevice_t* d = c.device(1);

        vorn::data_pos_t pos;
        pos.lat_valid = pos.lon_valid = true;
        pos.lat = 0.8;
        pos.lon = -0.1;
        // Only the first argument is checked below. Its fraction, .25, is exact in binary, so the
        // comparison needs no tolerance.
        pos.set_time(1700000000.25, 2290, 123.0);
        deliver(c, 1, pos);
        QVERIFY(d->inputPosition().valid);
        QCOMPARE(d->inputPosition().time, 1700000000.25);
        QCOMPARE(d->inputPosition().value.lat, 0.8);
        QCOMPARE(d->inputPosition().value.lon, -0.1);

        vorn::data_height_t h;
        h.ellipsoidal_valid = true;
        h.ellipsoidal_height = 52.5;
        h.set_time(5.0);
        deliver(c, 1, h);
        QCOMPARE(d->ellipsoidalHeight().value, 52.5);

        vorn::data_heading_t hd;
        // The float values here (1.25, 0.75, 1.5) are exact in binary and survive widening to
        // double, which lets the checks compare with double literals.
        hd.heading = 1.25f;
        deliver(c, 1, hd);
        QCOMPARE(d->heading().value, 1.25);

        vorn::data_h_dop_t hdop;
        hdop.valid = true;
        hdop.hdop = 0.75f;
        deliver(c, 1, hdop);
        vorn::data_pv_dop_t pv;
        pv.pdop_valid = true;
        pv.pdop = 1.5f;
        pv.vdop = 9.0f;  // not valid: not taken
        deliver(c, 1, pv);
        // Checked after both messages, so this also shows that the second one leaves the HDOP from
        // the first in place.
        QCOMPARE(d->hdop().value, 0.75);
        QCOMPARE(d->pdop().value, 1.5);
        QVERIFY(!d->vdop().valid);

        vorn::data_diff_t diff;
        diff.station_id = 1023;
        deliver(c, 1, diff);
        QCOMPARE(d->diffRefID().value, (unsigned short)1023);
    }

    void satelliteRecords()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(1, "pty0", portKindSerial, "sim");
        remoteDevice_t* d = c.device(1);
        // Set up before the first delivery so that it counts both messages of this test.
        QSignalSpy sats(d, &remoteDevice_t::satellitesUpdated);

        vorn::data_sat_track_t track(0);
        for (std::uint8_t id : {5, 12, 131}) {
            vorn::data_sat_track_t::sat_info_t s;
            s.id = id;
            s.azimuth = 1.0f;
            s.elevation = 0.5f;
            s.snr_valid = true;
            // The value depends on the id (45, 52 and 171), so a reading stored under the wrong
            // satellite would show. Satellite 12 must read 40 + 12 = 52.
            s.snr = 40.0f + id;
            track.sats.push_back(s);
        }
        deliver(c, 1, track);
        QCOMPARE(d->allNavSats().size(), 3);
        const remoteNavSat_t* s12 = d->allNavSats().value(12);
        QVERIFY(s12);
        QCOMPARE(s12->elevation.value, 0.5f);
        QVERIFY(s12->freq(0));
        QCOMPARE(s12->freq(0)->value.snr, 52.0f);
        // The track carried one signal level per satellite, so the second frequency has no entry
        // and the lookup gives null.
        QVERIFY(!s12->freq(1));
        // Satellite 131 came in the same message as 5 and 12, yet it reports a constellation of
        // its own.
        QCOMPARE(d->allNavSats().value(131)->constellation(), 4);

        vorn::data_sat_use_t use;
        use.system = 0;
        vorn::data_sat_use_t::sat_info_t u;
        u.id = 12;
        use.sats.push_back(u);
        deliver(c, 1, use);
        QVERIFY(d->allNavSats().value(12)->inUse.value);
        // Satellite 5 is missing from the use list. That makes it known to be unused (valid, but
        // false), which differs from not known.
        QVERIFY(d->allNavSats().value(5)->inUse.valid);
        QVERIFY(!d->allNavSats().value(5)->inUse.value);
        // One signal per message, not per satellite: the track and the use list make two.
        QCOMPARE(sats.count(), 2);
    }

    void almanacMessagesFillTheStores()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        QSignalSpy gpsUpdated(c.almMgrGps(), &almMgrGps_t::almanacUpdated);
        vorn::almanac_msg_t<vorn::alm_data_gps_t> gps;
        gps.constellation = vorn::ALM_GPS;
        for (std::uint8_t prn : {3, 17}) {
            vorn::alm_data_gps_t a;
            a.id = prn;
            a.ref_week = 2290;
            a.toa = 319488;
            a.sqrt_a = 5153.6;
            a.eccentricity = 0.01;
            a.i0 = 0.96;
            gps.entries.push_back(a);
        }
        // The stores belong to the controller, not to a device, so this test adds no port and
        // sends on the server's route.
        deliver(c, vorn_wire::route_server, gps);
        QCOMPARE(c.almMgrGps()->num(), 2u);
        // Unlike the satellite signal, this one fires once per entry: two almanacs in one message
        // count as two.
        QCOMPARE(gpsUpdated.count(), 2);
        const almanacGps_t* a = c.almMgrGps()->almanac(17);
        QVERIFY(a);
        QCOMPARE(a->week, 2290u);
        QCOMPARE(a->toa, 319488.0);
        QCOMPARE(a->sqrtA, 5153.6);
        QCOMPARE(a->e, 0.01);
        QCOMPARE(a->i0, 0.96);

        // GLONASS: N4 8, day 1 is 2024-01-01 in Moscow time.
        vorn::almanac_msg_t<vorn::alm_data_glonass_t> glo;
        glo.constellation = vorn::ALM_GLONASS;
        vorn::alm_data_glonass_t g;
        g.slot = 9;
        g.healthy = true;
        g.n4 = 8;
        g.na = 1;
        glo.entries.push_back(g);
        deliver(c, vorn_wire::route_server, glo);
        QCOMPARE(c.almMgrGlonass()->num(), 1u);
        // N4 counts four-year intervals from 1996, so 8 gives 1996 + 4 * 7 = 2024. Midnight of 1
        // January in Moscow is 21:00 UTC the day before: 1704067200 - 10800 = 1704056400.
        QCOMPARE(c.almMgrGlonass()->oldest(), 1704056400u);

        // Galileo, BeiDou and SBAS each fill their own store.
        const struct {
            vorn::alm_constellation_t constellation;
            almMgrSimple_t* store;
        } simple[] = {{vorn::ALM_GALILEO, c.almMgrGalileo()},
                      {vorn::ALM_BEIDOU, c.almMgrBeidou()},
                      {vorn::ALM_SBAS, c.almMgrSbas()}};
        for (const auto& row : simple) {
            vorn::almanac_msg_t<vorn::alm_data_simple_t> m;
            m.constellation = row.constellation;
            const std::uint16_t id = row.constellation == vorn::ALM_SBAS ? 131 : 12;
            // The casts give both elements one type, which the braced list needs because id + 1 is
            // an int. The ids are 12 and 13, or 131 and 132 for SBAS.
            for (std::uint16_t k : {std::uint16_t(id), std::uint16_t(id + 1)}) {
                vorn::alm_data_simple_t a;
                a.id = k;
                // Only the first of the pair is healthy, so a flag that is lost or attached to the
                // wrong id fails one of the two checks below.
                a.healthy = k == id;
                m.entries.push_back(a);
            }
            deliver(c, vorn_wire::route_server, m);
            QCOMPARE(row.store->num(), 2u);
            QVERIFY(row.store->almanac(id) && row.store->almanac(id)->healthy);
            QVERIFY(row.store->almanac(id + 1) && !row.store->almanac(id + 1)->healthy);
        }
        // The GPS store still holds just its own two entries, so nothing from the other
        // constellations spilled into it.
        QCOMPARE(c.almMgrGps()->num(), 2u);
        QVERIFY(!c.almMgrGps()->almanac(131));

        // An empty list empties the store; a cut one changes nothing.
        QSignalSpy cleared(c.almMgrGps(), &almMgrGps_t::cleared);
        // The constellation keeps its default here, and the checks below expect this list to reach
        // the GPS store.
        vorn::almanac_msg_t<vorn::alm_data_gps_t> none;
        vorn::msg_encoder_t e;
        gps.encodeContents(e);
        vorn_wire::frame_t cut;
        cut.route = vorn_wire::route_server;
        cut.key = gps.key();
        // Built by hand because deliver sends the whole buffer; here the last byte is dropped.
        cut.contents.assign(e.buffer().begin(), e.buffer().end() - 1);
        // Must be set before the frame is handled. QtTest also fails the test if the warning does
        // not come, so this checks that the cut frame is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed frame \\(2,18\\)"));
        c.handleFrame(cut);
        QCOMPARE(c.almMgrGps()->num(), 2u);
        deliver(c, vorn_wire::route_server, none);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(c.almMgrGps()->num(), 0u);
    }

    void firmwareFeedback()
    {
        remoteController_t c;
        testSeam_t seam(&c);
        seam.addPort(3, "ttyS3", portKindSerial, "sim");
        remoteDevice_t* d = c.device(3);
        QSignalSpy state(d, &remoteDevice_t::firmwareUpdateStateUpdated);
        QSignalSpy progress(d, &remoteDevice_t::firmwareUpdateProgressUpdated);
        deliver(c, 3, vorn::fb_fwu_percent_t(3, 0.25));
        QCOMPARE(progress.count(), 1);
        // The message carries a fraction and the device reports percent: 0.25 becomes 25.
        QCOMPARE(d->firmwareUpdateProgress(), 25.0);
        deliver(c, 3, vorn::fb_fwu_state_t(3, vorn::fb_fwu_state_t::STATE_COMPLETE, "done"));
        QCOMPARE(state.count(), 1);
        QCOMPARE(d->firmwareUpdateState(), firmwareUpdateDone);
        QCOMPARE(state.at(0).at(1).value<std::string>(), std::string("done"));
        QSignalSpy raw(d, &remoteDevice_t::rawAsciiReceived);
        // The 2 is the message's own first value and differs from the route 3, so the check below
        // cannot pass by reading the route instead.
        deliver(c, 3, vorn::fb_raw_ascii_t(2, "$GPGGA,..."));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(raw.at(0).at(0).toUInt(), 2u);
        QCOMPARE(raw.at(0).at(1).value<std::string>(), std::string("$GPGGA,..."));
        deliver(c, 3, vorn::fb_elevation_mask_t(7.5f));
        QCOMPARE(d->elevationMask(), 7.5f);
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(recordParityTest)
#include "recordParityTest.moc"
