// The device-message engine through a message set of its own (fake_set.h):
// one field description gives both wire directions, with its condition,
// bounded text, lists and flags; one settings description gives save and
// load, with text tables, optional keys, port numbers, PRNs, blocks and
// secrets kept out of the plain store.

#include "fake_set.h"

#include "devmsg/secret_store.h"
#include "kill_during_save.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fake_set::level_t;
using fake_set::station_t;

std::vector<std::uint8_t> encode(const vorn::msg_t& m)
{
    vorn::msg_encoder_t enc;
    enc.encodeMsg(m);
    return enc.take();
}

template <class M>
M decode(const std::vector<std::uint8_t>& b)
{
    vorn::msg_decoder_t dec(b.data(), b.size());
    M m(dec);
    EXPECT_TRUE(dec.at_end());
    return m;
}

station_t sample(station_t::kind_t kind)
{
    station_t s;
    s.name = "North mast";
    s.kind = kind;
    s.port = 2101;
    s.height = 12.5;
    s.ids = {120, 124};
    s.blocks = {{"L1", true}, {"L2", false}};
    s.first = false;
    s.second = true;
    s.pin = "1234";
    return s;
}

TEST(DevmsgWire, OneDescriptionWritesAndReadsEveryField)
{
    for (auto kind : {station_t::local, station_t::remote}) {
        const station_t s = sample(kind);
        const station_t r = decode<station_t>(encode(s));
        EXPECT_EQ(r.name, s.name);
        EXPECT_EQ(r.kind, kind);
        // the port travels only for a remote station
        EXPECT_EQ(r.port, kind == station_t::remote ? 2101 : 0);
        EXPECT_EQ(r.height, s.height);
        EXPECT_EQ(r.ids, s.ids);
        EXPECT_EQ(r.blocks, s.blocks);
        EXPECT_FALSE(r.first);
        EXPECT_TRUE(r.second);
        EXPECT_EQ(r.pin, s.pin);
    }
    EXPECT_EQ(encode(sample(station_t::remote)).size(), encode(sample(station_t::local)).size() + 2);

    level_t l;
    EXPECT_EQ(l.mode, level_t::medium);  // the reset value
    l.mode = level_t::high;
    EXPECT_EQ(decode<level_t>(encode(l)).mode, level_t::high);
    EXPECT_EQ(l.type(), static_cast<unsigned>(fake_set::type_t::level));
}

TEST(DevmsgWire, BoundsOfTextsAndListsAndTruncatedInput)
{
    station_t s = sample(station_t::local);
    // 79 bytes and a two-byte character: cut before the character
    s.name = std::string(79, 'a') + "\xc3\xa9";
    s.ids = {1, 2, 3, 4, 5};  // the writer sends three at most
    const auto bytes = encode(s);
    const station_t r = decode<station_t>(bytes);
    EXPECT_EQ(r.name, std::string(79, 'a'));
    EXPECT_EQ(r.ids, (std::vector<unsigned char>{1, 2, 3}));

    // every cut of the message is an error, never a read past its end
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        EXPECT_ANY_THROW({
            vorn::msg_decoder_t dec(part.data(), part.size());
            station_t m(dec);
        }) << n;
    }
}

struct temp_dir_t {
    std::string path;
    temp_dir_t()
    {
        std::string tmpl = ::testing::TempDir() + "devmsg_test_XXXXXX";
        path = ::mkdtemp(tmpl.data());
    }
    ~temp_dir_t() { std::system(("rm -rf '" + path + "'").c_str()); }
};

std::vector<std::string> keys_of(const ZQConfig& cfg)
{
    std::vector<std::string> k;
    for (const auto& e : cfg.entries())
        k.push_back(e.key);
    return k;
}

TEST(DevmsgSettings, SaveAndLoadFollowOneDescription)
{
    temp_dir_t dir;
    ZQConfig cfg;
    cfg.setPath(dir.path + "/settings.cfg");
    const station_t s = sample(station_t::remote);
    s.set_cfg(cfg, "p_");
    EXPECT_EQ(keys_of(cfg), (std::vector<std::string>{"p_station_name", "p_station_kind", "p_station_port",
                                                      "p_station_height", "p_station_id1", "p_station_id2",
                                                      "p_block_0_name", "p_block_0_on", "p_block_1_name",
                                                      "p_block_1_on"}));
    std::string kind;
    ASSERT_TRUE(cfg.get("p_station_kind", kind));
    EXPECT_EQ(kind, "remote");  // enumerations as their texts

    station_t r;
    ASSERT_TRUE(r.load_cfg(cfg, "p_"));
    EXPECT_EQ(r.name, s.name);
    EXPECT_EQ(r.kind, station_t::remote);
    EXPECT_EQ(r.port, 2101);
    EXPECT_EQ(r.height, 12.5);
    EXPECT_EQ(r.ids, s.ids);
    EXPECT_EQ(r.blocks, s.blocks);
    EXPECT_EQ(r.pin, "1234");

    level_t l;
    l.mode = level_t::low;
    ZQConfig plain;
    l.set_cfg(plain, "");
    level_t back;
    ASSERT_TRUE(back.load_cfg(plain, ""));
    EXPECT_EQ(back.mode, level_t::low);
}

TEST(DevmsgSettings, MissingOptionalUnknownAndOutOfRangeStoredValues)
{
    temp_dir_t dir;
    ZQConfig cfg;
    cfg.setPath(dir.path + "/settings.cfg");
    sample(station_t::remote).set_cfg(cfg, "");
    struct case_t {
        const char* what;
        const char* key;
        const char* value;  // null: removed
        bool loads;
        void (*check)(const station_t&);
    } cases[] = {
        {"optional height missing", "station_height", nullptr, true, [](const station_t& m) { EXPECT_EQ(m.height, 2.5); }},
        {"required name missing", "station_name", nullptr, false, [](const station_t&) {}},
        // a word that names no kind is no default to send
        {"unknown kind text", "station_kind", "satellite", false, [](const station_t&) {}},
        // a port that does not fit its field is no default to send either
        {"port above 65535", "station_port", "70000", false, [](const station_t&) {}},
        {"one PRN missing", "station_id1", nullptr, true,
         [](const station_t& m) { EXPECT_EQ(m.ids, std::vector<unsigned char>{124}); }},
        {"second block cut", "block_1_on", nullptr, true, [](const station_t& m) { EXPECT_EQ(m.blocks.size(), 1u); }},
    };
    for (const auto& c : cases) {
        ZQConfig copy = cfg;
        if (c.value)
            copy.set(c.key, std::string(c.value));
        else
            copy.remove(c.key);
        station_t m;
        m.port = 7;
        EXPECT_EQ(m.load_cfg(copy, ""), c.loads) << c.what;
        if (c.loads)
            c.check(m);
    }
    // a level text the table does not hold fails the load and keeps the level
    ZQConfig plain;
    plain.set("level", std::string("extreme"));
    level_t l;
    l.mode = level_t::high;
    EXPECT_FALSE(l.load_cfg(plain, ""));
    EXPECT_EQ(l.mode, level_t::high);
}

// A secret goes to the side file (owner only), never to the plain store,
// and an older plain entry of it is removed; without a side file the
// message does not load, so it is never sent with an empty secret.
TEST(DevmsgSettings, SecretsStayOutOfThePlainStore)
{
    temp_dir_t dir;
    ZQConfig cfg;
    cfg.setPath(dir.path + "/settings.cfg");
    cfg.set("station_pin", std::string("old"));
    sample(station_t::local).set_cfg(cfg, "");
    EXPECT_FALSE(cfg.has("station_pin"));
    for (const auto& e : cfg.entries())
        EXPECT_EQ(e.value.find("1234"), std::string::npos) << e.key;
    struct stat st {};
    ASSERT_EQ(::stat((dir.path + "/settings.cfg.secrets").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream side(dir.path + "/settings.cfg.secrets");
    std::stringstream text;
    text << side.rdbuf();
    EXPECT_NE(text.str().find("1234"), std::string::npos);

    ZQConfig no_file = cfg;
    no_file.setPath("");
    station_t m;
    EXPECT_FALSE(m.load_cfg(no_file, ""));
    station_t with_file;
    ASSERT_TRUE(with_file.load_cfg(cfg, ""));
    EXPECT_EQ(with_file.pin, "1234");
}

// The side file is replaced as every file is: a save killed anywhere in a
// loop of saves leaves the side file whole, and at most a temporary of
// replace_file's form (a kill between its name and the rename), owner only
// as the side file is, that the next save takes away. Never a file of
// another name, never a secret readable by others.
TEST(DevmsgSettings, ASecretsSaveKilledInTheMiddleLeavesTheSideFileWhole)
{
    temp_dir_t dir;
    ZQConfig cfg;
    cfg.setPath(dir.path + "/export.cfg");
    const devmsg::secret_store_t secrets(cfg);
    const std::string side = "export.cfg.secrets";
    auto side_is_whole = [&](const std::string& why) {
        struct stat st {};
        ASSERT_EQ(::stat(secrets.path().c_str(), &st), 0) << why;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << why;
        std::string pin;
        EXPECT_TRUE(secrets.get("pin", pin)) << why;
        EXPECT_FALSE(pin.empty()) << why;
    };
    ASSERT_TRUE(secrets.set("pin", "1111"));

    for (unsigned round = 0; round < 24; ++round) {
        const std::string why = "kill " + std::to_string(round);
        unsigned n = 0;
        ASSERT_TRUE(hobrak_test::kill_after_saves(1 + round % 3, [&] {
            secrets.set("pin", std::to_string(++n) + std::string(round * 512, '7'));
        })) << why;
        for (const auto& name : hobrak_test::folder_names(dir.path)) {
            if (name == side)
                continue;
            EXPECT_TRUE(name.size() == side.size() + 10 && name.rfind(side + ".tmp", 0) == 0) << why << ": " << name;
            struct stat st {};
            ASSERT_EQ(::stat((dir.path + "/" + name).c_str(), &st), 0) << why << ": " << name;
            EXPECT_EQ(st.st_mode & 07777, 0600u) << why << ": " << name;
        }
        side_is_whole(why);
    }
    ASSERT_TRUE(secrets.set("pin", "9999"));
    EXPECT_EQ(hobrak_test::folder_names(dir.path), std::set<std::string>{side});
    side_is_whole("the last save");
}

} // namespace
