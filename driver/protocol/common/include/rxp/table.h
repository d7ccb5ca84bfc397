#ifndef RXP_TABLE_H
#define RXP_TABLE_H

// The message table of a receiver family: every message's name, identifier and
// kind (binary or ASCII). A family lists its messages once, as an array of
// msg_def_t; the table is built from that list on first use and is read-only
// afterwards. Names are looked up without regard to case in a word table
// (rxp/word_table.h), read in place from the receive buffer where it can be.

#include "rxp/word_table.h"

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
static_assert(max_name_len <= word_table_t<int>::max_len, "the name table holds the longest name");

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

    // Stores the entry in its identifier's slot and under its name (an
    // entry of the same name is replaced). Identifiers outside the table are
    // ignored.
    void register_msg(const info_t* info)
    {
        if (!info || !info->name())
            return;
        if (static_cast<unsigned>(info->id()) < slots)
            m_by_id[info->id()] = info;
        const std::string& name = *info->name();
        if (name.size() > max_name_len)
            return;  // no frame can carry it
        m_by_name.add(name, info);
    }

    const info_t* find(const std::string& name) const { return find(name.data(), name.size()); }

    // The same for a name inside a buffer with `readable` bytes from its
    // start (the name's own among them), read in place where it can be.
    const info_t* find_in(const char* name, std::size_t len, std::size_t readable) const
    {
        return len > max_name_len ? nullptr : m_by_name.get_in(name, len, readable);
    }

    // Lookup without allocation: names longer than any registered name fail.
    const info_t* find(const char* name, std::size_t len) const
    {
        return len > max_name_len ? nullptr : m_by_name.get(name, len);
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

    const info_t* m_by_id[slots] = {};
    word_table_t<const info_t*, word_case::any> m_by_name;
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
