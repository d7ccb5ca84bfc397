#ifndef DEVENGINE_REPLAY_QUEUE_H
#define DEVENGINE_REPLAY_QUEUE_H

// Stored settings waiting to be replayed, one per timer tick, through the
// driver's own request handlers. The queue owns its messages.

#include <deque>
#include <memory>

namespace devengine {

template <class Msg>
class replay_queue_t {
public:
    void push(std::unique_ptr<Msg> m) { items_.push_back(std::move(m)); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    std::unique_ptr<Msg> take()
    {
        if (items_.empty())
            return nullptr;
        auto m = std::move(items_.front());
        items_.pop_front();
        return m;
    }
    void clear() { items_.clear(); }

private:
    std::deque<std::unique_ptr<Msg>> items_;
};

} // namespace devengine

#endif
