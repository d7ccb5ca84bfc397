#ifndef DEVENGINE_SETTING_ACKS_H
#define DEVENGINE_SETTING_ACKS_H

// The settings sent to the receiver that wait for its acknowledgement, by
// the name of the command that carries them. When the receiver accepts a
// command ("[OK]NAVELEVMASK") the value the user set becomes the driver's
// copy of the setting at once, so the store follows the acknowledgement
// and does not wait for the next answer to the setting's query. A refusal
// ("[??]NAVELEVMASK") drops it; a new link drops them all.

#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace devengine {

class setting_acks_t {
public:
    // At most this many commands wait at once (a receiver that never
    // acknowledges cannot grow the list).
    static constexpr std::size_t max_waiting = 64;

    // `take` runs when the receiver accepts the command `name`; a later
    // command of the same name replaces an earlier one still waiting.
    void expect(const std::string& name, std::function<void()> take)
    {
        if (waiting_.size() >= max_waiting && !waiting_.count(name))
            return;
        waiting_[name] = std::move(take);
    }
    // The receiver accepted `name`: true when a setting waited for it.
    bool accepted(const std::string& name)
    {
        auto it = waiting_.find(name);
        if (it == waiting_.end())
            return false;
        auto take = std::move(it->second);
        waiting_.erase(it);
        take();
        return true;
    }
    void refused(const std::string& name) { waiting_.erase(name); }
    bool expects(const std::string& name) const { return waiting_.count(name) != 0; }
    void clear() { waiting_.clear(); }
    std::size_t waiting() const { return waiting_.size(); }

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
    std::map<std::string, std::function<void()>> waiting_;
};

// A family's acknowledgement words (its traits' `acks`: the acceptance
// first, then the refusal), whichever way the family names them.
inline const std::string& ack_word(const std::string* word) { return *word; }
inline std::string ack_word(const char* word) { return word; }

} // namespace devengine

#endif
