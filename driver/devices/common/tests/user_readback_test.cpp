// The user's requests that are not single settings (a port's baud rate, a
// port's output list) through the fake family: what the receiver's
// read-back after the acceptance writes is the user's, due in the store at
// once and kept over the receiver's later answers; an answer before the
// acceptance, after a refusal or on a new link is not.

#include "fake_receiver.h"

#include "driver_fixture.h"

#include "devengine/test_access.h"
#include "devengine/user_settings.h"

#include <ZQConfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using fake_rx::device_t;
using driver_test::commands;

using fake_rx::frame;

// The port's stored output list, wherever the table put it ("-": none).
std::string stored_list(const ZQConfig& cfg, const std::string& port, bool* marked = nullptr)
{
    const std::string mark = devengine::user_settings_t::mark_prefix();
    for (unsigned i = 0;; ++i) {
        const std::string p = devengine::numbered("output", i);
        const std::string* at = cfg.findText(p + "port");
        if (!at)
            return "-";
        if (*at != port)
            continue;
        std::string list;
        for (unsigned j = 0; const std::string* m = cfg.findText(p + "block_" + std::to_string(j) + "_msg"); ++j)
            list += (j ? "," : "") + *m;
        if (marked)
            *marked = cfg.has(mark + p + "port");
        return list;
    }
}

struct kind_t {
    const char* name;
    std::function<std::unique_ptr<vorn::msg_t>()> request;
    std::vector<std::string> sent;   // the request's commands
    const char* ack;                 // the command name the receiver accepts
    std::string old_answer;          // the receiver's answer to the query, before
    std::string new_answer;          // and after the request
    // the stored value of the setting, whether it is marked as the user's
    std::function<std::string(const ZQConfig&, bool&)> stored;
    const char* old_value;
    const char* new_value;
    const char* untouched;           // a setting of the same answers that stays the receiver's
};

const kind_t kinds[] = {
    {"baud",
     [] {
         auto m = std::make_unique<fake_rx::baud_msg_t>();
         m->port = "B", m->baud = 115200;
         return m;
     },
     {"[BAUD]B,115200\r\n"}, "BAUD", frame("BAUD", "A,9600") + frame("BAUD", "B,9600"),
     frame("BAUD", "A,9600") + frame("BAUD", "B,115200"),
     [](const ZQConfig& cfg, bool& marked) {
         marked = cfg.has(devengine::user_settings_t::mark_prefix() + "comb_baud");
         const std::string* v = cfg.findText("comb_baud");
         return v ? *v : "-";
     },
     "9600", "115200", "coma_baud"},
    {"output list",
     [] {
         auto m = std::make_unique<fake_rx::list_msg_t>();
         m->port = "B", m->msgs = {"MODE", "POS"};
         return m;
     },
     {"[LIST]B,NONE\r\n", "[LIST]B,MODE\r\n", "[LIST]B,POS\r\n"}, "LIST",
     frame("LIST", "A,POS") + frame("LIST", "B,NONE") + frame("LIST", "B,STATUS"),
     frame("LIST", "A,POS") + frame("LIST", "B,NONE") + frame("LIST", "B,MODE") + frame("LIST", "B,POS"),
     [](const ZQConfig& cfg, bool& marked) {
         marked = false;
         return stored_list(cfg, "B", &marked);
     },
     "STATUS", "MODE,POS", "output0_block_0_msg"},
};

// The query pump's steps until every row asked again went out (one a step).
void ask_rows(device_t& d)
{
    for (unsigned i = 0; i < fake_rx::row_count; ++i)
        devengine::test_access_t::handle_query_timer(d);
}

// The receiver's acceptance of each of the kind's commands.
std::string oks(const kind_t& k)
{
    std::string all;
    for (std::size_t i = 0; i < k.sent.size(); ++i)
        all += frame("OK", k.ack);
    return all;
}

struct readback_fixture : driver_test::device_fixture_t<device_t> {
    using device_fixture_t::feed;
    void feed(const std::string& b) { device_fixture_t::feed(driver_test::bytes(b.begin(), b.end())); }
    ZQConfig saved()
    {
        ZQConfig cfg;
        dev.settings_save(cfg);
        return cfg;
    }
    // the stored value of the kind, and whether it is the user's
    std::string stored(const kind_t& k, bool& marked) { return k.stored(saved(), marked); }
    void connect(const kind_t& k)
    {
        dev.init(out);
        feed(frame("PING", "A") + k.old_answer);
        out.clear_and_delete();
    }
};

TEST_F(readback_fixture, TheAcceptedRequestsReadBackIsTheUsersAndOutlivesTheReceiversAnswers)
{
    for (const kind_t& k : kinds) {
        SCOPED_TRACE(k.name);
        dev.settings_reset();
        connect(k);
        bool marked = true;
        ASSERT_EQ(stored(k, marked), k.old_value);
        EXPECT_FALSE(marked);

        request(*k.request());
        EXPECT_EQ(commands(out), k.sent);
        EXPECT_TRUE(dev.require_save_now());  // the open request, in the store at once
        // an answer to a query sent before the command is the receiver's
        feed(k.old_answer);
        EXPECT_FALSE(dev.require_save_now());
        feed(oks(k));
        EXPECT_TRUE(dev.require_save_now());  // accepted, not yet read back: still open
        EXPECT_EQ(stored(k, marked), k.old_value);
        EXPECT_TRUE(acc::queries(dev).pending(k.sent.size() > 1 ? fake_rx::row_list : fake_rx::row_baud));
        // the read-back: the answer to the query asked after the command
        ask_rows(dev);
        feed(frame("POS", "1") + k.new_answer);
        EXPECT_TRUE(dev.require_save_now());
        EXPECT_EQ(stored(k, marked), k.new_value);
        EXPECT_TRUE(marked);
        EXPECT_FALSE(saved().has(devengine::user_settings_t::mark_prefix() + k.untouched));

        // the receiver restarted with its own value and answers before the
        // driver notices: the store keeps the user's
        feed(k.old_answer);
        EXPECT_EQ(stored(k, marked), k.new_value);
        EXPECT_TRUE(marked);

        // a server started on this store keeps it over the receiver's answers too
        const ZQConfig store = saved();
        driver_test::controller_t ctl2;
        device_t second(&ctl2);
        ZQConfig loaded = store;
        second.settings_load_general(loaded, "");
        vorn::msg_list_t l;
        second.init(l);
        const std::string answers = frame("PING", "A") + k.old_answer;
        second.decode(1.0, static_cast<unsigned>(answers.size()), reinterpret_cast<const unsigned char*>(answers.data()), l);
        l.clear_and_delete();
        ZQConfig again;
        second.settings_save(again);
        EXPECT_EQ(k.stored(again, marked), k.new_value);
        EXPECT_TRUE(marked);
        out.clear_and_delete();
    }
}

// A device of its own per case (no user's value of an earlier case), its
// link up with the receiver's answers before the request.
struct own_device_t {
    explicit own_device_t(const kind_t& k)
    {
        acc::test_clock_(d) = 1000.0;
        d.init(l);
        feed(frame("PING", "A") + k.old_answer);
    }
    void feed(const std::string& b)
    {
        d.decode(1.0, static_cast<unsigned>(b.size()), reinterpret_cast<const unsigned char*>(b.data()), l);
    }
    // The application's request, as the server hands it over.
    void request(const vorn::msg_t& m)
    {
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(m, buf));
        d.handle_ui_msg(*dec, l);
    }
    void relink()
    {
        d.init(l);
        feed(frame("PING", "A"));
    }
    // The server's replay of `store`, step by step to its end, the
    // receiver accepting each command: what it sent.
    std::vector<std::string> replay(const ZQConfig& store)
    {
        l.clear_and_delete();
        ZQConfig cfg = store;
        EXPECT_TRUE(d.settings_load(cfg, l));
        std::vector<std::string> sent;
        for (int step = 0; step < 64; ++step) {
            const std::vector<std::string> now = commands(l);
            l.clear_and_delete();
            for (const std::string& c : now) {
                sent.push_back(c);
                const auto close = c.find(']');
                if (close != std::string::npos && c.compare(close + 1, 2, "\r\n") != 0)
                    feed(frame("OK", c.substr(1, close - 1)));
            }
            l.clear_and_delete();
            if (acc::settings_load_msgs(d).empty())
                break;
            devengine::test_access_t::settings_load_step(d, l);
        }
        return sent;
    }
    ZQConfig saved()
    {
        ZQConfig cfg;
        d.settings_save(cfg);
        return cfg;
    }
    // The time after which no answer of a command sent so far can come:
    // what the driver sends again then, accepted.
    void answer_after_doubt()
    {
        acc::test_clock_(d) += devengine::setting_acks_t::answer_s + 1;
        ctl.sent.clear();
        devengine::test_access_t::handle_store_timer(d);
        for (const std::string& c : ctl.sent)
            if (const auto close = c.find(']'); close != std::string::npos && c.compare(close + 1, 2, "\r\n") != 0)
                feed(frame("OK", c.substr(1, close - 1)));
        l.clear_and_delete();
    }

    driver_test::controller_t ctl;
    device_t d{&ctl};
    vorn::msg_list_t l;
};

// The rows a request asks again go ahead of the other pending rows. At a
// link's set-up every row is pending, and a whole round of them (a hundred
// rows, one a pump step) takes longer than an accepted request waits for
// its read-back; so the request's own row is asked at the pump's next
// step, wherever the round stands.
TEST(UserReadbackOrder, TheRowsARequestAsksAgainGoAheadOfTheRound)
{
    struct case_t {
        const char* name;
        std::function<std::unique_ptr<vorn::msg_t>()> request;
        const char* query;  // its row's query
    };
    const case_t cases[] = {
        {"mode (a single setting)",
         [] {
             auto m = std::make_unique<fake_rx::mode_msg_t>();
             m->mode = fake_rx::mode_msg_t::fast;
             return m;
         },
         "[MODE]\r\n"},
        {kinds[0].name, kinds[0].request, "[BAUD]\r\n"},
        {kinds[1].name, kinds[1].request, "[LIST]\r\n"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        driver_test::controller_t ctl;
        device_t d(&ctl);
        vorn::msg_list_t l;
        acc::test_clock_(d) = 1000.0;
        d.init(l);
        const std::string ping = frame("PING", "A");  // no row answered: all stay pending
        d.decode(1.0, static_cast<unsigned>(ping.size()), reinterpret_cast<const unsigned char*>(ping.data()), l);
        // the pump until it has just asked the case's row: every other row comes before it in the round
        bool asked = false;
        for (unsigned step = 0; step <= fake_rx::row_count && !asked; ++step) {
            ctl.sent.clear();
            devengine::test_access_t::handle_query_timer(d);
            asked = std::find(ctl.sent.begin(), ctl.sent.end(), c.query) != ctl.sent.end();
        }
        ASSERT_TRUE(asked);
        acc::test_clock_(d) += acc::timing(d).query_resend_s;  // every row due again
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(*c.request(), buf));
        d.handle_ui_msg(*dec, l);
        ctl.sent.clear();
        devengine::test_access_t::handle_query_timer(d);
        EXPECT_EQ(ctl.sent, std::vector<std::string>{c.query});
        l.clear_and_delete();
    }
}

// The queries of a request's row on the wire, whatever is in flight when
// the request goes out or is accepted. The row is asked at the pump's next
// step after the command (an answer of a query sent before it shows the
// receiver's old value and clears the row before that step: then it is
// not), and again at the acceptance when the row is not pending then: the
// read-back is armed only at the acceptance and taken only from an answer
// that came after it. An answer to a query sent before the command clears
// the row even when the one asked after the command is still in flight:
// the acceptance then asks once more (one query too many, the store right).
// The read-back that follows is the user's.
TEST(UserReadbackOrder, EachCommandsRowIsAskedOnceAfterItWhateverIsInFlight)
{
    // the script: r the request (port B), c the same setting of port C,
    // p the pump's steps, o the receiver's answer to the query in flight
    // at the start (sent before the command), k its acceptance, n its
    // answer to a query sent after the command
    struct case_t {
        const char* name;
        const char* script;
        unsigned asked;      // the row's queries after the one in flight at the start
        bool both_ports;     // baud only: the script sets port C as well
    };
    const case_t cases[] = {
        {"nothing in flight: the acceptance finds the query asked after the command pending", "orpkpnp", 1, false},
        {"the old answer before the pump's step: asked at the acceptance only", "ropkpnp", 1, false},
        {"the old answer after the query asked after the command went out: asked again at the acceptance",
         "rpokpnnp", 2, false},
        {"the answer after the command before the acceptance (reordered): asked again at the acceptance",
         "rponkpnp", 2, false},
        {"two requests of the row before the pump's step: asked once for both", "orcpkkp", 1, true},
        {"a second request after the first one's query went out: asked after each", "orpcpkkp", 2, true},
    };
    for (const kind_t& k : kinds)
        for (const case_t& c : cases) {
            if (c.both_ports && k.sent.size() > 1)
                continue;
            SCOPED_TRACE(std::string(k.name) + ": " + c.name + " (" + c.script + ")");
            const unsigned row = k.sent.size() > 1 ? fake_rx::row_list : fake_rx::row_baud;
            const std::string query = k.sent.size() > 1 ? "[LIST]\r\n" : "[BAUD]\r\n";
            driver_test::controller_t ctl;
            device_t d(&ctl);
            vorn::msg_list_t l;
            acc::test_clock_(d) = 1000.0;
            d.init(l);
            const auto feed = [&](const std::string& b) {
                d.decode(1.0, static_cast<unsigned>(b.size()), reinterpret_cast<const unsigned char*>(b.data()), l);
            };
            feed(frame("PING", "A"));  // every row pending
            // the pump until the round has just asked the row: its answer is in flight
            bool asked = false;
            for (unsigned step = 0; step <= fake_rx::row_count && !asked; ++step) {
                ctl.sent.clear();
                devengine::test_access_t::handle_query_timer(d);
                asked = std::count(ctl.sent.begin(), ctl.sent.end(), query) == 1;
            }
            ASSERT_TRUE(asked);
            ctl.sent.clear();
            std::string acks = oks(k);
            std::string new_answer = k.new_answer;
            if (c.both_ports) {
                acks = frame("OK", k.ack);
                new_answer += frame("BAUD", "C,57600");
            }
            for (const char* s = c.script; *s; ++s) {
                std::vector<std::uint8_t> buf;
                switch (*s) {
                case 'r':
                case 'c': {
                    auto m = k.request();
                    if (*s == 'c') {
                        auto& b = static_cast<fake_rx::baud_msg_t&>(*m);
                        b.port = "C", b.baud = 57600;
                    }
                    std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(*m, buf));
                    d.handle_ui_msg(*dec, l);
                    break;
                }
                case 'p':
                    // fewer steps than rows: the round sends others, never the row again by its interval
                    for (unsigned i = 0; i < fake_rx::row_count; ++i)
                        devengine::test_access_t::handle_query_timer(d);
                    break;
                case 'o':
                    feed(k.old_answer);
                    break;
                case 'k':
                    feed(acks);
                    break;
                case 'n':
                    feed(frame("POS", "1") + new_answer);
                    break;
                }
            }
            EXPECT_EQ(static_cast<unsigned>(std::count(ctl.sent.begin(), ctl.sent.end(), query)), c.asked)
                << ::testing::PrintToString(ctl.sent);
            l.clear_and_delete();
            if (c.both_ports)
                continue;  // two requests of one word in flight: not told apart, decided later
            EXPECT_FALSE(acc::queries(d).pending(row));
            ZQConfig cfg;
            d.settings_save(cfg);
            bool marked = false;
            EXPECT_EQ(k.stored(cfg, marked), k.new_value);
            EXPECT_TRUE(marked);
        }
}

// The read-back is not the user's when the receiver refused the command,
// or when the link was set up again between the acceptance and the answer
// (the receiver restarted: its answer is its own value).
TEST_F(readback_fixture, NoUsersValueAfterARefusalOrANewLink)
{
    enum class order_t { refused, relinked };
    for (const kind_t& k : kinds)
        for (order_t o : {order_t::refused, order_t::relinked}) {
            SCOPED_TRACE(std::string(k.name) + (o == order_t::refused ? " refused" : " relinked"));
            own_device_t own(k);
            own.request(*k.request());
            if (o == order_t::refused) {
                own.feed(frame("??", k.ack));
            } else {
                own.feed(oks(k));
                own.relink();
            }
            own.feed(k.new_answer);
            own.l.clear_and_delete();
            bool marked = true;
            EXPECT_EQ(k.stored(own.saved(), marked), k.new_value);  // the receiver's report
            EXPECT_FALSE(marked);
        }
}

// The link is set up again after the receiver accepted the request and
// before its read-back came (or twice: the second loss during the replay):
// the replay that follows sends the user's request, not what the store held
// before, and leaves the stored settings of the other ports as they were;
// the read-back after it is the user's. So it does for a request whose
// acknowledgement had not come when the link went (the receiver may have
// taken it); a load no link loss came before (the user's own file)
// replays the file alone.
TEST_F(readback_fixture, ARelinkBeforeTheReadBackReplaysTheAcceptedRequest)
{
    enum class order_t { accepted, accepted_then_lost_in_replay, not_accepted, no_loss };
    const char* const names[] = {"accepted", "accepted, lost again during the replay", "not accepted",
                                 "accepted, a load with no loss"};
    for (const kind_t& k : kinds)
        for (order_t o : {order_t::accepted, order_t::accepted_then_lost_in_replay, order_t::not_accepted,
                          order_t::no_loss}) {
            const bool replays_user = o != order_t::no_loss;
            SCOPED_TRACE(std::string(k.name) + ": " + names[static_cast<int>(o)]);
            own_device_t own(k);
            const ZQConfig store = own.saved();  // the server's store: the receiver's values before the request
            own.request(*k.request());
            if (o != order_t::not_accepted)
                own.feed(oks(k));
            // the link set up again, and the server's replay of its store
            std::vector<std::string> replayed;
            for (int link = 0; link < (o == order_t::accepted_then_lost_in_replay ? 2 : 1); ++link) {
                if (o != order_t::no_loss)
                    own.relink();
                replayed = own.replay(store);
            }
            const auto sent = [&](const std::string& c) {
                return std::find(replayed.begin(), replayed.end(), c) != replayed.end();
            };
            const std::string all = ::testing::PrintToString(replayed);
            // the store's other port goes back as it was
            EXPECT_TRUE(sent(k.sent.size() > 1 ? "[LIST]A,POS\r\n" : "[BAUD]A,9600\r\n")) << all;
            const std::string old_cmd = k.sent.size() > 1 ? "[LIST]B,STATUS\r\n" : "[BAUD]B,9600\r\n";
            EXPECT_EQ(sent(old_cmd), !replays_user) << all;
            if (!replays_user) {
                EXPECT_FALSE(sent(k.sent.back())) << all;
                continue;
            }
            for (const std::string& c : k.sent)
                EXPECT_TRUE(sent(c)) << c << all;
            // a request whose first answer never came may still get it: the
            // replay's answer is not told apart, and the request goes again
            // once no answer of its word can be on its way
            own.answer_after_doubt();
            // the receiver accepted the replayed request; it answers its query
            ask_rows(own.d);
            own.feed(k.new_answer);
            own.l.clear_and_delete();
            EXPECT_TRUE(own.d.require_save_now());
            bool marked = false;
            EXPECT_EQ(k.stored(own.saved(), marked), k.new_value);
            EXPECT_TRUE(marked);
            // read back: a later relink replays the store's (now the user's) value alone
            own.relink();
            EXPECT_EQ(own.replay(ZQConfig{}), std::vector<std::string>{});
        }
}

} // namespace
