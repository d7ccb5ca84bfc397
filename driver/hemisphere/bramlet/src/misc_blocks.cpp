// The navigation output handler: the binary blocks, snapshot, the
// application's requests and the settings.

#include "bramlet/misc_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/bin_msgs.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/data_nav.h"
#include "vorn/data_sat.h"
#include "vorn/time.h"

#include <ZQConfig.h>

#include <cmath>
#include <limits>
#include <memory>

namespace vorn::hemisphere::device {

// Decodes the binary blocks 1, 94 and 209 into position, navigation and satellite records, and
// handles the smoothing, RAIM and NMEA output settings. Blocks 1 and 209 take their timestamps
// from the device and are dropped if it returns 0.0, while block 94 feeds the device's leap second
// data and sends nothing itself. Application requests and stored settings meet in the same handle
// methods. Saving and the snapshot rely on the bits in valid, and RAIM keeps a mask in its own
// record.
const std::string miscCourseKey("course_smoothing");
const std::string miscSpeedKey("speed_smoothing");

namespace {
constexpr double miscPi = 3.141592653589793;

// A position the receiver can have meant: finite, latitude within +-90
// degrees, longitude within +-360 degrees.
bool miscUsablePosition(double lat, double lon)
{
    // The arguments are in radians although the limits are described in degrees: a latitude of 1.6
    // is refused because the limit is about 1.5708. The wide longitude range accepts both the -180
    // to 180 and the 0 to 360 convention.
    return std::isfinite(lat) && std::isfinite(lon) && std::fabs(lat) <= miscPi / 2 && std::fabs(lon) <= 2 * miscPi;
}

const std::string miscBdsKey("bds_offset");
const std::string miscGgaAllKey("gga_all_gnss");
const std::string miscPrecisionKey("pos_precision");
const std::string miscRaimPrefix("raim_settings_");
} // namespace

unsigned miscHandler_t::decodeBinary(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out)
{
    // The result names the block type that arrived, even if its decoder rejected the content.
    switch (msg.id()) {
    case 1:
        decodeBin1(msg, out);
        return inputBin1;
    case 94:
        decodeBin94(msg);
        return inputBin94;
    case 209:
        decodeBin209(msg, out);
        return inputBin209;
    default:
        return inputOther;
    }
}

void miscHandler_t::decodeBin1(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out)
{
    const ::hemisphere::bin1Msg_t b(msg);
    if (!b.isValid())
        return;
    const double lat = b.latitude();
    const double lon = b.longitude();
    // This test comes before the time conversion, so a NaN in the seconds never reaches
    // utcTimestamp or the records.
    if (!miscUsablePosition(lat, lon) || !std::isfinite(b.gpsWeekSeconds()))
        return;
    const double t = device()->utcTimestamp(b.gpsWeek(), b.gpsWeekSeconds());
    if (t == 0.0)
        return;
    // The position record is queued first, ahead of anything the device adds in handlePosition and
    // of the navigation records. All of them share the timestamp t.
    auto pos = std::make_unique<vorn::data_pos_t>();
    pos->set_time(t, b.gpsWeek(), b.gpsWeekSeconds());
    pos->lat = lat;
    pos->lat_valid = true;
    pos->lon = lon;
    pos->lon_valid = true;
    out.push_back(pos.release());
    // Latitude and longitude are passed on in radians, as decoded.
    device()->handlePosition(lat, lon, t, out);
    auto* nav = new extNavInfoMsg_t;
    nav->record.timeStamp = t;
    nav->record.gpsWeek = b.gpsWeek();
    nav->record.gpsSeconds = b.gpsWeekSeconds();
    nav->record.residualsStdDev = b.stdDevResiduals();
    nav->record.velocityNorth = b.velocityNorth();
    nav->record.velocityEast = b.velocityEast();
    nav->record.velocityUp = b.velocityUp();
    out.push_back(nav);
    auto* mode = new vorn::data_ext_nav_mode_t;
    mode->set_time(t);
    // The block's navigation mode goes into nav_sub_mode, and nav_mode is fixed at 0.
    mode->nav_mode = 0;
    mode->nav_sub_mode = b.navMode();
    out.push_back(mode);
}

void miscHandler_t::decodeBin94(const ::hemisphere::deviceBinaryMsg_t& msg)
{
    const ::hemisphere::bin94Msg_t b(msg);
    if (!b.isValid())
        return;
    vorn::gps2utc_t p;
    p.leap_seconds = b.dtls();
    p.future_leap_seconds = b.dtlsf();
    // GPS broadcasts the week of a leap second change as 8 bits, so only the low byte is kept:
    // week 2185 becomes 137.
    p.future_ls_week = b.wnlsf() & 0xFFu;
    p.future_ls_day = b.dn();
    device()->setGps2utc(p);
}

void miscHandler_t::decodeBin209(const ::hemisphere::deviceBinaryMsg_t& msg, msg_list_t& out)
{
    const ::hemisphere::bin209Msg_t b(msg);
    if (!b.isValid())
        return;
    const double t = device()->utcTimestamp(b.GPSWeek(), b.GPSTimeOfWeek());
    // Only antenna 0 is reported; blocks for another antenna are dropped whole.
    if (t == 0.0 || b.antenna() != 0)
        return;
    // made in place, only for a constellation seen, and handed over as they
    // are; each list takes a pool block that holds every entry
    std::unique_ptr<vorn::data_sat_health_t> records[4];
    ::hemisphere::bin209SsvSnrData_t entries[::hemisphere::bin209Msg_t::entryCount];
    b.getSsvSnrData(entries);
    for (const ::hemisphere::bin209SsvSnrData_t& e : entries) {
        unsigned prn = e.prnId();
        // A PRN of 0 marks an unused entry. It must be tested before the offsets below, or an
        // empty entry of constellation 1 would turn into satellite 64.
        if (prn == 0)
            continue;
        unsigned k = e.constellation();
        // The offsets move the PRNs of each constellation into a different number range: PRN 5
        // becomes 69 for constellation 1, 178 for constellation 2 and 143 for constellation 3, and
        // stays 5 for constellation 0.
        switch (k) {
        case 0:
            break;
        case 1:
            prn += 64;
            break;
        case 2:
            prn += 173;
            break;
        case 3:
            prn += 138;
            break;
        // Constellation 7 is reported together with constellation 0, its PRNs moved up by 32, so 1
        // becomes 33. Setting k to 0 is also what keeps the index inside records, which has four
        // slots.
        case 7:
            prn += 32;
            k = 0;
            break;
        // The continue belongs to the for loop and skips the entry. Past the switch, k is
        // therefore always 0 to 3.
        default:
            continue;
        }
        vorn::data_sat_health_t::sat_info_t s;
        s.prn = static_cast<std::uint16_t>(prn);
        s.azimuth = static_cast<float>(e.azimuth());
        s.elevation = static_cast<float>(e.elevation());
        s.snr1 = static_cast<float>(e.snr1());
        s.snr2 = static_cast<float>(e.snr2());
        s.snr3 = static_cast<float>(e.snr3());
        s.healthy = e.isHealthy();
        s.used = e.isInUse();
        // The first entry of a constellation creates its record. Reserving the full entry count is
        // enough even for slot 0, which two constellations share, since the block holds no more
        // entries than that.
        if (!records[k]) {
            records[k] = std::make_unique<vorn::data_sat_health_t>();
            records[k]->constellation = k;
            records[k]->sats.reserve(::hemisphere::bin209Msg_t::entryCount);
        }
        records[k]->sats.push_back(s);
    }
    // Records leave in slot order, and slots that stayed empty are passed over.
    for (auto& r : records)
        if (r) {
            r->set_time(t);
            out.push_back(r.release());
        }
}

void miscHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    {
        snap::table_t t(os, html, "Course and Speed Settings");
        t << snap::row("Course Smoothing Interval (sec)", valid & validCourse, courseSmoothing, 2)
          << snap::row("Speed Smoothing Interval (sec)", valid & validSpeed, speedSmoothing, 2);
    }
    {
        snap::table_t t(os, html, "RAIM Settings");
        // Each RAIM value has its own bit in raim.mask, so one can be shown as known while another
        // is not.
        t << snap::row("Horizontal Protection Radius (m)", raim.mask & raimSettings_t::HPR, raim.hpr, 2)
          << snap::row("Max % Chance Outside HPR", raim.mask & raimSettings_t::OUTSIDE_HPR, raim.outsideHprProbability, 2)
          << snap::row("Max % Chance of False Alarm", raim.mask & raimSettings_t::FALSE_ALARM, raim.falseAlarmProbability,
                       2);
    }
    snap::table_t t(os, html, "NMEA Output Settings");
    t << snap::row("BeiDou (BDS) Offset", valid & validBds, bdsOffset)
      << snap::row("Count All GNSS in GPGGA", valid & validGgaAll, ggaAllGnss)
      << snap::row("Position Precision in GGA, GLL, GNS", valid & validPrecision, positionPrecision);
}

// The application's requests; a stored value is the user's once the
// receiver's answer to its query reads it back.
void miscHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    switch (dec.type()) {
    case MSG_COURSE_SMOOTHING:
        // The first argument selects the quantity: true means course, false means speed.
        // loadSettings calls it the same way.
        handleSmoothing(true, requestedByUser(queryCourse, miscCourseKey, courseSmoothingMsg_t(dec).value), out);
        break;
    case MSG_SPEED_SMOOTHING:
        handleSmoothing(false, requestedByUser(querySpeed, miscSpeedKey, speedSmoothingMsg_t(dec).value), out);
        break;
    case MSG_RAIM_SETTINGS:
        // RAIM settings go straight to their handler, without a value registered against a query.
        handleRaimSettings(raimSettingsMsg_t(dec).record, out);
        break;
    case MSG_BDS_OFFSET:
        handleBdsOffset(requestedByUser(queryBds, miscBdsKey, bdsOffsetMsg_t(dec).value), out);
        break;
    case MSG_GGA_ALL_GNSS:
        handleGgaAllGnss(requestedByUser(queryGgaAll, miscGgaAllKey, ggaAllGnssMsg_t(dec).value), out);
        break;
    case MSG_POSITION_PRECISION:
        handlePositionPrecision(requestedByUser(queryPrecision, miscPrecisionKey, positionPrecisionMsg_t(dec).value),
                                out);
        break;
    default:
        break;
    }
}

void miscHandler_t::saveSettings(ZQConfig& cfg)
{
    // A value without its bit is not written, so the entry already in the store is left as it is.
    if (valid & validCourse)
        cfg.set(miscCourseKey, courseSmoothing);
    if (valid & validSpeed)
        cfg.set(miscSpeedKey, speedSmoothing);
    if (valid & validBds)
        cfg.set(miscBdsKey, bdsOffset);
    if (valid & validGgaAll)
        cfg.set(miscGgaAllKey, ggaAllGnss);
    if (valid & validPrecision)
        cfg.set(miscPrecisionKey, positionPrecision);
    raim.setCfg(cfg, miscRaimPrefix);
}

void miscHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // a stored text that is no number leaves the NaN, which sends nothing
    double v = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(miscCourseKey, v))
        handleSmoothing(true, v, out);
    // The reset matters because unreadable text leaves v unchanged: with a stored course value of
    // 30, a broken speed entry would otherwise be sent as 30.
    v = std::numeric_limits<double>::quiet_NaN();
    if (cfg.read(miscSpeedKey, v))
        handleSmoothing(false, v, out);
    // no stored RAIM value: nothing to send, no save asked for
    raimSettings_t r;
    if (r.loadCfg(cfg, miscRaimPrefix) && r.mask != 0)
        handleRaimSettings(r, out);
    unsigned n = 0;
    if (cfg.read(miscBdsKey, n))
        handleBdsOffset(n, out);
    bool all = false;
    if (cfg.read(miscGgaAllKey, all))
        handleGgaAllGnss(all, out);
    if (cfg.read(miscPrecisionKey, n))
        handlePositionPrecision(n, out);
}

} // namespace vorn::hemisphere::device
