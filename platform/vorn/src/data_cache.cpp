/*
 * Keeps the newest record of each kind, or of each kind and satellite system for the per-system
 * kinds. Plain kinds sit in an array indexed by type, low system numbers in the direct slots, and
 * other types or systems in the searched list keyed_. Adding a list walks it backwards and stamps
 * written slots with the walk number, so older records of the same kind are skipped. Where the
 * class matches, records are copied in place through assign, and otherwise they are cloned. The
 * cache owns its copies.
 */
#include "vorn/data_cache.h"

namespace vorn {

namespace {
// Kinds kept once per satellite system, and each one's place among them.
constexpr std::uint64_t per_system_kinds = 1ull << DATA_TYPE_SAT_TRACK | 1ull << DATA_TYPE_SAT_USE
                                           | 1ull << DATA_TYPE_PR_STATS | 1ull << DATA_TYPE_SAT_HEALTH;
// The bound of 64 comes first because shifting a 64-bit value by 64 or more is undefined.
bool per_system(std::uint32_t type) { return type < 64 && (per_system_kinds >> type & 1); }

// Gives the row in direct_ and the entry in sys_class_. Call it only for types that per_system
// accepts, since anything else also gets 3.
unsigned per_system_index(std::uint32_t type)
{
    switch (type) {
    case DATA_TYPE_SAT_TRACK: return 0;
    case DATA_TYPE_SAT_USE: return 1;
    case DATA_TYPE_PR_STATS: return 2;
    default: return 3;  // DATA_TYPE_SAT_HEALTH
    }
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

// Comparing addresses is the quick test; the full comparison covers type information that exists
// more than once, as can happen across shared libraries.
bool same_class(const msg_t& a, const msg_t& b)
{
    const std::type_info &ta = typeid(a), &tb = typeid(b);
    return &ta == &tb || ta == tb;
}

// m as a record: a message of the class of the records kept for its kind
// is one at once; the cast search, which costs more than the rest of
// keeping a record, is left for the first of a kind and other classes.
const data_msg_t* as_record(const msg_t& m, const std::type_info* kept)
{
    if (kept) {
        const std::type_info& t = typeid(m);
        if (&t == kept || t == *kept)
            return static_cast<const data_msg_t*>(&m);
    }
    return dynamic_cast<const data_msg_t*>(&m);
}

} // namespace

data_cache_t::data_cache_t(const data_cache_t& o)
    : plain_walk_(o.plain_walk_), sys_class_(o.sys_class_), count_(o.count_), walk_(o.walk_)
{
    for (std::size_t i = 0; i < plain_.size(); ++i)
        if (o.plain_[i])
            plain_[i].reset(o.plain_[i]->clone());
    for (std::size_t i = 0; i < direct_.size(); ++i) {
        direct_[i].walk = o.direct_[i].walk;
        if (o.direct_[i].rec)
            direct_[i].rec.reset(o.direct_[i].rec->clone());
    }
    keyed_.reserve(o.keyed_.size());
    // A keyed slot is created only to be filled at once, so rec can be dereferenced here without a
    // test.
    for (const keyed_t& k : o.keyed_)
        keyed_.push_back({k.type, k.system, {std::unique_ptr<data_msg_t>(k.slot.rec->clone()), k.slot.walk}});
}

data_cache_t& data_cache_t::operator=(const data_cache_t& o)
{
    if (this != &o) {
        // All cloning happens in the local copy, so an exception there leaves this cache
        // unchanged; after the swaps the copy frees the old records.
        data_cache_t copy(o);
        plain_.swap(copy.plain_);
        plain_walk_.swap(copy.plain_walk_);
        direct_.swap(copy.direct_);
        sys_class_.swap(copy.sys_class_);
        keyed_.swap(copy.keyed_);
        std::swap(count_, copy.count_);
        std::swap(walk_, copy.walk_);
    }
    return *this;
}

data_cache_t::~data_cache_t() = default;

// The reference points into keyed_ and may dangle once another entry is appended, so use it before
// the next call.
data_cache_t::slot_t& data_cache_t::keyed_slot(std::uint32_t type, std::uint32_t system)
{
    for (keyed_t& k : keyed_)
        if (k.type == type && k.system == system)
            return k.slot;
    keyed_.push_back({type, system, {}});
    return keyed_.back().slot;
}

// A system number below direct_systems is an index: kind 2, system 1 is slot 2 * direct_systems +
// 1. Larger numbers go to the keyed list.
data_cache_t::slot_t& data_cache_t::sys_slot(unsigned kind, std::uint32_t type, std::uint32_t system)
{
    if (system < direct_systems)
        return direct_[kind * direct_systems + system];
    return keyed_slot(type, system);
}

// For plain kinds and direct slots the result is non-null even when no record is held, so callers
// must also test the inner pointer.
const std::unique_ptr<data_msg_t>* data_cache_t::find_slot(std::uint32_t type, std::uint32_t system) const
{
    if (plain(type))
        return &plain_[type];
    if (per_system(type) && system < direct_systems)
        return &direct_[per_system_index(type) * direct_systems + system].rec;
    for (const keyed_t& k : keyed_)
        if (k.type == type && k.system == system)
            return &k.slot.rec;
    return nullptr;
}

void data_cache_t::store(std::unique_ptr<data_msg_t>& kept, const data_msg_t& rec)
{
    // assign reuses the existing object; when it refuses, the old record is replaced by a clone.
    // The count grows only for a slot that was empty.
    if (kept && kept->assign(rec))
        return;
    if (!kept)
        ++count_;
    kept.reset(rec.clone());
}

// Adds one record as the newest without touching the walk stamps, so it overwrites whatever the
// slot holds.
void data_cache_t::add(const data_msg_t& rec)
{
    const std::uint32_t type = rec.data_type();
    if (plain(type)) {
        store(plain_[type], rec);
    } else if (per_system(type)) {
        const unsigned kind = per_system_index(type);
        store(sys_slot(kind, type, system_of(rec)).rec, rec);
        sys_class_[kind] = &typeid(rec);
    } else {
        store(keyed_slot(type, 0).rec, rec);
    }
}

void data_cache_t::add(const msg_list_t& list)
{
    // The list is walked from its end: the first record of a kind met is the
    // newest, and a slot written in this walk is not written again.
    if (++walk_ == 0) {
        // After the counter wraps to 0, an old stamp could equal a later walk number and make a
        // slot look already written. All stamps are therefore cleared and counting restarts at 1.
        plain_walk_.fill(0);
        for (slot_t& s : direct_)
            s.walk = 0;
        for (keyed_t& k : keyed_)
            k.slot.walk = 0;
        walk_ = 1;
    }
    const std::uint32_t walk = walk_;
    // With a list of sog A, cog B, sog C, the walk stores C, then B, and skips A because the sog
    // slot already has this walk's stamp.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const msg_t* m = *it;
        if (!m || m->category() != msg_t::CATEGORY_DATA)
            continue;
        const std::uint32_t type = m->type();
        if (type < DATA_TYPE_COUNT) {
            if (plain_walk_[type] == walk)
                continue;  // a newer record of its kind is kept
            // A record of the class kept for its kind is copied in place
            // here; the first of a kind or system, another class and a
            // system past the direct slots take the longer way.
            if (data_msg_t* kept = plain_[type].get()) {
                // plain_ stays empty for per-system kinds, so a kept record here belongs to a
                // plain kind. If the class differs or assign refuses, the message falls through to
                // add_newest.
                if (same_class(*kept, *m) && kept->assign(static_cast<const data_msg_t&>(*m))) {
                    plain_walk_[type] = walk;
                    continue;
                }
            } else if (per_system(type) && copied_per_system(type, *m)) {
                continue;
            }
        }
        add_newest(*m);
    }
}

// Returns true when the message needs no more work, either because it was copied or because a
// newer one is already held. False sends it on to add_newest.
bool data_cache_t::copied_per_system(std::uint32_t type, const msg_t& m)
{
    const unsigned kind = per_system_index(type);
    const std::type_info* cls = sys_class_[kind];
    // The cast below relies on this match: cls is the class of a record stored earlier, so m is
    // known to be a data_msg_t.
    if (!cls || !(&typeid(m) == cls || typeid(m) == *cls))
        return false;
    const data_msg_t& rec = static_cast<const data_msg_t&>(m);
    const std::uint32_t system = system_of(rec);
    if (system >= direct_systems)
        return false;
    slot_t& s = direct_[kind * direct_systems + system];
    if (s.walk == walk_)
        return true;  // a newer record of its kind and system is kept
    if (!s.rec || !s.rec->assign(rec))
        return false;
    s.walk = walk_;
    return true;
}

// Handles messages the quick path could not: the first of a kind, a changed class, and types or
// systems without a direct slot. A message that is not a data_msg_t leaves no stamp, so an older
// real record in the list can still be taken.
void data_cache_t::add_newest(const msg_t& m)
{
    const std::uint32_t type = m.type();
    if (plain(type)) {
        std::unique_ptr<data_msg_t>& kept = plain_[type];
        const data_msg_t* held = kept.get();
        if (const data_msg_t* rec = as_record(m, held ? &typeid(*held) : nullptr)) {
            store(kept, *rec);
            plain_walk_[type] = walk_;
        }
        return;
    }
    if (!per_system(type)) {
        // Looks the slot up without creating it, so that a message which turns out not to be a
        // record leaves no empty keyed entry behind.
        const std::unique_ptr<data_msg_t>* kept = find_slot(type, 0);
        const data_msg_t* held = kept ? kept->get() : nullptr;
        const data_msg_t* rec = as_record(m, held ? &typeid(*held) : nullptr);
        if (!rec)
            return;
        slot_t& s = keyed_slot(type, 0);
        if (s.walk == walk_)
            return;
        s.walk = walk_;
        store(s.rec, *rec);
        return;
    }
    const unsigned kind = per_system_index(type);
    const data_msg_t* rec = as_record(m, sys_class_[kind]);
    if (!rec)
        return;
    slot_t& s = sys_slot(kind, type, system_of(*rec));
    if (s.walk == walk_)
        return;
    s.walk = walk_;
    store(s.rec, *rec);
    // Remembers the class for the whole kind, which lets the next message of that class skip the
    // dynamic cast.
    sys_class_[kind] = &typeid(*rec);
}

void data_cache_t::reset()
{
    for (auto& p : plain_)
        p.reset();
    for (slot_t& s : direct_)
        s = slot_t{};
    sys_class_.fill(nullptr);
    keyed_.clear();
    // walk_ and plain_walk_ can stay: the next list raises walk_ first, so old stamps do not match
    // it.
    count_ = 0;
}

const data_msg_t* data_cache_t::find(data_type_t type, std::uint32_t system) const
{
    // Kinds not kept per system are stored under system 0, so asking for another system finds
    // nothing.
    if (!per_system(type) && system != 0)
        return nullptr;
    const std::unique_ptr<data_msg_t>* s = find_slot(type, system);
    return s ? s->get() : nullptr;
}

} // namespace vorn
