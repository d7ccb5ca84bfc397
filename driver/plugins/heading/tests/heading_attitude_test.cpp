// The heading receivers' attitude handler in the plug-in's device: every
// setting there and back, the stored settings, the values that must not
// reach the receiver, and the snapshot against its golden file.

#include "attitude_fixture.h"

#include "snapshot_golden.h"

#include "vorn/driver_state_keys.h"

#include <ZQConfig.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>

using namespace attitude_test;

namespace {

using AttitudeTest = fixture_t;

// Picks the message class that carries a setting's value. makeSetting builds that class and
// reportedValue casts back to it, so a single table can drive the tests for flags, biases,
// smoothing times and separations.
enum valueKind_t { flagValue, biasValue, smoothValue, sepValue };

// An application message of the kind with its value.
std::unique_ptr<vorn::msg_t> makeSetting(valueKind_t kind, unsigned id, double v)
{
    // A flag turns any nonzero v into true, while the other kinds carry v unchanged.
    // NonFiniteValuesSendNothing relies on this: NaN and infinity arrive at the handler exactly as
    // given.
    switch (kind) {
    case flagValue: {
        auto m = std::make_unique<vh::flagMsg_t>(id);
        m->value = v != 0.0;
        return m;
    }
    case biasValue: {
        auto m = std::make_unique<vh::angleBiasMsg_t>(id);
        m->value = v;
        return m;
    }
    case smoothValue: {
        auto m = std::make_unique<vh::smoothingMsg_t>(id);
        m->value = v;
        return m;
    }
    case sepValue: {
        auto m = std::make_unique<vh::antennaSepMsg_t>(id);
        m->value = v;
        return m;
    }
    }
    // Reached just for a kind without a case above. The tests dereference the result at once, so a
    // new kind needs its own case here and in reportedValue.
    return nullptr;
}

// The value of the device message the driver reported, NaN when none.
double reportedValue(const vorn::msg_list_t& l, valueKind_t kind, unsigned id)
{
    // The first match in list order counts. The list also holds the commands for the receiver, so
    // the category is checked before the type.
    for (auto* m : l) {
        if (m->category() != vorn::msg_t::CATEGORY_DEVICE || m->type() != id)
            continue;
        // The casts are unchecked at run time: kind must name the class that belongs to id, as it
        // does in the rows of the settings table.
        switch (kind) {
        case flagValue: return static_cast<const vh::flagMsg_t*>(m)->value ? 1.0 : 0.0;
        case biasValue: return static_cast<const vh::angleBiasMsg_t*>(m)->value;
        case smoothValue: return static_cast<const vh::smoothingMsg_t*>(m)->value;
        case sepValue: return static_cast<const vh::antennaSepMsg_t*>(m)->value;
        }
    }
    // NaN fails an EXPECT_NEAR against any number, so a report that never came cannot pass for a
    // flag that was reported as 0.
    return std::numeric_limits<double>::quiet_NaN();
}

// One row follows a setting from the application to the receiver and back. In some rows the answer
// differs from the request on purpose: HIGHMP is asked with YES, the receiver answers NO and 0
// must be reported. That shows that the report comes from the answer and not from the request.
struct setting_t {
    const char* word;
    valueKind_t kind;
    // The id of the request and also of the device message that reports the value back.
    unsigned msg;
    // The id for queryPending, enableQuery and queryHandler. It is numbered apart from msg: HBIAS
    // is message 50 but query 46, so the two must not be swapped.
    unsigned query;
    // In radians for a bias, while the command carries degrees: 0.5 becomes 0.5 * 180 / pi =
    // 28.647890, and -0.1 becomes -5.729578.
    double asked;         // the application's value
    const char* command;  // what the receiver gets for it; null: not settable
    const char* reply;    // the receiver's answer
    double reported;      // what the application is told (radians for a bias)
};

// In the handler's order.
const setting_t settings[] = {
    {"EXACT", flagValue, 40, 37, 1, "$JATT,EXACT,YES\r\n", "$>JATT,EXACT,YES", 1},
    {"FLIPBRD", flagValue, 41, 38, 0, "$JATT,FLIPBRD,NO\r\n", "$>JATT,FLIPBRD,NO", 0},
    {"GYROAID", flagValue, 42, 39, 1, "$JATT,GYROAID,YES\r\n", "$>JATT,GYROAID,YES", 1},
    {"HIGHMP", flagValue, 43, 40, 1, "$JATT,HIGHMP,YES\r\n", "$>JATT,HIGHMP,NO", 0},
    {"LEVEL", flagValue, 44, 41, 0, "$JATT,LEVEL,NO\r\n", "$>JATT,LEVEL,YES", 1},
    {"MOVEBAS", flagValue, 45, 42, 1, "$JATT,MOVEBAS,YES\r\n", "$>JATT,MOVEBAS,YES", 1},
    {"NEGTILT", flagValue, 46, 43, 0, "$JATT,NEGTILT,NO\r\n", "$>JATT,NEGTILT,NO", 0},
    {"TILTAID", flagValue, 47, 44, 1, "$JATT,TILTAID,YES\r\n", "$>JATT,TILTAID,YES", 1},
    {"ROLL", flagValue, 48, 45, 1, "$JATT,ROLL,YES\r\n", "$>JATT,ROLL,YES", 1},
    {"NMEAHE", flagValue, 49, 51, 0, "$JATT,NMEAHE,NO\r\n", "$>JATT,NMEAHE,NO", 0},
    {"HBIAS", biasValue, 50, 46, 0.5, "$JATT,HBIAS,28.647890\r\n", "$>JATT,HBIAS,30", 30 * M_PI / 180},
    {"PBIAS", biasValue, 51, 47, -0.1, "$JATT,PBIAS,-5.729578\r\n", "$>JATT,PBIAS,-2.5", -2.5 * M_PI / 180},
    {"HTAU", smoothValue, 52, 48, 10, "$JATT,HTAU,10.000000\r\n", "$>JATT,HTAU,2.5", 2.5},
    {"HRTAU", smoothValue, 53, 49, 0.25, "$JATT,HRTAU,0.250000\r\n", "$>JATT,HRTAU,0.25", 0.25},
    {"PTAU", smoothValue, 54, 50, 3, "$JATT,PTAU,3.000000\r\n", "$>JATT,PTAU,3.0", 3},
    {"CSEP", sepValue, 38, 35, 1, nullptr, "$>JATT,CSEP,0.499", 0.499},
    {"MSEP", sepValue, 39, 36, 1.25, "$JATT,MSEP,1.250000\r\n", "$>JATT,MSEP,0.75", 0.75},
};

// Keeps the $JATT commands in their order. A load may also bring out commands of other handlers,
// which would upset an exact comparison.
std::vector<std::string> attCommands(const std::vector<std::string>& c)
{
    std::vector<std::string> out;
    // rfind with position 0 can match at the start of the string and nowhere else, which makes it
    // a prefix test.
    for (const auto& s : c)
        if (s.rfind("$JATT", 0) == 0)
            out.push_back(s);
    return out;
}

TEST_F(AttitudeTest, QueryAllLastSwitchesOnTheHeadingSentencesThenAsksEverySetting)
{
    // The start-up is played by hand here, because the test needs the commands that the answer
    // naming the port sets off.
    dev.init(out);
    const auto c = reply("$>JSHOW,THISPORT,PORTA");
    // Three sentences are switched on first, then one question follows for each of the 17 rows,
    // the read-only CSEP included: 20 commands in the order of the table.
    std::vector<std::string> want = {"$JASC,PTSS1,1\r\n", "$JASC,HEHDT,1\r\n", "$JASC,HEROT,1\r\n"};
    for (const setting_t& s : settings)
        want.push_back(std::string("$JATT,") + s.word + "\r\n");
    // Has to be fatal: with fewer commands than wanted, the iterator computed below would lie
    // before the start of c.
    ASSERT_GE(c.size(), want.size());
    // the attitude handler comes after every core handler
    EXPECT_EQ(std::vector<std::string>(c.end() - static_cast<long>(want.size()), c.end()), want);
    // Asking does not close a query. With no answer yet, every one of them must still be open.
    for (const setting_t& s : settings)
        EXPECT_TRUE(dev.queryPending(s.query)) << s.word;
}

TEST_F(AttitudeTest, EverySettingThereAndBack)
{
    connect();
    for (const setting_t& s : settings) {
        SCOPED_TRACE(s.word);
        // The checks below need a row to begin with no query open and the save timer at rest;
        // otherwise what the connection or the row before left behind would be taken for an effect
        // of this request.
        quiet();
        const auto c = request(*makeSetting(s.kind, s.msg, s.asked));
        if (s.command) {
            // A change goes out as two commands, the set and then the question for the same word,
            // so that the receiver's own answer decides what is reported.
            EXPECT_EQ(c, (std::vector<std::string>{s.command, std::string("$JATT,") + s.word + "\r\n"}));
            EXPECT_TRUE(dev.queryPending(s.query));
            EXPECT_TRUE(acc::save_timer(dev).isActive());
        } else {
            // the calculated separation is only read
            EXPECT_TRUE(c.empty());
            EXPECT_FALSE(dev.queryPending(s.query));
            EXPECT_FALSE(acc::save_timer(dev).isActive());
            // No request opened this query, so it is opened by hand. The check after the answer
            // can then show that the answer closes it.
            dev.enableQuery(s.query);
        }
        reply(s.reply);
        if (s.command) {
            // the store had no value, so this first one changes none it had:
            // the read-back of the user's request is asked once more
            EXPECT_TRUE(dev.queryPending(s.query));
            // The same answer a second time settles the request, and the query is closed in the
            // check below.
            reply(s.reply);
        }
        // The tolerance covers the conversion of a bias from degrees: the answer 30 has to come
        // back as 30 * pi / 180, about 0.5235987756.
        EXPECT_NEAR(reportedValue(out, s.kind, s.msg), s.reported, 1e-9);
        EXPECT_FALSE(dev.queryPending(s.query));

        // asked by the application, by the query timer
        vh::queryMsg_t q;
        // The application asks by message id; the query timer's way further down goes by query id.
        // Both must lead to the same single question.
        q.id = s.msg;
        const std::vector<std::string> ask = {std::string("$JATT,") + s.word + "\r\n"};
        EXPECT_EQ(request(q), ask);
        // Empties the list and deletes its messages, so that the comparison sees just what query()
        // appends.
        out.clear_and_delete();
        // Fatal, because the next line calls through the pointer.
        ASSERT_NE(dev.queryHandler(s.query), nullptr);
        dev.queryHandler(s.query)->query(s.query, out);
        EXPECT_EQ(driver_test::commands(out), ask);
    }
}

TEST_F(AttitudeTest, UnreadableRepliesChangeNothing)
{
    connect();
    const char* const replies[] = {
        "$>JATT,HTAU,abc", "$>JATT,HTAU", "$>JATT,EXACT,MAYBE", "$>JATT,HBIAS,nan",
        "$>JATT,MSEP,inf",
        // words the handler does not use
        "$>JATT,COGTAU,2", "$>JATT,SPDTAU,1", "$>JATT,SEARCH",
    };
    // None of these answers may bring out a report or a command. A word known to the table with an
    // unusable value is treated like a word that the handler does not use.
    for (const char* r : replies) {
        reply(r);
        EXPECT_TRUE(out.empty()) << r;
    }
    // The connection left every setting asked for, and an unusable answer must not count as the
    // answer, so all the queries stay open.
    for (const setting_t& s : settings)
        EXPECT_TRUE(dev.queryPending(s.query)) << s.word;
    // The store is checked as well, since a bad value could be kept without being reported. Other
    // handlers may save entries of their own, so the test goes by the key names of the attitude
    // settings instead of expecting an empty store.
    ZQConfig cfg;
    dev.settings_save(cfg);
    for (const auto& e : cfg.entries())
        EXPECT_TRUE(e.key.rfind("att_", 0) != 0 && e.key.find("bias") == std::string::npos
                    && e.key.find("smoothing") == std::string::npos && e.key.find("separation") == std::string::npos)
            << e.key;
}

// A number that is no finite value would reach the receiver as a refused
// sentence after a read back and a save: nothing goes out at all.
TEST_F(AttitudeTest, NonFiniteValuesSendNothing)
{
    connect();
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const setting_t& s : settings) {
        // A flag cannot carry such a value, as makeSetting turns NaN into true, and CSEP has no
        // command. That leaves HBIAS, PBIAS, HTAU, HRTAU, PTAU and MSEP.
        if (s.kind == flagValue || !s.command)
            continue;
        for (double v : bad) {
            SCOPED_TRACE(std::string(s.word) + " " + std::to_string(v));
            quiet();
            // Neither the set nor the read-back may go out. The next two checks make sure that no
            // question stays open and no save is started for a value that was turned down.
            EXPECT_TRUE(request(*makeSetting(s.kind, s.msg, v)).empty());
            EXPECT_FALSE(dev.queryPending(s.query));
            EXPECT_FALSE(acc::save_timer(dev).isActive());
        }
        // The same rule on the second way in, the stored settings. "fast" stands for text that is
        // no number at all.
        for (const char* text : {"nan", "inf", "-inf", "fast"}) {
            SCOPED_TRACE(std::string(s.word) + " stored " + text);
            quiet();
            // A fresh store with a single key, so that a $JATT command could come from nothing but
            // the bad text.
            ZQConfig cfg;
            // The key follows from the kind and then from the message id: 50 is the heading bias
            // and 51 the other one, 52, 53 and 54 are the smoothing times. A separation needs no
            // id, because CSEP was skipped above.
            const std::string key = s.kind == biasValue     ? (s.msg == 50 ? "heading_bias" : "pitch_roll_bias")
                                    : s.kind == smoothValue ? (s.msg == 52   ? "heading_smoothing"
                                                               : s.msg == 53 ? "rot_smoothing"
                                                                             : "pitch_smoothing")
                                                            : "manual_ant_separation";
            cfg.setText(key, text);
            dev.settings_load(cfg, out);
            EXPECT_TRUE(attCommands(driver_test::commands(out)).empty());
            EXPECT_FALSE(dev.queryPending(s.query));
        }
    }
}

TEST_F(AttitudeTest, ForcedSearchAndCalibrationSendOneCommand)
{
    connect();
    // Owns its message and so cannot be copied; the loop below has to take the cases by reference.
    struct case_t {
        std::unique_ptr<vorn::msg_t> msg;
        const char* command;
    };
    case_t cases[] = {
        {std::make_unique<vh::forceHeadingSearchMsg_t>(), "$JATT,SEARCH\r\n"},
        {std::make_unique<vh::forceTiltCalibrationMsg_t>(), "$JATT,TILTCAL\r\n"},
    };
    for (const case_t& c : cases) {
        quiet();
        // Unlike a setting, an action has no value to read back: one command, no question after it
        // and no save.
        EXPECT_EQ(request(*c.msg), std::vector<std::string>{c.command});
        EXPECT_TRUE(out.size() == 1u);
        EXPECT_FALSE(acc::save_timer(dev).isActive());
        for (const setting_t& s : settings)
            EXPECT_FALSE(dev.queryPending(s.query));
    }
}

// The save without the user's requests still open (the store holds them
// until their read-back decides them).
ZQConfig withoutOpenRequests(const ZQConfig& cfg)
{
    // Works on a copy and leaves cfg as it was. Entries whose key starts with the open-request
    // prefix are dropped, the others keep their key and text.
    ZQConfig out;
    for (const ConfigEntry& e : cfg.entries())
        if (e.key.rfind(vorn::driver_state_keys::open_request_prefix, 0) != 0)
            out.setText(e.key, e.value);
    return out;
}

TEST_F(AttitudeTest, SavesOnlyWhatTheReceiverReported)
{
    connect();
    ZQConfig cfg;
    dev.settings_save(cfg);
    // Requests for all the rows are now open with no answer given, CSEP among them, although it
    // sends nothing.
    for (const setting_t& s : settings)
        request(*makeSetting(s.kind, s.msg, s.asked));
    dev.settings_save(cfg);
    // asked for is not reported: nothing stored yet but the open requests
    EXPECT_TRUE(withoutOpenRequests(cfg).empty()) << cfg.serialize();

    // One answer is enough to store a value, even though the read-back of a user's request is
    // asked once more. Requests may therefore still be open at the save, and they are filtered out
    // again below.
    for (const setting_t& s : settings)
        reply(s.reply);
    dev.settings_save(cfg);
    cfg = withoutOpenRequests(cfg);
    struct key_t {
        const char* key;
        const char* text;
    };
    // The texts follow the answers and not the requests: HIGHMP was asked with YES and is stored
    // as false. Two flags are kept as words: ROLL,YES becomes "Roll" and NMEAHE,NO becomes "GP".
    const key_t keys[] = {
        {"att_flag_exact_separation", "true"}, {"att_flag_flip_board", "false"}, {"att_flag_gyro_aiding", "true"},
        {"att_flag_high_multipath", "false"},  {"att_flag_level", "true"},       {"att_flag_moving_base", "true"},
        {"att_flag_negative_tilt", "false"},   {"att_flag_tilt_aiding", "true"}, {"att_flag_roll_mode", "Roll"},
        {"att_flag_heading_prefix", "GP"},     {"heading_smoothing", "2.5"},     {"rot_smoothing", "0.25"},
        {"pitch_smoothing", "3"},              {"manual_ant_separation", "0.75"},
    };
    for (const key_t& k : keys) {
        std::string text;
        EXPECT_TRUE(cfg.get(k.key, text) && text == k.text) << k.key << " = " << text;
    }
    // The biases are stored in radians and compared as numbers, so the test does not depend on how
    // many digits are written: 30 degrees give 0.5235987756.
    double bias = 0;
    EXPECT_TRUE(cfg.get("heading_bias", bias));
    EXPECT_NEAR(bias, 0.5235987756, 1e-9);
    EXPECT_TRUE(cfg.get("pitch_roll_bias", bias));
    EXPECT_NEAR(bias, -2.5 * M_PI / 180, 1e-9);
    // the calculated separation is never stored
    EXPECT_EQ(cfg.size(), std::size(keys) + 2);

    // after a new start nothing is known: the stored values stay as they are
    const std::string before = cfg.serialize();
    connect();
    // Saves into the store that is already filled. A value not yet reported must neither erase its
    // key nor overwrite it with a default.
    dev.settings_save(cfg);
    EXPECT_EQ(withoutOpenRequests(cfg).serialize(), before);
}

TEST_F(AttitudeTest, LoadSendsEveryStoredSettingInOrder)
{
    // These values match the asked column of the table, so its commands can serve as the expected
    // output: 0.5 stored for the heading bias has to give $JATT,HBIAS,28.647890.
    ZQConfig cfg;
    cfg.set("att_flag_exact_separation", true);
    cfg.set("att_flag_flip_board", false);
    cfg.set("att_flag_gyro_aiding", true);
    cfg.set("att_flag_high_multipath", true);
    cfg.set("att_flag_level", false);
    cfg.set("att_flag_moving_base", true);
    cfg.set("att_flag_negative_tilt", false);
    cfg.set("att_flag_tilt_aiding", true);
    cfg.set("att_flag_roll_mode", "Roll");
    cfg.set("att_flag_heading_prefix", "GP");
    cfg.set("heading_bias", 0.5);
    cfg.set("pitch_roll_bias", -0.1);
    cfg.set("heading_smoothing", 10.0);
    cfg.set("rot_smoothing", 0.25);
    cfg.set("pitch_smoothing", 3.0);
    cfg.set("manual_ant_separation", 1.25);
    connect();
    // Closes the questions left from the connection, so that the ones found open below were opened
    // by the load.
    quiet();
    dev.settings_load(cfg, out);
    std::vector<std::string> want;
    // A set and its read-back for each settable row: 16 rows give 32 commands, in the order of the
    // table and not of the keys.
    for (const setting_t& s : settings)
        if (s.command) {
            want.push_back(s.command);
            want.push_back(std::string("$JATT,") + s.word + "\r\n");
        }
    EXPECT_EQ(attCommands(driver_test::commands(out)), want);
    // A loaded value has to be confirmed by the receiver like a requested one. CSEP, which is not
    // loaded, must stay closed.
    for (const setting_t& s : settings)
        EXPECT_EQ(dev.queryPending(s.query), s.command != nullptr) << s.word;
    EXPECT_TRUE(acc::save_timer(dev).isActive());
}

TEST_F(AttitudeTest, StoredWordsOfTheWordFlags)
{
    struct case_t {
        const char* key;
        const char* text;
        const char* command;  // null: nothing sent
    };
    // The words are matched with their case: "Roll" gives YES and "Pitch" gives NO, while "roll"
    // and "pitch" are dropped.
    const case_t cases[] = {
        {"att_flag_roll_mode", "Roll", "$JATT,ROLL,YES\r\n"},   {"att_flag_roll_mode", "Pitch", "$JATT,ROLL,NO\r\n"},
        {"att_flag_heading_prefix", "HE", "$JATT,NMEAHE,YES\r\n"}, {"att_flag_heading_prefix", "GP", "$JATT,NMEAHE,NO\r\n"},
        // a word that is neither of the flag's words is no flag: dropped and
        // logged, never sent as the false word; so is a plain flag stored as
        // no boolean
        {"att_flag_roll_mode", "pitch", nullptr},               {"att_flag_roll_mode", "", nullptr},
        {"att_flag_roll_mode", "roll", nullptr},                {"att_flag_heading_prefix", "garbage", nullptr},
        {"att_flag_level", "true", "$JATT,LEVEL,YES\r\n"},      {"att_flag_level", "sometimes", nullptr},
    };
    connect();
    for (const case_t& c : cases) {
        quiet();
        // Several cases share a key, so a line logged for an earlier case would otherwise be found
        // again for this one.
        ctl.lines.clear();
        ZQConfig cfg;
        cfg.setText(c.key, c.text);
        dev.settings_load(cfg, out);
        const auto got = attCommands(driver_test::commands(out));
        if (c.command) {
            // Fatal, because got[0] is read next. Just that first command is compared; the
            // read-back comes after it.
            ASSERT_FALSE(got.empty()) << c.key << "=" << c.text;
            EXPECT_EQ(got[0], c.command) << c.key << "=" << c.text;
        } else {
            EXPECT_TRUE(got.empty()) << c.key << "=" << c.text;
        }
        bool logged = false;
        for (const auto& [level, text] : ctl.lines)
            logged = logged || text.find(std::string("stored setting ") + c.key + " dropped") != std::string::npos;
        // Dropping and logging go together: the line must appear when nothing was sent and must be
        // absent when the word was accepted.
        EXPECT_EQ(logged, c.command == nullptr) << c.key << "=" << c.text;
    }
}

// What one device stored from the receiver's answers, the next sends back.
TEST_F(AttitudeTest, SaveAndLoadReplay)
{
    connect();
    // Plain answers with no request before them are enough to fill the store.
    for (const setting_t& s : settings)
        reply(s.reply);
    ZQConfig cfg;
    dev.settings_save(cfg);

    std::unique_ptr<vorn::device_t> second(factory->createDevice(&ctl));
    vorn::msg_list_t l;
    second->init(l);
    // What the start of the second device itself puts out is thrown away, so the list holds
    // nothing but the result of the load.
    l.clear_and_delete();
    second->settings_load(cfg, l);
    const auto got = attCommands(driver_test::commands(l));
    l.clear_and_delete();
    // The receiver's values and not the requested ones: HIGHMP is NO and LEVEL is YES. HBIAS shows
    // the way through the store: 30 degrees are kept in radians and sent as 30.000000 again.
    const std::vector<std::string> sets = {
        "$JATT,EXACT,YES\r\n",  "$JATT,FLIPBRD,NO\r\n",     "$JATT,GYROAID,YES\r\n",  "$JATT,HIGHMP,NO\r\n",
        "$JATT,LEVEL,YES\r\n",  "$JATT,MOVEBAS,YES\r\n",    "$JATT,NEGTILT,NO\r\n",   "$JATT,TILTAID,YES\r\n",
        "$JATT,ROLL,YES\r\n",   "$JATT,NMEAHE,NO\r\n",      "$JATT,HBIAS,30.000000\r\n", "$JATT,PBIAS,-2.500000\r\n",
        "$JATT,HTAU,2.500000\r\n", "$JATT,HRTAU,0.250000\r\n", "$JATT,PTAU,3.000000\r\n", "$JATT,MSEP,0.750000\r\n",
    };
    std::vector<std::string> setsGot;
    // Sets and read-backs alternate, so the sets are at the even positions: 32 commands give the
    // 16 expected ones.
    for (std::size_t i = 0; i < got.size(); i += 2)
        setsGot.push_back(got[i]);
    EXPECT_EQ(setsGot, sets);
}

TEST_F(AttitudeTest, SnapshotMatchesGolden)
{
    connect();
    // Answers for settings outside the attitude handler, so that the snapshot has values from
    // other parts of the device too.
    const char* const core[] = {
        "$>JT,VS1", "$>JSHOW,MASK,10", "$>JTAU,COG,30", "$>JMODE,TUNNEL,YES", "$>JPRN,EXCLUDE,GPS,3,GLO,NONE",
    };
    for (const char* r : core)
        reply(r);
    // every setting but the pitch/roll bias, which stays a row without a value
    for (const setting_t& s : settings)
        if (std::string(s.word) != "PBIAS")
            reply(s.reply);
    std::ostringstream os;
    dev.save_snapshot("Port 1", "", os, true);
    hobrak_test::expect_golden(os.str(), std::string(HEADING_GOLDEN_DIR) + "/snapshot_heading.html",
                               "BRAMLET_SNAPSHOT_GOLDEN_UPDATE");

    // in text mode too the table is closed
    std::ostringstream text;
    // The handler is looked up through one of its messages; the forced search leads to the one
    // that prints the attitude table, as the last check confirms.
    dev.uiMsgHandler(vh::MSG_FORCE_HEADING_SEARCH)->takeSnapshot(text, false);
    const std::string t = text.str();
    const std::string tail = "</table>\n<br />\n\n";
    // Without this the subtraction below could wrap around to a huge position, and substr would
    // throw.
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    EXPECT_NE(t.find("Vector Board Flipped Mode"), std::string::npos);
}

} // namespace
