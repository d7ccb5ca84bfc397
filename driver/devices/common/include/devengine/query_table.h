#ifndef DEVENGINE_QUERY_TABLE_H
#define DEVENGINE_QUERY_TABLE_H

// The query table of a driver: one row per receiver query, pending from the
// moment something wants the setting until the receiver's reply clears it.
// A row asked again because the driver changed the setting (`add_changed`)
// is cleared only by a reply to a send made after the change: the receiver
// answers in order, so a reply that comes before the row is sent again
// answers an earlier send and shows the setting as it was.
// The pump sends the pending rows one at a time in round robin, each at most
// once per resend interval (a row asked first goes ahead of them). The
// owner runs `step` from its 100 ms timer and keeps the timer running while
// `step` reports pending rows.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

namespace devengine {

// The rows the application's query of one message type asks again (a
// family's table of these, by the message set's type numbers).
struct query_rows_t {
    unsigned type;
    std::initializer_list<unsigned> rows;
};

template <class Owner, class List>
class query_table_t {
public:
    using query_fn_t = void (Owner::*)(List&);
    struct row_t {
        bool pending = false;
        query_fn_t fn = nullptr;
        double last_sent = 0.0;
        double min_spacing = 0.0;  // longer than the resend interval: this row's own
        unsigned unanswered = 0;   // sends whose reply has not come (bounded)
        unsigned unreadable = 0;   // replies in a row that could not be read
        bool changed = false;      // asked again after a change, not sent since
    };
    static constexpr unsigned max_unanswered = 16;
    static constexpr unsigned max_unreadable = 16;

    explicit query_table_t(std::size_t rows) : rows_(rows) {}

    std::size_t size() const { return rows_.size(); }
    void bind(std::size_t row, query_fn_t fn)
    {
        if (row < rows_.size())
            rows_[row].fn = fn;
    }
    // A row asked for more rarely than the others (a status the receiver
    // is polled for while it is connected): at most once per `seconds`.
    void set_min_spacing(std::size_t row, double seconds)
    {
        if (row < rows_.size())
            rows_[row].min_spacing = seconds;
    }
    const row_t& row(std::size_t i) const { return rows_[i]; }
    std::size_t cursor() const { return cursor_; }
    bool pending(std::size_t row) const { return row < rows_.size() && rows_[row].pending; }
    // When the row was last sent (0: not since it was last added).
    double last_sent(std::size_t row) const { return row < rows_.size() ? rows_[row].last_sent : 0.0; }

    // Asks for one setting now: the row is due at the next step (a row with
    // its own spacing as well).
    void add(std::size_t row)
    {
        if (row < rows_.size())
            rows_[row].pending = true, rows_[row].last_sent = 0.0;
    }
    // Asks for one setting ahead of the other pending rows (after those
    // asked first before it): the next steps send them in that order,
    // however recently they went out.
    void add_first(std::size_t row)
    {
        if (row >= rows_.size())
            return;
        add(row);
        if (std::find(first_.begin(), first_.end(), row) == first_.end())
            first_.push_back(row);
    }
    // Asks for one setting again after the driver changed it: the row
    // stays pending until a reply to its next send.
    void add_changed(std::size_t row)
    {
        add(row);
        if (row < rows_.size())
            rows_[row].changed = true;
    }
    // The reply arrived; the last send time stays. A changed row not sent
    // since its change stays pending (the reply is the earlier setting's).
    void remove(std::size_t row)
    {
        if (row < rows_.size() && !rows_[row].changed)
            rows_[row].pending = false, rows_[row].unreadable = 0;
    }
    // Nothing wants the setting any more: the row is not asked for, and a
    // change waiting for its send is forgotten.
    void drop(std::size_t row)
    {
        if (row < rows_.size())
            rows_[row].pending = false, rows_[row].changed = false, rows_[row].unreadable = 0;
    }
    // A reply of the row could not be read: the row stays pending, but
    // after max_unreadable such replies in a row it is no longer asked for
    // (until something wants the setting again); true when it is given up.
    bool reply_unreadable(std::size_t row)
    {
        if (row >= rows_.size())
            return false;
        row_t& r = rows_[row];
        if (++r.unreadable < max_unreadable)
            return false;
        drop(row);
        return true;
    }
    // Asks for every setting; rows sent recently wait for their interval,
    // and none goes ahead of the others.
    void mark_all()
    {
        for (auto& r : rows_)
            r.pending = true;
        first_.clear();
    }
    // The receiver answers in the order it was asked: the replies of a row
    // still to come for sends made so far. A reply of the row counts one
    // off; lost replies are forgotten past a bound.
    unsigned unanswered(std::size_t row) const { return row < rows_.size() ? rows_[row].unanswered : 0; }
    void reply_arrived(std::size_t row)
    {
        if (row < rows_.size() && rows_[row].unanswered > 0)
            --rows_[row].unanswered;
    }
    // A new link: no reply of the old one is still to come, so no reply
    // can show a setting from before a change any more.
    void forget_sends()
    {
        for (auto& r : rows_)
            r.unanswered = 0, r.changed = false;
    }
    bool any_pending() const
    {
        for (auto& r : rows_)
            if (r.pending)
                return true;
        return false;
    }

    // One pump step at time `now`: sends at most one due row (the row
    // asked first, else the first pending row behind the cursor whose last
    // send is at least `resend` seconds old) and returns whether any row
    // is pending.
    bool step(Owner& owner, List& out, double now, double resend)
    {
        const std::size_t n = rows_.size();
        while (!first_.empty()) {
            const std::size_t first = first_.front();
            first_.pop_front();
            if (rows_[first].pending) {
                perform(owner, first, out, now);
                return true;
            }
        }
        bool some = false;
        for (std::size_t i = 0; i < n; ++i) {
            cursor_ = (cursor_ + 1) % n;
            row_t& r = rows_[cursor_];
            if (!r.pending)
                continue;
            some = true;
            if (now - r.last_sent >= (r.min_spacing > resend ? r.min_spacing : resend)) {
                perform(owner, cursor_, out, now);
                break;
            }
        }
        return some;
    }

    // Sends one row at once (the row stays pending until its reply).
    void perform(Owner& owner, std::size_t row, List& out, double now)
    {
        row_t& r = rows_[row];
        if (r.fn)
            (owner.*(r.fn))(out);
        r.last_sent = now;
        r.changed = false;
        if (r.unanswered < max_unanswered)
            ++r.unanswered;
    }

private:
    std::vector<row_t> rows_;
    std::size_t cursor_ = 0;
    std::deque<std::size_t> first_;  // asked ahead of the others, in order (each once)
};

} // namespace devengine

#endif
