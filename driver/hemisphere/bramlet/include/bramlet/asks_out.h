#ifndef BRAMLET_ASKS_OUT_H
#define BRAMLET_ASKS_OUT_H

// What the driver sent a Hemisphere receiver that may still be answered,
// to tell which command a reply answers. The receiver answers in the order
// the commands came. A question is answered with a reply that starts with
// its text ("$JTAU,COG" with "$>JTAU,COG,2"; "$JBAUD,PORTC" with
// "$>JBAUD,38400,PORTC", the value first; "$JFREQ", whose answer reports
// the selected L-band satellite, with "$>JLBEAM,SENT 1545.9850,..."). A
// setting is answered either with a bare "$>" or with the setting as the
// receiver now holds it ("$JTAU,COG,2.5" with "$>JTAU,COG,2.5"): a receiver
// may do either, so a setting waits in the queue of the question that
// reads it back, and a reply answers the oldest command in the queue of
// the longest question text it starts with. A setting answered with a
// bare "$>" stays in its queue until it is lost: a later reply of its text
// is then taken for an earlier command's (the question asked again), never
// the other way round. A setting whose question was never asked on this
// link is answered only by a reply that repeats it (its numbers by value,
// "SAVE" aside).
//
// A question not yet answered goes out again every query period: on a slow
// link several of one text may be out at once. Questions of one text may
// read different settings (the course and the dynamic mode both ask
// "$JTAU,COG"). A few questions are answered with a listing, several lines
// of the question's text one after the other ("$JSHOW", "$JLBEAM",
// "$JFLASH,DIR"): the lines that follow the first with no other reply
// between are the same answer, but for a line of a longer question's text
// ("$JSHOW,CONF", a question of one line that no listing holds), which
// answers that question. Two listings back to back count as one. The
// general report's lines also end at any other input (a stream's line or
// frame): the driver's own listing closes them (`listingClosed`), and a
// report after that answers the next question.
//
// Most replies answer nothing counted (the stream's own, a receiver's
// answers to another program): `mayAnswer` tells them before any lookup,
// by the leading characters of their command word (`mayAnswerWord`, before
// the reply's other fields are taken), then of their command word and
// first field, then by the hashes of the texts `answered` would look up
// (`text_tally.h`).
//
// A command unanswered for as long as the receiver may be silent was lost;
// at most `maxPerText` of a question's text, or of a command word among
// the settings with no question, are counted. Every command gets a stamp of its own (`stamp`):
// the time it went out, later than every stamp before.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bramlet/sent_queue.h"
#include "bramlet/text_tally.h"

namespace vorn::hemisphere::device {

class asksOut_t {
public:
    static constexpr std::size_t maxPerText = sentQueue_t::capacity;
    // the leading fields of a reply looked at
    static constexpr std::size_t replyFields = 3;

    // A stamp at `now` (seconds): later than every stamp given before.
    double stamp(double now);
    // A question went out at `now`: its command's text, from its '$' to
    // before its end ("$JTAU,COG"); one unanswered for `lost_s` is lost.
    void asked(std::string_view command, double now, double lost_s);
    // A setting went out at `now`, its text as `asked` takes a question's.
    void said(std::string_view command, double now, double lost_s);
    // A reply came at `now`, its leading fields the first `count` of
    // `fields` (the first with its "$>"), `whole` all of them with their
    // commas: the stamp of the command it answers, if it answers one.
    using replyFields_t = std::array<std::string_view, replyFields>;
    std::optional<double> answered(const replyFields_t& fields, std::size_t count, std::string_view whole,
                                   double now);
    // The lines of the listing of question `text` closed: a line of that
    // text after this starts the answer of the next question.
    void listingClosed(std::string_view text)
    {
        if (listingText == text)
            listingText.clear();
    }
    // Whether a reply whose first field is `address` ("$>JTAU") may answer
    // a command counted, told by its command word's lead alone: true of
    // every reply that `mayAnswer` lets through, and looked at before the
    // reply's other fields are taken. Most replies stop here.
    bool mayAnswerWord(std::string_view address) const
    {
        // a line that continues a listing answers its question
        if (!listingText.empty())
            return true;
        if (address.size() < 3 || address[0] != '$' || address[1] != '>')
            return false;
        const std::string_view word(address.data() + 2, address.size() - 2);
        return words.any(leadTally_t::ofWord(leadTally_t::wordLead(word)));
    }
    // Whether a reply of these leading fields may answer a command counted
    // (false: `answered` would give nothing); no lookup, no allocation.
    bool mayAnswer(const replyFields_t& fields, std::size_t count) const
    {
        if (!listingText.empty())
            return true;
        if (count == 0 || !mayAnswerWord(fields[0]))
            return false;
        // the leads next, most replies left stop there (the third field for
        // "$>JBAUD,38400,PORTC", which answers "$JBAUD,PORTC")
        const std::string_view word(fields[0].data() + 2, fields[0].size() - 2);
        const std::size_t w = leadTally_t::wordLead(word);
        const bool lead = leads.any(leadTally_t::lead(w)) || (count > 1 && leads.any(leadTally_t::lead(w, fields[1])))
                          || (count > 2 && word.size() == 5 && word[1] == 'B' && word == "JBAUD"
                              && leads.any(leadTally_t::lead(w, fields[2])));
        return lead && textsOut(fields, count);
    }
    // A new link: nothing sent on the old one is counted.
    void clear()
    {
        queues.clear();
        loose.clear();
        asking.clear();
        loosely.clear();
        leads.clear();
        words.clear();
        listingText.clear();
    }

private:
    using queue_t = sentQueue_t;
    // the queue of a question text, its lost commands dropped (null when
    // that question was never asked on this link)
    queue_t* of(std::string_view text, double now);
    // the question text whose queue a setting waits in, a view of its key
    // ("" for none)
    std::string_view questionOf(std::string_view setting);
    // whether a command is out of a text that `answered` looks up for a
    // reply of these leading fields
    bool textsOut(const replyFields_t& fields, std::size_t count) const;
    // the oldest setting with no question that `reply` repeats
    std::optional<double> repeated(std::string_view reply, double now);
    // one more (`sent`) or one fewer command out: in the queue of the
    // question text `question`, or (`question` empty) the setting `setting`
    // with no question
    void tally(std::string_view question, std::string_view setting, bool sent);
    // a command at the end of `q`, the queue of `question` ("" for the
    // settings with no question), the oldest dropped when it is full
    void push(queue_t& q, std::string_view question, double stamp, std::string_view setting);

    std::map<std::string, queue_t, std::less<>> queues;
    // the settings with no question, by their command word
    std::map<std::string, queue_t, std::less<>> loose;
    // how many commands are out: in `queues` by their question's text, in
    // `loose` by their command word and first field, and in both by their
    // leads and by their command words' leads
    textTally_t asking, loosely;
    leadTally_t leads, words;
    // the text a reply is matched by (kept: no allocation a reply)
    std::string scratch;
    // the listing the last reply was a line of, and the stamp of its question
    std::string listingText;
    double listingStamp = 0.0;
    double lastStamp = 0.0;
    double lostAfter_s = 10.0;
};

} // namespace vorn::hemisphere::device

#endif
