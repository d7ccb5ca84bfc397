#ifndef DEVENGINE_REPLAY_QUEUE_H
#define DEVENGINE_REPLAY_QUEUE_H

// Stored settings waiting to be replayed, one per timer tick, through the
// driver's own request handlers. The queue owns its messages. An item
// pushed as the user's goes out as the user's request again: an open
// request a new link overtook (user_requests.h) names its id, one of the
// user's values set again names none.

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

namespace devengine {

template <class Msg>
class replay_queue_t {
public:
    void push(std::unique_ptr<Msg> m, bool user = false, std::uint64_t id = 0)
    {
        items_.push_back({std::move(m), user, id});
    }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    // The next item; `user` (when given) says whether it is the user's,
    // `id` which open request it is (0: none).
    std::unique_ptr<Msg> take(bool* user = nullptr, std::uint64_t* id = nullptr)
    {
        if (items_.empty())
            return nullptr;
        item_t item = std::move(items_.front());
        items_.pop_front();
        if (user)
            *user = item.user;
        if (id)
            *id = item.id;
        return std::move(item.msg);
    }
    // Drops the items `drop` names that are no open request: the stored
    // settings and the user's values set again (a newer request of the
    // user's goes in their place).
    template <class Pred>
    void drop_stored(Pred drop)
    {
        for (auto it = items_.begin(); it != items_.end();)
            it = (!it->user || !it->id) && drop(*it->msg) ? items_.erase(it) : std::next(it);
    }
    // The open request the next item is (0: a stored setting, or none).
    std::uint64_t next_id() const { return items_.empty() ? 0 : items_.front().id; }
    // Drops the user's items of the open requests `drop` names by id.
    template <class Pred>
    void drop_user(Pred drop)
    {
        for (auto it = items_.begin(); it != items_.end();)
            it = it->user && it->id && drop(it->id) ? items_.erase(it) : std::next(it);
    }
    void clear() { items_.clear(); }

private:
    struct item_t {
        std::unique_ptr<Msg> msg;
        bool user = false;
        std::uint64_t id = 0;
    };
    std::deque<item_t> items_;
};

} // namespace devengine

#endif
