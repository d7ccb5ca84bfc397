#include "vorn/data_cache.h"

#include <typeinfo>

namespace vorn {

namespace {
// Kinds kept once per satellite system.
constexpr std::uint64_t per_system_kinds = 1ull << DATA_TYPE_SAT_TRACK | 1ull << DATA_TYPE_SAT_USE
                                           | 1ull << DATA_TYPE_PR_STATS | 1ull << DATA_TYPE_SAT_HEALTH;
bool per_system(std::uint32_t type) { return type < 64 && (per_system_kinds >> type & 1); }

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

// m as a record: a message of the class of the record kept for its kind is
// one at once; the cast search, which costs more than the rest of keeping a
// record, is left for the first of a kind and other classes.
const data_msg_t* as_record(const msg_t& m, const data_msg_t* kept)
{
    if (kept && typeid(*kept) == typeid(m))
        return static_cast<const data_msg_t*>(&m);
    return dynamic_cast<const data_msg_t*>(&m);
}

} // namespace

data_cache_t::data_cache_t(const data_cache_t& o) : plain_walk_(o.plain_walk_), count_(o.count_), walk_(o.walk_)
{
    for (std::size_t i = 0; i < plain_.size(); ++i)
        if (o.plain_[i])
            plain_[i].reset(o.plain_[i]->clone());
    keyed_.reserve(o.keyed_.size());
    for (const keyed_t& k : o.keyed_)
        keyed_.push_back({k.type, k.system, std::unique_ptr<data_msg_t>(k.rec->clone()), k.walk});
}

data_cache_t& data_cache_t::operator=(const data_cache_t& o)
{
    if (this != &o) {
        data_cache_t copy(o);
        plain_.swap(copy.plain_);
        plain_walk_.swap(copy.plain_walk_);
        keyed_.swap(copy.keyed_);
        std::swap(count_, copy.count_);
        std::swap(walk_, copy.walk_);
    }
    return *this;
}

data_cache_t::~data_cache_t() = default;

data_cache_t::keyed_t& data_cache_t::keyed_slot(std::uint32_t type, std::uint32_t system)
{
    for (keyed_t& k : keyed_)
        if (k.type == type && k.system == system)
            return k;
    keyed_.push_back({type, system, nullptr, 0});
    return keyed_.back();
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

void data_cache_t::store(std::unique_ptr<data_msg_t>& kept, const data_msg_t& rec)
{
    if (kept && kept->assign(rec))
        return;
    if (!kept)
        ++count_;
    kept.reset(rec.clone());
}

void data_cache_t::add(const data_msg_t& rec)
{
    const std::uint32_t type = rec.data_type();
    if (plain(type))
        store(plain_[type], rec);
    else
        store(keyed_slot(type, per_system(type) ? system_of(rec) : 0).rec, rec);
}

void data_cache_t::add(const msg_list_t& list)
{
    // The list is walked from its end: the first record of a kind met is the
    // newest, and a slot written in this walk is not written again.
    if (++walk_ == 0) {
        plain_walk_.fill(0);
        for (keyed_t& k : keyed_)
            k.walk = 0;
        walk_ = 1;
    }
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const msg_t* m = *it;
        if (!m || m->category() != msg_t::CATEGORY_DATA)
            continue;
        const std::uint32_t type = m->type();
        if (type < DATA_TYPE_COUNT && plain_walk_[type] == walk_)
            continue;  // a newer record of its kind is kept
        add_newest(*m);
    }
}

void data_cache_t::add_newest(const msg_t& m)
{
    const std::uint32_t type = m.type();
    if (plain(type)) {
        if (const data_msg_t* rec = as_record(m, plain_[type].get())) {
            store(plain_[type], *rec);
            plain_walk_[type] = walk_;
        }
        return;
    }
    const data_msg_t* rec = as_record(m, find(static_cast<data_type_t>(type), 0));
    if (!rec)
        return;
    keyed_t& k = keyed_slot(type, per_system(type) ? system_of(*rec) : 0);
    if (k.walk == walk_)
        return;
    k.walk = walk_;
    store(k.rec, *rec);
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
