#include "vorn/data_cache.h"

namespace vorn {

namespace {
// Kinds kept once per satellite system.
std::uint32_t system_of(const data_msg_t& rec)
{
    switch (rec.data_type()) {
    case DATA_TYPE_SAT_TRACK: return static_cast<const data_sat_track_t&>(rec).system;
    case DATA_TYPE_SAT_USE: return static_cast<const data_sat_use_t&>(rec).system;
    case DATA_TYPE_PR_STATS: return static_cast<const data_pr_stats_t&>(rec).system;
    case DATA_TYPE_SAT_HEALTH: return static_cast<const data_sat_health_t&>(rec).constellation;
    default: return 0;
    }
}
} // namespace

data_cache_t::data_cache_t(const data_cache_t& o)
{
    for (const auto& kv : o.cache_)
        cache_[kv.first].reset(kv.second->clone());
}

data_cache_t& data_cache_t::operator=(const data_cache_t& o)
{
    if (this != &o) {
        data_cache_t copy(o);
        cache_.swap(copy.cache_);
    }
    return *this;
}

data_cache_t::~data_cache_t() = default;

void data_cache_t::add(const data_msg_t& rec)
{
    cache_[{rec.data_type(), system_of(rec)}].reset(rec.clone());
}

void data_cache_t::add(const msg_list_t& list)
{
    for (const msg_t* m : list) {
        if (m && m->category() == msg_t::CATEGORY_DATA)
            if (const auto* rec = dynamic_cast<const data_msg_t*>(m))
                add(*rec);
    }
}

void data_cache_t::reset() { cache_.clear(); }

const data_msg_t* data_cache_t::find(data_type_t type, std::uint32_t system) const
{
    auto it = cache_.find({type, system});
    return it == cache_.end() ? nullptr : it->second.get();
}

} // namespace vorn
