#ifndef RXP_TESTS_CHUNKED_SCAN_H
#define RXP_TESTS_CHUNKED_SCAN_H

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>

namespace rxp_tests {

// One record a scan reported: its kind and what the test reads of it.
struct seen_t {
    unsigned type;
    std::string text;
    bool operator==(const seen_t& o) const { return type == o.type && text == o.text; }
};
inline std::ostream& operator<<(std::ostream& os, const seen_t& s) { return os << s.type << ":" << s.text; }

// Feeds `stream` to the scanner `s` in chunks of `chunk` bytes, as the server
// does: what the scanner leaves stays in front of the next chunk. `found(s)`
// sees every message the scanner reports. Returns how many bytes were never
// consumed.
template <class Scanner, class Bytes, class Found>
std::size_t scan_in_chunks(const Bytes& stream, std::size_t chunk, Scanner& s, Found found)
{
    Bytes pending;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        const std::size_t end = std::min(stream.size(), at + chunk);
        pending.insert(pending.end(), stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(end));
        s.setData(pending.data(), static_cast<unsigned>(pending.size()));
        while (s.dataUsedSize() < pending.size()) {
            s.findNextMessage();
            if (s.messageSize() == 0)
                break;
            found(s);
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(s.dataUsedSize()));
    }
    return pending.size();
}

// Random and mutated inputs made from `base`: every third round random bytes
// (or only frame-structure bytes), the others `base` with a few bytes
// replaced by frame-structure bytes. `scan(input, chunk, max_binary_len)`
// gets each input, sized exactly so that a read past it shows under the
// sanitizer, with a random chunk size and a binary limit of 0 or 256.
template <class Bytes, class Scan>
void scan_random_inputs(const Bytes& base, unsigned seed, int rounds, Scan scan)
{
    std::mt19937 rng(seed);
    const std::string special = "[]$*\r\n,\"";
    for (int round = 0; round < rounds; ++round) {
        Bytes b = base;
        if (round % 3 == 0) {
            b.resize(rng() % 600);
            for (auto& c : b)
                c = static_cast<unsigned char>(round % 2 ? rng() : special[rng() % special.size()]);
        } else {
            for (unsigned e = 0; e < 1 + rng() % 8 && !b.empty(); ++e)
                b[rng() % b.size()] = static_cast<unsigned char>(special[rng() % special.size()]);
        }
        const Bytes exact(b);
        scan(exact, 1 + rng() % 97, round % 2 ? 0u : 256u);
    }
}

} // namespace rxp_tests

#endif
