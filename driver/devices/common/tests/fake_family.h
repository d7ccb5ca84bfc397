#ifndef DEVENGINE_TESTS_FAKE_FAMILY_H
#define DEVENGINE_TESTS_FAKE_FAMILY_H

// A tiny receiver family for the engine's tests: messages are plain structs
// and the out-list owns what is pushed onto it, as the server's list does.

#include <memory>
#include <string>
#include <vector>

namespace fake {

struct msg_t {
    virtual ~msg_t() = default;
};

struct list_t {
    std::vector<std::unique_ptr<msg_t>> items;
    void push_back(msg_t* m) { items.emplace_back(m); }
    std::size_t size() const { return items.size(); }
    template <class M>
    const M* at(std::size_t i) const
    {
        return i < items.size() ? dynamic_cast<const M*>(items[i].get()) : nullptr;
    }
};

struct dump_reply_t : msg_t {
    std::string path;
    bool ok = true;
    std::string message;
};

} // namespace fake

#endif
