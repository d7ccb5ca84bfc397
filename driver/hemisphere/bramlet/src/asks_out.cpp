// The driver's questions still waiting for their answers.

#include "bramlet/asks_out.h"

namespace vorn::hemisphere::device {

namespace {
// The text a question's answer starts with: its own, but for "$JFREQ".
std::string answerText(std::string_view askText)
{
    return askText == "JFREQ" ? std::string("JLBEAM") : std::string(askText);
}
} // namespace

std::deque<double>* asksOut_t::of(const std::string& text, double now)
{
    const auto it = asks.find(text);
    if (it == asks.end())
        return nullptr;
    // one unanswered for that long was lost (a clock set back ends them too)
    std::deque<double>& out = it->second;
    while (!out.empty() && (now - out.front() > lostAfter_s || now < out.front()))
        out.pop_front();
    return &out;
}

void asksOut_t::asked(std::string_view command, double now, double lost_s)
{
    lostAfter_s = lost_s;
    if (command.size() < 2 || command.front() != '$')
        return;
    command.remove_prefix(1);
    const std::string text = answerText(command);
    std::deque<double>* out = of(text, now);
    if (!out)
        out = &asks.emplace(text, std::deque<double>()).first->second;
    if (out->size() >= maxPerText)
        out->pop_front();
    out->push_back(now);
}

std::optional<double> asksOut_t::answered(const replyFields_t& fields, std::size_t count, double now)
{
    lastText.clear();
    if (count == 0 || asks.empty() || fields[0].size() < 3 || fields[0].substr(0, 2) != "$>")
        return std::nullopt;
    // the longest text of a question out that the reply starts with
    std::string text(fields[0].substr(2));
    std::deque<double>* best = nullptr;
    for (std::size_t i = 0; i < count && i < replyFields; ++i) {
        if (i > 0)
            text.append(",").append(fields[i]);
        if (std::deque<double>* out = of(text, now); out && !out->empty()) {
            best = out;
            lastText = text;
        }
    }
    // "$JBAUD,PORTC" is answered "$>JBAUD,38400,PORTC": the value first
    if (!best && count == replyFields) {
        text.assign(fields[0].substr(2)).append(",").append(fields[replyFields - 1]);
        if (std::deque<double>* out = of(text, now); out && !out->empty()) {
            best = out;
            lastText = text;
        }
    }
    if (!best)
        return std::nullopt;
    const double sent = best->front();
    best->pop_front();
    return sent;
}

bool asksOut_t::askedSince(double since) const
{
    const auto it = asks.find(lastText);
    return it != asks.end() && !it->second.empty() && it->second.back() >= since;
}

} // namespace vorn::hemisphere::device
