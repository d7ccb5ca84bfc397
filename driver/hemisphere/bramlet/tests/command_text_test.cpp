// Outside text on its way to the receiver: names from the application and
// from the settings store that could carry a second command, a control or
// non-ASCII byte, or more than the field holds, are never sent; they arm no
// query and no save, and the driver log says why.

#include "bramlet_fixture.h"
#include "corrections_test_util.h"

#include <ZQConfig.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace bramlet_test;

namespace {

using CommandTextTest = fixture_t;

const std::vector<std::pair<const char*, std::string>>& breakingTexts()
{
    static const std::vector<std::pair<const char*, std::string>> texts = {
        {"second command", "A$JRESET"}, {"leading command", "$JBOOT"},  {"checksum star", "A*7F"},
        {"comma", "A,B"},               {"CR", "A\rB"},                 {"LF", "A\nB"},
        {"tab", "A\tB"},                {"escape", "A\x1b"},            {"DEL", "A\x7f"},
        {"byte 0xFF", "A\xff"},         {"UTF-8", "CAF\xc3\x89"},       {"quotation mark", "A\"B"},
        {"hash", "A#B"},                {"backslash", "A\\B"},          {"over-long", std::string(300, 'A')},
    };
    return texts;
}

// The commands one path sends for a text, after a connected start.
struct path_t {
    const char* what;
    bool fromApplication;  // a settings load may arm its save for the other groups
    std::function<std::vector<std::string>(CommandTextTest&, const std::string&)> send;
};

std::vector<std::string> fromStore(CommandTextTest& t, const std::function<void(ZQConfig&)>& fill)
{
    ZQConfig cfg;
    fill(cfg);
    t.out.clear_and_delete();
    t.dev.settings_load(cfg, t.out);
    std::vector<std::string> sent;
    for (const std::string& c : driver_test::commands(t.out))
        if (c.rfind("$JRTCM3,ANTNAME,", 0) == 0 || c.rfind("$JASC,", 0) == 0)
            sent.push_back(c);
    return sent;
}

const path_t paths[] = {
    {"antenna name from the application", true,
     [](CommandTextTest& t, const std::string& text) {
         vh::antennaNameMsg_t m;
         m.value = text;
         return t.request(m);
     }},
    {"output name from the application", true,
     [](CommandTextTest& t, const std::string& text) {
         vh::outputAsciiMsg_t m;
         m.port = vh::PORT_B;
         m.blocks = {{text, 1.0}};
         return t.request(m);
     }},
    {"file name from the application", true,
     [](CommandTextTest& t, const std::string& text) {
         vh::flashDriveOpenFileMsg_t m;
         m.fileName = text;
         return t.request(m);
     }},
    {"antenna name from the store", false,
     [](CommandTextTest& t, const std::string& text) {
         return fromStore(t, [&](ZQConfig& cfg) { cfg.set("antenna_name", text); });
     }},
    {"output name from the store", false,
     [](CommandTextTest& t, const std::string& text) {
         return fromStore(t, [&](ZQConfig& cfg) {
             cfg.set("output_cfg_port_b_0_id", text);
             cfg.set("output_cfg_port_b_0_rate", 1.0);
             cfg.set("output_cfg_port_b_0_type", "ascii");
         });
     }},
};

TEST_F(CommandTextTest, BreakingTextNeverReachesThePort)
{
    for (const path_t& p : paths) {
        SCOPED_TRACE(p.what);
        for (const auto& bad : breakingTexts()) {
            SCOPED_TRACE(bad.first);
            connect("PORTA");
            acc::save_timer(dev).stop();
            dev.disableQuery(32);
            ctl.lines.clear();
            EXPECT_EQ(p.send(*this, bad.second), std::vector<std::string>{});
            if (p.fromApplication) {
                EXPECT_FALSE(acc::save_timer(dev).isActive());
            }
            EXPECT_FALSE(dev.queryPending(32));  // no antenna-name query left waiting
            bool logged = false;
            for (const auto& l : ctl.lines)
                logged = logged || l.first == devengine::log_warning;
            EXPECT_TRUE(logged);
        }
    }
}

// The same paths carry a fine text of the field's full length.
TEST_F(CommandTextTest, FieldsTakeTheirFullLength)
{
    connect("PORTA");
    const std::string name31(31, 'N');
    vh::antennaNameMsg_t name;
    name.value = name31;
    EXPECT_EQ(request(name).at(0), "$JRTCM3,ANTNAME," + name31 + "\r\n");
    const std::string output32(32, 'G');
    EXPECT_EQ(paths[1].send(*this, output32).at(0), "$JASC," + output32 + ",1,PORTB\r\n");
    EXPECT_EQ(paths[2].send(*this, "LOG00001.BIN").at(0), "$JFLASH,FILE,NAME,LOG00001.BIN,APPEND\r\n");
}

} // namespace
