#ifndef RXP_TESTS_CHUNKED_SCAN_H
#define RXP_TESTS_CHUNKED_SCAN_H

#include <algorithm>
#include <cstddef>

namespace rxp_tests {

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

} // namespace rxp_tests

#endif
