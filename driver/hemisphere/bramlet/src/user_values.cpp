// The values the user set: requests waiting for the receiver's read-back.

#include "bramlet/user_values.h"
#include "devengine/request_text.h"
#include "vorn/driver_state_keys.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace vorn::hemisphere::device {

// Opens a request whose keys and values are known, in the slot of the query that reads them back,
// where it stays until settleValues() compares the two. False means that nothing was opened,
// either for want of values or because requests.sent() gave no entry.
bool userValues_t::expect(queryType_t readBack, const ZQConfig& values, double now)
{
    if (values.empty())
        return false;
    // a later request of the query replaces the open one
    for (const std::uint64_t id : requests.others_of(readBack, 0))
        if (requests_t::request_t* r = requests.find(id)) {
            // answeredCount includes requests answered but not yet settled, so closing one of
            // those takes it out of the count.
            answeredCount -= r->accepted != 0;
            requests.close(id);
        }
    auto m = std::make_unique<request_t>();
    m->readBack = readBack;
    m->values = values;
    requests_t::request_t* r = requests.sent(readBack, std::move(m));
    if (!r)
        return false;
    // The time of the request is kept in sentAt, which answered() compares with the time of a
    // question. The 0.0 given here is not used for expiry, since expireChanges() passes over
    // requests without a wire text.
    requests.sending(*r, {}, {}, {}, 0.0);
    r->msg->sentAt = now;
    return true;
}

unsigned userValues_t::changeSlot()
{
    const unsigned slot = nextChangeSlot++;
    // When the counter overflows it wraps to 0, and this lifts it back to changeSlots.
    if (nextChangeSlot < changeSlots)
        nextChangeSlot = changeSlots;
    return slot;
}

// Opens a request known only by its wire text. What it set is found later by comparing the save in
// before with what the handlers of its queries hold once all have answered. Nothing is opened if
// every query already belongs to a request with named values.
bool userValues_t::expectChanges(const std::string& message, const std::string& label,
                                 const std::set<queryType_t>& queries, const ZQConfig& before, double now)
{
    if (message.empty() || ownQueries(queries).empty())
        return false;
    auto m = std::make_unique<request_t>();
    m->message = message;
    requests_t::request_t* r = requests.sent(changeSlot(), std::move(m));
    if (!r)
        return false;
    sendingChanges(*r, label, queries, before, now);
    return true;
}

// Puts a change in the state of one just sent, for a first sending and a replay alike. Answers,
// doubts and the save to compare with all start afresh, so nothing from an earlier sending counts
// towards this one.
void userValues_t::sendingChanges(requests_t::request_t& r, const std::string& label,
                                  const std::set<queryType_t>& queries, const ZQConfig& before, double now)
{
    requests.sending(r, {}, {}, {}, now);
    r.readback_doubts = 0;
    request_t& m = *r.msg;
    m.label = label;
    m.queries = ownQueries(queries);
    m.answered.clear();
    m.before = before;
    m.touched = false;
    m.sentAt = now;
}

std::set<queryType_t> userValues_t::ownQueries(const std::set<queryType_t>& queries) const
{
    // a request that named its values keeps the query that reads them
    std::set<queryType_t> own;
    for (const queryType_t q : queries)
        if (requests.others_of(q, 0).empty())
            own.insert(q);
    return own;
}

// Closes the changes that have waited longer than changeWait_s and returns their labels. Those not
// in state sent, such as the ones waiting for a link, do not expire.
std::vector<std::string> userValues_t::expireChanges(double now)
{
    std::vector<std::string> labels;
    std::vector<std::uint64_t> closed;
    for (const requests_t::request_t& r : requests.open())
        if (!r.msg->message.empty() && r.state == requests_t::state_t::sent && now > r.sent_at + changeWait_s) {
            labels.push_back(r.msg->label);
            closed.push_back(r.id);
        }
    // Closed after the loop above, so that the list is not altered while it is being walked.
    for (const std::uint64_t id : closed)
        requests.close(id);
    return labels;
}

void userValues_t::replyCame(const asksOut_t::replyFields_t& fields, std::size_t count, std::string_view whole,
                             double now)
{
    // Overwritten with each reply, so the result of an earlier reply is not taken for this one.
    inHandAsked = questions.answered(fields, count, whole, now);
}

// Marks the open requests that this query reads back as answered, and returns true if the query
// must go out again for at least one of them. It decides nothing about the values; settle() does
// that.
bool userValues_t::answered(queryType_t readBack, std::optional<double> asked)
{
    bool askAgain = false;
    for (requests_t::request_t& r : requests.open()) {
        if (r.state != requests_t::state_t::sent)
            continue;
        request_t& m = *r.msg;
        // a request this query does not read back has nothing to ask again
        const bool reads = m.message.empty() ? r.slot == readBack : m.queries.count(readBack) != 0;
        if (!reads)
            continue;
        // an answer of a question sent before the request: asked again (a
        // setting answered bare stays counted)
        if (asked && *asked < m.sentAt) {
            askAgain = true;
            continue;
        }
        if (m.message.empty()) {
            if (r.slot == readBack && r.accepted == 0) {
                r.accepted = 1;
                ++answeredCount;
            }
        } else if (m.queries.count(readBack)) {
            m.answered.insert(readBack);
            // Counts a change once however many of its queries answer before the next settle():
            // the first answer adds 1, and later ones add 0 because touched is set.
            answeredCount += !m.touched;
            m.touched = true;
        }
    }
    return askAgain;
}

// Compares as text, so 2.5 and 2.50 differ. A missing key fails, while further keys in reported do
// not matter.
bool userValues_t::holds(const ZQConfig& reported, const ZQConfig& values)
{
    for (const ConfigEntry& e : values.entries()) {
        const std::string* got = reported.findText(e.key);
        if (!got || *got != e.value)
            return false;
    }
    return true;
}

bool userValues_t::settleValues(const ZQConfig& reported, std::vector<queryType_t>& askAgain,
                                std::vector<std::uint64_t>& closed)
{
    bool taken = false;
    for (requests_t::request_t& r : requests.open()) {
        if (!r.msg->message.empty() || r.accepted == 0 || r.state != requests_t::state_t::sent)
            continue;
        // The answer is used up here, so a request that stays open needs a new one before it is
        // looked at again.
        r.accepted = 0;
        if (holds(reported, r.msg->values)) {
            // The values become the user's own only now that the receiver has reported them; their
            // query is remembered in readBacks, which save() writes out.
            user.take(r.msg->values);
            readBacks.insert(r.slot);
            closed.push_back(r.id);
            taken = true;
        } else if (r.readback_doubts++ == 0) {
            askAgain.push_back(r.slot);
        } else {
            std::string keys;
            for (const ConfigEntry& e : r.msg->values.entries())
                keys += (keys.empty() ? "" : ", ") + e.key;
            refused.push_back("The receiver did not take the setting of " + keys);
            closed.push_back(r.id);
            taken = true;  // the store no longer holds it
        }
    }
    return taken;
}

// Settles the changes that had an answer since the last call. Each ends as taken, asked again or
// refused, as in settleValues(), but judged by a difference from the earlier save instead of by
// known values.
bool userValues_t::settleChanges(const areaSave_t& areaSave, std::vector<queryType_t>& askAgain,
                                 std::vector<std::uint64_t>& closed)
{
    bool taken = false;
    for (requests_t::request_t& r : requests.open()) {
        request_t& m = *r.msg;
        if (m.message.empty() || !m.touched || r.state != requests_t::state_t::sent)
            continue;
        m.touched = false;
        // A change for queries 3 and 7 with only 3 answered waits here, and keeps that answer for
        // the next call. Both sets are sorted, as std::includes needs.
        if (!std::includes(m.answered.begin(), m.answered.end(), m.queries.begin(), m.queries.end()))
            continue;
        m.answered.clear();
        // what the store would hold now: the save as the request went out
        // with what its queries' handlers hold written over it
        ZQConfig after = m.before;
        areaSave(m.queries, after);
        // a key the save lacked before is a first report, no change
        bool changed = false;
        for (const ConfigEntry& e : m.before.entries()) {
            const std::string* now = after.findText(e.key);
            // A key of the earlier save that is gone afterwards counts as a change too.
            changed = changed || !now || *now != e.value;
        }
        if (changed) {
            // what its area holds now replaces what the user set there
            // before (a shorter list drops the tail of a longer one, also
            // when the save as it went out did not know the longer yet)
            ZQConfig mine = m.before;
            user.overlay(mine);
            // Both start from the same content, so they differ only where areaSave() writes, and
            // take_changed() sees no difference outside the request's own area.
            ZQConfig theirs = mine;
            areaSave(m.queries, theirs);
            user.take_changed(mine, theirs);
            closed.push_back(r.id);
            taken = true;
        } else if (r.readback_doubts++ == 0) {
            // All its queries are asked again, since the answers were cleared above.
            askAgain.insert(askAgain.end(), m.queries.begin(), m.queries.end());
        } else {
            refused.push_back("The receiver did not take the request sent as " + m.label
                              + ": its read-back shows no change");
            closed.push_back(r.id);
            taken = true;  // the store no longer holds it
        }
    }
    return taken;
}

// Decides every request answered since the last call, and returns true if what the store holds has
// changed. Queries to be sent again are added to askAgain for the caller.
bool userValues_t::settle(const ZQConfig& reported, const areaSave_t& areaSave, std::vector<queryType_t>& askAgain)
{
    answeredCount = 0;
    std::vector<std::uint64_t> closed;
    // Both results are taken before they are joined; with the calls themselves in the || below, a
    // true from the first would skip the second.
    const bool values = settleValues(reported, askAgain, closed);
    const bool changes = settleChanges(areaSave, askAgain, closed);
    for (const std::uint64_t id : closed)
        requests.close(id);
    return values || changes;
}

// Forgets all answers and questions of the old link, so that none is matched to a request on the
// new one.
void userValues_t::newLink()
{
    for (requests_t::request_t& r : requests.open()) {
        r.accepted = 0;
        r.msg->touched = false;
    }
    answeredCount = 0;
    questions.clear();
    inHandAsked.reset();
    requests.link_lost();
}

// handleUserRequest() passes the last id from before the handler ran, so only requests that
// handler opened are meant: with 12 passed, 13 and 14 are marked and 12 is left alone.
void userValues_t::overtakenSince(std::uint64_t id)
{
    for (requests_t::request_t& r : requests.open())
        if (r.id > id) {
            r.accepted = 0;
            r.msg->touched = false;
            requests.overtaken(r);
        }
}

// Keeps a request that has not gone out. It has no queries and no earlier save yet; resending()
// fills those in when the link's replay runs its handler.
void userValues_t::waitForLink(const std::string& message, const std::string& label)
{
    auto m = std::make_unique<request_t>();
    m->message = message;
    m->label = label;
    requests_t::request_t* r = requests.sent(changeSlot(), std::move(m));
    if (r)
        requests.overtaken(*r);
}

// Writes the values of lost requests over those in cfg and marks them as sent again, with a fresh
// count of doubts. Lost requests kept as wire text are left to changesToReplay().
void userValues_t::replay(ZQConfig& cfg)
{
    for (requests_t::request_t& r : requests.open()) {
        if (r.state != requests_t::state_t::lost || !r.msg->message.empty())
            continue;
        for (const ConfigEntry& e : r.msg->values.entries())
            cfg.setText(e.key, e.value);
        requests.sending(r, {}, {}, {}, 0.0);
        r.readback_doubts = 0;
    }
}

// Gives copies of id and text, because replayUserChanges() calls resending() for each, which may
// close the request.
std::vector<std::pair<std::uint64_t, std::string>> userValues_t::changesToReplay() const
{
    std::vector<std::pair<std::uint64_t, std::string>> out;
    for (const requests_t::request_t& r : requests.open())
        if (r.state == requests_t::state_t::lost && !r.msg->message.empty())
            out.emplace_back(r.id, r.msg->message);
    return out;
}

void userValues_t::resending(std::uint64_t id, const std::string& label, const std::set<queryType_t>& queries,
                             const ZQConfig& before, double now)
{
    requests_t::request_t* r = requests.find(id);
    if (!r)
        return;
    // No query left means that no read-back could ever decide the request, so it is closed.
    if (ownQueries(queries).empty())
        requests.close(id);
    else
        sendingChanges(*r, label, queries, before, now);
}

void userValues_t::clear()
{
    newLink();
    requests.clear();
    user.clear();
    readBacks.clear();
}

// A request in the store: its query's number, then each key and value,
// all separated by tabs. A key or value that holds a tab or a line end is
// not kept (no setting of the driver has one). One that names only its
// queries: "request", a tab and its wire text.
namespace {
const std::string wireTag("request");
} // namespace

std::string userValues_t::encode(const request_t& r)
{
    if (!r.message.empty())
        return wireTag + '\t' + r.message;
    std::string text = std::to_string(r.readBack);
    for (const ConfigEntry& e : r.values.entries()) {
        // One tab inside a key or value would shift all fields after it when decode() splits the
        // text, so the whole request gives an empty text.
        if (e.key.empty() || e.key.find_first_of("\t\r\n") != std::string::npos
            || e.value.find_first_of("\t\r\n") != std::string::npos)
            return {};
        text += '\t' + e.key + '\t' + e.value;
    }
    return text;
}

std::unique_ptr<userValues_t::request_t> userValues_t::decode(const std::string& text)
{
    std::vector<std::string> fields;
    // Empty fields are kept, so a text that ends in a tab still yields a last, empty value.
    for (std::size_t at = 0;;) {
        const std::size_t tab = text.find('\t', at);
        fields.push_back(text.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            break;
        at = tab + 1;
    }
    auto r = std::make_unique<request_t>();
    if (fields.size() == 2 && fields[0] == wireTag) {
        std::vector<std::uint8_t> bytes;
        if (!devengine::request_wire_bytes(fields[1], bytes))
            return nullptr;
        r->message = fields[1];
        return r;
    }
    // A number and its pairs make an odd count: one pair gives 3 fields, and 4 would be a key
    // without its value.
    if (fields.size() < 3 || fields.size() % 2 == 0)
        return nullptr;
    const std::string& q = fields[0];
    const auto [end, ec] = std::from_chars(q.data(), q.data() + q.size(), r->readBack);
    // The whole field must be the number: 7x stops at the x and is turned down, as is a number too
    // large for the type.
    if (ec != std::errc() || end != q.data() + q.size() || q.empty())
        return nullptr;
    for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
        // A repeated key is turned down, since the second value would silently replace the first.
        if (fields[i].empty() || r->values.has(fields[i]))
            return nullptr;
        r->values.setText(fields[i], fields[i + 1]);
    }
    return r;
}

namespace {
// the queries that read back the user's values, kept for a started driver's
// checks of them
const std::string userQueriesKey(vorn::driver_state_keys::readback_queries);
} // namespace

void userValues_t::save(ZQConfig& cfg) const
{
    requests.save(cfg, [](const request_t& r) { return encode(r); });
    std::string queries;
    for (const queryType_t q : readBacks)
        queries += (queries.empty() ? "" : ",") + std::to_string(q);
    // Removing the key keeps an older list in cfg from outliving an emptied set.
    if (queries.empty())
        cfg.remove(userQueriesKey);
    else
        cfg.setText(userQueriesKey, queries);
}

void userValues_t::load(const ZQConfig& cfg, std::vector<std::string>& dropped,
                        const std::function<bool(const std::vector<std::uint8_t>&)>& validMessage)
{
    if (const std::string* text = cfg.findText(userQueriesKey)) {
        // The <= lets an empty item at the very end be seen and reported; after a good last item,
        // at is one past the size and the loop ends.
        for (std::size_t at = 0; at <= text->size();) {
            const std::size_t comma = std::min(text->find(',', at), text->size());
            queryType_t q = 0;
            const auto [end, ec] = std::from_chars(text->data() + at, text->data() + comma, q);
            // A bad item ends the reading but keeps what came before: 3,x,7 leaves 3 in readBacks,
            // and 7 is not read.
            if (ec != std::errc() || end != text->data() + comma || comma == at) {
                dropped.push_back(userQueriesKey);
                break;
            }
            if (readBacks.size() < maxWaiting)
                readBacks.insert(q);
            at = comma + 1;
        }
    }
    // the requests a store holds join none of this device's own
    if (!requests.empty())
        return;
    const auto read = [&](const std::string& text) {
        std::unique_ptr<request_t> r = decode(text);
        std::vector<std::uint8_t> bytes;
        // decode() has only checked that the wire text turns into bytes; validMessage() decides
        // whether those bytes are a request this device takes.
        if (r && !r->message.empty() && !(devengine::request_wire_bytes(r->message, bytes) && validMessage(bytes)))
            return std::unique_ptr<request_t>();
        return r;
    };
    // a request that names only its queries gets a slot of its own
    requests.load(
        cfg, read, [this](const request_t& r) { return r.message.empty() ? r.readBack : nextChangeSlot++; }, dropped);
}

} // namespace vorn::hemisphere::device
