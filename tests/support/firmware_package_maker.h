#ifndef HOBRAK_TEST_FIRMWARE_PACKAGE_MAKER_H
#define HOBRAK_TEST_FIRMWARE_PACKAGE_MAKER_H

// Generated receiver firmware packages (S-record files, the current
// generation and the dalrek receivers' one) for tests and benchmarks:
// components of a given type with data records at consecutive addresses,
// and the bytes each component carries.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace hobrak_test {

// One S-record line with its count and checksum.
inline std::string srec(int type, const std::vector<std::uint8_t>& addr_and_data)
{
    std::vector<std::uint8_t> b;
    b.push_back(static_cast<std::uint8_t>(addr_and_data.size() + 1));
    b.insert(b.end(), addr_and_data.begin(), addr_and_data.end());
    unsigned sum = 0;
    for (auto x : b)
        sum += x;
    b.push_back(static_cast<std::uint8_t>(~sum & 0xff));
    std::string s = "S" + std::to_string(type);
    char h[3];
    for (auto x : b) {
        std::snprintf(h, sizeof h, "%02X", x);
        s += h;
    }
    return s + "\r\n";
}

inline std::vector<std::uint8_t> srec_s3(std::uint32_t addr, const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> v;
    for (int shift = 24; shift >= 0; shift -= 8)
        v.push_back(static_cast<std::uint8_t>(addr >> shift));
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

inline std::vector<std::uint8_t> srec_s0(const std::string& text)
{
    std::vector<std::uint8_t> v(2, 0);
    for (char c : text)
        v.push_back(static_cast<std::uint8_t>(c));
    return v;
}

inline std::vector<std::uint8_t> srec_s2(std::uint32_t addr, const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> v;
    for (int shift = 16; shift >= 0; shift -= 8)
        v.push_back(static_cast<std::uint8_t>(addr >> shift));
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

// What marks a component of one package generation.
struct package_style_t {
    std::string id;      // the identification record's data
    int data_type;       // 3 (32-bit addresses) or 2 (24-bit)
    int end_type;        // 7 or 8
    unsigned type_byte;  // header byte of the component type
    std::vector<std::uint8_t> type_codes;  // type byte of each component; empty: the component itself
    std::uint8_t product = 0;              // the header's product code (byte 32)
    std::uint8_t version[3] = {1, 2, 3};   // major, minor, build (bytes 4 - 6)
};
// The current packages and those of the dalrek receivers. Both start a
// component with "ZOD SWINFO VER 001" ended by its NUL in the record's 19
// bytes: the application's readers of every family take that (the dalrek one
// compares the text up to the NUL, the others its first 15 characters). The
// dalrek packages code their five components 0, 1, 2, 10 and 11 and carry
// the dalrek product code 2.
inline const package_style_t quintar_style = {std::string("ZOD SWINFO VER 001", 19), 3, 7, 7, {}, 0, {1, 2, 3}};
inline const package_style_t ombrel_style = {std::string("ZOD SWINFO VER 001", 19), 3, 7, 7, {0, 1, 2, 10, 11}, 2, {1, 2, 3}};

// One component: the identification and header records, `records` data
// records of `record_len` bytes (at most 250) from `base`, and the end
// record. The data goes into `image` by address when given.
inline std::string fw_component_as(const package_style_t& style, std::uint8_t type, std::uint32_t base, int records,
                                   unsigned record_len = 16, std::map<std::uint32_t, std::string>* image = nullptr)
{
    std::string out = srec(0, srec_s0("")) + srec(0, srec_s0(style.id));
    std::string header(64, '\0');
    for (int v = 0; v < 3; ++v)
        header[4 + v] = static_cast<char>(style.version[v]);
    header[style.type_byte] = static_cast<char>(type < style.type_codes.size() ? style.type_codes[type] : type);
    header[32] = static_cast<char>(style.product);
    out += srec(0, srec_s0(header.substr(0, 32))) + srec(0, srec_s0(header.substr(32)));
    for (int i = 0; i < records; ++i) {
        std::vector<std::uint8_t> data(record_len);
        for (unsigned k = 0; k < record_len; ++k)
            data[k] = static_cast<std::uint8_t>(type * 31 + i * 7 + k);
        const std::uint32_t addr = base + record_len * static_cast<unsigned>(i);
        out += srec(style.data_type, style.data_type == 2 ? srec_s2(addr, data) : srec_s3(addr, data));
        if (image)
            (*image)[addr] = std::string(data.begin(), data.end());
    }
    return out + srec(style.end_type, std::vector<std::uint8_t>(style.end_type == 8 ? 3 : 4, 0));
}

inline std::string fw_component(std::uint8_t type, std::uint32_t base, int records, unsigned record_len = 16,
                                std::map<std::uint32_t, std::string>* image = nullptr)
{
    return fw_component_as(quintar_style, type, base, records, record_len, image);
}

} // namespace hobrak_test

#endif
