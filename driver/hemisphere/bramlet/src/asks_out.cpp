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
std::string_view askField(std::string_view field)
{
    const std::size_t space = field.find(' ');
    return space == std::string_view::npos ? field : std::string_view(field.data(), space);
}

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
    if (!mayReadAsNumber(a) || !mayReadAsNumber(b))
        return false;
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

// The hash a setting with no question is tallied by, and a reply that
// may repeat it looked up by: its command word and its first field (after
// `word`'s comma, "#" for one that may read as a number: a repeat may
// write the number otherwise), or the word alone for a command of one
// field.
textTally_t::hash_t looseHash(textTally_t::hash_t word, bool hasFirst, std::string_view first)
{
    if (!hasFirst)
        return word;
    return textTally_t::add(textTally_t::add(word, ","), mayReadAsNumber(first) ? std::string_view("#") : first);
}

textTally_t::hash_t looseHash(std::string_view setting)
{
    const std::size_t comma = setting.find(',');
    if (comma == std::string_view::npos)
        return textTally_t::of(setting);
    const std::string_view rest = setting.substr(comma + 1);
    return looseHash(textTally_t::of(setting.substr(0, comma)), true, rest.substr(0, rest.find(',')));
}

// The leads a command's text is tallied by: its word and the field after
// it, and its word alone.
struct leadsOf_t {
    std::size_t lead, word;
};
leadsOf_t leadsOf(std::string_view text)
{
    const std::size_t comma = text.find(',');
    const std::size_t word = leadTally_t::wordLead(text.substr(0, comma));
    if (comma == std::string_view::npos)
        return {leadTally_t::lead(word), leadTally_t::ofWord(word)};
    const std::string_view rest = text.substr(comma + 1);
    return {leadTally_t::lead(word, rest.substr(0, rest.find(','))), leadTally_t::ofWord(word)};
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
        tally(text, {}, false);
    }
    return &q;
}

void asksOut_t::tally(std::string_view question, std::string_view setting, bool sent)
{
    const std::string_view key = question.empty() ? setting : question;
    const textTally_t::hash_t h = question.empty() ? looseHash(setting) : textTally_t::of(question);
    const leadsOf_t w = leadsOf(key);
    textTally_t& byKey = question.empty() ? loosely : asking;
    if (sent) {
        byKey.more(h);
        leads.more(w.lead);
        words.more(w.word);
    } else {
        byKey.fewer(h);
        leads.fewer(w.lead);
        words.fewer(w.word);
    }
}

void asksOut_t::push(queue_t& q, std::string_view question, double stamp, std::string_view setting)
{
    if (q.size() >= maxPerText) {
        tally(question, q.front().setting, false);
        q.pop_front();
    }
    q.push_back(stamp, setting);
    tally(question, q.back().setting, true);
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
    push(*q, text, stamp(now), {});
}

std::string_view asksOut_t::questionOf(std::string_view setting)
{
    // the longest question text it starts with, field by field
    std::string_view best;
    for (std::size_t end = setting.find(','); end != std::string_view::npos; end = setting.find(',', end + 1))
        if (const auto it = queues.find(setting.substr(0, end)); it != queues.end())
            best = it->first;
    if (!best.empty())
        return best;
    // "$JBAUD,38400,PORTC" is read back by "$JBAUD,PORTC"
    const std::size_t first = setting.find(','), last = setting.rfind(',');
    if (first != last) {
        scratch.assign(setting.substr(0, first)).append(setting.substr(last));
        if (const auto it = queues.find(scratch); it != queues.end())
            return it->first;
    }
    // "$JFREQ,0" by "$JFREQ", answered "$>JLBEAM,SENT ..."
    if (setting.substr(0, first) == "JFREQ")
        if (const auto it = queues.find(answerText("JFREQ")); it != queues.end())
            return it->first;
    return {};
}

void asksOut_t::said(std::string_view command, double now, double lost_s)
{
    lostAfter_s = lost_s;
    if (command.size() < 2 || command.front() != '$')
        return;
    const std::string_view text = commandText(command);
    const std::string_view question = questionOf(text);
    if (queue_t* q = question.empty() ? nullptr : of(question, now)) {
        push(*q, question, stamp(now), text);
        return;
    }
    const std::string_view word = text.substr(0, text.find(','));
    auto it = loose.find(word);
    if (it == loose.end())
        it = loose.emplace(std::string(word), queue_t()).first;
    queue_t& q = it->second;
    while (!q.empty() && now - q.front().stamp > lostAfter_s) {
        tally({}, q.front().setting, false);
        q.pop_front();
    }
    push(q, {}, stamp(now), text);
}

std::optional<double> asksOut_t::repeated(std::string_view reply, double now)
{
    const auto it = loose.find(reply.substr(0, reply.find(',')));
    if (it == loose.end())
        return std::nullopt;
    queue_t& q = it->second;
    while (!q.empty() && (now - q.front().stamp > lostAfter_s || now < q.front().stamp - lostAfter_s)) {
        tally({}, q.front().setting, false);
        q.pop_front();
    }
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (repeats(reply, q.at(i).setting)) {
            const double sent = q.at(i).stamp;
            tally({}, q.at(i).setting, false);
            q.erase(i);
            return sent;
        }
    }
    return std::nullopt;
}

bool asksOut_t::textsOut(const replyFields_t& fields, std::size_t count) const
{
    // the texts `answered` looks up, hashed as it builds them
    const std::string_view word(fields[0].data() + 2, fields[0].size() - 2);
    // (the value first in "$>JBAUD,38400,PORTC", of "$JBAUD,PORTC")
    const bool baud = count == replyFields && word == "JBAUD";
    const textTally_t::hash_t wordHash = textTally_t::of(word);
    if (asking.any(wordHash))
        return true;
    if (loosely.any(looseHash(wordHash, count > 1, count > 1 ? fields[1] : word)))
        return true;
    textTally_t::hash_t h = wordHash;
    for (std::size_t i = 1; i < count && i < replyFields; ++i) {
        const std::string_view field = askField(fields[i]);
        h = textTally_t::add(textTally_t::add(h, ","), field);
        if (asking.any(h))
            return true;
        h = textTally_t::add(h, std::string_view(fields[i].data() + field.size(), fields[i].size() - field.size()));
    }
    return baud && asking.any(textTally_t::add(textTally_t::add(wordHash, ","), fields[replyFields - 1]));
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
    std::string_view bestText;
    queue_t* best = nullptr;
    bool listed = false;
    std::size_t end = 0;
    for (std::size_t i = 0; i < count && i < replyFields; ++i) {
        const std::string_view field = i ? askField(fields[i]) : fields[0].substr(2);
        end += (i ? 1 : 0) + field.size();
        const std::string_view text = reply.substr(0, end);
        if (i > 0)
            end += fields[i].size() - field.size();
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
    tally(bestText, {}, false);
    if (question && answeredByListing(bestText)) {
        listingText.assign(bestText);
        listingStamp = sent;
    }
    return sent;
}

} // namespace vorn::hemisphere::device
