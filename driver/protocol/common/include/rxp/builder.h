#ifndef RXP_BUILDER_H
#define RXP_BUILDER_H

// Command builders: a builder writes one complete receiver frame ("[" name "]"
// body [checksum] CR LF) into the caller's buffer. build() returns the frame
// length, or 0 when anything failed: unknown identifier or one named as a
// reply (OK, ??), no room, or a text
// setting that would break the frame or does not fit its field (see
// safe_text in fields.h), or a keyword field holding anything but its
// keywords.

#include <array>
#include <cstdint>
#include <locale>
#include <optional>
#include <cstring>
#include <string>
#include <string_view>

#include "rxp/frame.h"
#include "vorn-decode/text.h"
#include "vorn/command_text_rule.h"

namespace rxp {

// The bytes that open and close a frame's name; no text field may hold them.
inline constexpr std::string_view frame_bytes = vorn::bracketFrameBytes;

template <class F>
class basic_builder_client_t {
public:
    virtual ~basic_builder_client_t() = default;
    virtual void msg_builder_client_bad_msg_id(unsigned /*id*/) {}
    virtual void msg_builder_client_overflow(unsigned /*id*/) {}
    // A text setting was refused; field is its position in the body.
    virtual void msg_builder_client_bad_text(unsigned /*id*/, unsigned /*field*/) {}
};

// Text writer over the rest of the output buffer: the sentence library's
// never-failing buffer stream, in fixed notation with six decimals.
class text_out_t {
public:
    void open(unsigned char* p, unsigned room)
    {
        m_os.reset();
        m_os.emplace(p, room);
        m_os->imbue(std::locale::classic());
        m_os->setf(std::ios::fixed, std::ios::floatfield);
    }
    void close() { m_os.reset(); }
    bool is_open() const { return m_os.has_value(); }

    text_out_t& put(char c)
    {
        m_os->put(c);
        return *this;
    }
    text_out_t& put(const char* s, std::size_t n)
    {
        m_os->write(s, static_cast<std::streamsize>(n));
        return *this;
    }
    text_out_t& put(const std::string& s) { return put(s.data(), s.size()); }
    text_out_t& put_uint(unsigned long long v)
    {
        *m_os << v;
        return *this;
    }
    text_out_t& put_int(long long v)
    {
        *m_os << v;
        return *this;
    }
    text_out_t& put_real(double v)
    {
        *m_os << v;
        return *this;
    }
    // The stream itself, for bodies written with operator<<.
    std::ostream& os() { return *m_os; }
    unsigned validLength() { return m_os->bufferStreambuf().validLength(); }
    unsigned overflowLength() { return m_os->bufferStreambuf().overflowLength(); }

private:
    std::optional<vorn::bufferStream_t> m_os;
};

template <class F>
class basic_builder_t {
public:
    using msg_id_t = typename F::msg_id_t;
    using client_t = basic_builder_client_t<F>;

    basic_builder_t(msg_id_t id, bool use_checksum, client_t* client)
        : m_id(id), m_checksum(use_checksum), m_client(client) {}
    virtual ~basic_builder_t() = default;
    basic_builder_t(const basic_builder_t&) = delete;
    basic_builder_t& operator=(const basic_builder_t&) = delete;

    void use_checksum(bool on) { m_checksum = on; }
    msg_id_t msg_id() const { return m_id; }

    unsigned build(void* buffer, unsigned capacity)
    {
        m_buf = static_cast<unsigned char*>(buffer);
        m_cap = capacity;
        m_failed = false;
        const std::string* name = basic_msg_t<F>::id_to_name(m_id);
        // a command has a name of its own, never a reply's
        if (!name || name->empty() || vorn::isBracketReplyName(*name)) {
            if (m_client)
                m_client->msg_builder_client_bad_msg_id(m_id);
            return 0;
        }
        const unsigned n = static_cast<unsigned>(name->size());
        m_body_start = n + 2;
        if (!m_buf || capacity < n + (m_checksum ? 9u : 4u)) {
            overflow();
            return 0;
        }
        m_buf[0] = '[';
        std::memcpy(m_buf + 1, name->data(), n);
        m_buf[n + 1] = ']';
        m_len = m_body_start;
        m_text.close();
        build_contents();
        if (m_text.is_open()) {
            const unsigned dropped = m_text.overflowLength();
            const unsigned valid = m_text.validLength();
            m_text.close();
            if (dropped != 0) {
                overflow();
                return 0;
            }
            m_len += valid;
        }
        if (m_cap - m_len < (m_checksum ? 7u : 2u)) {
            overflow();
            return 0;
        }
        if (m_failed)
            return 0;
        if (m_checksum) {
            static const char hex[] = "0123456789ABCDEF";
            const std::uint16_t crc = crc16(m_buf + m_body_start, m_len - m_body_start);
            m_buf[m_len++] = '*';
            for (int shift = 12; shift >= 0; shift -= 4)
                m_buf[m_len++] = static_cast<unsigned char>(hex[(crc >> shift) & 0xF]);
        }
        m_buf[m_len++] = '\r';
        m_buf[m_len++] = '\n';
        return m_len;
    }

protected:
    virtual void build_contents() = 0;

    // A fresh text writer over the rest of the buffer; what it holds joins the
    // frame when build_contents returns.
    text_out_t& stream()
    {
        m_text.open(m_buf + m_len, m_cap - m_len);
        return m_text;
    }

    void encode(const void* bytes, unsigned n)
    {
        if (!room(n))
            return;
        std::memcpy(m_buf + m_len, bytes, n);
        m_len += n;
    }
    void skip(unsigned n)
    {
        if (room(n))
            m_len += n;
    }
    void bin_init() { put_le<std::uint16_t>(0); }
    void bin_finish()
    {
        const unsigned v = m_len - m_body_start;
        if (m_body_start + 2 <= m_cap) {
            m_buf[m_body_start] = static_cast<unsigned char>(v & 0xFF);
            m_buf[m_body_start + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
        }
    }
    // One little-endian header field of a binary body.
    template <class T>
    void put_le(T v)
    {
        if (!room(sizeof(T)))
            return;
        for (unsigned i = 0; i < sizeof(T); ++i)
            m_buf[m_len++] = static_cast<unsigned char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
    }

    // A text setting would break the frame: the build fails.
    void refuse(unsigned field)
    {
        m_failed = true;
        if (m_client)
            m_client->msg_builder_client_bad_text(m_id, field);
    }

    unsigned name_length() const
    {
        const std::string* name = basic_msg_t<F>::id_to_name(m_id);
        return name ? static_cast<unsigned>(name->size()) : 0;
    }

private:
    bool room(unsigned n)
    {
        if (m_len + n < m_cap)
            return true;
        overflow();
        return false;
    }
    void overflow()
    {
        m_failed = true;
        if (m_client)
            m_client->msg_builder_client_overflow(m_id);
    }

    msg_id_t m_id;
    bool m_checksum;
    client_t* m_client;
    unsigned char* m_buf = nullptr;
    unsigned m_cap = 0;
    unsigned m_len = 0;
    unsigned m_body_start = 0;
    text_out_t m_text;
    bool m_failed = false;
};

} // namespace rxp

#endif
