#ifndef SUITE_FUZZ_INPUT_H
#define SUITE_FUZZ_INPUT_H

// Takes a fuzzer's bytes apart: small numbers first, then chunks.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

class input_t {
public:
    input_t(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}

    bool empty() const { return left_ == 0; }
    std::size_t left() const { return left_; }

    std::uint8_t byte()
    {
        if (left_ == 0)
            return 0;
        --left_;
        return *p_++;
    }
    std::uint32_t u32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return v;
    }
    // Up to max bytes (at least one while any are left).
    std::string chunk(std::size_t max)
    {
        std::size_t n = 1 + byte() % (max == 0 ? 1 : max);
        if (n > left_)
            n = left_;
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        left_ -= n;
        return s;
    }
    // Everything that is left.
    std::string rest()
    {
        std::string s(reinterpret_cast<const char*>(p_), left_);
        p_ += left_;
        left_ = 0;
        return s;
    }

private:
    const std::uint8_t* p_;
    std::size_t left_;
};

// Stops the run: a property the target checks did not hold.
[[noreturn]] void fail(const std::string& what);
// The folder for a target's temporary files: TMPDIR (a run's own under
// the tests), else /tmp.
std::string temp_dir();

} // namespace fuzz

#endif
