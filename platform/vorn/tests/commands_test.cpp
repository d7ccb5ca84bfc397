// Commands, feedback and almanac messages: contents round trip, the write
// command's buffers and reference counting.

#include "msg_bytes.h"
#include "vorn/almanac.h"
#include "vorn/commands.h"
#include "vorn/feedback.h"
#include "vorn/msg_codec.h"
#include "vorn/net_types.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vorn;

namespace {

using vorn_test::encode;

// Decodes bytes into a fresh T and checks it re-encodes to the same bytes,
// and that every cut of the contents fails cleanly.
template <typename T>
T round_trip(const T& m)
{
    const std::vector<std::uint8_t> bytes = encode(m);
    msg_decoder_t dec(bytes.data(), bytes.size());
    EXPECT_EQ(dec.category(), m.category());
    EXPECT_EQ(dec.type(), m.type());
    EXPECT_EQ(dec.reserved(), m.reserved());
    T back;
    dec >> back;
    EXPECT_TRUE(dec.at_end());
    back.set_reserved(dec.reserved());
    EXPECT_EQ(encode(back), bytes);
    for (std::size_t cut = 12; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        msg_decoder_t d(part.data(), part.size());
        T x;
        EXPECT_THROW(d >> x, decode_error) << "cut at " << cut;
    }
    return back;
}

} // namespace

TEST(Commands, DeviceWriteKeyAndBuffer)
{
    cmd_device_write_t cmd;
    EXPECT_EQ(cmd.category(), 1u);
    EXPECT_EQ(cmd.type(), 24u);
    EXPECT_EQ(cmd.reserved(), 255u);
    EXPECT_EQ(sizeof cmd.buf, 1024u);
    std::memcpy(cmd.buf, "$PING\r\n", 7);
    cmd.len = 7;
    cmd_device_write_t back = round_trip(cmd);
    ASSERT_EQ(back.size(), 7u);
    EXPECT_EQ(std::memcmp(back.data(), "$PING\r\n", 7), 0);
    EXPECT_EQ(back.external(), nullptr);
}

TEST(Commands, DeviceWriteExternalBufferIsCountedAndReleased)
{
    std::vector<std::uint8_t> block(1452);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(i * 7);
    auto* buf = new refd_buf_t(block.data(), block.size());
    buf->ref();  // the test keeps one reference to watch the count
    {
        cmd_device_write_t cmd;
        cmd.set_external(buf);  // takes over the creator's reference
        EXPECT_EQ(buf->ref_count(), 2);
        {
            cmd_device_write_t copy(cmd);
            EXPECT_EQ(buf->ref_count(), 3);
            EXPECT_EQ(copy.size(), block.size());
        }
        EXPECT_EQ(buf->ref_count(), 2);
        cmd_device_write_t back = round_trip(cmd);
        ASSERT_NE(back.external(), nullptr);  // above 1024 bytes: external on decode too
        EXPECT_EQ(std::vector<std::uint8_t>(back.data(), back.data() + back.size()), block);
        cmd.clear_ext_buf();
        EXPECT_EQ(buf->ref_count(), 1);
        EXPECT_EQ(cmd.size(), 0u);  // buf/len again
    }
    EXPECT_EQ(buf->ref_count(), 1);
    buf->unref();  // frees it (ASan reports a leak otherwise)
}

TEST(Commands, DeviceWriteFromBytesPicksTheBuffer)
{
    std::string small(1024, 'a'), large(1025, 'b');
    cmd_device_write_t a(small.data(), small.size()), b(large.data(), large.size());
    EXPECT_EQ(a.external(), nullptr);
    EXPECT_EQ(a.len, 1024);
    ASSERT_NE(b.external(), nullptr);
    EXPECT_EQ(b.size(), 1025u);
    cmd_device_write_t c;
    c = b;
    EXPECT_EQ(b.external()->ref_count(), 2);
    c = a;
    EXPECT_EQ(b.external()->ref_count(), 1);
    EXPECT_EQ(c.size(), 1024u);
}

TEST(Commands, TimeSyncAndPortSettings)
{
    cmd_time_sync_t ts(1700000000.25);
    EXPECT_EQ(ts.type(), 25u);
    EXPECT_EQ(round_trip(ts).time, 1700000000.25);

    port_cfg_t cfg;
    cfg.baud = 57600;
    cfg.char_size = CHAR_SIZE_7;
    cfg.parity = PARITY_EVEN;
    cfg.stop_bits = STOP_BITS_2;
    cfg.flow_control = 1;
    cfg.use_rts = true;
    cmd_port_cfg_t pc(3, cfg);
    pc.set_reserved(3);
    cmd_port_cfg_t pc_back = round_trip(pc);
    EXPECT_EQ(pc_back.port_id, 3u);
    EXPECT_EQ(pc_back.cfg, cfg);
    EXPECT_EQ(pc_back.reserved(), 3u);

    net_port_cfg_t net;
    net.enabled = true;
    net.remote_host_given = net.remote_port_given = true;
    net.protocol = NET_PROTOCOL_TCP_CONNECT;
    net.remote_port = 5017;
    net.remote_host = "receiver.local";
    cmd_net_port_cfg_t nc(9, net);
    EXPECT_EQ(round_trip(nc).cfg, net);

    net.remote_host = std::string(max_host_name + 1, 'h');
    msg_encoder_t enc;
    EXPECT_THROW(enc << cmd_net_port_cfg_t(9, net), encode_error);
}

TEST(Commands, FeedbackMessages)
{
    fb_fwu_state_t st(4, fb_fwu_state_t::STATE_FAILED, "Invalid port for update");
    EXPECT_EQ(st.reserved(), 4u);  // the updaters put the port id in the key
    fb_fwu_state_t st_back = round_trip(st);
    EXPECT_EQ(st_back.state, fb_fwu_state_t::STATE_FAILED);
    EXPECT_EQ(st_back.text, "Invalid port for update");
    EXPECT_EQ(round_trip(fb_fwu_percent_t(4, 0.5)).fraction, 0.5);
    EXPECT_EQ(round_trip(fb_elevation_mask_t(7.5f)).mask, 7.5f);
    fb_raw_ascii_t raw(40, "$GPHDT,1.00,T*33\r\n");
    EXPECT_EQ(round_trip(raw).text, raw.text);
}

TEST(Commands, EthernetSettingsTravelAsFiveAddresses)
{
    ethernet_cfg_t e{0xc0a80001, 0xffffff00, 0xc0a800fe, 0x08080808, 0x01010101};
    msg_encoder_t enc;
    enc << e;
    EXPECT_EQ(enc.count(), 20u);
    vorn_wire::msg_key_t key;
    msg_decoder_t dec(key, enc.data(), enc.count());
    ethernet_cfg_t back;
    dec >> back;
    EXPECT_EQ(back, e);
}

TEST(Almanac, ManagerPublishesOnChangeOrWhenForced)
{
    alm_mgr_glonass_t mgr;
    msg_list_t out;
    mgr.update(out, false);
    EXPECT_TRUE(out.empty());
    mgr.update(out, true);  // forced: an empty list
    ASSERT_EQ(out.size(), 1u);
    out.clear_and_delete();

    alm_data_glonass_t a;
    a.slot = 3;
    a.healthy = true;
    a.tau = 1e-4;
    mgr.add(a);
    mgr.add(a);  // unchanged
    mgr.update(out, false);
    ASSERT_EQ(out.size(), 1u);
    auto* m = dynamic_cast<almanac_msg_t<alm_data_glonass_t>*>(out.front());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->constellation, ALM_GLONASS);
    ASSERT_EQ(m->entries.size(), 1u);
    EXPECT_EQ(m->entries[0].tau, 1e-4);
    auto back = round_trip(*m);
    EXPECT_EQ(back.entries.size(), 1u);
    out.clear_and_delete();

    mgr.add(a);
    mgr.update(out, false);  // same entry again: nothing new
    EXPECT_TRUE(out.empty());
}

TEST(Almanac, GpsManagerTakesOwnership)
{
    alm_mgr_gps_t mgr;
    auto* a = new alm_data_gps_t;
    a->id = 12;
    a->sqrt_a = 5153.6;
    mgr.add(a);  // owned and freed by the manager
    mgr.add(static_cast<alm_data_gps_t*>(nullptr));
    ASSERT_NE(mgr.find(12), nullptr);
    EXPECT_EQ(mgr.find(12)->sqrt_a, 5153.6);
    msg_list_t out;
    mgr.update(out, false);
    EXPECT_EQ(out.size(), 1u);
}
