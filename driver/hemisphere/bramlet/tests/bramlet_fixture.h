#ifndef BRAMLET_TEST_FIXTURE_H
#define BRAMLET_TEST_FIXTURE_H

// The Hemisphere core driven directly through the driver fixture's
// controller: a concrete device over the core, receiver bytes built in the
// tests, and helpers to read what the device sends.

#include "bramlet/bramlet.h"
#include "bramlet/msg_handler.h"

#include "driver_fixture.h"
#include "hemisphere_fixtures.h"

#include "hemisphere_uimsg/device_info.h"
#include "hemisphere_uimsg/messages.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace bramlet_test {

namespace hd = vorn::hemisphere::device;
namespace vh = vorn::hemisphere;
using hemisphere_test::bytes;

class testDevice_t : public hd::bramlet_t {
public:
    explicit testDevice_t(vorn::dev_controller_t* c) : hd::bramlet_t(c, "hemisphereTest: ") {}
    using hd::bramlet_t::handleQueryTimer;
    const vorn::deviceInfo_t& deviceInfo() const override { return vorn::deviceInfoHemisphereVector_t::instance(); }
};

// Values a command must never carry.
inline constexpr double nan_v = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf_v = std::numeric_limits<double>::infinity();

inline bytes text(const std::string& s) { return bytes(s.begin(), s.end()); }

// A reply or sentence with its checksum and CR LF.
inline bytes line(const std::string& body) { return text(hemisphere_test::sentence(body)); }

struct fixture_t : ::testing::Test {
    driver_test::controller_t ctl;
    testDevice_t dev{&ctl};
    vorn::msg_list_t out;

    ~fixture_t() override { out.clear_and_delete(); }

    // Feeds bytes and expects them all used; returns the commands sent.
    std::vector<std::string> feed(const bytes& b, double t = 1000.0)
    {
        out.clear_and_delete();
        const unsigned used = dev.decode(t, static_cast<unsigned>(b.size()), b.data(), out);
        EXPECT_EQ(used, b.size());
        return driver_test::commands(out);
    }
    std::vector<std::string> reply(const std::string& body) { return feed(line(body)); }
    // An input that is no line of the general report: it closes the report
    // whose lines came before it.
    void reportEnd() { feed(line("$PTEST,1")); }
    // The device after init and the receiver's "THISPORT" answer, the
    // questions of the link's set-up answered (a test that looks at an
    // answer feeds it; the receiver answers in order, so one still out
    // would take the next answer of its text for its own).
    void connect(const std::string& port = "PORTA")
    {
        dev.init(out);
        reply("$>JSHOW,THISPORT," + port);
        setUpAnswered(dev);
        out.clear_and_delete();
    }
    template <class D>
    static void setUpAnswered(D& d)
    {
        acc::userValues(d).asks().clear();
    }
    std::vector<std::string> request(const vorn::msg_t& m)
    {
        out.clear_and_delete();
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(m, buf));
        dev.handle_ui_msg(*dec, out);
        return driver_test::commands(out);
    }
    // The device messages of one type on the out-list.
    template <class M>
    std::vector<const M*> sent(vh::msgType_t type) const
    {
        return driver_test::of<M>(out, vorn::msg_t::CATEGORY_DEVICE, type);
    }
    // Short timer periods (2 s becomes 20 ms), but for the silence limit of
    // a real link: the receivers of these tests answer and stream nothing.
    void fast_timers() { acc::timing(dev) = devengine::timing_t{}.scaled(100.0).silence_scaled(1.0); }
};

} // namespace bramlet_test

#endif
