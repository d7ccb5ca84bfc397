#ifndef RXP_TABLE_H
#define RXP_TABLE_H

// The message table of a receiver family: every message's name, identifier and
// kind (binary or ASCII). A family lists its messages once, as an array of
// msg_def_t; the table is built from that list on first use and is read-only
// afterwards. Names are looked up without regard to case, in a hash table of
// the upper-cased names held as three eight-byte words: a frame's name is
// copied, upper-cased and compared a word at a time.

#include "vorn/byte_order.h"

#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

namespace rxp {

struct msg_def_t {
    unsigned id;
    const char* name;
    bool binary;
};

// One registered message.
template <class F>
class basic_msg_info_t {
public:
    using id_type = typename F::msg_id_t;
    basic_msg_info_t(id_type id, const std::string* name, bool binary)
        : m_id(id), m_name(name), m_binary(binary) {}
    basic_msg_info_t(const basic_msg_info_t&) = delete;
    basic_msg_info_t& operator=(const basic_msg_info_t&) = delete;

    id_type id() const { return m_id; }
    const std::string* name() const { return m_name; }
    bool is_binary() const { return m_binary; }

private:
    id_type m_id;
    const std::string* m_name;
    bool m_binary;
};

// Longest frame name a receiver frame may carry.
inline constexpr unsigned max_name_len = 20;

inline char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

template <class F>
class basic_msg_table_t {
public:
    using id_type = typename F::msg_id_t;
    using info_t = basic_msg_info_t<F>;
    static constexpr unsigned slots = F::max_id + 1;

    static basic_msg_table_t* instance()
    {
        static basic_msg_table_t table;
        return &table;
    }

    // Stores the entry in its identifier's slot and under its upper-cased name
    // (an entry of the same name is replaced). Identifiers outside the table
    // are ignored.
    void register_msg(const info_t* info)
    {
        if (!info || !info->name())
            return;
        if (static_cast<unsigned>(info->id()) < slots)
            m_by_id[info->id()] = info;
        const std::string& name = *info->name();
        if (name.size() > max_name_len)
            return;  // no frame can carry it
        if (2 * (m_named + 1) > m_by_name.size())
            rehash(m_by_name.empty() ? 64 : 2 * m_by_name.size());
        const key_t key = key_of(name.data(), name.size());
        named_t& slot = m_by_name[place(key)];
        if (!slot.info)
            ++m_named;
        slot.key = key;
        slot.info = info;
    }

    const info_t* find(const std::string& name) const { return find(name.data(), name.size()); }

    // The same for a name inside a buffer with `readable` bytes from its
    // start (the name's own among them): with three words in reach, the key
    // is read from the buffer in place, the bytes past the name masked off.
    const info_t* find_in(const char* name, std::size_t len, std::size_t readable) const
    {
#if VORN_HOST_LITTLE_ENDIAN
        if (readable >= sizeof(key_t::w) && len <= max_name_len && !m_by_name.empty())
            return m_by_name[place(key_in_place(name, len))].info;
#else
        (void)readable;
#endif
        return find(name, len);
    }

    // Lookup without allocation: names longer than any registered name fail.
    const info_t* find(const char* name, std::size_t len) const
    {
        if (len > max_name_len || m_by_name.empty())
            return nullptr;
        return m_by_name[place(key_of(name, len))].info;
    }

    const std::string* get_name(unsigned id) const
    {
        if (id >= slots || !m_by_id[id])
            return nullptr;
        return m_by_id[id]->name();
    }

    const info_t* get_info(unsigned id) const { return id < slots ? m_by_id[id] : nullptr; }

private:
    basic_msg_table_t()
    {
        const std::size_t n = F::def_count();
        const msg_def_t* defs = F::defs();
        m_names.reserve(n);
        m_infos.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            m_names.emplace_back(defs[i].name);
        for (std::size_t i = 0; i < n; ++i)
            m_infos.emplace_back(new info_t(static_cast<id_type>(defs[i].id), &m_names[i], defs[i].binary));
        for (auto* info : m_infos)
            register_msg(info);
    }
    ~basic_msg_table_t()
    {
        for (auto* info : m_infos)
            delete info;
    }

    // A name of up to max_name_len bytes: upper-cased, zero-padded, and its
    // length (a name may hold a zero byte).
    struct key_t {
        std::uint64_t w[3];
        std::size_t len;
        bool operator==(const key_t& o) const { return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && len == o.len; }
    };
    static_assert(sizeof(key_t::w) >= max_name_len, "a key holds the longest name");

    struct named_t {
        key_t key{};
        const info_t* info = nullptr;
    };

    // The ASCII lower-case letters of eight bytes upper-cased at once; other
    // bytes, those past 0x7F among them, as they are.
    static std::uint64_t upper8(std::uint64_t w)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
        const std::uint64_t low7 = w & ~high;
        const std::uint64_t from_a = low7 + ones * (0x80 - 'a');    // high bit: at least 'a'
        const std::uint64_t past_z = low7 + ones * (0x80 - 'z' - 1);  // high bit: past 'z'
        const std::uint64_t lower = from_a & ~past_z & ~w & high;
        return w - (lower >> 2);  // 0x20 off each
    }

    static key_t key_of(const char* name, std::size_t len)
    {
        unsigned char bytes[sizeof(key_t::w)] = {};
        std::memcpy(bytes, name, len);
        key_t k;
        for (std::size_t i = 0; i < 3; ++i) {
            std::memcpy(&k.w[i], bytes + 8 * i, 8);
            k.w[i] = upper8(k.w[i]);
        }
        k.len = len;
        return k;
    }

    // key_of for a name with sizeof(key_t::w) bytes readable from its start
    // (little-endian: a word's first bytes are its low ones); a word past
    // the name is zero.
    static std::uint64_t word_in_place(const char* p, std::size_t have)
    {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (have < 8)
            w &= (std::uint64_t(1) << (8 * have)) - 1;
        return upper8(w);
    }
    static key_t key_in_place(const char* name, std::size_t len)
    {
        key_t k;
        k.w[0] = word_in_place(name, len);
        k.w[1] = len > 8 ? word_in_place(name + 8, len - 8) : 0;
        k.w[2] = len > 16 ? word_in_place(name + 16, len - 16) : 0;
        k.len = len;
        return k;
    }

    static std::uint32_t hash(const key_t& k)
    {
        const std::uint64_t h = (k.w[0] * 0x9E3779B97F4A7C15u) ^ (k.w[1] * 0xC2B2AE3D27D4EB4Fu)
                                ^ (k.w[2] * 0x165667B19E3779F9u) ^ k.len;
        return static_cast<std::uint32_t>(h >> 32) ^ static_cast<std::uint32_t>(h);
    }

    // The slot holding the name, or the empty slot where it would go (the
    // table is never more than half full, so there is one).
    std::size_t place(const key_t& key) const
    {
        const std::size_t mask = m_by_name.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const named_t& slot = m_by_name[i];
            if (!slot.info || slot.key == key)
                return i;
        }
    }

    void rehash(std::size_t size)
    {
        std::vector<named_t> old(size);
        old.swap(m_by_name);
        for (named_t& n : old)
            if (n.info)
                m_by_name[place(n.key)] = n;
    }

    const info_t* m_by_id[slots] = {};
    std::vector<named_t> m_by_name;  // a power of two of slots, or none
    std::size_t m_named = 0;
    std::vector<std::string> m_names;
    std::vector<info_t*> m_infos;
};

// Gives a message class its static msg_name and msg_info from the family's
// table; the class names its identifier once, the table supplies the rest.
template <class F, typename F::msg_id_t Id>
struct registered_t {
    static inline const std::string msg_name = *basic_msg_table_t<F>::instance()->get_name(Id);
    static inline const basic_msg_info_t<F>& msg_info = *basic_msg_table_t<F>::instance()->get_info(Id);
};

} // namespace rxp

#endif
