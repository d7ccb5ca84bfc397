#ifndef VORN_FIRMWARE_PACKAGE_H
#define VORN_FIRMWARE_PACKAGE_H

// Readers of receiver firmware packages: Motorola S-record files in which
// components follow one another. A component is: S0 records, among them the
// identification record (19 data bytes starting with the 15 characters
// "ZOD SWINFO VER "), S0 records carrying its 64-byte header, S3 data
// records at non-decreasing addresses, and one S7 end record.
//
// quintar_fw_scan_t lists the components of a file a step at a time (so a
// worker thread can report progress); quintar_fw_comp_loader_t then reads
// one component's data records for loading into the receiver.

#include "vorn/thread.h"

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

// Firmware component types; they travel as one byte.
enum quintar_firmware_component_t : std::uint32_t {
    QUINTAR_FW_BOOT1 = 0,
    QUINTAR_FW_BOOT2 = 1,
    QUINTAR_FW_NAV = 2,
    QUINTAR_FW_MTEST = 3,
    QUINTAR_FW_PIOBOOT1 = 4,
    QUINTAR_FW_PIOBOOT2 = 5,
    QUINTAR_FW_PIOAPP = 6,
    QUINTAR_FW_BLUETOOTH = 7,
    QUINTAR_FW_STM8 = 8,
    QUINTAR_FW_MFG_PIOB = 9,
    QUINTAR_FW_MFG_GNSS = 10,
    QUINTAR_FW_OCEAN_TIDE = 11,
    QUINTAR_FW_GLOBAL_GEOID_GRID = 12,
    QUINTAR_FW_GPB = 13,
    QUINTAR_FW_GEOID99 = 14,
    QUINTAR_FW_GGM02 = 15,
    QUINTAR_FW_ALL = 16,
};

// "BOOT1", "BOOT2", "NAV", ... "ALL"; "Unknown" for other values.
const char* quintar_firmware_component_string(quintar_firmware_component_t t);
std::ostream& operator<<(std::ostream& os, quintar_firmware_component_t t);

// The component's 64-byte header as sixteen big-endian 32-bit words.
class quintar_fw_header_t : public vorn::desc_t {
public:
    quintar_fw_header_t();
    quintar_fw_header_t(const quintar_fw_header_t& o);
    quintar_fw_header_t& operator=(const quintar_fw_header_t& o);
    ~quintar_fw_header_t() override;
    // Byte 7 of the header: the component type.
    quintar_firmware_component_t type() const;
    std::uint32_t words[16];
};

struct quintar_fw_comp_info_t {
    quintar_firmware_component_t type = QUINTAR_FW_BOOT1;
    std::uint32_t offset = 0;      // file offset of the component's first record
    std::uint32_t size = 0;        // data bytes of its S3 records
    std::uint32_t length = 0;      // bytes from offset to the end of its S7 record
    quintar_fw_header_t header;
    std::uint32_t setup_addr = 0;  // lowest data address
    std::uint32_t setup_arg = 0;   // bytes from the lowest to past the highest address
};

class quintar_fw_scan_t {
public:
    quintar_fw_scan_t();
    quintar_fw_scan_t(const quintar_fw_scan_t&) = delete;
    quintar_fw_scan_t& operator=(const quintar_fw_scan_t&) = delete;
    ~quintar_fw_scan_t();

    // Opens a file; its components go into *out as they are found.
    bool open(const std::string& path, std::vector<quintar_fw_comp_info_t>* out);
    // Scans the next part: negative on a read or format error (error()
    // says why), 0 when the file is complete, else the bytes scanned so far.
    int scan_iter();
    std::uint32_t total_size() const { return total_; }
    const std::string& error() const { return error_; }
    void close();

private:
    bool fail(const std::string& why);
    bool handle_line(const std::string& line, std::uint32_t line_end);

    std::FILE* file_ = nullptr;
    std::vector<quintar_fw_comp_info_t>* out_ = nullptr;
    std::uint32_t total_ = 0;
    std::uint32_t pos_ = 0;
    unsigned line_no_ = 0;
    std::string error_;
    // current component
    enum state_t { LOOKING, HEADER, DATA } state_ = LOOKING;
    quintar_fw_comp_info_t cur_;
    std::vector<std::uint8_t> header_bytes_;
    std::uint32_t low_ = 0, high_ = 0;  // data range, high exclusive
    bool data_seen_ = false;
};

class quintar_fw_comp_loader_t {
public:
    quintar_fw_comp_loader_t();
    quintar_fw_comp_loader_t(const quintar_fw_comp_loader_t&) = delete;
    quintar_fw_comp_loader_t& operator=(const quintar_fw_comp_loader_t&) = delete;
    ~quintar_fw_comp_loader_t();

    // Opens the component of `length` bytes at `offset` of a file.
    bool open(const std::string& path, long offset, unsigned length);
    // Copies the data of the next S3 record (at most max bytes) to dst:
    // negative on a read or format error or a record longer than max, 0 when
    // no record is left, else the data bytes loaded so far.
    int load(std::uint8_t* dst, unsigned max);
    std::uint32_t addr() const { return addr_; }
    std::uint16_t size() const { return size_; }
    std::uint8_t frame() const { return frame_; }
    void close();

private:
    std::FILE* file_ = nullptr;
    long remaining_ = 0;
    std::uint32_t addr_ = 0;
    std::uint16_t size_ = 0;
    std::uint8_t frame_ = 0;
    bool first_ = true;
    int loaded_ = 0;
};

#endif
