#include "vorn/data_cache.h"

#include <typeinfo>

namespace vorn {

namespace {
// Kinds kept once per satellite system.
bool per_system(std::uint32_t type)
{
    return type == DATA_TYPE_SAT_TRACK || type == DATA_TYPE_SAT_USE || type == DATA_TYPE_PR_STATS
           || type == DATA_TYPE_SAT_HEALTH;
}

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

bool plain(std::uint32_t type) { return type < DATA_TYPE_COUNT && !per_system(type); }

} // namespace

data_cache_t::data_cache_t(const data_cache_t& o) : count_(o.count_)
{
    for (std::size_t i = 0; i < plain_.size(); ++i)
        if (o.plain_[i])
            plain_[i].reset(o.plain_[i]->clone());
    keyed_.reserve(o.keyed_.size());
    for (const keyed_t& k : o.keyed_)
        keyed_.push_back({k.type, k.system, std::unique_ptr<data_msg_t>(k.rec->clone())});
}

data_cache_t& data_cache_t::operator=(const data_cache_t& o)
{
    if (this != &o) {
        data_cache_t copy(o);
        plain_.swap(copy.plain_);
        keyed_.swap(copy.keyed_);
        std::swap(count_, copy.count_);
    }
    return *this;
}

data_cache_t::~data_cache_t() = default;

std::unique_ptr<data_msg_t>& data_cache_t::slot(std::uint32_t type, std::uint32_t system)
{
    if (plain(type))
        return plain_[type];
    for (keyed_t& k : keyed_)
        if (k.type == type && k.system == system)
            return k.rec;
    keyed_.push_back({type, system, nullptr});
    return keyed_.back().rec;
}

const std::unique_ptr<data_msg_t>* data_cache_t::find_slot(std::uint32_t type, std::uint32_t system) const
{
    if (plain(type))
        return &plain_[type];
    for (const keyed_t& k : keyed_)
        if (k.type == type && k.system == system)
            return &k.rec;
    return nullptr;
}

void data_cache_t::add(const data_msg_t& rec)
{
    const std::uint32_t type = rec.data_type();
    std::unique_ptr<data_msg_t>& kept = slot(type, per_system(type) ? system_of(rec) : 0);
    if (kept && kept->assign(rec))
        return;
    if (!kept)
        ++count_;
    kept.reset(rec.clone());
}

void data_cache_t::add(const msg_list_t& list)
{
    for (const msg_t* m : list) {
        if (!m || m->category() != msg_t::CATEGORY_DATA)
            continue;
        // A message of the class of the copy kept in its kind's own slot is
        // a record and overwrites that copy at once; the cast search, which
        // costs more than the rest of keeping a record, is left for the
        // first of a kind, the per-system kinds and other classes.
        const std::uint32_t type = m->type();
        const data_msg_t* rec = nullptr;
        if (plain(type)) {
            data_msg_t* kept = plain_[type].get();
            if (kept && typeid(*kept) == typeid(*m)) {
                rec = static_cast<const data_msg_t*>(m);
                if (kept->assign(*rec))
                    continue;
            }
        } else {
            const data_msg_t* same = find(static_cast<data_type_t>(type), 0);
            if (same && typeid(*same) == typeid(*m))
                rec = static_cast<const data_msg_t*>(m);
        }
        if (!rec)
            rec = dynamic_cast<const data_msg_t*>(m);
        if (rec)
            add(*rec);
    }
}

void data_cache_t::reset()
{
    for (auto& p : plain_)
        p.reset();
    keyed_.clear();
    count_ = 0;
}

const data_msg_t* data_cache_t::find(data_type_t type, std::uint32_t system) const
{
    if (!per_system(type) && system != 0)
        return nullptr;
    const std::unique_ptr<data_msg_t>* s = find_slot(type, system);
    return s ? s->get() : nullptr;
}

} // namespace vorn
