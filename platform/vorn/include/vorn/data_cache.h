#ifndef VORN_DATA_CACHE_H
#define VORN_DATA_CACHE_H

// The latest data record of each kind (and of each satellite system for the
// per-system kinds), for snapshots.

#include "vorn/data_records.h"

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

namespace vorn {

class data_cache_t {
public:
    data_cache_t() = default;
    data_cache_t(const data_cache_t& o);
    data_cache_t& operator=(const data_cache_t& o);
    ~data_cache_t();

    // Keeps a copy of the newest data record of each kind in the list (the
    // list keeps its own); it replaces the older one of its kind. A kept
    // copy is overwritten in place, so a record already seen costs no
    // allocation, and the older records of a kind in the same list cost no
    // copy.
    void add(const msg_list_t& list);
    void add(const data_msg_t& rec);
    void reset();
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    // The latest record of a kind (for sat_track / sat_use / pr_stats /
    // sat_health: of the given system), or null.
    const data_msg_t* find(data_type_t type, std::uint32_t system = 0) const;
    template <typename R>
    const R* get(std::uint32_t system = 0) const
    {
        return static_cast<const R*>(find(R::TYPE, system));
    }

private:
    // A kept record and the walk over a list that last wrote it (see add).
    struct slot_t {
        std::unique_ptr<data_msg_t> rec;
        std::uint32_t walk = 0;
    };
    // Kinds other than the per-system ones below DATA_TYPE_COUNT sit in
    // their own slot; the per-system kinds of the systems below
    // direct_systems too, by kind and system; the rest are found by kind
    // and system among keyed_.
    struct keyed_t {
        std::uint32_t type, system;
        slot_t slot;
    };
    static constexpr unsigned per_system_count = 4;
    static constexpr std::uint32_t direct_systems = 16;
    slot_t& keyed_slot(std::uint32_t type, std::uint32_t system);
    slot_t& sys_slot(unsigned kind, std::uint32_t type, std::uint32_t system);
    const std::unique_ptr<data_msg_t>* find_slot(std::uint32_t type, std::uint32_t system) const;
    void add_newest(const msg_t& m);
    bool copied_per_system(std::uint32_t type, const msg_t& m);
    void store(std::unique_ptr<data_msg_t>& kept, const data_msg_t& rec);

    std::array<std::unique_ptr<data_msg_t>, DATA_TYPE_COUNT> plain_;
    std::array<std::uint32_t, DATA_TYPE_COUNT> plain_walk_{};
    std::array<slot_t, per_system_count * direct_systems> direct_;
    // The class of the records last kept for each per-system kind.
    std::array<const std::type_info*, per_system_count> sys_class_{};
    std::vector<keyed_t> keyed_;
    std::size_t count_ = 0;
    std::uint32_t walk_ = 0;
};

} // namespace vorn

#endif
