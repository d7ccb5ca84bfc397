#ifndef VORN_MSG_H
#define VORN_MSG_H

// Base of everything a driver exchanges with the device server: device
// messages, data records, write commands and feedback.

#include "vorn/block_pool.h"
#include "vorn-wire/frame.h"

#include <cstdint>
#include <iosfwd>
#include <list>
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
};

std::ostream& operator<<(std::ostream& os, const msg_t& m);

// The out-list. Every driver operation appends what it produces; the list
// owns its elements: whatever is still in it when it is destroyed or
// cleared with clear_and_delete() is deleted. To keep an element, take it
// out of the list first (pop_front, splice into another list). Its nodes
// come from the block pool.
class msg_list_t : public std::list<msg_t*, block_pool::allocator_t<msg_t*>> {
public:
    msg_list_t() = default;
    msg_list_t(const msg_list_t&) = delete;
    msg_list_t& operator=(const msg_list_t&) = delete;
    msg_list_t(msg_list_t&& o) noexcept;
    msg_list_t& operator=(msg_list_t&& o) noexcept;
    ~msg_list_t();

    // Appends an element; the list owns it from here.
    void push_back(msg_t* m)
    {
#if defined(__GLIBCXX__)
        // A node kept by clear_and_delete, else one from the pool, linked in
        // place: no call into the library.
        _Node* node = m_spare;
        if (node) {
            m_spare = static_cast<_Node*>(node->_M_next);
            --m_spareCount;
            ::new (static_cast<void*>(node->_M_valptr())) msg_t*(m);
        } else {
            node = this->_M_create_node(m);
        }
        std::__detail::_List_node_base* const head = &this->_M_impl._M_node;
        node->_M_next = head;
        node->_M_prev = head->_M_prev;
        head->_M_prev->_M_next = node;
        head->_M_prev = node;
        this->_M_inc_size(1);
#else
        base_t::push_back(m);
#endif
    }

    // Deletes every element and empties the list. Each element is unlinked
    // before it is deleted, so that the list is whole whatever a destructor
    // does, and anything a destructor appends is deleted too. The list keeps
    // a few of the nodes for the next elements appended (a list is filled and
    // emptied again for every value received).
    void clear_and_delete()
    {
        while (!empty()) {
#if defined(__GLIBCXX__)
            std::__detail::_List_node_base* const head = &this->_M_impl._M_node;
            _Node* const node = static_cast<_Node*>(head->_M_next);
            head->_M_next = node->_M_next;
            node->_M_next->_M_prev = head;
            this->_M_dec_size(1);
            msg_t* const m = *node->_M_valptr();
            if (m_spareCount < max_spare) {
                node->_M_next = m_spare;
                m_spare = node;
                ++m_spareCount;
            } else {
                this->_M_put_node(node);
            }
#else
            msg_t* const m = front();
            pop_front();
#endif
            delete m;
        }
    }
    // Moves every element of o to the end of this list.
    void append(msg_list_t& o) { splice(end(), o); }

private:
    using base_t = std::list<msg_t*, block_pool::allocator_t<msg_t*>>;
#if defined(__GLIBCXX__)
    // Nodes kept for reuse, linked through their next pointers.
    static constexpr unsigned max_spare = 64;
    _Node* m_spare = nullptr;
    unsigned m_spareCount = 0;
#endif
};

} // namespace vorn

#endif
