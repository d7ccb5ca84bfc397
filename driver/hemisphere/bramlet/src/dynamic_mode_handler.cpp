// The dynamic mode handler.

#include "bramlet/dynamic_mode_handler.h"
#include "bramlet/bramlet.h"
#include "bramlet/misc_handler.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "hemisphere_family/family_data.h"

#include <ZQConfig.h>

namespace vorn::hemisphere::device {

namespace {
using air = ::hemisphere::jairMsg_t;
using smooth = ::hemisphere::jsmoothMsg_t;
using tau = ::hemisphere::jtauMsg_t;

// Holds addresses and not copies, so building the table does not depend on the message classes'
// strings having been constructed already.
struct dynamicPreset_t {
    const std::string* tolerance;
    const std::string* constant;
    // Sent for both course and speed; recognition in turn requires the two to be equal.
    double interval;
};

// Mode 0 DP, 1 Survey, 2 Transit, 3 High.
const dynamicPreset_t dynamicPresets[] = {
    {&air::toleranceLOW, &smooth::constantLONG, 30.0},
    {&air::toleranceLOW, &smooth::constantLONG, 15.0},
    {&air::toleranceNORM, &smooth::constantLONG, 2.0},
    {&air::toleranceAUTO, &smooth::constantSHORT, 0.5},
};

const std::string keyDynamicModeConfigPrefix("dynamic_mode_config_");
} // namespace

// One dynamic mode is spread over three receiver commands, hence three answers and three queries
// behind a single UI message. The answers are collected in members, with bits in received marking
// what has come in, and decodeDynamicModeConfig matches the whole set against the known modes.
dynamicModeConfigHandler_t::dynamicModeConfigHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setCommandHandler(::hemisphere::typeJair, this);
    d->setCommandHandler(::hemisphere::typeJsmooth, this);
    d->setCommandHandler(::hemisphere::typeJtau, this);
    d->setQueryHandler(queryAir, this);
    d->setQueryHandler(querySmooth, this);
    d->setQueryHandler(queryTau, this);
    d->setUiMsgHandler(MSG_DYNAMIC_MODE_CONFIG, this);
}

// Forgets the collected pieces so that old and new answers do not mix. config.mode and recognised
// are left alone, so asking again does not lose the last matched mode.
void dynamicModeConfigHandler_t::init(msg_list_t&)
{
    received = 0;
    // every heading receiver is alike
    config.isVector = hemisphere_family::is_heading_type(device()->deviceInfo().type);
    airMode.clear();
    airTolerance.clear();
    smoothConstant.clear();
    courseInterval = 0.0;
    speedInterval = 0.0;
}

void dynamicModeConfigHandler_t::sendAirQuery(msg_list_t& out) { device()->pushCommand(::hemisphere::jairWriter_t(), out); }

void dynamicModeConfigHandler_t::sendSmoothQuery(msg_list_t& out)
{
    device()->pushCommand(::hemisphere::jsmoothWriter_t(), out);
}

// Course and speed intervals are separate questions under the same command, so one query produces
// two answers. The writer is reused with only the command word changed.
void dynamicModeConfigHandler_t::sendTauQuery(msg_list_t& out)
{
    ::hemisphere::jtauWriter_t w;
    w.setCommand(tau::cmdCOG);
    device()->pushCommand(w, out);
    w.setCommand(tau::cmdSPEED);
    device()->pushCommand(w, out);
}

void dynamicModeConfigHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == querySmooth)
        sendSmoothQuery(out);
    else if (type == queryTau)
        sendTauQuery(out);
    else if (type == queryAir)
        sendAirQuery(out);
}

void dynamicModeConfigHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type != MSG_DYNAMIC_MODE_CONFIG)
        return;
    sendAirQuery(out);
    sendSmoothQuery(out);
    sendTauQuery(out);
}

// Pushes nothing itself, unlike queryUiMsg: it clears the pieces and enables the three queries.
// The reset must come first, or a mode could be matched from a mixture of stale and fresh values.
void dynamicModeConfigHandler_t::queryAll(msg_list_t& out)
{
    init(out);
    device()->enableQuery(queryAir);
    device()->enableQuery(querySmooth);
    device()->enableQuery(queryTau);
}

unsigned dynamicModeConfigHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    switch (msg.commandMsgType()) {
    case ::hemisphere::typeJair: {
        const auto& r = static_cast<const air&>(msg);
        std::string_view mode, tolerance;
        // Both words are needed. An incomplete answer changes nothing and leaves the query
        // enabled.
        if (!r.modeWord(mode) || !r.toleranceWord(tolerance))
            break;
        received |= gotAir;
        // The views do not own their text, so the words are copied into members that outlast the
        // message.
        airMode.assign(mode);
        airTolerance.assign(tolerance);
        device()->disableQuery(queryAir);
        decodeDynamicModeConfig(out);
        break;
    }
    case ::hemisphere::typeJsmooth: {
        std::string constant;
        if (!static_cast<const smooth&>(msg).decodeConstant(constant))
            break;
        received |= gotSmooth;
        smoothConstant = constant;
        device()->disableQuery(querySmooth);
        decodeDynamicModeConfig(out);
        break;
    }
    case ::hemisphere::typeJtau: {
        const auto& r = static_cast<const tau&>(msg);
        std::string_view word;
        double interval = 0.0;
        if (!r.commandWord(word) || !r.decodeInterval(interval))
            break;
        if (word == tau::cmdCOG) {
            received |= gotCourse;
            courseInterval = interval;
        } else if (word == tau::cmdSPEED) {
            received |= gotSpeed;
            speedInterval = interval;
        } else {
            break;
        }
        // The query may stop only when both halves are in. A first COG answer just stores its
        // interval, and the following SPEED answer triggers the match. The bits then stay set
        // until init, so a later single answer is matched at once with the other stored interval.
        if ((received & (gotCourse | gotSpeed)) == (gotCourse | gotSpeed)) {
            device()->disableQuery(queryTau);
            decodeDynamicModeConfig(out);
        }
        break;
    }
    default:
        break;
    }
    return inputOther;
}

void dynamicModeConfigHandler_t::decodeDynamicModeConfig(msg_list_t& out)
{
    if ((received & 0x0F) == 0)
        return;
    int mode = -1;
    // The intervals are compared exactly, which works because 0.5, 2, 15 and 30 have exact binary
    // forms. An interval not yet received is 0.0 after init and equals none of them, so a set
    // lacking one matches no mode.
    const bool both = courseInterval == speedInterval;
    if (airMode == air::modeAUTO) {
        // The receiver has to report tolerance NORM here, although the preset for mode 3 sends
        // toleranceAUTO. AUTO, NORM, SHORT and 0.5 for both intervals give mode 3.
        if (airTolerance == air::toleranceNORM && smoothConstant == smooth::constantSHORT && both && courseInterval == 0.5)
            mode = 3;
    } else if (airMode == air::modeMAN
               && (smoothConstant == smooth::constantDEFAULT || smoothConstant == smooth::constantLONG) && both) {
        // LOW with 30 twice is mode 0, LOW with 15 twice is mode 1, and NORM with 2 twice is mode
        // 2. Another pairing, such as LOW with 2, stays unmatched.
        if (airTolerance == air::toleranceLOW && courseInterval == 30.0)
            mode = 0;
        else if (airTolerance == air::toleranceLOW && courseInterval == 15.0)
            mode = 1;
        else if (airTolerance == air::toleranceNORM && courseInterval == 2.0)
            mode = 2;
    }
    // Settings that fit no preset send no message, and config keeps the mode matched before.
    if (mode < 0)
        return;
    config.mode = static_cast<dynamicMode_t>(mode);
    recognised = true;
    auto* m = new dynamicModeConfigMsg_t;
    m->record = config;
    out.push_back(m);
}

void dynamicModeConfigHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() != MSG_DYNAMIC_MODE_CONFIG)
        return;
    const dynamicModeConfig_t c = dynamicModeConfigMsg_t(dec).record;
    // the mode whose preset goes out, and the preset's course and speed
    // intervals, are the user's once the answers of the intervals (asked
    // last) name them again; a mode the receiver never matched before has
    // nothing else to compare with
    const unsigned m = static_cast<unsigned>(c.mode);
    dynamicModeConfig_t asked = config;
    // An out-of-range mode is replaced before it is compared, in step with the index fallback to
    // preset 0 used for the intervals and for sending.
    asked.mode = m < 4 ? c.mode : DYN_MODE_DP;
    ZQConfig values;
    asked.setCfg(values, keyDynamicModeConfigPrefix);
    values.set(miscCourseKey, dynamicPresets[m < 4 ? m : 0].interval);
    values.set(miscSpeedKey, dynamicPresets[m < 4 ? m : 0].interval);
    expectUserValues(queryTau, values);
    handleDynamicModeConfig(c, out);
}

// Shared by user changes and loadSettings. Only c.mode is used, and a value of 4 or more falls
// back to preset 0. config is not changed here; the new mode appears there once the answers match
// it.
void dynamicModeConfigHandler_t::handleDynamicModeConfig(const dynamicModeConfig_t& c, msg_list_t& out)
{
    const unsigned m = static_cast<unsigned>(c.mode);
    const dynamicPreset_t& p = dynamicPresets[m < 4 ? m : 0];
    ::hemisphere::jairWriter_t a;
    a.setTolerance(*p.tolerance);
    device()->pushCommand(a, out);
    ::hemisphere::jsmoothWriter_t s;
    s.setConstant(*p.constant);
    device()->pushCommand(s, out);
    ::hemisphere::jtauWriter_t t;
    t.setCommand(tau::cmdCOG);
    // Set once and kept by the writer for the SPEED command too. Mode 2 therefore sends NORM, LONG
    // and 2.0 for both course and speed, the values the match for mode 2 looks for.
    t.setInterval(p.interval);
    device()->pushCommand(t, out);
    t.setCommand(tau::cmdSPEED);
    device()->pushCommand(t, out);
    device()->requireSave();
    // Comes last because it discards the collected pieces, so the mode is matched only from
    // answers decoded after this point.
    queryAll(out);
}

// Shows the last matched mode, so a mode just sent appears only after the receiver's answers have
// named it.
void dynamicModeConfigHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    snap::table_t t(os, html, "Dynamic Mode Config");
    t << snap::row("Mode", true, toString(config.mode)) << snap::row("Is Vector", true, config.isVector);
}

void dynamicModeConfigHandler_t::saveSettings(ZQConfig& cfg)
{
    // before any preset was recognised the mode is only the default: stored,
    // it would be replayed over the receiver's own settings
    if (recognised)
        config.setCfg(cfg, keyDynamicModeConfigPrefix);
}

void dynamicModeConfigHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    dynamicModeConfig_t c;
    // With nothing usable stored no command is sent, and the receiver keeps its settings.
    if (c.loadCfg(cfg, keyDynamicModeConfigPrefix))
        handleDynamicModeConfig(c, out);
}

} // namespace vorn::hemisphere::device
