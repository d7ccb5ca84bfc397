#ifndef RXP_TESTS_TEXT_REFUSAL_H
#define RXP_TESTS_TEXT_REFUSAL_H

// The families' table tests of the builders that take outside text (names,
// passwords, hosts): each text that could start, end or split a command, or
// is longer than its field, is refused with a report to the builder's
// client, and a text of the field's full length is written.

#include "builder_text.h"

#include "rxp/builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rxp_tests {

// Texts that break a command, with what each shows.
inline std::vector<std::pair<const char*, std::string>> breaking_texts(std::size_t max_length)
{
    return {
        {"sentence start", "A$JRESET"}, {"checksum star", "A*B"},     {"comma", "A,B"},
        {"CR", "A\rB"},                  {"LF", "A\nB"},              {"tab", "A\tB"},
        {"NUL", std::string("A\0B", 3)}, {"escape", "A\x1b"},         {"DEL", "A\x7f"},
        {"byte 0xFF", "A\xff"},          {"UTF-8", "caf\xc3\xa9"},    {"quotation mark", "A\"B"},
        {"hash", "A#B"},                 {"backslash", "A\\B"},       {"frame open", "A[RESET]"},
        {"frame close", "AB]"},          {"over-long", std::string(max_length + 1, 'A')},
    };
}

template <class F>
struct text_client_t : rxp::basic_builder_client_t<F> {
    unsigned refused = 0;
    unsigned overflows = 0;
    void msg_builder_client_bad_text(unsigned, unsigned) override { ++refused; }
    void msg_builder_client_overflow(unsigned) override { ++overflows; }
};

// One builder field that takes outside text: its name, its length limit and
// the frame built with a text in it.
template <class F>
struct text_writer_t {
    const char* what;
    std::size_t max_length;
    std::function<std::string(const std::string&, text_client_t<F>*)> build;
};

template <class F, class B, class Set>
text_writer_t<F> text_writer(const char* what, std::size_t max_length, Set set)
{
    return {what, max_length, [set](const std::string& text, text_client_t<F>* client) {
                B b(client);
                set(b, text);
                return built_text(b);
            }};
}

template <class F>
void expect_text_rule(const std::vector<text_writer_t<F>>& writers)
{
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        text_client_t<F> client;
        const std::string longest(w.max_length, 'B');
        EXPECT_NE(w.build(longest, &client).find(longest), std::string::npos);
        EXPECT_EQ(client.refused, 0u);
        for (const auto& bad : breaking_texts(w.max_length)) {
            SCOPED_TRACE(bad.first);
            text_client_t<F> c;
            EXPECT_EQ(w.build(bad.second, &c), "");
            EXPECT_EQ(c.refused, 1u);
            EXPECT_EQ(c.overflows, 0u);
        }
    }
}

} // namespace rxp_tests

// The builders every family shares that take outside text, written in the
// family's namespace (F is its traits).
#define RXP_SHARED_TEXT_WRITERS(F)                                                                        \
    rxp_tests::text_writer<F, build_ref_name_t>("base name", 64, [](auto& b, const std::string& t) { b.set_name(t); }), \
    rxp_tests::text_writer<F, build_use_profile_t>("profile in use", 64,                                  \
                                                   [](auto& b, const std::string& t) { b.set_name(t); }),  \
    rxp_tests::text_writer<F, build_ant_remote_t>("remote antenna", 31,                                   \
                                                  [](auto& b, const std::string& t) { b.set_manual(t); }), \
    rxp_tests::text_writer<F, build_btset_t>("Bluetooth PIN", 16, [](auto& b, const std::string& t) { b.set_pin(t); }), \
    rxp_tests::text_writer<F, build_datum_t>("datum", 80, [](auto& b, const std::string& t) { b.set_datum(t); }), \
    rxp_tests::text_writer<F, build_dynamics_t>("user dynamics", 80,                                      \
                                                [](auto& b, const std::string& t) { b.set_user(t, "1", false); }), \
    rxp_tests::text_writer<F, build_web_users_t>("web user", 80,                                          \
                                                 [](auto& b, const std::string& t) { b.set_function("ADD"), b.set_username(t); }), \
    rxp_tests::text_writer<F, build_web_users_t>("web password", 80, [](auto& b, const std::string& t) {     \
        b.set_function("ADD"), b.set_password(t);                                                          \
    })

// The NTRIP client's texts, in the families that have its commands.
#define RXP_NTRIP_TEXT_WRITERS(F)                                                                         \
    rxp_tests::text_writer<F, build_ntrip_config_t>("NTRIP host", 253,                                    \
                                                    [](auto& b, const std::string& t) { b.set_host(t); }), \
    rxp_tests::text_writer<F, build_ntrip_config_t>("NTRIP mount point", 80,                              \
                                                    [](auto& b, const std::string& t) { b.set_mount_point(t); }), \
    rxp_tests::text_writer<F, build_ntrip_config_t>("NTRIP user", 80,                                     \
                                                    [](auto& b, const std::string& t) { b.set_username(t); }), \
    rxp_tests::text_writer<F, build_ntrip_config_t>("NTRIP password", 80,                                 \
                                                    [](auto& b, const std::string& t) { b.set_password(t); })

// What the misket line (misket, pannix, torvel) adds.
#define RXP_MISKET_LINE_TEXT_WRITERS(F)                                                                   \
    rxp_tests::text_writer<F, build_ant_info_t>("antenna name", 31,                                       \
                                                [](auto& b, const std::string& t) { b.set_name(true, t); }), \
    rxp_tests::text_writer<F, build_ant_info_t>("antenna serial", 31,                                     \
                                                [](auto& b, const std::string& t) { b.set_serial(false, t); }), \
    rxp_tests::text_writer<F, build_wifi_client_t>("Wi-Fi network", 32,                                   \
                                                   [](auto& b, const std::string& t) { b.set_ssid(t); }),  \
    rxp_tests::text_writer<F, build_wifi_client_t>("Wi-Fi client passkey", 63,                            \
                                                   [](auto& b, const std::string& t) {                     \
                                                       b.set_ssid("NET");                                  \
                                                       b.set_passkey(t);                                   \
                                                   }),                                                     \
    rxp_tests::text_writer<F, build_wifi_passkey_t>("Wi-Fi passkey", 63,                                  \
                                                    [](auto& b, const std::string& t) { b.set_passkey(t); }), \
    rxp_tests::text_writer<F, build_profile_t>("profile name", 64,                                        \
                                               [](auto& b, const std::string& t) { b.set_save_as(t); })

#endif
