#ifndef DEVENGINE_SAT_USE_H
#define DEVENGINE_SAT_USE_H

// The satellites used in a position solution, by table: each block of the
// position frame carries one constellation mask and a 32-bit set of used
// satellites; the family's table gives, per mask, the id of bit 0. The
// table's row index is the constellation's used-in-solution flag.
//
// Traits:
//   static constexpr devengine::sat_use_row_t sat_use_rows[];

#include <cstddef>

namespace devengine {

struct sat_use_row_t {
    unsigned mask, first_id;
};

template <class Traits>
struct sat_use_t {
    static constexpr std::size_t rows = sizeof(Traits::sat_use_rows) / sizeof(Traits::sat_use_rows[0]);

    // Walks the blocks (`Iter`: start, is_valid, next, constel_mask,
    // pos_sats) into the record's satellites; `used` is cleared first and
    // then set for each constellation with a used satellite. Blocks of a
    // mask the table lacks are skipped.
    template <class Iter, class Record>
    static void collect(Iter& it, Record& record, bool (&used)[rows])
    {
        for (bool& u : used)
            u = false;
        for (it.start(); it.is_valid(); it.next())
            for (std::size_t c = 0; c < rows; ++c) {
                if (it.constel_mask() != Traits::sat_use_rows[c].mask)
                    continue;
                for (unsigned bit = 0; bit < 32; ++bit)
                    if (it.pos_sats() & (1u << bit)) {
                        typename Record::sat_info_t s;
                        s.id = static_cast<decltype(s.id)>(Traits::sat_use_rows[c].first_id + bit);
                        record.sats.push_back(s);
                        used[c] = true;
                    }
            }
    }
};

} // namespace devengine

#endif
