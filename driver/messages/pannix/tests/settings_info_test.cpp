// The pannix (or torvel) settings binding and device information: the
// family's text forms and their fallbacks, the GGA scaling keys, a save and
// load through a settings file with the PIN in the side file, and the device
// type from the family's shared tables. Built against both sets.

#include "pannix_msg/device_info.h"
#include "pannix_msg/settings.h"

#include "msg_test_util.h"

#include <ZQConfig.h>
#include <vorn/str_consts.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#define TEST_STR_(x) #x
// The extra level expands the argument first, so TEST_STR(PNX_MSG_WORD) gives the family's word
// and not the macro's own name.
#define TEST_STR(x) TEST_STR_(x)

namespace {

using namespace vorn;
namespace P = vorn::pnx_msg;

std::string text_of(const ZQConfig& cfg, const std::string& key)
{
    std::string v;
    cfg.get(key, v);
    return v;
}

using devmsg_golden::contents;
using devmsg_golden::read_text;
using devmsg_golden::temp_dir_t;

TEST(PannixSettings, DifferentialModeTextsAndFallback)
{
    ZQConfig cfg;
    P::diff_mode_t saved;
    // Counting from 0, mode 5 is the sixth word of the table, "base_msm3". It has to be a base
    // mode, since base_output is part of the message contents only above the rover mode.
    saved.mode = P::diff_mode_t::mode_t(5);
    saved.site_id = 12;
    saved.base_output = PNX_N(port_t)::com3;
    saved.set_cfg(cfg, "");
    EXPECT_EQ(text_of(cfg, "diff_mode"), "base_msm3");
    EXPECT_EQ(text_of(cfg, "diff_base_output"), "COM3");
    P::diff_mode_t loaded;
    ASSERT_TRUE(loaded.load_cfg(cfg, ""));
    EXPECT_EQ(contents(loaded), contents(saved));

    // a misket mode names none of this family's: dropped, not read as the
    // rover mode the reader falls back to
    cfg.set("diff_mode", std::string("base_cmr"));
    EXPECT_FALSE(loaded.load_cfg(cfg, ""));
    // The first load made loaded equal to saved, so equality here shows that the refused load
    // changed none of the contents.
    EXPECT_EQ(contents(loaded), contents(saved));
    ASSERT_EQ(cfg.dropped().size(), 1u);
    EXPECT_EQ(cfg.dropped()[0].key, "diff_mode");
}

TEST(PannixSettings, PortTextsAndNoPort)
{
    struct case_t {
        unsigned value;
        std::string text;
    };
    // The rows sit at the edges of the port groups: COM is 0 to 3, USB 4 and 5, ETH 6 to 13, and
    // 14 is no_port, which has the fallback text instead of a word in the table.
    const case_t cases[] = {{0, "COM1"}, {3, "COM4"}, {5, "USB2"}, {6, "ETH1"}, {13, "ETH8"}, {14, Unknown_str}};
    for (const auto& c : cases) {
        std::ostringstream os;
        os << static_cast<P::port_t>(c.value);
        EXPECT_EQ(os.str(), c.text) << c.value;
        // Starting at com1 makes a read that sets nothing fail the comparison in the rows after
        // the first.
        P::port_t back = PNX_N(port_t)::com1;
        c.text >> back;
        EXPECT_EQ(static_cast<unsigned>(back), c.value) << c.text;
    }
    // Starting from com2 shows that an unknown port text overwrites the old value with no_port; it
    // does not leave the port as it was.
    P::port_t other = PNX_N(port_t)::com2;
    std::string("BLUETOOTH") >> other;   // a misket port
    EXPECT_EQ(other, PNX_N(port_t)::no_port);
}

TEST(PannixSettings, EnumerationTextsOfTheFamily)
{
    const auto text = [](auto v) {
        std::ostringstream os;
        os << v;
        return os.str();
    };
    using G = P::geoidal_model_t;
    using O = P::output_t;
    using GG = P::gga_mode_t;
    EXPECT_EQ(text(G::model_t(1)), "egm84");
    EXPECT_EQ(text(G::model_t(2)), "default");
    // The table has three words, for 0 to 2, so 7 is written as the fallback word.
    EXPECT_EQ(text(G::model_t(7)), "none");
    EXPECT_EQ(text(O::method_t(1)), "interval");
    // Only "off" and "interval" exist, so 2 is already past the end and falls back to "off".
    EXPECT_EQ(text(O::method_t(2)), "off");
    EXPECT_EQ(text(GG::high), "high");
    EXPECT_EQ(text(GG::corrections_scaling_t(0)), "unscaled");
    EXPECT_EQ(text(GG::corrections_scaling_t(1)), "scaled");
    // Seven modes, 0 to 6, have words; 9 is written as the rover word.
    EXPECT_EQ(text(P::diff_mode_t::mode_t(9)), "rover_rtcm");

    G::model_t model{};
    // Reading falls back too: a text that is not in the table gives value 0, which is "none" here
    // and "off" for the method below.
    std::string("ggm02") >> model;
    EXPECT_EQ(static_cast<unsigned>(model), 0u);
    O::method_t method{};
    std::string("change") >> method;
    EXPECT_EQ(static_cast<unsigned>(method), 0u);

    // A virtual-port mode the family lacks leaves the mode as it was.
    using V = P::ethernet_vcom_t;
    V::mode_t mode = V::mode_t(1);
    EXPECT_EQ(text(mode), "tcp_regular");
    EXPECT_EQ(text(V::mode_t(0)), "udp_restrict");
    std::string("tcp_keep_alive") >> mode;
    // The mode began at 1, so a reader that fell back to 0, as the table-driven ones above do,
    // would fail here.
    EXPECT_EQ(static_cast<unsigned>(mode), 1u);
    std::string("udp_restrict") >> mode;
    EXPECT_EQ(static_cast<unsigned>(mode), 0u);
}

TEST(PannixSettings, GgaModeScalingKeys)
{
    ZQConfig cfg;
    P::gga_mode_t saved;
    saved.mode = P::gga_mode_t::low;
    saved.quality = P::gga_mode_t::rtk;
    // Without a word of its own this value would be written as "scaled" and come back as 1.
    saved.scaling = P::gga_mode_t::super_scaled;
    saved.set_cfg(cfg, "p_");
    EXPECT_EQ(text_of(cfg, "p_gga_mode"), "low");
    EXPECT_EQ(text_of(cfg, "p_gga_quality"), "rtk");
    P::gga_mode_t loaded;
    ASSERT_TRUE(loaded.load_cfg(cfg, "p_"));
    EXPECT_EQ(loaded.scaling, P::gga_mode_t::super_scaled);   // the third scaling survives

    ZQConfig without_scaling;
    without_scaling.set("gga_mode", std::string("high"));
    // Set to something other than 0 first, so the check below shows that a missing scaling key
    // resets the field and does not keep the old value. The same goes for quality, still rtk from
    // the load above.
    loaded.scaling = P::gga_mode_t::scaled;
    ASSERT_TRUE(loaded.load_cfg(without_scaling, ""));
    EXPECT_EQ(loaded.scaling, P::gga_mode_t::unscaled);
    EXPECT_EQ(loaded.quality, P::gga_mode_t::unknown);

    ZQConfig without_mode;
    without_mode.set("gga_quality", std::string("rtk"));
    without_mode.set("gga_scaling", std::string("scaled"));
    P::gga_mode_t kept;
    kept.quality = P::gga_mode_t::diff_sps;
    kept.scaling = P::gga_mode_t::super_scaled;
    // The mode key is the required one. Without it the load fails before the quality and scaling
    // keys, though present, reach the fields; kept holds values that differ from the stored ones,
    // so a partial load would show.
    EXPECT_FALSE(kept.load_cfg(without_mode, ""));
    EXPECT_EQ(kept.quality, P::gga_mode_t::diff_sps);
    EXPECT_EQ(kept.scaling, P::gga_mode_t::super_scaled);

    P::gga_mode_t fresh;
    EXPECT_EQ(contents(fresh), (std::vector<std::uint8_t>{0, 0, 0}));   // reset: all three 0
}


TEST(PannixSettings, SavedToAFileLoadsBackWithThePinInTheSideFile)
{
    temp_dir_t dir;
    const std::string path = dir.file("device.cfg");
    P::bluetooth_pin_t pin;
    pin.pin = "4321";
    P::output_t output;
    output.port = PNX_N(port_t)::usb1;
    output.blocks.push_back({});
    // Method 1 is "interval", the method under which the interval below is part of the message
    // contents.
    output.blocks[0].method = P::output_t::method_t(1);
    output.blocks[0].msg = "NMEAGGA";
    output.blocks[0].interval = 0.5;
    P::ethernet_vcom_t vcom;
    vcom.port = PNX_N(port_t)::eth2;
    vcom.enabled = true;
    vcom.mode = P::ethernet_vcom_t::mode_t(1);
    vcom.remote_ip_addr = 0x0A000002;
    vcom.remote_port = 2101;
    {
        // This store ends with the block, and a new one reads the same path below, so the loaded
        // values come from the files and not from memory.
        ZQConfig cfg(path);
        pin.set_cfg(cfg, "");
        // The prefix goes in front of each key and keeps messages apart in one store: "output0_"
        // and "block_0_method" make the key checked at the end.
        output.set_cfg(cfg, "output0_");
        vcom.set_cfg(cfg, "vcom0_");
        ASSERT_TRUE(cfg.save());
    }
    const std::string plain = read_text(path);
    // Neither the PIN nor its key name may appear in the settings file itself.
    EXPECT_EQ(plain.find("4321"), std::string::npos);
    EXPECT_EQ(plain.find("bluetooth_pin"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((path + ".secrets").c_str(), &st), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777u, 0600u);

    ZQConfig cfg(path);
    ASSERT_TRUE(cfg.load());
    P::bluetooth_pin_t pin2;
    P::output_t output2;
    P::ethernet_vcom_t vcom2;
    // The settings file was shown above to lack the PIN, so a successful load here proves that the
    // side file was read as well.
    ASSERT_TRUE(pin2.load_cfg(cfg, ""));
    ASSERT_TRUE(output2.load_cfg(cfg, "output0_"));
    ASSERT_TRUE(vcom2.load_cfg(cfg, "vcom0_"));
    EXPECT_EQ(pin2.pin, "4321");
    EXPECT_EQ(contents(output2), contents(output));
    EXPECT_EQ(contents(vcom2), contents(vcom));
    EXPECT_EQ(text_of(cfg, "output0_block_0_method"), "interval");
}

TEST(PannixDeviceInfo, DescribesTheFamilyFromItsSharedTables)
{
    const PNX_DEVICE_INFO& info = PNX_DEVICE_INFO::instance();
    EXPECT_EQ(&info, &PNX_DEVICE_INFO::instance());
    const std::string word = TEST_STR(PNX_MSG_WORD);
    // The checks below treat any word other than "pannix" as torvel, so a third word has to stop
    // the test here.
    ASSERT_TRUE(word == "pannix" || word == "torvel");
    EXPECT_EQ(info.type, word);
    EXPECT_EQ(info.name, word == "pannix" ? "Pannix" : "Torvel");
    const std::vector<std::string> modes = {"--",     "None",   "DGPS",   "SBAS",   "W1-SF1", "LEO",   "W1-SF2",
                                            "W2-SF2", "W3-SF1", "W3-SF2", "W3-SF3", "RTK-X",  "RTK-F", "RTK-I"};
    EXPECT_EQ(info.nav_modes, modes);
    // The two sets differ in a single bit, 0x200, which is set for torvel.
    EXPECT_EQ(info.capabilities, word == "pannix" ? 0xBF0BE : 0xBF2BE);
    EXPECT_EQ(info.default_baud, 115200u);
    EXPECT_EQ(info.baud_rates.size(), 9u);
    EXPECT_EQ(info.parities.size(), 3u);
    EXPECT_EQ(info.stop_bits.size(), 2u);
}

// One alarm table for both halves: the navigation and port-load numbers are
// misket's, the firmware-update alarm is 11 and the Iridium alarm 12.
TEST(PannixDeviceInfo, AlarmTableByNumber)
{
    const PNX_DEVICE_INFO& info = PNX_DEVICE_INFO::instance();
    struct row_t {
        unsigned number;
        bool flag;
        const char* text;
    };
    // Port-load alarms follow the COM number: COM1 is 13 and COM4 is 16, the last entry of the
    // table.
    const row_t rows[] = {
        {0, false, "Nav init - too few measurements"},
        {8, false, "Nav failure - requested mode unavailable"},
        {11, true, "Firmware update mode"},
        {12, true, "No Iridium antenna connection - IMEI missing"},
        {13, false, "Check output message port COM1 - high usage"},
        {16, false, "Check output message port COM4 - high usage"},
    };
    // This must stop the test on a mismatch, because the loop indexes the table by alarm number,
    // up to 16.
    ASSERT_EQ(info.alarms.size(), 17u);
    for (const auto& r : rows) {
        EXPECT_EQ(info.alarms[r.number].text, r.text) << r.number;
        EXPECT_EQ(info.alarms[r.number].flag, r.flag) << r.number;
    }
    EXPECT_EQ(PNX_FAMILY_DATA::alarm_iridium_imei_missing, 12u);
    EXPECT_EQ(PNX_FAMILY_DATA::alarm_com1_load, 13u);
    // The same index is used in misket's table, so this fails if the two families' numbering
    // drifts apart.
    EXPECT_EQ(std::string(misket_family::alarms[13].text), info.alarms[13].text);
}

TEST(PannixDeviceInfo, VersionNumbers)
{
    std::vector<unsigned> n;
    EXPECT_TRUE(PNX_N(parse_version_string)("NAV 2.1.15b3", n));
    // The word in front is skipped and the letter b only separates, so the 3 after it becomes a
    // fourth number.
    EXPECT_EQ(n, (std::vector<unsigned>{2, 1, 15, 3}));
    std::vector<unsigned> none;
    // A text without any number is reported as a failure.
    EXPECT_FALSE(PNX_N(parse_version_string)("NAV", none));
}

} // namespace
