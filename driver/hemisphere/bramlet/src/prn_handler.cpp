// The excluded-satellite handler.

#include "bramlet/prn_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/keyed_settings.h"
#include "devengine/snapshot.h"

#include "hemisphere/list_writers.h"
#include "hemisphere/simple_replies.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/str_consts.h"

#include <ZQConfig.h>

#include <string>

namespace vorn::hemisphere::device {

namespace {
constexpr queryType_t prnQuery = 24;
constexpr std::uint32_t prnValidGps = 1, prnValidGlonass = 2;
const char* const prnGpsTable = "excluded_gps_";
const char* const prnGlonassTable = "excluded_glonass_";

// The snapshot's text of a list: decimal PRNs joined by ",", or "None".
std::string prnList(const std::vector<std::uint8_t>& prns)
{
    if (prns.empty())
        return None_str;
    std::string out;
    for (std::uint8_t p : prns) {
        if (!out.empty())
            out += ',';
        out += std::to_string(p);
    }
    return out;
}

// The key that says the stored list is empty: a list the receiver reported
// as "NONE" is held as much as one with satellites, and a load clears the
// receiver's list again; a store without either holds no list.
std::string prnNoneKey(const char* table) { return std::string(table) + "none"; }

// The table's keys 1, 2, ... of the stored list.
void savePrnTable(ZQConfig& cfg, const char* table, const std::vector<std::uint8_t>& prns)
{
    // a shorter list (or none) would leave the old list's tail behind,
    // and a load would exclude those satellites again
    devengine::drop_numbered(cfg, {table});
    if (prns.empty())
        cfg.set(prnNoneKey(table), true);
    else
        cfg.remove(prnNoneKey(table));
    for (std::size_t i = 0; i < prns.size(); ++i)
        cfg.set(table + std::to_string(i + 1), prns[i]);
}

// Keys 1, 2, ... up to the first missing one. False when the store holds
// no list, or when a value is no satellite number (1 to 255): a list
// without one of its satellites is not the list that was stored, and the
// store notes the value for the log.
bool loadPrnTable(ZQConfig& cfg, const char* table, std::vector<std::uint8_t>& prns)
{
    prns.clear();
    bool none = false;
    if (!cfg.findText(table + std::string("1")))
        return cfg.read(prnNoneKey(table), none) && none;
    for (unsigned i = 1;; ++i) {
        const std::string key = table + std::to_string(i);
        const std::string* text = cfg.findText(key);
        if (!text)
            break;
        std::uint8_t prn = 0;
        if (!cfg.read(key, prn))
            return false;
        if (prn == 0) {
            cfg.noteDropped(key, *text);
            return false;
        }
        prns.push_back(prn);
    }
    return !prns.empty();
}
} // namespace

prnHandler_t::prnHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    d->setUiMsgHandler(MSG_PRNS_EXCLUDED, this);
    d->setQueryHandler(prnQuery, this);
    d->setCommandHandler(::hemisphere::typeJprn, this);
}

prnHandler_t::~prnHandler_t() = default;

void prnHandler_t::init(msg_list_t&) { valid = 0; }

void prnHandler_t::queryPrnsExcluded(msg_list_t& out)
{
    const ::hemisphere::jprnWriter_t w;
    device()->pushCommand(w, out);
}

void prnHandler_t::query(queryType_t type, msg_list_t& out)
{
    if (type == prnQuery)
        queryPrnsExcluded(out);
}

void prnHandler_t::queryUiMsg(msgType_t type, msg_list_t& out)
{
    if (type == MSG_PRNS_EXCLUDED)
        queryPrnsExcluded(out);
}

void prnHandler_t::queryAll(msg_list_t& out)
{
    queryPrnsExcluded(out);
    device()->enableQuery(prnQuery);
}

unsigned prnHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    if (msg.commandMsgType() == ::hemisphere::typeJprn)
        decode(static_cast<const ::hemisphere::jprnMsg_t&>(msg), out);
    return msgHandler_t::decodeCommand(msg, out);
}

void prnHandler_t::decode(const ::hemisphere::jprnMsg_t& msg, msg_list_t& out)
{
    using jp = ::hemisphere::jprnMsg_t;
    const auto lists = msg.decodeExcluded();
    auto* m = new prnsExcludedMsg_t;
    // the reply's sets are ordered: the stored lists are ascending
    const struct {
        jp::constel_t constel;
        std::uint32_t bit;
        std::uint8_t flag;
        std::vector<std::uint8_t>& stored;
        std::vector<std::uint8_t>& sent;
    } rows[] = {
        {jp::constelGps, prnValidGps, prnsExcludedMsg_t::GPS, gpsPrns, m->gpsPrns},
        {jp::constelGlonass, prnValidGlonass, prnsExcludedMsg_t::GLONASS, glonassPrns, m->glonassPrns},
    };
    for (const auto& r : rows) {
        const auto it = lists.find(r.constel);
        if (it == lists.end())
            continue;
        // a number beyond one byte is no satellite the lists can hold:
        // the list is refused whole rather than kept with another number
        if (!it->second.empty() && *it->second.rbegin() > 255) {
            device()->log()(devengine::log_warning, "excluded-satellite reply refused: satellite number "
                                                        + std::to_string(*it->second.rbegin()) + " is above 255");
            continue;
        }
        r.stored.clear();
        for (unsigned prn : it->second)
            r.stored.push_back(static_cast<std::uint8_t>(prn));
        valid |= r.bit;
        r.sent = r.stored;
        m->flags |= r.flag;
    }
    if (m->flags)
        device()->disableQuery(prnQuery);
    out.push_back(m);
}

void prnHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    if (dec.type() != MSG_PRNS_EXCLUDED)
        return;
    const prnsExcludedMsg_t m(dec);
    handlePrnsExcluded(m.flags, m.gpsPrns, m.glonassPrns, out);
}

void prnHandler_t::handlePrnsExcluded(std::uint8_t flags, const std::vector<std::uint8_t>& gps,
                                      const std::vector<std::uint8_t>& glonass, msg_list_t& out)
{
    const std::vector<std::uint8_t> none;
    ::hemisphere::jprnWriter_t clear, set;
    if (flags & prnsExcludedMsg_t::GPS) {
        clear.setGpsExcluded(none);
        set.setGpsExcluded(gps);
    }
    if (flags & prnsExcludedMsg_t::GLONASS) {
        clear.setGlonassExcluded(none);
        set.setGlonassExcluded(glonass);
    }
    device()->pushCommand(clear, out);
    device()->pushCommand(set, out);
    queryPrnsExcluded(out);
    device()->enableQuery(prnQuery);
    device()->requireSave();
}

void prnHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    snap::table_t t(os, html, "Excluded PRNs");
    t << snap::row("GPS", (valid & prnValidGps) != 0, prnList(gpsPrns));
    t << snap::row("GLONASS", (valid & prnValidGlonass) != 0, prnList(glonassPrns));
}

void prnHandler_t::saveSettings(ZQConfig& cfg)
{
    // a list the receiver has not reported since the start keeps its keys
    if (valid & prnValidGps)
        savePrnTable(cfg, prnGpsTable, gpsPrns);
    if (valid & prnValidGlonass)
        savePrnTable(cfg, prnGlonassTable, glonassPrns);
}

void prnHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // Only a list the store holds goes out: a store without one would
    // otherwise clear the receiver's own list and ask for its save.
    std::vector<std::uint8_t> gps, glonass;
    std::uint8_t flags = 0;
    if (loadPrnTable(cfg, prnGpsTable, gps))
        flags |= prnsExcludedMsg_t::GPS;
    if (loadPrnTable(cfg, prnGlonassTable, glonass))
        flags |= prnsExcludedMsg_t::GLONASS;
    if (flags)
        handlePrnsExcluded(flags, gps, glonass, out);
}

} // namespace vorn::hemisphere::device
