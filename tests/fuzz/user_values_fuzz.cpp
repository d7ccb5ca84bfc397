// Fuzz target: the user's values in a driver's store (devengine
// user_settings.h, user_entries.h). A store of any keys and marks loads
// cleanly; a save writes the user's values over the receiver's, and a save
// written once more, or loaded by another device and written over the same
// receiver's report, is the same store (the marks say it all).

#include "fuzz_input.h"

#include "devengine/user_settings.h"

#include <ZQConfig.h>

#include <cstdint>
#include <string>

namespace {

// Keys from the shapes the drivers write: single keys, numbered tables'
// entries (output lists by port, IP settings by interface), the marks.
std::string key_of(fuzz::input_t& in)
{
    static const char* const stems[] = {"elev_mask", "com2_serial_port_baud", "corr_enable_rtcm", "output",
                                        "ethernet_config", "ethernet_vcom", "eth_vcom", "user_set."};
    static const char* const rests[] = {"port", "block_0_msg", "block_1_msg", "eth_source", "eth_use_dhcp", ""};
    std::string key = stems[in.byte() % 8];
    if (key == "user_set.") {
        key += key_of(in);
        if (in.byte() % 4 == 0)
            key = std::string("user_set.output_none.") + in.chunk(3);
        return key;
    }
    if (key == "output" || key.find("eth") == 0)
        key += std::to_string(in.byte() % 4) + "_" + rests[in.byte() % 6];
    if (in.byte() % 16 == 0)
        key += in.chunk(4);  // anything else
    return key;
}
// A store; `marked`: with the marks a saved file has (a driver's own
// report has none).
ZQConfig store_of(fuzz::input_t& in, bool marked)
{
    const std::string& mark = devengine::user_settings_t::mark_prefix();
    ZQConfig cfg;
    const unsigned n = in.byte() % 24;
    for (unsigned i = 0; i < n && !in.empty(); ++i) {
        const std::string key = key_of(in);
        if (marked || key.compare(0, mark.size(), mark) != 0)
            cfg.setText(key, in.byte() % 2 ? "true" : in.chunk(4));
    }
    return cfg;
}

// The user's values written over a save of theirs change nothing.
void expect_fixed(const devengine::user_settings_t& user, const ZQConfig& saved, const char* what)
{
    ZQConfig again = saved;
    user.overlay(again);
    if (again.entries() != saved.entries())
        fuzz::fail(std::string("user's values: ") + what + ":\n" + saved.serialize() + "--\n" + again.serialize());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::input_t in(data, size);
    const ZQConfig stored = store_of(in, true);   // the file the server started on
    const ZQConfig report = store_of(in, false);  // what the driver's save writes
    const ZQConfig before = store_of(in, false), after = store_of(in, false);  // a read-back
    devengine::user_settings_t user;
    user.load(stored);
    user.take_changed(before, after);
    ZQConfig once = report;
    user.overlay(once);
    expect_fixed(user, once, "a second save over the first changes it");
    devengine::user_settings_t next;
    next.load(once);
    expect_fixed(next, once, "the saved store loaded and written again differs");
    return 0;
}
