// The tracked signals handler.

#include "bramlet/signal_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/list_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include <ZQConfig.h>

#include <algorithm>

namespace vorn::hemisphere::device {

namespace {
// Switches the signals of four constellations on or off as groups and tracks which groups the
// receiver uses. A user message or a stored setting becomes a JSIGNAL command naming each signal
// of one group, followed by an enabled query for the include list. The reply, not the command,
// updates included and valid and sends one flag message per constellation. Snapshots and saved
// settings read those two, indexed by the row of signalConstellationInfo.
const std::string signalInclude("INCLUDE");
const std::string signalExclude("EXCLUDE");
constexpr queryType_t signalQuery = 82;
constexpr queryType_t signalExcludeQuery = 83;

// One constellation: its message type, stored key and label, and its signals as an inclusive
// range. The loops step from first to last by number, so every signal_t value in between belongs
// to the group.
struct signalConstellationInfo_t {
    unsigned msgType;
    const char* keySuffix;
    const char* label;
    signal_t first;
    signal_t last;
};

// The row number is also the index into included and valid, and the loops below use a fixed count
// of 4. A new row needs that count and both members extended.
const signalConstellationInfo_t signalConstellationInfo[] = {
    {MSG_SIGNAL_GPS, "GPS", "signal GPS", SIGNAL_L1CA, SIGNAL_QZS_L2C},
    {MSG_SIGNAL_GLONASS, "GLONASS", "signal GLONASS", SIGNAL_G1, SIGNAL_G2},
    {MSG_SIGNAL_BEIDOU, "BEIDOU", "signal BEIDOU", SIGNAL_B1, SIGNAL_B3},
    {MSG_SIGNAL_GALILEO, "GALILEO", "signal GALILEO", SIGNAL_E1BC, SIGNAL_E5B},
};
const std::string keySignalPrefix("signal_");

unsigned signalRowOf(unsigned msgType)
{
    for (unsigned i = 0; i < 4; ++i)
        if (signalConstellationInfo[i].msgType == msgType)
            return i;
    // A type without a row gives 4, which callers must test before using it as an index.
    return 4;
}
} // namespace

signalHandler_t::signalHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setUiMsgHandler(MSG_SIGNAL_INCLUDE_LIST, this);
    d->setQueryHandler(signalQuery, this);
    for (const auto& r : signalConstellationInfo)
        d->setUiMsgHandler(static_cast<msgType_t>(r.msgType), this);
    d->setCommandHandler(::hemisphere::typeJsignal, this);
}

// Clearing valid is enough: included may keep old values, but they are neither shown as known nor
// saved.
void signalHandler_t::init(msg_list_t&) { valid.reset(); }

void signalHandler_t::queryJSIGNAL(const std::string& filter, msg_list_t& out)
{
    ::hemisphere::jsignalWriter_t w;
    w.setFilter(filter);
    device()->pushCommand(w, out);
}

void signalHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == signalQuery)
        queryJSIGNAL(signalInclude, out);
    else if (type == signalExcludeQuery)
        queryJSIGNAL(signalExclude, out);
}

void signalHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type == MSG_SIGNAL_INCLUDE_LIST)
        queryJSIGNAL(signalInclude, out);
}

void signalHandler_t::queryAll(msg_list_t& out)
{
    queryJSIGNAL(signalInclude, out);
    device()->enableQuery(signalQuery);
}

// Sends the whole group under one filter, so GLONASS off becomes EXCLUDE with every signal from
// SIGNAL_G1 to SIGNAL_G2. The row must be below 4. Nothing is stored here; the enabled query
// brings the reply that does it.
void signalHandler_t::handleSignal(bool include, unsigned row, msg_list_t& out)
{
    ::hemisphere::jsignalWriter_t w;
    w.setFilter(include ? signalInclude : signalExclude);
    const auto& c = signalConstellationInfo[row];
    for (unsigned s = c.first; s <= c.last; ++s)
        w.addSignal(toString(static_cast<signal_t>(s)));
    device()->pushCommand(w, out);
    device()->enableQuery(signalQuery);
    device()->requireSave();
}

void signalHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const unsigned row = signalRowOf(dec.type());
    if (row >= 4)
        return;
    const flagMsg_t m(dec.type(), dec);
    handleSignal(m.value, row, out);
}

unsigned signalHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    if (msg.commandMsgType() != ::hemisphere::typeJsignal)
        return inputOther;
    const auto& r = static_cast<const ::hemisphere::jsignalMsg_t&>(msg);
    std::string filter;
    std::vector<std::string> signals;
    if (!r.decodeFilter(filter) || !r.decodeSignals(signals))
        return inputOther;
    // An unknown filter gives no way to tell what the list means, so the state stays as it was.
    if (filter != signalInclude && filter != signalExclude)
        return inputOther;
    const bool include = filter == signalInclude;
    for (unsigned i = 0; i < 4; ++i) {
        const auto& c = signalConstellationInfo[i];
        bool listed = false;
        // One listed signal is enough for the group to count as listed, and the search stops
        // there.
        for (unsigned s = c.first; s <= c.last && !listed; ++s)
            listed = std::find(signals.begin(), signals.end(), toString(static_cast<signal_t>(s))) != signals.end();
        // On means listed in an INCLUDE reply or not listed in an EXCLUDE reply. If an EXCLUDE
        // reply names only G2, GLONASS is off (false == true) and GPS is on (false == false).
        const bool on = include == listed;
        included[i] = on;
        valid[i] = true;
        auto* m = new flagMsg_t(c.msgType);
        m->value = on;
        out.push_back(m);
    }
    device()->disableQuery(include ? signalQuery : signalExcludeQuery);
    return inputOther;
}

void signalHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    snap::table_t t(os, html, "Signal Settings");
    for (unsigned i = 0; i < 4; ++i)
        t << snap::row(signalConstellationInfo[i].label, valid[i], static_cast<bool>(included[i]));
}

void signalHandler_t::saveSettings(ZQConfig& cfg)
{
    // A constellation the receiver has not reported keeps its stored key unchanged.
    for (unsigned i = 0; i < 4; ++i)
        if (valid[i])
            cfg.set(keySignalPrefix + signalConstellationInfo[i].keySuffix, static_cast<bool>(included[i]));
}

void signalHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    for (unsigned i = 0; i < 4; ++i) {
        bool on = false;
        // A missing key sends nothing for that constellation; each one found goes out as its own
        // command.
        if (cfg.read(keySignalPrefix + signalConstellationInfo[i].keySuffix, on))
            handleSignal(on, i, out);
    }
}

} // namespace vorn::hemisphere::device
