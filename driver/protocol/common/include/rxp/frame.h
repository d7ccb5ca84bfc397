/*
 * Finds and checks one frame at the start of a byte buffer and reports problems through an
 * optional client. decode() matches the bracketed name against the family's message table, then
 * hands over to the binary or ASCII path, which settles size and body and compares the checksum.
 * The result is a byte count for the caller to consume: 0 asks for more bytes, and a nonzero count
 * with valid() false means bytes to drop. Both paths share the offsets that decode() sets, so they
 * rely on it having run first.
 */
#ifndef RXP_FRAME_H
#define RXP_FRAME_H

// One receiver frame: "[" name "]" body ["*" 4 hex digits] CR LF. The record
// points into the caller's buffer and copies nothing.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "rxp/crc16.h"
#include "vorn/hex_digit.h"
#include "rxp/table.h"

namespace rxp {

// Error sink of frame decoding; every default does nothing.
template <class F>
class basic_msg_client_t {
public:
    virtual ~basic_msg_client_t() = default;
    // In the calls below the name is a temporary string, so an override that wants to keep it must
    // copy it.
    virtual void msg_client_ascii_missing_lf(const std::string& /*name*/) {}
    virtual void msg_client_bin_missing_cr(const std::string& /*name*/) {}
    virtual void msg_client_bin_missing_lf(const std::string& /*name*/) {}
    virtual void msg_client_bin_len_tiny(const std::string& /*name*/, std::uint32_t /*len*/) {}
    virtual void msg_client_bin_len_huge(const std::string& /*name*/, std::uint32_t /*len*/) {}
    virtual void msg_client_bin_no_checksum(const std::string& /*name*/) {}
    virtual void msg_client_bad_checksum(const std::string& /*name*/, std::uint16_t /*received*/,
                                         std::uint16_t /*computed*/) {}
};

// An ASCII frame without CR is given up once this many bytes (or the binary
// limit, when larger) are in view without one.
inline constexpr unsigned ascii_frame_limit = 2048;

// Four hex digits (either case) as a 16-bit value; false when one is none.
inline bool hex4(const unsigned char* p, std::uint16_t& out)
{
    const std::uint32_t* const hex = vorn::detail::hex_values.value;
    // "1A2B" gives 1<<12 | 10<<8 | 2<<4 | 11 = 0x1A2B. The range test relies on the table giving a
    // non-digit a value that stays above 16 bits at each of these shifts.
    const std::uint32_t v = hex[p[0]] << 12 | hex[p[1]] << 8 | hex[p[2]] << 4 | hex[p[3]];
    if (v > 0xFFFF)
        return false;
    out = static_cast<std::uint16_t>(v);
    return true;
}

inline bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class F>
class basic_msg_t : public F::constants {
public:
    using msg_id_t = typename F::msg_id_t;
    using client_t = basic_msg_client_t<F>;
    using table_t = basic_msg_table_t<F>;

    basic_msg_t() = default;

    unsigned decode(const unsigned char* data, unsigned len, unsigned max_bin_len, client_t* client)
    {
        m_id = msg_id_t(0);
        if (len == 0)
            return 0;
        m_data = data;
        if (data[0] != '[')
            return skip_to_start(len);
        // The name is at most max_name_len bytes, so "]" is within the next 21.
        const unsigned look = std::min(len - 1, max_name_len + 1);
        const auto* close = static_cast<const unsigned char*>(std::memchr(data + 1, ']', look));
        // With the 20-byte name limit, 21 bytes without "]" may still grow into a name, while 22
        // bytes cannot.
        if (!close)
            return len <= max_name_len + 1 ? 0 : skip_to_start(len);
        const unsigned name_len = static_cast<unsigned>(close - data) - 1;
        const auto* info = table_t::instance()->find_in(reinterpret_cast<const char*>(data + 1), name_len, len - 1);
        if (!info)
            return skip_to_start(len);
        m_id = info->id();
        m_body_off = name_len + 2;
        m_size = 0;
        m_body_len = 0;
        const std::string& name = *info->name();
        return info->is_binary() ? decode_bin(len, name, max_bin_len, client)
                                 : decode_ascii(len, name, client, std::max(max_bin_len, ascii_frame_limit));
    }

    // The little-endian length counts from its own two bytes, since the body starts there. A
    // max_bin_len of 0 means no limit here.
    unsigned decode_bin(unsigned len, const std::string& name, unsigned max_bin_len, client_t* client)
    {
        if (len < m_body_off + 2)
            return wait();
        const unsigned header_len = m_data[m_body_off] | (m_data[m_body_off + 1] << 8);
        if (header_len <= 8) {
            if (client)
                client->msg_client_bin_len_tiny(frame_name(name), header_len);
            return skip_to_start(len);
        }
        // The 7 bytes are "*", four hex digits, CR and LF. With a two-byte name the body starts at
        // 4, so a length of 20 gives a size of 31 and puts "*" at 24.
        const unsigned size = m_body_off + header_len + 7;
        if (max_bin_len != 0 && size > max_bin_len) {
            if (client)
                client->msg_client_bin_len_huge(frame_name(name), header_len);
            return skip_to_start(len);
        }
        if (len < size)
            return wait();
        if (m_data[size - 1] != '\n') {
            if (client)
                client->msg_client_bin_missing_lf(frame_name(name));
            return skip_to_start(len);
        }
        if (m_data[size - 2] != '\r') {
            if (client)
                client->msg_client_bin_missing_cr(frame_name(name));
            return skip_to_start(len);
        }
        // Must be set before msg_crc() and compute_crc(), which work from these members.
        m_size = size;
        m_body_len = header_len;
        std::uint16_t received = 0;
        if (!msg_crc(received)) {
            if (client)
                client->msg_client_bin_no_checksum(frame_name(name));
            return skip_to_start(len);
        }
        const std::uint16_t computed = compute_crc();
        if (computed != received) {
            if (client)
                client->msg_client_bad_checksum(frame_name(name), received, computed);
            return skip_to_start(len);
        }
        return size;
    }

    unsigned decode_ascii(unsigned len, const std::string& name, client_t* client,
                          unsigned limit = ascii_frame_limit)
    {
        // The comparison comes first because the unsigned subtraction would wrap when the body
        // starts at or beyond the limit.
        const unsigned avail = std::min(len, limit) > m_body_off ? std::min(len, limit) - m_body_off : 0;
        const auto* cr = static_cast<const unsigned char*>(std::memchr(m_data + m_body_off, '\r', avail));
        // A CR in the last place has no next byte yet; leaving here keeps the read of cr[1] inside
        // the buffer.
        if (!cr || cr == m_data + len - 1) {
            // Waiting for the CR, but not for ever: a frame this long is not one.
            if (len >= limit)
                return skip_to_start(len);
            return wait();
        }
        if (cr[1] != '\n') {
            if (client)
                client->msg_client_ascii_missing_lf(frame_name(name));
            return skip_to_start(len);
        }
        const unsigned size = static_cast<unsigned>(cr - m_data) + 2;
        m_size = size;
        // Moves the body start itself, so leading blanks are in neither body() nor the checksum.
        while (m_body_off < size - 2 && is_space(m_data[m_body_off]))
            ++m_body_off;
        std::uint16_t received = 0;
        // The checksum is optional in ASCII frames. A "*" not followed by four hex digits is kept
        // as body text and the frame is accepted.
        if (!msg_crc(received)) {
            m_body_len = size - 2 - m_body_off;
            return size;
        }
        // "ON*1A2B" with CR LF is 9 bytes from the body start, which leaves a body of 2.
        m_body_len = size - 7 - m_body_off;
        const std::uint16_t computed = compute_crc();
        if (computed == received)
            return size;
        if (client)
            client->msg_client_bad_checksum(frame_name(name), received, computed);
        return skip_to_start(len);
    }

    bool msg_crc(std::uint16_t& crc) const
    {
        // At least 7 bytes must follow the body start, and the first test keeps the subtraction
        // from wrapping.
        if (m_size < m_body_off || m_size - m_body_off <= 6)
            return false;
        if (m_data[m_size - 7] != '*')
            return false;
        crc = 0;
        return hex4(m_data + m_size - 6, crc);
    }

    // Covers the body only, not the brackets, the name or the "*" trailer.
    std::uint16_t compute_crc() const { return crc(body(), m_body_len); }

    static std::uint16_t crc(const void* bytes, unsigned len) { return crc16(bytes, len); }
    static const std::string* id_to_name(msg_id_t id) { return table_t::instance()->get_name(id); }
    // Returns 0 for an unregistered name, which field_builder_t uses to refuse such a text.
    static msg_id_t name_to_id(const std::string& name)
    {
        const auto* info = table_t::instance()->find(name);
        return info ? info->id() : msg_id_t(0);
    }

    msg_id_t msg_id() const { return m_id; }
    const unsigned char* data() const { return m_data; }
    unsigned size() const { return m_size; }
    const unsigned char* body() const { return m_data + m_body_off; }
    unsigned body_len() const { return m_body_len; }
    // Check this before the size and body accessors, as a rejected or incomplete frame clears the
    // identifier but can leave the other members filled.
    bool valid() const { return m_id != msg_id_t(0); }

protected:
    // The rejected frame's first byte is always consumed, then all up to the next "[".
    unsigned skip_to_start(unsigned len)
    {
        m_id = msg_id_t(0);
        if (len <= 1)
            return len;
        const auto* p = static_cast<const unsigned char*>(std::memchr(m_data + 1, '[', len - 1));
        // A "[" inside the rejected bytes becomes the next candidate, so a good frame behind a
        // broken one is still found. The result is at least 1 for nonempty input, so the caller
        // always advances.
        return p ? static_cast<unsigned>(p - m_data) : len;
    }
    // Nothing is consumed and no progress is kept; the next decode() starts again from the "[".
    unsigned wait()
    {
        m_id = msg_id_t(0);
        return 0;
    }
    // The name as it stood between the brackets (only built on error paths).
    std::string frame_name(const std::string&) const
    {
        return std::string(reinterpret_cast<const char*>(m_data + 1), name_length());
    }
    // Searches again because decode_ascii() may have moved m_body_off past blanks. Call it only
    // once decode() has found the "]", since the search does not know the buffer's length.
    unsigned name_length() const
    {
        const auto* close = static_cast<const unsigned char*>(std::memchr(m_data + 1, ']', max_name_len + 1));
        return close ? static_cast<unsigned>(close - m_data) - 1 : 0;
    }

    msg_id_t m_id = msg_id_t(0);
    const unsigned char* m_data = nullptr;
    unsigned m_size = 0;
    unsigned m_body_off = 0;
    unsigned m_body_len = 0;
};

} // namespace rxp

#endif
