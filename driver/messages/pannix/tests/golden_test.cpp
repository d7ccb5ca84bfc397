// Every message of the set against its golden byte file (the shared checks
// of golden_checks.h), and every settings-bearing message saved and loaded
// back from the values of its golden cases. Built against both sets, which
// read the same files.

#include "golden_checks.h"

#include "pannix_msg/settings.h"

#include <ZQConfig.h>

#include <set>
#include <string>
#include <type_traits>

namespace {

devmsg_golden::golden_set_t pnx_set()
{
    devmsg_golden::golden_set_t set{PNX_GOLDEN_DIR, &vorn::PNX_N(make_msg), {}};
#define PNX_GOLDEN_ADD(name, id) devmsg_golden::add<vorn::pnx_msg::name##_t>(set, #name);
    PNX_MSG_LIST(PNX_GOLDEN_ADD)
#undef PNX_GOLDEN_ADD
    return set;
}

DEVMSG_GOLDEN_TESTS(PannixGolden, pnx_set())

// Golden cases whose values the store does not keep as they are: a value
// outside its enumeration is stored as the fallback text, a user datum keeps
// only its choice, and an empty constellation list does not load.
const std::set<std::string> not_kept = {"ant_align/unknown_mode", "datum/user", "meas_use/empty"};

// The values of every other golden case of a settings-bearing message
// survive a save and a load.
template <class M>
void check_settings_round_trip(const devmsg_golden::golden_set_t& set, const char* name)
{
    const auto files = read_golden_dir(set.dir);
    const unsigned id = static_cast<unsigned>(M::id);
    ASSERT_TRUE(files.count(id)) << name;
    for (const auto& c : files.at(id).cases) {
        if (c.name == "cut" || not_kept.count(std::string(name) + "/" + c.name))
            continue;
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, c.bytes.data(), c.bytes.size());
        M saved(dec);
        ZQConfig cfg;
        saved.set_cfg(cfg, "p_");
        M loaded;
        // Per-port messages take their port from the prefix, as the driver does.
        using P = vorn::pnx_msg::family_t;
        if constexpr (std::is_same_v<M, devmsg::serial_port_config_msg<P>>
                      || std::is_same_v<M, devmsg::serial_rs232_mode_msg<P>>)
            loaded.port = saved.port;
        if (std::is_same_v<M, vorn::pnx_msg::bluetooth_pin_t>)
            continue;   // a store without a file keeps no secret (the PIN: settings_info_test)
        EXPECT_TRUE(loaded.load_cfg(cfg, "p_")) << name << "/" << c.name;
        EXPECT_EQ(devmsg_golden::sent_contents(loaded), c.bytes) << name << "/" << c.name;
    }
}

TEST(PannixGolden, SettingsOfEveryCaseSurviveSaveAndLoad)
{
    const auto set = pnx_set();
#define PNX_ROUND_TRIP(name) check_settings_round_trip<vorn::pnx_msg::name##_t>(set, #name);
    PNX_SETTINGS_FOR_EACH(PNX_ROUND_TRIP)
#undef PNX_ROUND_TRIP
}

} // namespace
