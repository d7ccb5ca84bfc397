// The RTK handler: registration, queries, the base-station settings and
// their replies, settings store and the configuration table.

#include "bramlet/rtk_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jatt_jrtk_writers.h"
#include "hemisphere/jrtk_msgs.h"
#include "hemisphere/output_writers.h"
#include "hemisphere/psat_msgs.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/snapshot.h"

#include <ZQConfig.h>

#include <cmath>
#include <string>
#include <vector>

namespace vorn::hemisphere::device {

namespace {

// saveSettings and loadSettings share these keys, so after a change to one of these texts, values
// stored under the old text are no longer found. The two prefixes are handed to the records' own
// setCfg and loadCfg.
const std::string rtkTransmitEnabledKey("rtk_transmit_enabled");
const std::string rtkBaseStationIdKey("rtk_base_station_id");
const std::string rtkRefPositionPrefix("rtk_ref_position_");
const std::string rtkSmartLinkPrefix("smart_link_config_");
// A quarter turn in radians, the largest latitude rtkSendablePosition accepts in either direction.
// Positions are therefore held in radians here, not degrees.
constexpr double rtkHalfPi = 1.5707963267948966;

// Bit n of the mask stands for the port_t of value n. A mask of 5 (binary 101) gives the ports 0
// and 2; bits above the third are ignored.
void rtkPortMaskToList(unsigned mask, std::vector<port_t>& ports)
{
    // The caller passes lists that live on in transmitStatus, so without this the ports of an
    // earlier reply would stay in the list.
    ports.clear();
    for (unsigned bit = 0; bit < 3; ++bit)
        if (mask & (1u << bit))
            ports.push_back(static_cast<port_t>(bit));
}

// Joins the port names with commas for the snapshot; an empty list gives an empty string.
std::string rtkPortsList(const std::vector<port_t>& ports)
{
    std::string s;
    for (port_t p : ports) {
        if (!s.empty())
            s += ',';
        s += toString(p);
    }
    return s;
}

// A position that may reach the receiver: finite numbers, a latitude a
// position can have.
bool rtkSendablePosition(const rtkPosition_t& p)
{
    // Longitude and height need only be finite, while latitude also has a range, with both poles
    // included. A NaN left by loadSettings is stopped by the finite tests.
    return std::isfinite(p.latitude) && std::isfinite(p.longitude) && std::isfinite(p.height)
        && std::fabs(p.latitude) <= rtkHalfPi;
}

// The three cells are streamed even when the position is not set, so the subheader keeps its rows;
// the coordinates in p are read only when set is true.
void rtkSnapshotPosition(devengine::snapshot::table_t& t, const std::string& label, bool set, const rtkPosition_t& p)
{
    vorn::snapshot_latitude_t lat;
    vorn::snapshot_longitude_t lon;
    vorn::snapshot_height_t height;
    if (set) {
        lat.set(p.latitude);
        lon.set(p.longitude);
        height.set_distance(p.height, 0u, 2);
    }
    t << devengine::snapshot::subheader(label) << lat << lon << height;
}

} // namespace

// Ties the UI messages, queries and receiver replies to this handler. Replies come back through
// decodeCommand, requests from the application through handleUiMsg and queryUiMsg. A new reply
// type needs both a registration here and a case in decodeCommand.
rtkHandler_t::rtkHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    d->setUiMsgHandler(MSG_RTK_REF_POSITION, this);
    d->setQueryHandler(queryRefPositionId, this);
    d->setCommandHandler(typeJrtk1, this);
    d->setUiMsgHandler(MSG_RTK_TRANSMIT_ENABLED, this);
    d->setQueryHandler(queryTransmitEnabledId, this);
    d->setCommandHandler(typeJrtk5, this);
    d->setUiMsgHandler(MSG_RTK_TRANSMIT_STATUS, this);
    d->setQueryHandler(queryTransmitStatusId, this);
    d->setCommandHandler(typeJrtk6, this);
    d->setUiMsgHandler(MSG_RTK_BASE_POSITION, this);
    d->setQueryHandler(queryBasePositionId, this);
    d->setCommandHandler(typeJrtk17, this);
    d->setUiMsgHandler(MSG_RTK_BEARING, this);
    d->setQueryHandler(queryBearingId, this);
    d->setUiMsgHandler(MSG_RTK_DISTANCES, this);
    d->setQueryHandler(queryDistancesId, this);
    // Bearing and distances are two queries answered by this one reply type, so it is registered
    // once; its decode method tells the two apart by their fields.
    d->setCommandHandler(typeJrtk18, this);
    d->setUiMsgHandler(MSG_RTK_BASE_STATION_ID, this);
    d->setQueryHandler(queryBaseStationIdId, this);
    d->setCommandHandler(typeJrtk28, this);
    // No query id goes with these four status types; subscribeStatus sets up periodic output
    // instead of asking for them one by one.
    d->setCommandHandler(typePsatGbs, this);
    d->setCommandHandler(typePsatRtkProg, this);
    d->setCommandHandler(typePsatRtkStat, this);
    d->setCommandHandler(typePsatSmartBase, this);
    d->setUiMsgHandler(MSG_SMART_LINK_CONFIG, this);
    d->setQueryHandler(querySmartLinkId, this);
    d->setCommandHandler(typeJphoenix, this);
}

rtkHandler_t::~rtkHandler_t() = default;

// Clearing the bits is enough to forget the old values: the snapshot and saveSettings test a
// value's bit before using it, so the fields themselves may keep stale contents until the next
// reply.
void rtkHandler_t::init(msg_list_t&)
{
    valid = 0;
    transmitStatus.mask = 0;
    fixProgress.mask = 0;
    stats.reset();
}

// The one place where a query id becomes a command, shared by query, queryUiMsg, queryAll and the
// methods that change a setting.
void rtkHandler_t::sendQuery(queryType_t type, msg_list_t& out)
{
    if (type == querySmartLinkId) {
        // The SmartLink question uses another writer than the rest; a writer with no mode or
        // accuracy set serves as the question.
        device()->pushCommand(::hemisphere::jphoenixWriter_t(), out);
        return;
    }
    ::hemisphere::jrtkWriter_t w;
    switch (type) {
    case queryRefPositionId: w.queryRefPosition(); break;
    case queryTransmitEnabledId: w.queryTransmitEnabled(); break;
    case queryTransmitStatusId: w.queryTransmitStatus(); break;
    case queryBasePositionId: w.queryBasePosition(); break;
    case queryBearingId: w.queryBearing(); break;
    case queryDistancesId: w.queryDistances(); break;
    case queryBaseStationIdId: w.queryBaseStationId(); break;
    // An id without a question must leave here, otherwise a writer with nothing filled in would be
    // pushed.
    default: return;
    }
    device()->pushCommand(w, out);
}

void rtkHandler_t::query(queryType_t type, msg_list_t& out) { sendQuery(type, out); }

// Asks once and does not call enableQuery, unlike queryAll, so a request from the application does
// not switch a stopped query back on.
void rtkHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    switch (type) {
    case MSG_RTK_REF_POSITION: sendQuery(queryRefPositionId, out); break;
    case MSG_RTK_TRANSMIT_ENABLED: sendQuery(queryTransmitEnabledId, out); break;
    case MSG_RTK_TRANSMIT_STATUS: sendQuery(queryTransmitStatusId, out); break;
    case MSG_RTK_BASE_POSITION: sendQuery(queryBasePositionId, out); break;
    case MSG_RTK_BEARING: sendQuery(queryBearingId, out); break;
    case MSG_RTK_DISTANCES: sendQuery(queryDistancesId, out); break;
    case MSG_RTK_BASE_STATION_ID: sendQuery(queryBaseStationIdId, out); break;
    case MSG_SMART_LINK_CONFIG: sendQuery(querySmartLinkId, out); break;
    default: break;
    }
}

// Asks at once and also enables the query, which stays enabled until a usable reply disables it.
// The decode methods for transmit status, bearing and distances never disable theirs, as these
// values keep changing while the settings settle.
void rtkHandler_t::queryAll(msg_list_t& out)
{
    for (queryType_t q : {queryRefPositionId, queryTransmitEnabledId, queryTransmitStatusId, queryBasePositionId,
                          queryBearingId, queryDistancesId, queryBaseStationIdId, querySmartLinkId}) {
        sendQuery(q, out);
        device()->enableQuery(q);
    }
    subscribeStatus(out);
}

void rtkHandler_t::subscribeStatus(msg_list_t& out)
{
    using ::hemisphere::jascWriter_t;
    device()->askAsciiOutput(jascWriter_t::msgIdGPGBS, 0.5, out);
    // the listing's lines of these do not read as one name and a rate:
    // they are not held against it
    for (const std::string* sub : {&jascWriter_t::subIdRTKPROG, &jascWriter_t::subIdRTKSTAT,
                                   &jascWriter_t::subIdSMARTBASE}) {
        // A fresh writer for each sub id, so that nothing set for the previous sentence carries
        // over into the next command.
        jascWriter_t w;
        w.setMsgId(jascWriter_t::msgIdPSAT);
        w.setSubId(*sub);
        w.setRate(1.0);
        device()->pushCommand(w, out);
    }
}

// The casts rely on commandMsgType naming the concrete class of the message: a case paired with
// the wrong class would be undefined behaviour. The cast also selects which decode overload runs.
unsigned rtkHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    switch (msg.commandMsgType()) {
    case typeJrtk1: decode(static_cast<const jrtk1Msg_t&>(msg), out); break;
    case typeJrtk5: decode(static_cast<const jrtk5Msg_t&>(msg), out); break;
    case typeJrtk6: decode(static_cast<const jrtk6Msg_t&>(msg), out); break;
    case typeJrtk17: decode(static_cast<const jrtk17Msg_t&>(msg), out); break;
    case typeJrtk18: decode(static_cast<const jrtk18Msg_t&>(msg), out); break;
    case typeJrtk28: decode(static_cast<const jrtk28Msg_t&>(msg), out); break;
    case typeJphoenix: decode(static_cast<const jphoenixMsg_t&>(msg), out); break;
    case typePsatGbs: decode(static_cast<const psatGbsMsg_t&>(msg), out); break;
    case typePsatRtkProg: decode(static_cast<const psatRtkProgMsg_t&>(msg), out); break;
    case typePsatRtkStat: decode(static_cast<const psatRtkStatMsg_t&>(msg), out); break;
    case typePsatSmartBase: decode(static_cast<const psatSmartBaseMsg_t&>(msg), out); break;
    default: break;
    }
    // The base class sees the message in all cases, also when a decode method above rejected it or
    // no case matched, and its result is what the caller gets.
    return msgHandler_t::decodeCommand(msg, out);
}

// The reply carries either an error text or a position. An error is passed to the application and
// changes nothing else: the last good position, its valid bit and the query's state stay as they
// were.
void rtkHandler_t::decode(const ::hemisphere::jrtk1Msg_t& msg, msg_list_t& out)
{
    std::string text;
    if (msg.decodeErrorMessage(text)) {
        auto* e = new errorTextMsg_t;
        e->error = ERROR_RTK_REF_POSITION;
        e->text = text;
        out.push_back(e);
        return;
    }
    // a partial reply must not mix old and new fields under the valid bit
    rtkPosition_t p;
    if (!msg.decodeRefLatitude(p.latitude) || !msg.decodeRefLongitude(p.longitude) || !msg.decodeRefHeight(p.height)
        || !std::isfinite(p.latitude) || !std::isfinite(p.longitude) || !std::isfinite(p.height))
        return;
    refPosition = p;
    valid |= validRefPosition;
    auto* m = new rtkRefPositionMsg_t;
    // The application uses the same message type to request the current position; a reply reports
    // actual coordinates, so the flag is false.
    m->useCurrentPosition = false;
    m->record = refPosition;
    out.push_back(m);
    // Reached only after a complete, finite position. The returns above leave the query as it was,
    // so an unusable reply does not end the asking.
    device()->disableQuery(queryRefPositionId);
}

void rtkHandler_t::decode(const ::hemisphere::jrtk5Msg_t& msg, msg_list_t& out)
{
    bool on = false;
    if (!msg.decodeTransmitEnabled(on))
        return;
    transmitEnabled = on;
    valid |= validTransmitEnabled;
    auto* m = new rtkTransmitEnabledMsg_t;
    m->value = on;
    out.push_back(m);
    device()->disableQuery(queryTransmitEnabledId);
}

void rtkHandler_t::decode(const ::hemisphere::jrtk6Msg_t& msg, msg_list_t& out)
{
    using s = rtkTransmitStatus_t;
    // The mask describes this reply alone. A field missing from it loses its bit, even though the
    // older number or port list is still in the record.
    transmitStatus.mask = 0;
    unsigned v = 0;
    if (msg.decodeSecondsUntilTransmit(v)) {
        transmitStatus.secondsToTransmit = v;
        transmitStatus.mask |= s::NEXT_TRANSMIT;
    }
    if (msg.decodePortsReadyMask(v)) {
        rtkPortMaskToList(v, transmitStatus.portsReady);
        transmitStatus.mask |= s::PORTS_READY;
    }
    if (msg.decodePortsTransmittingMask(v)) {
        rtkPortMaskToList(v, transmitStatus.portsTransmitting);
        transmitStatus.mask |= s::PORTS_TRANSMITTING;
    }
    // Sent even if no field could be decoded; the zero mask then tells the receiver of the message
    // that nothing in the record is current.
    auto* m = new rtkTransmitStatusMsg_t;
    m->record = transmitStatus;
    out.push_back(m);
}

// Kept apart from the reference position of jrtk1. This is the position saveSettings stores, so
// accepting a partial or non-finite reply here would also spoil what a later load sends.
void rtkHandler_t::decode(const ::hemisphere::jrtk17Msg_t& msg, msg_list_t& out)
{
    rtkPosition_t p;
    if (!msg.decodeBaseLatitude(p.latitude) || !msg.decodeBaseLongitude(p.longitude)
        || !msg.decodeBaseHeight(p.height) || !std::isfinite(p.latitude) || !std::isfinite(p.longitude)
        || !std::isfinite(p.height))
        return;
    basePosition = p;
    valid |= validBasePosition;
    auto* m = new rtkBasePositionMsg_t;
    m->record = basePosition;
    out.push_back(m);
    device()->disableQuery(queryBasePositionId);
}

// Decides by content which of two queries was answered: with all three deltas present it is the
// distances, otherwise it is tried as a bearing. Both have their own valid bit, so one reply does
// not disturb the other value.
void rtkHandler_t::decode(const ::hemisphere::jrtk18Msg_t& msg, msg_list_t& out)
{
    rtkDistances_t d;
    if (msg.decodeDeltaNorth(d.north) && msg.decodeDeltaEast(d.east) && msg.decodeDeltaUp(d.up)) {
        // Deltas without a range are dropped whole, with no attempt at a bearing. Range and deltas
        // share one valid bit and must come from the same reply.
        if (!msg.decodeRange(d.range))
            return;
        distances = d;
        valid |= validDistances;
        auto* m = new rtkDistancesMsg_t;
        m->record = distances;
        out.push_back(m);
        return;
    }
    double b = 0.0;
    if (!msg.decodeBearing(b))
        return;
    bearing = b;
    valid |= validBearing;
    auto* m = new rtkBearingMsg_t;
    m->value = bearing;
    out.push_back(m);
}

// As with the reference position, an error text goes to the application while the known id, its
// valid bit and the query stay untouched.
void rtkHandler_t::decode(const ::hemisphere::jrtk28Msg_t& msg, msg_list_t& out)
{
    std::string text;
    if (msg.decodeErrorMessage(text)) {
        auto* e = new errorTextMsg_t;
        e->error = ERROR_RTK_BASE_STATION_ID;
        e->text = text;
        out.push_back(e);
        return;
    }
    unsigned id = 0;
    if (!msg.decodeBaseStationId(id))
        return;
    baseStationId = id;
    valid |= validBaseStationId;
    auto* m = new rtkBaseStationIdMsg_t;
    m->value = id;
    out.push_back(m);
    device()->disableQuery(queryBaseStationIdId);
}

void rtkHandler_t::decode(const ::hemisphere::jphoenixMsg_t& msg, msg_list_t& out)
{
    std::string mode;
    double accuracy = 0.0;
    // The mode text is not used further, but it must decode: a reply without a mode is not taken
    // as a source of the accuracy.
    if (msg.decodeMode(mode) && msg.decodeTargetAccuracy(accuracy))
        takeSmartLinkAccuracy(accuracy, out);
}

void rtkHandler_t::decode(const ::hemisphere::psatSmartBaseMsg_t& msg, msg_list_t& out)
{
    double threshold = 0.0;
    if (msg.decodeThreshold(threshold))
        takeSmartLinkAccuracy(threshold, out);
}

// Both the jphoenix reply and the periodic SmartBase status end here, so whichever arrives first
// with a value also stops the SmartLink query. The application gets a message each time, even for
// an unchanged value.
void rtkHandler_t::takeSmartLinkAccuracy(double accuracy, msg_list_t& out)
{
    smartLink.fom = accuracy;
    valid |= validSmartLink;
    auto* m = new smartLinkConfigMsg_t;
    m->record = smartLink;
    out.push_back(m);
    device()->disableQuery(querySmartLinkId);
}

// Only these four types change a setting. The other types registered in the constructor are values
// to be asked for through queryUiMsg, and fall to the default here.
void rtkHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    switch (dec.type()) {
    case MSG_RTK_REF_POSITION: {
        const rtkRefPositionMsg_t m(dec);
        handleRtkRefPosition(m.useCurrentPosition, m.record, out);
        break;
    }
    case MSG_RTK_TRANSMIT_ENABLED: {
        const rtkTransmitEnabledMsg_t m(dec);
        handleRtkTransmitEnabled(m.value, out);
        break;
    }
    case MSG_RTK_BASE_STATION_ID: {
        const rtkBaseStationIdMsg_t m(dec);
        handleRtkBaseStationId(m.value, out);
        break;
    }
    case MSG_SMART_LINK_CONFIG: {
        const smartLinkConfigMsg_t m(dec);
        handleSmartLinkConfig(m.record, out);
        break;
    }
    default: break;
    }
}

// Does not touch refPosition or its valid bit: the new value is taken over when the receiver's
// reply to the query below is decoded. With useCurrent set, p is neither checked nor used.
void rtkHandler_t::handleRtkRefPosition(bool useCurrent, const rtkPosition_t& p, msg_list_t& out)
{
    ::hemisphere::jrtkWriter_t w;
    if (useCurrent) {
        w.setRefPositionToCurrent();
    } else {
        // Leaves before anything is pushed, so a refused position causes no query and no receiver
        // save either.
        if (!rtkSendablePosition(p))
            return;
        w.setRefPosition(p.latitude, p.longitude, p.height);
    }
    device()->pushCommand(w, out);
    // Pushed after the set command so that the answer shows the setting as the receiver took it;
    // the other way round it would report the old one.
    sendQuery(queryRefPositionId, out);
    device()->enableQuery(queryRefPositionId);
    device()->requireSave();
}

void rtkHandler_t::handleRtkTransmitEnabled(bool enabled, msg_list_t& out)
{
    ::hemisphere::jrtkWriter_t w;
    w.setTransmitEnabled(enabled);
    device()->pushCommand(w, out);
    sendQuery(queryTransmitEnabledId, out);
    device()->enableQuery(queryTransmitEnabledId);
    // Marks the receiver's settings as needing a save; it follows a pushed change, while plain
    // queries and replies do not ask for one.
    device()->requireSave();
}

void rtkHandler_t::handleRtkBaseStationId(unsigned id, msg_list_t& out)
{
    ::hemisphere::jrtkWriter_t w;
    w.setBaseStationId(id);
    device()->pushCommand(w, out);
    sendQuery(queryBaseStationIdId, out);
    device()->enableQuery(queryBaseStationIdId);
    device()->requireSave();
}

void rtkHandler_t::handleSmartLinkConfig(const smartLinkConfig_t& config, msg_list_t& out)
{
    // A NaN or infinite accuracy ends here. loadSettings depends on this, since it starts from NaN
    // to recognise a stored value that could not be read.
    if (!std::isfinite(config.fom))
        return;
    ::hemisphere::jphoenixWriter_t w;
    // The mode goes out with each accuracy, so changing the accuracy also selects the SmartLink
    // mode.
    w.setModeName(::hemisphere::jphoenixMsg_t::modeSmartLink);
    w.setTargetAccuracy(config.fom);
    device()->pushCommand(w, out);
    sendQuery(querySmartLinkId, out);
    device()->enableQuery(querySmartLinkId);
    device()->requireSave();
}

void rtkHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    snapshotConfiguration(os, html);
    snapshotFixProgress(os, html);
    snapshotStatistics(os, html);
}

void rtkHandler_t::snapshotConfiguration(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    using s = rtkTransmitStatus_t;
    snap::table_t t(os, html, "RTK Configuration");
    // The second argument says whether the value is known. The valid bits cover settings and
    // positions, while the transmission rows go by the mask of the latest status reply.
    t << snap::row("Base Station ID", valid & validBaseStationId, static_cast<unsigned>(baseStationId))
      << snap::row("SmartLink FOM", valid & validSmartLink, smartLink.fom, 2)
      << snap::row("Transmission Enabled", valid & validTransmitEnabled, transmitEnabled)
      << snap::subheader("Transmission Status")
      << snap::row("Seconds Until Transmitting", transmitStatus.mask & s::NEXT_TRANSMIT,
                   static_cast<unsigned>(transmitStatus.secondsToTransmit))
      << snap::row("Ports Ready to Transmit", transmitStatus.mask & s::PORTS_READY, rtkPortsList(transmitStatus.portsReady))
      << snap::row("Ports Transmitting", transmitStatus.mask & s::PORTS_TRANSMITTING,
                   rtkPortsList(transmitStatus.portsTransmitting));
    rtkSnapshotPosition(t, "Reference Position", valid & validRefPosition, refPosition);
    rtkSnapshotPosition(t, "Base Position", valid & validBasePosition, basePosition);
    // Stays without an angle until a bearing has been decoded, but is streamed into the table
    // either way.
    vorn::snapshot_def_t b("Bearing", 0);
    if (valid & validBearing)
        b.set_angle(bearing, 1);
    // One flag serves four rows, because decode stores range and deltas together or not at all.
    const bool d = valid & validDistances;
    t << b << snap::row("Range (m)", d, distances.range, 2) << snap::row("Delta North (m)", d, distances.north, 2)
      << snap::row("Delta East (m)", d, distances.east, 2) << snap::row("Delta Up (m)", d, distances.up, 2);
}

// Stores what the receiver has reported, not what was requested: the methods that send a setting
// set no valid bit. A value still unknown leaves its stored entry alone.
void rtkHandler_t::saveSettings(ZQConfig& cfg)
{
    if (valid & validTransmitEnabled)
        cfg.set(rtkTransmitEnabledKey, transmitEnabled);
    if (valid & validBaseStationId)
        cfg.set(rtkBaseStationIdKey, static_cast<unsigned>(baseStationId));
    // the base position the receiver uses is what a restart gives it back
    if (valid & validBasePosition)
        basePosition.setCfg(cfg, rtkRefPositionPrefix);
    if (valid & validSmartLink)
        smartLink.setCfg(cfg, rtkSmartLinkPrefix);
}

// Stored values take the same path as changes from the application, so each one accepted is sent,
// asked back and followed by a receiver save. Missing entries leave the receiver's setting as it
// is.
void rtkHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    bool enabled = false;
    if (cfg.read(rtkTransmitEnabledKey, enabled))
        handleRtkTransmitEnabled(enabled, out);
    double id = std::nan("");
    // Read as a double so that bad values can be rejected before the cast, which would be
    // undefined for a negative or too large number. -1, 12.5 and 4294967296 are refused;
    // 4294967295, the largest 32-bit unsigned value, passes.
    if (cfg.read(rtkBaseStationIdKey, id) && std::isfinite(id) && id >= 0.0 && id <= 4294967295.0
        && id == std::floor(id))
        handleRtkBaseStationId(static_cast<unsigned>(id), out);
    // a stored text that is no number leaves the NaN, which is not sent
    rtkPosition_t p;
    p.latitude = p.longitude = p.height = std::nan("");
    if (p.loadCfg(cfg, rtkRefPositionPrefix))
        handleRtkRefPosition(false, p, out);
    smartLinkConfig_t s;
    // The same NaN marker as for the position: if loading leaves it in place,
    // handleSmartLinkConfig drops the request.
    s.fom = std::nan("");
    if (s.loadCfg(cfg, rtkSmartLinkPrefix))
        handleSmartLinkConfig(s, out);
}

} // namespace vorn::hemisphere::device
