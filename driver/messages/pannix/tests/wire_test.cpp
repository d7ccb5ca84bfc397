// Wire forms of the family's own and changed messages: what travels only
// under a condition, the order of the LTE modem fields, the 14 port records
// and the identifiers the factory builds. Built against both sets.

#include "pannix_msg/messages.h"

#include "msg_test_util.h"

#include <vorn/msg_codec.h>

#include <gtest/gtest.h>

namespace {

using namespace vorn;
namespace P = vorn::pnx_msg;
using bytes = std::vector<std::uint8_t>;

using devmsg_golden::contents;

template <class M>
void decode_into(M& m, const bytes& b)
{
    msg_decoder_t dec(vorn_wire::msg_key_t{4, static_cast<unsigned>(M::id), 255}, b.data(), b.size());
    m.decodeContents(dec);
    EXPECT_TRUE(dec.at_end());
}

TEST(PannixWire, NtripPppCarriesTheProtocolOnlyWhenOn)
{
    P::ntrip_ppp_t m;
    m.protocol = P::ntrip_ppp_t::https;
    EXPECT_EQ(contents(m), (bytes{0}));
    m.mode = P::ntrip_ppp_t::on;
    EXPECT_EQ(contents(m), (bytes{1, 1}));
    P::ntrip_ppp_t off;
    off.protocol = P::ntrip_ppp_t::https;
    decode_into(off, bytes{0});
    EXPECT_EQ(off.protocol, P::ntrip_ppp_t::https);   // left as it was
    m.reset();
    EXPECT_EQ(m.mode, P::ntrip_ppp_t::off);
    EXPECT_EQ(m.protocol, P::ntrip_ppp_t::https);
}

TEST(PannixWire, LteModemDecodesTheFlagFirstAndRssiLast)
{
    const bytes b = {1, 2, 0, 0, 0, 'O', 'K', 1, 0, 0, 0, 'R', 3, 0, 0, 0, '-', '7', '1'};
    P::lte_modem_t m;
    decode_into(m, b);
    EXPECT_TRUE(m.modem_on);
    EXPECT_EQ(m.modem_status, "OK");
    EXPECT_EQ(m.network_status, "R");
    EXPECT_EQ(m.rssi, "-71");
    EXPECT_EQ(contents(m), b);
}

TEST(PannixWire, DiffModeBaseFieldsForEveryModeAboveRover)
{
    for (unsigned mode = 0; mode <= 6; ++mode) {
        P::diff_mode_t m;
        m.mode = P::diff_mode_t::mode_t(mode);
        // mode, site id (u32), dynamic flag; a base mode adds port and schedule flag
        EXPECT_EQ(contents(m).size(), mode == 0 ? 6u : 8u) << mode;
        EXPECT_EQ(m.is_base_mode(), mode > 0) << mode;
    }
    P::diff_mode_t fresh;
    EXPECT_EQ(fresh.base_output, PNX_N(port_t)::no_port);
    EXPECT_EQ(static_cast<unsigned>(PNX_N(port_t)::no_port), 14u);
}

TEST(PannixWire, OutputIntervalOnlyForMethodOneAndFourteenPortRecords)
{
    P::output_t out;
    out.blocks.resize(2);
    out.blocks[0].method = P::output_t::method_t(0);
    out.blocks[1].method = P::output_t::method_t(1);
    // port, u16 count, then method + empty name (5 bytes) and method + name + f64
    EXPECT_EQ(contents(out).size(), 1u + 2u + 5u + 13u);
    P::txrx_info_t info;
    EXPECT_EQ(info.info.size(), 14u);
}

TEST(PannixWire, FactoryBuildsTheFamilyIdentifiers)
{
    struct row_t {
        unsigned id;
        bytes contents;
    };
    const row_t rows[] = {
        {45, bytes(12, 0)}, {46, bytes(16, 0)}, {48, bytes(13, 0)}, {55, bytes{0}}, {56, bytes{0, 0, 0}},
    };
    for (const auto& r : rows) {
        msg_decoder_t dec(vorn_wire::msg_key_t{4, r.id, 255}, r.contents.data(), r.contents.size());
        auto m = PNX_N(make_msg)(r.id, dec);
        ASSERT_TRUE(m) << r.id;
        EXPECT_EQ(m->type(), r.id);
        EXPECT_TRUE(dec.at_end()) << r.id;
    }
    const bytes out{0, 0, 0};
    msg_decoder_t out_dec(vorn_wire::msg_key_t{4, 56, 255}, out.data(), out.size());
    const auto output = PNX_N(make_msg)(56, out_dec);
    EXPECT_NE(dynamic_cast<const P::output_t*>(output.get()), nullptr);
    for (unsigned missing : {0u, 18u, 43u, 44u, 47u, 84u, 104u, 200u}) {
        const bytes none;
        msg_decoder_t dec(vorn_wire::msg_key_t{4, missing, 255}, none.data(), none.size());
        EXPECT_EQ(PNX_N(make_msg)(missing, dec), nullptr) << missing;
    }
}

} // namespace
