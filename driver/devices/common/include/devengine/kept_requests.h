#ifndef DEVENGINE_KEPT_REQUESTS_H
#define DEVENGINE_KEPT_REQUESTS_H

// The user's requests whose value the store takes from the receiver's
// read-back (user_readback.h: a serial port, a correction source, an
// output list, an IP setting), kept from the moment they are sent until
// that read-back. A link set up again before the read-back came (after
// the receiver's acknowledgement, or before it arrived: the receiver may
// have taken the command all the same) would otherwise replay the value
// stored before the request: the replay sends the kept request instead
// (as the user's, in the order the user sent them), in place of the stored
// setting of its slot, so the receiver gets the user's value back and the
// store takes it from the read-back that follows.
//
// A request the receiver refused is forgotten; a later request of the
// same slot replaces it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devengine {

template <class Msg>
class kept_requests_t {
public:
    // At most this many slots are kept (a port, source or interface each).
    static constexpr std::size_t max_kept = 64;

    // The request `m` of slot `slot` sent the commands `names` and asks
    // `rows` again.
    void sent(unsigned slot, std::unique_ptr<Msg> m, const std::vector<std::string>& names,
              const std::vector<unsigned>& rows)
    {
        if (!m || (kept_.size() >= max_kept && !kept_.count(slot)))
            return;
        entry_t& e = kept_[slot];
        e.msg = std::move(m);
        e.names = {names.begin(), names.end()};
        e.rows = {rows.begin(), rows.end()};
        e.accepted = false;
        e.lost = false;
        e.seq = ++seq_;
    }
    // The receiver accepted the command `name`.
    void accepted(const std::string& name)
    {
        for (auto& [slot, e] : kept_)
            if (e.names.count(name))
                e.accepted = true;
    }
    // The receiver refused the command `name`: its requests are not kept.
    void refused(const std::string& name)
    {
        drop_if([&](const entry_t& e) { return e.names.count(name) != 0; });
    }
    // A read-back came: an accepted request none of whose rows is still
    // asked is the store's now.
    template <class Pending>
    void read_back(Pending pending)
    {
        drop_if([&](const entry_t& e) {
            if (!e.accepted)
                return false;
            for (unsigned r : e.rows)
                if (pending(r))
                    return false;
            return true;
        });
    }
    // The link is gone: the requests wait for the replay that follows.
    void link_lost()
    {
        for (auto& [slot, e] : kept_)
            e.lost = true;
    }
    // The requests a link loss overtook into the replay `q`, after
    // its stored items, each in place of the stored items of its slot
    // (`slot_of`); `copy` makes the copy the queue owns. A load with no
    // loss since (the user's own file) gets none.
    template <class Queue, class SlotOf, class Copy>
    void replay_into(Queue& q, SlotOf slot_of, Copy copy) const
    {
        std::map<std::uint64_t, const Msg*> in_order;
        for (const auto& [slot, e] : kept_)
            if (e.lost)
                in_order[e.seq] = e.msg.get();
        if (in_order.empty())
            return;
        q.drop_stored([&](const Msg& m) {
            auto it = kept_.find(slot_of(m));
            return it != kept_.end() && it->second.lost && it->second.msg->type() == m.type();
        });
        for (const auto& [seq, m] : in_order)
            if (auto c = copy(*m))
                q.push(std::move(c), true);
    }
    bool empty() const { return kept_.empty(); }
    std::size_t size() const { return kept_.size(); }
    void clear() { kept_.clear(); }

private:
    struct entry_t {
        std::unique_ptr<Msg> msg;
        std::set<std::string> names;  // the commands it sent
        std::set<unsigned> rows;      // the rows that read it back
        bool accepted = false;        // on the link it was sent on
        bool lost = false;            // a link loss came after it was sent
        std::uint64_t seq = 0;        // the order the user sent them in
    };
    template <class Pred>
    void drop_if(Pred pred)
    {
        for (auto it = kept_.begin(); it != kept_.end();)
            it = pred(it->second) ? kept_.erase(it) : std::next(it);
    }

    std::map<unsigned, entry_t> kept_;  // slot -> request
    std::uint64_t seq_ = 0;
};

} // namespace devengine

#endif
