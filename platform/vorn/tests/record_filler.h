#ifndef VORN_TEST_RECORD_FILLER_H
#define VORN_TEST_RECORD_FILLER_H

// Fills every field of a record (through its field list) with distinct,
// non-default values, so a coder that swaps or drops a field shows.

#include <string>
#include <type_traits>
#include <vector>

namespace vorn_test {

class filler_t {
public:
    template <typename... A>
    void operator()(A&... a)
    {
        (fill(a), ...);
    }

private:
    template <typename T>
    void fill(T& v)
    {
        ++n_;
        if constexpr (std::is_same_v<T, bool>)
            v = (n_ % 2) == 1;
        else if constexpr (std::is_enum_v<T>)
            v = static_cast<T>(n_ % 200 + 1);
        else if constexpr (std::is_floating_point_v<T>)
            v = static_cast<T>(n_) + static_cast<T>(0.25);
        else if constexpr (std::is_arithmetic_v<T>)
            v = static_cast<T>(n_ * 3 + 1);
        else
            T::fields(v, *this);
    }
    void fill(std::string& s) { s = "s" + std::to_string(++n_) + "=\n\xc3\xa9"; }
    template <typename T, typename A>
    void fill(std::vector<T, A>& list)
    {
        list.resize(3);
        for (T& x : list)
            fill(x);
    }
    unsigned n_ = 0;
};

} // namespace vorn_test

#endif
