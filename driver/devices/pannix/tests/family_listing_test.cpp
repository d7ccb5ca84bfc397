// The profile listing the receiver sends for a dump, the commands it
// refuses, the almanacs of Galileo, BeiDou and SBAS, and the reset of the
// settings the receiver reported (both families: built once for each).

#include "family_test.h"

#include "vorn/almanac.h"

#include <ZQConfig.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using namespace family_test;

std::string temp_path(const char* stem)
{
    std::string tmpl = ::testing::TempDir() + stem + "_XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd >= 0)
        close(fd);
    return tmpl;
}

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<const FAM_MSG(profile_dump) *> dump_replies(const vorn::msg_list_t& out)
{
    return of<FAM_MSG(profile_dump)>(out, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(T::profile_dump));
}

bool has_elevation_mask(const vorn::msg_list_t& out)
{
    return !of<vorn::msg_t>(out, vorn::msg_t::CATEGORY_DEVICE, static_cast<unsigned>(T::elevation_mask)).empty();
}

// A dump asked for by the application: the listing of all profiles between
// PROFILE_BEGIN and PROFILE_END goes to the file as the receiver sent it,
// none of it taken as a reply; the end closes the file and tells the
// application. Frames after the end are replies again.
TEST_F(fixture, ProfileListingFillsTheDumpUntilItsEnd)
{
    const std::string path = temp_path("family_listing");
    connect();
    FAM_MSG(profile_dump) d;
    d.path = path;
    request(d);
    ASSERT_TRUE(acc::profile_dump(dev).file_open());
    out.clear_and_delete();
    feed(ascii_frame("PROFILE_BEGIN", ""));
    feed(ascii_frame("NAVELEVMASK", "10.0"));
    feed(ascii_frame("DATUM", "WGS84"));
    EXPECT_FALSE(has_elevation_mask(out));
    EXPECT_TRUE(dump_replies(out).empty());
    feed(ascii_frame("PROFILE_END", ""));
    const auto replies = dump_replies(out);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0]->ok);
    EXPECT_EQ(replies[0]->path, path);
    EXPECT_EQ(replies[0]->message, "Profile dump finished");
    EXPECT_FALSE(acc::profile_dump(dev).file_open());
    EXPECT_EQ(file_text(path), "[NAVELEVMASK]10.0\r\n[DATUM]WGS84\r\n");
    out.clear_and_delete();
    feed(ascii_frame("NAVELEVMASK", "10.0"));
    EXPECT_TRUE(has_elevation_mask(out));
    std::remove(path.c_str());
}

// The listing of one named profile is not the dump: nothing of it reaches
// the file, the dump stays open for the listing of all; an end with no
// listing running changes nothing, and the frames after it are replies.
TEST_F(fixture, ListingOfOneProfileOrAStrayEndLeavesTheDumpAlone)
{
    const std::string path = temp_path("family_listing");
    connect();
    FAM_MSG(profile_dump) d;
    d.path = path;
    request(d);
    out.clear_and_delete();
    feed(ascii_frame("PROFILE_BEGIN", "ROVER"));
    feed(ascii_frame("NAVELEVMASK", "10.0"));
    feed(ascii_frame("PROFILE_END", ""));
    EXPECT_FALSE(has_elevation_mask(out));
    EXPECT_TRUE(dump_replies(out).empty());
    EXPECT_TRUE(acc::profile_dump(dev).file_open());
    feed(ascii_frame("PROFILE_END", ""));
    EXPECT_TRUE(dump_replies(out).empty());
    EXPECT_TRUE(acc::profile_dump(dev).file_open());
    feed(ascii_frame("NAVELEVMASK", "10.0"));
    EXPECT_TRUE(has_elevation_mask(out));
    EXPECT_EQ(file_text(path), "");
    std::remove(path.c_str());
}

// A refused command (the receiver's "??" frame naming it) is logged with its
// name, once a minute per command; its query stays pending. A refusal that
// names no command is not logged.
TEST_F(fixture, RefusedCommandsAreLoggedOnceAMinute)
{
    connect();
    dev.add_query(row_nav_elev_mask);
    ctl.lines.clear();
    const auto logged = [this](const std::string& text) {
        unsigned n = 0;
        for (const auto& l : ctl.lines)
            n += l.second.find(text) != std::string::npos ? 1 : 0;
        return n;
    };
    feed(ascii_frame("??", "NAVELEVMASK,bad value"));
    feed(ascii_frame("??", "NAVELEVMASK,bad value"));
    feed(ascii_frame("??", "DATUM,bad value"));
    EXPECT_EQ(logged("receiver refused NAVELEVMASK"), 1u);
    EXPECT_EQ(logged("receiver refused DATUM"), 1u);
    EXPECT_TRUE(acc::queries(dev).pending(row_nav_elev_mask));
    ctl.lines.clear();
    feed(ascii_frame("??", ""));
    EXPECT_EQ(logged("receiver refused"), 0u);
}

// A controller with the server's almanac managers of the three.
struct alm_controller_t : controller_t {
    vorn::alm_mgr_galileo_t galileo;
    vorn::alm_mgr_beidou_t beidou;
    vorn::alm_mgr_sbas_t sbas;
    vorn::alm_mgr_galileo_t* alm_mgr_galileo() override { return &galileo; }
    vorn::alm_mgr_beidou_t* alm_mgr_beidou() override { return &beidou; }
    vorn::alm_mgr_sbas_t* alm_mgr_sbas() override { return &sbas; }
};

using simple_alm_msg_t = vorn::almanac_msg_t<vorn::alm_data_simple_t>;

std::vector<const simple_alm_msg_t*> almanac_msgs(const vorn::msg_list_t& out)
{
    return of<simple_alm_msg_t>(out, vorn::msg_t::CATEGORY_EVENT, simple_alm_msg_t::TYPE);
}

// ALM1B of SBAS: each whole record's satellite, healthy when its health
// bits are clear, goes to the SBAS manager, which publishes them once; a
// record cut short and a frame with no records give nothing. Galileo and
// BeiDou almanacs are not decoded: their frames reach their own managers
// and give no satellite, whatever their bytes hold.
TEST(FamilyAlmanacs, Alm1bOfGalileoBeidouAndSbasReachTheirManagers)
{
    alm_controller_t ctl;
    D dev(&ctl);
    vorn::msg_list_t out;
    auto feed = [&](const bytes& b) {
        EXPECT_EQ(dev.decode(1000.0, static_cast<unsigned>(b.size()), b.data(), out), b.size());
    };
    dev.init(out);
    feed(ascii_frame("PING", "USB1"));
    out.clear_and_delete();

    // SBAS (2): three records announced, two whole ones sent
    bytes sbas = {2, 3};
    for (const auto& [id, health] : {std::pair<int, int>{120, 0}, {133, 0x02}}) {
        bytes r(22, 0);
        r[0] = static_cast<unsigned char>(id);
        r[1] = static_cast<unsigned char>(health);
        sbas.insert(sbas.end(), r.begin(), r.end());
    }
    sbas.insert(sbas.end(), 10, 0x7F);   // the third, cut short
    feed(fixtures::bin_frame("ALM1B", sbas));
    ASSERT_EQ(ctl.sbas.entries().size(), 2u);
    EXPECT_TRUE(ctl.sbas.find(120)->healthy);
    EXPECT_FALSE(ctl.sbas.find(133)->healthy);
    auto msgs = almanac_msgs(out);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0]->constellation, vorn::ALM_SBAS);
    EXPECT_EQ(msgs[0]->entries.size(), 2u);
    out.clear_and_delete();
    feed(fixtures::bin_frame("ALM1B", sbas));   // nothing new
    EXPECT_TRUE(almanac_msgs(out).empty());
    feed(fixtures::bin_frame("ALM1B", {2}));    // no records
    EXPECT_TRUE(almanac_msgs(out).empty());

    // Galileo (1) and BeiDou (4): bytes that would read as SBAS records
    for (const unsigned char c : {1, 4}) {
        bytes alm(700, 0);
        alm[0] = c;
        alm[1] = 2;
        alm[2] = 121;
        out.clear_and_delete();
        feed(fixtures::bin_frame("ALM1B", alm));
        EXPECT_TRUE(almanac_msgs(out).empty()) << int(c);
    }
    EXPECT_TRUE(ctl.galileo.entries().empty());
    EXPECT_TRUE(ctl.beidou.entries().empty());
    EXPECT_EQ(ctl.sbas.entries().size(), 2u);
    EXPECT_EQ(ctl.sbas.find(121), nullptr);
    out.clear_and_delete();
}

// After settings_reset a save holds nothing the receiver reported before;
// what it reports afterwards is saved again.
TEST_F(fixture, ResetSettingsAreNotSaved)
{
    const std::string path = temp_path("family_reset");
    connect();
    feed(ascii_frame("NAVELEVMASK", "12.5"));
    const auto saved = [&] {
        std::remove(path.c_str());
        ZQConfig cfg(path);
        EXPECT_TRUE(dev.settings_save(cfg));
        return cfg.entries().size();
    };
    EXPECT_GT(saved(), 0u);
    dev.settings_reset();
    EXPECT_EQ(saved(), 0u);
    feed(ascii_frame("NAVELEVMASK", "10.0"));
    EXPECT_GT(saved(), 0u);
    std::remove(path.c_str());
}

} // namespace

namespace {

// What the device answers when asked for the receiver's serial number and
// firmware version.
TEST_F(fixture, SerialNumberAndFirmwareVersionAnswers)
{
    connect();
    expect_identity_answers(*this);
}

} // namespace
