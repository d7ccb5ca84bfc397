// Data records and driver feedback that update the base proxy's items.
// Record contents: a header (f64 time stamp, bool time valid, u32 GPS week,
// f64 time of week), then the record's fields.

#include "vorn-common-qt/remoteDevice.h"
#include "vorn-common-qt/remotePort.h"
#include "vorn-common-qt/satelliteUse.h"
#include "vorn-common-qt/strings.h"

#include "vorn-wire/ids.h"

#include <cmath>
#include <exception>

namespace vorn_common_qt {

namespace {

// data_type_t values of the records the base keeps.
enum recordType_t : std::uint32_t {
    // These numbers are compared with the type in the message key, so they must match what the
    // sender uses.
    recDiff = 2,
    recDiffDetail = 3,
    recHDop = 8,
    recHeight = 9,
    recPos = 10,
    recPrStats = 11,
    recPvDop = 12,
    recSatTrack = 13,
    recSatUse = 15,
    recVhdInfo = 24,
    recQc = 27,
    recHeading = 35,
};

} // namespace

void remoteDevice_t::deliverRecord(const msgKey_t& key, const std::vector<std::uint8_t>& contents)
{
    msgDecoder_t d(key, contents.data(), contents.size());
    // A record that ends early throws out of the decoder. Its signal is then skipped, but items
    // set before the throw keep their new values.
    try {
        double stamp = 0, tow = 0;
        bool timeValid = false;
        unsigned week = 0;
        d >> stamp >> timeValid >> week >> tow;
        // A stamp of 0 or less falls back to dataTimestamp. The validity flag, week and time of
        // week are read only to move the decoder on to the record's fields.
        const double t = stamp > 0 ? stamp : dataTimestamp();
        switch (key.type) {
        case recPos: {
            position_t p;
            d >> p.latValid >> p.lonValid >> p.lat >> p.lon;
            // Also adds the point to the position history, so each position record lengthens the
            // track by one.
            setDisplayPosition(p, t);
            emit positionUpdated();
            break;
        }
        case recHeight: {
            bool hValid = false, ellValid = false;
            double h = 0, ell = 0;
            // Both flags come before both values. The first height and its flag are read to reach
            // the ellipsoidal one, which is the one kept.
            d >> hValid >> ellValid >> h >> ell;
            if (ellValid) {
                ellipsoidalHeight_.set(ell, t);
                emit heightUpdated();
            }
            break;
        }
        case recHeading: {
            float h = 0;
            d >> h;
            heading_.set(h, t);
            emit headingUpdated();
            break;
        }
        case recVhdInfo: {
            double heading = 0, attitude = 0, baseline = 0, rms = 0;
            d >> heading >> attitude >> baseline >> rms;
            // These figures are passed on without being stored, so a listener that connects later
            // has to wait for the next record.
            emit vhdInfoUpdated(heading, attitude, baseline, rms);
            break;
        }
        case recHDop: {
            bool valid = false;
            float v = 0;
            d >> valid >> v;
            // An invalid figure leaves the previous one in place with its older time, and the
            // signal is sent either way.
            if (valid)
                hdop_.set(v, t);
            emit dopUpdated();
            break;
        }
        case recPvDop: {
            bool pValid = false, vValid = false;
            float p = 0, v = 0;
            d >> pValid >> vValid >> p >> v;
            if (pValid)
                pdop_.set(p, t);
            if (vValid)
                vdop_.set(v, t);
            emit dopUpdated();
            break;
        }
        case recDiff: {
            bool ageValid = false;
            float age = 0;
            unsigned short station = 0;
            d >> ageValid >> age >> station;
            diffRefID_.set(station, t);
            emit corrStatusUpdated();
            break;
        }
        case recDiffDetail: {
            unsigned short type = 0;
            std::string name;
            unsigned diffClass = 0;
            d >> type >> name >> diffClass;
            diffName_.set(name, t);
            emit corrStatusUpdated();
            break;
        }
        case recSatTrack: {
            unsigned system = 0;
            d >> system;
            // 19 is 1 byte of id, 4 + 4 for the angles, and 1 + 4 for each of the two signal
            // values. A field added to the loop must be added here too.
            const unsigned n = d.reader().get_count(19);  // bytes of one satellite
            for (unsigned i = 0; i < n; ++i) {
                unsigned char id = 0;
                float az = 0, el = 0, snr = 0, snr2 = 0;
                bool snrValid = false, snr2Valid = false;
                d >> id >> az >> el >> snrValid >> snr >> snr2Valid >> snr2;
                // The id is a single byte, so a factor of 1000 keeps the systems apart: system 2,
                // id 7 gives 2007, and dividing by 1000 gives the system back. This key hides the
                // message key inside the loop.
                const unsigned key = system * 1000u + id;
                remoteNavSat_t& s = navSats_[key];
                s.id_ = key;
                s.nativeId_ = id;
                // GPS records carry the SBAS satellites too: numbered from
                // 33 (PRN less 87) by the drivers and sentences, or by PRN.
                const bool sbas = system == 0 && ((id >= 33 && id <= 64) || id >= 120);
                // Only the constellation changes for SBAS. Id 40 of system 0 gets constellation 4
                // but keeps key 40, so a satellite use list for system 0 still reaches it.
                s.constellation_ = sbas ? 4 : int(system);
                s.azimuth.set(az, t);
                s.elevation.set(el, t);
                // Without a valid signal value the earlier one stays with its older time, and so
                // ages out of countsInUse.
                if (snrValid)
                    s.setFreq(0, snr, t);
                if (snr2Valid)
                    s.setFreq(1, snr2, t);
                // The view holds the address of the entry in navSats_, so that entry must not move
                // or go away while the view lists it.
                navSatView_[key] = &s;
            }
            emit satellitesUpdated();
            break;
        }
        case recSatUse: {
            bool multiSystem = false;
            unsigned system = 0;
            d >> multiSystem >> system;
            const unsigned n = d.reader().get_count(1);
            // Satellites missing from this list are set to not in use, not left as they were; an
            // empty list therefore clears the whole system. Ids that are not yet in navSats_ have
            // no effect.
            QList<unsigned> used;
            for (unsigned i = 0; i < n; ++i) {
                unsigned char id = 0;
                d >> id;
                used.append(id);
            }
            // The list names every satellite in use of its system (of all
            // systems when it is a multi-system list).
            for (remoteNavSat_t& s : navSats_)
                if (multiSystem || s.id_ / 1000u == system)
                    s.inUse.set(used.contains(s.nativeId_), t);
            // The count in use over every system: the figure the quality
            // panel and the graphs show, and the sky plot's "Used".
            unsigned inUse = 0;
            // Runs after the flags are updated and takes the record's time as now, so satellites
            // of other systems drop out of the count once their data is old. Each true adds 1.
            for (const remoteNavSat_t& s : navSats_)
                inUse += countsInUse(*this, s, t);
            satsUsed_.set(inUse, t);
            emit satellitesUpdated();
            break;
        }
        case recPrStats: {
            bool multiSystem = false;
            unsigned system = 0;
            prStats_t s;
            // The record holds all seven flags and then all seven values. The two loops walk this
            // array for both, so its order is the order on the wire.
            prStats_t::figure_t* figures[] = {&s.rangeRms, &s.semiMajor, &s.semiMinor, &s.orientation,
                                              &s.latError, &s.lonError, &s.heightError};
            d >> multiSystem >> system;
            for (auto* f : figures)
                d >> f->valid;
            for (auto* f : figures)
                d >> f->value;
            prStats_.set(s, t);
            emit pseudorangeStatsUpdated();
            break;
        }
        case recQc: {
            // The proprietary GST's first figure is the a-posteriori unit
            // variance of the receiver's own testing.
            qcSummary_t s;
            s.time = t;
            d >> s.unitVariance >> s.semiMajor >> s.semiMinor >> s.orientation >> s.latError >> s.lonError
                >> s.heightError >> s.fTestPassed;
            // The store is created by the first record of this type, so it can still be null
            // before then.
            if (!qcDataStore_)
                qcDataStore_.reset(new qcDataStore_t);
            qcDataStore_->addSummary(s);
            emit qcSummaryUpdated();
            break;
        }
        default:
            // Other record numbers change nothing and raise no warning.
            break;
        }
    } catch (const std::exception& e) {
        qWarning("malformed data record %u from port %u dropped: %s", key.type,
                 port_ ? port_->id() : 0u, e.what());
    }
}

void qcDataStore_t::addSummary(const qcSummary_t& s)
{
    // Makes room before adding, so the store does not grow past maxSummaries; the oldest summary
    // goes first.
    while (summary_.size() >= std::size_t(maxSummaries))
        summary_.pop_front();
    summary_.push_back(s);
}

void remoteDevice_t::deliverFeedback(const msgKey_t& key, const std::vector<std::uint8_t>& contents)
{
    msgDecoder_t d(key, contents.data(), contents.size());
    try {
        unsigned portId = 0;
        // The port id is read to reach the fields behind it; the device is already known.
        d >> portId;
        switch (key.type) {
        case vorn_wire::ev_fwu_state: {
            unsigned char state = 0;
            std::string text;
            d >> state >> text;
            // The drivers number failed 0, in progress 1, complete 2.
            fwuState_ = state == 1 ? firmwareUpdateRunning
                      : state == 2 ? firmwareUpdateDone
                                   : firmwareUpdateFailed;
            emit firmwareUpdateStateUpdated(fwuState_, text);
            break;
        }
        case vorn_wire::ev_fwu_percent: {
            double fraction = 0;
            d >> fraction;
            // The wire carries a fraction: 0.425 becomes 42.5 percent, and 1.2 is held at 100.
            fwuPercent_ = std::clamp(fraction, 0.0, 1.0) * 100.0;
            emit firmwareUpdateProgressUpdated(fwuPercent_);
            break;
        }
        case vorn_wire::ev_raw_ascii: {
            unsigned rawType = 0;
            std::string text;
            d >> rawType >> text;
            emit rawAsciiReceived(rawType, text);
            break;
        }
        case vorn_wire::ev_elevation_mask: {
            float degrees = 0;
            d >> degrees;
            // No signal is sent and no count is redone here. The new mask takes effect in
            // countsInUse at the next satellite use record.
            elevationMask_ = degrees;
            break;
        }
        default:
            break;
        }
    } catch (const std::exception& e) {
        qWarning("malformed feedback %u from port %u dropped: %s", key.type,
                 port_ ? port_->id() : 0u, e.what());
    }
}

} // namespace vorn_common_qt
