/*
 * Reads firmware packages made of Motorola S-records. The scanner walks the file in slices through
 * scan_iter(), and handle_line() drives a state machine: LOOKING finds the identification record,
 * HEADER collects 64 header bytes, and DATA checks and counts data records until the end record,
 * when the callback gets the finished component. The loader then opens the file at a component's
 * offset and hands out its data one record at a time. Both share the line reader and the record
 * parser, and both need a successful open() first.
 */
#include "vorn/srec_package.h"

#include "vorn/hex_digit.h"

#include "vorn-wire/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vorn {
namespace {

constexpr std::size_t MAX_LINE = 1024;  // a record has at most 2 + 2 + 2 * 255 characters
constexpr std::size_t HEADER_LEN = 64;

struct srec_t {
    // Stays -1 until a line is parsed, so an untouched record matches no S-record type.
    int type = -1;
    std::vector<std::uint8_t> bytes;  // address and data, checksum removed
    // S0, S1 and S9 carry two address bytes, S2 and S8 three, and the rest are taken as four.
    std::size_t addr_len() const { return type == 0 || type == 1 || type == 9 ? 2 : type == 2 || type == 8 ? 3 : 4; }
    std::size_t data_len() const
    {
        // Types above S3 carry no data, so whatever follows their address is not counted.
        if (type > 3 || bytes.size() < addr_len())
            return 0;
        return bytes.size() - addr_len();
    }
    const std::uint8_t* data() const { return bytes.data() + addr_len(); }
    std::uint32_t address() const
    {
        std::uint32_t a = 0;
        for (std::size_t i = 0; i < addr_len() && i < bytes.size(); ++i)
            a = (a << 8) | bytes[i];
        return a;
    }
};

// Parses one record; the line has no line end. False for anything malformed.
bool parse_srec(const std::string& line, srec_t& rec)
{
    if (line.size() < 4 || line[0] != 'S' || line[1] < '0' || line[1] > '9' || line.size() % 2 != 0)
        return false;
    rec.type = line[1] - '0';
    std::vector<std::uint8_t> raw;
    for (std::size_t i = 2; i < line.size(); i += 2) {
        int hi = detail::hex_digit(line[i]), lo = detail::hex_digit(line[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        raw.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    // The count byte covers address, data and checksum but not itself. In S9030000FC it is 3, and
    // three bytes follow.
    std::size_t count = raw[0];
    if (count != raw.size() - 1 || count < 1)
        return false;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); ++i)
        sum += raw[i];
    // The checksum is the ones' complement of the low byte of the sum of the bytes before it: 03 +
    // 00 + 00 gives 03, whose complement is FC.
    if (static_cast<std::uint8_t>(~sum & 0xff) != raw.back())
        return false;
    rec.bytes.assign(raw.begin() + 1, raw.end() - 1);
    // Guarantees the whole address is present, so data() and address() stay inside the bytes of a
    // parsed record.
    return rec.bytes.size() >= rec.addr_len();
}

// Reads one line; false at the end of the file. Sets too_long (and stops
// reading) for a line longer than any record, ended when the line had its
// line end.
bool read_line(std::FILE* f, std::string& line, std::size_t& consumed, bool& too_long, bool& ended)
{
    line.clear();
    consumed = 0;
    too_long = false;
    ended = false;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        // Counts every byte read, line end included, so that callers can add up exact file
        // offsets.
        ++consumed;
        if (c == '\n') {
            ended = true;
            break;
        }
        if (line.size() >= MAX_LINE) {
            too_long = true;  // no record: the rest of it is not read
            break;
        }
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // An empty line still consumed its line end and returns true; only reading nothing at all
    // means the end.
    return consumed > 0;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

} // namespace

fw_header_words_t::fw_header_words_t() { std::memset(words, 0, sizeof words); }
fw_header_words_t::fw_header_words_t(const fw_header_words_t& o) : desc_t(o) { std::memcpy(words, o.words, sizeof words); }
fw_header_words_t& fw_header_words_t::operator=(const fw_header_words_t& o)
{
    desc_t::operator=(o);
    std::memcpy(words, o.words, sizeof words);
    return *this;
}
fw_header_words_t::~fw_header_words_t() = default;

bool srec_package_scan_t::open(const std::string& path, std::function<void(const srec_component_t&)> found)
{
    close();
    error_.clear();
    std::string why;
    std::uint64_t size = 0;
    if (!(file_ = vorn_wire::fopen_regular_file(path, O_RDONLY, "rb", why, &size))) {
        error_ = path + ": " + (why.empty() ? std::string(std::strerror(errno)) : why);
        return false;
    }
    // Offsets are kept in 32 bits and scan_iter() returns the position as an int, so the size must
    // fit a positive int.
    if (size > 0x7fffffffULL) {
        error_ = path + ": file too large";
        close();
        return false;
    }
    // the scan ends where the file ended when it was opened
    total_ = static_cast<std::uint32_t>(size);
    found_ = std::move(found);
    pos_ = 0;
    line_no_ = 0;
    state_ = LOOKING;
    cur_ = srec_component_t();
    header_bytes_.clear();
    return true;
}

void srec_package_scan_t::close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

bool srec_package_scan_t::fail(const std::string& why)
{
    // Returns false in every case, so a caller can record the error and leave in one statement.
    error_ = "line " + std::to_string(line_no_) + ": " + why;
    return false;
}

bool srec_package_scan_t::start_data()
{
    if (header_bytes_.size() != HEADER_LEN)
        return fail("component header shorter than 64 bytes");
    // Header words are big-endian: bytes 12 34 56 78 become 0x12345678.
    for (int w = 0; w < 16; ++w)
        cur_.header[w] = (std::uint32_t{header_bytes_[4 * w]} << 24) | (std::uint32_t{header_bytes_[4 * w + 1]} << 16)
                         | (std::uint32_t{header_bytes_[4 * w + 2]} << 8) | header_bytes_[4 * w + 3];
    // The modulo keeps the index within the 64 header bytes whatever type_byte holds.
    cur_.type = header_bytes_[d_.type_byte % HEADER_LEN];
    state_ = DATA;
    return true;
}

bool srec_package_scan_t::end_component(std::uint32_t line_end)
{
    if (cur_.records == 0)
        return fail("no data records");
    // length is in file bytes, from the component's offset through the end record's line. extent
    // is the address span: 16 bytes at 0x1000 and 16 at 0x1020 give an extent of 48 but a size of
    // 32.
    cur_.length = line_end - cur_.offset;
    cur_.extent = high_ - cur_.low;
    if (found_)
        found_(cur_);
    cur_ = srec_component_t();
    // The next component starts right after this end record, so any S0 records before its
    // identification fall within its range.
    cur_.offset = line_end;
    state_ = LOOKING;
    header_bytes_.clear();
    return true;
}

bool srec_package_scan_t::handle_line(const std::string& line, std::uint32_t end)
{
    if (blank(line))
        return true;
    srec_t rec;
    if (!parse_srec(line, rec))
        return fail("bad S-record");
    // With id_whole the terminating zero is compared too, so the text must end there and not
    // merely be a prefix.
    const std::size_t id_len = std::strlen(d_.id_text) + (d_.id_whole ? 1 : 0);
    switch (state_) {
    case LOOKING:
        if (rec.type != 0)
            return fail("Unexpected record type: " + std::to_string(rec.type));
        if (rec.data_len() == d_.id_data_len && std::memcmp(rec.data(), d_.id_text, id_len) == 0) {
            state_ = HEADER;
            header_bytes_.clear();
            cur_.size = cur_.records = 0;
        }
        // other S0 records before the identification belong to the component
        return true;
    case HEADER:
        if (rec.type == 0) {
            if (header_bytes_.size() + rec.data_len() > HEADER_LEN)
                return fail("component header longer than 64 bytes");
            header_bytes_.insert(header_bytes_.end(), rec.data(), rec.data() + rec.data_len());
            return true;
        }
        if (rec.type == d_.end_type)
            return fail("no data records");
        if (rec.type != d_.data_type)
            return fail("Unexpected record type: " + std::to_string(rec.type));
        // The first data record closes the header, and the same record then falls through to be
        // counted as data.
        if (!start_data())
            return false;
        [[fallthrough]];
    case DATA:
        if (rec.type == d_.data_type) {
            const std::uint32_t a = rec.address();
            const std::uint64_t e = std::uint64_t{a} + rec.data_len();
            // Addresses must rise through the component. Gaps are allowed, and a record may start
            // exactly where the last one ended.
            if (cur_.records > 0 && a < high_)
                return fail("Address overlap");
            if (cur_.records == 0)
                cur_.low = a;
            // A record reaching the top of the address space ends at 0x100000000, which doesn't
            // fit 32 bits, so the end is capped at 0xffffffff.
            high_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(e, 0xffffffffu));
            ++cur_.records;
            cur_.size += static_cast<std::uint32_t>(rec.data_len());
            return true;
        }
        if (rec.type != d_.end_type)
            return fail("Unexpected record type: " + std::to_string(rec.type));
        return end_component(end);
    }
    return true;
}

int srec_package_scan_t::at_end()
{
    // a component without its end record was cut short: the file is refused
    // rather than read as a package without it
    if (state_ != LOOKING) {
        fail("the file ends inside a component (no end record)");
        return -1;
    }
    return 0;
}

int srec_package_scan_t::scan_iter()
{
    if (!file_) {
        error_ = "no file open";
        return -1;
    }
    std::string line;
    // Handles at most 2048 lines per call, so the caller regains control between slices. It must
    // call again while the result is positive; 0 means finished and -1 means error_ is set.
    for (int n = 0; n < 2048; ++n) {
        if (pos_ >= total_)
            return at_end();  // what was added since the open is not the package's
        std::size_t used = 0;
        bool too_long = false, ended = false;
        if (!read_line(file_, line, used, too_long, ended)) {
            if (std::ferror(file_)) {
                error_ = std::strerror(errno);
                return -1;
            }
            return at_end();
        }
        ++line_no_;
        pos_ += static_cast<std::uint32_t>(used);
        if (too_long) {
            fail("line too long");
            return -1;
        }
        srec_t probe;
        // A last line without a line end is accepted if it is blank or parses as a whole record.
        if (!ended && !blank(line) && !parse_srec(line, probe)) {
            fail("the file ends inside a record");  // cut short
            return -1;
        }
        if (!handle_line(line, pos_))
            return -1;
    }
    return pos_ > 0 ? static_cast<int>(pos_) : 1;
}

bool srec_component_loader_t::open(const std::string& path, long offset, unsigned length)
{
    close();
    std::string why;
    if (!(file_ = vorn_wire::fopen_regular_file(path, O_RDONLY, "rb", why)))
        return false;
    // offset must be the start of a line, such as the component offset the scan reported; length
    // counts file bytes from there, not data bytes.
    if (offset < 0 || std::fseek(file_, offset, SEEK_SET) != 0) {
        close();
        return false;
    }
    remaining_ = length;
    bytes_ = records_ = 0;
    frame_ = 0;
    return true;
}

bool srec_component_loader_t::next(std::uint8_t* dst, unsigned max, bool& error)
{
    // A false return has two meanings: with error clear the component is finished, with error set
    // reading failed.
    error = false;
    if (!file_) {
        error = true;
        return false;
    }
    std::string line;
    while (remaining_ > 0) {
        std::size_t used = 0;
        bool too_long = false, ended = false;
        if (!read_line(file_, line, used, too_long, ended)) {
            error = std::ferror(file_) != 0;
            return false;
        }
        remaining_ -= static_cast<long>(used);
        srec_t rec;
        // A blank line isn't parsed; rec keeps type -1 and is skipped further down as not being
        // data.
        if (too_long || (!blank(line) && !parse_srec(line, rec))) {
            error = true;
            return false;
        }
        if (rec.type == d_.end_type)
            return false;
        if (rec.type != d_.data_type || rec.data_len() == 0)
            continue;
        // Records are not split, so max must hold the largest one in the component.
        if (rec.data_len() > max) {
            error = true;
            return false;
        }
        std::memcpy(dst, rec.data(), rec.data_len());
        addr_ = rec.address();
        size_ = static_cast<std::uint16_t>(rec.data_len());
        // Numbers the records from 0 and wraps after 255, as the counter is one byte.
        frame_ = records_ == 0 ? 0 : static_cast<std::uint8_t>(frame_ + 1);
        ++records_;
        bytes_ += static_cast<std::uint32_t>(rec.data_len());
        return true;
    }
    return false;
}

void srec_component_loader_t::close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

} // namespace vorn
