/*
 * Reads text frame bodies without copying them: split runs once in the constructor and stores
 * pointer and length pairs into the frame's bytes, so those bytes must outlive the view and its
 * fields. Getters find a field through fieldAt, which gives null past the end, and then convert it
 * as a number, a keyword pair or an address. The macros at the end let message classes name such
 * getters in one line each.
 */
#ifndef RXP_ASCII_H
#define RXP_ASCII_H

// View of an ASCII frame: its body split once into comma-separated fields
// (double-quoted fields may hold commas), with typed getters by index.
// Getters never throw: false means missing or malformed, output untouched.

#include <cstdint>
#include <string>
#include <vector>

#include "rxp/frame.h"
#include "rxp/number.h"

namespace rxp {

// A slice of the frame, not terminated by a zero byte; use text only together with len.
struct field_t {
    const char* text = nullptr;
    unsigned len = 0;

    void trimLeadingWhitespace()
    {
        // Only the slice moves; the frame's bytes are unchanged. The len test comes first, so an
        // empty field is not dereferenced.
        while (len > 0 && is_space(static_cast<unsigned char>(*text))) {
            ++text;
            --len;
        }
    }
    bool startsWith(const std::string& s) const
    {
        // The length is compared first, so std::equal cannot run past the end of the field.
        return len >= s.size() && std::equal(s.begin(), s.end(), text);
    }
    std::string str() const { return std::string(text, len); }
};

template <class F>
class basic_ascii_msg_t : public basic_msg_t<F> {
public:
    using field_t = rxp::field_t;

    basic_ascii_msg_t() = default;
    explicit basic_ascii_msg_t(const basic_msg_t<F>& m) : basic_msg_t<F>(m) { split(); }

    unsigned field_count() const { return static_cast<unsigned>(m_fields.size()); }
    const field_t* fieldAt(unsigned i) const { return i < m_fields.size() ? &m_fields[i] : nullptr; }

    // An empty field counts as present: it returns true with an empty string, while an index past
    // the end returns false.
    bool get_field(unsigned i, std::string& out) const
    {
        const field_t* f = fieldAt(i);
        if (!f)
            return false;
        out.assign(f->text, f->len);
        return true;
    }
    bool get_field(unsigned i, int& out) const { return number(i, out); }
    bool get_field(unsigned i, unsigned& out) const { return number(i, out); }
    bool get_field(unsigned i, float& out) const { return number(i, out); }
    bool get_field(unsigned i, double& out) const { return number(i, out); }

    bool get_on_off(unsigned i, bool& out) const
    {
        // No case folding here: the field must match the keyword exactly.
        return word_pair(i, F::constants::on_str, F::constants::off_str, out, false);
    }
    bool get_enable_disable(unsigned i, bool& out) const
    {
        // Folding raises the field to upper case but not the keyword, so the family's constants
        // must be upper case to match.
        return word_pair(i, F::constants::enable_str, F::constants::disable_str, out, true);
    }

    // A dotted IPv4 address; text after the fourth number is ignored.
    bool get_ip_addr(unsigned i, unsigned& out) const
    {
        const field_t* f = fieldAt(i);
        if (!f)
            return false;
        const char* p = f->text;
        const char* end = f->text + f->len;
        // Built in a local, so out stays untouched if a later part fails.
        std::uint32_t addr = 0;
        for (int part = 0; part < 4; ++part) {
            if (part > 0) {
                while (p < end && is_space(static_cast<unsigned char>(*p)))
                    ++p;
                if (p == end || *p != '.')
                    return false;
                ++p;
            }
            while (p < end && is_space(static_cast<unsigned char>(*p)))
                ++p;
            if (p < end && *p == '+')
                ++p;
            unsigned v = 0;
            const char* digits = p;
            // Stops once v exceeds 255, so a long run of digits cannot overflow: "1234" reaches
            // 1234 and is refused below.
            while (p < end && *p >= '0' && *p <= '9' && v <= 255)
                v = v * 10 + static_cast<unsigned>(*p++ - '0');
            if (p == digits || v > 255)
                return false;
            addr = (addr << 8) | v;
        }
        out = addr;
        return true;
    }

    // Splits an "A:" or "B:" log-drive prefix off a field.
    static void log_drive_split(field_t& field, std::string& drive)
    {
        // Changes the caller's field in place. With the prefix "A:", the field " A: LOG" leaves
        // drive "A:" and field "LOG"; without a prefix, drive is empty and only the leading blanks
        // go.
        field.trimLeadingWhitespace();
        if (field.startsWith(F::constants::log_drive_a))
            drive = F::constants::log_drive_a;
        else if (field.startsWith(F::constants::log_drive_b))
            drive = F::constants::log_drive_b;
        else
            drive.clear();
        field.text += drive.size();
        field.len -= static_cast<unsigned>(drive.size());
        field.trimLeadingWhitespace();
    }

protected:
    template <class T>
    bool number(unsigned i, T& out) const
    {
        const field_t* f = fieldAt(i);
        // The length is passed because the text runs on into the next field.
        return f && parse_number(f->text, f->len, out);
    }

    bool word_pair(unsigned i, const std::string& yes, const std::string& no, bool& out, bool fold) const
    {
        const field_t* f = fieldAt(i);
        if (!f)
            return false;
        auto same = [&](const std::string& w) {
            // Equal lengths are required first, which also keeps w[k] in range.
            if (w.size() != f->len)
                return false;
            for (unsigned k = 0; k < f->len; ++k)
                if ((fold ? ascii_upper(f->text[k]) : f->text[k]) != w[k])
                    return false;
            return true;
        };
        if (same(yes))
            out = true;
        else if (same(no))
            out = false;
        else
            return false;
        return true;
    }

    void split()
    {
        if (!this->data())
            return;
        const char* p = reinterpret_cast<const char*>(this->body());
        const char* end = p + this->body_len();
        // Empty fields between commas are kept, but a trailing comma adds none: "a,,b" gives three
        // fields, "a,b," gives two.
        while (p < end) {
            while (p < end && is_space(static_cast<unsigned char>(*p)))
                ++p;
            if (p == end)
                break;
            if (*p == '"') {
                const char* start = ++p;
                const char* q = static_cast<const char*>(std::memchr(start, '"', static_cast<std::size_t>(end - start)));
                if (!q) {
                    // Without a closing quote, the rest of the body becomes one last field, commas
                    // included.
                    m_fields.push_back(field_t{start, static_cast<unsigned>(end - start)});
                    break;
                }
                m_fields.push_back(field_t{start, static_cast<unsigned>(q - start)});
                // Searches from the closing quote, so commas inside the quotes do not split and
                // anything between the quote and the next comma is skipped: "a,b"x,c gives a,b and
                // c.
                const char* comma = static_cast<const char*>(std::memchr(q, ',', static_cast<std::size_t>(end - q)));
                if (!comma)
                    break;
                p = comma + 1;
                continue;
            }
            const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
            const char* stop = comma ? comma : end;
            const char* last = stop;
            // Trailing blanks are cut from unquoted fields only; quoted text keeps its spaces.
            while (last > p && is_space(static_cast<unsigned char>(last[-1])))
                --last;
            m_fields.push_back(field_t{p, static_cast<unsigned>(last - p)});
            if (!comma)
                break;
            p = comma + 1;
        }
    }

    std::vector<field_t> m_fields;
};

// Table-like getters of ASCII views: one line names the getter, its field and
// its conversion.
#define RXP_FIELD(getter, index, type) \
    bool getter(type& v) const { return this->get_field(index, v); }
#define RXP_ON_OFF(getter, index) \
    bool getter(bool& v) const { return this->get_on_off(index, v); }
#define RXP_ENABLE_DISABLE(getter, index) \
    bool getter(bool& v) const { return this->get_enable_disable(index, v); }
#define RXP_IP_ADDR(getter, index) \
    bool getter(unsigned& v) const { return this->get_ip_addr(index, v); }

} // namespace rxp

#endif
