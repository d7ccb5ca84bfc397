/*
 * Reads and writes a package as one sequential stream: an eight-byte signature, then records that
 * start with a one-byte tag. A file record holds a two-byte name length, the name, a four-byte
 * size and the data, with numbers stored low byte first; the end record is the tag alone. In the
 * reader, file_left_ decides whether get_item goes on with data or expects a tag, and an error or
 * the end is repeated until close or open. The writer carries a failed write forward in ok_, so
 * finish reports it.
 */
#include "vorn/webui_pkg.h"

#include "vorn-wire/regular_file.h"

#include <algorithm>
#include <cstring>

namespace vorn {

namespace {

// A list of characters, unlike a string literal, adds no terminating NUL, so sizeof gives the
// eight bytes that are stored.
constexpr char signature[8] = {'V', 'W', 'E', 'B', 'P', 'K', 'G', '1'};
constexpr unsigned char tag_file = 'F', tag_end = 'E';

// Gives the same result on any machine byte order: D0 07 00 00 is 0x07D0, or 2000. The bytes are
// widened before shifting so that a high top byte does not run into the sign bit of an int.
std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
           | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

webui_pkg_reader_t::~webui_pkg_reader_t() { close(); }

bool webui_pkg_reader_t::open(const std::string& path)
{
    close();
    std::string why;
    if (!(file_ = vorn_wire::fopen_regular_file(path, O_RDONLY, "rb", why)))
        return false;
    char sig[sizeof signature];
    // A file shorter than the signature is refused like one with a wrong signature.
    if (!read_exact(sig, sizeof sig) || std::memcmp(sig, signature, sizeof sig) != 0) {
        close();
        return false;
    }
    return true;
}

void webui_pkg_reader_t::close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    failed_ = ended_ = false;
    name_.clear();
    file_size_ = file_left_ = 0;
    block_len_ = 0;
}

bool webui_pkg_reader_t::read_exact(void* dst, std::size_t n)
{
    // A short read counts as a failure; zero bytes succeed without touching the file.
    return n == 0 || std::fread(dst, 1, n, file_) == n;
}

int webui_pkg_reader_t::fail()
{
    failed_ = true;
    return ITEM_ERROR;
}

int webui_pkg_reader_t::get_item()
{
    if (!file_ || failed_)
        return ITEM_ERROR;
    if (ended_)
        return ITEM_END;
    if (file_left_ > 0) {
        // A file of 2000 bytes comes out as blocks of 960, 960 and 80.
        block_len_ = std::min<std::uint32_t>(file_left_, max_block);
        if (!read_exact(block_.data(), block_len_))
            return fail();
        file_left_ -= block_len_;
        return ITEM_DATA;
    }
    unsigned char tag = 0;
    if (!read_exact(&tag, 1))
        return fail();  // the end mark is missing: the package was cut short
    if (tag == tag_end) {
        // Bytes after the end tag are not looked at.
        ended_ = true;
        return ITEM_END;
    }
    if (tag != tag_file)
        return fail();
    unsigned char len[2];
    if (!read_exact(len, 2))
        return fail();
    const unsigned name_len = len[0] | (len[1] << 8);
    if (name_len == 0 || name_len > max_name)
        return fail();
    name_.assign(name_len, '\0');
    unsigned char size[4];
    if (!read_exact(&name_[0], name_len) || !read_exact(size, 4))
        return fail();
    // Code that takes the name as a C string would see a different, shorter name.
    if (name_.find('\0') != std::string::npos)
        return fail();
    // A size of zero leaves file_left_ at zero, so the next call reads the next tag and the file
    // has no data item.
    file_size_ = file_left_ = le32(size);
    return ITEM_FILE;
}

webui_pkg_writer_t::~webui_pkg_writer_t()
{
    // Closing without finish leaves out the end mark, so the reader reports such a package as cut
    // short.
    if (file_)
        std::fclose(file_);
}

bool webui_pkg_writer_t::open(const std::string& path)
{
    if (file_)
        std::fclose(file_);
    file_ = std::fopen(path.c_str(), "wb");
    ok_ = file_ && std::fwrite(signature, 1, sizeof signature, file_) == sizeof signature;
    return ok_;
}

bool webui_pkg_writer_t::add_file(const std::string& name, const void* data, std::uint32_t size)
{
    // A refused name writes nothing and leaves ok_ as it was, so further files can still be added.
    if (!file_ || name.empty() || name.size() > webui_pkg_reader_t::max_name || name.find('\0') != std::string::npos)
        return false;
    const unsigned char head[3] = {tag_file, static_cast<unsigned char>(name.size() & 0xFF),
                                   static_cast<unsigned char>(name.size() >> 8)};
    const unsigned char sz[4] = {static_cast<unsigned char>(size), static_cast<unsigned char>(size >> 8),
                                 static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
    // The chain stops at the first failed write, and later calls then write nothing more. With
    // size zero, data is not used and may be null.
    ok_ = ok_ && std::fwrite(head, 1, 3, file_) == 3 && std::fwrite(name.data(), 1, name.size(), file_) == name.size()
          && std::fwrite(sz, 1, 4, file_) == 4 && (size == 0 || std::fwrite(data, 1, size, file_) == size);
    return ok_;
}

bool webui_pkg_writer_t::finish()
{
    if (!file_)
        return false;
    ok_ = ok_ && std::fputc(tag_end, file_) != EOF;
    // Closing flushes buffered data, so its result counts too. It stands first so that the file is
    // closed even after an earlier failure.
    ok_ = (std::fclose(file_) == 0) && ok_;
    file_ = nullptr;
    return ok_;
}

} // namespace vorn
