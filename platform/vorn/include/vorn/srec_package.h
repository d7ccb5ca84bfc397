#ifndef VORN_SREC_PACKAGE_H
#define VORN_SREC_PACKAGE_H

// The reader both generations of receiver firmware packages share: Motorola
// S-record files in which components follow one another. A component is:
// S0 records, among them the identification record, S0 records carrying its
// 64-byte header, data records at increasing addresses, and one end record.
// The generations differ in the identification text (a prefix, or the whole
// text with its NUL), the record types of data and end (S3/S7 with 32-bit
// addresses, S2/S8 with 24-bit ones), in where the header keeps the
// component type and in how its values read; a dialect says which.
//
// srec_package_scan_t lists a file's components a step at a time (so that a
// worker thread can report progress); srec_component_loader_t then reads one
// component's data records for loading into the receiver.

#include "vorn/thread.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vorn {

struct srec_dialect_t {
    const char* id_text;       // the identification record's data starts with it
    unsigned id_data_len;      // data bytes of the identification record
    int data_type;             // record type of the data records
    int end_type;              // record type of the end record
    unsigned type_byte;        // header byte holding the component type
    bool id_whole = false;     // the identification is exactly id_text and its NUL
};

// A component's 64-byte header as sixteen big-endian 32-bit words.
class fw_header_words_t : public desc_t {
public:
    fw_header_words_t();
    fw_header_words_t(const fw_header_words_t& o);
    fw_header_words_t& operator=(const fw_header_words_t& o);
    ~fw_header_words_t() override;
    std::uint32_t words[16];
};

// One component as the scan finds it.
struct srec_component_t {
    std::uint32_t type = 0;
    std::uint32_t offset = 0;   // file offset of its first record
    std::uint32_t length = 0;   // bytes from offset to the end of its end record
    std::uint32_t size = 0;     // data bytes of its data records
    std::uint32_t records = 0;  // data records
    std::uint32_t low = 0;      // lowest data address
    std::uint32_t extent = 0;   // bytes from the lowest to past the highest address
    std::uint32_t header[16] = {};  // the 64-byte header as big-endian words
};

class srec_package_scan_t {
public:
    explicit srec_package_scan_t(const srec_dialect_t& d) : d_(d) {}
    srec_package_scan_t(const srec_package_scan_t&) = delete;
    srec_package_scan_t& operator=(const srec_package_scan_t&) = delete;
    ~srec_package_scan_t() { close(); }

    // Opens a file; each complete component goes to `found`.
    bool open(const std::string& path, std::function<void(const srec_component_t&)> found);
    // Scans the next part: negative on a read or format error or a file
    // that ends inside a component (error() says why), 0 when the file is
    // complete, else the bytes scanned so far.
    int scan_iter();
    std::uint32_t total_size() const { return total_; }
    const std::string& error() const { return error_; }
    void close();

private:
    bool fail(const std::string& why);
    bool handle_line(const std::string& line, std::uint32_t line_end);
    bool start_data();
    bool end_component(std::uint32_t line_end);
    int at_end();

    srec_dialect_t d_;
    std::FILE* file_ = nullptr;
    std::function<void(const srec_component_t&)> found_;
    std::uint32_t total_ = 0;
    std::uint32_t pos_ = 0;
    unsigned line_no_ = 0;
    std::string error_;
    enum state_t { LOOKING, HEADER, DATA } state_ = LOOKING;
    srec_component_t cur_;
    std::vector<std::uint8_t> header_bytes_;
    std::uint32_t high_ = 0;  // past the highest data address so far
};

class srec_component_loader_t {
public:
    explicit srec_component_loader_t(const srec_dialect_t& d) : d_(d) {}
    srec_component_loader_t(const srec_component_loader_t&) = delete;
    srec_component_loader_t& operator=(const srec_component_loader_t&) = delete;
    ~srec_component_loader_t() { close(); }

    // Opens the component of `length` bytes at `offset` of a file.
    bool open(const std::string& path, long offset, unsigned length);
    // Copies the data of the next data record (at most max bytes) to dst:
    // false with error set on a read or format error or a record longer than
    // max, false without error when no record is left.
    bool next(std::uint8_t* dst, unsigned max, bool& error);
    std::uint32_t addr() const { return addr_; }
    std::uint16_t size() const { return size_; }
    std::uint8_t frame() const { return frame_; }
    // Data bytes and records loaded since open.
    std::uint32_t bytes_loaded() const { return bytes_; }
    std::uint32_t records_loaded() const { return records_; }
    void close();

private:
    srec_dialect_t d_;
    std::FILE* file_ = nullptr;
    long remaining_ = 0;
    std::uint32_t addr_ = 0;
    std::uint16_t size_ = 0;
    std::uint8_t frame_ = 0;
    std::uint32_t bytes_ = 0;
    std::uint32_t records_ = 0;
};

// The reader of one generation: fills that generation's component
// descriptions (Info: type, offset, length, header, setup_addr, setup_arg
// and what `more` adds) from what the scan finds.
template <class Info>
class srec_fw_scan_t {
public:
    using more_t = void (*)(Info&, const srec_component_t&);
    srec_fw_scan_t(const srec_dialect_t& d, more_t more) : core_(d), more_(more) {}

    // Opens a file; its components go into *out as they are found.
    bool open(const std::string& path, std::vector<Info>* out)
    {
        return core_.open(path, [this, out](const srec_component_t& c) {
            if (!out)
                return;
            Info i;
            std::copy(c.header, c.header + 16, i.header.words);
            i.type = i.header.type();
            i.offset = c.offset;
            i.length = c.length;
            i.setup_addr = c.low;
            i.setup_arg = c.extent;
            more_(i, c);
            out->push_back(i);
        });
    }
    // Negative on a read or format error (error() says why), 0 when the file
    // is complete, else the bytes scanned so far.
    int scan_iter() { return core_.scan_iter(); }
    std::uint32_t total_size() const { return core_.total_size(); }
    const std::string& error() const { return core_.error(); }
    void close() { core_.close(); }

private:
    srec_package_scan_t core_;
    more_t more_;
};

// The loader of one generation; its load counts data bytes or records.
class srec_fw_loader_t {
public:
    enum unit_t { bytes, records };
    srec_fw_loader_t(const srec_dialect_t& d, unit_t unit) : core_(d), unit_(unit) {}

    // Opens the component of `length` bytes at `offset` of a file.
    bool open(const std::string& path, long offset, unsigned length) { return core_.open(path, offset, length); }
    // Copies the data of the next data record (at most max bytes) to dst:
    // negative on a read or format error or a record longer than max, 0 when
    // no record is left, else the bytes or records loaded so far.
    int load(std::uint8_t* dst, unsigned max)
    {
        bool error = false;
        if (core_.next(dst, max, error))
            return static_cast<int>(unit_ == bytes ? core_.bytes_loaded() : core_.records_loaded());
        return error ? -1 : 0;
    }
    std::uint32_t addr() const { return core_.addr(); }
    std::uint16_t size() const { return core_.size(); }
    std::uint8_t frame() const { return core_.frame(); }
    void close() { core_.close(); }

private:
    srec_component_loader_t core_;
    unit_t unit_;
};

} // namespace vorn

#endif
