// The table of user_setting_rules.h on the maker's families: the misket,
// dalrek, pannix and torvel plug-ins through the real device server on a
// pseudo-terminal, the seeded stateful receiver on the far side (it holds
// back, loses and reorders its acknowledgements, refuses values over a
// limit, leaves its read-backs unanswered). Ports B and C are COM2 and
// COM3, on the dalrek receiver (two serial ports) COM1 and COM2.

#include "dalrek_stateful_receiver.h"
#include "e2e_fixture.h"
#include "misket_msg/messages.h"
#include "misket_stateful_receiver.h"
#include "pannix_stateful_receiver.h"
#include "renewable_receiver.h"
#include "user_setting_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using hobrak_test::renewable_receiver_t;
using hobrak_test::user_setting_rule_t;

// One family: its device type, the wire types of its elevation mask
// (degrees, a double in little-endian order) and of a serial port's
// settings (the misket message's contents, which the other sets share),
// and the store's name of a port's baud rate after its "comN_".
struct family_t {
    const char* type;
    unsigned mask_type;
    unsigned port_type;
    const char* baud_key = "serial_port_baud";
};
const family_t misket{"misket", 32, vorn::misket_serial_port_config_t().type()};
const family_t dalrek{"dalrek", 6, 30, "aux_port_baud"};
const family_t pannix{"pannix", 32, 80};
const family_t torvel{"torvel", 32, 80};  // the pannix set's identifiers

// Ports B and C of a receiver: COM2 and COM3, on a receiver of two serial
// ports COM1 and COM2.
template <class Receiver>
struct ports_b_c {
    static constexpr unsigned b = 2, c = 3;
};
template <>
struct ports_b_c<hobrak_test::dalrek_stateful_receiver_t> {
    static constexpr unsigned b = 1, c = 2;
};

template <class Receiver>
struct maker_rule : user_setting_rule_t<maker_rule<Receiver>, e2e_base<renewable_receiver_t<Receiver>>>,
                    ::testing::WithParamInterface<std::size_t> {
    static constexpr double factory_mask = 10;  // the seeded receiver's
    static constexpr unsigned factory_baud = 115200, user_baud = 57600, refused_baud = 38400;
    static constexpr unsigned port_b = ports_b_c<Receiver>::b, port_c = ports_b_c<Receiver>::c;
    family_t family{};

    void connect(const family_t& f)
    {
        family = f;
        this->device_type = f.type;
        this->emu.family = f.type;
        this->emu.renew();
        ASSERT_NO_FATAL_FAILURE(start_again());
        // the first round of the driver's questions fills the store
        ASSERT_TRUE(this->serve_round([&] { return stored_mask() == factory_mask; }))
            << this->store() << this->server.stderr_text();
    }
    void start_again()
    {
        const std::size_t mark = received_size();
        ASSERT_NO_FATAL_FAILURE(this->start(hobrak_test::user_setting_env));
        ASSERT_TRUE(this->emu->wait_received("[PING]\r\n", wait_ms, mark)) << this->server.stderr_text();
        ASSERT_TRUE(this->serve_until([&] { return this->active(); }, 2 * wait_ms)) << this->server.stderr_text();
    }
    void run_row() { hobrak_test::user_setting_rows<maker_rule>()[this->GetParam()].run(*this); }

    // ---- the store and the receiver ----
    std::string store() const { return this->server.settings_store(this->port, this->device_type); }
    double stored(const std::string& key) const
    {
        const std::string text = "\n" + store(), k = "\n" + key + "=";
        const std::size_t at = text.find(k);
        return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + k.size(), nullptr);
    }
    double stored_mask() const { return stored("elev_mask"); }
    double stored_baud(unsigned com) const { return stored("com" + std::to_string(com) + "_" + family.baud_key); }
    double receiver_mask()
    {
        const std::string* v = this->emu->setting("NAVELEVMASK");
        return v ? std::strtod(v->c_str(), nullptr) : std::nan("");
    }
    double receiver_baud(unsigned com)
    {
        const std::string* f = this->emu->port_framing(com);
        return f ? std::strtod(f->c_str(), nullptr) : 0.0;
    }

    // ---- the user ----
    bool send_mask(double degrees)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &degrees, sizeof bits);
        std::vector<std::uint8_t> contents;
        for (int i = 0; i < 8; ++i)
            contents.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return this->client.send_frame(this->port, msg_key_t{cat_device, family.mask_type, reserved_default}, contents);
    }
    bool send_baud(unsigned com, unsigned baud)
    {
        vorn::misket_serial_port_config_t m;
        m.port = static_cast<vorn::misket_port_t>(vorn::misket_com1 + com - 1);
        m.baud = baud;
        vorn::msg_encoder_t e;
        m.encodeContents(e);
        return this->client.send_frame(this->port, msg_key_t{cat_device, family.port_type, reserved_default}, e.take());
    }

    // ---- the receiver's faults ----
    void hold_mask_answers() { this->emu->hold_answers("NAVELEVMASK"); }
    std::size_t held_mask_answers() const { return this->emu.rx->held_answers(); }
    void release_mask_answers(const std::vector<std::size_t>& order) { this->emu->release_answers(order); }
    void mute_mask_queries(bool on) { this->emu->mute_query("NAVELEVMASK", on); }
    void refuse_mask_above(double limit) { this->emu->refuse_above("NAVELEVMASK", limit); }
    void reset_mask() { this->emu->set("NAVELEVMASK", "10"); }
    void mute_baud_queries(bool on) { this->emu->mute_query("PORT", on); }
    void refuse_port_c() { this->emu->refuse_above("PORT", port_b); }  // a limit on the port's number
    bool refusal_seen(std::size_t log_from) const { return this->logged_since("receiver refused PORT", log_from); }
    void fall_silent(bool on) { this->emu->fall_silent(on); }

    // ---- what the receiver got ----
    std::size_t received_size() const { return this->emu.received().size(); }
    std::string received_since(std::size_t from) const { return this->emu.received().substr(from); }
    bool received_since(const std::string& text, std::size_t from) const
    {
        return this->emu.received().find(text, from) != std::string::npos;
    }
    bool pinged_since(std::size_t from) const { return received_since("[PING]\r\n", from); }
    bool mask_asked_since(std::size_t from) const { return received_since("[NAVELEVMASK]\r\n", from); }
    bool baud_sent(unsigned com, unsigned baud, std::size_t from) const
    {
        return received_since("[PORT]" + std::to_string(com) + "," + std::to_string(baud) + ",", from);
    }
    std::vector<double> masks_sent(std::size_t from) const
    {
        std::vector<double> out;
        const std::string name = "[NAVELEVMASK]";
        const std::string& r = this->emu.received();
        for (std::size_t at = r.find(name, from); at != std::string::npos; at = r.find(name, at + 1))
            if (at + name.size() < r.size() && r[at + name.size()] != '\r')
                out.push_back(std::strtod(r.c_str() + at + name.size(), nullptr));
        return out;
    }
};

using misket_rule = maker_rule<hobrak_test::misket_stateful_receiver_t>;
using dalrek_rule = maker_rule<hobrak_test::dalrek_stateful_receiver_t>;
using pannix_rule = maker_rule<hobrak_test::pannix_stateful_receiver_t>;
using torvel_rule = maker_rule<hobrak_test::torvel_stateful_receiver_t>;

TEST_P(misket_rule, TheReceiverAndTheStoreAgree)
{
    ASSERT_NO_FATAL_FAILURE(connect(misket));
    run_row();
}
TEST_P(dalrek_rule, TheReceiverAndTheStoreAgree)
{
    ASSERT_NO_FATAL_FAILURE(connect(dalrek));
    run_row();
}
TEST_P(pannix_rule, TheReceiverAndTheStoreAgree)
{
    ASSERT_NO_FATAL_FAILURE(connect(pannix));
    run_row();
}
TEST_P(torvel_rule, TheReceiverAndTheStoreAgree)
{
    ASSERT_NO_FATAL_FAILURE(connect(torvel));
    run_row();
}
INSTANTIATE_TEST_SUITE_P(Orders, misket_rule, hobrak_test::all_user_setting_rows<misket_rule>(),
                         hobrak_test::user_setting_row_name<misket_rule>);
INSTANTIATE_TEST_SUITE_P(Orders, dalrek_rule, hobrak_test::all_user_setting_rows<dalrek_rule>(),
                         hobrak_test::user_setting_row_name<dalrek_rule>);
INSTANTIATE_TEST_SUITE_P(Orders, pannix_rule, hobrak_test::all_user_setting_rows<pannix_rule>(),
                         hobrak_test::user_setting_row_name<pannix_rule>);
INSTANTIATE_TEST_SUITE_P(Orders, torvel_rule, hobrak_test::all_user_setting_rows<torvel_rule>(),
                         hobrak_test::user_setting_row_name<torvel_rule>);

} // namespace
