#ifndef DEVENGINE_SETTING_ACKS_H
#define DEVENGINE_SETTING_ACKS_H

// The commands sent to the receiver that wait for its acknowledgement, in
// the order they went out, each with the token of what sent it (a request
// of the user's, a stored setting of the replay, or the driver itself: the
// link's set-up, an almanac request, a profile save). Every command that
// sets something waits here, whoever sent it: an answer of its word may be
// its own, and one not counted would be taken for a later command's.
//
// An acknowledgement ("[OK]NAVELEVMASK", "[??]NAVELEVMASK") names only the
// command's word; the receiver answers in the order commands arrive, so an
// answer goes to the oldest command of its word still waiting. Whether it
// really is that command's answer is told apart (`certain`) only when
//   - every command of that word still waiting was sent by the same token
//     (the lines of one request), and
//   - no answer of that word can still be on its way for another command:
//     none was matched in doubt, none came with nothing waiting for it (a
//     repeated answer, or one of a command nobody waits for), no command
//     of the word went untracked over the bound, and no link was set up
//     again while one waited, within `answer_s` of those commands (a
//     driver started again holds the words its last run waited for in
//     doubt alike: `doubt`).
// An answer that cannot be told apart decides nothing: its command leaves
// the list all the same, and the word stays in doubt until it is quiet
// (nothing of it waits and no stray answer is due). The driver's own
// commands (`own_token`) decide nothing either way, so an answer matched
// to one leaves the word as it was: were it really the answer of a later
// command, that command waits on, and its word's next answer is not told
// apart (the command after it waits) or it expires. A command unanswered
// for `answer_s` leaves the list (`expire`): its answer is taken as lost.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace devengine {

class setting_acks_t {
public:
    // At most this many commands wait at once (a receiver that never
    // acknowledges cannot grow the list); a further one is not tracked
    // and its word is in doubt until its answer can no longer come.
    static constexpr std::size_t max_waiting = 64;
    // The longest a receiver takes to answer a command (seconds).
    static constexpr double answer_s = 10.0;
    // The token of the commands the driver sends of its own.
    static constexpr std::uint64_t own_token = std::uint64_t(1) << 63;

    struct answer_t {
        bool matched = false;   // a command of that word waited
        bool certain = false;   // and the answer is surely its own
        std::uint64_t token = 0;
        std::function<void()> take;
    };

    // The command `name` of `token` went out at `now`; `take` (may be
    // empty) runs when the receiver surely accepted it. False when the
    // command is not tracked (over the bound).
    bool expect(const std::string& name, double now, std::uint64_t token, std::function<void()> take = {})
    {
        if (waiting_.size() >= max_waiting) {
            doubt_until(name, now + answer_s);
            return false;
        }
        waiting_.push_back({name, now, token, std::move(take)});
        return true;
    }
    // An answer of `name` came at `now`: it leaves with the oldest command
    // of that word (call `expire` first).
    answer_t answer(const std::string& name, double now)
    {
        answer_t a;
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.name == name; });
        if (it == waiting_.end()) {
            // nothing waits: a repeated answer, or one of a command sent
            // without waiting; the word's next answers may be such too
            doubt_until(name, now + answer_s);
            return a;
        }
        a.matched = true;
        a.token = it->token;
        a.take = std::move(it->take);
        auto d = doubt_.find(name);
        bool certain = d == doubt_.end() || now >= d->second.until;
        if (d != doubt_.end() && d->second.in_doubt)
            certain = false;
        double last = it->sent;
        for (const entry_t& e : waiting_)
            if (e.name == name) {
                if (e.token != a.token)
                    certain = false;
                last = std::max(last, e.sent);
            }
        waiting_.erase(it);
        a.certain = certain;
        if (!certain && a.token != own_token) {
            // every answer of the word still in the air is in doubt
            doubt_t& w = doubt_[name];
            w.until = std::max(w.until, last + answer_s);
            w.in_doubt = true;
        }
        settle(name, now);
        return a;
    }
    // The commands unanswered for answer_s leave the list: their tokens.
    std::vector<std::uint64_t> expire(double now)
    {
        std::vector<std::uint64_t> gone;
        while (!waiting_.empty() && now - waiting_.front().sent > answer_s) {
            gone.push_back(waiting_.front().token);
            const std::string name = waiting_.front().name;
            waiting_.pop_front();
            settle(name, now);
        }
        return gone;
    }
    // A new link at `now`: nothing waits; an answer of a command sent on
    // the old link may still come within answer_s of its sending.
    // The word's answers are in doubt until `until`.
    void doubt(const std::string& name, double until) { doubt_until(name, until); }
    void new_link(double now)
    {
        for (const entry_t& e : waiting_)
            doubt_until(e.name, e.sent + answer_s);
        waiting_.clear();
        forget_old(now);
    }
    // No command of `name` waits and no stray answer of it is due.
    bool quiet(const std::string& name, double now) const
    {
        for (const entry_t& e : waiting_)
            if (e.name == name)
                return false;
        auto d = doubt_.find(name);
        return d == doubt_.end() || now >= d->second.until;
    }
    // The words of the commands that wait (but those of token `but`), and
    // of those whose stray answers may still come.
    template <class Fn>
    void each_word(Fn fn, std::uint64_t but = 0) const
    {
        for (const entry_t& e : waiting_)
            if (e.token != but || but == 0)
                fn(e.name);
        for (const auto& [name, d] : doubt_)
            fn(name);
    }
    bool waits(std::uint64_t token) const
    {
        return std::any_of(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.token == token; });
    }
    // Whether a command of another token than `token` waits.
    bool waits_but(std::uint64_t token) const
    {
        return std::any_of(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.token != token; });
    }
    bool expects(const std::string& name) const
    {
        return std::any_of(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.name == name; });
    }
    void clear()
    {
        waiting_.clear();
        doubt_.clear();
    }
    std::size_t waiting() const { return waiting_.size(); }
    bool empty() const { return waiting_.empty(); }

    // The command name an acknowledgement's body names: its first field,
    // without blanks.
    static std::string named(const char* body, std::size_t len)
    {
        std::size_t end = 0;
        while (end < len && body[end] != ',' && body[end] != '*' && body[end] != '\r' && body[end] != '\n')
            ++end;
        std::size_t begin = 0;
        while (begin < end && body[begin] == ' ')
            ++begin;
        while (end > begin && body[end - 1] == ' ')
            --end;
        return std::string(body + begin, end - begin);
    }

private:
    struct entry_t {
        std::string name;
        double sent;
        std::uint64_t token;
        std::function<void()> take;
    };
    struct doubt_t {
        double until = 0.0;     // a stray answer may come until then
        bool in_doubt = false;  // an answer was matched in doubt; until quiet
    };
    // At most this many words are held in doubt (a receiver's stray
    // answers cannot grow the map): the oldest doubts go first.
    static constexpr std::size_t max_words = 256;

    void doubt_until(const std::string& name, double until)
    {
        if (doubt_.size() >= max_words && !doubt_.count(name))
            forget_old(until);
        if (doubt_.size() >= max_words)
            return;
        doubt_t& d = doubt_[name];
        d.until = std::max(d.until, until);
    }
    // The word's doubt from matching ends once nothing of it waits.
    void settle(const std::string& name, double now)
    {
        auto d = doubt_.find(name);
        if (d == doubt_.end() || expects(name))
            return;
        d->second.in_doubt = false;
        if (now >= d->second.until)
            doubt_.erase(d);
    }
    void forget_old(double now)
    {
        for (auto it = doubt_.begin(); it != doubt_.end();)
            it = !it->second.in_doubt && now >= it->second.until ? doubt_.erase(it) : std::next(it);
    }

    std::deque<entry_t> waiting_;  // oldest first
    std::map<std::string, doubt_t> doubt_;
};

} // namespace devengine

#endif
