// The server's request and event payloads: round trips of every payload,
// the socket path rules, and a bounded random-input run of the decoders.

#include "vorn-wire/server_protocol.h"
#include "vorn-wire/socket_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace vorn_wire;

namespace {

// Encodes a value and decodes the bytes as the same type. It shows that writer and reader agree
// with each other, not what the bytes look like. A decoder that throws wire_error here fails the
// calling test.
template <typename T>
T round_trip(const T& v)
{
    auto bytes = payload_bytes(v);
    return payload_from<T>(bytes);
}

} // namespace

TEST(ServerProtocol, PayloadsRoundTrip)
{
    hello_ev_t h{1, 4242, "10.4.0", "/data", {"misket", "sim"}};
    auto h2 = round_trip(h);
    EXPECT_EQ(h2.pid, 4242u);
    EXPECT_EQ(h2.server_version, "10.4.0");
    EXPECT_EQ(h2.data_path, "/data");
    EXPECT_EQ(h2.device_types, (std::vector<std::string>{"misket", "sim"}));

    port_added_ev_t pa{port_kind_serial, true, "PTY1", "/dev/pts/3", "echo", "mine"};
    auto pa2 = round_trip(pa);
    EXPECT_TRUE(pa2.pseudo_terminal);
    EXPECT_EQ(pa2.path, "/dev/pts/3");
    EXPECT_EQ(pa2.device_name, "mine");

    configure_serial_req_t cs;
    // Speed, flags and the separate auto_detect all differ from zero where it matters, so a field
    // dropped on the way shows in the comparison of the whole cfg below.
    cs.cfg = serial_cfg_t{9600, 0, 2, 1, 1, true};
    cs.auto_detect = true;
    auto cs2 = round_trip(cs);
    EXPECT_TRUE(cs2.cfg == cs.cfg);
    EXPECT_TRUE(cs2.auto_detect);

    configure_net_req_t cn{"misket", "rover", "desc", net_cfg_t{true, true, false, true, net_tcp_listen, 5017, 0, "host"}};
    auto cn2 = round_trip(cn);
    EXPECT_EQ(cn2.cfg.protocol, net_tcp_listen);
    EXPECT_EQ(cn2.cfg.local_port, 5017);
    EXPECT_TRUE(cn2.cfg.remote_host_given);
    EXPECT_EQ(cn2.cfg.remote_host, "host");

    EXPECT_EQ(round_trip(snapshot_req_t{"/x.html", "T", false}).html, false);
    // The block is raw data: 1024 zero bytes must come back as 1024, which fails if a NUL is taken
    // as the end of the string.
    EXPECT_EQ(round_trip(upload_block_req_t{std::string(1024, '\0')}).data.size(), 1024u);
    EXPECT_EQ(round_trip(error_ev_t{112, "no"}).request, 112u);
    EXPECT_DOUBLE_EQ(round_trip(time_sync_ev_t{-0.25, 1.7e9}).offset, -0.25);
    // The two lists have different lengths, 2 and 3, so each must carry its own count; swapped
    // lists or one shared count would show.
    alarms_ev_t al{{true, false}, {false, false, true}};
    auto al2 = round_trip(al);
    EXPECT_EQ(al2.general, al.general);
    EXPECT_EQ(al2.device, al.device);
    log_config_t lc{true, true, "/logs", "base"};
    auto lc2 = round_trip(lc);
    EXPECT_TRUE(lc2.diagnostic);
    EXPECT_EQ(lc2.base_name, "base");
    // The same object goes round again, now with an error text, so the last field is tested with
    // content too.
    lc.error = "/logs/base.csv: Permission denied";
    EXPECT_EQ(round_trip(lc).error, lc.error);
    csv_output_config_t csv;
    csv.enabled = true;
    csv.path = "/csv";
    csv.base_name = "rover";
    csv.new_file_mode = 1;
    // 86400 does not fit in 16 bits: a narrower field would bring back 20864. The fields value
    // 0x85 likewise has bits 0, 2 and 7 set, so both ends of the low byte are covered.
    csv.delete_age = 86400;
    csv.fields = 0x85;
    csv.error = "/csv: is a folder, not a file";
    auto csv2 = round_trip(csv);
    EXPECT_EQ(csv2.path, "/csv");
    EXPECT_EQ(csv2.base_name, "rover");
    EXPECT_EQ(csv2.new_file_mode, 1);
    EXPECT_EQ(csv2.delete_age, 86400u);
    EXPECT_EQ(csv2.fields, 0x85u);
    EXPECT_EQ(csv2.error, csv.error);
}

TEST(ServerProtocol, ShortPayloadsThrowAndLimitsHold)
{
    auto bytes = payload_bytes(port_added_ev_t{port_kind_net, false, "n", "", "t", "d"});
    // Tries each proper prefix, from no bytes up to one byte short of the whole. None may decode
    // to a partly filled event; the reader must throw wire_error at whatever field the cut falls
    // in.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(payload_from<port_added_ev_t>(part), wire_error) << cut;
    }
    // an upload block above the limit is refused on read
    std::vector<std::uint8_t> big;
    // The payload is built with writer_t by hand, one byte over max_upload_block, so that it is
    // the reader that meets the limit.
    writer_t w(big);
    w.put_string(std::string(max_upload_block + 1, 'x'));
    EXPECT_THROW(payload_from<upload_block_req_t>(big), wire_error);
}

TEST(ServerProtocol, RequestFramesCarryRouteAndKey)
{
    std::vector<std::uint8_t> out;
    encode_request(out, 7, req_lock, lock_t{lock_raw_upload});
    frame_reader_t r;
    // The whole frame is fed at once, so a single next() must yield it. The ASSERT below guards
    // the dereferences that follow.
    r.feed(out.data(), out.size());
    auto f = r.next();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->route, 7u);
    EXPECT_TRUE(is_request(*f, req_lock));
    // The call to encode_request passed no reserved value; the encoder fills in reserved_default
    // itself.
    EXPECT_EQ(f->key.reserved, reserved_default);
    EXPECT_EQ(payload_from<lock_t>(f->contents).lock, lock_raw_upload);
}

TEST(ServerProtocol, RandomBytesNeverReadPastTheBuffer)
{
    // The seed is fixed, and the standard fixes the output of mt19937, so a failing round comes
    // back on the next run.
    std::mt19937 rng(20261213);
    for (int i = 0; i < 5000; ++i) {
        // Lengths run from 0 to 47, so the empty buffer is tried as well.
        std::vector<std::uint8_t> b(rng() % 48);
        for (auto& x : b)
            x = static_cast<std::uint8_t>(rng());
        // Random bytes may decode or be refused with wire_error; both are fine. An exception of
        // another type is not caught and fails the test.
        try { payload_from<port_added_ev_t>(b); } catch (const wire_error&) {}
        try { payload_from<configure_net_req_t>(b); } catch (const wire_error&) {}
        try { payload_from<alarms_ev_t>(b); } catch (const wire_error&) {}
        try { payload_from<snapshot_finished_ev_t>(b); } catch (const wire_error&) {}
        try { payload_from<log_config_t>(b); } catch (const wire_error&) {}
    }
    SUCCEED();
}

TEST(SocketPath, EnvironmentDecides)
{
    // The rows drop one variable at a time, which shows the order: the named socket wins, then the
    // runtime folder, then a fallback folder with the user's id in its name.
    struct env_t {
        const char* socket;
        const char* runtime;
        const char* data;
    } cases[] = {{"/tmp/x.sock", "/run/user/1", "/d"}, {nullptr, "/run/user/1", "/d"}, {nullptr, nullptr, "/d"}};
    // A null value removes the variable rather than setting it to an empty text.
    auto set = [](const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); };
    for (auto& c : cases) {
        set("HOBRAK_SOCKET", c.socket);
        set("XDG_RUNTIME_DIR", c.runtime);
        set("VORN_DATA_PATH", c.data);
        std::string p = server_socket_path();
        if (c.socket)
            EXPECT_EQ(p, c.socket);
        else if (c.runtime)
            EXPECT_EQ(p, std::string(c.runtime) + "/hobrak-" + data_path_hash(c.data) + ".sock");
        else
            EXPECT_NE(p.find("/hobrak-" + std::to_string(getuid()) + "/hobrak-"), std::string::npos) << p;
    }
    // two data folders, two sockets
    EXPECT_NE(data_path_hash("/a"), data_path_hash("/b"));
    EXPECT_EQ(data_path_hash(""), "cbf29ce484222325");   // FNV-1a offset basis
    // The environment belongs to the whole process, so values left by the last row would reach
    // tests that run later.
    unsetenv("HOBRAK_SOCKET");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("VORN_DATA_PATH");
}
