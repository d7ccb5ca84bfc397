#ifndef DEVENGINE_MESSAGE_CACHE_H
#define DEVENGINE_MESSAGE_CACHE_H

// The driver's copy of every receiver setting, one device message per
// message type, and the two validity sets: "received" (the receiver
// reported the setting since the settings were last cleared; only these
// are saved) and "cache valid" (a snapshot may show it). A message not yet
// reported reads as its default-constructed form.

#include <map>
#include <memory>
#include <set>

namespace devengine {

template <class Type, class Base>
class message_cache_t {
public:
    // The cached message of class M (its type is M::id).
    template <class M>
    M& get()
    {
        auto& p = items_[M::id];
        if (!p)
            p = std::make_unique<M>();
        return static_cast<M&>(*p);
    }
    // Replaces the cached copy and marks the type received.
    template <class M>
    void store(const M& m, bool mark_received = true)
    {
        get<M>() = m;
        if (mark_received)
            received_.insert(M::id);
    }

    bool received(Type t) const { return received_.count(t) != 0; }
    void set_received(Type t, bool on) { on ? void(received_.insert(t)) : void(received_.erase(t)); }
    void clear_received() { received_.clear(); }
    bool cache_valid(Type t) const { return valid_.count(t) != 0; }
    void set_cache_valid(Type t, bool on) { on ? void(valid_.insert(t)) : void(valid_.erase(t)); }
    void clear_cache_valid() { valid_.clear(); }

private:
    std::map<Type, std::unique_ptr<Base>> items_;
    std::set<Type> received_, valid_;
};

} // namespace devengine

#endif
