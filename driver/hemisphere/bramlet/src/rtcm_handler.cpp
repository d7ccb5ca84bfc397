// The RTCM 3 output handler.

#include "bramlet/rtcm_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/jrtcm3_msgs.h"
#include "hemisphere/list_writers.h"

#include "hemisphere_family/family_data.h"

#include <ZQConfig.h>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace vorn::hemisphere::device {

namespace {

const std::string rtcmMsgTypeTokens[] = {"1004", "1005", "1006", "1007", "1008",
                                         "1012", "1033", "MSM2", "MSM3", "MSM4"};
const std::string rtcmAntennaNameKey("antenna_name");
const std::string rtcmMsgEnabledKey("rtcm3_msg_enabled_");
// The start of the receiver's answer to the antenna name query.
constexpr std::string_view antennaNameReply = "$>JRTCM3,ANTNAME,";

const std::string* rtcmMsgTypeToRaw(rtcm3MsgType_t t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(rtcmMsgTypeTokens) ? &rtcmMsgTypeTokens[i] : nullptr;
}

rtcm3MsgType_t rtcmMsgTypeFromRaw(const std::string& raw)
{
    for (std::size_t i = 0; i < std::size(rtcmMsgTypeTokens); ++i)
        if (rtcmMsgTypeTokens[i] == raw)
            return static_cast<rtcm3MsgType_t>(i);
    return static_cast<rtcm3MsgType_t>(std::size(rtcmMsgTypeTokens));
}

std::string rtcmConfigKey(rtcm3MsgType_t t)
{
    const std::string* raw = rtcmMsgTypeToRaw(t);
    return rtcmMsgEnabledKey + (raw ? *raw : std::string());
}

} // namespace

rtcmHandler_t::rtcmHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    d->setUiMsgHandler(MSG_ANTENNA_NAME, this);
    d->setQueryHandler(queryAntennaNameId, this);
    d->setCommandHandler(typeJrtcm3AntName, this);
    d->setUiMsgHandler(MSG_RTCM3_MSGS_ENABLED, this);
    d->setQueryHandler(queryIncludedId, this);
    d->setCommandHandler(typeJrtcm3Include, this);
    d->setQueryHandler(queryExcludedId, this);
    d->setCommandHandler(typeJrtcm3Exclude, this);
}

rtcmHandler_t::~rtcmHandler_t() = default;

void rtcmHandler_t::init(msg_list_t&)
{
    valid = 0;
    nameUnreadable = false;
    msgTypes.clear();
}

// One ask of the name awaits its answer at a time: the link's set-up, the
// query timer and the application ask through it.
void rtcmHandler_t::queryAntennaName(msg_list_t& out)
{
    if (!device()->takeAsk(queryAntennaNameId))
        return;
    ::hemisphere::jrtcm3Writer_t w;
    w.queryAntennaName();
    device()->pushCommand(w, out);
}

void rtcmHandler_t::queryTypesIncluded(msg_list_t& out)
{
    ::hemisphere::jrtcm3Writer_t w;
    w.queryTypesIncluded();
    device()->pushCommand(w, out);
}

void rtcmHandler_t::queryTypesExcluded(msg_list_t& out)
{
    ::hemisphere::jrtcm3Writer_t w;
    w.queryTypesExcluded();
    device()->pushCommand(w, out);
}

// A name already found unreadable is not asked for again on this link; the
// application hears so again instead.
void rtcmHandler_t::queryAll(msg_list_t& out)
{
    if (nameUnreadable) {
        reportUnreadableName(out);
    } else {
        queryAntennaName(out);
        device()->enableQuery(queryAntennaNameId);
    }
    queryTypesIncluded(out);
    device()->enableQuery(queryIncludedId);
    queryTypesExcluded(out);
    device()->enableQuery(queryExcludedId);
}

void rtcmHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == queryIncludedId)
        queryTypesIncluded(out);
    else if (type == queryExcludedId)
        queryTypesExcluded(out);
    else if (type == queryAntennaNameId && !nameUnreadable)
        queryAntennaName(out);
}

void rtcmHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type == MSG_ANTENNA_NAME) {
        if (nameUnreadable)
            reportUnreadableName(out);
        else
            queryAntennaName(out);
    } else if (type == MSG_RTCM3_MSGS_ENABLED) {
        queryTypesIncluded(out);
        queryTypesExcluded(out);
    }
}

unsigned rtcmHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    switch (msg.commandMsgType()) {
    case typeJrtcm3AntName: decode(static_cast<const jrtcm3AntNameMsg_t&>(msg), out); break;
    case typeJrtcm3Include: decodeTypes(static_cast<const jrtcm3TypesMsg_t&>(msg), true, out); break;
    case typeJrtcm3Exclude: decodeTypes(static_cast<const jrtcm3TypesMsg_t&>(msg), false, out); break;
    default: break;
    }
    return msgHandler_t::decodeCommand(msg, out);
}

void rtcmHandler_t::decode(const ::hemisphere::jrtcm3AntNameMsg_t& msg, msg_list_t& out)
{
    std::string name;
    if (!msg.decodeAntennaName(name))
        return;
    antennaName = name;
    valid |= validAntennaName;
    nameUnreadable = false;
    auto* m = new antennaNameMsg_t;
    m->value = antennaName;
    out.push_back(m);
    device()->disableQuery(queryAntennaNameId);
}

// The answer to the name query, cut at a '$' of the name: the name can
// never be read on this link. The query stops, and the application is told.
void rtcmHandler_t::decodeCutReply(std::string_view text, msg_list_t& out)
{
    if (text.substr(0, antennaNameReply.size()) != antennaNameReply || nameUnreadable)
        return;
    nameUnreadable = true;
    valid &= ~std::uint32_t(validAntennaName);
    antennaName.clear();
    device()->disableQuery(queryAntennaNameId);
    device()->log()(devengine::log_warning, "the receiver's antenna name cannot be read (it holds a '$'): not asked again");
    reportUnreadableName(out);
}

void rtcmHandler_t::reportUnreadableName(msg_list_t& out)
{
    auto* m = new antennaNameMsg_t;
    m->value = hemisphere_family::unreadable_antenna_name;
    out.push_back(m);
}

void rtcmHandler_t::decodeTypes(const ::hemisphere::jrtcm3TypesMsg_t& msg, bool enabled, msg_list_t& out)
{
    auto* m = new rtcm3MsgsEnabledMsg_t;
    for (const std::string& raw : msg.msgTypes()) {
        const rtcm3MsgType_t t = rtcmMsgTypeFromRaw(raw);
        if (!rtcmMsgTypeToRaw(t))
            continue;
        m->entries.push_back({t, enabled});
        msgTypes[t] = enabled;
    }
    out.push_back(m);
    device()->disableQuery(enabled ? queryIncludedId : queryExcludedId);
}

void rtcmHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() == MSG_ANTENNA_NAME) {
        const antennaNameMsg_t m(dec);
        handleAntennaName(m.value, out);
    } else if (dec.type() == MSG_RTCM3_MSGS_ENABLED) {
        const rtcm3MsgsEnabledMsg_t m(dec);
        handleMsgTypesEnabled(m.entries, out);
    }
}

void rtcmHandler_t::handleAntennaName(const std::string& name, msg_list_t& out)
{
    ::hemisphere::jrtcm3Writer_t w;
    // a name the writer refuses (it could end or split the sentence) is
    // neither sent nor asked back, and leads to no receiver save
    if (!w.setAntennaName(name)) {
        device()->log()(devengine::log_warning, "refused antenna name: not sent");
        return;
    }
    device()->pushCommand(w, out);
    // the receiver now holds a name it can send back: asked after the
    // command, whatever an earlier ask still awaits
    nameUnreadable = false;
    device()->forgetAsk(queryAntennaNameId);
    queryAntennaName(out);
    device()->enableQuery(queryAntennaNameId);
    device()->requireSave();
}

void rtcmHandler_t::handleMsgTypesEnabled(const std::vector<rtcm3MsgsEnabledMsg_t::entry_t>& entries,
                                          msg_list_t& out)
{
    pushIncludedExcluded<::hemisphere::jrtcm3Writer_t>(device(), entries, rtcmMsgTypeToRaw, out);
    queryTypesIncluded(out);
    device()->enableQuery(queryIncludedId);
    queryTypesExcluded(out);
    device()->enableQuery(queryExcludedId);
    device()->requireSave();
}

void rtcmHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    std::vector<rtcm3MsgType_t> on, off;
    for (const auto& [t, enabled] : msgTypes)
        (enabled ? on : off).push_back(t);
    snap::table_t tab(os, html, "RTCM3 Configuration");
    tab << snap::row("Antenna Name", nameUnreadable || (valid & validAntennaName),
                     nameUnreadable ? std::string("(unreadable)") : antennaName)
        << snap::row("Message Types Enabled", true, objectList(on))
        << snap::row("Message Types Disabled", true, objectList(off));
}

void rtcmHandler_t::saveSettings(ZQConfig& cfg)
{
    if (valid & validAntennaName)
        cfg.set(rtcmAntennaNameKey, antennaName);
    for (const auto& [t, enabled] : msgTypes)
        cfg.set(rtcmConfigKey(t), enabled);
}

void rtcmHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    std::string name;
    if (cfg.read(rtcmAntennaNameKey, name))
        handleAntennaName(name, out);
    // only the stored flags go out: a type without one (or with one that
    // is no flag) keeps the receiver's setting, and a store without any
    // sends nothing and asks for no save
    std::vector<rtcm3MsgsEnabledMsg_t::entry_t> entries;
    for (const auto& kv : msgTypes) {
        bool enabled = false;
        if (cfg.read(rtcmConfigKey(kv.first), enabled))
            entries.push_back({kv.first, enabled});
    }
    if (!entries.empty())
        handleMsgTypesEnabled(entries, out);
}

} // namespace vorn::hemisphere::device
