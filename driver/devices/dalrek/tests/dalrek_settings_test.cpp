// Settings save and load: what the receiver reported goes into the store,
// and a load replays it in the load order through the request handlers.

#include "device_fixture.h"
#include "settings_table.h"
#include "stored_words.h"

#include "devengine/keyed_settings.h"

#include <ZQConfig.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

using namespace dalrek_test;
using D = dalrek_device_t;

// A settings store in a temporary file.
struct store_t {
    std::string path;
    ZQConfig cfg;
    store_t() : path(make_path()), cfg(path) {}
    ~store_t() { std::remove(path.c_str()); }
    static std::string make_path()
    {
        std::string tmpl = ::testing::TempDir() + "dalrek_settings_XXXXXX";
        const int fd = mkstemp(tmpl.data());
        if (fd >= 0)
            close(fd);
        return tmpl;
    }
    bool has_key_starting(const std::string& p)
    {
        for (const auto& e : cfg.entries())
            if (e.key.compare(0, p.size(), p) == 0)
                return true;
        return false;
    }
};

// The types of the queued messages, in replay order.
std::vector<unsigned> queued_types(D& dev)
{
    std::vector<unsigned> types;
    auto& q = acc::settings_load_msgs(dev);
    while (auto m = q.take())
        types.push_back(m->type());
    return types;
}

struct settings_fixture : device_fixture {
    store_t store;
    void load()
    {
        dev.settings_load(store.cfg, out);
        out.clear_and_delete();
    }
};

// Every stored setting in turn: a key holding a word that is no value of its
// field sends nothing for the setting and is logged. The free texts take the
// word; the L1 fallback is always replayed off, and no 2D height is read for
// the automatic vertical mode.
TEST(DalrekStoredWords, AWordThatNamesNoValueDropsItsSettingAndIsLogged)
{
    driver_test::expect_unreadable_stored_words_dropped<D, dalrek_settings::save_order_t>(
        {"ant_name", "ant_serial", "base_name", "meas_use_0_name", "meas_use_1_name", "ntrip_host", "ntrip_mount_point", "ntrip_username", "use_l1_fallback",
         "height_2d"},
        {{static_cast<unsigned>(vorn::dalrek_meas_use_t::id), driver_test::two_measurements()}});
}

TEST_F(settings_fixture, NothingReportedSavesNothingAndLoadsOnlyL1FallbackOff)
{
    EXPECT_TRUE(dev.settings_save(store.cfg));
    EXPECT_TRUE(store.cfg.entries().empty());
    // the first message is replayed at once (not connected: no command, as
    // the receiver cannot take it), and the queue is empty
    connect();
    out.clear_and_delete();
    EXPECT_TRUE(dev.settings_load(store.cfg, out));
    EXPECT_TRUE(acc::settings_load_msgs(dev).empty());
    EXPECT_TRUE(has(commands(out), "[L1FALLBACK]OFF\r\n")) << commands(out).size();
}

TEST_F(settings_fixture, OutputsAreSavedByPositionAndLoadedAfterTheirPortsOff)
{
    for (auto port : {vorn::dalrek_com2, vorn::dalrek_bluetooth}) {
        vorn::dalrek_output_t o;
        o.port = port;
        acc::outputs(dev)[static_cast<unsigned>(port)] = o;
    }
    dev.settings_save(store.cfg);
    EXPECT_TRUE(store.has_key_starting("output0_"));
    EXPECT_TRUE(store.has_key_starting("output1_"));
    EXPECT_FALSE(store.has_key_starting("output2_"));

    D second(&ctl);
    acc::settings_load_msgs(second).clear();
    vorn::msg_list_t l;
    second.settings_load(store.cfg, l);  // the first (L1 fallback) is taken at once
    l.clear_and_delete();
    const std::vector<unsigned> want = {33, 32, 33, 32};
    EXPECT_EQ(queued_types(second), want);
}

TEST_F(settings_fixture, ACorrectionEnableWithoutItsAgeLoadsAlone)
{
    store.cfg.set("corr_enable_sbas", true);
    load();
    EXPECT_EQ(queued_types(dev), std::vector<unsigned>{16});
}

TEST_F(settings_fixture, GeneralSettingsKeepOnlyAcceptedRates)
{
    struct case_t {
        const char* stored;
        unsigned rate;
        bool found;
    };
    const case_t cases[] = {{nullptr, 1, false}, {"5", 5, true}, {"3", 1, true}, {"0", 1, true}, {"100", 100, true}};
    for (const auto& c : cases) {
        store_t s;
        if (c.stored)
            s.cfg.set("dalrek_monitor_data_rate", std::string(c.stored));
        D d(&ctl);
        acc::general_settings_dirty(d) = true;
        EXPECT_EQ(d.settings_load_general(s.cfg, ""), c.found) << (c.stored ? c.stored : "none");
        EXPECT_EQ(acc::monitor_rate(d), c.rate);
        EXPECT_EQ(acc::general_settings_dirty(d), !c.found);
    }
}

// The NTRIP password never reaches the plain settings file; a reload gives
// it back.
TEST_F(settings_fixture, TheNtripPasswordStaysOutOfThePlainFile)
{
    connect();
    feed(ascii("NTRIPCONFIG", "caster.example.net,2101,MP1,rover,pw-s3cret,ON,CLIENT,ETH,BASIC"));
    ASSERT_TRUE(acc::cache(dev).received(vorn::dalrek_type_t::ntrip_config));
    ASSERT_TRUE(dev.settings_save(store.cfg));
    ASSERT_TRUE(store.cfg.save());
    std::ifstream f(store.path);
    const std::string plain((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(plain.find("pw-s3cret"), std::string::npos);
    EXPECT_NE(plain.find("caster.example.net"), std::string::npos);

    ZQConfig again(store.path);
    ASSERT_TRUE(again.load());
    vorn::dalrek_ntrip_config_t loaded;
    ASSERT_TRUE(loaded.load_cfg(again, ""));
    EXPECT_EQ(loaded.password, "pw-s3cret");
    std::remove((store.path + ".secrets").c_str());
}

// While a job owns the port: settings wait for its end, one-off commands
// are refused, the query is taken at once.
TEST_F(device_fixture, RequestsWhileAJobOwnsThePort)
{
    connect();
    dev.set_update_active(true);
    vorn::dalrek_elev_mask_t mask;
    mask.mask = 12.0;
    EXPECT_TRUE(request_commands(dev, mask).empty());
    vorn::dalrek_restart_t restart;
    EXPECT_TRUE(request_commands(dev, restart).empty());
    vorn::dalrek_query_t q;
    q.requested = vorn::dalrek_type_t::fw_version;
    request_commands(dev, q);
    EXPECT_TRUE(acc::queries(dev).pending(D::row_version));
    // the job ends and the link comes back: the held mask goes out
    dev.set_update_active(false);
    out.clear_and_delete();
    connect();
    EXPECT_TRUE(has(commands(out), "[NAVELEVMASK]12.000000\r\n")) << commands(out).size();
}

} // namespace

// The replay of the stored settings never changes the link the driver talks
// through: the USB mode over USB, the Bluetooth adapter over Bluetooth, the
// Ethernet interface and the link's own virtual port over Ethernet, COM2's
// RS-232/RS-422 mode over COM2. Over another link each of them is replayed.
TEST(DalrekLinkReplay, SettingsThatChangeTheLinkAreNotReplayedOverIt)
{
    const auto usb_drive = [](ZQConfig& cfg) {
        vorn::dalrek_usb_mode_t m;
        m.mode = m.drive;
        m.set_cfg(cfg, "");
    };
    const auto bluetooth_off = [](ZQConfig& cfg) {
        vorn::dalrek_bluetooth_state_t m;
        m.on = false;
        m.set_cfg(cfg, "");
    };
    const auto manual_ethernet = [](ZQConfig& cfg) {
        vorn::dalrek_eth_config_t m;
        m.use_dhcp = false;
        m.config = {0xC0A80514u, 0xFFFFFF00u, 0xC0A80501u, 0x08080808u, 0x08080404u};
        m.set_cfg(cfg, "");
    };
    const auto eth1_off = [](ZQConfig& cfg) {
        vorn::dalrek_eth_vcom_t m;
        m.port = vorn::dalrek_eth1;
        m.enabled = false;
        m.remote_ip_addr = 0x0A000001u;
        m.remote_port = 2000;
        m.local_port = 2001;
        m.set_cfg(cfg, devengine::numbered("eth_vcom", 0));
    };
    const auto com2_rs422 = [](ZQConfig& cfg) {
        vorn::dalrek_serial_mode_t m;
        m.rs232 = false;
        m.set_cfg(cfg, "");
    };
    const link_setting_case_t cases[] = {
        {"USB1", usb_drive, "[USBMODE]DEVICE,MASSSTORAGE"},
        {"BT", bluetooth_off, "[BTSET]OFF"},
        {"ETH1", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH4", manual_ethernet, "[ETHCONFIG]MANUAL"},
        {"ETH1", eth1_off, "[ETHVCOM]OFF"},
        {"2", com2_rs422, "[SERIALMODE]RS422"},
    };
    for (const auto& c : cases)
        expect_link_setting_kept_off_its_link<D>(c);
}

TEST(DalrekLinkReplay, AUsersOutputsDuringTheReplayTakeThePlaceOfThePortsStoredOnes)
{
    expect_user_outputs_take_the_place_of_the_stored_ones<dalrek_device_t, vorn::dalrek_output_t,
                                                          vorn::dalrek_output_off_t>(vorn::dalrek_com1, vorn::dalrek_com2);
}

// The replies read by the family's own handlers (serial framing) and the
// datum: one that cannot be read is logged, and its row not asked for ever.
TEST(DalrekUnreadableReplies, AreLoggedAndTheirRowsBounded)
{
    const unreadable_reply_case_t cases[] = {
        {"DATUM", "USERDATUM", D::row_datum},  // a user datum without its ellipsoid
        {"PORT", "1,9600,8,1,MARK", D::row_port_com1},
        {"PORT", "3,9600,8,1,EVEN", -1},
    };
    for (const auto& c : cases)
        expect_unreadable_reply_logged_and_bounded<D>(c);
}
