#ifndef FUZZ_SCANNER_FUZZ_H
#define FUZZ_SCANNER_FUZZ_H

// A family's frame scanner over a stream in chunks, as the driver runs it:
// every call makes progress or waits for more, nothing it keeps waiting for
// grows without bound, and every frame's fields can be read.

#include "fuzz_input.h"

#include "rxp/ascii.h"
#include "rxp/frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

template <class F>
void read_fields(const rxp::basic_msg_t<F>& m)
{
    const std::string* name = rxp::basic_msg_t<F>::id_to_name(m.msg_id());
    const auto* info = name ? rxp::basic_msg_t<F>::table_t::instance()->find(*name) : nullptr;
    if (!info || info->is_binary())
        return;
    rxp::basic_ascii_msg_t<F> ascii(m);
    for (unsigned i = 0; i < ascii.field_count() + 1; ++i) {
        std::string s;
        double d = 0;
        int n = 0;
        ascii.get_field(i, s);
        ascii.get_field(i, d);
        ascii.get_field(i, n);
    }
}

// Runs the scanner over the input; `frame` gives the scanner's decoded frame or null.
template <class F, class Scanner, class Frame>
int scan_stream(const std::uint8_t* data, std::size_t size, Frame frame)
{
    input_t in(data, size);
    Scanner scanner;
    scanner.setMaxBinaryLen(2048);
    std::vector<unsigned char> pending;
    while (!in.empty()) {
        const std::string chunk = in.chunk(200);
        pending.insert(pending.end(), chunk.begin(), chunk.end());
        // an exact-size copy of what waits, as the server hands it over
        std::vector<unsigned char> window(pending);
        scanner.setData(window.data(), static_cast<unsigned>(window.size()));
        unsigned calls = 0;
        for (;;) {
            scanner.findNextMessage();
            if (scanner.dataUsedSize() > window.size())
                fail("the scanner used more than it had");
            if (const rxp::basic_msg_t<F>* m = frame(scanner))
                read_fields(*m);
            if (scanner.messageSize() == 0 || scanner.dataUsedSize() >= window.size())
                break;
            if (++calls > 100000)
                fail("the scanner makes no progress");
        }
        pending.erase(pending.begin(), pending.begin() + scanner.dataUsedSize());
        if (pending.size() >= 4096)
            fail("the scanner waits on more than any frame can be");
    }
    return 0;
}

} // namespace fuzz

#endif
