// Commands out, counted by the hash of their text.

#include "bramlet/text_tally.h"

namespace vorn::hemisphere::device {

void textTally_t::more(hash_t h)
{
    if (full)
        return;
    slot_t& s = table[at(h)];
    if (!s.used) {
        // Only a text not yet in the table can reach this limit. Once full is set, more() and
        // fewer() both do nothing until clear().
        if (texts >= mostTexts) {
            full = true;
            return;
        }
        ++texts;
        s.used = true;
        s.hash = h;
    }
    ++s.count;
}

void textTally_t::fewer(hash_t h)
{
    if (full)
        return;
    slot_t& s = table[at(h)];
    // The slot stays used at a count of 0, so the same text out again adds nothing to texts.
    if (s.used && s.count > 0)
        --s.count;
}

bool mayReadAsNumber(std::string_view field)
{
    return !field.empty() && leadTally_t::numberFirst(static_cast<unsigned char>(field.front()));
}

void textTally_t::clear()
{
    table.fill(slot_t{});
    texts = 0;
    full = false;
}

} // namespace vorn::hemisphere::device
