#ifndef DEVENGINE_USER_SETTINGS_H
#define DEVENGINE_USER_SETTINGS_H

// The values the user set: requests of the application that the receiver
// accepted, kept apart from what the driver only read back from the
// receiver. The settings store keeps them whatever the receiver answers
// later (a receiver that restarted with its own values answers the
// driver's queries with those before the driver notices the restart, and
// the replay that follows a relink must still send the user's values).
//
// In the store, each key K whose value the user set is marked by a key
// "user_set." K (value "true") beside it. A store without marks (an older
// file) holds nothing the user set; its keys load as they always did. A
// new request of the user replaces the value it writes. The numbered
// tables' entries are the user's whole, by what they name (user_entries.h).

#include "devengine/user_entries.h"

#include <ZQConfig.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace devengine {

class user_settings_t {
public:
    // At most this many keys are kept (no store of a driver has as many).
    static constexpr std::size_t max_keys = 4096;
    static const std::string& mark_prefix()
    {
        static const std::string prefix = "user_set.";
        return prefix;
    }

    // The keys and values `written` holds become the user's (a mark is
    // never a value).
    void take(const ZQConfig& written)
    {
        const std::string& mark = mark_prefix();
        numbered_key_t numbered;
        for (const ConfigEntry& e : written.entries())
            if (e.key.compare(0, mark.size(), mark) != 0 && !split_numbered(e.key, numbered)
                && (values_.size() < max_keys || values_.count(e.key)))
                values_[e.key] = e.value;
    }
    // The keys `after` holds that `before` lacks or holds with another
    // value become the user's (a save before and after the driver took the
    // user's value: what that value writes); a key of the user's that
    // `after` no longer holds (a shorter list) is no longer the user's.
    void take_changed(const ZQConfig& before, const ZQConfig& after)
    {
        ZQConfig changed;
        for (const ConfigEntry& e : after.entries()) {
            const std::string* was = before.findText(e.key);
            if (!was || *was != e.value)
                changed.setText(e.key, e.value);
        }
        take(changed);
        for (const ConfigEntry& e : before.entries())
            if (!after.has(e.key))
                values_.erase(e.key);
        entries_.take_changed(before, after);
    }
    // The values a store marks as the user's join those held (a store the
    // user loads brings its marks along).
    void load(const ZQConfig& cfg)
    {
        const std::string& mark = mark_prefix();
        for (const ConfigEntry& e : cfg.entries()) {
            if (e.key.compare(0, mark.size(), mark) != 0)
                continue;
            const std::string key = e.key.substr(mark.size());
            numbered_key_t numbered;
            if (split_numbered(key, numbered) || key.compare(0, mark.size(), mark) == 0)
                continue;
            if (const std::string* value = cfg.findText(key))
                if (values_.size() < max_keys || values_.count(key))
                    values_[key] = *value;
        }
        entries_.load(cfg, mark);
    }
    // Writes the user's values over what `cfg` holds, each with its mark;
    // a mark of a key that is no longer the user's goes.
    void overlay(ZQConfig& cfg) const
    {
        const std::string& mark = mark_prefix();
        std::set<std::string> marks;
        for (const auto& [key, value] : values_) {
            cfg.setText(key, value);
            marks.insert(mark + key);
        }
        entries_.overlay(cfg, mark, marks);
        std::vector<std::string> stale;
        for (const ConfigEntry& e : cfg.entries())
            if (e.key.compare(0, mark.size(), mark) == 0 && !marks.count(e.key))
                stale.push_back(e.key);
        for (const std::string& key : stale)
            cfg.remove(key);
        for (const std::string& key : marks)
            cfg.setText(key, "true");
    }
    // The user's single keys `reported` (what the receiver reported, with
    // nothing of the user's written over it) holds with another value.
    std::vector<std::string> differing(const ZQConfig& reported) const
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_)
            if (const std::string* now = reported.findText(key); now && *now != value)
                keys.push_back(key);
        return keys;
    }
    bool empty() const { return values_.empty() && entries_.empty(); }
    void clear()
    {
        values_.clear();
        entries_.clear();
    }

    // Whether the store marks any key the message writes under `prefix`
    // as the user's.
    template <class Msg>
    static bool marked(const ZQConfig& cfg, const Msg& m, const std::string& prefix)
    {
        ZQConfig written;
        m.set_cfg(written, prefix);
        for (const ConfigEntry& e : written.entries())
            if (cfg.has(mark_prefix() + e.key))
                return true;
        return false;
    }

private:
    std::map<std::string, std::string> values_;
    user_entries_t entries_;
};

} // namespace devengine

#endif
