#include "misket_msg/device_info.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace vorn {

bool misket_parse_version_string(const std::string& text, std::vector<unsigned>& numbers)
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

} // namespace vorn
