#ifndef RXP_FIELDS_H
#define RXP_FIELDS_H

// Declarative ASCII command bodies: a builder lists its fields once (kind,
// trailing or not, keywords), its setters fill slots, and the engine writes the
// comma-separated body, leaves unset fields empty, writes trailing fields only
// while each one before them was written, and refuses texts that would break
// the frame or exceed their field.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "rxp/builder.h"

#include "vorn-decode/command_text.h"

namespace rxp {

enum class fk : std::uint8_t {
    text,     // unquoted text
    quoted,   // text between quotation marks
    keyword,  // one of the listed words
    boolean,  // the listed true / false words, "ON" / "OFF" by default
    uint,     // unsigned decimal
    sint,     // signed decimal
    real,     // fixed notation, six decimals
    constant, // always the first listed word, set or not
    hidden,   // stored and counted as a setting, never written
    msg_name, // one of the listed words or a registered message name
};

// When a field is written: always (empty while unset), only when set, or only
// when set and the field before it was written.
enum : std::uint8_t { always = 0, trailing = 1, chained = 2 };

// Null-terminated list of word pointers.
using words_t = const std::string* const*;

// A text field holds at most max_length characters; 0 stands for
// text_max_length.
inline constexpr std::uint16_t text_max_length = 80;

struct field_spec_t {
    fk kind;
    std::uint8_t when = always;
    words_t words = nullptr;
    std::uint16_t max_length = 0;
};

struct slot_t {
    bool set = false;
    bool flag = false;
    long long integer = 0;
    double real = 0;
    std::string text;
};

// When the body is written at all.
enum gate_t : int {
    gate_always = -2, // every field, even when nothing is set
    gate_any = -1,    // nothing unless some slot is set
    // 0..N-1: nothing unless that slot is set
};

inline bool in_words(const std::string& s, words_t words)
{
    for (; words && *words; ++words)
        if (**words == s)
            return true;
    return false;
}

// Whether a text may stand in a field, quoted or not: the suite's command
// text rule (printable ASCII, none of the bytes that start, split or end a
// command or a quoted field) with the frame's own brackets, within the
// field's length.
inline bool safe_text(const std::string& s, std::size_t max_length = text_max_length)
{
    return vorn::isCommandText(s, frame_bytes, max_length);
}

template <class F, std::size_t N>
class field_builder_t : public basic_builder_t<F> {
public:
    using specs_t = std::array<field_spec_t, N>;

    field_builder_t(typename F::msg_id_t id, typename basic_builder_t<F>::client_t* client, const specs_t& specs,
                    int gate = gate_any)
        : basic_builder_t<F>(id, false, client), m_specs(specs), m_gate(gate) {}

    void set_query() { clear_slots(); }

protected:
    void clear_slots()
    {
        for (auto& s : m_slots)
            s = slot_t{};
    }
    void put_text(std::size_t i, const std::string& v)
    {
        m_slots[i].text = v;
        m_slots[i].set = true;
    }
    // A text that is unset while empty.
    void put_word(std::size_t i, const std::string& v)
    {
        m_slots[i].text = v;
        m_slots[i].set = !v.empty();
    }
    void put_bool(std::size_t i, bool v)
    {
        m_slots[i].flag = v;
        m_slots[i].set = true;
    }
    void put_uint(std::size_t i, unsigned long long v)
    {
        m_slots[i].integer = static_cast<long long>(v);
        m_slots[i].set = true;
    }
    void put_int(std::size_t i, long long v)
    {
        m_slots[i].integer = v;
        m_slots[i].set = true;
    }
    void put_real(std::size_t i, double v)
    {
        m_slots[i].real = v;
        m_slots[i].set = true;
    }
    void unset(std::size_t i) { m_slots[i].set = false; }
    slot_t& slot(std::size_t i) { return m_slots[i]; }
    const slot_t& slot(std::size_t i) const { return m_slots[i]; }

    bool any_set() const
    {
        for (const auto& s : m_slots)
            if (s.set)
                return true;
        return false;
    }

    void build_contents() override
    {
        if (m_gate == gate_any && !any_set())
            return;
        if (m_gate >= 0 && !m_slots[static_cast<std::size_t>(m_gate)].set)
            return;
        write_fields(this->stream(), 0, N);
    }

    // Writes fields [first, last) with their separating commas.
    void write_fields(text_out_t& out, std::size_t first, std::size_t last)
    {
        bool lead = false;
        bool prev_written = true;
        for (std::size_t i = first; i < last; ++i) {
            const field_spec_t& fd = m_specs[i];
            if (fd.kind == fk::hidden)
                continue;
            if ((fd.when != always && !m_slots[i].set) || (fd.when == chained && !prev_written)) {
                prev_written = false;
                continue;
            }
            if (lead)
                out.put(',');
            lead = true;
            prev_written = true;
            write_value(out, i);
        }
    }

    void write_value(text_out_t& out, std::size_t i)
    {
        const field_spec_t& fd = m_specs[i];
        const slot_t& s = m_slots[i];
        if (fd.kind == fk::constant) {
            out.put(*fd.words[0]);
            return;
        }
        if (!s.set)
            return;
        switch (fd.kind) {
        case fk::text:
        case fk::quoted:
        case fk::keyword:
        case fk::msg_name: {
            const bool quoted = fd.kind == fk::quoted;
            const std::size_t max_length = fd.max_length != 0 ? fd.max_length : text_max_length;
            const bool listed = s.text.empty() || in_words(s.text, fd.words)
                || (fd.kind == fk::msg_name && basic_msg_t<F>::name_to_id(s.text) != 0);
            if (!safe_text(s.text, max_length) || (fd.kind == fk::keyword && !listed)
                || (fd.kind == fk::msg_name && !listed)) {
                this->refuse(static_cast<unsigned>(i));
                return;
            }
            if (quoted)
                out.put('"').put(s.text).put('"');
            else
                out.put(s.text);
            break;
        }
        case fk::boolean:
            if (fd.words)
                out.put(s.flag ? *fd.words[0] : *fd.words[1]);
            else
                out.put(s.flag ? F::constants::on_str : F::constants::off_str);
            break;
        case fk::uint:
            out.put_uint(static_cast<unsigned long long>(s.integer));
            break;
        case fk::sint:
            out.put_int(s.integer);
            break;
        case fk::real:
            if (!std::isfinite(s.real)) {
                this->refuse(static_cast<unsigned>(i));   // "nan" or "inf" is no setting
                return;
            }
            out.put_real(s.real);
            break;
        case fk::constant:
        case fk::hidden:
            break;
        }
    }

private:
    const specs_t& m_specs;
    int m_gate;
    std::array<slot_t, N> m_slots{};
};

} // namespace rxp

#endif
