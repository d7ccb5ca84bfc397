#ifndef DEVMSG_ENUM_TEXT_H
#define DEVMSG_ENUM_TEXT_H

// Text forms of a family's enumerations in the settings store. A family
// declares a trait template Texts<E> and, with DEVMSG_TEXTS, one
// specialisation per enumeration giving the texts of the values 0, 1, 2 ...,
// the text written for any other value and the value read from a text that
// matches none. Texts compare exactly (case matters).

#include <cstddef>
#include <string>

namespace devmsg {

// The lookups over a table of N texts: Table::names (the texts by value),
// Table::other_text() (the text of a value without one) and
// Table::other_value (the value of a text without one).
template <class E, std::size_t N>
struct text_table_t {
    template <class Table>
    static std::string write(E v)
    {
        const auto i = static_cast<std::size_t>(v);
        return i < N ? Table::names[i] : Table::other_text();
    }
    template <class Table>
    static void read(const std::string& text, E& v)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (text == Table::names[i]) {
                v = static_cast<E>(i);
                return;
            }
        }
        v = static_cast<E>(Table::other_value);
    }
};

// Declares the trait `traits<type>` of a table: its texts, the text written
// for other values and the value read for other texts.
#define DEVMSG_TEXTS(traits, type, other_text_expr, other_value_expr, ...)                          \
    template <>                                                                                    \
    struct traits<type> {                                                                          \
        static constexpr bool defined = true;                                                      \
        static constexpr const char* names[] = {__VA_ARGS__};                                      \
        static constexpr unsigned other_value = other_value_expr;                                  \
        static std::string other_text() { return other_text_expr; }                               \
        using table_t = devmsg::text_table_t<type, sizeof(names) / sizeof(names[0])>;              \
        static std::string write(type v) { return table_t::template write<traits>(v); }            \
        static void read(const std::string& text, type& v) { table_t::template read<traits>(text, v); } \
    };

} // namespace devmsg

// The free text operators of an enumeration E in the settings store: the
// stream output writes the text, the text reader sets the value from a text.
#define DEVMSG_DECLARE_TEXT_OPS(E)                                                                 \
    std::ostream& operator<<(std::ostream& os, E v);                                               \
    const std::string& operator>>(const std::string& text, E& v);

// Their definitions from the family's trait Texts<E>.
#define DEVMSG_DEFINE_TEXT_OPS(Texts, E)                                                           \
    std::ostream& operator<<(std::ostream& os, E v) { return os << Texts<E>::write(v); }          \
    const std::string& operator>>(const std::string& text, E& v)                                   \
    {                                                                                              \
        Texts<E>::read(text, v);                                                                   \
        return text;                                                                               \
    }

#endif
