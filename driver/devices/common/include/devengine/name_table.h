#ifndef DEVENGINE_NAME_TABLE_H
#define DEVENGINE_NAME_TABLE_H

// A table of the receiver's names by number (ports, datums): the number of
// a name, and the name of a number.

#include <cstddef>
#include <iterator>
#include <string>

namespace devengine {

// The number of `name`, or `none` when the table does not hold it.
template <class Table>
unsigned index_of(const Table& names, const std::string& name, unsigned none)
{
    unsigned i = 0;
    for (const std::string* n : names) {
        if (*n == name)
            return i;
        ++i;
    }
    return none;
}

// The name of number `i`, or null past the table.
template <class Table>
const std::string* name_at(const Table& names, unsigned i)
{
    return i < std::size(names) ? names[i] : nullptr;
}

} // namespace devengine

#endif
