#ifndef HOBRAK_TEST_SETTING_STATE_H
#define HOBRAK_TEST_SETTING_STATE_H

// How the maker's receivers keep a setting a command changes: most
// commands replace the whole setting, but some change part of it and the
// receiver's answer to the query still holds the rest, as a receiver does:
//
// - lists of word and state pairs ("[NAVMEASUSE]L5,ON" changes L5 alone,
//   the other signals keep their state);
// - a mode that leaves the other fields to the receiver ("[ETHCONFIG]AUTO"
//   keeps reporting the addresses the port has, "[ANTREMOTE]AUTO" the
//   antenna it found).

#include <cstddef>
#include <string>
#include <vector>

namespace hobrak_test {

namespace setting_state {

inline std::vector<std::string> split_fields(const std::string& body)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = body.find(',', at);
        out.push_back(body.substr(at, comma - at));
        if (comma == std::string::npos)
            return out;
        at = comma + 1;
    }
}

inline std::string join_fields(const std::vector<std::string>& fields, std::size_t from = 0)
{
    std::string out;
    for (std::size_t i = from; i < fields.size(); ++i)
        out += (i > from ? "," : "") + fields[i];
    return out;
}

// The settings that are lists of word and state pairs.
inline bool is_pair_list(const std::string& name)
{
    return name == "NAVMEASUSE" || name == "TRACKINGMODE" || name == "CONSTCTL";
}

// The settings whose mode word alone keeps the fields after it, and what
// they report when nothing was known of them.
struct kept_tail_t {
    const char* name;
    const char* word;
    const char* tail_when_unknown;
};
inline const kept_tail_t kept_tails[] = {
    {"ETHCONFIG", "AUTO", "0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0"},
    {"WIFICONFIG", "AUTO", "0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0,0.0.0.0"},
    {"ANTREMOTE", "AUTO", "NONE"},
};

inline std::string merged_pairs(const std::string& old, const std::string& body)
{
    std::vector<std::string> have = split_fields(old);
    const std::vector<std::string> set = split_fields(body);
    if (have.size() % 2 != 0 || set.size() % 2 != 0)
        return body;  // not pairs: the receiver takes it whole
    for (std::size_t i = 0; i + 1 < set.size(); i += 2) {
        bool found = false;
        for (std::size_t j = 0; j + 1 < have.size() && !found; j += 2)
            if (have[j] == set[i])
                have[j + 1] = set[i + 1], found = true;
        if (!found)
            have.push_back(set[i]), have.push_back(set[i + 1]);
    }
    return join_fields(have);
}

// What the receiver holds of `name` after a command with `body`, `old`
// being what it held (null: nothing).
inline std::string after_command(const std::string& name, const std::string* old, const std::string& body)
{
    if (is_pair_list(name))
        return old && !old->empty() ? merged_pairs(*old, body) : body;
    for (const auto& k : kept_tails) {
        if (name != k.name || body != k.word)
            continue;
        const std::vector<std::string> have = old ? split_fields(*old) : std::vector<std::string>{};
        return body + "," + (have.size() > 1 ? join_fields(have, 1) : std::string(k.tail_when_unknown));
    }
    return body;
}

} // namespace setting_state

} // namespace hobrak_test

#endif
