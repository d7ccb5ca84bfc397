#ifndef DEVENGINE_HELD_REQUESTS_H
#define DEVENGINE_HELD_REQUESTS_H

// Requests that cannot be applied yet (the receiver's active port is not
// known, or the port carries a firmware update or web upload). The last
// request per key is kept; `take_all` hands them back in key order so the
// driver can apply them once it may.

#include <map>
#include <memory>
#include <vector>

namespace devengine {

template <class Key, class Msg>
class held_requests_t {
public:
    void hold(const Key& k, std::unique_ptr<Msg> m) { items_[k] = std::move(m); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    std::vector<std::unique_ptr<Msg>> take_all()
    {
        std::vector<std::unique_ptr<Msg>> out;
        for (auto& kv : items_)
            out.push_back(std::move(kv.second));
        items_.clear();
        return out;
    }
    void clear() { items_.clear(); }

private:
    std::map<Key, std::unique_ptr<Msg>> items_;
};

} // namespace devengine

#endif
