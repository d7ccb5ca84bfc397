// The values the user set: requests waiting for the receiver's read-back.

#include "bramlet/user_values.h"

namespace vorn::hemisphere::device {

void userValues_t::expect(queryType_t readBack, const ZQConfig& values)
{
    if (values.empty())
        return;
    const auto it = waiting.find(readBack);
    if (it == waiting.end() && waiting.size() >= maxWaiting)
        return;
    waiting_t& w = waiting[readBack];
    if (w.answered)
        --answeredCount;
    w = waiting_t{values};
}

void userValues_t::expectChange(queryType_t readBack, double now)
{
    const auto it = waiting.find(readBack);
    if (it == waiting.end() && waiting.size() >= maxWaiting)
        return;
    // a request that named its values (`expect`) keeps them
    if (it != waiting.end() && !it->second.change && !it->second.answered)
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
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (!it->second.answered || it->second.change) {
            ++it;
            continue;
        }
        const ZQConfig values = it->second.values;
        if (answer(it, holds(reported, values), askAgain)) {
            user.take(values);
            taken = true;
        }
    }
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
    answeredCount = 0;
}

} // namespace vorn::hemisphere::device
