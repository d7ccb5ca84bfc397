// What the driver sent that may still be answered.

#include "bramlet/asks_out.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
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

// A field read whole as a number.
std::optional<double> number(std::string_view field)
{
    double v = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return v;
}

// Whether two fields say the same: the same text, or the same number.
bool sameField(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    const std::optional<double> x = number(a);
    const std::optional<double> y = x ? number(b) : std::nullopt;
    return x && y && *x == *y;
}

// Whether `reply` repeats `setting` field by field.
bool repeats(std::string_view reply, std::string_view setting)
{
    // the command words first: most settings are of another
    const std::size_t word = reply.find(',');
    if (reply.substr(0, word) != setting.substr(0, setting.find(',')))
        return false;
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
    while (!q.empty() && (now - q.front().stamp > lostAfter_s || now < q.front().stamp - lostAfter_s)) {
        q.pop_front();
        tally(text, false);
    }
    return &q;
}

void asksOut_t::tally(std::string_view text, bool sent)
{
    const std::string_view word = text.substr(0, text.find(','));
    auto it = outByWord.find(word);
    if (it == outByWord.end())
        it = outByWord.emplace(std::string(word), 0).first;
    if (sent)
        ++it->second;
    else if (it->second > 0)
        --it->second;
}

bool asksOut_t::anyOut(std::string_view word) const
{
    const auto it = outByWord.find(word);
    return it != outByWord.end() && it->second > 0;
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
    if (q->size() >= maxPerText) {
        q->pop_front();
        tally(text, false);
    }
    q->push_back({stamp(now), {}});
    tally(text, true);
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
    queue_t* q = question.empty() ? nullptr : of(question, now);
    const std::string_view word = text.substr(0, text.find(','));
    if (!q) {
        auto it = loose.find(word);
        if (it == loose.end())
            it = loose.emplace(std::string(word), queue_t()).first;
        q = &it->second;
        while (!q->empty() && now - q->front().stamp > lostAfter_s) {
            q->pop_front();
            tally(word, false);
        }
    }
    if (q->size() >= maxPerText) {
        q->pop_front();
        tally(word, false);
    }
    q->push_back({stamp(now), std::string(text)});
    tally(word, true);
}

std::optional<double> asksOut_t::repeated(std::string_view reply, double now)
{
    const auto it = loose.find(reply.substr(0, reply.find(',')));
    if (it == loose.end())
        return std::nullopt;
    queue_t& q = it->second;
    while (!q.empty() && (now - q.front().stamp > lostAfter_s || now < q.front().stamp - lostAfter_s)) {
        q.pop_front();
        tally(it->first, false);
    }
    for (auto s = q.begin(); s != q.end(); ++s) {
        if (repeats(reply, s->setting)) {
            const double sent = s->stamp;
            q.erase(s);
            tally(it->first, false);
            return sent;
        }
    }
    return std::nullopt;
}

std::optional<double> asksOut_t::answered(const replyFields_t& fields, std::size_t count, std::string_view whole,
                                          double now)
{
    // the listing the reply before was a line of: this one continues it or
    // ends it
    std::string listing;
    listing.swap(listingText);
    if (count == 0 || fields[0].size() < 3 || fields[0].substr(0, 2) != "$>")
        return std::nullopt;
    // the longest text of a question whose queue holds something that the
    // reply starts with: `whole` up to the end of one of its leading fields
    // (the L-band selection's second field up to its space)
    if (whole.substr(0, 2) != "$>")
        return std::nullopt;
    const std::string_view reply = whole.substr(2);
    // nothing out of the reply's command word: it answers nothing counted
    if (listing.empty() && !anyOut(fields[0].substr(2)))
        return std::nullopt;
    std::string_view bestText;
    queue_t* best = nullptr;
    bool listed = false;
    std::size_t end = 0;
    for (std::size_t i = 0; i < count && i < replyFields; ++i) {
        end += (i ? 1 : 0) + (i ? askField(fields[i]).size() : fields[0].size() - 2);
        const std::string_view text = reply.substr(0, end);
        if (i > 0)
            end += fields[i].size() - askField(fields[i]).size();
        listed = listed || text == listing;
        if (queue_t* q = of(text, now); q && !q->empty()) {
            best = q;
            bestText = text;
        }
    }
    // "$JBAUD,PORTC" is answered "$>JBAUD,38400,PORTC": the value first
    if (!best && count == replyFields && fields[0] == "$>JBAUD") {
        scratch.assign(fields[0].substr(2)).append(",").append(fields[replyFields - 1]);
        if (queue_t* q = of(scratch, now); q && !q->empty()) {
            best = q;
            bestText = scratch;
        }
    }
    // a further line of the listing the reply before began; one that starts
    // with the text of a longer question out answers that
    if (listed && (!best || bestText == listing)) {
        listingText = listing;
        return listingStamp;
    }
    if (!best)
        return repeated(reply, now);
    const double sent = best->front().stamp;
    const bool question = best->front().setting.empty();
    best->pop_front();
    tally(bestText, false);
    if (question && answeredByListing(bestText)) {
        listingText.assign(bestText);
        listingStamp = sent;
    }
    return sent;
}

} // namespace vorn::hemisphere::device
