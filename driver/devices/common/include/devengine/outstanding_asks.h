#ifndef DEVENGINE_OUTSTANDING_ASKS_H
#define DEVENGINE_OUTSTANDING_ASKS_H

// The receiver questions a driver keeps to one at a time: a question sent
// is outstanding until its answer comes, and is not sent again meanwhile
// (by a timer, a query of everything or the application's query) unless
// its answer is overdue: once it has waited the limit the question is
// taken as lost and may go once more, which then waits the limit again.
// Keyed by the driver's query kinds, a fixed set: an entry lives from an
// ask to its answer.

#include <map>

namespace devengine {

template <class Key>
class outstanding_asks_t {
public:
    // Whether `key` may be asked at `now` (seconds) given the answer limit
    // `limit_s`; when it may, the ask counts as sent at `now`. A clock set
    // back past the ask ends the wait.
    bool take(const Key& key, double now, double limit_s)
    {
        const auto it = sent_.find(key);
        if (it != sent_.end() && now - it->second < limit_s && now >= it->second)
            return false;
        sent_[key] = now;
        return true;
    }
    // The answer came, or what it would say changed (a command was sent):
    // the next ask goes at once.
    void answered(const Key& key) { sent_.erase(key); }
    // A new link: nothing asked on the old one is awaited.
    void clear() { sent_.clear(); }
    bool outstanding(const Key& key) const { return sent_.count(key) != 0; }

private:
    std::map<Key, double> sent_;
};

} // namespace devengine

#endif
