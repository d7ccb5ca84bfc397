#ifndef BRAMLET_ASKS_OUT_H
#define BRAMLET_ASKS_OUT_H

// The driver's questions to a Hemisphere receiver still waiting for their
// answers. The receiver answers questions in the order they came, each
// with a reply that starts with the question's text ("$JTAU,COG" is
// answered "$>JTAU,COG,2"; "$JBAUD,PORTC" "$>JBAUD,38400,PORTC", the
// value first; "$JFREQ", whose answer reports the selected L-band
// satellite, "$>JLBEAM,SENT ..."), and a question not yet answered
// goes out again every query period: on a slow link several of one text
// may be out at once, and a reply answers the oldest question whose text
// it starts with (the longest such text). Questions of one text may read
// different settings (the course and the dynamic mode both ask
// "$JTAU,COG"). A question unanswered for as long as the receiver may be
// silent was lost; at most `maxPerText` of a text are counted.

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::hemisphere::device {

class asksOut_t {
public:
    static constexpr std::size_t maxPerText = 16;
    // the leading fields of a reply looked at
    static constexpr std::size_t replyFields = 3;

    // A question went out at `now` (seconds): its command's text, from its
    // '$' to before its end ("$JTAU,COG"); one unanswered for `lost_s` is
    // taken as lost.
    void asked(std::string_view command, double now, double lost_s);
    // A reply came at `now`, its leading fields the first `count` of
    // `fields` (the first with its "$>"): when the question it answers
    // went out, if one was out.
    using replyFields_t = std::array<std::string_view, replyFields>;
    std::optional<double> answered(const replyFields_t& fields, std::size_t count, double now);
    // Whether a question with the same text as the one the reply answered
    // last (`answered`) that went out at `since` or later is out.
    bool askedSince(double since) const;
    // Whether any question was counted since the link came up.
    bool any() const { return !asks.empty(); }
    // A new link: nothing asked on the old one is counted.
    void clear()
    {
        asks.clear();
        lastText.clear();
    }

private:
    std::deque<double>* of(const std::string& text, double now);
    std::map<std::string, std::deque<double>, std::less<>> asks;
    std::string lastText;
    double lostAfter_s = 10.0;
};

} // namespace vorn::hemisphere::device

#endif
