#ifndef BRAMLET_SENT_QUEUE_H
#define BRAMLET_SENT_QUEUE_H

// The commands out of one text, oldest first, at most `capacity` of them.
// Each is kept in a slot that keeps its storage, the setting's text with
// it, so that a command sent again and again allocates nothing.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace vorn::hemisphere::device {

class sentQueue_t {
public:
    static constexpr std::size_t capacity = 16;

    struct sent_t {
        double stamp = 0.0;
        std::string setting;  // empty for a question
    };

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    // The `i`-th oldest.
    const sent_t& at(std::size_t i) const { return slots[(head + i) % capacity]; }
    const sent_t& front() const { return at(0); }
    const sent_t& back() const { return at(count - 1); }

    void pop_front()
    {
        head = (head + 1) % capacity;
        --count;
    }
    // A command at the end; the queue must not be full.
    void push_back(double stamp, std::string_view setting)
    {
        sent_t& s = slot(count);
        s.stamp = stamp;
        s.setting.assign(setting);
        ++count;
    }
    // Drops the `i`-th oldest; those after it move up.
    void erase(std::size_t i)
    {
        for (; i + 1 < count; ++i)
            std::swap(slot(i), slot(i + 1));
        --count;
    }

private:
    sent_t& slot(std::size_t i) { return slots[(head + i) % capacity]; }

    std::array<sent_t, capacity> slots;
    std::size_t head = 0;
    std::size_t count = 0;
};

} // namespace vorn::hemisphere::device

#endif
