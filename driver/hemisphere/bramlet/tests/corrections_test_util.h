#ifndef BRAMLET_CORRECTIONS_TEST_UTIL_H
#define BRAMLET_CORRECTIONS_TEST_UTIL_H

// Helpers of the correction handlers' tests: the commands of one command
// word, the keys of a store, a request built in a table row.

#include "bramlet_fixture.h"

#include <ZQConfig.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramlet_test {

// The commands whose text starts with `word` followed by "," or CR.
inline std::vector<std::string> commandsOf(const std::vector<std::string>& all, const std::string& word)
{
    std::vector<std::string> out;
    for (const std::string& c : all)
        if (c.compare(0, word.size(), word) == 0 && c.size() > word.size()
            && (c[word.size()] == ',' || c[word.size()] == '\r'))
            out.push_back(c);
    return out;
}

inline std::vector<std::string> storeKeys(const ZQConfig& cfg, const std::string& prefix = {})
{
    std::vector<std::string> k;
    for (const auto& e : cfg.entries())
        if (e.key.compare(0, prefix.size(), prefix) == 0)
            k.push_back(e.key);
    return k;
}

inline std::string storeText(const ZQConfig& cfg, const std::string& key)
{
    std::string s = "<missing>";
    cfg.get(key, s);
    return s;
}

// A table row's request: built when the row runs.
using makeMsg_t = std::function<std::unique_ptr<vorn::msg_t>()>;

template <class M, class Fill>
makeMsg_t make(Fill fill)
{
    return [fill]() {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<vorn::msg_t>(std::move(m));
    };
}

} // namespace bramlet_test

#endif
