// The differential correction handler.

#include "bramlet/diff_handler.h"
#include "bramlet/bramlet.h"

#include "devengine/snapshot.h"

#include "hemisphere/fixed_writers.h"
#include "hemisphere/jdiffx_msgs.h"
#include "hemisphere/list_writers.h"
#include "hemisphere/simple_replies.h"

#include <ZQConfig.h>

#include <cstddef>
#include <iterator>
#include <string>

namespace vorn::hemisphere::device {

namespace {

// Position carries the meaning here: the two lookups below turn an index into a diffSource_t value
// and back, so the order must match the enum. BEACON at index 3 is source 3; moving a word would
// silently change what is sent and what is read.
const std::string diffSourceTokens[] = {"NONE",  "THIS PORT", "OTHER PORT", "BEACON", "X",   "LBAND", "PORTA",
                                        "PORTB", "PORTC",     "PORTD",      "PORTU",  "RTK", "SBAS"};
// Indexed the same way by diffConstellation_t: 0 is GPS, 1 is GLONASS, 2 is BEIDOU.
const std::string diffConstellationTokens[] = {"GPS", "GLONASS", "BEIDOU"};

const std::string diffSourceKey("diff_source");
const std::string diffTypeKey("diff_type");
// This key and the next are prefixes. saveSettings and loadSettings append the toString text of
// the type or constellation, so changing a prefix or one of those texts orphans settings already
// stored.
const std::string diffTypesEnabledKey("diff_types_enabled_");
const std::string diffOutputConstellationKey("output_constellation_");

// N is deduced from the array, so the range check follows the table when it grows. A value past
// the end gives null, which callers use as their test for an unknown value: in the constellation
// table 2 yields BEIDOU and 3 yields null. The pointer refers to the table entry itself, so
// callers must not free it.
template <std::size_t N>
const std::string* diffTokenOf(const std::string (&tokens)[N], unsigned v)
{
    return v < N ? &tokens[v] : nullptr;
}

// Searches in table order for an exact, case-sensitive match. An unknown word gives N, one past
// the last index, which diffTokenOf maps to null, so a bad word can still be recognised after the
// conversion.
template <std::size_t N>
unsigned diffValueOf(const std::string (&tokens)[N], const std::string& raw)
{
    for (std::size_t i = 0; i < N; ++i)
        if (tokens[i] == raw)
            return static_cast<unsigned>(i);
    return static_cast<unsigned>(N);
}

const std::string* diffSourceToRaw(diffSource_t s) { return diffTokenOf(diffSourceTokens, s); }
diffSource_t diffSourceFromRaw(const std::string& raw)
{
    // An unknown word comes out as 13, the table size, and not as an error; diffSourceToRaw
    // returns null for that value.
    return static_cast<diffSource_t>(diffValueOf(diffSourceTokens, raw));
}
const std::string* diffConstellationToRaw(diffConstellation_t c) { return diffTokenOf(diffConstellationTokens, c); }
diffConstellation_t diffConstellationFromRaw(const std::string& raw)
{
    return static_cast<diffConstellation_t>(diffValueOf(diffConstellationTokens, raw));
}

} // namespace

// Registers this object for five queries and five receiver answers but only four UI messages,
// because included and excluded types are separate answers that share MSG_DIFF_TYPES_ENABLED.
// Questions leave through the query methods, answers return through decodeCommand and update the
// cached state, and user changes enter through handleUiMsg.
diffHandler_t::diffHandler_t(bramlet_t* d) : msgHandler_t(d)
{
    using namespace ::hemisphere;
    d->setUiMsgHandler(MSG_DIFF_SOURCE_TYPE, this);
    d->setQueryHandler(querySourceTypeId, this);
    d->setCommandHandler(typeJdiff, this);
    d->setUiMsgHandler(MSG_DIFF_TYPES_AVAILABLE, this);
    d->setQueryHandler(queryAvailableId, this);
    d->setCommandHandler(typeJdiffxAvailable, this);
    d->setUiMsgHandler(MSG_DIFF_TYPES_ENABLED, this);
    d->setQueryHandler(queryIncludedId, this);
    d->setCommandHandler(typeJdiffxInclude, this);
    d->setQueryHandler(queryExcludedId, this);
    d->setCommandHandler(typeJdiffxExclude, this);
    d->setUiMsgHandler(MSG_DIFF_CONSTELLATIONS, this);
    d->setQueryHandler(queryConstellationsId, this);
    d->setCommandHandler(typeJdiffxGnssOut, this);
}

diffHandler_t::~diffHandler_t() = default;

// Resets only the flags and the type cache. source, type and constellations keep their old
// contents, so a reader has to go by the bits in valid, as takeSnapshot and saveSettings do.
void diffHandler_t::init(msg_list_t&)
{
    valid = 0;
    typeCache.clear();
}

// Puts the receiver into a fixed starting state: source LBAND with type AUTO, and three types
// excluded. Because queryAll calls this, a source chosen earlier is overridden on each such call
// until handleDiffSourceType sends another one.
void diffHandler_t::setupDiff(msg_list_t& out)
{
    ::hemisphere::jdiffWriter_t w;
    w.setSource(::hemisphere::jdiffMsg_t::sourceLBAND);
    w.setType(::hemisphere::jdiffMsg_t::typeAUTO);
    w.setSave(true);
    device()->pushCommand(w, out);
    ::hemisphere::jdiffxWriter_t x;
    x.setTypesExcluded({::hemisphere::jdiffMsg_t::typeDFX, ::hemisphere::jdiffMsg_t::typeEDIF,
                        ::hemisphere::jdiffMsg_t::typeUNUSED});
    device()->pushCommand(x, out);
}

// A writer with no field set serves as the question. Like the four methods below, this pushes the
// command once and leaves enableQuery to the caller.
void diffHandler_t::querySourceType(msg_list_t& out) { device()->pushCommand(::hemisphere::jdiffWriter_t(), out); }

void diffHandler_t::queryTypesAvailable(msg_list_t& out)
{
    ::hemisphere::jdiffxWriter_t w;
    w.queryTypesAvailable();
    device()->pushCommand(w, out);
}

void diffHandler_t::queryTypesIncluded(msg_list_t& out)
{
    ::hemisphere::jdiffxWriter_t w;
    w.queryTypesIncluded();
    device()->pushCommand(w, out);
}

void diffHandler_t::queryTypesExcluded(msg_list_t& out)
{
    ::hemisphere::jdiffxWriter_t w;
    w.queryTypesExcluded();
    device()->pushCommand(w, out);
}

void diffHandler_t::queryConstellations(msg_list_t& out)
{
    ::hemisphere::jdiffxWriter_t w;
    w.queryConstellations();
    device()->pushCommand(w, out);
}

// The setup commands go first so that the answers describe the state after them. Each question is
// pushed at once and its query enabled as well; the decoders disable the last four when their
// lists arrive, while the source query stays enabled after an answer.
void diffHandler_t::queryAll(msg_list_t& out)
{
    setupDiff(out);
    querySourceType(out);
    device()->enableQuery(querySourceTypeId);
    queryTypesAvailable(out);
    device()->enableQuery(queryAvailableId);
    queryTypesIncluded(out);
    device()->enableQuery(queryIncludedId);
    queryTypesExcluded(out);
    device()->enableQuery(queryExcludedId);
    queryConstellations(out);
    device()->enableQuery(queryConstellationsId);
}

void diffHandler_t::query(queryType_t t, msg_list_t& out)
{
    switch (t) {
    case querySourceTypeId: querySourceType(out); break;
    case queryAvailableId: queryTypesAvailable(out); break;
    case queryIncludedId: queryTypesIncluded(out); break;
    case queryExcludedId: queryTypesExcluded(out); break;
    case queryConstellationsId: queryConstellations(out); break;
    default: break;
    }
}

// Enabled types need two questions, because the receiver reports included and excluded types in
// separate answers. Unlike queryAll, this path changes no setting and enables no query.
void diffHandler_t::queryUiMsg(msgType_t t, msg_list_t& out)
{
    switch (t) {
    case MSG_DIFF_SOURCE_TYPE: querySourceType(out); break;
    case MSG_DIFF_TYPES_AVAILABLE: queryTypesAvailable(out); break;
    case MSG_DIFF_TYPES_ENABLED:
        queryTypesIncluded(out);
        queryTypesExcluded(out);
        break;
    case MSG_DIFF_CONSTELLATIONS: queryConstellations(out); break;
    default: break;
    }
}

// Each cast relies on commandMsgType naming the concrete class, so a new case must pair the two
// correctly. Include and exclude answers share one class, and only the bool passed to
// decodeEnabled keeps them apart.
unsigned diffHandler_t::decodeCommand(const ::hemisphere::commandMsg_t& msg, msg_list_t& out)
{
    using namespace ::hemisphere;
    switch (msg.commandMsgType()) {
    case typeJdiff: decode(static_cast<const jdiffMsg_t&>(msg), out); break;
    case typeJdiffxAvailable: decode(static_cast<const jdiffxAvailableMsg_t&>(msg), out); break;
    case typeJdiffxInclude: decodeEnabled(static_cast<const jdiffxTypesMsg_t&>(msg), true, out); break;
    case typeJdiffxExclude: decodeEnabled(static_cast<const jdiffxTypesMsg_t&>(msg), false, out); break;
    case typeJdiffxGnssOut: decode(static_cast<const jdiffxGnssOutMsg_t&>(msg), out); break;
    default: break;
    }
    // The base class sees the message too, including types not handled above, and its result is
    // what the caller gets.
    return msgHandler_t::decodeCommand(msg, out);
}

// Source and type are judged separately, so an answer may carry one without the other. The mask
// tells the UI which fields count, and the message goes out even when neither was present.
void diffHandler_t::decode(const ::hemisphere::jdiffMsg_t& msg, msg_list_t& out)
{
    auto* m = new diffSourceTypeMsg_t;
    std::string raw;
    // an empty field is one the receiver left out
    if (msg.decodeSource(raw) && !raw.empty()) {
        source = diffSourceFromRaw(raw);
        valid |= validSource;
        m->source = source;
        m->mask |= diffSourceTypeMsg_t::SOURCE;
    } else {
        // Only the bit is dropped. The previous source stays in the member, but saveSettings will
        // no longer store it.
        valid &= ~validSource;
    }
    if (msg.decodeType(raw) && !raw.empty()) {
        type = diffTypeFromRaw(raw);
        valid |= validType;
        m->diffType = type;
        m->mask |= diffSourceTypeMsg_t::TYPE;
        // The device object is told of a type only when the answer contained one; a missing type
        // clears the bit here without a call.
        device()->setDiffType(type);
    } else {
        valid &= ~validType;
    }
    out.push_back(m);
}

void diffHandler_t::decode(const ::hemisphere::jdiffxAvailableMsg_t& msg, msg_list_t& out)
{
    auto* m = new diffTypesAvailableMsg_t;
    for (const std::string& raw : msg.decodeTypes()) {
        const diffType_t t = diffTypeFromRaw(raw);
        // A word that maps to no known type has no raw form and is skipped, so neither the cache
        // nor the UI receives an out-of-range type.
        if (diffTypeToRaw(t))
            m->types.push_back(t);
    }
    typeCache.setAvailableTypes(m->types);
    out.push_back(m);
    // The list has arrived, so the query that queryAll enabled can stop.
    device()->disableQuery(queryAvailableId);
}

// Handles one of the two lists, so all entries of the message carry the same flag. Types missing
// from this list keep their cached state: an include answer says nothing about what is excluded.
void diffHandler_t::decodeEnabled(const ::hemisphere::jdiffxTypesMsg_t& msg, bool enabled, msg_list_t& out)
{
    auto* m = new diffTypesEnabledMsg_t;
    for (const std::string& raw : msg.decodeTypes()) {
        const diffType_t t = diffTypeFromRaw(raw);
        if (!diffTypeToRaw(t))
            continue;
        m->entries.push_back({t, enabled});
        typeCache[t].setEnabled(enabled);
    }
    out.push_back(m);
    // Stops only the query this list answers; the other one stays enabled until its own list
    // arrives.
    device()->disableQuery(enabled ? queryIncludedId : queryExcludedId);
}

void diffHandler_t::decode(const ::hemisphere::jdiffxGnssOutMsg_t& msg, msg_list_t& out)
{
    // the answer to a one-constellation setting carries no list
    bool flag = false;
    // Returning here leaves the stored constellations, the valid bit and the enabled query
    // untouched, so the full list is still awaited.
    if (msg.decodeEnabled(flag))
        return;
    // The new list replaces the old one; without clearing, a constellation that was switched off
    // would remain.
    constellations.clear();
    for (const std::string& raw : msg.decodeAllConstellations()) {
        const diffConstellation_t c = diffConstellationFromRaw(raw);
        if (diffConstellationToRaw(c))
            constellations.push_back(c);
    }
    valid |= validConstellations;
    auto* m = new diffConstellationsMsg_t;
    // The receiver names only the active constellations, while the message has an entry for each
    // one. An answer with GPS and BEIDOU gives on for 0, off for 1 and on for 2; an empty list
    // gives off throughout and still counts as valid.
    for (unsigned i = 0; i < DIFF_CONST_COUNT; ++i) {
        const auto c = static_cast<diffConstellation_t>(i);
        bool on = false;
        for (diffConstellation_t o : constellations)
            on = on || o == c;
        m->entries.push_back({c, on});
    }
    out.push_back(m);
    device()->disableQuery(queryConstellationsId);
}

// MSG_DIFF_TYPES_AVAILABLE falls to the default although it is registered: it can be queried but
// not set. The three setters are shared with loadSettings, so a check added to one applies to
// stored settings too.
void diffHandler_t::handleUiMsg(msg_decoder_t& dec, msg_list_t& out)
{
    switch (dec.type()) {
    case MSG_DIFF_TYPES_ENABLED: {
        const diffTypesEnabledMsg_t m(dec);
        handleDiffTypesEnabled(m.entries, out);
        break;
    }
    case MSG_DIFF_CONSTELLATIONS: {
        const diffConstellationsMsg_t m(dec);
        handleDiffConstellations(m.entries, out);
        break;
    }
    case MSG_DIFF_SOURCE_TYPE: {
        const diffSourceTypeMsg_t m(dec);
        handleDiffSourceType(m.source, m.diffType, m.mask, out);
        break;
    }
    default: break;
    }
}

// Validates everything before pushing anything. A type without a source sends nothing, a source
// without a type is sent alone, and a flagged but unknown type cancels the source as well, so the
// receiver does not get half of a pair.
void diffHandler_t::handleDiffSourceType(diffSource_t s, diffType_t t, unsigned char mask, msg_list_t& out)
{
    const std::string* sourceRaw = diffSourceToRaw(s);
    if (!(mask & diffSourceTypeMsg_t::SOURCE) || !sourceRaw)
        return;
    ::hemisphere::jdiffWriter_t w;
    w.setSource(*sourceRaw);
    if (mask & diffSourceTypeMsg_t::TYPE) {
        const std::string* typeRaw = diffTypeToRaw(t);
        if (!typeRaw)
            return;
        w.setType(*typeRaw);
    }
    w.setSave(true);
    device()->pushCommand(w, out);
    // Members are not updated from the request; the answer to this question does that, so they
    // show what the receiver reports.
    querySourceType(out);
    device()->enableQuery(querySourceTypeId);
    device()->requireSave();
}

void diffHandler_t::handleDiffTypesEnabled(const std::vector<diffTypesEnabledMsg_t::entry_t>& entries,
                                           msg_list_t& out)
{
    // diffTypeToRaw is handed over so that the helper can turn each entry into the receiver's
    // word. Both lists are asked for again afterwards, since entries may carry either flag.
    pushIncludedExcluded<::hemisphere::jdiffxWriter_t>(device(), entries, diffTypeToRaw, out);
    queryTypesIncluded(out);
    device()->enableQuery(queryIncludedId);
    queryTypesExcluded(out);
    device()->enableQuery(queryExcludedId);
    device()->requireSave();
}

void diffHandler_t::handleDiffConstellations(const std::vector<diffConstellationsMsg_t::entry_t>& entries,
                                             msg_list_t& out)
{
    for (const auto& e : entries) {
        const std::string* raw = diffConstellationToRaw(e.item);
        if (!raw)
            continue;
        ::hemisphere::jdiffxWriter_t w;
        // One command per constellation, with a fresh writer in each pass so that no earlier
        // setting is carried along. Entries without a known word are skipped.
        w.setConstellationEnabled(*raw, e.enabled);
        device()->pushCommand(w, out);
    }
    // The answers to the single settings carry no list and are ignored by decode, so only this
    // question brings the stored constellations up to date.
    queryConstellations(out);
    device()->enableQuery(queryConstellationsId);
    device()->requireSave();
}

void diffHandler_t::takeSnapshot(std::ostream& os, bool html)
{
    namespace snap = devengine::snapshot;
    std::vector<diffType_t> available, enabled, disabled;
    for (unsigned i = 0; i < DIFF_TYPE_COUNT; ++i) {
        const auto t = static_cast<diffType_t>(i);
        const diffTypeInfo_t* info = typeCache.info(t);
        if (!info)
            continue;
        if (info->available())
            available.push_back(t);
        // A type whose state has not been reported goes into neither list, so absence from the
        // enabled row does not mean disabled. Availability is independent: a type can be listed as
        // available and as enabled.
        if (info->enabledValid())
            (info->enabled() ? enabled : disabled).push_back(t);
    }
    snap::table_t tab(os, html, "Differential Configuration");
    tab << snap::row("Source", valid & validSource, toString(source))
        << snap::row("Current Type", valid & validType, toString(type))
        << snap::row("Types Available", true, objectList(available))
        << snap::row("Types Enabled", true, objectList(enabled))
        << snap::row("Types Disabled", true, objectList(disabled))
        << snap::row("Output Constellations", valid & validConstellations, objectList(constellations));
}

// Writes only what the receiver has reported. A key left out matters, because loadSettings sends
// nothing for it and leaves the receiver's own value alone.
void diffHandler_t::saveSettings(ZQConfig& cfg)
{
    if (valid & validSource)
        cfg.set(diffSourceKey, toString(source));
    if (valid & validType)
        cfg.set(diffTypeKey, toString(type));
    for (unsigned i = 0; i < DIFF_TYPE_COUNT; ++i) {
        const auto t = static_cast<diffType_t>(i);
        const diffTypeInfo_t* info = typeCache.info(t);
        if (info && info->enabledValid())
            cfg.set(diffTypesEnabledKey + toString(t), info->enabled());
    }
    // This return is fine only while constellations are the last group; settings added below it
    // would be lost whenever the list is unknown.
    if (!(valid & validConstellations))
        return;
    for (unsigned i = 0; i < DIFF_CONST_COUNT; ++i) {
        const auto c = static_cast<diffConstellation_t>(i);
        bool on = false;
        for (diffConstellation_t o : constellations)
            on = on || o == c;
        // Inactive constellations are stored as off and not omitted, so loading switches them off
        // again.
        cfg.set(diffOutputConstellationKey + toString(c), on);
    }
}

void diffHandler_t::loadSettings(ZQConfig& cfg, msg_list_t& out)
{
    // A text that names no source or type is dropped (and logged) with the
    // other half of the pair: neither is sent with a value it was not stored
    // with.
    const auto known = [](auto fromText, auto count) {
        // Returns a reader for one enum that refuses a converted value at or past count. It must
        // capture by copy, because fromText and count are gone once the outer lambda returns.
        return [=](const std::string& text, auto& v) {
            v = fromText(text);
            return v < count;
        };
    };
    // Comparing this count after both reads separates a missing key from a refused text. With a
    // stored source and no type key the count is unchanged and the source goes out alone; with an
    // unknown type text it has grown and neither is sent.
    const std::size_t refusals = cfg.refusals();
    unsigned char mask = 0;
    diffSource_t storedSource = DIFF_SRC_COUNT;
    diffType_t storedType = DIFF_TYPE_COUNT;
    if (cfg.readWith(diffSourceKey, storedSource, known(diffSourceFromString, DIFF_SRC_COUNT)))
        mask |= diffSourceTypeMsg_t::SOURCE;
    if (cfg.readWith(diffTypeKey, storedType, known(diffTypeFromString, DIFF_TYPE_COUNT)))
        mask |= diffSourceTypeMsg_t::TYPE;
    if (cfg.refusals() == refusals)
        handleDiffSourceType(storedSource, storedType, mask, out);

    std::vector<diffTypesEnabledMsg_t::entry_t> types;
    for (unsigned i = 0; i < DIFF_TYPE_COUNT; ++i) {
        const auto t = static_cast<diffType_t>(i);
        bool on = false;
        // Only types found in the store are collected, so a partly stored group sends just those
        // entries.
        if (cfg.read(diffTypesEnabledKey + toString(t), on))
            types.push_back({t, on});
    }
    // a group the store never held sends nothing and asks for no save
    if (!types.empty())
        handleDiffTypesEnabled(types, out);

    std::vector<diffConstellationsMsg_t::entry_t> outputs;
    for (unsigned i = 0; i < DIFF_CONST_COUNT; ++i) {
        const auto c = static_cast<diffConstellation_t>(i);
        bool on = false;
        if (cfg.read(diffOutputConstellationKey + toString(c), on))
            outputs.push_back({c, on});
    }
    if (!outputs.empty())
        handleDiffConstellations(outputs, out);
}

} // namespace vorn::hemisphere::device
