#ifndef DEVMSG_GOLDEN_SUPPORT_GOLDEN_CHECKS_H
#define DEVMSG_GOLDEN_SUPPORT_GOLDEN_CHECKS_H

// Test support (GoogleTest): the checks of a device message set against its
// golden byte files, and of its decoding against random and damaged input.
// A family's test describes its set (golden_set_t: the folder, the set's
// message factory, one entry per message) and expands
// DEVMSG_GOLDEN_TESTS(Suite, set).

#include "field_dump.h"
#include "golden.h"
#include "msg_test_util.h"

#include <vorn/errors.h>
#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace devmsg_golden {

struct golden_set_t {
    using make_t = std::unique_ptr<vorn::msg_t> (*)(unsigned type, vorn::msg_decoder_t& d);
    struct entry_t {
        std::string name;
        std::vector<dumped_field_t> (*dump)(const vorn::msg_t& m);
    };
    std::string dir;
    make_t make = nullptr;
    std::map<unsigned, entry_t> entries;  // by identifier
};

// The fields of a decoded message M, walked through its class's description.
template <class M>
std::vector<dumped_field_t> dump_as(const vorn::msg_t& m)
{
    field_dump_t d;
    M::fields(d, dynamic_cast<const M&>(m));
    return d.fields;
}

// Adds the message class M, named `name` in the golden files, to the set.
template <class M>
void add(golden_set_t& set, const char* name)
{
    set.entries[static_cast<unsigned>(M::id)] = {name, &dump_as<M>};
}

// The bytes of the golden case `name` of message id; a test failure and no
// bytes when there is none.
inline std::vector<std::uint8_t> golden_case(const golden_set_t& set, unsigned id, const std::string& name)
{
    const auto files = read_golden_dir(set.dir);
    if (files.count(id))
        for (const auto& c : files.at(id).cases)
            if (c.name == name)
                return c.bytes;
    ADD_FAILURE() << "no golden case " << id << " " << name;
    return {};
}

inline std::vector<std::uint8_t> sent_contents(const vorn::msg_t& m) { return contents(m); }

// Decodes the contents `bytes` (size bytes of them) as message id; the whole
// input must be read.
inline std::unique_ptr<vorn::msg_t> decode_contents(const golden_set_t& set, unsigned id, const std::uint8_t* bytes,
                                                    std::size_t size)
{
    vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, bytes, size);
    auto m = set.make(id, dec);
    if (m) {
        EXPECT_TRUE(dec.at_end()) << "message " << id << " left bytes unread";
    }
    return m;
}

inline void expect_field(const golden_field_t& want, const dumped_field_t& got, const std::string& where)
{
    EXPECT_EQ(want.path, got.path) << where;
    if (got.is_text) {
        EXPECT_EQ(want.value, "\"" + got.text + "\"") << where << " " << got.path;
    } else if (got.is_f32) {
        EXPECT_EQ(static_cast<float>(std::strtod(want.value.c_str(), nullptr)), static_cast<float>(got.number))
            << where << " " << got.path;
    } else {
        EXPECT_EQ(std::strtod(want.value.c_str(), nullptr), static_cast<double>(got.number)) << where << " " << got.path;
    }
}

inline void check_files(const golden_set_t& set)
{
    const auto files = read_golden_dir(set.dir);
    for (const auto& [id, entry] : set.entries) {
        ASSERT_TRUE(files.count(id)) << "no golden file for " << id << " " << entry.name;
        EXPECT_EQ(entry.name, files.at(id).name) << id;
    }
    for (const auto& [id, file] : files) {
        EXPECT_TRUE(set.entries.count(id)) << "golden file for unknown id " << id;
        EXPECT_FALSE(file.cases.empty()) << file.name;
    }
}

inline void check_decode_and_encode(const golden_set_t& set)
{
    for (const auto& [id, file] : read_golden_dir(set.dir)) {
        for (const auto& c : file.cases) {
            const std::string where = file.name + "/" + c.name;
            auto m = decode_contents(set, id, c.bytes.data(), c.bytes.size());
            ASSERT_TRUE(m) << where;
            EXPECT_EQ(4u, m->category()) << where;
            EXPECT_EQ(id, m->type()) << where;
            EXPECT_EQ(255u, m->reserved()) << where;

            const auto fields = set.entries.at(id).dump(*m);
            ASSERT_EQ(c.fields.size(), fields.size()) << where;
            for (std::size_t i = 0; i < fields.size(); ++i)
                expect_field(c.fields[i], fields[i], where);

            EXPECT_EQ(c.bytes, sent_contents(*m)) << where;
        }
    }
}

inline void check_whole_message(const golden_set_t& set)
{
    for (const auto& [id, file] : read_golden_dir(set.dir)) {
        for (const auto& c : file.cases) {
            auto m = decode_contents(set, id, c.bytes.data(), c.bytes.size());
            ASSERT_TRUE(m);
            vorn::msg_encoder_t enc;
            enc << *m;
            vorn::msg_decoder_t dec(enc.data(), enc.count());
            ASSERT_EQ(id, dec.type());
            auto again = set.make(dec.type(), dec);
            ASSERT_TRUE(again);
            vorn::msg_encoder_t enc2;
            enc2 << *again;
            EXPECT_EQ(enc.buffer(), enc2.buffer()) << file.name << "/" << c.name;
        }
    }
}

// Every prefix shorter than a golden case fails with the core's
// decode_error, a message that says what is wrong, and nothing past the
// prefix is read (each prefix is a copy of exactly its length, so the
// sanitizer build catches a read past it).
inline void check_truncated(const golden_set_t& set)
{
    for (const auto& [id, file] : read_golden_dir(set.dir)) {
        for (const auto& c : file.cases) {
            for (std::size_t len = 0; len < c.bytes.size(); ++len) {
                const std::unique_ptr<std::uint8_t[]> prefix(new std::uint8_t[len ? len : 1]);
                std::copy(c.bytes.begin(), c.bytes.begin() + len, prefix.get());
                try {
                    decode_contents(set, id, prefix.get(), len);
                    ADD_FAILURE() << file.name << "/" << c.name << " length " << len << " decoded";
                } catch (const vorn::decode_error& e) {
                    EXPECT_STRNE("", e.what()) << file.name << "/" << c.name;
                }
            }
        }
    }
}

// Random contents for every identifier of the set, and damaged golden cases
// (bytes changed, cut, lengthened): decoding either gives a message or fails
// with decode_error; it never reads past the input (sanitizer build) and
// never throws anything else. A decoded message encodes again.
inline void check_random_input(const golden_set_t& set, unsigned rounds)
{
    std::mt19937 rng(20261214);
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& [id, file] : read_golden_dir(set.dir))
        for (const auto& c : file.cases)
            seeds.push_back(c.bytes);
    const auto try_decode = [&](unsigned id, const std::vector<std::uint8_t>& in) {
        const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[in.empty() ? 1 : in.size()]);
        std::copy(in.begin(), in.end(), copy.get());
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, copy.get(), in.size());
        try {
            if (auto m = set.make(id, dec))
                sent_contents(*m);
        } catch (const vorn::decode_error&) {
        } catch (const vorn::encode_error&) {
            // A decoded text longer than a sender's bound.
        }
    };
    for (unsigned id = 0; id < 256; ++id) {
        vorn::msg_decoder_t dec(vorn_wire::msg_key_t{4, id, 255}, nullptr, 0);
        if (!set.entries.count(id)) {
            EXPECT_EQ(nullptr, set.make(id, dec)) << "identifier " << id << " is not in the set";
        }
    }
    for (const auto& [id, entry] : set.entries) {
        for (unsigned r = 0; r < rounds; ++r) {
            std::vector<std::uint8_t> in(rng() % 48);
            for (auto& b : in)
                b = static_cast<std::uint8_t>(rng());
            try_decode(id, in);
            std::vector<std::uint8_t> damaged = seeds[rng() % seeds.size()];
            switch (rng() % 3) {
            case 0:
                if (!damaged.empty())
                    damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
                break;
            case 1:
                damaged.resize(damaged.size() / 2);
                break;
            default:
                damaged.push_back(static_cast<std::uint8_t>(rng()));
            }
            try_decode(id, damaged);
        }
    }
}

} // namespace devmsg_golden

// The golden and random-input tests of a message set, as GoogleTest tests of
// the suite `Suite`; `set` is an expression giving its golden_set_t.
#define DEVMSG_GOLDEN_TESTS(Suite, set)                                                            \
    TEST(Suite, EveryMessageOfTheSetHasItsFileAndNoOther) { devmsg_golden::check_files(set); }     \
    TEST(Suite, DecodeGivesTheListedFieldsAndReencodesToTheSameBytes)                              \
    {                                                                                              \
        devmsg_golden::check_decode_and_encode(set);                                               \
    }                                                                                              \
    TEST(Suite, WholeMessageWithHeaderRoundTrips) { devmsg_golden::check_whole_message(set); }     \
    TEST(Suite, EveryTruncatedPrefixFailsCleanly) { devmsg_golden::check_truncated(set); }         \
    TEST(Suite, RandomAndDamagedInputDecodesOrFailsCleanly) { devmsg_golden::check_random_input(set, 300); }

#endif
