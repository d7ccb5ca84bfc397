#ifndef HOBRAK_TEST_RENEWABLE_RECEIVER_H
#define HOBRAK_TEST_RENEWABLE_RECEIVER_H

// A seeded receiver of one of the maker's families that a test can
// replace by a fresh one of the same model (its factory settings), as a
// receiver that restarts: `renew` before it opens its port again.

#include "receiver_seeds.h"

#include <memory>
#include <string>

namespace hobrak_test {

template <class Receiver>
struct renewable_receiver_t {
    using R = typename Receiver::R;
    std::unique_ptr<Receiver> rx;
    std::string family;

    void renew()
    {
        rx = std::make_unique<Receiver>();
        seed_family(*rx, family);
    }
    std::string open_pty(const std::string& path) { return rx->open_pty(path); }
    void serve(int ms) { rx->serve(ms); }
    const std::string& received() const { return rx->received(); }
    bool wait_received(const std::string& needle, int ms) { return rx->wait_received(needle, ms); }
    void close() { rx->close(); }
    Receiver& operator*() { return *rx; }
    Receiver* operator->() { return rx.get(); }
};

} // namespace hobrak_test

#endif
