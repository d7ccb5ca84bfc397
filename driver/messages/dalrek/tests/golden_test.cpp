// Every message of the dalrek set against its golden byte file (the shared
// checks of golden_checks.h), and the values the samples were sent from.

#include "golden_checks.h"

#include "dalrek_msg/messages.h"

#include <gtest/gtest.h>

namespace {

using namespace vorn;
using devmsg_golden::golden_case;
using devmsg_golden::sent_contents;

devmsg_golden::golden_set_t dalrek_set()
{
    devmsg_golden::golden_set_t set{DALREK_GOLDEN_DIR, &dalrek_make_msg, {}};
#define DALREK_GOLDEN_ADD(name, tmpl) devmsg_golden::add<dalrek_##name##_t>(set, #name);
    DALREK_MSG_FOR_EACH(DALREK_GOLDEN_ADD)
#undef DALREK_GOLDEN_ADD
    return set;
}

std::vector<std::uint8_t> case_bytes(dalrek_type_t id, const char* name)
{
    return golden_case(dalrek_set(), static_cast<unsigned>(id), name);
}

DEVMSG_GOLDEN_TESTS(DalrekGolden, dalrek_set())

// Ids 1 to 49 and 57 to 108: 101 messages.
TEST(DalrekGolden, TheSetHasItsHundredAndOneMessages) { EXPECT_EQ(101u, dalrek_set().entries.size()); }

// Values that do not travel as they are: a longer PRN list, an enumeration
// above 255, messages whose conditions leave fields out.
TEST(DalrekGolden, ValuesAreSentAsTheSamplesSay)
{
    dalrek_sbas_prns_t prns;
    prns.auto_prns = false;
    prns.prns = {120, 124, 126};
    EXPECT_EQ(case_bytes(dalrek_type_t::sbas_prns, "two"), sent_contents(prns));

    dalrek_ant_align_t align;
    align.mode = static_cast<dalrek_ant_align_t::mode_t>(258);
    align.user_angle = 0.5f;
    // 258 travels as 2, so the angle follows.
    EXPECT_EQ(case_bytes(dalrek_type_t::ant_align, "low_bits"), sent_contents(align));

    dalrek_profile_t list;
    list.cmd = dalrek_profile_t::list;
    list.name = "ignored";
    EXPECT_EQ(case_bytes(dalrek_type_t::profile, "list"), sent_contents(list));

    dalrek_restart_t warm;
    warm.default_alm = true;
    EXPECT_EQ(case_bytes(dalrek_type_t::restart, "warm"), sent_contents(warm));

    dalrek_diff_mode_t rover;
    rover.mode = dalrek_diff_mode_t::mode_t::rover_rtcm3;
    rover.site_id = 7;
    rover.base_output = dalrek_eth1;
    EXPECT_EQ(case_bytes(dalrek_type_t::diff_mode, "rover"), sent_contents(rover));

    dalrek_ntrip_stream_t bare;
    bare.mount_point = "MP1";
    bare.identifier = "not sent";
    EXPECT_EQ(case_bytes(dalrek_type_t::ntrip_stream, "bare"), sent_contents(bare));
}

} // namespace
