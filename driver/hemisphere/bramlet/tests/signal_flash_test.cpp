// The tracked signals and receiver flash drive handlers.

#include "bramlet_fixture.h"

#include <ZQConfig.h>

#include <sstream>

using namespace bramlet_test;
using driver_test::has;

namespace {

using SignalHandlerTest = fixture_t;
using FlashDriveTest = fixture_t;

// Covers both directions of the tracked-signal handler: the port reply during set-up makes it ask
// for the include list (query 82 stays pending), and a flag request becomes a $JSIGNAL command
// naming the signals of that constellation.
TEST_F(SignalHandlerTest, RequestsAndQueries)
{
    dev.init(out);
    EXPECT_TRUE(has(reply("$>JSHOW,THISPORT,PORTA"), "$JSIGNAL,INCLUDE\r\n"));
    EXPECT_TRUE(dev.queryPending(82));
    struct case_t {
        unsigned type;
        bool on;
        const char* command;
    };
    // Types 102, 101, 99 and 100 stand for GPS, GLONASS, BeiDou and Galileo. The flag picks
    // INCLUDE or EXCLUDE and the type picks the list, so 101 with false gives
    // "$JSIGNAL,EXCLUDE,G1,G2". The GPS list carries the two QZS signals as well.
    const case_t cases[] = {
        {102, true, "$JSIGNAL,INCLUDE,L1CA,L1P,L2C,L2P,L5,QZSL1CA,QZSL2C\r\n"},
        {101, false, "$JSIGNAL,EXCLUDE,G1,G2\r\n"},
        {99, true, "$JSIGNAL,INCLUDE,B1,B2,B3\r\n"},
        {100, false, "$JSIGNAL,EXCLUDE,E1BC,E5A,E5B\r\n"},
    };
    for (const case_t& c : cases) {
        // Pending queries and the save timer outlive a request. Both are cleared for each row, or
        // the checks below would pass on what the set-up or the previous row left behind.
        for (unsigned q = 0; q < 100; ++q)
            dev.disableQuery(q);
        acc::save_timer(dev).stop();
        vh::flagMsg_t m(c.type);
        m.value = c.on;
        EXPECT_EQ(request(m), std::vector<std::string>{c.command});
        EXPECT_TRUE(dev.queryPending(82));
        EXPECT_TRUE(acc::save_timer(dev).isActive());
    }
    vh::queryMsg_t q;
    // The flag's own id is no query and sends nothing; the signal list is asked for under id 97.
    q.id = 102;
    EXPECT_TRUE(request(q).empty());
    q.id = 97;
    EXPECT_EQ(request(q), std::vector<std::string>{"$JSIGNAL,INCLUDE\r\n"});
}

// Turns a signal list into one flag per constellation, where a single listed signal is enough.
// "INCLUDE,L1CA,E5A" sets GPS and Galileo and clears the other two; "EXCLUDE,B2" clears BeiDou and
// sets the other three. An unknown name such as X9 is passed over while G2 beside it still counts.
TEST_F(SignalHandlerTest, RepliesBecomeConstellationFlags)
{
    struct case_t {
        const char* reply;
        bool accepted;
        bool gps, glonass, beidou, galileo;
    };
    const case_t cases[] = {
        {"$>JSIGNAL,INCLUDE,L1CA,E5A", true, true, false, false, true},
        {"$>JSIGNAL,EXCLUDE,B2", true, true, true, false, true},
        {"$>JSIGNAL,INCLUDE", false, false, false, false, false},  // no list: nothing
        {"$>JSIGNAL,INCLUDE,X9,G2", true, false, true, false, false},
        {"$>JSIGNAL,MAYBE,L1CA", false, false, false, false, false},
    };
    connect();
    for (const case_t& c : cases) {
        // An accepted include reply ends query 82, so it is set pending again for each row;
        // otherwise a later row could not show whether its own reply ended it.
        dev.enableQuery(82);
        reply(c.reply);
        std::vector<std::pair<unsigned, bool>> got;
        for (const auto* m : driver_test::of<vh::flagMsg_t>(out, vorn::msg_t::CATEGORY_DEVICE, 102))
            got.emplace_back(102, m->value);
        // The flags are gathered type by type, so the order in "got" comes from this loop and says
        // nothing about the order of sending. That is why the first message of "out" is looked at
        // separately below.
        for (unsigned t : {101u, 99u, 100u})
            for (const auto* m : driver_test::of<vh::flagMsg_t>(out, vorn::msg_t::CATEGORY_DEVICE, t))
                got.emplace_back(t, m->value);
        // A rejected reply must leave no trace: no flag goes out, and the query stays pending
        // because it has not been answered.
        if (!c.accepted) {
            EXPECT_TRUE(got.empty()) << c.reply;
            EXPECT_TRUE(dev.queryPending(82));
            continue;
        }
        const std::vector<std::pair<unsigned, bool>> want = {{102, c.gps}, {101, c.glonass}, {99, c.beidou}, {100, c.galileo}};
        EXPECT_EQ(got, want) << c.reply;
        // in the order GPS, GLONASS, BeiDou, Galileo
        ASSERT_EQ(out.size(), 4u);
        EXPECT_EQ((*out.begin())->type(), 102u);
        // an include list ends the include query; an exclude list its own
        EXPECT_EQ(dev.queryPending(82), std::string(c.reply).find("EXCLUDE") != std::string::npos) << c.reply;
    }
}

// A stored false is replayed as an EXCLUDE of the whole constellation. Saving, in contrast,
// depends on the receiver's report: the GPS key is absent until a signal list has arrived.
TEST_F(SignalHandlerTest, Settings)
{
    connect();
    ZQConfig stored;
    stored.set("signal_BEIDOU", false);
    out.clear_and_delete();
    dev.settings_load(stored, out);
    EXPECT_TRUE(has(driver_test::commands(out), "$JSIGNAL,EXCLUDE,B1,B2,B3\r\n"));
    ZQConfig cfg;
    dev.settings_save(cfg);
    EXPECT_FALSE(cfg.has("signal_GPS"));
    reply("$>JSIGNAL,INCLUDE,L1CA");
    dev.settings_save(cfg);
    bool on = false;
    EXPECT_TRUE(cfg.get("signal_GPS", on) && on);
    // Galileo is missing from the reported include list and is stored as false, not left out. "on"
    // is still true from the GPS check, so this passes only if get() really wrote the stored
    // value.
    EXPECT_TRUE(cfg.get("signal_GALILEO", on) && !on);
}

TEST_F(FlashDriveTest, ConnectionAndDisconnection)
{
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    // The connect notice is switched on directly before the current state is asked for, and the
    // check below holds the two commands to that order.
    const auto at = std::find(c.begin(), c.end(), "$JFLASH,NOTIFY,CONNECT,1\r\n");
    ASSERT_NE(at, c.end());
    EXPECT_EQ(*(at + 1), "$JFLASH,QUERYCONNECT\r\n");
    EXPECT_TRUE(dev.queryPending(10));

    // The connected reply answers query 10 and starts three follow-up questions, for file name,
    // free space and directory, which stay pending as 11, 12 and 13.
    const auto cmds = reply("$>JFLASH,CONNECTED");
    const std::vector<std::string> want = {"$JFLASH,FILE,NAME\r\n", "$JFLASH,FREESPACE\r\n", "$JFLASH,DIR\r\n"};
    EXPECT_EQ(cmds, want);
    ASSERT_EQ(sent<vh::flashDriveConnectedMsg_t>(vh::MSG_FLASH_DRIVE_CONNECTED).size(), 1u);
    EXPECT_TRUE(sent<vh::flashDriveConnectedMsg_t>(vh::MSG_FLASH_DRIVE_CONNECTED)[0]->value);
    EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_FLASH_DRIVE_DIR_START).size(), 1u);
    EXPECT_FALSE(dev.queryPending(10));
    for (unsigned q : {11u, 12u, 13u})
        EXPECT_TRUE(dev.queryPending(q)) << q;

    reply("$>JFLASH,FREESPACE,1024 bytes");
    ASSERT_EQ(sent<vh::flashDriveFreeSpaceMsg_t>(vh::MSG_FLASH_DRIVE_FREE_SPACE).size(), 1u);
    EXPECT_EQ(sent<vh::flashDriveFreeSpaceMsg_t>(vh::MSG_FLASH_DRIVE_FREE_SPACE)[0]->value, 1024u);
    // Only the part after the last backslash is reported as the file name, and this line also
    // answers the file name query 11.
    reply("$>JFLASH,OPEN mass_storage:\\LOG\\LOG01.BIN");
    ASSERT_EQ(sent<vh::flashDriveOpenFileMsg_t>(vh::MSG_FLASH_DRIVE_OPEN_FILE).size(), 1u);
    EXPECT_EQ(sent<vh::flashDriveOpenFileMsg_t>(vh::MSG_FLASH_DRIVE_OPEN_FILE)[0]->fileName, "LOG01.BIN");
    EXPECT_FALSE(dev.queryPending(11));
    for (const char* f : {"$>JFLASH,A.TXT", "$>JFLASH,B.TXT", "$>JFLASH,C.TXT", "$>JFLASH,D.TXT", "$>JFLASH,E.TXT"})
        reply(f);
    EXPECT_FALSE(dev.queryPending(13));
    std::ostringstream os;
    dev.save_snapshot("d", "", os, true);
    const std::string html = os.str();
    // The search for the listed names starts at the "Files" heading, so a name shown earlier in
    // the page cannot satisfy the checks.
    const auto files = html.find("Files");
    ASSERT_NE(files, std::string::npos);
    EXPECT_NE(html.find("A.TXT", files), std::string::npos);
    EXPECT_NE(html.find("E.TXT", files), std::string::npos);

    reply("$>JFLASH,DISCONNECTED");
    // One message is expected here although a connected one was sent earlier: the list holds what
    // the latest reply produced. Disconnecting also reports the file as closed and drops the
    // queries still open.
    ASSERT_EQ(sent<vh::flashDriveConnectedMsg_t>(vh::MSG_FLASH_DRIVE_CONNECTED).size(), 1u);
    EXPECT_FALSE(sent<vh::flashDriveConnectedMsg_t>(vh::MSG_FLASH_DRIVE_CONNECTED)[0]->value);
    EXPECT_EQ(sent<vorn::msg_t>(vh::MSG_FLASH_DRIVE_CLOSE_FILE).size(), 1u);
    for (unsigned q : {10u, 11u, 12u, 13u})
        EXPECT_FALSE(dev.queryPending(q)) << q;
}

TEST_F(FlashDriveTest, OpenAndClose)
{
    connect();
    struct case_t {
        const char* name;
        bool append;
        std::vector<std::string> commands;
    };
    // An empty name opens a file without naming one, and its append flag does not show in the
    // command. The CR LF in a refused name would end the command and make "$JRESET" a second one;
    // the other has 12 characters before the dot, where a short name allows 8.
    const case_t cases[] = {
        {"", true, {"$JFLASH,FILE,OPEN\r\n"}},
        {"LOG1", true, {"$JFLASH,FILE,NAME,LOG1,APPEND\r\n"}},
        {"LOG1", false, {"$JFLASH,FILE,NAME,LOG1\r\n"}},
        // not a short file name: the command is refused and logged
        {"LOG1\r\n$JRESET", false, {}},
        {"VERYLONGNAME.BIN", false, {}},
    };
    for (const case_t& c : cases) {
        vh::flashDriveOpenFileMsg_t m;
        m.fileName = c.name;
        m.append = c.append;
        EXPECT_EQ(request(m), c.commands) << c.name;
        // Opening a file is an action, not a receiver setting, so unlike a signal request it must
        // not start the save timer.
        EXPECT_FALSE(acc::save_timer(dev).isActive());
    }
    vh::flashDriveCloseFileMsg_t close;
    EXPECT_EQ(request(close), std::vector<std::string>{"$JFLASH,FILE,CLOSE\r\n"});
}

// With no connection reply yet, the flash section is still written but has no open file row. The
// search is cut at the end of that table, so other sections cannot affect the result.
TEST_F(FlashDriveTest, SnapshotBeforeAnyConnectionReply)
{
    connect();
    std::ostringstream os;
    dev.save_snapshot("d", "", os, true);
    const std::string html = os.str();
    const auto at = html.find("External Flash Drive Information");
    ASSERT_NE(at, std::string::npos);
    const auto end = html.find("</table>", at);
    EXPECT_EQ(html.substr(at, end - at).find("Open Filename"), std::string::npos);
}

} // namespace
