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

bool userValues_t::settle(const ZQConfig& reported, std::vector<queryType_t>& askAgain)
{
    bool taken = false;
    for (auto it = waiting.begin(); it != waiting.end();) {
        waiting_t& w = it->second;
        if (!w.answered) {
            ++it;
            continue;
        }
        w.answered = false;
        --answeredCount;
        if (holds(reported, w.values)) {
            user.take(w.values);
            taken = true;
        } else if (!w.askedAgain) {
            w.askedAgain = true;
            askAgain.push_back(it->first);
            ++it;
            continue;
        }
        it = waiting.erase(it);
    }
    return taken;
}

void userValues_t::newLink()
{
    waiting.clear();
    answeredCount = 0;
}

} // namespace vorn::hemisphere::device
