// The values the user set: requests waiting for the receiver's read-back.

#include "bramlet/user_values.h"
#include "vorn/driver_state_keys.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace vorn::hemisphere::device {

bool userValues_t::expect(queryType_t readBack, const ZQConfig& values)
{
    if (values.empty())
        return false;
    // a later request of the query replaces the open one
    for (const std::uint64_t id : requests.others_of(readBack, 0))
        if (requests_t::request_t* r = requests.find(id)) {
            answeredCount -= r->accepted != 0;
            requests.close(id);
        }
    waiting.erase(readBack);
    requests_t::request_t* r = requests.sent(readBack, std::make_unique<request_t>(request_t{readBack, values}));
    if (!r)
        return false;
    requests.sending(*r, {}, {}, {}, 0.0);
    return true;
}

void userValues_t::expectChange(queryType_t readBack, double now)
{
    // a request that named its values (`expect`) keeps them
    if (!requests.others_of(readBack, 0).empty())
        return;
    const auto it = waiting.find(readBack);
    if (it == waiting.end() && waiting.size() >= maxWaiting)
        return;
    waiting_t& w = waiting[readBack];
    if (w.answered)
        --answeredCount;
    w = waiting_t{};
    w.change = true;
    w.until = now + changeWait_s;
}

bool userValues_t::watchingChanges(double now)
{
    bool any = false;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->second.change && !it->second.answered && it->second.until < now) {
            it = waiting.erase(it);
            continue;
        }
        any = any || it->second.change;
        ++it;
    }
    return any;
}

void userValues_t::answered(queryType_t readBack)
{
    for (requests_t::request_t& r : requests.open())
        if (r.slot == readBack && r.state == requests_t::state_t::sent && r.accepted == 0) {
            r.accepted = 1;
            ++answeredCount;
        }
    const auto it = waiting.find(readBack);
    if (it == waiting.end() || it->second.answered)
        return;
    it->second.answered = true;
    ++answeredCount;
}

bool userValues_t::holds(const ZQConfig& reported, const ZQConfig& values)
{
    for (const ConfigEntry& e : values.entries()) {
        const std::string* got = reported.findText(e.key);
        if (!got || *got != e.value)
            return false;
    }
    return true;
}

bool userValues_t::answer(std::map<queryType_t, waiting_t>::iterator& it, bool met, std::vector<queryType_t>& askAgain)
{
    waiting_t& w = it->second;
    w.answered = false;
    --answeredCount;
    if (!met && !w.askedAgain) {
        w.askedAgain = true;
        askAgain.push_back(it->first);
        ++it;
        return false;
    }
    it = waiting.erase(it);
    return met;
}

bool userValues_t::settle(const ZQConfig& reported, std::vector<queryType_t>& askAgain)
{
    bool taken = false;
    std::vector<std::uint64_t> closed;
    for (requests_t::request_t& r : requests.open()) {
        if (r.accepted == 0 || r.state != requests_t::state_t::sent)
            continue;
        r.accepted = 0;
        --answeredCount;
        if (holds(reported, r.msg->values)) {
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
            refused.push_back(keys);
            closed.push_back(r.id);
            taken = true;  // the store no longer holds it
        }
    }
    for (const std::uint64_t id : closed)
        requests.close(id);
    return taken;
}

bool userValues_t::settle(const ZQConfig& before, const ZQConfig& reported, std::vector<queryType_t>& askAgain)
{
    // another value of a key the save had (a first report, of a query on
    // its way before the command, only adds keys)
    const bool changed = !holds(reported, before);
    bool taken = false;
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (!it->second.answered || !it->second.change) {
            ++it;
            continue;
        }
        taken = answer(it, changed, askAgain) || taken;
    }
    if (!taken)
        return false;
    user.take_changed(before, reported);
    return true;
}

void userValues_t::newLink()
{
    waiting.clear();
    for (requests_t::request_t& r : requests.open())
        r.accepted = 0;
    answeredCount = 0;
    requests.link_lost();
}

void userValues_t::replay(ZQConfig& cfg)
{
    for (requests_t::request_t& r : requests.open()) {
        if (r.state != requests_t::state_t::lost)
            continue;
        for (const ConfigEntry& e : r.msg->values.entries())
            cfg.setText(e.key, e.value);
        requests.sending(r, {}, {}, {}, 0.0);
        r.readback_doubts = 0;
    }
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
// not kept (no setting of the driver has one).
std::string userValues_t::encode(const request_t& r)
{
    std::string text = std::to_string(r.readBack);
    for (const ConfigEntry& e : r.values.entries()) {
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
    for (std::size_t at = 0;;) {
        const std::size_t tab = text.find('\t', at);
        fields.push_back(text.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos)
            break;
        at = tab + 1;
    }
    if (fields.size() < 3 || fields.size() % 2 == 0)
        return nullptr;
    auto r = std::make_unique<request_t>();
    const std::string& q = fields[0];
    const auto [end, ec] = std::from_chars(q.data(), q.data() + q.size(), r->readBack);
    if (ec != std::errc() || end != q.data() + q.size() || q.empty())
        return nullptr;
    for (std::size_t i = 1; i + 1 < fields.size(); i += 2) {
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
    if (queries.empty())
        cfg.remove(userQueriesKey);
    else
        cfg.setText(userQueriesKey, queries);
}

void userValues_t::load(const ZQConfig& cfg, std::vector<std::string>& dropped)
{
    if (const std::string* text = cfg.findText(userQueriesKey)) {
        for (std::size_t at = 0; at <= text->size();) {
            const std::size_t comma = std::min(text->find(',', at), text->size());
            queryType_t q = 0;
            const auto [end, ec] = std::from_chars(text->data() + at, text->data() + comma, q);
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
    requests.load(
        cfg, [](const std::string& text) { return decode(text); },
        [](const request_t& r) { return r.readBack; }, dropped);
}

} // namespace vorn::hemisphere::device
