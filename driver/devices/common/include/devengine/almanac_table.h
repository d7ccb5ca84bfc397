#ifndef DEVENGINE_ALMANAC_TABLE_H
#define DEVENGINE_ALMANAC_TABLE_H

// Almanac frames by constellation: a table from constellation to the
// family's handler, and the publishing of the almanacs that the server
// keeps only by satellite and health.

#include <cstddef>

namespace devengine {

template <class Key, class Fn>
struct handler_row_t {
    Key key;
    Fn fn;
};

// The handler of a key, or null when the table has none.
template <class Key, class Fn, std::size_t N>
Fn find_handler(const handler_row_t<Key, Fn> (&rows)[N], const Key& key)
{
    for (const auto& r : rows)
        if (r.key == key)
            return r.fn;
    return nullptr;
}

// Each almanac of a valid constellation view (`Sub::alm_t`: begin, is_valid,
// next, sat_id) goes to the constellation's manager as an `Entry` (id,
// healthy); the manager is then published once. Nothing without a manager.
template <class Entry, class Sub, class Mgr, class List, class Healthy>
void publish_simple_almanacs(const Sub& sub, Mgr* mgr, List& out, Healthy healthy)
{
    if (!sub.is_valid() || !mgr)
        return;
    typename Sub::alm_t a(sub);
    for (a.begin(); a.is_valid(); a.next()) {
        Entry e;
        e.id = static_cast<decltype(e.id)>(a.sat_id());
        e.healthy = healthy(a);
        mgr->add(e);
    }
    mgr->update(out, false);
}

} // namespace devengine

#endif
