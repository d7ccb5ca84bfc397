#ifndef VORN_PROXY_COMMON_TESTS_SRECFILES_H
#define VORN_PROXY_COMMON_TESTS_SRECFILES_H

// Test support: S-record lines and firmware components as the firmware
// readers' tests write them. A component is the identification record, the
// 64-byte header in S0 records split as headerSplit says, S3 data records
// and an S7 end.

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace srec_files {

using bytes_t = std::vector<std::uint8_t>;

// One S-record line with its count and checksum.
QByteArray srec(int type, std::uint32_t address, const bytes_t& data, bool badChecksum = false)
{
    const int addressLength = type == 0 || type == 1 || type == 9 ? 2 : type == 2 || type == 8 ? 3 : 4;
    bytes_t body;
    body.push_back(std::uint8_t(addressLength + data.size() + 1));
    for (int i = addressLength - 1; i >= 0; --i)
        body.push_back(std::uint8_t(address >> (8 * i)));
    body.insert(body.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (auto b : body)
        sum += b;
    body.push_back(std::uint8_t(~sum ^ (badChecksum ? 1 : 0)));
    QByteArray line = "S" + QByteArray::number(type);
    for (auto b : body)
        line += QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    return line + "\n";
}

bytes_t text(const char* s, std::size_t n)
{
    bytes_t b(n, 0);
    for (std::size_t i = 0; i < n && s[i]; ++i)
        b[i] = std::uint8_t(s[i]);
    return b;
}

struct component_t {
    int type = 2;
    int product = 0;
    int spin = 0;
    const char* ident = "ZOD SWINFO VER 001";
    std::vector<int> headerSplit = {32, 32};
    std::vector<std::pair<std::uint32_t, int>> data = {{0x1000, 16}, {0x1010, 8}};
    bool end = true;

    QByteArray lines() const
    {
        bytes_t h(128, 0);  // beyond 64: what an oversize header record carries
        h[0] = 0x12; h[1] = 0x34; h[2] = 0x56; h[3] = 0x78;
        h[4] = 1; h[5] = 2; h[6] = 3; h[7] = std::uint8_t(type);
        const bytes_t date = text("Jan 02 2026 ", 12);  // no NUL in the field
        std::copy(date.begin(), date.end(), h.begin() + 8);
        h[32] = std::uint8_t(product);
        h[33] = std::uint8_t(spin);
        const bytes_t desc = text("NAVIGATION FIRMWARE 28 BYTES", 28);
        std::copy(desc.begin(), desc.end(), h.begin() + 36);
        QByteArray out = srec(0, 0, text(ident, 19));
        std::size_t at = 0;
        for (int n : headerSplit) {
            out += srec(0, 0, bytes_t(h.begin() + long(at), h.begin() + long(at + std::size_t(n))));
            at += std::size_t(n);
        }
        for (const auto& [address, n] : data)
            out += srec(3, address, bytes_t(std::size_t(n), 0xab));
        if (end)
            out += srec(7, 0, {});
        return out;
    }
};


} // namespace srec_files

#endif
