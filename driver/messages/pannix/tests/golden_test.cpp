// Every message of the set against its golden byte file (the shared checks
// of golden_checks.h), and every settings-bearing message saved and loaded
// back from the values of its golden cases. Built against both sets, which
// read the same files.

#include "golden_checks.h"

#include "pannix_msg/settings.h"

#include <ZQConfig.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>

namespace {

devmsg_golden::golden_set_t pnx_set()
{
    devmsg_golden::golden_set_t set{PNX_GOLDEN_DIR, &vorn::PNX_N(make_msg), {}};
#define PNX_GOLDEN_ADD(name, id) devmsg_golden::add<vorn::pnx_msg::name##_t>(set, #name);
    PANNIX_DEVICE_MESSAGES(PNX_GOLDEN_ADD)
#undef PNX_GOLDEN_ADD
    return set;
}

DEVMSG_GOLDEN_TESTS(PannixGolden, pnx_set())

// Golden cases whose values the store does not keep as they are: a value
// outside its enumeration is stored as the fallback text, a user datum keeps
// only its choice, and an empty constellation list does not load.
const std::set<std::string> not_kept = {"ant_align/unknown_mode", "datum/user", "meas_use/empty"};

// What the round trip does with one settings-bearing message class; the
// checks themselves are written once, in check_settings_round_trip.
struct settings_class_t {
    unsigned id;
    // Decodes the saved message from `dec` and saves it into cfg under
    // "p_"; gives the message the load starts from.
    std::unique_ptr<vorn::msg_t> (*save)(vorn::msg_decoder_t& dec, ZQConfig& cfg);
    bool (*load)(vorn::msg_t& m, ZQConfig& cfg);
    // A store without a file keeps no secret (the PIN: settings_info_test).
    bool skip_load;
};

template <class M>
settings_class_t settings_class()
{
    const auto save = [](vorn::msg_decoder_t& dec, ZQConfig& cfg) -> std::unique_ptr<vorn::msg_t> {
        M saved(dec);
        saved.set_cfg(cfg, "p_");
        auto loaded = std::make_unique<M>();
        // Per-port messages take their port from the prefix, as the driver does.
        using P = vorn::pnx_msg::family_t;
        if constexpr (std::is_same_v<M, devmsg::serial_port_config_msg<P>>
                      || std::is_same_v<M, devmsg::serial_rs232_mode_msg<P>>)
            loaded->port = saved.port;
        return loaded;
    };
    const auto load = [](vorn::msg_t& m, ZQConfig& cfg) { return static_cast<M&>(m).load_cfg(cfg, "p_"); };
    return {static_cast<unsigned>(M::id), save, load, std::is_same_v<M, vorn::pnx_msg::bluetooth_pin_t>};
}

// The values of every other golden case of a settings-bearing message
// survive a save and a load.
void check_settings_round_trip(const devmsg_golden::golden_set_t& set, const settings_class_t& cls, const char* name)
{
    const auto files = read_golden_dir(set.dir);
    const unsigned id = cls.id;
    ASSERT_TRUE(files.count(id)) << name;
    for (const auto& c : files.at(id).cases) {
        if (c.name == "cut" || not_kept.count(std::string(name) + "/" + c.name))
            continue;
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, c.bytes.data(), c.bytes.size());
        ZQConfig cfg;
        const std::unique_ptr<vorn::msg_t> fresh = cls.save(dec, cfg);
        if (cls.skip_load)
            continue;
        vorn::msg_t& loaded = *fresh;
        EXPECT_TRUE(cls.load(loaded, cfg)) << name << "/" << c.name;
        EXPECT_EQ(devmsg_golden::sent_contents(loaded), c.bytes) << name << "/" << c.name;
    }
}

TEST(PannixGolden, SettingsOfEveryCaseSurviveSaveAndLoad)
{
    const auto set = pnx_set();
#define PNX_ROUND_TRIP(name) check_settings_round_trip(set, settings_class<vorn::pnx_msg::name##_t>(), #name);
    PNX_SETTINGS_FOR_EACH(PNX_ROUND_TRIP)
#undef PNX_ROUND_TRIP
}

} // namespace
