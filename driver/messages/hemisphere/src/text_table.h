#ifndef HEMISPHERE_UIMSG_TEXT_TABLE_H
#define HEMISPHERE_UIMSG_TEXT_TABLE_H

// A constant table of texts indexed by an enumeration's value, built from
// the shared family tables when the library loads (nullptr rows take the
// core's none text).

#include <cstddef>
#include <string>
#include <vector>

namespace vorn {
namespace hemisphere {
namespace detail {

class textTable_t {
public:
    template <std::size_t N>
    explicit textTable_t(const char* const (&rows)[N]) : textTable_t(rows, N)
    {
    }
    textTable_t(const char* const* rows, std::size_t n);

    // The row's text; the core's unknown text for a value without a row.
    const std::string& at(unsigned value) const;
    // The first value whose text is exactly `text`; false when none is.
    bool find(const std::string& text, unsigned& value) const;
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<std::string> rows_;
};

} // namespace detail
} // namespace hemisphere
} // namespace vorn

#endif
