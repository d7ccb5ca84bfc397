#ifndef VORN_MSG_H
#define VORN_MSG_H

// Base of everything a driver exchanges with the device server: device
// messages, data records, write commands and feedback.

#include "vorn/block_pool.h"
#include "vorn/msg_link.h"
#include "vorn-wire/frame.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <new>

namespace vorn {

class msg_encoder_t;
class msg_decoder_t;

class msg_t {
public:
    // Message categories (the first key word).
    enum category_t : std::uint32_t {
        CATEGORY_COMMAND = 1,  // server commands (write 24, time sync 25, ...)
        CATEGORY_EVENT = 2,    // server events and feedback
        CATEGORY_DATA = 3,     // data records, type = data_type_t
        CATEGORY_DEVICE = 4,   // device messages of a family's message set
    };
    static constexpr std::uint32_t RESERVED_DEFAULT = 255;

    msg_t(std::uint32_t category, std::uint32_t type, std::uint32_t reserved = RESERVED_DEFAULT)
    {
        msg_key.category = category;
        msg_key.type = type;
        msg_key.reserved = reserved;
    }
    msg_t(const msg_t&) = default;
    msg_t& operator=(const msg_t&) = default;

    // Messages are made and freed for every value received: their blocks
    // are reused (block_pool.h). new and delete work as usual.
    VORN_POOLED_ALLOCATION

    // Virtual slots, in order: destructor, deleting destructor,
    // encodeContents, decodeContents, dump. The destructor and constructor
    // are inline (a message is made and freed for every value received);
    // encodeContents, defined in the core library, places the class's
    // type information there once.
    virtual ~msg_t() = default;
    // Writes the fields after the key. The base writes nothing.
    virtual void encodeContents(msg_encoder_t& enc) const;
    // Reads them back. The base reads nothing.
    virtual void decodeContents(msg_decoder_t& dec);
    // Readable one-line form for diagnostics: the key and the encoded size.
    virtual void dump(std::ostream& os) const;

    std::uint32_t category() const { return msg_key.category; }
    std::uint32_t type() const { return msg_key.type; }
    std::uint32_t reserved() const { return msg_key.reserved; }
    void set_reserved(std::uint32_t r) { msg_key.reserved = r; }
    const vorn_wire::msg_key_t& key() const { return msg_key; }

    // The header triple: category, type, reserved.
    vorn_wire::msg_key_t msg_key;

private:
    friend class msg_list_t;
    // Where the message lies in an out-list, if it lies in one.
    msg_link_t m_link;
};

std::ostream& operator<<(std::ostream& os, const msg_t& m);

// The out-list. Every driver operation appends what it produces; the list
// owns its elements: whatever is still in it when it is destroyed or
// cleared with clear_and_delete() is deleted. To keep an element, take it
// out of the list first (pop_front, erase, splice into another list). The
// links lie in the messages themselves (msg_link.h), so appending takes no
// memory and cannot fail, and a message lies in one list at a time. Reading
// an iterator reads the element's link: an iterator kept past its
// element's deletion reaches freed memory, which the AddressSanitizer build
// reports (the block pool poisons the blocks it keeps).
class msg_list_t {
public:
    using value_type = msg_t*;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = msg_t* const&;
    using const_reference = msg_t* const&;
    using iterator = msg_list_iterator_t<msg_link_t>;
    using const_iterator = msg_list_iterator_t<const msg_link_t>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    msg_list_t() noexcept { m_head.m_prev = m_head.m_next = &m_head; }
    msg_list_t(const msg_list_t&) = delete;
    msg_list_t& operator=(const msg_list_t&) = delete;
    msg_list_t(msg_list_t&& o) noexcept;
    msg_list_t& operator=(msg_list_t&& o) noexcept;
    ~msg_list_t();

    iterator begin() noexcept { return iterator(m_head.m_next); }
    iterator end() noexcept { return iterator(&m_head); }
    const_iterator begin() const noexcept { return const_iterator(m_head.m_next); }
    const_iterator end() const noexcept { return const_iterator(&m_head); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    bool empty() const noexcept { return m_head.m_next == &m_head; }
    size_type size() const noexcept { return m_size; }
    // The first and last element; the list is not empty.
    reference front() const noexcept { return m_head.m_next->m_self; }
    reference back() const noexcept { return m_head.m_prev->m_self; }

    // Appends an element, which lies in no list; the list owns it from here.
    // A null pointer is no element: the list stays as it is.
    void push_back(msg_t* m) noexcept
    {
        if (m)
            link(&m_head, m);
    }
    // The same at the front.
    void push_front(msg_t* m) noexcept
    {
        if (m)
            link(m_head.m_next, m);
    }
    // The same before pos (m not null); the new element's position.
    iterator insert(const_iterator pos, msg_t* m) noexcept
    {
        link(const_cast<msg_link_t*>(pos.m_link), m);
        return iterator(&m->m_link);
    }

    // Take the first or last element out of the list, which no longer owns
    // it; the list is not empty.
    void pop_front() noexcept { unlink(m_head.m_next); }
    void pop_back() noexcept { unlink(m_head.m_prev); }
    // Takes the element at pos out; the position after it.
    iterator erase(const_iterator pos) noexcept
    {
        msg_link_t* const next = pos.m_link->m_next;
        unlink(const_cast<msg_link_t*>(pos.m_link));
        return iterator(next);
    }

    // Moves every element of o before pos.
    void splice(const_iterator pos, msg_list_t& o) noexcept;
    void splice(const_iterator pos, msg_list_t&& o) noexcept { splice(pos, o); }
    // Moves every element of o to the end of this list.
    void append(msg_list_t& o) noexcept { splice(end(), o); }

    // Deletes every element and empties the list. Each element is unlinked
    // before it is deleted, so that the list is whole whatever a destructor
    // does, and anything a destructor appends is deleted too.
    void clear_and_delete()
    {
        while (m_head.m_next != &m_head) {
            msg_link_t* const l = m_head.m_next;
            unlink(l);
            delete l->m_self;
        }
    }

private:
    void link(msg_link_t* before, msg_t* m) noexcept
    {
        msg_link_t* const l = &m->m_link;
        assert(!l->linked() && "a message lies in one list at a time");
        l->m_self = m;
        l->m_next = before;
        l->m_prev = before->m_prev;
        before->m_prev->m_next = l;
        before->m_prev = l;
        ++m_size;
    }
    void unlink(msg_link_t* l) noexcept
    {
        l->m_prev->m_next = l->m_next;
        l->m_next->m_prev = l->m_prev;
        l->m_prev = l->m_next = nullptr;
        --m_size;
    }

    msg_link_t m_head;
    size_type m_size = 0;
};

} // namespace vorn

#endif
