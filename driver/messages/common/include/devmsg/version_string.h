#ifndef DEVMSG_VERSION_STRING_H
#define DEVMSG_VERSION_STRING_H

// The numbers of a receiver's firmware version text, as the families'
// drivers compare them.

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace devmsg {

// Appends the digit runs of the second word of `text` to `numbers`
// ("NAV 2.1.15b3" gives 2, 1, 15, 3); true when `numbers` is then not empty.
// False, with `numbers` untouched, when the text has fewer than two words. A
// run too large for unsigned gives UINT_MAX.
inline bool parse_version_string(const std::string& text, std::vector<unsigned>& numbers)
{
    std::istringstream in(text);
    std::string first, word;
    if (!(in >> first >> word))
        return false;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < word.size()) {
        if (!is_digit(word[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < word.size() && is_digit(word[end]))
            ++end;
        const std::string run = word.substr(i, end - i);
        errno = 0;
        const unsigned long value = std::strtoul(run.c_str(), nullptr, 10);
        numbers.push_back(errno == ERANGE || value > UINT_MAX ? UINT_MAX : static_cast<unsigned>(value));
        i = end;
    }
    return !numbers.empty();
}

} // namespace devmsg

#endif
