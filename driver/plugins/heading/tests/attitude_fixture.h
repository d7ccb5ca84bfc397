#ifndef HEADING_ATTITUDE_FIXTURE_H
#define HEADING_ATTITUDE_FIXTURE_H

// The heading plug-in's device (built from the plug-in's own source, made
// by its factory) driven directly through the driver fixture's controller:
// receiver bytes written in the tests, the commands read back.

#include "bramlet/bramlet.h"
#include "bramlet/msg_handler.h"

#include "driver_fixture.h"
#include "hemisphere_fixtures.h"

#include "hemisphere_uimsg/messages.h"

#include "vorn/device_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern "C" vorn::deviceFactory_t* createDeviceFactory();

namespace attitude_test {

namespace hd = vorn::hemisphere::device;
namespace vh = vorn::hemisphere;
using hemisphere_test::bytes;
using acc = devengine::test_access_t;

inline bytes line(const std::string& body)
{
    const std::string s = hemisphere_test::sentence(body);
    return bytes(s.begin(), s.end());
}

struct fixture_t : ::testing::Test {
    driver_test::controller_t ctl;
    std::unique_ptr<vorn::deviceFactory_t> factory{createDeviceFactory()};
    std::unique_ptr<vorn::device_t> owned{factory->createDevice(&ctl)};
    hd::bramlet_t& dev = static_cast<hd::bramlet_t&>(*owned);
    vorn::msg_list_t out;

    ~fixture_t() override { out.clear_and_delete(); }

    std::vector<std::string> reply(const std::string& body)
    {
        out.clear_and_delete();
        const bytes b = line(body);
        const unsigned used = dev.decode(1000.0, static_cast<unsigned>(b.size()), b.data(), out);
        EXPECT_EQ(used, b.size());
        return driver_test::commands(out);
    }
    // The link set up, the questions of its set-up answered (the receiver
    // answers in order: one still out would take the next answer of its
    // text for its own).
    void connect()
    {
        dev.init(out);
        reply("$>JSHOW,THISPORT,PORTA");
        acc::userValues(dev).asks().clear();
        out.clear_and_delete();
    }
    std::vector<std::string> request(const vorn::msg_t& m)
    {
        out.clear_and_delete();
        std::vector<std::uint8_t> buf;
        std::unique_ptr<vorn::msg_decoder_t> dec(driver_test::encode(m, buf));
        dev.handle_ui_msg(*dec, out);
        return driver_test::commands(out);
    }
    // Nothing pending and no save armed, so a step shows its own.
    void quiet()
    {
        for (unsigned q = 0; q < 120; ++q)
            dev.disableQuery(q);
        acc::save_timer(dev).stop();
        out.clear_and_delete();
    }
    template <class M>
    std::vector<const M*> sent(unsigned type) const
    {
        return driver_test::of<M>(out, vorn::msg_t::CATEGORY_DEVICE, type);
    }
};

} // namespace attitude_test

#endif
