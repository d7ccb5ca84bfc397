// The receiver mode handler.

#include "bramlet/mode_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include <ZQConfig.h>

namespace vorn::hemisphere::device {

namespace {
// Switches receiver modes on and off and tracks their reported state, driven by one table whose
// row number links a query type, a UI message type, the receiver's word and a settings key. A
// request is queued as a setting followed by a question, and its query stays enabled until a reply
// names that mode with a readable flag. Only then do states and valid change, and these two feed
// the snapshot and the saved settings. Loading sends stored flags through the same handleMode
// path.
struct modeInfo_t {
    // Held by address, so the table neither copies the string nor depends on it being constructed
    // first.
    const std::string* word;
    // Appended to "mode_" to form the settings key, as in "mode_base". Changing a suffix orphans
    // values already stored under the old key.
    const char* keySuffix;
    const char* label;
};

using jm = ::hemisphere::jmodeMsg_t;
// Row i: query type 54 + i, device message 60 + i.
const modeInfo_t modeInfo[modeHandler_t::rowCount] = {
    {&jm::modeBASE, "base", "Base mode (generate corrections)"},
    {&jm::modeBDSOFF, "disable_beidou", "Disable Beidou use"},
    {&jm::modeCMRPLUS, "cmr_plus", "Output CMR+ instead of CMR"},
    {&jm::modeFIXLOC, "fixed_base", "Fixed base position"},
    {&jm::modeFOREST, "forest", "High gain mode"},
    {&jm::modeGLOOFF, "disable_glonass", "Disable GLONASS use"},
    {&jm::modeGLOFIX, "glonass_rtcm3", "Use RTCM3 GLONASS correctors"},
    {&jm::modeGPSOFF, "disable_gps", "Disable GPS use"},
    {&jm::modeGPSONLY, "gps_only", "Use only GPS data in solution"},
    {&jm::modeL1ONLY, "l1_only", "Use L1 data only"},
    {&jm::modeNULLNMEA, "allow_null_nmea_fields", "Null NMEA fields when no fix"},
    {&jm::modeTIMEKEEP, "update_nmea_time", "Update NMEA times when no fix"},
    {&jm::modeSBASR, "sbas_ranging", "Use SBAS ranging"},
    {&jm::modeSBASNORTK, "sbas_ranging_rtk", "Disable SBAS ranging with RTK"},
    {&jm::modeSURETRACK, "suretrack", "SureTrack mode"},
    {&jm::modeTUNNEL, "tunnel", "Fast reacquisition for tunnels"},
    {&jm::modeMIXED, "mixed", "Use satellites with no corrections in solution"},
};
constexpr unsigned modeFirstQuery = 54;
constexpr unsigned modeFirstMsg = 60;
const std::string keyModePrefix("mode_");

// The row of a query or message type, or rowCount.
unsigned modeRowOf(unsigned value, unsigned first)
{
    // The lower bound is tested first so that the unsigned subtraction cannot wrap. Query 62 gives
    // 62 - 54 = 8 and message 68 gives 68 - 60 = 8, both the modeGPSONLY row.
    return value >= first && value - first < modeHandler_t::rowCount ? value - first : modeHandler_t::rowCount;
}
} // namespace

modeHandler_t::modeHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    for (unsigned i = 0; i < rowCount; ++i) {
        d->setUiMsgHandler(static_cast<msgType_t>(modeFirstMsg + i), this);
        d->setQueryHandler(modeFirstQuery + i, this);
    }
    // One reply type serves all the modes; decodeCommand finds the row by the word in the reply.
    d->setCommandHandler(::hemisphere::typeJmode, this);
}

void modeHandler_t::init(msg_list_t&) { valid.reset(); }

// A name without a flag makes the command a question; handleMode adds the flag to make it a
// setting.
void modeHandler_t::queryJMODE(const std::string& word, msg_list_t& out)
{
    ::hemisphere::jmodeWriter_t w;
    w.setModeName(word);
    device()->pushCommand(w, out);
}

// Queues the setting before its question, so the answer reflects the change. The stored state
// waits for that answer.
void modeHandler_t::handleMode(const std::string& word, queryType_t query, bool on, msg_list_t& out)
{
    ::hemisphere::jmodeWriter_t w;
    w.setModeName(word);
    w.setFlag(on);
    device()->pushCommand(w, out);
    queryJMODE(word, out);
    device()->enableQuery(query);
    device()->requireSave();
}

void modeHandler_t::query(queryType_t type, msg_list_t& out)
{
    const unsigned row = modeRowOf(type, modeFirstQuery);
    if (row < rowCount)
        queryJMODE(*modeInfo[row].word, out);
}

void modeHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    const unsigned row = modeRowOf(type, modeFirstMsg);
    if (row < rowCount)
        queryJMODE(*modeInfo[row].word, out);
}

void modeHandler_t::queryAll(msg_list_t& out)
{
    for (unsigned i = 0; i < rowCount; ++i) {
        queryJMODE(*modeInfo[i].word, out);
        device()->enableQuery(modeFirstQuery + i);
    }
    ::hemisphere::jmodeWriter_t w;
    // After the questions, each call also turns GPSONLY off and BASE on, with no read-back or save
    // request of its own. The writer is reused, so both name and flag are set anew before the
    // second push.
    w.setModeName(jm::modeGPSONLY);
    w.setFlag(false);
    device()->pushCommand(w, out);
    w.setModeName(jm::modeBASE);
    w.setFlag(true);
    device()->pushCommand(w, out);
}

void modeHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    const unsigned row = modeRowOf(dec.type(), modeFirstMsg);
    if (row >= rowCount)
        return;
    const flagMsg_t m(dec.type(), dec);
    const queryType_t q = modeFirstQuery + row;
    // The value sent is what requestedByUser returns for this query, key and flag. loadSettings
    // calls handleMode directly, so stored values do not pass through that step.
    handleMode(*modeInfo[row].word, q, requestedByUser<bool>(q, keyModePrefix + modeInfo[row].keySuffix, m.value), out);
}

unsigned modeHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    if (msg.commandMsgType() != ::hemisphere::typeJmode)
        return inputOther;
    const auto& r = static_cast<const jm&>(msg);
    std::string_view word;
    bool on = false;
    // A reply without a readable flag stores nothing and leaves the query enabled.
    if (!r.modeWord(word) || !r.decodeFlag(on))
        return inputOther;
    // A word that matches no row falls through without a message or a change of state.
    for (unsigned i = 0; i < rowCount; ++i)
        if (*modeInfo[i].word == word) {
            states[i] = on;
            valid[i] = true;
            auto* m = new flagMsg_t(modeFirstMsg + i);
            m->value = on;
            out.push_back(m);
            device()->disableQuery(modeFirstQuery + i);
            break;
        }
    return inputOther;
}

void modeHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    snap::table_t t(os, html, "Mode Settings");
    for (unsigned i = 0; i < rowCount; ++i)
        t << snap::row(modeInfo[i].label, valid[i], static_cast<bool>(states[i]));
}

void modeHandler_t::saveSettings(ZQConfig& cfg)
{
    for (unsigned i = 0; i < rowCount; ++i)
        if (valid[i])
            cfg.set(keyModePrefix + modeInfo[i].keySuffix, static_cast<bool>(states[i]));
}

void modeHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    for (unsigned i = 0; i < rowCount; ++i) {
        bool on = false;
        // A mode without a readable key sends nothing, leaving the receiver's own setting alone.
        if (cfg.read(keyModePrefix + modeInfo[i].keySuffix, on))
            handleMode(*modeInfo[i].word, modeFirstQuery + i, on, out);
    }
}

} // namespace vorn::hemisphere::device
