// Decode throughput of a Hemisphere receiver's stream as the driver core
// receives it: one minute of 1 Hz GGA, GSA, GST, GSV (four constellations),
// VTG and ZDA, blocks 1 and 209 every second and 94 now and then, "$RD1",
// and the replies of a query cycle, made by the emulator's frame builders,
// read in 512-byte and 64-byte chunks. Each frame goes the way the core's
// receive path takes it: the scanner (kept across reads), the block views,
// the typed sentence, or the reply factory. Reported: MB/s and allocations
// per frame.
//
// BM_DriverCoreDecode does the same through the driver core's decode, every
// handler registered, as the plug-ins run it; BM_DriverCoreDecodeReadbackArmed
// with a user's setting sent and its read-back awaited all along.

#include <benchmark/benchmark.h>

#include "bench_passes.h"

#include "hemisphere_frames.h"

#include "bramlet/bramlet.h"
#include "hemisphere_uimsg/device_info.h"
#include "hemisphere_uimsg/messages.h"
#include "vorn/msg_codec.h"
#include "vorn/dev_controller.h"

#include "hemisphere/bin_msgs.h"
#include "hemisphere/command_msg.h"
#include "hemisphere/device_msg.h"
#include "vorn-decode/nmea_msg.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "counting_new.h"

namespace {
std::atomic<unsigned long>& allocations = counting_new::calls;
}

namespace {

namespace frames = hobrak_test::hemisphere_frames;

std::string receiver_minute()
{
    std::string s;
    frames::epoch_t e;
    for (int second = 0; second < 60; ++second, e.tow += 1.0) {
        s += frames::gga(e) + frames::gsa(e) + frames::gst(e);
        for (const char* talker : {"GP", "GL", "GA", "GB"})
            s += frames::gsv(e, talker);
        s += frames::vtg(e) + frames::zda(e) + frames::rd1(e);
        s += frames::bin1(e) + frames::bin209(e);
        if (second % 10 == 0)
            s += frames::bin94();
        if (second % 2 == 0) {
            // the replies of the pending queries, every 2 s
            for (const char* r : {"JTAU,COG,0.00", "JTAU,SPEED,0.00", "JSHOW,THISPORT,PORTA", "JRAIM,10,5,1",
                                  "JNMEA,PRECISION,5", "JMODE,TUNNEL,NO", "JAIR,AUTO,NORM",
                                  "JLBEAM,SENT 1545.5300,USED 1545.5300,BAUD 1200,GEO -98,AUTO"})
                s += frames::reply(r);
            s += frames::sentence("JQUERY,GUIDE,YES");
        }
    }
    return s;
}

const std::string& stream()
{
    static const std::string s = receiver_minute();
    return s;
}

// One frame the way the core's receive path takes it; what it read, so the
// work is not optimised away.
std::size_t take(const hemisphere::deviceMsg_t& msg)
{
    if (msg.type() == hemisphere::deviceMsgBinary) {
        const auto& block = static_cast<const hemisphere::deviceBinaryMsg_t&>(msg);
        switch (block.id()) {
        case 1: return hemisphere::bin1Msg_t(block).numSatsUsed();
        case 94: return hemisphere::bin94Msg_t(block).dtls();
        case 209: return hemisphere::bin209Msg_t(block).getSsvSnrData(0).prnId();
        default: return 0;
        }
    }
    if (msg.type() != hemisphere::deviceMsgNmea)
        return msg.size();
    const vorn::nmeaFormat_t& format = static_cast<const hemisphere::deviceNmeaMsg_t&>(msg).format();
    if (std::unique_ptr<vorn::nmeaMsg_t> typed{vorn::nmeaMsg_t::create(format)})
        return format.fieldCount();
    std::unique_ptr<hemisphere::commandMsg_t> reply{hemisphere::commandMsgFactory_t::instance()->createMsg(format)};
    return reply ? static_cast<std::size_t>(reply->commandMsgType()) : 0;
}

// The stream in reads of `chunk` bytes; the unconsumed tail of a read stays
// and the next read extends it, as the server's receive buffer does.
void BM_FormatsDecode(benchmark::State& state)
{
    const std::string& s = stream();
    const auto* data = reinterpret_cast<const hemisphere::uint8*>(s.data());
    const std::size_t chunk = static_cast<std::size_t>(state.range(0));
    hemisphere::deviceMsgScanner_t scanner;
    std::size_t frames_seen = 0, sink = 0;
    allocations = 0;
    for (auto _ : state) {
        std::size_t start = 0;
        for (std::size_t end = 0; end < s.size();) {
            end = std::min(s.size(), end + chunk);
            scanner.reset(data + start, static_cast<unsigned>(end - start));
            while (const hemisphere::deviceMsg_t* msg = scanner.nextMessage()) {
                if (msg->state() == hemisphere::deviceMsgIncomplete) {
                    scanner.backUp(msg->size());
                    break;
                }
                sink += take(*msg);
                ++frames_seen;
            }
            start += scanner.bytesUsed();
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.size()));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames_seen);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames_seen), benchmark::Counter::kIsRate);
    state.counters["frames_per_pass"] = static_cast<double>(frames_seen) / static_cast<double>(state.iterations());
    state.counters["bytes_per_pass"] = static_cast<double>(s.size());
}
BENCHMARK(BM_FormatsDecode)->Arg(512)->Arg(64)->Unit(benchmark::kMillisecond)->Apply(bench_passes::from_environment);

// The driver core as a plug-in builds it: every handler registered, the
// Vector's device information.
class benchCoreDevice_t : public vorn::hemisphere::device::bramlet_t {
public:
    explicit benchCoreDevice_t(vorn::dev_controller_t* c) : bramlet_t(c, "hemisphereVector: ") {}
    const vorn::deviceInfo_t& deviceInfo() const override { return vorn::deviceInfoHemisphereVector_t::instance(); }
};

// Takes what the device's timers hand over (none run here).
struct benchCoreController_t : vorn::dev_controller_t {
    void handle_dev_msgs(unsigned, vorn::msg_list_t& l) override { l.clear_and_delete(); }
    bool get_net_port_cfg(unsigned, vorn::net_port_cfg_t&) override { return false; }
    bool get_port_cfg(unsigned, vorn::port_cfg_t& c) override
    {
        c.baud = 115200;
        return true;
    }
    unsigned port_id() const override { return 0; }
};

// The frames of stream(), counted once by the formats' scanner.
std::size_t stream_frames()
{
    const std::string& s = stream();
    hemisphere::deviceMsgScanner_t scanner(reinterpret_cast<const hemisphere::uint8*>(s.data()),
                                           static_cast<unsigned>(s.size()));
    std::size_t n = 0;
    while (scanner.nextMessage())
        ++n;
    return n;
}

// One pass of the driver core's decode over `s` in reads of `chunk` bytes.
// A function of its own, not a lambda: tools/bench-ir.py counts what runs
// inside BM_DriverCoreDecode by its name, and a lambda carries that name.
void decode_pass(benchCoreDevice_t& dev, const std::string& s, std::size_t chunk, std::string& pending,
                 vorn::msg_list_t& out)
{
    pending.clear();
    for (std::size_t at = 0; at < s.size(); at += chunk) {
        pending.append(s, at, chunk);
        const unsigned used = dev.decode(2.0, static_cast<unsigned>(pending.size()),
                                         reinterpret_cast<const unsigned char*>(pending.data()), out);
        pending.erase(0, used);
        out.clear_and_delete();
    }
}

// A user's setting the stream never reads back (the elevation mask, read
// back by "$JSHOW,CONF"), as the server hands it over: its read-back stays
// armed for the whole run (well within the wait for it).
void arm_readback(benchCoreDevice_t& dev, vorn::msg_list_t& out)
{
    vorn::hemisphere::elevationMaskMsg_t mask;
    mask.value = 25;
    vorn::msg_encoder_t enc;
    enc.encodeMsg(mask);
    std::vector<std::uint8_t> buf = enc.take();
    vorn::msg_decoder_t dec(buf.data(), buf.size());
    dev.handle_ui_msg(dec, out);
    out.clear_and_delete();
}

// The driver core's decode (tstamp, len, data, list) on stream() in reads
// of `chunk` bytes, a connected device (the receiver named its port), its
// out-list cleared after each call; the same counters as BM_FormatsDecode.
void decode_core(benchmark::State& state, bool armed)
{
    const std::string& s = stream();
    const std::size_t chunk = static_cast<std::size_t>(state.range(0));
    const std::size_t frames_per_pass = stream_frames();
    benchCoreController_t ctl;
    benchCoreDevice_t dev(&ctl);
    vorn::msg_list_t out;
    dev.init(out);
    const std::string port = frames::reply("JSHOW,THISPORT,PORTA");
    dev.decode(1.0, static_cast<unsigned>(port.size()), reinterpret_cast<const unsigned char*>(port.data()), out);
    out.clear_and_delete();
    if (armed)
        arm_readback(dev, out);
    std::string pending;
    pending.reserve(4096);  // the server's receive buffer, made once
    // Two passes before the measured ones: the stream replayed from its
    // start sends the minute's times again, and on that the sentence
    // parser's copy of a held sentence grows once, after the first pass. A
    // receiver does not repeat its times; the steady state is measured.
    decode_pass(dev, s, chunk, pending, out);
    decode_pass(dev, s, chunk, pending, out);
    std::size_t passes = 0;
    allocations = 0;
    for (auto _ : state) {
        decode_pass(dev, s, chunk, pending, out);
        ++passes;
    }
    const double frames_seen = static_cast<double>(frames_per_pass * passes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.size()));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames_seen;
    state.counters["frames"] = benchmark::Counter(frames_seen, benchmark::Counter::kIsRate);
    state.counters["frames_per_pass"] = static_cast<double>(frames_per_pass);
    state.counters["bytes_per_pass"] = static_cast<double>(s.size());
}
void BM_DriverCoreDecode(benchmark::State& state) { decode_core(state, false); }
void BM_DriverCoreDecodeReadbackArmed(benchmark::State& state) { decode_core(state, true); }
BENCHMARK(BM_DriverCoreDecode)->Arg(512)->Arg(64)->Unit(benchmark::kMillisecond)->Apply(bench_passes::from_environment);
BENCHMARK(BM_DriverCoreDecodeReadbackArmed)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench_passes::from_environment);

} // namespace

BENCHMARK_MAIN();
