// The receiver information handler: replies, queries and snapshot rows.

#include "bramlet_fixture.h"

#include <sstream>

using namespace bramlet_test;
using driver_test::has;

namespace {

using InfoHandlerTest = fixture_t;

TEST_F(InfoHandlerTest, TypeCodes)
{
    struct case_t {
        const char* code;
        unsigned engine;
        unsigned mode;
    };
    // The last letter can change the mode alone: SX2g and SX2r share engine 3 but give modes 6 and
    // 7. An unknown code gives 6 and 8, and so does "sx2g", because case matters. DF3a has an
    // engine of its own but the same mode 8 as the unknown codes.
    const case_t cases[] = {{"SX2g", 3, 6}, {"DF2b", 0, 0}, {"DF3a", 5, 8}, {"MF3i", 2, 3},
                            {"SX2r", 3, 7}, {"XYZ1", 6, 8}, {"sx2g", 6, 8}};
    connect();
    for (const case_t& c : cases) {
        reply(std::string("$>JT,") + c.code);
        const auto m = sent<vh::receiverTypeMsg_t>(vh::MSG_RECEIVER_TYPE);
        ASSERT_EQ(m.size(), 1u) << c.code;
        // The code is passed on as received, even when engine and mode are not known for it.
        EXPECT_EQ(m[0]->record.typeCode, c.code);
        EXPECT_EQ(static_cast<unsigned>(m[0]->record.engine), c.engine) << c.code;
        EXPECT_EQ(static_cast<unsigned>(m[0]->record.mode), c.mode) << c.code;
        EXPECT_FALSE(dev.queryPending(21));
    }
    // a reply without the code changes nothing and leaves the query pending
    connect();
    reply("$>JT");
    EXPECT_TRUE(sent<vh::receiverTypeMsg_t>(vh::MSG_RECEIVER_TYPE).empty());
    // The loop had already ended query 21; the new connection made it pending again, so this shows
    // that the bare reply did not end it.
    EXPECT_TRUE(dev.queryPending(21));
}

TEST_F(InfoHandlerTest, ReceiverInformationReplacesTheWholeRecord)
{
    connect();
    // The date field comes as month, day, year: 01152026 is reported as 15/01/2026.
    reply("$>JI,311,42,7,01152026,0,0,1.2Ab,3");
    auto m = sent<vh::receiverInfoMsg_t>(vh::MSG_RECEIVER_INFO);
    ASSERT_EQ(m.size(), 1u);
    // All six items were read, one mask bit for each: 0x3f.
    EXPECT_EQ(m[0]->record.mask, 0x3f);
    EXPECT_EQ(m[0]->record.serialNumber, "311");
    EXPECT_EQ(m[0]->record.fleetNumber, 42u);
    EXPECT_EQ(m[0]->record.productionDate, "15/01/2026") << "day, month, year";
    EXPECT_EQ(m[0]->record.appVersion, "1.2Ab");
    EXPECT_EQ(m[0]->record.dspVersion, 3u);
    EXPECT_FALSE(dev.queryPending(22));
    // a short date code is kept as it came
    reply("$>JI,311,x,7,0115,0,0,1.2Ab");
    // There was no new connection in between, so a fleet number of 42 kept from the first reply
    // would show in the mask.
    m = sent<vh::receiverInfoMsg_t>(vh::MSG_RECEIVER_INFO);
    ASSERT_EQ(m.size(), 1u);
    // The sum is 0x1d, which is 0x3f without 0x02 and 0x20: "x" is no number and the last field is
    // absent.
    EXPECT_EQ(m[0]->record.mask, 0x01 | 0x04 | 0x08 | 0x10) << "fleet number and DSP version now unknown";
    EXPECT_EQ(m[0]->record.productionDate, "0115");
}

TEST_F(InfoHandlerTest, VersionsAndBootLoader)
{
    connect();
    reply("$>JSYSVER,17");
    ASSERT_EQ(sent<vh::bootLoaderVersionMsg_t>(vh::MSG_BOOT_LOADER_VERSION).size(), 1u);
    EXPECT_EQ(sent<vh::bootLoaderVersionMsg_t>(vh::MSG_BOOT_LOADER_VERSION)[0]->value, 17u);
    EXPECT_FALSE(dev.queryPending(23));
    reply("$>JVERSION,VS1000");
    ASSERT_EQ(sent<vh::modelNameMsg_t>(vh::MSG_MODEL_NAME).size(), 1u);
    EXPECT_EQ(sent<vh::modelNameMsg_t>(vh::MSG_MODEL_NAME)[0]->value, "VS1000");
    // With a single field in the reply there is no menu version to report, yet query 53 ends all
    // the same.
    EXPECT_TRUE(sent<vh::menuVersionMsg_t>(vh::MSG_MENU_VERSION).empty());
    EXPECT_FALSE(dev.queryPending(53));
}

// The menu query relays "$MENUREPLY," and the port letter: the comma must
// reach the receiver, or the query would never go out and repeat for ever.
TEST_F(InfoHandlerTest, ModelQueryRelaysThroughPortC)
{
    struct case_t {
        const char* port;
        const char* relay;
    };
    // The relay carries the last letter of the port's name, so PORTU gives U. FILE has no such
    // letter, and no menu relay is expected.
    const case_t cases[] = {{"PORTA", "$JRELAY,PORTC,$MENUREPLY,A\r\n"},
                            {"PORTU", "$JRELAY,PORTC,$MENUREPLY,U\r\n"},
                            {"FILE", nullptr}};
    for (const case_t& c : cases) {
        // Each row starts over with init, so that the port reply sets off the full round of
        // queries again.
        dev.init(out);
        const auto cmds = reply(std::string("$>JSHOW,THISPORT,") + c.port);
        EXPECT_TRUE(has(cmds, "$JT\r\n")) << c.port;
        EXPECT_TRUE(has(cmds, "$JSYSVER\r\n")) << c.port;
        // The model query depends on the port letter too: for FILE neither relay goes out.
        EXPECT_EQ(has(cmds, "$JRELAY,PORTC,$JVERSION\r\n"), c.relay != nullptr) << c.port;
        if (c.relay) {
            EXPECT_TRUE(has(cmds, c.relay)) << c.port;
        }
        // For FILE nothing was asked, but the query still counts as pending.
        EXPECT_TRUE(dev.queryPending(53)) << c.port;
    }
}

TEST_F(InfoHandlerTest, QueriesByDeviceMessage)
{
    connect("PORTB");
    struct case_t {
        unsigned type;
        std::vector<std::string> commands;
    };
    // These are device message types, not the numbers queryPending takes: $JT is 24 here and query
    // 21 above. Types 58 and 59 lead to the same pair of relays, the menu one first.
    const case_t cases[] = {
        {24, {"$JT\r\n"}},
        {25, {"$JI\r\n"}},
        {26, {"$JSYSVER\r\n"}},
        {58, {"$JRELAY,PORTC,$MENUREPLY,B\r\n", "$JRELAY,PORTC,$JVERSION\r\n"}},
        {59, {"$JRELAY,PORTC,$MENUREPLY,B\r\n", "$JRELAY,PORTC,$JVERSION\r\n"}},
    };
    for (const case_t& c : cases) {
        vh::queryMsg_t q;
        q.id = static_cast<std::uint8_t>(c.type);
        EXPECT_EQ(request(q), c.commands) << c.type;
    }
}

TEST_F(InfoHandlerTest, SnapshotRowsOnlyForKnownItems)
{
    connect();
    reply("$>JT,SX2g");
    reply("$>JSYSVER,17");
    std::ostringstream os;
    dev.save_snapshot("dev", "", os, true);
    const std::string html = os.str();
    EXPECT_NE(html.find("Receiver Information"), std::string::npos);
    EXPECT_NE(html.find("SX2g"), std::string::npos);
    EXPECT_NE(html.find("Crescent"), std::string::npos);
    // The angle brackets tie the match to a whole cell, so a 17 inside some longer number does not
    // count.
    EXPECT_NE(html.find(">17<"), std::string::npos);
    // receiver text is escaped
    reply("$>JVERSION,<b>x</b>,1&2");
    // A second stream is needed because the first still holds the earlier snapshot.
    std::ostringstream os2;
    dev.save_snapshot("dev", "", os2, true);
    EXPECT_EQ(os2.str().find("<b>x</b>"), std::string::npos);
}

} // namespace
