#ifndef VORN_REFD_BUF_H
#define VORN_REFD_BUF_H

// A reference-counted byte buffer for write commands larger than the
// command's own 1024 bytes. Created with one reference; unref() frees it at 0.
// The count is atomic, so a worker thread may hold a reference.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorn {

class refd_buf_t {
public:
    // Copies n bytes.
    refd_buf_t(const void* data, std::size_t n);
    refd_buf_t(const refd_buf_t&) = delete;
    refd_buf_t& operator=(const refd_buf_t&) = delete;

    void ref();
    // Drops one reference; the buffer deletes itself at 0.
    void unref();
    int ref_count() const;

    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

private:
    ~refd_buf_t() = default;
    std::vector<std::uint8_t> bytes_;
    volatile int refs_ = 1;
};

} // namespace vorn

#endif
