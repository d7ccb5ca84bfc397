/*
 * Keeps the latest almanac per key and packs the whole store into one message. add() and clear()
 * raise changed_; update() lowers it, so repeating an identical almanac sends nothing new.
 */
#include "vorn/almanac.h"

#include "vorn/msg_codec.h"

namespace vorn {

namespace {
// Compares encoded bytes, so only members listed in A's fields() count as a difference.
template <typename A>
bool same(const A& a, const A& b)
{
    msg_encoder_t ea, eb;
    field_encoder_t va(ea), vb(eb);
    va(a);
    vb(b);
    return ea.buffer() == eb.buffer();
}
} // namespace

template <typename A>
almanac_msg_t<A>::~almanac_msg_t() = default;

template <typename A, alm_constellation_t C>
void alm_mgr_t<A, C>::add(const A& a)
{
    auto it = entries_.find(a.key());
    if (it != entries_.end() && same(it->second, a))
        return;
    entries_[a.key()] = a;
    changed_ = true;
}

template <typename A, alm_constellation_t C>
void alm_mgr_t<A, C>::update(msg_list_t& out, bool force)
{
    // With force, even an empty store yields a message, with no entries.
    if (!changed_ && !force)
        return;
    auto* m = new almanac_msg_t<A>;
    m->constellation = C;
    m->entries.reserve(entries_.size());
    for (const auto& kv : entries_)
        m->entries.push_back(kv.second);
    out.push_back(m);
    changed_ = false;
}

template <typename A, alm_constellation_t C>
const A* alm_mgr_t<A, C>::find(unsigned key) const
{
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

template <typename A, alm_constellation_t C>
void alm_mgr_t<A, C>::clear()
{
    // Dropping entries is a change too: the next update() reports the emptied store.
    if (!entries_.empty())
        changed_ = true;
    entries_.clear();
}

void alm_mgr_gps_t::add(alm_data_gps_t* a)
{
    // Takes ownership: the record is freed on return, stored or not; null is ignored.
    std::unique_ptr<alm_data_gps_t> owned(a);
    if (owned)
        alm_mgr_t::add(*owned);
}

template class almanac_msg_t<alm_data_gps_t>;
template class almanac_msg_t<alm_data_glonass_t>;
template class almanac_msg_t<alm_data_simple_t>;
// Each record and constellation pair needs its line here to link, since the member bodies are in
// this source.
template class alm_mgr_t<alm_data_gps_t, ALM_GPS>;
template class alm_mgr_t<alm_data_glonass_t, ALM_GLONASS>;
template class alm_mgr_t<alm_data_simple_t, ALM_GALILEO>;
template class alm_mgr_t<alm_data_simple_t, ALM_BEIDOU>;
template class alm_mgr_t<alm_data_simple_t, ALM_SBAS>;

} // namespace vorn
