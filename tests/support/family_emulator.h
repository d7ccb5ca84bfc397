#ifndef HOBRAK_TEST_FAMILY_EMULATOR_H
#define HOBRAK_TEST_FAMILY_EMULATOR_H

// The stateful receiver of one family behind a plain interface, for the
// command-line emulator: it answers the driver and streams what the driver
// asks for, on the clock it is given.

#include "receiver_emulator.h"

#include <memory>
#include <string>

namespace hobrak_test {

class family_emulator_t {
public:
    virtual ~family_emulator_t() = default;
    virtual receiver_emulator_t& port() = 0;
    // Answers what arrived within ms and writes the frames due.
    virtual void serve(int ms) = 0;
};

// The family names, as the --family option takes them.
extern const char* const family_names;

// The receiver of `family` (misket, dalrek, pannix, torvel; hemisphere and
// its heading models vector and v500); null for an unknown name. The
// maker's families answer almanac requests and start seeded as a receiver
// of their model (receiver_seeds.h). real_time: frames carry the
// system clock's GPS time and the periods are unscaled (tests keep the
// fixed, faster clock).
std::unique_ptr<family_emulator_t> make_family_emulator(const std::string& family, bool real_time);

// The command-line emulator of a family behind the interface the test
// sessions drive (e2e_session.h).
struct seeded_emulator_t {
    std::unique_ptr<family_emulator_t> receiver;
    bool is_open() const { return receiver->port().is_open(); }
    void close() { receiver->port().close(); }
    std::string open_pty(const std::string& path) { return receiver->port().open_pty(path); }
    void serve(int ms) { receiver->serve(ms); }
};

} // namespace hobrak_test

#endif
