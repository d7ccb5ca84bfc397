#ifndef DEVENGINE_SAT_TRACKING_H
#define DEVENGINE_SAT_TRACKING_H

// The satellite-tracking records of a channel-status frame, by table: a
// receiver PRN falls in a range that names its record group (one tracking
// record per constellation group) and the offset to the satellite id the
// server uses; a channel's code type names the signal slot its C/N0 fills
// (0 first, 1 second, -1 not shown).
//
// Traits:
//   static constexpr devengine::track_range_t track_ranges[];
//   static constexpr int signal_slots[];   // indexed by code type
//   static constexpr unsigned track_groups;

#include <cstddef>
#include <memory>

namespace devengine {

struct track_range_t {
    unsigned first, last, group;
    int offset;
};

template <class Traits>
struct sat_tracking_t {
    // Record group and satellite id of a PRN; false for a PRN of no group.
    static bool group_of(unsigned prn, unsigned& group, unsigned& id)
    {
        for (const auto& r : Traits::track_ranges)
            if (prn >= r.first && prn <= r.last) {
                group = r.group;
                id = static_cast<unsigned>(static_cast<int>(prn) + r.offset);
                return true;
            }
        return false;
    }

    static int slot_of(unsigned code)
    {
        constexpr std::size_t n = sizeof(Traits::signal_slots) / sizeof(Traits::signal_slots[0]);
        return code < n ? Traits::signal_slots[code] : -1;
    }

    // One channel of a satellite: its C/N0 overwrites the slot's value; the
    // slot counts as valid once any of its channels was above 0.
    template <class Sat>
    static void add_signal(Sat& s, unsigned code, float cn0)
    {
        const int slot = slot_of(code);
        if (slot == 0)
            s.snr = cn0, s.snr_valid = s.snr_valid || cn0 > 0;
        else if (slot == 1)
            s.snr2 = cn0, s.snr2_valid = s.snr2_valid || cn0 > 0;
    }

    // The tracking records of one frame: a group's record is made on its
    // first satellite (constructed from the group number, stamped with the
    // frame's time); `append` hands on those holding satellites.
    template <class Record>
    class records_t {
    public:
        explicit records_t(double t) : t_(t) {}
        Record& group(unsigned g)
        {
            if (!groups_[g]) {
                groups_[g] = std::make_unique<Record>(g);
                groups_[g]->set_time(t_);
            }
            return *groups_[g];
        }
        template <class List>
        void append(List& out)
        {
            for (auto& g : groups_)
                if (g && !g->sats.empty())
                    out.push_back(g.release());
        }

    private:
        double t_;
        std::unique_ptr<Record> groups_[Traits::track_groups];
    };
};

} // namespace devengine

#endif
