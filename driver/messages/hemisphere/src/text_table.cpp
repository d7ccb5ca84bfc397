/*
 * Copies an array of C strings into std::string rows and looks them up both ways, from value to
 * text and from text to value.
 */
#include "text_table.h"

#include <vorn/str_consts.h>

namespace vorn {
namespace hemisphere {
namespace detail {

namespace {
// at() returns a reference, so the fallback must outlive the call.
const std::string unknown_row_text(Unknown_str);
} // namespace

textTable_t::textTable_t(const char* const* rows, std::size_t n)
{
    rows_.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        rows_.emplace_back(rows[i] ? rows[i] : None_str);
}

const std::string& textTable_t::at(unsigned value) const
{
    return value < rows_.size() ? rows_[value] : unknown_row_text;
}

// On a miss, value is left untouched.
bool textTable_t::find(const std::string& text, unsigned& value) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i] == text) {
            value = static_cast<unsigned>(i);
            return true;
        }
    }
    return false;
}

} // namespace detail
} // namespace hemisphere
} // namespace vorn
