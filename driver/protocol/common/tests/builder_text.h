#ifndef RXP_TESTS_BUILDER_TEXT_H
#define RXP_TESTS_BUILDER_TEXT_H

// The frame a command builder writes, as text, for the families' builder
// tests.

#include <functional>
#include <string>

namespace rxp_tests {

template <class Builder>
std::string built_text(Builder& b, unsigned capacity = 1024)
{
    std::string buf(capacity, '\0');
    const unsigned n = b.build(buf.data(), capacity);
    buf.resize(n);
    return buf;
}

// A case's frame: a fresh builder B (no client), set up, then built.
template <class B>
std::function<std::string()> make_text(std::function<void(B&)> setup)
{
    return [setup] {
        B b(nullptr);
        setup(b);
        return built_text(b);
    };
}

} // namespace rxp_tests

#endif
