#ifndef DEVENGINE_VERSION_TEXT_H
#define DEVENGINE_VERSION_TEXT_H

// The firmware version a driver reports: the receiver's version text of one
// component, read by the family's parser into numbers and written dotted.

#include <map>
#include <string>
#include <vector>

namespace devengine {

template <class Parse>
bool version_text(const std::map<std::string, std::string>& components, const std::string& component, Parse parse,
                  std::string& out)
{
    auto it = components.find(component);
    std::vector<unsigned> numbers;
    if (it == components.end() || !parse(it->second, numbers))
        return false;
    std::string s;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        s += (i ? "." : "") + std::to_string(numbers[i]);
    out = s;
    return true;
}

} // namespace devengine

#endif
