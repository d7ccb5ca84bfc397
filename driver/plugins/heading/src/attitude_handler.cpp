// The attitude handler: passes each event to the sub-handler of its key.

#include "heading/attitude_handler.h"
#include "heading/angle_bias_handler.h"
#include "heading/antenna_sep_handler.h"
#include "heading/flag_handler.h"
#include "heading/smoothing_handler.h"

#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/output_writers.h"

namespace vorn::hemisphere::device {

namespace {
template <class Map, class Key>
subHandler_t* attitudeLookup(const Map& map, const Key& key)
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

template <class H>
void attitudeAdd(attitudeHandler_t* owner)
{
    owner->addSubHandler(new H(owner));
}
} // namespace

attitudeHandler_t::attitudeHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    try {
        attitudeAdd<exactModeHandler_t>(this);
        attitudeAdd<flipBoardModeHandler_t>(this);
        attitudeAdd<gyroAidingModeHandler_t>(this);
        attitudeAdd<highMultipathModeHandler_t>(this);
        attitudeAdd<levelModeHandler_t>(this);
        attitudeAdd<movingBaseModeHandler_t>(this);
        attitudeAdd<negTiltModeHandler_t>(this);
        attitudeAdd<tiltAidingModeHandler_t>(this);
        attitudeAdd<rollModeHandler_t>(this);
        attitudeAdd<headingPrefixHandler_t>(this);
        attitudeAdd<headingBiasHandler_t>(this);
        attitudeAdd<pitchRollBiasHandler_t>(this);
        attitudeAdd<headingSmoothingHandler_t>(this);
        attitudeAdd<rateOfTurnSmoothingHandler_t>(this);
        attitudeAdd<pitchSmoothingHandler_t>(this);
        attitudeAdd<calcSepHandler_t>(this);
        attitudeAdd<manualSepHandler_t>(this);
    } catch (...) {
        for (subHandler_t* h : subs)
            delete h;
        throw;
    }
    d->setUiMsgHandler(MSG_FORCE_HEADING_SEARCH, this);
    d->setUiMsgHandler(MSG_FORCE_TILT_CALIBRATION, this);
}

attitudeHandler_t::~attitudeHandler_t()
{
    for (subHandler_t* h : subs)
        delete h;
}

void attitudeHandler_t::addSubHandler(subHandler_t* h)
{
    // owned from here on, also when the registration below fails
    try {
        subs.push_back(h);
    } catch (...) {
        delete h;
        throw;
    }
    byMsg[h->uiMsgType()] = h;
    byQuery[h->queryType()] = h;
    byReply[h->commandMsgType()] = h;
    device()->setUiMsgHandler(h->uiMsgType(), this);
    device()->setQueryHandler(h->queryType(), this);
    device()->setCommandHandler(h->commandMsgType(), this);
}

subHandler_t* attitudeHandler_t::uiMsgSubHandler(msgType_t type) const { return attitudeLookup(byMsg, type); }
subHandler_t* attitudeHandler_t::querySubHandler(queryType_t type) const { return attitudeLookup(byQuery, type); }
subHandler_t* attitudeHandler_t::commandSubHandler(::hemisphere::commandMsgType_t kind) const
{
    return attitudeLookup(byReply, static_cast<int>(kind));
}

void attitudeHandler_t::init(msg_list_t&)
{
    for (subHandler_t* h : subs)
        h->clearCache();
}

void attitudeHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (subHandler_t* h = querySubHandler(type))
        h->query(out);
}

void attitudeHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (subHandler_t* h = uiMsgSubHandler(type))
        h->query(out);
}

void attitudeHandler_t::queryAll(msg_list_t& out)
{
    using jw = ::hemisphere::jascWriter_t;
    for (const std::string* id : {&jw::msgIdPTSS1, &jw::msgIdHEHDT, &jw::msgIdHEROT})
        device()->askAsciiOutput(*id, 1.0, out);
    for (subHandler_t* h : subs) {
        h->query(out);
        device()->enableQuery(h->queryType());
    }
}

unsigned attitudeHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    if (subHandler_t* h = commandSubHandler(msg.commandMsgType()))
        h->decode(msg, out);
    return msgHandler_t::decodeCommand(msg, out);
}

void attitudeHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const unsigned type = dec.type();
    if (type == MSG_FORCE_HEADING_SEARCH)
        return forceHeadingSearch(out);
    if (type == MSG_FORCE_TILT_CALIBRATION)
        return forceTiltCalibration(out);
    if (subHandler_t* h = uiMsgSubHandler(static_cast<msgType_t>(type)))
        h->handleUiMsg(dec, out);
}

void attitudeHandler_t::forceHeadingSearch(msg_list_t& out)
{
    ::hemisphere::jattWriter_t w;
    w.forceHeadingSearch();
    device()->pushCommand(w, out);
}

void attitudeHandler_t::forceTiltCalibration(msg_list_t& out)
{
    ::hemisphere::jattWriter_t w;
    w.forceTiltCalibration();
    device()->pushCommand(w, out);
}

void attitudeHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    devengine::snapshot::table_t t(os, html, "Attitude Configuration");
    for (subHandler_t* h : subs)
        h->takeSnapshot(t.stream());
}

void attitudeHandler_t::saveSettings(ZQConfig& cfg)
{
    for (subHandler_t* h : subs)
        h->saveSettings(cfg);
}

void attitudeHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    for (subHandler_t* h : subs)
        h->loadSettings(cfg, out);
}

} // namespace vorn::hemisphere::device
