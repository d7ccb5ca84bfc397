#ifndef RXP_TESTS_CREDENTIAL_FRAMES_H
#define RXP_TESTS_CREDENTIAL_FRAMES_H

// Every frame that carries a credential as a family's own command builders
// write it, in every form they can (each word of a command's first field),
// each with a credential of its own; and the check that a family's raw-log
// mask hides each one, whichever side sent it (a receiver may answer a
// query in the command's own form, or echo a command).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder_text.h"
#include "rxp/secrets.h"

namespace rxp_tests {

struct credential_frame_t {
    std::string form;    // what was built
    std::string frame;   // the builder's bytes
    std::string secret;  // the credential in them, as set
};

class credential_frames_t {
public:
    const std::vector<credential_frame_t>& frames() const { return frames_; }

    // [BTSET]: the PIN.
    template <class B>
    credential_frames_t& btset()
    {
        B b(nullptr);
        const std::string pin = next_secret();
        b.set_pin(pin);
        add("BTSET SETPIN", b, pin);
        return *this;
    }
    // [WEBUSERS]: each function, with a password.
    template <class B>
    credential_frames_t& web_users()
    {
        for_first_words<B>("WEBUSERS", [&](B& b, const std::string& word, const std::string& secret) {
            b.set_function(word), b.set_username("operator"), b.set_password(secret);
            b.set_level(*B::specs[3].words[0]);
        });
        return *this;
    }
    // [NTRIPCONFIG]: the caster's password.
    template <class B>
    credential_frames_t& ntrip_config()
    {
        B b(nullptr);
        const std::string pw = next_secret();
        b.set_host("caster.example"), b.set_port(2101), b.set_mount_point("MP1"), b.set_username("rover");
        b.set_password(pw), b.set_gga_required(true), b.set_auto_connect("ON");
        b.set_device(*B::specs[7].words[0]), b.set_authentication(*B::specs[8].words[0]);
        add("NTRIPCONFIG", b, pw);
        return *this;
    }
    // [WIFICLIENT]: each action, with a network and its passkey.
    template <class B>
    credential_frames_t& wifi_client()
    {
        for_first_words<B>("WIFICLIENT", [&](B& b, const std::string& word, const std::string& secret) {
            b.set_action(word), b.set_ssid("home net"), b.set_passkey(secret);
        });
        return *this;
    }
    // [WIFIPASSKEY]: each security type, with a passkey.
    template <class B>
    credential_frames_t& wifi_passkey()
    {
        for_first_words<B>("WIFIPASSKEY", [&](B& b, const std::string& word, const std::string& secret) {
            b.set_type(word), b.set_passkey(secret);
        });
        return *this;
    }

private:
    std::string next_secret() { return "Cred" + std::to_string(++count_) + "x7Q"; }

    template <class B>
    void add(const std::string& form, B& b, const std::string& secret)
    {
        const std::string frame = built_text(b);
        EXPECT_NE(frame.find(secret), std::string::npos) << form << " built no credential: " << frame;
        frames_.push_back({form, frame, secret});
    }

    template <class B, class Setup>
    void for_first_words(const std::string& name, Setup setup)
    {
        for (auto w = B::specs[0].words; *w; ++w) {
            B b(nullptr);
            const std::string secret = next_secret();
            setup(b, **w, secret);
            add(name + " " + **w, b, secret);
        }
    }

    std::vector<credential_frame_t> frames_;
    unsigned count_ = 0;
};

// Masks each frame with `mask` (the family's raw-log mask of a string):
// the credential is gone, in its place mask_text, and the rest of the
// frame is as built. Each frame alone, then all of them in one piece.
template <class Mask>
void expect_credentials_masked(const credential_frames_t& c, Mask mask)
{
    ASSERT_FALSE(c.frames().empty());
    std::string all, all_masked;
    for (const auto& f : c.frames()) {
        std::string masked = f.frame;
        mask(masked);
        EXPECT_EQ(masked.find(f.secret), std::string::npos) << f.form << ": " << masked;
        // quoted or not, the field holding the credential is replaced; at
        // most the user name of a web-user command goes with it
        std::string expected = f.frame;
        const std::string quoted = "\"" + f.secret + "\"";
        const std::size_t at = expected.find(quoted);
        if (at != std::string::npos)
            expected.replace(at, quoted.size(), rxp::mask_text);
        else
            expected.replace(expected.find(f.secret), f.secret.size(), rxp::mask_text);
        const std::size_t user = expected.find("\"operator\"");
        if (user != std::string::npos && masked.find("\"operator\"") == std::string::npos)
            expected.replace(user, 10, rxp::mask_text);
        EXPECT_EQ(masked, expected) << f.form;
        all += f.frame;
        all_masked += masked;
    }
    mask(all);
    EXPECT_EQ(all, all_masked);
}

} // namespace rxp_tests

#endif
