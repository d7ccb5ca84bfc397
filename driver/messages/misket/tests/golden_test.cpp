// Every message of the set against its golden byte file (the shared checks
// of golden_checks.h), and the cut texts and lists the application end
// checks with the same cases.

#include "golden_checks.h"

#include "misket_msg/messages.h"

#include <gtest/gtest.h>

namespace {

using devmsg_golden::golden_case;
using devmsg_golden::sent_contents;

devmsg_golden::golden_set_t misket_set()
{
    devmsg_golden::golden_set_t set{MISKET_GOLDEN_DIR, &vorn::misket_make_msg, {}};
#define MISKET_GOLDEN_ADD(name) devmsg_golden::add<vorn::misket_##name##_t>(set, #name);
    MISKET_MSG_FOR_EACH(MISKET_GOLDEN_ADD)
#undef MISKET_GOLDEN_ADD
    return set;
}

DEVMSG_GOLDEN_TESTS(MisketGolden, misket_set())

TEST(MisketGolden, TheSetHasItsNinetyEightMessages) { EXPECT_EQ(98u, misket_set().entries.size()); }

// Texts over a message's limit are sent cut at the limit on a character
// boundary: the NTRIP stream travels, with the bytes of the golden case
// "cut" (the application end checks the same case).
TEST(MisketGolden, LongTextsAreSentCutOnACharacterBoundary)
{
    std::string format_detail;
    for (int i = 0; i < 15; ++i)
        format_detail += "1004(1),";
    vorn::misket_ntrip_stream_t m;
    m.mount_point = "MP4";
    m.valid_mask = (1u << 2) | (1u << 16);
    m.format_detail = format_detail;
    m.misc = std::string(79, 'x') + "\xC3\xA9" + std::string(40, 'y');
    ASSERT_EQ(120u, m.format_detail.size());
    EXPECT_EQ(golden_case(misket_set(), static_cast<unsigned>(vorn::misket_type_t::ntrip_stream), "cut"), sent_contents(m));
}

// A list longer than its count can say is sent cut to the count's largest
// value, with the bytes of the golden case "cut" (checked on both ends).
TEST(MisketGolden, LongListsAreSentCutToTheirCount)
{
    vorn::misket_meas_use_t m;
    for (unsigned i = 0; i < 256; ++i)
        m.blocks.push_back({"M" + std::to_string(i), i % 2 == 0});
    EXPECT_EQ(golden_case(misket_set(), static_cast<unsigned>(vorn::misket_type_t::meas_use), "cut"), sent_contents(m));
}

} // namespace
