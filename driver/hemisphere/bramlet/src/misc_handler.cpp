// The navigation output handler: settings, replies and requests.

#include "bramlet/misc_handler.h"
#include "bramlet/bramlet.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jnmea_msgs.h"
#include "hemisphere/output_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include <cmath>

namespace vorn::hemisphere::device {

// Carries smoothing, RAIM, Beidou offset, GGA and precision settings to the receiver, and turns
// its replies into stored values and UI messages. The constructor claims the message, query and
// reply types, so the device routes them here. A handle method queues the setting, then the
// matching question through sendQuery, enables that query and asks for a save, but leaves the
// stored value alone. Only the reply changes that value: the decode methods store it, emit a
// message and disable the query. Bits in valid tell which values have been reported; the RAIM
// record carries its own mask instead.
miscHandler_t::miscHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    d->setUiMsgHandler(MSG_COURSE_SMOOTHING, this);
    d->setQueryHandler(queryCourse, this);
    d->setUiMsgHandler(MSG_SPEED_SMOOTHING, this);
    d->setQueryHandler(querySpeed, this);
    d->setCommandHandler(typeJtau, this);
    d->setUiMsgHandler(MSG_RAIM_SETTINGS, this);
    d->setQueryHandler(queryRaim, this);
    d->setCommandHandler(typeJraim, this);
    d->setUiMsgHandler(MSG_BDS_OFFSET, this);
    d->setQueryHandler(queryBds, this);
    d->setCommandHandler(typeJnmeaBdsOffset, this);
    d->setUiMsgHandler(MSG_GGA_ALL_GNSS, this);
    d->setQueryHandler(queryGgaAll, this);
    d->setCommandHandler(typeJnmeaGgaAllGnss, this);
    d->setUiMsgHandler(MSG_POSITION_PRECISION, this);
    d->setQueryHandler(queryPrecision, this);
    d->setCommandHandler(typeJnmeaPrecision, this);
    d->setQueryHandler(queryNavStatus, this);
    d->setCommandHandler(typeJquery, this);
    for (unsigned id : {1u, 94u, 209u})
        d->setBinaryHandler(id, this);
}

// Clears the marks only. The stored values stay in place but count as unreported until a reply
// sets their bits again.
void miscHandler_t::init(msg_list_t&) { valid = 0; }

// Queues the question for one query type and nothing else: enabling the query is left to the
// callers that want it kept open. An unknown type queues nothing.
void miscHandler_t::sendQuery(queryType_t type, msg_list_t& out)
{
    bramlet_t& d = *device();
    switch (type) {
    case queryCourse:
    case querySpeed: {
        ::hemisphere::jtauWriter_t w;
        w.setCommand(type == queryCourse ? ::hemisphere::jtauMsg_t::cmdCOG : ::hemisphere::jtauMsg_t::cmdSPEED);
        d.pushCommand(w, out);
        break;
    }
    case queryRaim:
        // A RAIM writer with no field set is the question; handleRaimSettings fills in the same
        // writer to make it a setting.
        d.pushCommand(::hemisphere::jraimWriter_t(), out);
        break;
    // These three share one writer, but their replies arrive as three separate types, which
    // decodeNmea tells apart.
    case queryBds:
    case queryGgaAll:
    case queryPrecision: {
        ::hemisphere::jnmeaWriter_t w;
        if (type == queryBds)
            w.queryBdsOffset();
        else if (type == queryGgaAll)
            w.queryGgaAllGnss();
        else
            w.queryPrecision();
        d.pushCommand(w, out);
        break;
    }
    case queryNavStatus: {
        ::hemisphere::jqueryWriter_t w;
        w.queryGuideStatus();
        d.pushCommand(w, out);
        break;
    }
    default:
        break;
    }
}

void miscHandler_t::query(queryType_t type, msg_list_t& out) { sendQuery(type, out); }

void miscHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    switch (type) {
    case MSG_COURSE_SMOOTHING:
        sendQuery(queryCourse, out);
        break;
    case MSG_SPEED_SMOOTHING:
        sendQuery(querySpeed, out);
        break;
    case MSG_RAIM_SETTINGS:
        sendQuery(queryRaim, out);
        break;
    case MSG_BDS_OFFSET:
        sendQuery(queryBds, out);
        break;
    case MSG_GGA_ALL_GNSS:
        sendQuery(queryGgaAll, out);
        break;
    case MSG_POSITION_PRECISION:
        sendQuery(queryPrecision, out);
        break;
    default:
        break;
    }
}

void miscHandler_t::queryAll(msg_list_t& out)
{
    // askBinaryOutput also records each id and rate in ownOutputs, so these outputs can be asked
    // for again later. The ids are the ones the constructor claims.
    for (unsigned id : {94u, 1u, 209u})
        device()->askBinaryOutput(id, 1.0, out);
    // Each query is enabled along with its first question. The six settings are disabled again by
    // their decoded replies, while decodeCommand leaves queryNavStatus enabled, as its answer
    // drives an alarm.
    for (queryType_t q : {queryCourse, querySpeed, queryRaim, queryBds, queryGgaAll, queryPrecision, queryNavStatus}) {
        sendQuery(q, out);
        device()->enableQuery(q);
    }
}

// Sets course or speed smoothing; both use the same command and differ only in its word. A value
// that is not finite returns before anything is queued, so no question, enabled query or save
// request follows either.
void miscHandler_t::handleSmoothing(bool course, double interval, msg_list_t& out)
{
    // a number that is not finite never reaches the receiver
    if (!std::isfinite(interval))
        return;
    ::hemisphere::jtauWriter_t w;
    w.setCommand(course ? ::hemisphere::jtauMsg_t::cmdCOG : ::hemisphere::jtauMsg_t::cmdSPEED);
    w.setInterval(interval);
    device()->pushCommand(w, out);
    const queryType_t q = course ? queryCourse : querySpeed;
    // Asked after the setting is queued, so that the answer tells what the receiver holds once it
    // has seen the command.
    sendQuery(q, out);
    device()->enableQuery(q);
    device()->requireSave();
}

// Sends only the fields chosen by the mask. The writer is local and is pushed last, so one bad
// field drops the whole request: with HPR and FALSE_ALARM set and a NaN false-alarm value, the HPR
// already written is discarded too.
void miscHandler_t::handleRaimSettings(const raimSettings_t& r, msg_list_t& out)
{
    ::hemisphere::jraimWriter_t w;
    if (r.mask & raimSettings_t::HPR) {
        if (!std::isfinite(r.hpr))
            return;
        w.setHpr(r.hpr);
    }
    if (r.mask & raimSettings_t::OUTSIDE_HPR) {
        if (!std::isfinite(r.outsideHprProbability))
            return;
        w.setOutsideHprPercent(r.outsideHprProbability);
    }
    if (r.mask & raimSettings_t::FALSE_ALARM) {
        if (!std::isfinite(r.falseAlarmProbability))
            return;
        w.setFalseAlarmPercent(r.falseAlarmProbability);
    }
    device()->pushCommand(w, out);
    sendQuery(queryRaim, out);
    device()->enableQuery(queryRaim);
    device()->requireSave();
}

// Passes the offset on without touching bdsOffset, which changes in decodeNmea when the answer to
// the question below arrives.
void miscHandler_t::handleBdsOffset(unsigned offset, msg_list_t& out)
{
    ::hemisphere::jnmeaWriter_t w;
    w.setBdsOffset(offset);
    device()->pushCommand(w, out);
    sendQuery(queryBds, out);
    device()->enableQuery(queryBds);
    device()->requireSave();
}

void miscHandler_t::handleGgaAllGnss(bool all, msg_list_t& out)
{
    ::hemisphere::jnmeaWriter_t w;
    w.setGgaAllGnss(all);
    device()->pushCommand(w, out);
    sendQuery(queryGgaAll, out);
    device()->enableQuery(queryGgaAll);
    device()->requireSave();
}

void miscHandler_t::handlePositionPrecision(unsigned precision, msg_list_t& out)
{
    ::hemisphere::jnmeaWriter_t w;
    w.setPrecision(precision);
    device()->pushCommand(w, out);
    sendQuery(queryPrecision, out);
    device()->enableQuery(queryPrecision);
    device()->requireSave();
}

// Sorts replies by type; the casts here and in the decode methods rely on that type being right.
// The result is inputOther for all of them, so the receive loop does not take an answer for
// streaming data or end a silence alarm on it.
unsigned miscHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    switch (msg.commandMsgType()) {
    case typeJtau:
        decodeTau(msg, out);
        break;
    case typeJraim:
        decodeRaim(msg, out);
        break;
    case typeJnmeaBdsOffset:
    case typeJnmeaGgaAllGnss:
    case typeJnmeaPrecision:
        decodeNmea(msg, out);
        break;
    case typeJquery: {
        const auto& r = static_cast<const jqueryMsg_t&>(msg);
        std::string_view word;
        // Only the GUIDE word carries the status wanted here; a reply with another word leaves the
        // alarm as it was.
        if (!r.commandWord(word) || word != jqueryMsg_t::cmdGUIDE)
            break;
        bool status = true;
        // The flag is put back to true because a failed decode may have changed it. An unreadable
        // status thus counts as good: flag 0 is raised only by a status that was read as false.
        if (!r.decodeGuideStatus(status))
            status = true;
        device()->device_alarm_flag(0, !status);
        break;
    }
    default:
        break;
    }
    return inputOther;
}

void miscHandler_t::decodeTau(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    const auto& r = static_cast<const ::hemisphere::jtauMsg_t&>(msg);
    std::string_view word;
    double interval = 0.0;
    // A reply lacking its word or interval is dropped before anything is stored, and the query
    // stays enabled, so the value still counts as unanswered.
    if (!r.commandWord(word) || !r.decodeInterval(interval))
        return;
    if (word == ::hemisphere::jtauMsg_t::cmdCOG) {
        courseSmoothing = interval;
        valid |= validCourse;
        auto* m = new courseSmoothingMsg_t;
        m->value = interval;
        out.push_back(m);
        device()->disableQuery(queryCourse);
    } else if (word == ::hemisphere::jtauMsg_t::cmdSPEED) {
        speedSmoothing = interval;
        valid |= validSpeed;
        auto* m = new speedSmoothingMsg_t;
        m->value = interval;
        out.push_back(m);
        device()->disableQuery(querySpeed);
    }
}

// Reads the fields one by one into a new record, each setting its mask bit, and then replaces the
// stored record whole. Nothing from an earlier reply is mixed into the new one.
void miscHandler_t::decodeRaim(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    const auto& r = static_cast<const ::hemisphere::jraimMsg_t&>(msg);
    raimSettings_t fresh;
    if (r.decodeHpr(fresh.hpr))
        fresh.mask |= raimSettings_t::HPR;
    if (r.decodeOutsideHprPercent(fresh.outsideHprProbability))
        fresh.mask |= raimSettings_t::OUTSIDE_HPR;
    if (r.decodeFalseAlarmPercent(fresh.falseAlarmProbability))
        fresh.mask |= raimSettings_t::FALSE_ALARM;
    raim = fresh;
    auto* m = new raimSettingsMsg_t;
    m->record = raim;
    out.push_back(m);
    device()->disableQuery(queryRaim);
}

// Handles the three reply types that decodeCommand passes on. A value that cannot be decoded
// returns early, leaving the stored value, its valid bit and the enabled query as they were.
void miscHandler_t::decodeNmea(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    unsigned v = 0;
    switch (msg.commandMsgType()) {
    case typeJnmeaBdsOffset:
        if (!static_cast<const jnmeaBdsOffsetMsg_t&>(msg).decodeBdsOffset(v))
            return;
        bdsOffset = v;
        valid |= validBds;
        out.push_back(new bdsOffsetMsg_t);
        // The list holds base pointers, so the message just pushed is cast back to its own type to
        // fill in the value.
        static_cast<bdsOffsetMsg_t*>(out.back())->value = v;
        device()->disableQuery(queryBds);
        break;
    case typeJnmeaGgaAllGnss: {
        bool all = false;
        if (!static_cast<const jnmeaGgaAllGnssMsg_t&>(msg).decodeGgaAllGnss(all))
            return;
        ggaAllGnss = all;
        valid |= validGgaAll;
        auto* m = new ggaAllGnssMsg_t;
        m->value = all;
        out.push_back(m);
        device()->disableQuery(queryGgaAll);
        break;
    }
    // Stands for typeJnmeaPrecision, the one type left of the three. A further type routed here
    // needs its own case, or it would be cast to the precision message.
    default:
        if (!static_cast<const jnmeaPrecisionMsg_t&>(msg).decodePrecision(v))
            return;
        positionPrecision = v;
        valid |= validPrecision;
        out.push_back(new positionPrecisionMsg_t);
        static_cast<positionPrecisionMsg_t*>(out.back())->value = v;
        device()->disableQuery(queryPrecision);
        break;
    }
}

} // namespace vorn::hemisphere::device
