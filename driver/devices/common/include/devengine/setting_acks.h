#ifndef DEVENGINE_SETTING_ACKS_H
#define DEVENGINE_SETTING_ACKS_H

// The settings sent to the receiver that wait for its acknowledgement, in
// the order their commands went out. When the receiver accepts a command
// ("[OK]NAVELEVMASK") the value that command set becomes the driver's copy
// of the setting at once, so the store follows the acknowledgement and
// does not wait for the next answer to the setting's query. A refusal
// ("[??]NAVELEVMASK") drops it; a new link drops them all.
//
// An acknowledgement names only the command's word, and the receiver
// answers its commands in the order they arrive: an answer is that of the
// oldest command of its word still waiting, so two commands of one word
// (the first accepted, the second refused) each get their own answer.
// Every command sent before the one answered has had its answer by then:
// one still waiting was never answered (lost on the line, or a form the
// receiver does not acknowledge) and is dropped, so that it never takes a
// later command's answer. A command unanswered for `answer_s` is dropped
// too.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace devengine {

class setting_acks_t {
public:
    // At most this many commands wait at once (a receiver that never
    // acknowledges cannot grow the list); a further one is not matched,
    // so that those waiting keep their own answers.
    static constexpr std::size_t max_waiting = 64;
    // The longest a receiver takes to answer a command (seconds).
    static constexpr double answer_s = 10.0;

    // The command `name` went out at `now`; `take` runs when the receiver
    // accepts it.
    void expect(const std::string& name, double now, std::function<void()> take)
    {
        drop_unanswered(now);
        if (waiting_.size() < max_waiting)
            waiting_.push_back({name, now, std::move(take)});
    }
    // The receiver accepted `name` at `now`: true when a command waited
    // for it (its setting taken).
    bool accepted(const std::string& name, double now)
    {
        std::function<void()> take;
        if (!answered(name, now, take))
            return false;
        take();
        return true;
    }
    // The receiver refused `name`: the command it answers is forgotten.
    void refused(const std::string& name, double now)
    {
        std::function<void()> take;
        answered(name, now, take);
    }
    bool expects(const std::string& name) const
    {
        return std::any_of(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.name == name; });
    }
    void clear() { waiting_.clear(); }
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
        std::function<void()> take;
    };
    // The oldest command of `name` still waiting leaves with every one
    // sent before it; false when none of that name waits.
    bool answered(const std::string& name, double now, std::function<void()>& take)
    {
        drop_unanswered(now);
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const entry_t& e) { return e.name == name; });
        if (it == waiting_.end())
            return false;
        take = std::move(it->take);
        waiting_.erase(waiting_.begin(), std::next(it));
        return true;
    }

    void drop_unanswered(double now)
    {
        while (!waiting_.empty() && now - waiting_.front().sent > answer_s)
            waiting_.pop_front();
    }

    std::deque<entry_t> waiting_;  // oldest first
};

} // namespace devengine

#endif
