// The table of user_setting_rules.h on the Hemisphere family: the Vector
// plug-in through the real device server on a pseudo-terminal, the
// stateful Vector receiver on the far side (it holds back, loses and
// reorders its replies, refuses values over a limit, leaves its queries
// unanswered). The receiver takes "$JMASK" with a bare "$>", an answer
// that names no command; ports B and C are PORTB and PORTC, whose "$JBAUD"
// replies name the port and its rate.

#include "heading_e2e_fixture.h"
#include "user_setting_rules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace heading_e2e;
using hobrak_test::user_setting_rule_t;

using hobrak_test::user_setting_env;

struct vector_rule : user_setting_rule_t<vector_rule, fixture_t<vector_receiver_t>>,
                     ::testing::WithParamInterface<std::size_t> {
    static constexpr double factory_mask = 5;
    // the model's speed on every port; C refuses a rate over 38400
    static constexpr unsigned factory_baud = 115200, user_baud = 38400, refused_baud = 57600;
    static constexpr unsigned port_b = vh::PORT_B, port_c = vh::PORT_C;

    void connect_and_settle()
    {
        ASSERT_NO_FATAL_FAILURE(connect(user_setting_env));
        ASSERT_TRUE(serve_until([&] { return stored_mask() == factory_mask; }, 4 * wait_ms)) << store();
    }
    void start_again()
    {
        const std::size_t mark = received_size();
        ASSERT_NO_FATAL_FAILURE(start(user_setting_env));
        ASSERT_TRUE(serve_until([&] { return pinged_since(mark); }, wait_ms)) << server.stderr_text();
    }
    void run_row() { hobrak_test::user_setting_rows<vector_rule>()[GetParam()].run(*this); }

    // ---- the store and the receiver ----
    std::string store() const { return server.settings_store(port, device_type); }
    double stored(const std::string& key) const
    {
        const std::string text = "\n" + store(), k = "\n" + key + "=";
        const std::size_t at = text.find(k);
        return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + k.size(), nullptr);
    }
    static std::string port_name(unsigned p) { return p == port_b ? "PORTB" : "PORTC"; }
    double stored_mask() const { return stored("elev_mask"); }
    double stored_baud(unsigned p) const
    {
        return stored(p == port_b ? "port_cfg_baud_port_b" : "port_cfg_baud_port_c");
    }
    double receiver_mask() const { return std::strtod(setting_of(emu, "JMASK").c_str(), nullptr); }
    double receiver_baud(unsigned p) const
    {
        const std::string* b = emu.setting("BAUD," + port_name(p));
        return b ? std::strtod(b->c_str(), nullptr) : factory_baud;
    }

    // ---- the user ----
    bool send_mask(double degrees)
    {
        vh::elevationMaskMsg_t m;
        m.value = static_cast<std::uint8_t>(degrees);
        return send(m);
    }
    bool send_baud(unsigned p, unsigned baud)
    {
        vh::serialPortConfigMsg_t m;
        m.port = static_cast<vh::port_t>(p);
        m.baudRate = baud;
        return send(m);
    }

    // ---- the receiver's faults ----
    void hold_mask_answers() { emu.hold_replies("JMASK"); }
    std::size_t held_mask_answers() const { return emu.held_replies(); }
    void release_mask_answers(const std::vector<std::size_t>& order) { emu.release_replies(order); }
    // the driver reads the mask back in the "$JSHOW" listing (and its
    // "CONF" line); the link's own question, "$JSHOW,THISPORT", is
    // answered as ever
    void mute_mask_queries(bool on)
    {
        emu.mute_query("JSHOW", on);
        emu.mute_query("JSHOW,CONF", on);
    }
    void refuse_mask_above(double limit) { emu.refuse_above("JMASK", limit); }
    void reset_mask() { emu.set("JMASK", "5"); }
    void mute_baud_queries(bool on) { emu.mute_queries("JBAUD", on); }
    void refuse_port_c() { emu.refuse_above("JBAUD", user_baud); }
    // The driver logs no refusal: C's command was answered (and the
    // driver reads the answer long before the silence that follows ends
    // the link).
    bool refusal_seen(std::size_t) const
    {
        return received_after("$JBAUD," + std::to_string(refused_baud) + ",PORTC", 0);
    }
    void fall_silent(bool on) { emu.fall_silent(on); }

    // ---- what the receiver got ----
    std::size_t received_size() const { return emu.received().size(); }
    std::string received_since(std::size_t from) const { return emu.received().substr(from); }
    bool pinged_since(std::size_t from) const { return received_after("$JSHOW,THISPORT\r\n", from); }
    bool mask_asked_since(std::size_t from) const
    {
        return received_after("$JSHOW\r\n", from) || received_after("$JSHOW,CONF\r\n", from);
    }
    bool baud_sent(unsigned p, unsigned baud, std::size_t from) const
    {
        return received_after("$JBAUD," + std::to_string(baud) + "," + port_name(p), from);
    }
    std::vector<double> masks_sent(std::size_t from) const
    {
        std::vector<double> out;
        const std::string word = "$JMASK,";
        const std::string& r = emu.received();
        for (std::size_t at = r.find(word, from); at != std::string::npos; at = r.find(word, at + 1))
            if (at + word.size() < r.size() && std::isdigit(static_cast<unsigned char>(r[at + word.size()])))
                out.push_back(std::strtod(r.c_str() + at + word.size(), nullptr));
        return out;
    }
};

TEST_P(vector_rule, TheReceiverAndTheStoreAgree)
{
    ASSERT_NO_FATAL_FAILURE(connect_and_settle());
    run_row();
}
INSTANTIATE_TEST_SUITE_P(Orders, vector_rule, hobrak_test::all_user_setting_rows<vector_rule>(),
                         hobrak_test::user_setting_row_name<vector_rule>);

// Requests that name only the query that reads them back (an output list
// of another port, the SBAS satellites) against a kill of the server right
// after the receiver took one, before its read-back: the started server
// keeps it, and the receiver and the store end with it. Each request
// follows a stored value of the same setting that the restart's replay
// sends first.
struct query_request_rule : vector_rule {
    // The store's value of the first key that `ok` accepts, or NaN.
    double stored_where(const std::function<bool(const std::string& key, const std::string& value)>& ok,
                        const std::string& sibling = {}) const
    {
        std::istringstream lines(store());
        std::map<std::string, std::string> keys;
        for (std::string l; std::getline(lines, l);)
            if (const std::size_t eq = l.find('='); eq != std::string::npos)
                keys[l.substr(0, eq)] = l.substr(eq + 1);
        for (const auto& [key, value] : keys)
            if (ok(key, value)) {
                const std::string k = sibling.empty() ? key : key.substr(0, key.rfind('_') + 1) + sibling;
                const auto it = keys.find(k);
                return it == keys.end() ? std::nan("") : std::strtod(it->second.c_str(), nullptr);
            }
        return std::nan("");
    }
    // The rate the store holds for output `id` of port B.
    double stored_port_b_rate(const std::string& id) const
    {
        return stored_where(
            [&](const std::string& key, const std::string& value) {
                return key.rfind("output_cfg_port_b_", 0) == 0 && key.size() > 3
                    && key.compare(key.size() - 3, 3, "_id") == 0 && value == id;
            },
            "rate");
    }
    bool send_port_b_output(const std::string& id, double rate)
    {
        vh::outputAsciiMsg_t m;
        m.port = vh::PORT_B;
        m.blocks.push_back({id, rate});
        return send(m);
    }
    std::string stored_sbas() const
    {
        std::string list;
        for (unsigned i = 1; i <= 4; ++i) {
            const double prn = stored("sbas_prn_" + std::to_string(i));
            if (!std::isnan(prn))
                list += (list.empty() ? "" : ",") + hobrak_test::number_text(prn);
        }
        const double automatic = stored("sbas_auto_mode");
        return std::isnan(automatic) ? "(none)" : list.empty() ? "AUTO" : list;
    }
};

struct query_request_row_t {
    const char* name;
    // the stored value the replay sends first, set up
    void (*prepare)(query_request_rule&);
    bool (*send)(query_request_rule&);
    bool (*receiver_holds)(query_request_rule&);
    bool (*store_holds)(query_request_rule&);
    int kill_ms;
};

void port_b_gsv_stored(query_request_rule& f)
{
    ASSERT_TRUE(f.send_port_b_output("GPGSV", 1));
    ASSERT_TRUE(f.serve_until(
        [&] { return f.emu.ascii_rate("GPGSV", "PORTB") == 1 && f.stored_port_b_rate("GPGSV") == 1; }, 4 * wait_ms))
        << f.store();
}
bool port_b_gga_sent(query_request_rule& f) { return f.send_port_b_output("GPGGA", 5); }
bool port_b_gga_held(query_request_rule& f)
{
    return f.emu.ascii_rate("GPGGA", "PORTB") == 5 && f.emu.ascii_rate("GPGSV", "PORTB") == 1;
}
bool port_b_gga_stored(query_request_rule& f)
{
    return f.stored_port_b_rate("GPGGA") == 5 && f.stored_port_b_rate("GPGSV") == 1;
}
void sbas_auto_stored(query_request_rule& f)
{
    ASSERT_TRUE(f.serve_until([&] { return f.stored_sbas() == "AUTO"; }, 4 * wait_ms)) << f.store();
}
bool sbas_sent(query_request_rule& f)
{
    vh::sbasPrnsMsg_t m;
    m.automatic = false;
    m.prns = {135, 138};
    return f.send(m);
}
bool sbas_held(query_request_rule& f) { return setting_of(f.emu, "JWAASPRN") == "135,138"; }
bool sbas_stored(query_request_rule& f) { return f.stored_sbas() == "135,138"; }

const query_request_row_t query_request_rows[] = {
    {"AnOutputListKilledAtTheAcknowledgement", port_b_gsv_stored, port_b_gga_sent, port_b_gga_held, port_b_gga_stored, 0},
    {"AnOutputListKilled200msAfter", port_b_gsv_stored, port_b_gga_sent, port_b_gga_held, port_b_gga_stored, 200},
    {"SbasSatellitesKilledAtTheAcknowledgement", sbas_auto_stored, sbas_sent, sbas_held, sbas_stored, 0},
    {"SbasSatellitesKilled200msAfter", sbas_auto_stored, sbas_sent, sbas_held, sbas_stored, 200},
};

TEST_P(query_request_rule, AKillBeforeTheReadBackKeepsTheRequest)
{
    const query_request_row_t& row = query_request_rows[GetParam()];
    ASSERT_NO_FATAL_FAILURE(connect_and_settle());
    ASSERT_NO_FATAL_FAILURE(row.prepare(*this));
    const std::size_t asked = received_size();
    ASSERT_TRUE(row.send(*this));
    ASSERT_TRUE(serve_until([&] { return row.receiver_holds(*this); }, 4 * wait_ms)) << received_since(asked);
    const auto kill_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(row.kill_ms);
    while (std::chrono::steady_clock::now() < kill_at)
        emu.serve(5);
    const std::size_t mark = restart_server(true);
    EXPECT_TRUE(settles([&] { return row.receiver_holds(*this) && row.store_holds(*this); }))
        << store() << "\n" << received_since(mark) << server.stderr_text();
}
INSTANTIATE_TEST_SUITE_P(Requests, query_request_rule, ::testing::Range<std::size_t>(0, std::size(query_request_rows)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(query_request_rows[info.param].name);
                         });

} // namespace
