#ifndef VORN_PROXY_COMMON_KEYEDLOOKUP_H
#define VORN_PROXY_COMMON_KEYEDLOOKUP_H

// The keyed look-ups of the proxies' getters: they report absence and never
// insert into the cached map.

namespace vorn_common_qt {

// The value of key in map written to out; false, with out untouched, when
// absent.
template <typename M, typename K, typename V>
bool lookUp(const M& map, const K& key, V& out)
{
    const auto it = map.constFind(key);
    if (it == map.cend())
        return false;
    out = *it;
    return true;
}

// The entry of key in map; null when absent.
template <typename M, typename K>
const typename M::mapped_type* entryOf(const M& map, const K& key)
{
    const auto it = map.constFind(key);
    return it == map.cend() ? nullptr : &*it;
}

} // namespace vorn_common_qt

#endif
