#ifndef VORN_WEBUI_PKG_H
#define VORN_WEBUI_PKG_H

// Reader (and writer) of receiver web-interface packages: the files of a
// receiver's web pages packed one after another in one file. The format is
// described in this library's README.md.
//
// webui_pkg_reader_t steps through a package item by item: the start of a
// file (its name and size), the file's data in blocks of at most
// max_block bytes, and the end of the package. Anything that does not
// follow the format, a package cut short included, is a read error.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace vorn {

class webui_pkg_reader_t {
public:
    enum item_t : int { ITEM_FILE = 0, ITEM_DATA = 1, ITEM_END = 2, ITEM_ERROR = 3 };
    // A data block fits one receiver load frame of 1024 bytes with its
    // header and trailer.
    static constexpr unsigned max_block = 960;
    // Longest file name inside a package.
    static constexpr unsigned max_name = 200;

    webui_pkg_reader_t() = default;
    webui_pkg_reader_t(const webui_pkg_reader_t&) = delete;
    webui_pkg_reader_t& operator=(const webui_pkg_reader_t&) = delete;
    ~webui_pkg_reader_t();

    // Opens a package and checks its signature; false when it cannot.
    bool open(const std::string& path);
    // Steps to the next item (item_t).
    int get_item();
    void close();

    // The current file start.
    const std::string& item_name() const { return name_; }
    std::uint32_t item_file_size() const { return file_size_; }
    // The current data block.
    const unsigned char* item_data() const { return block_.data(); }
    unsigned item_data_size() const { return block_len_; }

private:
    int fail();
    bool read_exact(void* dst, std::size_t n);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool ended_ = false;
    std::string name_;
    std::uint32_t file_size_ = 0;
    std::uint32_t file_left_ = 0;
    std::vector<unsigned char> block_ = std::vector<unsigned char>(max_block);
    unsigned block_len_ = 0;
};

// Writes a package (for tools and tests): add files in order, then finish.
class webui_pkg_writer_t {
public:
    webui_pkg_writer_t() = default;
    webui_pkg_writer_t(const webui_pkg_writer_t&) = delete;
    webui_pkg_writer_t& operator=(const webui_pkg_writer_t&) = delete;
    ~webui_pkg_writer_t();

    bool open(const std::string& path);
    // False for a name the reader would refuse or a write error.
    bool add_file(const std::string& name, const void* data, std::uint32_t size);
    // Writes the end mark and closes; false on a write error.
    bool finish();

private:
    std::FILE* file_ = nullptr;
    bool ok_ = false;
};

} // namespace vorn

#endif
