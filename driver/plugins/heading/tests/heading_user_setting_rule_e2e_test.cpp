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
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace heading_e2e;
using hobrak_test::user_setting_rule_t;

struct vector_rule : user_setting_rule_t<vector_rule, fixture_t<vector_receiver_t>>,
                     ::testing::WithParamInterface<std::size_t> {
    static constexpr double factory_mask = 5;
    // the model's speed on every port; C refuses a rate over 38400
    static constexpr unsigned factory_baud = 115200, user_baud = 38400, refused_baud = 57600;
    static constexpr unsigned port_b = vh::PORT_B, port_c = vh::PORT_C;

    void connect_and_settle()
    {
        ASSERT_NO_FATAL_FAILURE(connect(fast_silence));
        ASSERT_TRUE(serve_until([&] { return stored_mask() == factory_mask; }, 4 * wait_ms)) << store();
    }
    void start_again()
    {
        const std::size_t mark = received_size();
        ASSERT_NO_FATAL_FAILURE(start(fast_silence));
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
    // the driver reads the mask back in the "$JSHOW" listing
    void mute_mask_queries(bool on) { emu.mute_queries("JSHOW", on); }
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

} // namespace
