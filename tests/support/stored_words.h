// Stored values that do not read, for every setting of a family's settings
// table: each key of a setting's store entries in turn holds a word that
// names no value of any kind. The device's load queues nothing for that
// setting, notes the key and logs it. The keys a load takes whatever they
// hold are listed by the family, and must load: free texts (a name, a
// host), and keys it does not read (with the message's defaults: a height
// for a mode that uses none). A setting whose default does not load (a list
// that needs an element) is given entries of its own, `seeds` by its type.

#ifndef HOBRAK_TEST_STORED_WORDS_H
#define HOBRAK_TEST_STORED_WORDS_H

#include "driver_fixture.h"

#include "devengine/replay_queue.h"
#include "devengine/settings_table.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace driver_test {

constexpr const char* word_of_nothing = "no-such-word";

// A settings store in a file of its own, so that secrets have their side file.
struct stored_words_file_t {
    std::string path;
    stored_words_file_t()
    {
        std::string tmpl = ::testing::TempDir() + "stored_words_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        if (fd >= 0)
            close(fd);
        path = tmpl;
    }
    ~stored_words_file_t()
    {
        std::remove(path.c_str());
        std::remove((path + ".secrets").c_str());
    }
};

// How many messages of `type` the device's load of `cfg` queues.
template <class Device>
unsigned queued_of_type(Device& dev, ZQConfig& cfg, unsigned type)
{
    devengine::replay_queue_t<vorn::msg_t> q;
    acc::collect_stored_settings(dev, cfg, q);
    unsigned n = 0;
    while (auto m = q.take())
        n += m->type() == type ? 1 : 0;
    return n;
}

using stored_seeds_t = std::map<unsigned, std::vector<ConfigEntry>>;

template <class Device, class S>
void expect_words_dropped_for(const std::set<std::string>& taken_keys, const stored_seeds_t& seeds,
                              std::set<std::string>& taken_seen)
{
    if constexpr (devengine::settings_detail::stored<S>::value) {
        using M = typename S::msg_t;
        const unsigned type = static_cast<unsigned>(M::id);
        stored_words_file_t file;
        ZQConfig full(file.path);
        M().set_cfg(full, S::store_prefix);
        if (auto seed = seeds.find(type); seed != seeds.end())
            for (const ConfigEntry& e : seed->second)
                full.setText(e.key, e.value);
        const std::vector<ConfigEntry> entries = full.entries();
        // a setting that goes back only when the user set it is marked so
        if constexpr (devengine::settings_detail::replayed<S>::value == devengine::replay_t::when_user_set)
            for (const ConfigEntry& e : entries)
                full.setText(devengine::user_settings_t::mark_prefix() + e.key, "true");
        controller_t ctl;
        Device dev(&ctl);
        ASSERT_EQ(queued_of_type(dev, full, type), 1u) << "message " << type << " from its own default";
        for (const ConfigEntry& e : entries) {
            SCOPED_TRACE("message " + std::to_string(type) + ", key " + e.key);
            ZQConfig bad = full;
            bad.setText(e.key, word_of_nothing);
            const bool taken = taken_keys.count(e.key) != 0;
            if (taken)
                taken_seen.insert(e.key);
            EXPECT_EQ(queued_of_type(dev, bad, type), taken ? 1u : 0u);
            bool noted = false;
            for (const ConfigEntry& d : bad.dropped())
                noted = noted || (d.key == e.key && d.value == word_of_nothing);
            EXPECT_EQ(noted, !taken);
            if (taken)
                continue;
            controller_t log_ctl;
            Device logging(&log_ctl);
            vorn::msg_list_t out;
            logging.settings_load(bad, out);
            out.clear_and_delete();
            const std::string line = "stored setting " + e.key + " dropped: \"" + word_of_nothing + "\"";
            bool logged = false;
            for (const auto& l : log_ctl.lines)
                logged = logged || l.second.find(line) != std::string::npos;
            EXPECT_TRUE(logged);
        }
    }
}

template <class Device, class... S>
void expect_words_dropped(devengine::settings_table_t<S...>*, const std::set<std::string>& taken_keys,
                          const stored_seeds_t& seeds)
{
    std::set<std::string> taken_seen;
    (expect_words_dropped_for<Device, S>(taken_keys, seeds, taken_seen), ...);
    // every key listed is one of the table's
    EXPECT_EQ(taken_seen, taken_keys);
}

// Every stored setting of Table on Device.
template <class Device, class Table>
void expect_unreadable_stored_words_dropped(const std::set<std::string>& taken_keys, const stored_seeds_t& seeds)
{
    expect_words_dropped<Device>(static_cast<Table*>(nullptr), taken_keys, seeds);
}

// The measurement use of two signals, one on and one off: a list the load
// needs an element of.
inline std::vector<ConfigEntry> two_measurements()
{
    return {{"meas_use_0_name", "GPS"}, {"meas_use_0_on", "true"}, {"meas_use_1_name", "GLONASS"},
            {"meas_use_1_on", "false"}};
}

} // namespace driver_test

#endif
