#ifndef DEVENGINE_USER_REQUESTS_H
#define DEVENGINE_USER_REQUESTS_H

// What the store holds of the user's settings: one rule for every family.
//
//  1. A request of the user's that sets something (a single setting, or a
//     request the store takes from the receiver's read-back: a serial port,
//     a correction source, an output list, an IP setting) is *open* from
//     the moment it goes out until the receiver's answer decides it. Open
//     requests are written to the store at once (`save`), in the order the
//     user sent them, and a driver started on that store has them again
//     (`load`): a kill loses none.
//     Of the open requests of one slot only the last goes out again: an
//     earlier one goes again only once every later one of its slot was
//     refused, and never while one of its slot is on its way.
//  2. An answer decides only when it can be told apart as the request's
//     own (setting_acks.h). One that cannot, or none at all, leaves the
//     request open and it is sent again, as the user's, once no command of
//     its words waits (`next_resend`); so is one that a new link overtook
//     (the relink's replay sends the last of its slot after the stored
//     settings, in place of the stored ones of its slot: `replay_into`),
//     and one that went out while the link was down (the receiver away,
//     silent or at another speed may not have heard it: `overtaken`), or
//     the replay would send the stored value of its slot after it.
//     A request whose sending the receiver's report decides (a switch of
//     profile: the receiver loads that profile, so sent again after a
//     later setting it would undo it; a save as or a delete of a profile,
//     whose listing shows profiles, never the command) is never sent again
//     on its link: in doubt or unread, it waits for that report
//     (`reported`).
//  3. Accepted (every command of the request): a single setting's value
//     is the user's at once; a read-back request arms its rows and what
//     their answer writes is the user's (user_readback.h), and it stays
//     open until then; a line that does not show its command, of a frame
//     not seen to have lines that never read as commands, sends it again
//     (twice at most: the receiver may have lost it to a power cycle). Older open requests of the same slot are closed:
//     the receiver took a later value after them.
//  4. Refused (one of its commands): the request is closed, the user is
//     told, and the user's earlier value of that slot stays the store's.
//  5. The user's values stand over the receiver's answers in the store
//     (user_settings.h). A receiver that reports another value while no
//     request is open and nothing waits has lost them (a power cycle): the
//     user's values are set again, once per link, and the user is told.
//  6. Nothing is sent that the user did not set, beyond the stored
//     settings the replay of a new link sends.

#include "vorn/driver_state_keys.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devengine {

// While the user's values are set and nothing of the user's is open, the
// settings that read them back are asked again this often: a receiver that
// lost them (a power cycle with its streams flowing) shows it.
inline constexpr unsigned user_recheck_ms = 10000;

// What the user is told when the receiver lost the user's values `keys`.
inline std::string lost_values_notice(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& k : keys)
        text += (text.empty() ? "" : ", ") + k;
    return "The receiver lost settings the user made (" + text + "): they are set again";
}

template <class Msg>
class user_requests_t {
public:
    // At most this many requests are open at once, and this many of one
    // slot: a further one closes the oldest of its slot (or of all).
    static constexpr std::size_t max_open = 64;
    static constexpr std::size_t max_per_slot = 16;
    static const std::string& store_prefix()
    {
        static const std::string prefix = vorn::driver_state_keys::open_request_prefix;
        return prefix;
    }

    enum class state_t {
        sent,      // its commands wait for their answers
        unsure,    // an answer could not be told apart, or none came: send again
        lost,      // a new link came before it was decided: the replay sends it
        accepted,  // read back next (a read-back request)
    };
    struct request_t {
        std::uint64_t id = 0;
        unsigned slot = 0;
        std::unique_ptr<Msg> msg;
        std::vector<unsigned> rows;  // the rows that read it back (none: a single setting)
        std::vector<std::string> names;  // its commands' words on this sending
        std::vector<std::string> fields; // what each names (a port ...), for its read-back
        // each command's text and the line the driver held of what it names
        // when it went out (a read-back that shows that line unchanged
        // while the command asked another is in doubt: `readback_doubts`)
        struct line_t {
            unsigned frame;
            std::string field, command;
            std::optional<std::string> held;
        };
        std::vector<line_t> lines;
        unsigned readback_doubts = 0;
        std::size_t commands = 0;    // its commands on this sending
        std::size_t accepted = 0;    // of them surely accepted
        bool doubt = false;          // an answer of this sending was not told apart
        bool by_report = false;      // this sending is decided by the receiver's report
        double sent_at = 0.0;        // when this sending went out
        bool ahead_of_replay = false; // sent as the link came up, before its replay (`ahead`)
        state_t state = state_t::sent;
        std::function<void(unsigned)> take;  // a single setting's value made the user's (its slot)
    };

    // A new request of slot `slot` went out (null `m` keeps nothing); the
    // earlier ones of its slot not on their way go out again after it is
    // decided (next_resend). Over the bound of its slot, its oldest goes.
    request_t* sent(unsigned slot, std::unique_ptr<Msg> m)
    {
        if (!m)
            return nullptr;
        std::size_t of_slot = 0;
        for (const request_t& r : open_)
            of_slot += r.slot == slot;
        if (of_slot >= max_per_slot)
            erase_first([&](const request_t& r) { return r.slot == slot; });
        if (open_.size() >= max_open)
            open_.pop_front();
        request_t& r = open_.emplace_back();
        r.id = ++last_id_;
        r.slot = slot;
        r.msg = std::move(m);
        r.state = state_t::sent;
        return &r;
    }
    // Request `r` went out (again) with the commands `names`; its answers
    // are counted from nothing.
    void sending(request_t& r, const std::vector<std::string>& names, std::vector<unsigned> rows,
                 std::function<void(unsigned)> take, double now)
    {
        r.sent_at = now;
        r.names = names;
        r.commands = names.size();
        r.accepted = 0;
        r.doubt = false;
        r.by_report = false;
        r.state = state_t::sent;
        r.rows = std::move(rows);
        r.take = std::move(take);
    }
    request_t* find(std::uint64_t id)
    {
        for (request_t& r : open_)
            if (r.id == id)
                return &r;
        return nullptr;
    }

    enum class outcome_t { open, accepted, refused };
    // An answer told apart as one of request `r`'s commands.
    outcome_t answered(request_t& r, bool ok)
    {
        if (!ok)
            return outcome_t::refused;
        if (++r.accepted < r.commands || r.doubt)
            return outcome_t::open;
        return outcome_t::accepted;
    }
    // One of `r`'s answers could not be told apart, or never came.
    void in_doubt(request_t& r) { r.doubt = true; }
    // After an answer or a loss: a request none of whose commands waits
    // any more and that is not decided is sent again.
    void settle(request_t& r, bool waits)
    {
        if (!waits && r.state == state_t::sent && (r.doubt || r.accepted < r.commands))
            r.state = state_t::unsure;
    }
    // `r` accepted: a single setting closes, a read-back request waits for
    // its rows; the older requests of its slot close either way.
    void accept(request_t& r)
    {
        const std::uint64_t id = r.id;
        const unsigned slot = r.slot;
        const bool single = r.rows.empty();
        r.state = state_t::accepted;
        erase_if([&](const request_t& o) { return o.slot == slot && (o.id < id || (single && o.id == id)); });
    }
    // An accepted read-back request whose rows' answers never came: sent again.
    void unread(std::uint64_t id)
    {
        if (request_t* r = find(id))
            r->state = state_t::unsure;
    }
    void close(std::uint64_t id)
    {
        erase_if([&](const request_t& r) { return r.id == id; });
    }
    // A read-back line came that names `field`: an accepted request that
    // names it (or names nothing) and none of whose rows is still asked is
    // the store's now.
    template <class Pending>
    bool read_back(const std::string& field, Pending pending)
    {
        return erase_if([&](const request_t& r) {
            const bool names = r.fields.empty() || std::any_of(r.fields.begin(), r.fields.end(), [&](const std::string& f) {
                                   return f.empty() || f == field;
                               });
            return r.state == state_t::accepted && names
                   && std::none_of(r.rows.begin(), r.rows.end(), [&](unsigned row) { return pending(row); });
        });
    }
    // The requests opened after `id` went out as the link came up (one
    // held until the receiver named its port), ahead of the link's replay:
    // the replay sends no stored value of their slots.
    void ahead(std::uint64_t id)
    {
        for (request_t& r : open_)
            if (r.id > id)
                r.ahead_of_replay = true;
    }
    // `r` went out on a link that is not up: it waits for the link's
    // replay as one a new link overtook.
    void overtaken(request_t& r) { r.state = state_t::lost, r.by_report = false; }
    // The link is gone: every open request waits for the replay.
    void link_lost()
    {
        for (request_t& r : open_)
            r.state = state_t::lost, r.by_report = false;
    }
    // The receiver reported what the requests decided by its report set:
    // those sent on this link are closed (the report is the receiver's
    // value).
    bool reported()
    {
        return erase_if([](const request_t& r) { return r.by_report && r.state != state_t::lost; });
    }
    // The request to send again now: the last one of its slot, when it was
    // in doubt or lost and all of its words are `quiet`, unless a report
    // decides it; none of a slot that has one on its way (the slots in the
    // order of those requests).
    template <class Quiet>
    request_t* next_resend(Quiet quiet)
    {
        std::set<unsigned> busy;
        for (const request_t& r : open_)
            if (r.state == state_t::sent)
                busy.insert(r.slot);
        const std::map<unsigned, std::uint64_t> last = last_of_slots();
        for (request_t& r : open_)
            if (last.at(r.slot) == r.id && !busy.count(r.slot) && !r.by_report
                && (r.state == state_t::unsure || r.state == state_t::lost) && quiet(r))
                return &r;
        return nullptr;
    }
    // The ids of the requests of `slot` other than `id`.
    std::set<std::uint64_t> others_of(unsigned slot, std::uint64_t id) const
    {
        std::set<std::uint64_t> ids;
        for (const request_t& r : open_)
            if (r.slot == slot && r.id != id)
                ids.insert(r.id);
        return ids;
    }
    // The requests a new link overtook into the replay `q`, after its
    // stored items, in place of the stored items of their slot (`slot_of`):
    // of each slot the last open one, when it is one of them (the earlier
    // ones go again only if it is refused: `next_resend`); `copy` makes the
    // copy the queue owns. Nor does a stored item go of the slot of a
    // request sent as the link came up, ahead of its replay (`ahead`).
    template <class Queue, class SlotOf, class Copy>
    void replay_into(Queue& q, SlotOf slot_of, Copy copy)
    {
        std::set<std::pair<unsigned, unsigned>> replaced;  // slot, type
        for (request_t& r : open_)
            if (r.state == state_t::lost || std::exchange(r.ahead_of_replay, false))
                replaced.insert({r.slot, r.msg->type()});
        if (replaced.empty())
            return;
        q.drop_stored([&](const Msg& m) { return replaced.count({slot_of(m), m.type()}) != 0; });
        const std::map<unsigned, std::uint64_t> last = last_of_slots();
        for (request_t& r : open_)
            if (r.state == state_t::lost && last.at(r.slot) == r.id)
                if (auto c = copy(*r.msg)) {
                    q.push(std::move(c), true, r.id);
                    r.state = state_t::unsure;  // until the replay sends it
                }
    }

    // The open requests into the store, in order, in place of those an
    // earlier save wrote: `encode` gives a request's stored text (empty:
    // not kept).
    template <class Cfg, class Encode>
    void save(Cfg& cfg, Encode encode) const
    {
        const std::string& prefix = store_prefix();
        std::vector<std::string> stale;
        for (const auto& e : cfg.entries())
            if (e.key.compare(0, prefix.size(), prefix) == 0)
                stale.push_back(e.key);
        for (const std::string& key : stale)
            cfg.remove(key);
        std::size_t n = 0;
        for (const request_t& r : open_) {
            const std::string text = encode(*r.msg);
            if (!text.empty())
                cfg.setText(store_prefix() + std::to_string(n++), text);
        }
    }
    // The open requests a store holds, as requests a new link overtook
    // (the replay sends them); `decode` gives the request of a stored text
    // (null: dropped, its key in `dropped`), `slot_of` its slot.
    template <class Cfg, class Decode, class SlotOf>
    void load(const Cfg& cfg, Decode decode, SlotOf slot_of, std::vector<std::string>& dropped)
    {
        for (std::size_t n = 0; n < max_open; ++n) {
            const std::string key = store_prefix() + std::to_string(n);
            const std::string* text = cfg.findText(key);
            if (!text)
                break;
            std::unique_ptr<Msg> m = decode(*text);
            if (!m) {
                dropped.push_back(key);
                continue;
            }
            const unsigned slot = slot_of(*m);
            if (request_t* r = sent(slot, std::move(m)))
                r->state = state_t::lost;
        }
    }

    bool empty() const { return open_.empty(); }
    std::size_t size() const { return open_.size(); }
    // The id the last request opened got (later ones get higher ids).
    std::uint64_t last_id() const { return last_id_; }
    void clear() { open_.clear(); }
    const std::list<request_t>& open() const { return open_; }
    std::list<request_t>& open() { return open_; }

private:
    // Each slot's last open request (its id).
    std::map<unsigned, std::uint64_t> last_of_slots() const
    {
        std::map<unsigned, std::uint64_t> last;
        for (const request_t& r : open_)
            last[r.slot] = r.id;
        return last;
    }
    template <class Pred>
    bool erase_if(Pred pred)
    {
        const std::size_t before = open_.size();
        open_.remove_if(pred);
        return open_.size() != before;
    }
    template <class Pred>
    bool erase_first(Pred pred)
    {
        auto it = std::find_if(open_.begin(), open_.end(), pred);
        if (it == open_.end())
            return false;
        open_.erase(it);
        return true;
    }

    std::list<request_t> open_;  // in the order the user sent them
    std::uint64_t last_id_ = 0;
};

} // namespace devengine

#endif
