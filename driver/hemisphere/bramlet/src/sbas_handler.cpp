// The SBAS satellite handler.

#include "bramlet/sbas_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/keyed_settings.h"
#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/list_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/data_sat.h"
#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <cmath>
#include <memory>
#include <string>

namespace vorn::hemisphere::device {

namespace {

// Asks the receiver for its SBAS PRN list, its selected satellite and the details of all
// satellites, and keeps the answers for messages, snapshots and stored settings. The selected
// satellite and the details arrive as the same kind of reply, and selected.mask decides which one
// a reply is taken for. The first usable reply fills selected and starts the question for all
// satellites; later ones fill the satellites map. Settings from the user interface or the
// configuration go out as a command and are then read back, so the stored PRN state changes only
// when the receiver answers.
const std::string sbasAutoModeKey("sbas_auto_mode");
const char* const sbasPrnTable = "sbas_prn_";

// Saving and loading both number from 1, so the first key is "sbas_prn_1".
std::string sbasPrnKey(unsigned i) { return sbasPrnTable + std::to_string(i); }

std::string sbasPrnList(const std::vector<std::uint32_t>& prns)
{
    if (prns.empty())
        return "None";
    std::string s;
    for (std::uint32_t p : prns) {
        if (!s.empty())
            s += ',';
        s += std::to_string(p);
    }
    return s;
}

// The formats hand the directions over in radians: shown in degrees.
vorn::snapshot_def_t sbasAngleRow(const std::string& label, bool set, double radians)
{
    // Without a value the row is returned unset, so a missing direction is not shown as an angle
    // of 0.
    vorn::snapshot_def_t r(label, 0);
    if (set)
        r.set_angle(radians, 1);
    return r;
}

std::string sbasSatInfoTitle(unsigned prn) { return "Satellite Info for PRN " + std::to_string(prn); }

} // namespace

// Registers this handler with the device for the messages, queries and replies it serves. A new
// kind needs its registration here as well as a branch in the matching function below.
sbasHandler_t::sbasHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setUiMsgHandler(MSG_SBAS_PRNS, this);
    d->setQueryHandler(queryPrnsId, this);
    d->setCommandHandler(::hemisphere::typeJwaasprn, this);
    d->setUiMsgHandler(MSG_SBAS_SELECTED_SAT, this);
    d->setQueryHandler(querySelectedId, this);
    d->setUiMsgHandler(MSG_SBAS_SAT_INFO, this);
    d->setUiMsgHandler(MSG_SBAS_SAT_INFO_START, this);
    d->setQueryHandler(queryAllSatsId, this);
    d->setCommandHandler(::hemisphere::typeJgeo, this);
}

sbasHandler_t::~sbasHandler_t() = default;

void sbasHandler_t::init(msg_list_t&)
{
    prnsKnown = false;
    // Besides dropping the old values, this makes the next jgeo reply count as the selected
    // satellite again.
    selected.mask = 0;
    prns.clear();
    satellites.clear();
}

void sbasHandler_t::queryPrns(msg_list_t& out) { device()->pushCommand(::hemisphere::jwaasprnWriter_t(), out); }

void sbasHandler_t::querySelectedSat(msg_list_t& out) { device()->pushCommand(::hemisphere::jgeoWriter_t(), out); }

// Asks for every satellite and starts a fresh collection. The map is emptied and a start message
// sent, so that satellites missing from the new answers vanish both here and at the receiver of
// the messages.
void sbasHandler_t::queryAllSats(msg_list_t& out)
{
    ::hemisphere::jgeoWriter_t w;
    w.setQueryAll(true);
    device()->pushCommand(w, out);
    satellites.clear();
    out.push_back(new sbasSatInfoStartMsg_t);
}

// The question for all satellites is left out on purpose of order: decode() asks it once the
// selected satellite is known.
void sbasHandler_t::queryAll(msg_list_t& out)
{
    queryPrns(out);
    device()->enableQuery(queryPrnsId);
    querySelectedSat(out);
    device()->enableQuery(querySelectedId);
}

void sbasHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == querySelectedId)
        querySelectedSat(out);
    else if (type == queryAllSatsId)
        queryAllSats(out);
    else if (type == queryPrnsId)
        queryPrns(out);
}

// Satellite details are requested only once a selected satellite is known. Before that, decode()
// would take the first of the replies for the selected satellite.
void sbasHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type == MSG_SBAS_PRNS)
        queryPrns(out);
    else if (type == MSG_SBAS_SELECTED_SAT)
        querySelectedSat(out);
    else if ((type == MSG_SBAS_SAT_INFO || type == MSG_SBAS_SAT_INFO_START) && selected.mask != 0)
        queryAllSats(out);
}

unsigned sbasHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    if (msg.commandMsgType() == ::hemisphere::typeJwaasprn)
        decode(static_cast<const ::hemisphere::jwaasprnMsg_t&>(msg), out);
    else if (msg.commandMsgType() == ::hemisphere::typeJgeo)
        decode(static_cast<const ::hemisphere::jgeoMsg_t&>(msg), out);
    // The base class sees the message in each case, and its result is the one returned.
    return msgHandler_t::decodeCommand(msg, out);
}

void sbasHandler_t::decode(const ::hemisphere::jwaasprnMsg_t& msg, msg_list_t& out)
{
    automatic = msg.decodeAutoMode();
    // The reply replaces the list whole, so PRNs the receiver no longer reports are gone.
    prns.clear();
    for (unsigned p : msg.decodePrns())
        prns.push_back(p);
    prnsKnown = true;
    auto* m = new sbasPrnsMsg_t;
    m->automatic = automatic;
    m->prns = prns;
    out.push_back(m);
    // The answer has arrived, so the query enabled by queryAll or handleSbasPrnSettings can stop.
    device()->disableQuery(queryPrnsId);
}

void sbasHandler_t::decode(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out)
{
    if (selected.mask != 0) {
        decodeSatInfo(msg, out);
        return;
    }
    decodeSelectedSat(msg, out);
    // Tested again because decodeSelectedSat may have just set it. A reply with no usable field
    // leaves the mask 0, and the next reply is then tried as the selected satellite.
    if (selected.mask != 0) {
        queryAllSats(out);
        device()->enableQuery(queryAllSatsId);
    }
}

void sbasHandler_t::decodeSelectedSat(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out)
{
    using s = sbasSelectedSatInfo_t;
    selected.mask = 0;
    unsigned prn = 0;
    if (msg.decodePrn(prn)) {
        selected.prn = prn;
        selected.mask |= s::PRN;
    }
    if (msg.decodeFreqRequested(selected.requestedFrequency))
        selected.mask |= s::REQUESTED_FREQUENCY;
    if (msg.decodeFreqUsed(selected.frequency))
        selected.mask |= s::FREQUENCY;
    auto* m = new sbasSelectedSatMsg_t;
    m->record = selected;
    out.push_back(m);
    // An unusable reply leaves the query enabled, so the question stays open.
    if (selected.mask != 0)
        device()->disableQuery(querySelectedId);
}

void sbasHandler_t::decodeSatInfo(const ::hemisphere::jgeoMsg_t& msg, msg_list_t& out)
{
    unsigned prn = 0;
    if (!msg.decodePrn(prn))
        return;
    // Creates the entry on a PRN's first reply and reuses it after that. Clearing the mask keeps
    // values of an earlier reply from counting as new.
    sbasSatInfo_t& sat = satellites[prn];
    sat.mask = 0;
    if (msg.decodeLongitude(sat.longitude))
        sat.mask |= sbasSatInfo_t::LONGITUDE;
    if (msg.decodeElevation(sat.elevation))
        sat.mask |= sbasSatInfo_t::ELEVATION;
    if (msg.decodeAzimuth(sat.azimuth))
        sat.mask |= sbasSatInfo_t::AZIMUTH;
    auto* m = new sbasSatInfoMsg_t;
    m->prn = prn;
    m->record = sat;
    out.push_back(m);
    // a satellite without both directions has no place in the record
    const unsigned both = sbasSatInfo_t::ELEVATION | sbasSatInfo_t::AZIMUTH;
    // The message above has already gone out with whatever was decoded; only the record needs both
    // bits. An elevation alone gives a message and no record.
    if ((sat.mask & both) != both)
        return;
    auto rec = std::make_unique<vorn::data_csv_ea_t>();
    rec->set_time(device()->dataTimestamp());
    vorn::data_csv_ea_t::sat_info_t e;
    e.name = std::to_string(prn);
    e.azimuth = static_cast<float>(sat.azimuth);
    e.elevation = static_cast<float>(sat.elevation);
    e.id = prn;
    rec->sats.push_back(e);
    out.push_back(rec.release());
}

void sbasHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() != MSG_SBAS_PRNS)
        return;
    const sbasPrnsMsg_t m(dec);
    handleSbasPrnSettings(m.automatic, m.prns, out);
}

// Shared by the user interface and loadSettings. In automatic mode the list is ignored. The
// question follows the setting so that the answer shows what the receiver accepted, and prns and
// automatic wait for that answer.
void sbasHandler_t::handleSbasPrnSettings(bool autoMode, const std::vector<std::uint32_t>& list, msg_list_t& out)
{
    ::hemisphere::jwaasprnWriter_t w;
    if (autoMode)
        w.setAutoMode();
    else
        w.setPrns(list);
    device()->pushCommand(w, out);
    queryPrns(out);
    device()->enableQuery(queryPrnsId);
    device()->requireSave();
}

void sbasHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    using s = sbasSelectedSatInfo_t;
    snap::table_t t(os, html, "SBAS Information");
    t << snap::row("SBAS PRNs", prnsKnown, sbasPrnList(prns)) << snap::row("Auto SBAS PRN Mode", prnsKnown, automatic)
      << snap::row("Selected PRN", selected.mask & s::PRN, static_cast<unsigned>(selected.prn))
      << snap::row("Requested Frequency (MHz)", selected.mask & s::REQUESTED_FREQUENCY, selected.requestedFrequency, 4)
      << snap::row("Used Frequency (MHz)", selected.mask & s::FREQUENCY, selected.frequency, 4);
    // Each satellite gets a heading and three rows; its own mask decides which of them carry a
    // value.
    for (const auto& [prn, sat] : satellites) {
        vorn::snapshot_longitude_t lon;
        if (sat.mask & sbasSatInfo_t::LONGITUDE)
            lon.set(sat.longitude);
        t << snap::subheader(sbasSatInfoTitle(prn)) << lon
          << sbasAngleRow("Elevation", sat.mask & sbasSatInfo_t::ELEVATION, sat.elevation)
          << sbasAngleRow("Azimuth", sat.mask & sbasSatInfo_t::AZIMUTH, sat.azimuth);
    }
}

void sbasHandler_t::saveSettings(ZQConfig& cfg)
{
    // Until the receiver has reported its PRNs, the stored settings are left untouched rather than
    // overwritten with an empty list.
    if (!prnsKnown)
        return;
    // the list the receiver reported replaces the stored one whole
    devengine::drop_numbered(cfg, {sbasPrnTable});
    cfg.set(sbasAutoModeKey, automatic);
    if (automatic)
        return;
    for (std::size_t i = 0; i < prns.size(); ++i)
        cfg.set(sbasPrnKey(static_cast<unsigned>(i + 1)), static_cast<unsigned>(prns[i]));
}

void sbasHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    bool autoMode = false;
    // With no stored mode nothing is sent, and the receiver keeps its own setting.
    if (!cfg.read(sbasAutoModeKey, autoMode))
        return;
    std::vector<std::uint32_t> list;
    if (!autoMode) {
        for (unsigned i = 1;; ++i) {
            // a text that is no whole PRN ends the list like a missing key
            double prn = std::nan("");
            // Reading as a double lets the range and whole-number tests run before the cast. With
            // 120 and 124 under keys 1 and 2 and 133.5 under key 3, the list is 120, 124, and a
            // key 4 is not read.
            if (!cfg.read(sbasPrnKey(i), prn) || !std::isfinite(prn) || prn < 0.0 || prn > 4294967295.0
                || prn != std::floor(prn))
                break;
            list.push_back(static_cast<std::uint32_t>(prn));
        }
    }
    handleSbasPrnSettings(autoMode, list, out);
}

} // namespace vorn::hemisphere::device
