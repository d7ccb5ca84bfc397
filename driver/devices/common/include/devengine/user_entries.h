#ifndef DEVENGINE_USER_ENTRIES_H
#define DEVENGINE_USER_ENTRIES_H

// The user's entries of the store's numbered tables (output lists, IP
// settings, virtual ports: "<table><i>_<key>", keyed_settings.h). An
// entry's index follows the order of what the receiver reports, so the
// user's entry is known by what it names (its identity key: the port, or
// the interface of an IP setting) and keeps it whatever index it gets. An
// entry the user emptied (the port's outputs all off) is kept as "none":
// the receiver's entry of that identity goes from every save.
//
// In the store, every key of a user's entry is marked ("user_set." key, as
// user_settings.h marks a single key); an emptied one is marked by
// "user_set.<table>_none.<identity>".

#include <ZQConfig.h>

#include <cctype>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devengine {

// The numbered tables and the key that names an entry's identity.
struct numbered_table_t {
    const char* table;
    const char* id_key;
};
inline const numbered_table_t numbered_tables[] = {
    {"output", "port"}, {"ethernet_config", "eth_source"}, {"ethernet_vcom", "port"}, {"eth_vcom", "port"}};

// A key of a numbered table: its table, index and the key within the entry.
struct numbered_key_t {
    const numbered_table_t* table = nullptr;
    unsigned index = 0;
    std::string rest;
};
inline bool split_numbered(const std::string& key, numbered_key_t& out)
{
    for (const numbered_table_t& t : numbered_tables) {
        const std::string name = t.table;
        std::size_t at = name.size();
        if (key.compare(0, at, name) != 0)
            continue;
        unsigned index = 0;
        const std::size_t digits = at;
        while (at < key.size() && std::isdigit(static_cast<unsigned char>(key[at])) && at - digits < 6)
            index = index * 10 + static_cast<unsigned>(key[at++] - '0');
        if (at == digits || at >= key.size() || key[at] != '_')
            continue;
        out = {&t, index, key.substr(at + 1)};
        return true;
    }
    return false;
}

class user_entries_t {
public:
    using entry_t = std::map<std::string, std::string>;  // key within the entry -> value
    static constexpr std::size_t max_entries = 256;

    // A table of a store: its entries 0, 1, ... by identity.
    static std::map<std::string, entry_t> table_of(const ZQConfig& cfg, const numbered_table_t& t)
    {
        std::map<std::string, entry_t> out;
        for (const entry_t& e : entries_of(cfg, t))
            out[identity(e, t)] = e;
        return out;
    }

    // The entries of the tables `after` holds otherwise than `before` (by
    // identity) become the user's; one `before` had and `after` lacks is
    // the user's "none".
    void take_changed(const ZQConfig& before, const ZQConfig& after)
    {
        for (const numbered_table_t& t : numbered_tables) {
            const auto was = table_of(before, t), now = table_of(after, t);
            for (const auto& [id, e] : now)
                if (auto it = was.find(id); it == was.end() || it->second != e)
                    put(t, id, e);
            for (const auto& [id, e] : was)
                if (!now.count(id))
                    put(t, id, entry_t{});
        }
    }
    // The entries a store marks as the user's.
    void load(const ZQConfig& cfg, const std::string& mark)
    {
        std::set<std::pair<const numbered_table_t*, unsigned>> marked;
        for (const ConfigEntry& e : cfg.entries()) {
            if (e.key.compare(0, mark.size(), mark) != 0)
                continue;
            const std::string key = e.key.substr(mark.size());
            numbered_key_t k;
            if (split_numbered(key, k))
                marked.insert({k.table, k.index});
            for (const numbered_table_t& t : numbered_tables)
                if (const std::string none = none_mark(t); key.compare(0, none.size(), none) == 0)
                    put(t, key.substr(none.size()), entry_t{});
        }
        for (const auto& at : marked) {
            const std::vector<entry_t> entries = entries_of(cfg, *at.first);
            if (at.second < entries.size())
                put(*at.first, identity(entries[at.second], *at.first), entries[at.second]);
        }
    }
    // The user's entries written over the tables of `cfg`; `marks` gets
    // the marks of their keys.
    void overlay(ZQConfig& cfg, const std::string& mark, std::set<std::string>& marks) const
    {
        for (const numbered_table_t& t : numbered_tables) {
            std::vector<entry_t> entries = entries_of(cfg, t);
            bool touched = false;
            for (const auto& [at, e] : values_) {
                if (at.first != t.table)
                    continue;
                touched = true;
                place(entries, t, at.second, e);
                if (e.empty())
                    marks.insert(mark + none_mark(t) + at.second);
            }
            if (!touched)
                continue;
            rewrite(cfg, t, entries);
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (auto it = values_.find({t.table, identity(entries[i], t)}); it != values_.end() && !it->second.empty())
                    for (const auto& [key, value] : entries[i])
                        marks.insert(mark + prefix(t, i) + key);
        }
    }
    bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }

private:
    static std::string prefix(const numbered_table_t& t, std::size_t i) { return t.table + std::to_string(i) + "_"; }
    static std::string none_mark(const numbered_table_t& t) { return std::string(t.table) + "_none."; }
    static std::string identity(const entry_t& e, const numbered_table_t& t)
    {
        auto it = e.find(t.id_key);
        return it == e.end() ? std::string() : it->second;
    }
    // Entries 0, 1, ... up to the first index with no key.
    static std::vector<entry_t> entries_of(const ZQConfig& cfg, const numbered_table_t& t)
    {
        std::map<unsigned, entry_t> found;
        for (const ConfigEntry& e : cfg.entries()) {
            numbered_key_t k;
            if (split_numbered(e.key, k) && k.table == &t)
                found[k.index][k.rest] = e.value;
        }
        std::vector<entry_t> out;
        for (unsigned i = 0; found.count(i); ++i)
            out.push_back(std::move(found[i]));
        return out;
    }
    // The user's entry in place of the receiver's of its identity (or
    // after the others); "none" takes the receiver's away.
    static void place(std::vector<entry_t>& entries, const numbered_table_t& t, const std::string& id, const entry_t& e)
    {
        bool placed = e.empty();
        for (auto it = entries.begin(); it != entries.end();) {
            if (identity(*it, t) != id) {
                ++it;
            } else if (!placed) {
                *it++ = e;
                placed = true;
            } else {
                it = entries.erase(it);  // the receiver's others of that identity
            }
        }
        if (!placed)
            entries.push_back(e);
    }
    // The table's keys as `entries` has them: a key kept keeps its place.
    static void rewrite(ZQConfig& cfg, const numbered_table_t& t, const std::vector<entry_t>& entries)
    {
        std::map<std::string, std::string> keys;
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (const auto& [key, value] : entries[i])
                keys[prefix(t, i) + key] = value;
        std::vector<std::string> stale;
        for (const ConfigEntry& e : cfg.entries()) {
            numbered_key_t k;
            if (split_numbered(e.key, k) && k.table == &t && !keys.count(e.key))
                stale.push_back(e.key);
        }
        for (const std::string& key : stale)
            cfg.remove(key);
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (const auto& [key, value] : entries[i])
                cfg.setText(prefix(t, i) + key, value);
    }
    void put(const numbered_table_t& t, const std::string& id, const entry_t& e)
    {
        const std::pair<std::string, std::string> at{t.table, id};
        if (values_.size() < max_entries || values_.count(at))
            values_[at] = e;
    }

    // (table, identity) -> the user's entry ("none": empty)
    std::map<std::pair<std::string, std::string>, entry_t> values_;
};

} // namespace devengine

#endif
