// What the driver sent that may still be answered.

#include "bramlet/asks_out.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace vorn::hemisphere::device {

namespace {
// The text a question's answer starts with: its own, but for "$JFREQ".
std::string_view answerText(std::string_view askText)
{
    return askText == "JFREQ" ? std::string_view("JLBEAM,SENT") : askText;
}

// A reply's field as a question's text holds it: up to a space ("SENT
// 1545.9850" of the L-band selection; no question has a space).
std::string_view askField(std::string_view field) { return field.substr(0, field.find(' ')); }

// Whether two fields say the same: the same text, or the same number.
bool sameField(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    if (a.empty() || b.empty() || a.size() > 32 || b.size() > 32)
        return false;
    const std::string x(a), y(b);
    char* endX = nullptr;
    char* endY = nullptr;
    const double vx = std::strtod(x.c_str(), &endX), vy = std::strtod(y.c_str(), &endY);
    return *endX == '\0' && *endY == '\0' && vx == vy;
}

// Whether `reply` repeats `setting` field by field.
bool repeats(std::string_view reply, std::string_view setting)
{
    for (;;) {
        const std::size_t r = reply.find(','), s = setting.find(',');
        if (!sameField(reply.substr(0, r), setting.substr(0, s)))
            return false;
        if (r == std::string_view::npos || s == std::string_view::npos)
            return r == s;
        reply.remove_prefix(r + 1);
        setting.remove_prefix(s + 1);
    }
}

// The questions answered with several lines.
bool answeredByListing(std::string_view text)
{
    return text == "JSHOW" || text == "JLBEAM" || text == "JFLASH,DIR";
}

// A command's text after its '$', "SAVE" aside.
std::string_view commandText(std::string_view command)
{
    command.remove_prefix(1);
    constexpr std::string_view save = ",SAVE";
    if (command.size() > save.size() && command.substr(command.size() - save.size()) == save)
        command.remove_suffix(save.size());
    return command;
}
} // namespace

double asksOut_t::stamp(double now)
{
    // a clock set back starts the stamps again
    const double step = std::fabs(now) * 1e-12 + 1e-9;
    lastStamp = now > lastStamp || now < lastStamp - lostAfter_s ? now : lastStamp + step;
    return lastStamp;
}

asksOut_t::queue_t* asksOut_t::of(std::string_view text, double now)
{
    const auto it = queues.find(text);
    if (it == queues.end())
        return nullptr;
    // one unanswered for that long was lost (a clock set back ends them too)
    queue_t& q = it->second;
    while (!q.empty() && (now - q.front().stamp > lostAfter_s || now < q.front().stamp - lostAfter_s))
        q.pop_front();
    return &q;
}

void asksOut_t::asked(std::string_view command, double now, double lost_s)
{
    lostAfter_s = lost_s;
    if (command.size() < 2 || command.front() != '$')
        return;
    const std::string_view text = answerText(commandText(command));
    queue_t* q = of(text, now);
    if (!q)
        q = &queues.emplace(std::string(text), queue_t()).first->second;
    if (q->size() >= maxPerText)
        q->pop_front();
    q->push_back({stamp(now), {}});
}

std::string asksOut_t::questionOf(std::string_view setting) const
{
    // the longest question text it starts with, field by field
    std::string best;
    for (std::size_t end = setting.find(','); end != std::string_view::npos; end = setting.find(',', end + 1))
        if (queues.count(setting.substr(0, end)))
            best = std::string(setting.substr(0, end));
    // "$JBAUD,38400,PORTC" is read back by "$JBAUD,PORTC"
    const std::size_t first = setting.find(','), last = setting.rfind(',');
    if (best.empty() && first != last) {
        std::string baud = std::string(setting.substr(0, first)) + std::string(setting.substr(last));
        if (queues.count(baud))
            best = std::move(baud);
    }
    // "$JFREQ,0" by "$JFREQ", answered "$>JLBEAM,SENT ..."
    if (best.empty() && setting.substr(0, first) == "JFREQ" && queues.count(answerText("JFREQ")))
        best = std::string(answerText("JFREQ"));
    return best;
}

void asksOut_t::said(std::string_view command, double now, double lost_s)
{
    lostAfter_s = lost_s;
    if (command.size() < 2 || command.front() != '$')
        return;
    const std::string_view text = commandText(command);
    const std::string question = questionOf(text);
    if (queue_t* q = question.empty() ? nullptr : of(question, now)) {
        if (q->size() >= maxPerText)
            q->pop_front();
        q->push_back({stamp(now), std::string(text)});
        return;
    }
    while (!loose.empty() && now - loose.front().stamp > lostAfter_s)
        loose.pop_front();
    if (loose.size() >= maxSettings)
        loose.pop_front();
    loose.push_back({stamp(now), std::string(text)});
}

std::optional<double> asksOut_t::repeated(std::string_view reply, double now)
{
    while (!loose.empty() && (now - loose.front().stamp > lostAfter_s || now < loose.front().stamp - lostAfter_s))
        loose.pop_front();
    for (auto it = loose.begin(); it != loose.end(); ++it) {
        if (repeats(reply, it->setting)) {
            const double sent = it->stamp;
            loose.erase(it);
            return sent;
        }
    }
    return std::nullopt;
}

std::optional<double> asksOut_t::answered(const replyFields_t& fields, std::size_t count, std::string_view whole,
                                          double now)
{
    const std::string listing = std::exchange(listingText, std::string());
    if (count == 0 || fields[0].size() < 3 || fields[0].substr(0, 2) != "$>")
        return std::nullopt;
    // the longest text of a question whose queue holds something that the
    // reply starts with
    std::string text(fields[0].substr(2)), bestText;
    queue_t* best = nullptr;
    bool listed = false;
    for (std::size_t i = 0; i < count && i < replyFields; ++i) {
        if (i > 0)
            text.append(",").append(askField(fields[i]));
        listed = listed || text == listing;
        if (queue_t* q = of(text, now); q && !q->empty()) {
            best = q;
            bestText = text;
        }
    }
    // "$JBAUD,PORTC" is answered "$>JBAUD,38400,PORTC": the value first
    if (!best && count == replyFields) {
        text.assign(fields[0].substr(2)).append(",").append(fields[replyFields - 1]);
        if (queue_t* q = of(text, now); q && !q->empty()) {
            best = q;
            bestText = text;
        }
    }
    // a further line of the listing the reply before began; one that starts
    // with the text of a longer question out answers that
    if (listed && (!best || bestText == listing)) {
        listingText = listing;
        return listingStamp;
    }
    if (!best)
        return whole.substr(0, 2) == "$>" ? repeated(whole.substr(2), now) : std::nullopt;
    const double sent = best->front().stamp;
    const bool question = best->front().setting.empty();
    best->pop_front();
    if (question && answeredByListing(bestText)) {
        listingText = bestText;
        listingStamp = sent;
    }
    return sent;
}

} // namespace vorn::hemisphere::device
